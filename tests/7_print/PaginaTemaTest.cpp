// The chart page as plain drawing: the chart data texts, the page wheel
// (placement, stacking, aspect lines), the lower blocks (positions,
// qualities and dignities, ruler, cusps, aspect list) and the page glyphs,
// on recorded primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "3_shared/InformazioniSelvane.h"
#include "1_calc/Primitive.h"
#include "8_vek/Direzioni.h"
#include "2_platform/RecordingCanvas.h"
#include "7_print/GlifiPagina.h"
#include "7_print/PaginaTema.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "fixtures/GlyphBoxes.h"

using namespace orvandi;

namespace {

class Pagina : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoVek();
        preparaTabellaAspetti();  // the five majors, orb 2.5
        tema.Nome = "Tema Uno";
        tema.City = "Roma";
        tema.Day = GiornoGiuliano(2004, 12, 13);
        tema.OraL = 14.5;
        tema.Fuso = -1;
        tema.Lon = -12.5 / 15;
        tema.Lat = 41.9;
        // Cusps I 100, II 130, III 160, X 10, XI 40, XII 70; the bodies far apart.
        const double cuspidi[] = {100, 130, 160, 10, 40, 70};
        for (std::size_t k = 1; k <= 6; ++k) pos.Cuspidi(k).Longitudine = cuspidi[k - 1];
        for (std::size_t i = 1; i <= 11; ++i) pos.Corpi(i).Longitudine = 30.0 * static_cast<double>(i) + 3;
        pos.LunaNeraVera.Longitudine = 345;
        pos.LunaNeraMedia.Longitudine = 343;
        opzioni.rotazione = RotazioneDi(pos);
        opzioni.titolo = "TEMA NATALE";
        opzioni.dataStampa = "01/02/2025";
    }
    void TearDown() override { resetStatoVek(); }

    // The texts written, in order.
    static std::vector<QString> testi(const RecordingCanvas& c) {
        std::vector<QString> t;
        for (const Primitive& p : c.primitives(Primitive::Text)) t.push_back(p.text);
        return t;
    }
    static const Primitive* testo(const RecordingCanvas& c, const QString& t) {
        for (const Primitive& p : c.primitives())
            if (p.kind == Primitive::Text && p.text == t) return &p;
        return nullptr;
    }

    TipoTema tema;
    TipoPosizioni pos;
    OpzioniPagina opzioni;
};

}  // namespace

TEST_F(Pagina, ChartDataTexts) {
    struct Caso {
        const char* nome;
        float anno, mese, giorno;
        double oraL, lon, lat, fuso;
        const char* attesi[8];  // empty: not checked
    };
    const double est30 = -(30.0 / 60 + 30.0 / 3600) / 15;  // 0 degrees 30' 30'' East
    const Caso casi[] = {
        {"an afternoon in Rome", 2004, 12, 13, 14.5, -12.5 / 15, 41.9, -1,
         {"13/12/2004", "14:30:0", "0", "12E30 0", "41N54 0", "E1   ", "19:50:17", "2.453.353,06"}},
        {"zone 5.5 West", 2004, 12, 13, 14.5, 0, 0, 5.5, {"", "", "", "0 0 0", "0 0 0", "O5,5 ", "", ""}},
        {"zone 0", 2004, 12, 13, 14.5, 0, 0, 0, {"", "", "", "", "", "0    ", "", ""}},
        {"after midnight", 2004, 12, 31, 24.5, 0, 0, 0, {"1/1/2005", "0:30:0", "", "", "", "", "", ""}},
        {"before midnight", 2005, 3, 1, -1, 0, 0, 0, {"28/2/2005", "23:0:0", "", "", "", "", "", ""}},
        {"59.6 seconds carry", 2004, 12, 13, 10 + 20.0 / 60 + 59.6 / 3600, 0, -(59 + 59.6 / 60) / 60, 0,
         {"", "10:21:0", "", "", "1S0 0", "", "", ""}},
        {"under a degree East", 2004, 12, 13, 12, est30, 0, 0, {"", "", "", "0E30 30", "", "", "", ""}},
    };
    for (const Caso& caso : casi) {
        TipoTema t;
        t.Day = GiornoGiuliano(caso.anno, caso.mese, caso.giorno);
        t.OraL = caso.oraL;
        t.Lon = caso.lon;
        t.Lat = caso.lat;
        t.Fuso = caso.fuso;
        const DatiPagina d = FormattaDatiTema(t);
        for (std::size_t k = 1; k <= 8; ++k)
            if (*caso.attesi[k - 1]) {
                EXPECT_EQ(d(k), caso.attesi[k - 1]) << caso.nome << ", Dati(" << k << ")";
            }
        // The sidereal time always within a day.
        const QStringList ts = d(7).split(':');
        ASSERT_EQ(ts.size(), 3);
        EXPECT_LT(ts[0].toInt(), 24) << caso.nome;
    }
    // A Julian day without decimals keeps its separator.
    TipoTema intero;
    intero.Day = 2453352.5;
    intero.OraL = 12;
    EXPECT_EQ(FormattaDatiTema(intero)(8), "2.453.353,");
}

