#pragma once
// The drawing pieces that the wheels share, each drawn on any canvas around
// a given centre (the positions window's two wheels, the double wheels):
// the band of sign letters, the cusps that reach into the centre, a ring of
// cusps and the bodies on a ring with their stacking (the points, the
// stacking and the Ascendant's arrow are RuotaTema.h's). Placement by PuntoPolare (angle 0 on
// the left, anticlockwise); every drawn angle is a rotation plus a value
// (a longitude, or 15 times an ascension in hours), never reduced.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "1_calc/Records.h"
#include "6_output/RuotaTema.h"
#include "2_platform/Canvas.h"

namespace orvandi {

// One value per point of a wheel (index 0 to 13); none: the point has no place.
using ValoriPunti = std::array<std::optional<double>, 14>;
// One value per house (index 0 to 11 for houses 1 to 12); none: no place.
using ValoriCuspidi = std::array<std::optional<double>, 12>;

// Hours of right (modo 1) or oblique (modo 2) ascension; none for a text or
// no value.
std::optional<double> OreAscensione(const TipoCorpo& k, std::int32_t modo);
// The longitudes of the points; 15 times the ascensions of the points or of
// the cusps (none where an ascension is not a number).
ValoriPunti LongitudiniPunti(const PuntiRuota& punti);
ValoriPunti AscensioniPunti(const PuntiRuota& punti, std::int32_t modo);
ValoriCuspidi LongitudiniCuspidi(const TipoCase& cuspidi);
ValoriCuspidi AscensioniCuspidi(const TipoCase& cuspidi, std::int32_t modo);

// Houses 1, 4, 7 and 10.
bool CuspideAngolare(int casa);

// The zodiac band between r1 and r2: the circles (r2 only when asked), and
// for each sign its boundary from r1 to r2, the ticks at 5 and 10 degrees
// (r1 + 20 to r1 + 150) and 15 degrees (r1 + 20 to r1 + 200), the sign
// letter with its cell's corner 160 left and up of the point at r1 + 200
// in the middle of the sign (in the canvas's font), the ticks at 20 and 25
// degrees (r1 to r1 + 150).
void FasciaZodiacale(Canvas& c, float cx, float cy, float r1, float r2, double rotazione, bool cerchioR2 = true);

// The cusps of a chart by longitude, reaching into the centre: the four
// angles from 500 to r2 + 400 with the Ascendant's arrow (250) and the
// Midheaven's circle (radius 200 at r2 + 200), the others from 500 to r1,
// the house numbers at 500 in the middle of each house (in the canvas's
// font). Undefined houses: the four angles only, no number. The numbers,
// the arrow and the circle go into `ingombri`.
void CuspidiInterne(Canvas& c, float cx, float cy, float r1, float r2, const TipoCase& cuspidi, double rotazione,
                    bool caseIndefinite, IngombriRuota& ingombri);

// A ring of cusps: every house from `da` to `a`, the Ascendant's arrow
// (180) at `a`, the Midheaven's circle (radius 180 at a - 180), the house
// number at `raggioNumero`, 3 degrees past its cusp. A house without a value
// has no place; soloAngoli: the four angles only, no number. The numbers,
// the arrow and the circle go into `ingombri`.
struct AnelloCuspidi {
    float da = 0, a = 0, raggioNumero = 0;
};
void CuspidiSuAnello(Canvas& c, float cx, float cy, const AnelloCuspidi& anello, const ValoriCuspidi& valori,
                     double rotazione, bool soloAngoli, IngombriRuota& ingombri);

// Bodies on a ring: each of points 1 to 12 with a value gets its place on
// the ring (X, Y), a tick of half a cell from the ring towards its glyphs
// (in the canvas's foreground colour), its level in the stacking of the
// values, and its glyph of side `passo` centred `passo` x level away from
// the ring (verso -1 inwards, +1 outwards) in its colour, turned aside
// along its level where that place is taken (PilaGlifi); every glyph stays
// inside the canvas's drawing area, off the areas the ring lists as
// covered (controls standing on the drawing) and off what the wheel has
// gathered in `ingombri`, to which the ring's glyph boxes are added. Points
// 13 and 14 get their place only.
// The stacking comes back, for glyphs placed after the bodies.
struct AnelloCorpi {
    float raggio = 0;
    float verso = -1;
    float passo = 350;
    double soglia = 8;
    std::int16_t massimo = 1;
    std::vector<QRectF> coperte = {};
};
// The levels of a ring whose glyphs go outwards: beyond the third a glyph
// is rather turned aside (and a glyph never leaves the drawing area).
constexpr std::int16_t LivelliEsterni = 3;
using ColoriCorpi = std::array<VbColor, 12>;
ColoriCorpi ColoreUnico(VbColor colore);
PilaGlifi CorpiSuAnello(Canvas& c, float cx, float cy, PuntiRuota& punti, const ValoriPunti& valori,
                        double rotazione, const AnelloCorpi& anello, const ColoriCorpi& colori,
                        IngombriRuota& ingombri);

}  // namespace orvandi
