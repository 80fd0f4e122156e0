// Every wheel the Vek half draws, in every mode, over the table of crowded
// charts (tests/fixtures/GlyphBoxes.h), made-up and real, turned to a few
// angles where the wheel turns: no glyph of either chart paints over
// another, over a house number, a Midheaven's circle, an Ascendant's arrow
// or a ring's circle, and no house number over another number, a circle,
// an arrow or a tick (each wheel names its ticks), as the recorded
// drawing's named parts show; besides, what each wheel promises of its own
// (the glyphs it draws, how deep they go and that they stay out of the hub
// among the house numbers, the lines they keep off). The wheels are the
// positions window's two, the double wheel's three in their modes, the
// printed page's and the archive preview's: the suite sits above all of
// their rooms. The crowded Aquarius of 4 February 1962 in Roma is drawn
// besides at every half hour of its day on the wheels it troubled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "6_output/ElementiRuota.h"
#include "6_output/Ruote.h"
#include "7_archives/RuotaAnteprima.h"
#include "7_doublewheel/RuotaDoppia.h"
#include "7_print/PaginaTema.h"
#include "1_calc/Primitive.h"
#include "2_platform/RecordingCanvas.h"
#include "3_shared/StatoVek.h"
#include "fixtures/GlyphBoxes.h"
#include "fixtures/Shots.h"
#include "fixtures/TemaDi.h"

using namespace orvandi;
using orvandi::testing::GlyphBox;

