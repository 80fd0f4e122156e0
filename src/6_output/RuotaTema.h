#pragma once
// What every chart wheel of the program shares (positions window, double
// wheel, printed page, archive preview): the point placed on a wheel, the
// fourteen points of a chart, the polar placement, the completed cusp
// table, the stacking of glyphs that lie close together, the place of a
// house number, a ring's drop shadow and the Ascendant's arrow.
//
// A wheel puts angle 0 on the left of its centre, angles growing
// anticlockwise on screen; the angle of a longitude is the wheel's rotation
// plus the longitude, never reduced (cosine and sine take any angle).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "1_calc/Records.h"
#include "2_platform/Canvas.h"

namespace orvandi {

struct TipoPuntoRuota {
    TipoCorpo Corpo;        // the point (a body, a Lilith point or a cusp)
    std::string Etichetta;  // "Asc", "MC" or empty
    float X = 0, Y = 0;     // where the wheel places it, twips
    std::int16_t Livello = 0;  // glyph ring, 1 the outermost
};

// The points of a wheel: 1 to 10 Sun to Pluto, 11 the lunar node, 12
// Lilith, 13 the Ascendant, 14 the Midheaven (index 0 to 13).
using PuntiRuota = std::array<TipoPuntoRuota, 14>;

// The fourteen points of a chart with only their Corpo set: the eleven
// bodies, Lilith (mean for tipoLilith 0, else true), cusps I and X.
PuntiRuota PuntiRuotaTema(const TipoPosizioni& pos, const TipoCase& cuspidi, std::int32_t tipoLilith);

struct PuntoSchermo {
    float x = 0, y = 0;
};

// The point at radius r and wheel angle a (degrees) around (cx, cy).
PuntoSchermo PuntoPolare(float cx, float cy, float r, double a);

// The twelve cusps of a chart: the six stored ones (I, II, III, X, XI, XII)
// and their opposites completed with their equatorial values (obliquity at
// the chart's instant, the chart's latitude).
TipoCase CuspidiComplete(const TipoTema& tema, const TipoPosizioni& pos);

// Whether two wheel angles (degrees) lie within `soglia` of each other
// across 0: d < soglia or d > 360 - soglia, d = |a - b|, both strict.
bool Vicini(double a, double b, double soglia);

// The deepest glyph ring whose cells (side `passo`, one ring `passo`
// further in than the one before, the first centred `passo` inside
// `raggio`) stay outside the circle of radius `raggioInterno`; at least 1.
std::int16_t LivelloMassimo(double raggio, double passo, double raggioInterno);

// The ring of a new glyph at `angolo` among the earlier ones (their angles
// and rings): the lowest ring on which no earlier glyph lies within
// `soglia` degrees, never deeper than `massimo`.
std::int16_t LivelloLibero(double angolo, std::span<const double> angoliPrima,
                           std::span<const std::int16_t> livelliPrima, double soglia, std::int16_t massimo);

// The stacking of glyphs placed one after the other (LivelloLibero over
// those placed before).
class PilaGlifi {
public:
    PilaGlifi(double soglia, std::int16_t massimo) : soglia_(soglia), massimo_(massimo) {}
    // The ring of the next glyph, at `angolo` degrees.
    std::int16_t aggiungi(double angolo);

private:
    double soglia_;
    std::int16_t massimo_;
    std::vector<double> angoli_;
    std::vector<std::int16_t> livelli_;
};

// The current position for the number of the house between two cusp
// angles (degrees, the next cusp b): the midpoint going anticlockwise
// (modo 0) or the first cusp plus modo degrees (modo above 2), at radius r
// around (cx, cy) with the wheel's rotation, moved back 70 twips on both axes.
PuntoSchermo PosizioneNumeroCasa(float cx, float cy, float r, double rotazione, double a, double b,
                                 std::int16_t modo);

// The drop shadow of a ring of radius r around (cx, cy): 40 arcs of that
// radius with their centres moved (t, t) for t = 1 to 40, the 25 nearest
// the ring in the button-shadow colour, the others in the foreground
// colour. They run from 216 to 45 degrees (lower left, bottom, right:
// a raised ring) or, for a sunk one, from 45 to 216 degrees.
void OmbraAnello(Canvas& c, float cx, float cy, float r, bool incavato = false);

// The two barbs of the Ascendant's arrow: strokes of the given length from
// the end e of the cusp line, leaning back toward the centre at 54 degrees
// on either side of the cusp's wheel angle (degrees).
void FrecciaAscendente(Canvas& c, PuntoSchermo e, float lunghezza, double angolo);

}  // namespace orvandi
