/*
 * Draws a small chart wheel on a Canvas: two rings cut into twelve sign sectors with their
 * letters, twelve house cusps with their numbers, a mark for each of eleven bodies, and the date
 * and Estiva above. Ruota turns every longitude so that the Ascendant cusp falls at 360 degrees,
 * and maps a radius and an angle to canvas points around Cx, Cy. DisegnaAnteprima first completes
 * the cusps, then draws rings, signs, houses and bodies in that order. LivelliAnteprima pushes the
 * labels of close bodies onto inner rows.
 */
#include "archives/RuotaAnteprima.h"

#include <cmath>

#include "calc/Case.h"
#include "calc/Numbers.h"
#include "calc/Primitive.h"
#include "calc/TempoSiderale.h"

namespace orvandi {

namespace {

constexpr float Cx = 7500, Cy = 3250;
constexpr float RaggioInterno = 1600;
constexpr float RaggioEsterno = 2000;
constexpr float RaggioSegni = RaggioInterno + 200;
constexpr float RaggioCase = 500;
constexpr float RaggioAngoli = RaggioEsterno + 400;
constexpr float RaggioMC = RaggioEsterno + 200;
constexpr float CerchioMC = 200;
constexpr float FrecciaAsc = 250;
constexpr double FrecciaSinistra = 2.199114857512855;  // 126 degrees
constexpr double FrecciaDestra = 4.084070449666731;    // 234 degrees
// The body tick runs 175 units inward from the inner ring, to 1425.
constexpr float TaccaCorpo = RaggioInterno - 350 * 0.5F;
constexpr float PassoLivello = 350;
// Labels sit at RaggioInterno - level * PassoLivello, which is 1250 for level 1 and down to 200
// for level 4.
constexpr double Vicinanza = 9;
constexpr std::int16_t LivelloMassimo = 4;

const QString FontSimboli = QStringLiteral("Bookshelf Symbol 3");
constexpr double PuntiSimboli = 14;
const QString FontCase = QStringLiteral("Ms Serif");
constexpr double PuntiCase = 6;

const QString LettereSegni = QStringLiteral("LMNOPQYZ[ab\\");
const QString LettereCorpi = QStringLiteral("C_DEGHVWX^R");

// Which house of the wheel each of the six computed cusps is.
constexpr int CasaDellaCuspide[6] = {1, 2, 3, 10, 11, 12};

class Ruota {
public:
    // With a rotation of 360 - lonAscendente, angolo of the Ascendant's own longitude is 360
    // degrees, the same direction as 0.
    explicit Ruota(double lonAscendente) : rotazione_(static_cast<float>(360 - lonAscendente)) {}
    // The angle on the wheel of an ecliptic longitude, radians.
    double angolo(double lon) const { return GradiInRadianti(rotazione_ + lon); }
    float x(float r, double theta) const { return CoordX(Cx, Cy, r, theta); }
    float y(float r, double theta) const { return CoordY(Cx, Cy, r, theta); }
    void raggio(Canvas& c, float da, float a, double theta) const {
        c.Line(x(da, theta), y(da, theta), x(a, theta), y(a, theta));
    }
    // The drawing position at a point of the wheel, moved up and left.
    void posiziona(Canvas& c, float r, double theta, float scarto) const {
        c.setCurrentX(x(r, theta) - scarto);
        c.setCurrentY(y(r, theta) - scarto);
    }

private:
    float rotazione_;
};

void font(Canvas& c, const QString& nome, double punti) {
    c.setFontName(nome);
    c.setFontSize(punti);
}

}  // namespace

std::array<std::int16_t, 11> LivelliAnteprima(const TipoPosizioni& pos) {
    std::array<std::int16_t, 11> livelli{};
    // A body's level is 1 plus the number of earlier bodies within Vicinanza of it, capped at
    // LivelloMassimo. The d > 351 test counts closeness across 0/360. Longitudes 10, 15 and 18
    // give levels 1, 2 and 3, and 359 with 2 counts as close.
    for (std::size_t i = 1; i <= 11; ++i) {
        std::int16_t livello = 1;
        for (std::size_t j = 1; j < i; ++j) {
            const double d = std::fabs(pos.Corpi(i).Longitudine - pos.Corpi(j).Longitudine);
            if (d < Vicinanza || d > 360 - Vicinanza) ++livello;
        }
        livelli[i - 1] = std::min(livello, LivelloMassimo);
    }
    return livelli;
}

QString TestoDataAnteprima(const TipoTema& tema) {
    float anno = 0, mese = 0, giorno = 0;
    DataDaGiuliano(tema.Day, anno, mese, giorno);
    double ore = 0, minuti = 0, secondi = 0;
    DecimaliInGMS(tema.OraL, ore, minuti, secondi);
    return QString::fromStdString(generalNumber(giorno) + "/" + generalNumber(mese) + "/" + generalNumber(anno) +
                                  "  " + generalNumber(ore) + ":" + generalNumber(minuti));
}

void DisegnaAnteprima(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos) {
    // The twelve cusps: the six computed ones, the others opposite.
    TipoCase cuspidi;
    for (int k = 0; k < 6; ++k) cuspidi(CasaDellaCuspide[k]) = pos.Cuspidi(k + 1);
    // CompletaCase gets the obliquity of the chart's UT day and the latitude, both in radians;
    // tema.Lat is read as degrees.
    const double eps = GradiInRadianti(ObliquitaEclittica(tema.giornoGiulianoUT()));
    CompletaCase(cuspidi, eps, GradiInRadianti(tema.Lat));
    const Ruota ruota(cuspidi(1).Longitudine);

    c.Cls();
    c.Circle(Cx, Cy, RaggioInterno);
    c.Circle(Cx, Cy, RaggioEsterno);

    // The window font is saved here and set back before the texts, so the date line prints in it.
    // The size is rounded.
    const QString fontFinestra = c.FontName();
    const double puntiFinestra = std::round(c.FontSize());
    font(c, FontSimboli, PuntiSimboli);

    for (int s = 0; s < 12; ++s) {
        const double inizio = ruota.angolo(s * 30.0);
        ruota.raggio(c, RaggioInterno, RaggioEsterno, inizio);
        ruota.posiziona(c, RaggioSegni, ruota.angolo(s * 30.0 + 15), 160);
        c.Print(LettereSegni.mid(s, 1));
    }

    for (int h = 1; h <= 12; ++h) {
        const double theta = ruota.angolo(cuspidi(h).Longitudine);
        // The four angle cusps cross both rings out to RaggioAngoli. The Ascendant adds two arrow
        // strokes at its outer end, and the Midheaven adds a circle at RaggioMC.
        if (h == 1 || h == 4 || h == 7 || h == 10) {
            ruota.raggio(c, RaggioCase, RaggioAngoli, theta);
            if (h == 1) {
                const float px = ruota.x(RaggioAngoli, theta), py = ruota.y(RaggioAngoli, theta);
                for (double punta : {FrecciaSinistra, FrecciaDestra})
                    c.Line(px, py, CoordX(px, py, FrecciaAsc, theta + punta), CoordY(px, py, FrecciaAsc, theta + punta));
            } else if (h == 10) {
                c.Circle(ruota.x(RaggioMC, theta), ruota.y(RaggioMC, theta), CerchioMC);
            }
        } else {
            ruota.raggio(c, RaggioCase, RaggioInterno, theta);
        }
        // The house number goes at the midpoint of its cusp and the next one, with house 12
        // pairing with house 1.
        const int prossima = h == 12 ? 1 : h + 1;
        const double medio = PuntoMedio(cuspidi(h).Longitudine, cuspidi(prossima).Longitudine, 0);
        ruota.posiziona(c, RaggioCase, ruota.angolo(medio), 70);
        // The number prints in the house font, and the symbol font is then set back for the glyphs
        // that follow.
        font(c, FontCase, PuntiCase);
        c.PrintNumber(h);
        font(c, FontSimboli, PuntiSimboli);
    }

    const auto livelli = LivelliAnteprima(pos);
    for (int i = 1; i <= 11; ++i) {
        const double theta = ruota.angolo(pos.Corpi(i).Longitudine);
        ruota.raggio(c, RaggioInterno, TaccaCorpo, theta);
        ruota.posiziona(c, RaggioInterno - livelli[i - 1] * PassoLivello, theta, 175);
        c.Print(LettereCorpi.mid(i - 1, 1));
    }

    font(c, fontFinestra, puntiFinestra);

    c.setCurrentX(Cx - 2550);
    c.setCurrentY(Cy - 2400);
    c.Print(TestoDataAnteprima(tema));
    c.setCurrentX(Cx + 1300);
    c.setCurrentY(Cy - 2400);
    c.Print(QStringLiteral("Estiva =  ") + QString::fromStdString(generalNumber(tema.Estiva)));
}

}  // namespace orvandi
