#pragma once
// The pieces every chart wheel of the program is drawn with, on any canvas
// around a given centre: the positions window's two wheels, the double
// wheels, the printed page's wheel and the archive preview each set the
// sizes, the glyph routine, the fonts and the colours, and these pieces
// place what they draw, so that a rule of placement is written once: the
// zodiac band with its signs, the cusps that reach into the centre, a ring
// of cusps, and the bodies on a ring with their stacking, other glyphs (the
// planetary nodes) in the same stacking (the points, the stacking, the
// house numbers, the Ascendant's arrow and the Midheaven's circle are
// RuotaTema.h's). Placement by PuntoPolare (angle 0 on the left,
// anticlockwise); every drawn angle is a rotation plus a value (a
// longitude, or 15 times an ascension in hours), never reduced.
//
// A piece that prints (sign letters, house numbers, body letters) is told
// its font (FontRuota) or, where it is told none, prints in the canvas's
// font as it stands (the ecliptic wheels' numbers, in the window's type or
// the page's). It sets that font before it draws and leaves it set: a
// wheel that draws with pieces of fonts of their own keeps the canvas's
// font with one StatoTrovato.
//
// Where a chart's houses are undefined its cusps are not drawn but the four
// angles, with no house number: the other cusps it holds stand on the
// angles and name no house.
#include <QRectF>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "1_calc/TipiRecord.h"
#include "6_output/GlifoSimbolo.h"
#include "6_output/RuotaTema.h"
#include "2_platform/Canvas.h"
#include "2_platform/FontNames.h"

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

// The font a piece prints in: its old name (FontNames.h) and its size in
// points.
struct FontRuota {
    const char* nome = "";
    double punti = 0;
};
// The letters of the symbol font, for signs and bodies; the house numbers'
// small type.
inline constexpr FontRuota FontSimboli{.nome = SymbolFont, .punti = 14};
inline constexpr FontRuota FontNumeri{.nome = "Ms Serif", .punti = 6};
void ImpostaFont(Canvas& c, const FontRuota& font);

// The canvas's font and foreground colour as a wheel found them, put back
// when it goes (the font size as the nearest whole size, halves to even).
class StatoTrovato {
public:
    explicit StatoTrovato(Canvas& c);
    ~StatoTrovato();
    StatoTrovato(const StatoTrovato&) = delete;
    StatoTrovato& operator=(const StatoTrovato&) = delete;
    VbColor primoPiano() const { return colore_; }

private:
    Canvas& c_;
    QString font_;
    double misura_;
    VbColor colore_;
};

// The zodiac band between r1 and r2: its circles when asked, and for each
// sign its boundary from r1 to r2, the ticks at 5 and 10 degrees (r1 + 20
// to r1 + 150) and 15 degrees (r1 + 20 to r1 + 200), the sign, the ticks
// at 20 and 25 degrees (from r1 + inizioTacche to r1 + 150). The circles
// and the ticks (each sign's a named part, "TaccheGradi") go into
// `ingombri`, for the house numbers to keep clear of. The sign is either
// the letter of the symbol font (in `font` and the canvas's colour,
// its cell's corner 160 left and up of the point at r1 + 200 in the middle
// of the sign) or, given its colours, the sign's vector glyph in a cell of
// 500 centred at r1 + 350, drawn smaller about the same centre where a
// diagonal would take it past the rims, its boundary in the same colour
// and the draw width put back to 1 after it. Each sign is one named part of
// the drawing, as its glyph, and its box goes into `ingombri`.
struct FasciaZodiaco {
    float r1 = 0, r2 = 0;
    bool cerchioInterno = true, cerchioEsterno = true;
    bool tacche = true;
    float inizioTacche = 0;
    std::optional<std::array<VbColor, 12>> coloriGlifi = std::nullopt;  // none: letters
    OpzioniGlifo opzioniGlifi = {};
    FontRuota font = FontSimboli;  // the letters'
};
void FasciaZodiacale(Canvas& c, float cx, float cy, const FasciaZodiaco& fascia, double rotazione,
                     IngombriRuota& ingombri);