namespace {

struct Carta {
    std::string nome;
    TipoTema tema;
    TipoPosizioni pos;
};

// The made-up crowded charts (on one chart record) and the real ones, each
// with its planetary nodes 2 degrees past its bodies: each inside, the next
// of its own kind outside.
std::vector<std::pair<Carta, Carta>> coppieAffollate() {
    std::vector<Carta> inventate, reali;
    const TipoTema tema = orvandi::testing::temaDi("Prova", 2451544.5, 12, 0, 45, 0, 0);
    for (const auto& c : orvandi::testing::crowdedCharts())
        inventate.push_back({c.name, tema, orvandi::testing::crowdedPositions(c)});
    for (const auto& r : orvandi::testing::crowdedRealCharts()) reali.push_back({r.name, r.tema, r.pos});
    std::vector<std::pair<Carta, Carta>> coppie;
    for (std::vector<Carta>* gruppo : {&inventate, &reali}) {
        for (Carta& c : *gruppo)
            for (std::size_t i = 3; i <= 9; ++i) c.pos.Corpi(i).NodoPianeta = c.pos.Corpi(i).Longitudine + 2;
        for (std::size_t k = 0; k < gruppo->size(); ++k)
            coppie.emplace_back((*gruppo)[k], (*gruppo)[(k + 1) % gruppo->size()]);
    }
    return coppie;
}

// One drawing: a chart inside (the only one of a single wheel), the next
// of the table outside, the rotation of a wheel that turns.
struct Disegno {
    const Carta& interno;
    const Carta& esterno;
    float rotazione;
};

// The points of a chart (true Lilith) that have an ascension of the mode.
std::size_t conAscensione(const Carta& c, std::int32_t modo) {
    const ValoriPunti v = AscensioniPunti(PuntiRuotaTema(c.pos, CuspidiComplete(c.tema, c.pos), 1), modo);
    return static_cast<std::size_t>(
        std::count_if(v.begin(), v.begin() + 12, [](const auto& x) { return x.has_value(); }));
}

std::size_t quanti(const RecordingCanvas& c, const std::function<bool(const QString&)>& nome) {
    return orvandi::testing::glyphBoxes(c, nome).size();
}

// The distance from (cx, cy) to the nearest point of a box.
double piuVicino(const QRectF& b, double cx, double cy) {
    const double dx = std::max({b.left() - cx, 0.0, cx - b.right()});
    const double dy = std::max({b.top() - cy, 0.0, cy - b.bottom()});
    return std::hypot(dx, dy);
}

// A wheel of the table: its name, whether it turns, the size of the
// surface it is drawn on (its window's, or the page's), and how it is
// drawn, returning what is wrong of its own besides the clashes.
struct Ruota {
    const char* nome;
    bool gira;
    QSizeF superficie;
    std::function<std::vector<std::string>(RecordingCanvas& c, const Disegno& d)> disegna;
};

std::string conta(const char* cosa, std::size_t trovati, std::size_t attesi) {
    if (trovati == attesi) return {};
    return std::string(cosa) + ": " + std::to_string(trovati) + " drawn, " + std::to_string(attesi) + " expected";
}

void aggiungi(std::vector<std::string>& male, const std::vector<std::string>& altri) {
    male.insert(male.end(), altri.begin(), altri.end());
}

std::vector<std::string> senzaVuoti(std::vector<std::string> v) {
    v.erase(std::remove(v.begin(), v.end(), std::string()), v.end());
    return v;
}

// The drawing areas: the positions window's, the double wheel's, a page's
// and the import window's.
const QSizeF kFinestraPosizioni(10950, 7335);
const QSizeF kFinestraDoppia(12000, 8300);
const QSizeF kPagina(12000, 9000);
const QSizeF kFinestraImporta(11000, 6600);

using orvandi::testing::isBodyGlyph;
using orvandi::testing::isNodeGlyph;

// The positions window's wheels: every planetary node drawn on the ecliptic one.
Ruota eclittica() {
    return {"Ecliptic", true, kFinestraPosizioni, [](RecordingCanvas& c, const Disegno& d) {
                OpzioniRuota o;
                o.angolo = d.rotazione;
                o.sceltaNodi = 1;
                const PuntiRuota punti = DisegnaRuota(c, d.interno.tema, d.interno.pos, o);
                std::vector<std::string> male{
                    conta("glyphs of bodies and nodes",
                          quanti(c, [](const QString& n) { return isBodyGlyph(n) || isNodeGlyph(n); }), 26)};
                // Never past the cusps' inner end (ring 4), nor into the hub
                // where the house numbers stand.
                for (std::size_t i = 0; i < 12; ++i)
                    if (punti[i].Livello > 4) male.push_back("point " + std::to_string(i + 1) + " past level 4");
                aggiungi(male, orvandi::testing::glyphsInHub(c, {7200, 3650}));
                return senzaVuoti(male);
            }};
}

Ruota ascensionale(const char* nome, std::int32_t modo) {
    return {nome, true, kFinestraPosizioni, [modo](RecordingCanvas& c, const Disegno& d) {
                OpzioniRuota o;
                o.angolo = o.angoloAsc = d.rotazione;
                o.modo = modo;
                DisegnaRuotAscensionale(c, d.interno.tema, d.interno.pos, o);
                return senzaVuoti({conta("body glyphs", quanti(c, isBodyGlyph), 12 + conAscensione(d.interno, modo))});
            }};
}

// The double wheel's drawings, set up as the window sets them.
Ruota doppia(const char* nome, std::function<void(OpzioniRuotaDoppia&)> modo) {
    return {nome, true, kFinestraDoppia, [modo](RecordingCanvas& c, const Disegno& d) {
                OpzioniRuotaDoppia o;
                o.filtroInterni[0] = o.filtroEsterni[0] = true;
                o.angoloRuota = o.angoloRuotaAsc = d.rotazione;
                modo(o);
                DisegnaRuotaDoppia(c, {d.interno.tema, d.interno.pos}, {d.esterno.tema, d.esterno.pos}, o);
                return senzaVuoti({conta("body glyphs", quanti(c, isBodyGlyph), 24)});
            }};
}

Ruota ascensionaleDoppia(const char* nome, std::int32_t modo) {
    return {nome, true, kFinestraDoppia, [modo](RecordingCanvas& c, const Disegno& d) {
                OpzioniRuotaDoppia o;
                o.angoloRuota = o.angoloRuotaAsc = d.rotazione;
                o.modoRuota = modo;
                DisegnaRuotAscensionaleDoppia(c, {d.interno.tema, d.interno.pos}, {d.esterno.tema, d.esterno.pos}, o);
                return senzaVuoti({conta("body glyphs", quanti(c, isBodyGlyph),
                                         12 + conAscensione(d.interno, modo) + conAscensione(d.esterno, modo))});
            }};
}

Ruota coincidenza(const char* nome, int casa) {
    return {nome, false, kFinestraDoppia, [casa](RecordingCanvas& c, const Disegno& d) {
                OpzioniRuotaDoppia o;
                DisegnaRuotaCoincidenzaCase(c, {d.interno.tema, d.interno.pos}, {d.esterno.tema, d.esterno.pos}, casa,
                                            o);
                return senzaVuoti({conta("body glyphs", quanti(c, isBodyGlyph), 24)});
            }};
}

// The page's wheel, the Ascendant on the left: its glyphs also keep off the
// Midheaven's line (radius 800 to 3600, two pixels wide), and its signs stay
// within the ring whatever the Ascendant turns them to.
Ruota pagina() {
    return {"Page", false, kPagina, [](RecordingCanvas& c, const Disegno& d) {
                OpzioniPagina o;
                o.rotazione = RotazioneDi(d.interno.pos);
                const RuotaPagina r = DisegnaRuotaPagina(c, d.interno.tema, d.interno.pos, o);
                const auto corpi = orvandi::testing::bodyGlyphBoxes(c);
                std::vector<std::string> male{conta("body glyphs", corpi.size(), 12)};
                const double mc = o.rotazione + r.CasePagina(10).Longitudine;
                const PuntoSchermo da = PuntoPolare(3700, 3650, 800, mc), a = PuntoPolare(3700, 3650, 3600, mc);
                for (const GlyphBox& g : corpi)
                    if (orvandi::testing::crosses(g.box, {da.x, da.y}, {a.x, a.y}, 30))
                        male.push_back(g.name.toStdString() + " across the Midheaven's line");
                for (const GlyphBox& s : orvandi::testing::signGlyphBoxes(c))
                    if (piuVicino(s.box, 3700, 3650) < 2450) male.push_back(s.name.toStdString() + " inside the ring");
                aggiungi(male, orvandi::testing::glyphsInHub(c, {3700, 3650}));
                return senzaVuoti(male);
            }};
}

Ruota anteprima() {
    return {"Preview", false, kFinestraImporta, [](RecordingCanvas& c, const Disegno& d) {
                DisegnaAnteprima(c, d.interno.tema, d.interno.pos);
                std::vector<std::string> male{conta("body letters", quanti(c, isBodyGlyph), 11)};
                aggiungi(male, orvandi::testing::glyphsInHub(c, {7500, 3250}));
                return senzaVuoti(male);
            }};
}

const std::vector<Ruota>& ruote() {
    static const std::vector<Ruota> tutte = {
        eclittica(),
        ascensionale("RightAscension", 1),
        ascensionale("ObliqueAscension", 2),
        doppia("DoubleTransit", [](OpzioniRuotaDoppia& o) {
            o.transito = true;
            o.caseEsterne = false;
        }),
        doppia("DoubleReturn", [](OpzioniRuotaDoppia&) {}),
        doppia("DoubleSolarArc", [](OpzioniRuotaDoppia& o) { o.arcoSolare = 33.5; }),
        doppia("DoubleRelocated", [](OpzioniRuotaDoppia& o) { o.rilocazione = true; }),
        ascensionaleDoppia("DoubleRightAscension", 1),
        ascensionaleDoppia("DoubleObliqueAscension", 2),
        coincidenza("CoincidenceOfAscendants", 1),
        coincidenza("CoincidenceOfHouse4", 4),
        coincidenza("CoincidenceOfHouse7", 7),
        coincidenza("CoincidenceOfHouse9", 9),
        coincidenza("CoincidenceOfMidheavens", 10),
        pagina(),
        anteprima(),
    };
    return tutte;
}

class OgniRuota : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { resetStatoVek(); }
    void TearDown() override { resetStatoVek(); }
};

