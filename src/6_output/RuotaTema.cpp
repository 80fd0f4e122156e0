#include "6_output/RuotaTema.h"

#include <algorithm>
#include <cmath>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {
// Arrow barbs of the Ascendant: 0.7 pi and 1.3 pi added to the cusp's angle.
constexpr double kBarbaSinistra = 2.199114857512855;
constexpr double kBarbaDestra = 4.084070449666731;
// The drop shadows' arc, 216 to 45 degrees.
constexpr double kOmbraDa = 3.7699111843077517;
constexpr double kOmbraA = 0.7853981633974483;
}  // namespace

PuntiRuota PuntiRuotaTema(const TipoPosizioni& pos, const TipoCase& cuspidi, std::int32_t tipoLilith) {
    PuntiRuota punti;
    for (std::size_t i = 1; i <= 11; ++i) punti[i - 1].Corpo = pos.Corpi(i);
    punti[11].Corpo = tipoLilith == 0 ? pos.LunaNeraMedia : pos.LunaNeraVera;
    punti[12].Corpo = cuspidi(1);
    punti[13].Corpo = cuspidi(10);
    return punti;
}

PuntoSchermo PuntoPolare(float cx, float cy, float r, double a) {
    const double theta = GradiInRadianti(a);
    return {CoordX(cx, cy, r, theta), CoordY(cx, cy, r, theta)};
}

TipoCase CuspidiComplete(const TipoTema& tema, const TipoPosizioni& pos) {
    TipoCase cuspidi;
    const std::size_t memorizzate[] = {1, 2, 3, 10, 11, 12};
    for (std::size_t k = 1; k <= 6; ++k) cuspidi(memorizzate[k - 1]) = pos.Cuspidi(k);
    CompletaCase(cuspidi, GradiInRadianti(ObliquitaEclittica(tema.giornoGiulianoUT())), GradiInRadianti(tema.Lat));
    return cuspidi;
}

bool Vicini(double a, double b, double soglia) {
    const double d = std::fabs(a - b);
    return d < soglia || d > 360 - soglia;
}

std::int16_t LivelloMassimo(double raggio, double passo, double raggioInterno) {
    const double n = std::floor((raggio - passo / 2 - raggioInterno) / passo);
    return static_cast<std::int16_t>(std::max(1.0, n));
}

std::int16_t LivelloLibero(double angolo, std::span<const double> angoliPrima,
                           std::span<const std::int16_t> livelliPrima, double soglia, std::int16_t massimo) {
    std::int16_t livello = 1;
    for (; livello < massimo; ++livello) {
        bool occupato = false;
        for (std::size_t j = 0; j < angoliPrima.size() && !occupato; ++j)
            occupato = livelliPrima[j] == livello && Vicini(angolo, angoliPrima[j], soglia);
        if (!occupato) break;
    }
    return livello;
}

std::int16_t PilaGlifi::aggiungi(double angolo) {
    const std::int16_t l = LivelloLibero(angolo, angoli_, livelli_, soglia_, massimo_);
    angoli_.push_back(angolo);
    livelli_.push_back(l);
    return l;
}

PuntoSchermo PosizioneNumeroCasa(float cx, float cy, float r, double rotazione, double a, double b,
                                 std::int16_t modo) {
    const PuntoSchermo p = PuntoPolare(cx, cy, r, rotazione + PuntoMedio(a, b, modo));
    return {p.x - 70, p.y - 70};
}

void OmbraAnello(Canvas& c, float cx, float cy, float r, bool incavato) {
    const double da = incavato ? kOmbraA : kOmbraDa;
    const double a = incavato ? kOmbraDa : kOmbraA;
    for (int t = 1; t <= 40; ++t)
        c.Circle(cx + t, cy + t, r, t <= 25 ? std::optional<VbColor>(vbButtonShadow) : std::nullopt, da, a);
}

void FrecciaAscendente(Canvas& c, PuntoSchermo e, float lunghezza, double angolo) {
    const double theta = GradiInRadianti(angolo);
    for (double barba : {kBarbaSinistra, kBarbaDestra})
        c.Line(e.x, e.y, CoordX(e.x, e.y, lunghezza, theta + barba), CoordY(e.x, e.y, lunghezza, theta + barba));
}

}  // namespace orvandi
