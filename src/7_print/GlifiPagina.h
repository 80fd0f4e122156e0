#pragma once
// The glyph routines of the printed chart page that pick a glyph by a name
// or a number: the sign of a sign text, the glyph (or label) of a page
// point, the ruler of the Ascendant's sign. The strokes are the program's
// one glyph set (6_output/GlifoSimbolo.h); the page draws them with its own
// options: its signs at the glyph line width (2, or 1 where the tables draw
// them thin) and the Sagittarius dot in the glyph's colour.
#include <cstdint>
#include <string_view>

#include "6_output/GlifoSimbolo.h"
#include "2_platform/Canvas.h"

namespace orvandi {

// The page's glyph line width: 2, except while a sign is drawn thin.
constexpr float SpessoreGlifo = 2.0f;

// The glyph options of the page for a line width (rounded half to even).
OpzioniGlifo OpzioniGlifoPagina(float spessore = SpessoreGlifo);

// The sign glyph of a sign text of SegnoGradi ("Ariete" ... "Pesci", exact
// letters, case and length), black, with line width 1 at (x, y); another
// text draws nothing. Leaves draw width 1 either way.
void GlifoSegno(Canvas& c, std::string_view nome, float size, float x, float y);

// The glyph of page point `indice` at the current position, always black:
// 1 to 12 the bodies (Sun .. Pluto, lunar node, Lilith), 13 the text
// "Asc " and 14 "MC " (ending the line); any other value, a fraction too,
// nothing. x and y are not read (the bodies draw from the current position).
void GlifoCorpo(Canvas& c, double indice, float size, float x, float y, float colore);

// The glyph of the day (notte 0) or night ruler of the Ascendant's sign at
// the current position; nothing for a sign without one, or a text that is
// no sign.
void GlifoReggente(Canvas& c, std::string_view segno, std::int16_t notte, float size, float colore);

}  // namespace orvandi