TEST_F(Pagina, ADirectionByAFractionOfAYearStatesTheMomentOfItsJulianDay) {
    // Born in Rome on 13/12/1979 at 14:30, zone 1 h East, no summer time.
    TipoTema natale;
    natale.Day = GiornoGiuliano(1979, 12, 13);
    natale.OraL = 14.5;
    natale.Fuso = -1;
    natale.Lon = -12.5 / 15;
    natale.Lat = 41.9;
    struct Caso {
        float anni;
        const char* data;
        const char* ora;
        const char* jd;  // empty: not checked
    };
    const Caso casi[] = {
        {25, "7/1/1980", "14:30:0", "2.444.246,06"},
        // Half a day more: twelve hours later, past midnight.
        {25.5F, "8/1/1980", "2:30:0", "2.444.246,56"},
        {24.4F, "7/1/1980", "0:6:0", ""},
        {-0.25F, "13/12/1979", "8:30:0", ""},
    };
    for (const Caso& c : casi) {
        const TipoTema direzione = DirezionePerAnni(natale, c.anni);
        const DatiPagina d = FormattaDatiTema(direzione);
        EXPECT_EQ(d(1), c.data) << c.anni;
        if (*c.ora) {
            EXPECT_EQ(d(2), c.ora) << c.anni;
        }
        if (*c.jd) {
            EXPECT_EQ(d(8), c.jd) << c.anni;
        }
        // Date and clock time, less the zone, are the Julian day's moment.
        const QStringList data = d(1).split('/');
        const QStringList ora = d(2).split(':');
        ASSERT_EQ(data.size(), 3);
        ASSERT_EQ(ora.size(), 3);
        const double orologio = ora[0].toDouble() + ora[1].toDouble() / 60 + ora[2].toDouble() / 3600;
        const double jd = GiornoGiuliano(data[2].toFloat(), data[1].toFloat(), data[0].toFloat()) +
                          (orologio - direzione.Estiva + direzione.Fuso) / 24;
        EXPECT_NEAR(jd, direzione.Day + (direzione.OraL - direzione.Estiva + direzione.Fuso) / 24, 0.6 / 86400)
            << c.anni;
    }
}

