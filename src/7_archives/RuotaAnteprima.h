#pragma once
// The preview wheel of the Vek import window: a small chart wheel of the
// chart under the cursor, drawn on the window beside the grid, with the
// chart's date and local time and its summer time. Twips on the window's
// surface, centre (7500, 3250); the Ascendant on the left; signs and bodies
// as letters of the symbol font, house numbers in small type; composed of
// every wheel's pieces (6_output/ElementiRuota.h) with sizes of its own.
// Each body's letter goes first to its counting level (LivelliAnteprima),
// but never past the second nor into the hub: it stays on its own side,
// outside the circle through the house numbers, and is turned aside along
// its level (PilaGlifi) where its text cell would cover another letter, a
// house number, the Midheaven's circle or the Ascendant's arrow. Where the
// houses are undefined only the four angles are drawn, with no number.
#include <QString>
#include <array>
#include <cstdint>

#include "1_calc/TipiRecord.h"
#include "2_platform/Canvas.h"

namespace orvandi {

// The radial level each of the eleven bodies (Sun to lunar node) asks for:
// 1, plus one for every earlier body less than 9 degrees away (either way
// round the circle). The drawing goes no deeper than the second.
std::array<std::int16_t, 11> LivelliAnteprima(const TipoPosizioni& pos);

// "d/m/y  h:m" of the chart's local date and clock time: numbers as the
// program writes them, no leading zeros, the seconds dropped unless a hair
// short of the next minute (dataOraMinutiLocale of 1_calc/DataOraValida.h:
// a clock time past midnight, as a found return keeps it, on its own date).
QString TestoDataAnteprima(const TipoTema& tema);

// Clears the canvas and draws the wheel of `tema` with its computed
// positions `pos`: the two rings, the signs, the houses with the angles
// (the Ascendant's arrow, the Midheaven's circle) and their numbers, the
// bodies, the date and the summer time, and the houses' notice
// (AvvisoCaseAnteprima). The canvas's colour and line width are used as
// they are; its font is left as found, the size rounded to a whole number
// (StatoTrovato), and the date and the summer time are printed in it.
void DisegnaAnteprima(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos);

// The preview says in its own place, under the date, that a chart's houses
// are undefined (extreme latitude), as one part of the drawing named
// GruppoCaseNonDefinite: browsing an archive shows no box for it. Nothing
// for a chart with its houses.
inline constexpr const char* GruppoCaseNonDefinite = "CaseNonDefinite";
inline constexpr const char* TestoCaseNonDefiniteAnteprima = "Case di Placido non definite";
void AvvisoCaseAnteprima(Canvas& c, const TipoPosizioni& pos);

}  // namespace orvandi