std::string nomeRuota(const ::testing::TestParamInfo<std::size_t>& info) { return ruote()[info.param].nome; }

// Draws a chart inside (and another outside) on a wheel with the Ascendant
// on the left and, where the wheel turns, at the given turns: what is wrong
// with each drawing, its own and its clashes, is a failure. The first
// drawing is kept as a picture.
void controlla(const Ruota& ruota, const Carta& interno, const Carta& esterno, const std::vector<float>& giri) {
    std::vector<float> rotazioni = {static_cast<float>(360 - interno.pos.Cuspidi(1).Longitudine)};
    if (ruota.gira) rotazioni.insert(rotazioni.end(), giri.begin(), giri.end());
    for (float rotazione : rotazioni) {
        RecordingCanvas c(ruota.superficie.width(), ruota.superficie.height());
        std::vector<std::string> male = ruota.disegna(c, {interno, esterno, rotazione});
        aggiungi(male, orvandi::testing::wheelClashes(c));
        if (orvandi::testing::wheelMarks(c).ticks.empty()) male.push_back("no tick named");
        EXPECT_TRUE(male.empty()) << ruota.nome << ", " << interno.nome << " inside, " << esterno.nome
                                  << " outside, turned " << rotazione << ": " << male.front() << " ("
                                  << male.size() << " in all)";
        if (rotazione == rotazioni.front())
            orvandi::testing::keepShot(
                c, QString::fromStdString(std::string("Ruota ") + ruota.nome + " " + interno.nome));
    }
}

}  // namespace

TEST_P(OgniRuota, CrowdedChartsKeepGlyphsNumbersAndMarksApart) {
    for (const auto& [interno, esterno] : coppieAffollate())
        controlla(ruote()[GetParam()], interno, esterno, {0.0F, 45.0F, 63.0F, 137.0F, 211.5F, 222.5F, 300.0F});
}

// The crowded Aquarius of 4 February 1962 in Roma, every half hour of the
// day, on the wheels where it pushed a glyph into the hub or ran a circle
// through the glyphs: the ecliptic wheels (the positions window's and the
// page's) and the ascensional double wheels, the same sky twelve hours on
// outside.
TEST(OgniRuotaAcquario, EveryHourOfTheCrowdedDayKeepsGlyphsOutOfTheHubAndOffTheCircles) {
    resetStatoVek();
    const std::vector<std::string> nomi = {"Ecliptic", "Page", "DoubleRightAscension", "DoubleObliqueAscension"};
    for (int mezzora = 0; mezzora < 48; ++mezzora) {
        const auto carta = [](double ora) {
            const orvandi::testing::RealChart r = orvandi::testing::romaAcquario(ora);
            return Carta{r.name, r.tema, r.pos};
        };
        const Carta interno = carta(mezzora / 2.0), esterno = carta(std::fmod(mezzora / 2.0 + 12, 24));
        for (const Ruota& ruota : ruote())
            if (std::find(nomi.begin(), nomi.end(), ruota.nome) != nomi.end())
                controlla(ruota, interno, esterno, {0.0F, 137.0F});
    }
    resetStatoVek();
}

INSTANTIATE_TEST_SUITE_P(Wheels, OgniRuota, ::testing::Range<std::size_t>(0, ruote().size()), nomeRuota);