// The cusps of a chart by longitude, reaching into the centre: every cusp
// from `da`, the four angles to `aAngoli` with the Ascendant's arrow at
// their end and the Midheaven's circle, the others to `a`; the house numbers
// at `raggioNumeri` in the middle of each house, in `fontNumeri` (none: the
// canvas's font) and the canvas's colour. The four angles are drawn
// at `spessoreAngoli` and the others at 1 (the arrow and the circle with
// their cusp), or all at the canvas's width when it is 0. A number that
// would meet another, a mark or a tick moves along and across its ring
// (NumeroCasa), inwards and outwards as far as the sizes allow. The
// numbers, the arrow and the circle go into `ingombri`.
struct MisureCuspidi {
    float da = 500, a = 0, aAngoli = 0;
    float freccia = 250;                    // the Ascendant's barbs
    float centroCerchio = 0, cerchio = 200; // the Midheaven's circle: radius of its centre, its own
    float raggioNumeri = 500;
    int spessoreAngoli = 0;
    float numeriDentro = 90, numeriFuori = 600;  // how far a number may move across its ring
    std::optional<FontRuota> fontNumeri = std::nullopt;
};
// The sizes around a band of sign letters between r1 and r2: cusps from 500,
// the angles to r2 + 400, barbs of 250, the circle of 200 at r2 + 200, the
// numbers at 500 in small type (FontNumeri).
MisureCuspidi CuspidiAttornoFascia(float r1, float r2);
// The ecliptic wheel's (the positions window's and the page's): cusps from
// 800, the ordinary ones to 2450, the angles to 3600 at width 2, barbs of
// 300, the circle of 250 at 3380, the numbers at 900 in the canvas's font.
inline constexpr MisureCuspidi CuspidiRuotaEclittica{.da = 800,
                                                     .a = 2450,
                                                     .aAngoli = 3600,
                                                     .freccia = 300,
                                                     .centroCerchio = 3380,
                                                     .cerchio = 250,
                                                     .raggioNumeri = 900,
                                                     .spessoreAngoli = 2};
void CuspidiInterne(Canvas& c, float cx, float cy, const MisureCuspidi& misure, const TipoCase& cuspidi,
                    double rotazione, bool caseIndefinite, IngombriRuota& ingombri);

// A ring of cusps: every house from `da` to `a`, the Ascendant's arrow
// (180) at `a`, the Midheaven's circle (radius 180 at a - 180), the house
// number (in `fontNumeri`, none: the canvas's font, and the canvas's
// colour) at `raggioNumero`, 3 degrees past its cusp, moving on and across
// the ring where it would meet another number, a mark or a tick
// (NumeroCasa). A house without a value has no place; soloAngoli: the four
// angles only, no number. The numbers, the arrow and the circle go into
// `ingombri`.
struct AnelloCuspidi {
    float da = 0, a = 0, raggioNumero = 0;
    float numeriDentro = 250, numeriFuori = 250;  // how far a number may move across the ring
    std::optional<FontRuota> fontNumeri = std::nullopt;
};
void CuspidiSuAnello(Canvas& c, float cx, float cy, const AnelloCuspidi& anello, const ValoriCuspidi& valori,
                     double rotazione, bool soloAngoli, IngombriRuota& ingombri);

