/*
 * Decides which aspects hold between chart points and draws one line per holding aspect. Two
 * longitudes are folded into a separation. Each aspect kind k is tested against vek's angle table
 * with one shared orb, and only the kinds vek has selected are drawn, coloured by kind unless a
 * single colour is given.
 */
#include "output/AspettoInOrbita.h"

#include <cmath>

#include "calc/Primitive.h"
#include "shared/VekState.h"

namespace orvandi {

double SeparazioneAspetto(double l1, double l2) {
    const double d = std::fabs(l1 - l2);
    // Folds the difference into 0..180 for inputs within one turn: 350 and 10 give 340, which
    // becomes 20.
    return d > 180 ? 360 - d : d;
}

// Both bounds are inclusive: angle 90 with orb 6 accepts 84 to 96.
bool AspettoInOrbita(double d, double angolo, float orbita) { return angolo - orbita <= d && d <= angolo + orbita; }

bool AspettoInOrbita(double d, int k) {
    // at() throws for a k beyond the angle table.
    return AspettoInOrbita(d, vek.AngoliAspetti.at(static_cast<std::size_t>(k)), vek.Orbita);
}

std::optional<VbColor> ColoreAspetto(int k) {
    // Kinds 1, 3 and 4 share one colour and kinds 2, 5 and 15 another; every other kind gets no
    // colour of its own.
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

// The lines of one pair at separation d: every selected kind that holds.
void lineeCoppia(Canvas& c, const TipoPuntoRuota& a, const TipoPuntoRuota& b, double d, int primoTipo,
                 std::optional<VbColor> coloreUnico, std::optional<VbColor> coloreQuadrato) {
    // primoTipo 1 skips kind 0.
    for (int k = primoTipo; k < NumeroAspetti; ++k) {
        if (!AspettoInOrbita(d, k) || !vek.SelezioneAspetti[static_cast<std::size_t>(k)]) continue;
        std::optional<VbColor> colore = coloreUnico ? coloreUnico : ColoreAspetto(k);
        // Applied after the single colour, so kind 2 takes coloreQuadrato even when coloreUnico is
        // set.
        if (k == 2 && coloreQuadrato) colore = coloreQuadrato;
        c.Line(a.X, a.Y, b.X, b.Y, colore);
    }
}

}  // namespace

void LineeAspetti(Canvas& c, std::span<const TipoPuntoRuota> punti, std::optional<VbColor> coloreUnico) {
    // Each unordered pair once, starting from kind 0.
    for (std::size_t i = 0; i < punti.size(); ++i)
        for (std::size_t j = i + 1; j < punti.size(); ++j)
            lineeCoppia(c, punti[i], punti[j], SeparazioneAspetto(punti[i].Corpo.Longitudine, punti[j].Corpo.Longitudine),
                        0, coloreUnico, std::nullopt);
}

void LineeAspettiTra(Canvas& c, std::span<const TipoPuntoRuota> primi, std::span<const TipoPuntoRuota> secondi,
                     const OpzioniLineeTra& o) {
    for (const TipoPuntoRuota& a : primi) {
        for (const TipoPuntoRuota& b : secondi) {
            // A whole turn or more (a large arc, rotations of their own)
            // comes back into one turn before the fold.
            double x = a.Corpo.Longitudine - b.Corpo.Longitudine + o.spostamento;
            if (std::fabs(x) >= 360) x = Riduci360(x, 1);
            // The shifted difference is folded against 0, giving the same 0..180 separation.
            lineeCoppia(c, a, b, SeparazioneAspetto(x, 0), o.senzaCongiunzione ? 1 : 0, o.coloreUnico, o.coloreQuadrato);
        }
    }
}

}  // namespace orvandi