TEST_F(Pagina, HeaderAndNote) {
    RecordingCanvas c;
    vek.TipoLuna = 1;
    opzioni.tipoLuna = 1;
    DisegnaIntestazione(c, tema, opzioni, false);
    const std::vector<QString> t = testi(c);
    ASSERT_GE(t.size(), 10u);
    EXPECT_EQ(t[0], "TEMA NATALE   -  stampa  01/02/2025");
    EXPECT_EQ(t[1], "Tema Uno" + QString(22, ' '));
    EXPECT_EQ(t[2], "Roma" + QString(26, ' '));
    EXPECT_EQ(t[3], "13/12/2004   14:30:0[Estiva]  0");
    EXPECT_EQ(t[4], " [Longitudine]  12E30 0''");
    EXPECT_EQ(t[5], " [Latitudine]     41N54 0''[Fuso ]  E1   ");
    EXPECT_EQ(t[6], " [TsL]     19:50:17");
    EXPECT_EQ(t[7], " [JD]      2.453.353,06");
    EXPECT_EQ(t[8], "Zodiaco Tropico - Case di Placido ");
    EXPECT_EQ(t[9], QString(34, ' '));
    EXPECT_EQ(t.back(), "       Pianeti GeoCentrici");
    // The city's line break leaves one empty line before the data.
    const Primitive* citta = testo(c, t[2]);
    const Primitive* dati = testo(c, t[3]);
    EXPECT_NEAR(dati->y1 - citta->y1, 2 * c.TextHeight(), 0.01);
    EXPECT_EQ(citta->x1, 7100);
    // The two frames.
    const std::vector<Primitive> box = c.primitives(Primitive::Box);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[0].x1, 7050);
    EXPECT_EQ(box[0].y2, 2900);
    EXPECT_EQ(box[1].y1, 6588);
    EXPECT_EQ(box[1].x2, 10700);

    EXPECT_EQ(TestiNota(0, false)(2), "       Luna TopoCentrica ");
    EXPECT_EQ(TestiNota(0, true)(2), "       Luna TopoCentrica          ");
    EXPECT_EQ(TestiNota(0, true)(3), "   Altri Pianeti GeoCentrici");
    EXPECT_EQ(TestiNota(1, true)(3), "    Pianeti GeoCentrici");
}

TEST_F(Pagina, WheelPlacesTheAscendantLeftAndABodyBelow) {
    pos.Corpi(1).Longitudine = 190;
    opzioni.rotazione = RotazioneDi(pos);
    EXPECT_EQ(opzioni.rotazione, 260);
    RecordingCanvas c;
    const RuotaPagina r = DisegnaRuotaPagina(c, tema, pos, opzioni);
    EXPECT_NEAR(r.PuntiPagina[0].X, 3700, 0.01);
    EXPECT_NEAR(r.PuntiPagina[0].Y, 6100, 0.01);
    EXPECT_NEAR(r.PuntiPagina[12].X, 3700 - 2450, 0.01);  // the Ascendant on the left
    EXPECT_NEAR(r.PuntiPagina[12].Y, 3650, 0.01);
    // The Sun's mark from (3700, 6100) down to radius 2275.
    bool segno = false;
    for (const Primitive& p : c.primitives(Primitive::Line))
        if (std::fabs(p.x1 - 3700) < 0.01 && std::fabs(p.y1 - 6100) < 0.01 && std::fabs(p.y2 - 5925) < 0.01)
            segno = true;
    EXPECT_TRUE(segno);
    // Cusps 4 to 9 completed, the opposites of 10 to 3.
    EXPECT_NEAR(r.CasePagina(7).Longitudine, 280, 1e-9);
    EXPECT_NEAR(r.CasePagina(4).Longitudine, 190, 1e-9);
    // The outer ring a disc of the background colour, both shadows raised,
    // the signs' boundaries black, the wheel ends at width 1 with no fill.
    const std::vector<Primitive> cerchi = c.primitives(Primitive::Circle);
    EXPECT_EQ(cerchi[0].radius, 3100);
    EXPECT_EQ(cerchi[0].state.fillStyle, vbFSSolid);
    EXPECT_EQ(cerchi[0].state.fillColor, c.BackColor());
    int ombre = 0;
    for (const Primitive& p : cerchi)
        if (p.color == vbButtonShadow) {
            ++ombre;
            EXPECT_NEAR(p.startAngle(), 3.7699111843077517, 1e-12);
        }
    EXPECT_EQ(ombre, 50);
    EXPECT_EQ(c.DrawWidth(), 1);
    EXPECT_EQ(c.FillStyle(), vbFSTransparent);
    // Twelve house numbers; house XII between cusps at 70 and 100.
    int numeri = 0;
    for (const Primitive& p : c.primitives(Primitive::Text)) numeri += p.text == " 12 ";
    EXPECT_EQ(numeri, 1);
    EXPECT_EQ(c.primitives(Primitive::Text).size(), 12u);
}

