#pragma once
// The one aspect rule of the program and the aspect lines of a wheel.
// Two longitudes stand in aspect k when their separation, folded into
// 0..180, lies within the orb of the aspect's angle, both bounds included;
// a kind is drawn or listed only when it is also selected.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "6_output/RuotaTema.h"
#include "2_platform/Canvas.h"

namespace orvandi {

// |l1 - l2| folded into 0..180 (180 stays 180).
double SeparazioneAspetto(double l1, double l2);
// AngoliAspetti(k) - Orbita <= d <= AngoliAspetti(k) + Orbita, on the Vek
// half's aspect table.
bool AspettoInOrbita(double d, int k);
// The same on a given angle and orb.
bool AspettoInOrbita(double d, double angolo, float orbita);
// The colour of kind k's lines: &HFF0000 for 1, 3, 4; &HFF for 2, 5, 15;
// none (the canvas's foreground colour when the line is drawn) for the others.
std::optional<VbColor> ColoreAspetto(int k);

// The selected kinds from `primoTipo` on that hold at separation d, in
// table order (no stop after a hit).
std::vector<int> AspettiSelezionati(double d, int primoTipo = 0);

// One aspect between two points of a wheel: points i < j (indices into the
// points given) in aspect of kind k.
struct AspettoTraPunti {
    std::size_t i = 0;
    std::size_t j = 0;
    int k = 0;
};
// Every aspect between the points: each pair (i < j, in table order) with
// every selected kind that holds, kinds in order. The wheels draw these
// lines and the printed page lists them.
std::vector<AspettoTraPunti> AspettiTraPunti(std::span<const TipoPuntoRuota> punti);

// Draws a line for every aspect of AspettiTraPunti, in the kind's colour
// or, when given, in one colour for all.
void LineeAspetti(Canvas& c, std::span<const TipoPuntoRuota> punti,
                  std::optional<VbColor> coloreUnico = std::nullopt);

// The lines between two charts drawn on one wheel.
struct OpzioniLineeTra {
    // Added to l1 - l2 before the fold (a whole turn or more reduced first):
    // the solar arc, or the two charts' different rotations.
    double spostamento = 0;
    bool senzaCongiunzione = true;            // kind 0 never drawn between the charts
    std::optional<VbColor> coloreUnico;       // one colour for the kinds (else their own)
    std::optional<VbColor> coloreQuadrato;    // the square (kind 2) in a colour of its own
};
// Draws a line from every point of `primi` to every point of `secondi`
// (primi outer, secondi inner loop) for every selected kind that holds, as
// LineeAspetti does.
void LineeAspettiTra(Canvas& c, std::span<const TipoPuntoRuota> primi, std::span<const TipoPuntoRuota> secondi,
                     const OpzioniLineeTra& opzioni);

}  // namespace orvandi
