/*
 * Geometry for the chart wheels: screen points from polar angles, all twelve cusps completed from
 * the six stored, closeness of two angles across the 0/360 seam, and the ring level a crowded
 * glyph steps in to.
 */
#include "output/RuotaTema.h"

#include <algorithm>
#include <cmath>

#include "calc/Case.h"
#include "calc/Primitive.h"
#include "calc/TempoSiderale.h"

namespace orvandi {

PuntoSchermo PuntoPolare(float cx, float cy, float r, double a) {
    const double theta = GradiInRadianti(a);
    return {CoordX(cx, cy, r, theta), CoordY(cx, cy, r, theta)};
}

TipoCase CuspidiComplete(const TipoTema& tema, const TipoPosizioni& pos) {
    TipoCase cuspidi;
    const std::size_t memorizzate[] = {1, 2, 3, 10, 11, 12};
    // pos.Cuspidi(1..6) fill houses 1, 2, 3, 10, 11, 12; CompletaCase derives the rest from the
    // obliquity and the latitude, both in radians.
    for (std::size_t k = 1; k <= 6; ++k) cuspidi(memorizzate[k - 1]) = pos.Cuspidi(k);
    CompletaCase(cuspidi, GradiInRadianti(ObliquitaEclittica(tema.giornoGiulianoUT())), GradiInRadianti(tema.Lat));
    return cuspidi;
}

bool Vicini(double a, double b, double soglia) {
    const double d = std::fabs(a - b);
    // Closeness also wraps across 0/360: 358 and 2 with soglia 8 differ by 356, which is above
    // 352, so they count as near.
    return d < soglia || d > 360 - soglia;
}

std::int16_t LivelloMassimo(double raggio, double passo, double raggioInterno) {
    // For 2450, 350, 800: (2450 - 175 - 800) / 350 = 4.2 gives 4; never below 1.
    const double n = std::floor((raggio - passo / 2 - raggioInterno) / passo);
    return static_cast<std::int16_t>(std::max(1.0, n));
}

std::int16_t LivelloLibero(double angolo, std::span<const double> angoliPrima,
                           std::span<const std::int16_t> livelliPrima, double soglia, std::int16_t massimo) {
    std::int16_t livello = 1;
    // The lowest level with no earlier angle near this one on it; the search stops at massimo even
    // when that level is taken.
    for (; livello < massimo; ++livello) {
        bool occupato = false;
        for (std::size_t j = 0; j < angoliPrima.size() && !occupato; ++j)
            occupato = livelliPrima[j] == livello && Vicini(angolo, angoliPrima[j], soglia);
        if (!occupato) break;
    }
    return livello;
}

PuntoSchermo PosizioneNumeroCasa(float cx, float cy, float r, double rotazione, double a, double b,
                                 std::int16_t modo) {
    const PuntoSchermo p = PuntoPolare(cx, cy, r, rotazione + PuntoMedio(a, b, modo));
    // Shifted 70 left and up from the computed point.
    return {p.x - 70, p.y - 70};
}

}  // namespace orvandi