TEST_F(Pagina, WheelStacking) {
    struct Caso {
        std::vector<double> lon;           // Sun, Moon, ... in order
        std::vector<std::int16_t> livelli; // their rings
    };
    const Caso casi[] = {
        {{100, 108}, {1, 1}},                  // exactly 8 degrees apart
        {{100, 107.9}, {1, 2}},                // 7.9 apart
        {{359, 3}, {1, 2}},                    // across 0
        {{10, 12, 14}, {1, 2, 3}},
        {{0, 6, 13, 9.5}, {1, 2, 1, 3}},       // Venus off the Moon's ring
    };
    for (const Caso& caso : casi) {
        TipoPosizioni p = pos;  // its cusps, so that the house numbers stand round the hub
        for (std::size_t i = 1; i <= 11; ++i) p.Corpi(i).Longitudine = 200 + 13.0 * static_cast<double>(i);
        p.LunaNeraVera.Longitudine = 195;
        for (std::size_t i = 0; i < caso.lon.size(); ++i) p.Corpi(i + 1).Longitudine = caso.lon[i];
        RecordingCanvas c;
        const RuotaPagina r = DisegnaRuotaPagina(c, tema, p, opzioni);
        for (std::size_t i = 0; i < caso.livelli.size(); ++i)
            EXPECT_EQ(r.PuntiPagina[i].Livello, caso.livelli[i]) << caso.lon[0] << ", point " << i + 1;
    }
    // Eight bodies within 7 degrees: the first three on rings 1 to 3, none
    // deeper and none in the hub where the house numbers stand (ring 4
    // lies among them); the others turned aside, covering no glyph.
    for (std::size_t i = 1; i <= 8; ++i) pos.Corpi(i).Longitudine = 49 + static_cast<double>(i);
    RecordingCanvas c;
    const RuotaPagina r = DisegnaRuotaPagina(c, tema, pos, opzioni);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_LE(r.PuntiPagina[i].Livello, 3) << "point " << i + 1;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(r.PuntiPagina[i].Livello, static_cast<int>(i) + 1);
    EXPECT_TRUE(orvandi::testing::glyphsInHub(c, {3700, 3650}).empty());
    EXPECT_TRUE(orvandi::testing::overlaps(orvandi::testing::bodyGlyphBoxes(c)).empty());
}

TEST_F(Pagina, WheelAspectLines) {
    // Sun 0, Moon 122.5 (a trine at the orb's edge), Mercury 147 with the
    // 144 and 150 kinds selected at orb 3: a black line, then a red one.
    for (std::size_t i = 1; i <= 11; ++i) pos.Corpi(i).Longitudine = 250 + 9.0 * static_cast<double>(i);
    pos.Corpi(1).Longitudine = 0;
    pos.Corpi(2).Longitudine = 122.5;
    pos.LunaNeraVera.Longitudine = 245;
    RecordingCanvas spenta;
    DisegnaRuotaPagina(spenta, tema, pos, opzioni);
    opzioni.aspetti = true;
    RecordingCanvas c;
    DisegnaRuotaPagina(c, tema, pos, opzioni);
    const std::size_t linee = c.primitives(Primitive::Line).size() - spenta.primitives(Primitive::Line).size();
    EXPECT_GE(linee, 1u);
    RuotaPagina r = DisegnaRuotaPagina(spenta, tema, pos, opzioni);
    auto linea = [&](const RecordingCanvas& rc, int i, int j) {
        std::vector<VbColor> colori;
        for (const Primitive& p : rc.primitives(Primitive::Line))
            if (p.x1 == r.PuntiPagina[i].X && p.y1 == r.PuntiPagina[i].Y && p.x2 == r.PuntiPagina[j].X &&
                p.y2 == r.PuntiPagina[j].Y)
                colori.push_back(p.color);
        return colori;
    };
    EXPECT_EQ(linea(c, 0, 1), (std::vector<VbColor>{0xFF0000}));  // trine, blue

    pos.Corpi(2).Longitudine = 147;
    vek.SelezioneAspetti = {};
    vek.SelezioneAspetti[14] = true;  // 144, black
    vek.SelezioneAspetti[15] = true;  // 150, red
    vek.Orbita = 3;
    RecordingCanvas sovrapposti;
    r = DisegnaRuotaPagina(sovrapposti, tema, pos, opzioni);
    EXPECT_EQ(linea(sovrapposti, 0, 1), (std::vector<VbColor>{vbBlack, 0xFF}));
}

