#include "7_archives/RuotaAnteprima.h"

#include <algorithm>
#include <cmath>

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/RuotaTema.h"
#include "2_platform/FontNames.h"
#include "6_output/GlifoSimbolo.h"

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
constexpr float TaccaCorpo = RaggioInterno - 350 * 0.5F;
constexpr float PassoLivello = 350;
constexpr double Vicinanza = 9;
constexpr std::int16_t LivelloMassimoAnteprima = 4;

constexpr double PuntiSimboli = 14;
const QString FontCase = QStringLiteral("Ms Serif");
constexpr double PuntiCase = 6;

// The preview's placement on the shared wheel geometry: the Ascendant on
// the left, so the rotation is 360 minus its longitude (single precision).
class Ruota {
public:
    explicit Ruota(double lonAscendente) : rotazione_(static_cast<float>(360 - lonAscendente)) {}
    float rotazione() const { return rotazione_; }
    // The angle on the wheel of an ecliptic longitude, degrees.
    double angolo(double lon) const { return rotazione_ + lon; }
    PuntoSchermo punto(float r, double lon) const { return PuntoPolare(Cx, Cy, r, angolo(lon)); }
    void raggio(Canvas& c, float da, float a, double lon) const {
        const PuntoSchermo p = punto(da, lon), q = punto(a, lon);
        c.Line(p.x, p.y, q.x, q.y);
    }
    // The drawing position at a point of the wheel, moved up and left.
    void posiziona(Canvas& c, float r, double lon, float scarto) const {
        const PuntoSchermo p = punto(r, lon);
        c.setCurrentX(p.x - scarto);
        c.setCurrentY(p.y - scarto);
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
    for (std::size_t i = 1; i <= 11; ++i) {
        std::int16_t livello = 1;
        for (std::size_t j = 1; j < i; ++j)
            if (Vicini(pos.Corpi(i).Longitudine, pos.Corpi(j).Longitudine, Vicinanza)) ++livello;
        livelli[i - 1] = std::min(livello, LivelloMassimoAnteprima);
    }
    return livelli;
}

QString TestoDataAnteprima(const TipoTema& tema) {
    const DataOraMinuti d = dataOraMinutiLocale(tema.Day, tema.OraL);
    return QString::fromStdString(generalNumber(d.giorno) + "/" + generalNumber(d.mese) + "/" +
                                  generalNumber(d.anno) + "  " + generalNumber(d.ore) + ":" +
                                  generalNumber(d.minuti));
}

void DisegnaAnteprima(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos) {
    const TipoCase cuspidi = CuspidiComplete(tema, pos);
    const Ruota ruota(cuspidi(1).Longitudine);

    c.Cls();
    c.Circle(Cx, Cy, RaggioInterno);
    c.Circle(Cx, Cy, RaggioEsterno);

    const QString fontFinestra = c.FontName();
    const double puntiFinestra = std::round(c.FontSize());
    font(c, SymbolFont, PuntiSimboli);

    for (int s = 0; s < 12; ++s) {
        ruota.raggio(c, RaggioInterno, RaggioEsterno, s * 30.0);
        ruota.posiziona(c, RaggioSegni, s * 30.0 + 15, 160);
        c.Print(signLetter(s));
    }

    // The letters keep clear of the house numbers, the arrow and the circle.
    IngombriRuota ingombri;
    for (int h = 1; h <= 12; ++h) {
        const double lon = cuspidi(h).Longitudine;
        if (h == 1 || h == 4 || h == 7 || h == 10) {
            ruota.raggio(c, RaggioCase, RaggioAngoli, lon);
            if (h == 1) {
                FrecciaAscendente(c, ruota.punto(RaggioAngoli, lon), FrecciaAsc, ruota.angolo(lon), ingombri);
            } else if (h == 10) {
                CerchioMezzocielo(c, ruota.punto(RaggioMC, lon), CerchioMC, ingombri);
            }
        } else {
            ruota.raggio(c, RaggioCase, RaggioInterno, lon);
        }
        const int prossima = h == 12 ? 1 : h + 1;
        font(c, FontCase, PuntiCase);
        NumeroCasa(c, PosizioneNumeroCasa(Cx, Cy, RaggioCase, ruota.rotazione(), lon, cuspidi(prossima).Longitudine, 0),
                   h, ingombri);
        font(c, SymbolFont, PuntiSimboli);
    }

    // The letters stack as their counting rule says, turned aside where a
    // letter would cover another; each is one part of the drawing, named
    // after the body's glyph.
    const auto livelli = LivelliAnteprima(pos);
    PilaGlifi pila({Cx, Cy, RaggioInterno, -1, PassoLivello, Vicinanza, LivelloMassimoAnteprima});
    pila.evita(ingombri);
    for (int i = 1; i <= 11; ++i) {
        const double lon = pos.Corpi(i).Longitudine;
        ruota.raggio(c, RaggioInterno, TaccaCorpo, lon);
        const QString lettera = bodyLetter(i - 1);
        const PostoGlifo posto = pila.aggiungi(lon, ruota.angolo(lon),
                                               QRectF(0, 0, c.TextWidth(lettera), c.TextHeight(lettera)),
                                               livelli[static_cast<std::size_t>(i - 1)]);
        const CanvasGroup glifo(c, QString::fromLatin1(definizioneGlifo(glifoCorpo(i)).nome));
        c.setCurrentX(posto.cella.x);
        c.setCurrentY(posto.cella.y);
        c.Print(lettera);
    }

    font(c, fontFinestra, puntiFinestra);

    c.setCurrentX(Cx - 2550);
    c.setCurrentY(Cy - 2400);
    c.Print(TestoDataAnteprima(tema));
    c.setCurrentX(Cx + 1300);
    c.setCurrentY(Cy - 2400);
    c.Print(QStringLiteral("Estiva =  ") + QString::fromStdString(generalNumber(tema.Estiva)));
    AvvisoCaseAnteprima(c, pos);
}

void AvvisoCaseAnteprima(Canvas& c, const TipoPosizioni& pos) {
    if (pos.CaseIndefinite == BoolFalse) return;
    const CanvasGroup avviso(c, QString::fromLatin1(GruppoCaseNonDefinite));
    c.setCurrentX(Cx - 2550);
    c.setCurrentY(Cy - 2400 + c.TextHeight());
    c.Print(QString::fromLatin1(TestoCaseNonDefiniteAnteprima));
}

}  // namespace orvandi