// How a ring draws the glyph of point i (1 to 12): the box it covers in its
// cell of side s (twips from the cell's corner), and the glyph itself with
// its cell's corner at (x, y), which is then the current position; the
// font its letters are printed in (none for vector glyphs).
struct RoutineGlifi {
    std::function<QRectF(const Canvas& c, int punto, double s)> estensione;
    std::function<void(Canvas& c, int punto, double s, float x, float y, VbColor colore)> disegna;
    std::optional<FontRuota> font = std::nullopt;
};
// The program's vector glyphs (GlifoSimbolo.h) in the given colour.
RoutineGlifi GlifiVettoriali();
// The letters of the symbol font (bodyLetter) in FontSimboli and the
// canvas's colour, each one named part as its body's glyph; the box is the
// text cell.
RoutineGlifi LettereSimbolo();

// A further glyph on a ring of bodies, placed after its points in their
// stacking (the positions window's planetary nodes): its value (a
// longitude), its vector glyph, its colour, and the level it goes to first.
struct AltroGlifo {
    double valore = 0;
    Glifo glifo = Glifo::NodoNordMercurio;
    VbColor colore = 0;
    std::int16_t livello = 1;
};

// Bodies on a ring: each of points 1 to 12 with a value gets its place on
// the ring (X, Y), a tick of half a cell from the ring towards its glyphs
// (in the canvas's foreground colour; a named part, "TaccaCorpo"), its
// level, and its glyph of side
// `passo` centred `passo` x level away from the ring (verso -1 inwards, +1
// outwards) in its colour, turned aside along its level where that place
// is taken (PilaGlifi). The level a glyph goes to first is the closeness
// rule's among the values (`soglia` degrees), or the one `livelli` gives,
// never deeper than `massimo`. Every glyph stays inside the canvas's drawing
// area, off the areas the ring lists as covered (controls standing on the
// drawing), off what the wheel has gathered in `ingombri`, to which the
// ring's glyph boxes are added, and, with fuoriDaiNumeri, outside the
// circle through the farthest corners of the house numbers (the hub where
// they stand), a ring going inward then no deeper than its last level
// whose cells stay outside that circle. Points 13 and
// 14 get their place only. After the points, each of `altri` gets its tick
// and its vector glyph of side `passo` in the same stacking, first at its
// own level (never deeper than `massimo`).
struct AnelloCorpi {
    float raggio = 0;
    float verso = -1;
    float passo = 350;
    double soglia = 8;
    std::int16_t massimo = 1;
    std::vector<QRectF> coperte = {};
    RoutineGlifi glifi = GlifiVettoriali();
    std::optional<std::array<std::int16_t, 12>> livelli = std::nullopt;
    bool fuoriDaiNumeri = false;
    std::vector<AltroGlifo> altri = {};
};
// The ticks that CorpiSuAnello will draw for these values and the ring's
// other glyphs (each point 1 to 12 with a value, and each of `altri`: from
// the ring half a cell towards its glyphs, in the canvas's draw width),
// gathered into `ingombri` before the house numbers are placed, so that
// the numbers keep clear of them.
void TaccheCorpi(const Canvas& c, float cx, float cy, const ValoriPunti& valori, double rotazione, const AnelloCorpi& anello,
                 IngombriRuota& ingombri);
// The levels of a ring whose glyphs go outwards: beyond the third a glyph
// is rather turned aside (and a glyph never leaves the drawing area).
constexpr std::int16_t LivelliEsterni = 3;
using ColoriCorpi = std::array<VbColor, 12>;
ColoriCorpi ColoreUnico(VbColor colore);
void CorpiSuAnello(Canvas& c, float cx, float cy, PuntiRuota& punti, const ValoriPunti& valori, double rotazione,
                   const AnelloCorpi& anello, const ColoriCorpi& colori, IngombriRuota& ingombri);
// The ecliptic wheel's bodies (the positions window's and the page's), with
// its cusps (CuspidiRuotaEclittica): on the inner rim (2450), levels of 350
// inward, close within 8 degrees, never past the cusps' inner end nor into
// the hub where the house numbers stand (fuoriDaiNumeri): a glyph that its
// stacking would push in there takes the nearest free place outside it.
AnelloCorpi CorpiRuotaEclittica();

}  // namespace orvandi