TEST_F(Pagina, PositionsQualitiesAndDignities) {
    pos.Corpi(1).Longitudine = 120 + 3 + 27.0 / 60 + 24.4 / 3600;  // Leone 3 27' 24.4''
    pos.Corpi(2).Longitudine = 30 + 10 + 20.0 / 60 + 59.6 / 3600;  // Toro, 59.6'' carried
    pos.Corpi(3).Longitudine = 90 + 5 + 34.0 / 60 + 33.0 / 3600;   // Cancro, retrograde
    pos.Corpi(3).Retrogrado = VeroVB;
    pos.Corpi(4).Longitudine = 150 + 12 + 34.0 / 60 + 30.0 / 3600; // Vergin: 30'' does not carry
    pos.Corpi(5).Longitudine = 150 + 12 + 34.0 / 60 + 30.5 / 3600; // Vergin: 30.5'' carries
    pos.Corpi(5).Retrogrado = 1;                                   // not True: no mark
    RecordingCanvas c;
    DisegnaPosizioni(c, pos, 1, 0, 0);
    EXPECT_NE(testo(c, "  03° 27' 24''"), nullptr);
    EXPECT_NE(testo(c, "  10° 21' 00''"), nullptr);
    EXPECT_NE(testo(c, "  05° 35'    R"), nullptr);
    EXPECT_NE(testo(c, "  12° 34'    "), nullptr);
    EXPECT_NE(testo(c, "  12° 35'    "), nullptr);
    EXPECT_NE(testo(c, "  15° 00'    -"), nullptr);  // Lilith, true, at 345
    // The Sun in Leone: fixed, fire, domicile; Venus in Vergin: fall.
    const Primitive* sole = testo(c, "  03° 27' 24''");
    EXPECT_EQ(sole->x1, 286);
    EXPECT_EQ(sole->y1, 260);
    int cadute = 0;
    for (const Primitive& p : c.primitives(Primitive::Text)) cadute += p.text == "Caduta" && p.y1 == 4 * 260;
    EXPECT_EQ(cadute, 1);
    // Totals: qualities and elements over fourteen rows.
    int qualita = 0, elementi = 0;
    for (const Primitive& p : c.primitives(Primitive::Text)) {
        const QStringList parti = p.text.split(' ', Qt::SkipEmptyParts);
        if (p.x1 != 4550 || parti.size() != 2) continue;
        if (p.y1 <= 3 * 260) qualita += parti[1].toInt();
        else if (p.y1 <= 7 * 260) elementi += parti[1].toInt();
    }
    EXPECT_EQ(qualita, 14);
    EXPECT_EQ(elementi, 14);
    EXPECT_NE(testo(c, "Caduta  2"), nullptr);  // Venus in Vergin, Neptune in Capri
    // The box and its band, from 50 left of and 20 above the origin.
    const std::vector<Primitive> box = c.primitives(Primitive::Box);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[0].x1, -50);
    EXPECT_EQ(box[0].x2, 10500);
    EXPECT_EQ(box[0].y2, 7600);
    EXPECT_EQ(c.DrawWidth(), 1);
    // A whole second that the split into degrees leaves a hair below 60.
    pos.Corpi(2).Longitudine = 32.05;  // Toro 2° 3' 0''
    RecordingCanvas d;
    DisegnaPosizioni(d, pos, 1, 0, 0);
    EXPECT_NE(testo(d, "  02° 03' 00''"), nullptr);
}

