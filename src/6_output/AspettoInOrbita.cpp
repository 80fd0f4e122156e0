/*
 * Decides whether two longitudes form an aspect and draws the resulting lines on a wheel. Every
 * test uses the Vek aspect table: vek.AngoliAspetti gives each kind's angle, vek.Orbita the shared
 * orb, and vek.SelezioneAspetti which kinds count. AspettiSelezionati turns a separation into the
 * selected kinds that hold; AspettiTraPunti applies it to every pair of one set of points, and
 * LineeAspetti draws those pairs. LineeAspettiTra does the same across two sets with an offset and
 * colour options.
 */
#include "6_output/AspettoInOrbita.h"

#include <cmath>

#include "1_calc/Primitive.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

double SeparazioneAspetto(double l1, double l2) {
    // E.g. 350 and 10 give d = 340, folded to 360 - 340 = 20.
    const double d = std::fabs(l1 - l2);
    return d > 180 ? 360 - d : d;
}

// Both bounds inclusive: angle 90 with orb 8 accepts 82 through 98.
bool AspettoInOrbita(double d, double angolo, float orbita) { return angolo - orbita <= d && d <= angolo + orbita; }

bool AspettoInOrbita(double d, int k) {
    // .at throws std::out_of_range for a k outside the angle table.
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

namespace {

// The colour of a line of kind k: one for all when given, the square's own
// when given, else the kind's.
std::optional<VbColor> coloreLinea(int k, std::optional<VbColor> unico, std::optional<VbColor> quadrato = std::nullopt) {
    // The square's own colour wins even over a single colour for all kinds.
    if (k == 2 && quadrato) return quadrato;
    return unico ? unico : ColoreAspetto(k);
}

}  // namespace

std::vector<int> AspettiSelezionati(double d, int primoTipo) {
    std::vector<int> tipi;
    // Every kind is tested with no stop after a hit, so overlapping orbs can yield several kinds
    // for one separation.
    for (int k = primoTipo; k < NumeroAspetti; ++k)
        if (AspettoInOrbita(d, k) && vek.SelezioneAspetti[static_cast<std::size_t>(k)]) tipi.push_back(k);
    return tipi;
}

std::vector<AspettoTraPunti> AspettiTraPunti(std::span<const TipoPuntoRuota> punti) {
    std::vector<AspettoTraPunti> aspetti;
    // Each unordered pair is visited once with i < j: 12 points give 66 pairs.
    for (std::size_t i = 0; i < punti.size(); ++i)
        for (std::size_t j = i + 1; j < punti.size(); ++j)
            for (int k : AspettiSelezionati(SeparazioneAspetto(punti[i].Corpo.Longitudine, punti[j].Corpo.Longitudine)))
                aspetti.push_back({i, j, k});
    return aspetti;
}

void LineeAspetti(Canvas& c, std::span<const TipoPuntoRuota> punti, std::optional<VbColor> coloreUnico) {
    for (const AspettoTraPunti& a : AspettiTraPunti(punti))
        c.Line(punti[a.i].X, punti[a.i].Y, punti[a.j].X, punti[a.j].Y, coloreLinea(a.k, coloreUnico));
}

void LineeAspettiTra(Canvas& c, std::span<const TipoPuntoRuota> primi, std::span<const TipoPuntoRuota> secondi,
                     const OpzioniLineeTra& o) {
    for (const TipoPuntoRuota& a : primi) {
        for (const TipoPuntoRuota& b : secondi) {
            // A whole turn or more (a large arc, rotations of their own)
            // comes back into one turn before the fold.
            double x = a.Corpo.Longitudine - b.Corpo.Longitudine + o.spostamento;
            // Reduced into one turn so the single fold in SeparazioneAspetto, measured against 0,
            // lands in 0..180.
            if (std::fabs(x) >= 360) x = Riduci360(x, 1);
            // Starting at kind 1 leaves kind 0 out between the two charts.
            for (int k : AspettiSelezionati(SeparazioneAspetto(x, 0), o.senzaCongiunzione ? 1 : 0))
                c.Line(a.X, a.Y, b.X, b.Y, coloreLinea(k, o.coloreUnico, o.coloreQuadrato));
        }
    }
}

}  // namespace orvandi
