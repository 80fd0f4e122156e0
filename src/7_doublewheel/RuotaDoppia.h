#pragma once
// The three drawings of the double wheel as plain functions on any canvas
// in twips: an inner chart (the natal chart) and an outer chart (a transit,
// a return or a direction) on one wheel.
//
// - DisegnaRuotaDoppia: one zodiac band with the inner chart inside it and
//   the outer chart's cusps and bodies outside it (centre 7000, 4000, band
//   2400 to 2900; with the relocation view on, centre 8000, 4500, band 2100
//   to 2600).
// - DisegnaRuotaCoincidenzaCase: the inner chart with its Ascendant on the
//   left, the outer chart turned so that its cusp of a chosen house lies on
//   the inner chart's, each with a zodiac ring of its own (centre 7800, 4150,
//   low enough for the outer zodiac, radius 4100, to stay in the window).
// - DisegnaRuotAscensionaleDoppia: the ascensional wheel of the positions
//   window with the outer chart added outside its ring (centre 7500, 3900).
//
// Aspect lines: within the inner chart grey, within the outer chart blue,
// between the charts cyan (squares red on the coincidence wheel), never a
// conjunction between the charts; the compared lines join the points the
// two planet filters let through. A transit without its houses drawn has
// no aspects to its Ascendant and Midheaven. Composed of the pieces of
// 6_output/ElementiRuota.h. Stacking of the glyphs: the shared rule
// (RuotaTema.h), 8 degrees inside, 7 outside, every glyph clear of both
// charts' house numbers, Midheaven's circles and Ascendant's arrows, of the
// rings' circles (on the ascensional wheel the ring's glyphs stack inward
// no further than the zodiac band's outer circle) and of the other chart's
// glyphs; on the coincidence wheel the outer chart's
// glyphs stop before the inner ring, and in the relocation view the glyphs
// keep off the map and the list of cities (OpzioniRuotaDoppia::coperte).
// Every house number of either chart (an outer one 3 degrees past its
// cusp) keeps clear of the other numbers of both charts, the Midheaven's
// circles, the Ascendant's arrows, the ticks of the signs and of both
// charts' bodies and the circles of the rings, moving along or across its
// ring where it would meet them (NumeroCasa, RuotaTema.h).
//
// Each drawing clears the canvas first and leaves its font name and
// foreground colour as it found them (the font size rounded to a whole size,
// StatoTrovato); the sign letters and house numbers are in the pieces' own
// fonts.
#include <array>
#include <QRectF>
#include <cstdint>
#include <vector>

#include "1_calc/TipiRecord.h"
#include "6_output/ElementiRuota.h"
#include "6_output/Ruote.h"
#include "2_platform/Canvas.h"

namespace orvandi {

// A chart drawn on the wheel.
struct CartaRuota {
    const TipoTema& tema;
    const TipoPosizioni& pos;
};

// What the drawings read besides the two charts.
struct OpzioniRuotaDoppia {
    float angoloRuota = 0;       // AngoloRuota: every longitude drawn is turned by it
    float angoloRuotaAsc = 0;    // AngoloRuotaAsc: the ascensional ring
    std::int32_t modoRuota = 1;  // ascensional ring: 1 right, 2 oblique ascension
    bool caseEsterne = true;     // the outer chart's cusps on the plain wheel
    bool rilocazione = false;    // the relocation view is on (the map beside the wheel)
    std::vector<QRectF> coperte; // the relocation view's controls on the drawing: the glyphs keep off them
    bool transito = false;       // opened for a transit
    // Selections of the planet lists: item 0 "TUTTI", items 1 to 14 the points.
    std::array<bool, 15> filtroInterni{};
    std::array<bool, 15> filtroEsterni{};
    // Options of the Vek half (OpzioniDaVek fills them).
    std::int32_t tipoLilith = 1;
    float arcoSolare = 0;  // AnniArcoSolare: added to every outer angle drawn
    bool aspettiInterni = false;
    bool aspettiEsterni = false;
    bool aspettiComparati = false;
};

// Lilith, the solar arc and the three aspect switches as the Vek half holds
// them; both filters on "TUTTI"; the rest as OpzioniRuotaDoppia starts.
OpzioniRuotaDoppia OpzioniDaVek();

struct PuntiRuotaDoppia {
    PuntiRuota interni;
    PuntiRuota esterni;
};

PuntiRuotaDoppia DisegnaRuotaDoppia(Canvas& c, CartaRuota interno, CartaRuota esterno,
                                    const OpzioniRuotaDoppia& opzioni);

// The rotations of the coincidence wheel for house `casa` (1 to 12): the
// inner Ascendant on the left, the outer cusp of that house on the inner one.
struct RotazioniCoincidenza {
    float angoloRuota = 0;
    float angoloRuotaEsterna = 0;
};
RotazioniCoincidenza CalcolaRotazioniCoincidenza(const TipoCase& interne, const TipoCase& esterne, int casa);

struct DisegnoCoincidenza {
    RotazioniCoincidenza rotazioni;  // what the window keeps as AngoloRuota and AngoloRuotaEsterna
    PuntiRuotaDoppia punti;
};
// Ignores opzioni.angoloRuota (it draws with the rotations it computes) and
// the relocation view.
DisegnoCoincidenza DisegnaRuotaCoincidenzaCase(Canvas& c, CartaRuota interno, CartaRuota esterno, int casa,
                                               const OpzioniRuotaDoppia& opzioni);

// Sets the draw width to 2 for the ring's circle, then 1 (and leaves it 1).
PuntiRuotaAscensionale DisegnaRuotAscensionaleDoppia(Canvas& c, CartaRuota interno, CartaRuota esterno,
                                                     const OpzioniRuotaDoppia& opzioni);

}  // namespace orvandi