TEST_F(Pagina, RulerCuspsAspectHeaderAndFooter) {
    RuotaPagina r = PreparaRuotaPagina(tema, pos, 1);
    RecordingCanvas c;
    EXPECT_EQ(DisegnaReggenteCuspidiAspetti(c, r, false, 200, 7500), 0);
    const std::vector<QString> t = testi(c);
    // Ascendant in Cancro: the Moon by day, nothing by night.
    EXPECT_EQ(t[0], "Reggente dell' Ascendente ");
    EXPECT_EQ(t[1], "(Diurno) ");
    EXPECT_EQ(t[2], "(Notturno) ");
    // Ten cusp rows, labels and positions, in order.
    std::vector<QString> etichette;
    for (const Primitive& p : c.primitives(Primitive::Text))
        if (p.x1 == 200 && p.y1 > 11400 && p.y1 < 14100) etichette.push_back(p.text);
    EXPECT_EQ(etichette, (std::vector<QString>{"2", "3", "FC", "5", "6", "Dis", "8", "9", "11", "12"}));
    const Primitive* fc = testo(c, "FC");
    EXPECT_EQ(fc->y1, 7500 + 3900 + 3 * 260);
    EXPECT_NE(testo(c, "10° 00'" + QString(10, ' ')), nullptr);
    EXPECT_NE(testo(c, "Aspetti Selezionati ( 0 ), Orbita  2,5 °"), nullptr);
    EXPECT_NE(testo(c, " Selvane - Free Astrological Program Ver. " + VersioneProgramma()), nullptr);
    // The footer names no made-up address, nor an empty contact line.
    for (const QString& scritto : testi(c)) {
        EXPECT_FALSE(scritto.contains("example.")) << scritto.toStdString();
        EXPECT_FALSE(scritto.contains("email")) << scritto.toStdString();
    }
    // No aspect row with the aspects off: nothing drawn right of the cusp
    // rows below the header.
    for (const Primitive& p : c.primitives())
        if (p.y1 > 11700 && p.y1 < 15000) {
            EXPECT_LT(p.x1, 1900) << p.text.toStdString();
        }

    RecordingCanvas on;
    EXPECT_EQ(DisegnaReggenteCuspidiAspetti(on, r, true, 200, 7500), 5);
    EXPECT_NE(testo(on, "Aspetti Selezionati ( 5 ), Orbita  2,5 °"), nullptr);
}

