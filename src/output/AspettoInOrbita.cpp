#include "output/AspettoInOrbita.h"

#include <cmath>

#include "shared/VekState.h"

namespace orvandi {

double SeparazioneAspetto(double l1, double l2) {
    const double d = std::fabs(l1 - l2);
    return d > 180 ? 360 - d : d;
}

bool AspettoInOrbita(double d, double angolo, float orbita) { return angolo - orbita <= d && d <= angolo + orbita; }

bool AspettoInOrbita(double d, int k) {
    return AspettoInOrbita(d, vek.AngoliAspetti.at(static_cast<std::size_t>(k)), vek.Orbita);
}

std::optional<VbColor> ColoreAspetto(int k) {
    switch (k) {
        case 1:
        case 3:
        case 4: return 0xFF0000;
        case 2:
        case 5:
        case 15: return 0xFF;
        default: return std::nullopt;
    }
}

void LineeAspetti(Canvas& c, std::span<const TipoPuntoRuota> punti, std::optional<VbColor> coloreUnico) {
    for (std::size_t i = 0; i < punti.size(); ++i) {
        for (std::size_t j = i + 1; j < punti.size(); ++j) {
            const double d = SeparazioneAspetto(punti[i].Corpo.Longitudine, punti[j].Corpo.Longitudine);
            for (int k = 0; k < NumeroAspetti; ++k) {
                if (AspettoInOrbita(d, k) && vek.SelezioneAspetti[static_cast<std::size_t>(k)])
                    c.Line(punti[i].X, punti[i].Y, punti[j].X, punti[j].Y, coloreUnico ? coloreUnico : ColoreAspetto(k));
            }
        }
    }
}

}  // namespace orvandi