TEST_F(Pagina, AspectRowsStayWithinThePage) {
    // All seventeen kinds and an orb that finds several per pair: the rows are
    // written smaller, or end with "...", never past x0 + 10500.
    vek.SelezioneAspetti.fill(true);
    vek.Orbita = 12;
    for (std::size_t i = 1; i <= 11; ++i) pos.Corpi(i).Longitudine = 17.0 * static_cast<double>(i);
    RuotaPagina r = PreparaRuotaPagina(tema, pos, 1);
    RecordingCanvas c;
    EXPECT_EQ(DisegnaReggenteCuspidiAspetti(c, r, true, 200, 7500), 17);
    bool puntini = false, piccolo = false;
    for (const Primitive& p : c.primitives()) {
        if (p.kind == Primitive::Text || p.kind == Primitive::Line) {
            EXPECT_LE(std::max(p.x1, p.x2), 200 + 10500.0 + 1e-6);
        }
        if (p.kind == Primitive::Circle) {
            EXPECT_LE(p.x1 + p.radiusX(), 200 + 10500.0);
        }
        puntini = puntini || p.text == "...";
        piccolo = piccolo || (p.kind == Primitive::Text && p.state.fontSize < 8);
    }
    EXPECT_TRUE(puntini);
    EXPECT_TRUE(piccolo);
    EXPECT_EQ(c.FontSize(), RecordingCanvas().FontSize());

    // A short row keeps its size, each pair's glyph 440 after its name.
    vek.SelezioneAspetti = {};
    vek.SelezioneAspetti[0] = true;
    vek.Orbita = 2.5;
    pos.Corpi(2).Longitudine = pos.Corpi(1).Longitudine + 1;
    r = PreparaRuotaPagina(tema, pos, 1);
    RecordingCanvas corta;
    DisegnaReggenteCuspidiAspetti(corta, r, true, 200, 7500);
    const Primitive* nome = testo(corta, " CONGIUNZIONE ");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->x1, 200 + 1986);
    EXPECT_EQ(nome->y1, 7500 + 3944 + 260);
    EXPECT_EQ(nome->state.fontSize, corta.FontSize());
}

TEST_F(Pagina, PageGlyphs) {
    // GlifoSegno: exact names only, thin, width 1 after.
    for (const char* nome : {"Gemelli", "Vergine", "Toro ", "toro", ""}) {
        RecordingCanvas c;
        c.setDrawWidth(3);
        GlifoSegno(c, nome, 220, 0, 0);
        EXPECT_TRUE(c.primitives().empty()) << nome;
        EXPECT_EQ(c.DrawWidth(), 1);
    }
    RecordingCanvas sagittario;
    GlifoSegno(sagittario, "Sagit", 220, 100, 200);
    ASSERT_FALSE(sagittario.primitives().empty());
    for (const Primitive& p : sagittario.primitives()) {
        EXPECT_EQ(p.state.drawWidth, 1);
        EXPECT_EQ(p.color, vbBlack);  // the dot too, in the glyph's colour
    }
    // GlifoCorpo: glyphs black at the current position, labels, nothing else.
    RecordingCanvas a, b;
    a.setCurrentX(100), a.setCurrentY(100);
    b.setCurrentX(160), b.setCurrentY(100);
    GlifoCorpo(a, 3, 220, 0, 0, 255);
    GlifoCorpo(b, 3, 220, 0, 0, 0);
    ASSERT_EQ(a.primitives().size(), b.primitives().size());
    for (std::size_t k = 0; k < a.primitives().size(); ++k) {
        EXPECT_NEAR(b.primitives()[k].x1 - a.primitives()[k].x1, 60, 1e-9);
        EXPECT_NE(a.primitives()[k].color, 255u);
    }
    for (double indice : {0.0, 15.0, 2.5}) {
        RecordingCanvas c;
        GlifoCorpo(c, indice, 220, 0, 0, 0);
        EXPECT_TRUE(c.primitives().empty()) << indice;
    }
    RecordingCanvas asc;
    GlifoCorpo(asc, 13, 220, 0, 0, 0);
    ASSERT_EQ(asc.primitives().size(), 1u);
    EXPECT_EQ(asc.primitives()[0].text, "Asc ");
    EXPECT_EQ(asc.CurrentX(), 0);  // the line ended
    // GlifoReggente: Ariete by day Pluto, by night Mars; Toro by day nothing.
    RecordingCanvas giorno, notte, toro, pluto;
    GlifoReggente(giorno, "Ariete", 0, 220, 0);
    GlifoCorpo(pluto, 10, 220, 0, 0, 0);
    EXPECT_EQ(giorno.primitives().size(), pluto.primitives().size());
    GlifoReggente(notte, "Ariete", 1, 220, 0);
    EXPECT_FALSE(notte.primitives().empty());
    GlifoReggente(toro, "Toro", 0, 220, 0);
    EXPECT_TRUE(toro.primitives().empty());
}

