#pragma once
// The vector glyphs of the program: the twelve signs, the twelve bodies
// (Sun to Pluto, lunar node, Lilith), the fourteen planetary nodes (north
// and south of Mercury to Neptune) and the two node marks. Every window
// that draws a wheel or a page (positions window, double wheel, printed
// page and its preview) draws them through this one module, on its own
// canvas, at its own size.
//
// A glyph of size s lies in the square cell of side s whose top-left corner
// is its anchor; a stroke point (a, b) of the tables lies at
// (anchor x + a·s, anchor y + b·s), radii are multiples of s. Where the
// anchor comes from, and what a glyph leaves behind, depends on its kind:
// - sign: the anchor is (x, y); the glyph first makes (x, y) the current
//   position and sets the draw width (2, or the width of the options), and
//   leaves that width set;
// - body: the anchor is the canvas's current position at the call (the
//   caller sets it to (x, y) just before); x and y are not read; the glyph
//   draws at the caller's draw width, except the Sun's centre dot, drawn at
//   width 3 before the width found is put back;
// - planetary node: the planet figure is anchored at the current position
//   at the call, then the node mark of its kind at (x, y), which the mark
//   makes the current position first; the draw width is the caller's.
// The current position after a glyph is where its last stroke leaves it
// (the canvas's conventions: a line's end, a circle's centre, a point).
//
// Colours: every stroke is drawn in the glyph's colour, except the moves
// (a dot in the canvas's foreground colour where a stroke starts), the
// Sagittarius dot (&HFF on the wheels; the glyph's colour on the page, by
// option) and the south mark's dot at the centre of its right head (the
// canvas's background colour). Sign glyphs take the colour as a whole
// number, body and node glyphs as a single-precision number rounded to the
// nearest whole number (halves to even).
//
// Angles are radians anticlockwise from 3 o'clock; on an ellipse they are
// the canvas's parameter angles.
#include <cstdint>
#include <optional>
#include <span>

#include "2_platform/Canvas.h"

namespace orvandi {

enum class Glifo : int {
    // signs, in zodiac order (sector k starts at longitude 30·k)
    Ariete, Toro, Gemelli, Cancro, Leone, Vergine, Bilancia, Scorpione, Sagittario, Capricorno, Acquario,
    Pesci,
    // bodies, in the order of the wheel points 1 to 12
    Sole, Luna, Mercurio, Venere, Marte, Giove, Saturno, Urano, Nettuno, Plutone, NodoLunare, Lilith,
    // planetary nodes, north then south for each planet
    NodoNordMercurio, NodoSudMercurio, NodoNordVenere, NodoSudVenere, NodoNordMarte, NodoSudMarte,
    NodoNordGiove, NodoSudGiove, NodoNordSaturno, NodoSudSaturno, NodoNordUrano, NodoSudUrano,
    NodoNordNettuno, NodoSudNettuno,
    // the two node marks
    NodoNord, NodoSud,
};
constexpr int NumeroGlifi = 40;

enum class FamigliaGlifo { Segno, Corpo, Nodo, Marchio };

// One stroke of a glyph, in cell units.
struct Tratto {
    enum Tipo : std::uint8_t { Linea, Cerchio, Punto };
    // The colour a stroke is drawn in.
    enum Colore : std::uint8_t {
        DelGlifo,     // the glyph's colour
        PrimoPiano,   // the canvas's foreground colour (a move)
        Rosso,        // &HFF (the Sagittarius dot, unless the options say otherwise)
        Sfondo,       // the canvas's background colour
    };
    Tipo tipo = Linea;
    double a1 = 0, b1 = 0;  // line: start; circle: centre; point
    double a2 = 0, b2 = 0;  // line: end
    double r = 0;           // circle: radius
    double aspetto = 1;     // circle: vertical to horizontal extent
    // circle: start and end angles in radians (a negative start also draws
    // the radius to it); none for a whole circle or ellipse
    std::optional<double> inizio, fine;
    Colore colore = DelGlifo;
    int larghezza = 0;  // point: its own draw width (0: the current one)
};

struct DefinizioneGlifo {
    const char* nome;  // the routine's name, "GlifoAriete"
    FamigliaGlifo famiglia;
    std::span<const Tratto> tratti;  // node glyphs: the north figure
    double spostamentoA = 0, spostamentoB = 0;  // node glyphs: where the figure moves
    Glifo marchio = Glifo::NodoNord;            // node glyphs: their mark
};

// The definition of a glyph.
const DefinizioneGlifo& definizioneGlifo(Glifo g);
// The sign glyph of sector k (0 Aries .. 11 Pisces); the body glyph of a
// wheel point (1 Sun .. 10 Pluto, 11 lunar node, 12 Lilith); the node glyph
// of planet k (0 Mercury .. 6 Neptune), north or south.
Glifo glifoSegno(int k);
Glifo glifoCorpo(int punto);
Glifo glifoNodo(int pianeta, bool nord);

// Where the windows and the page differ.
struct OpzioniGlifo {
    int larghezzaSegno = 2;            // the draw width a sign glyph sets
    bool puntoSagittarioRosso = true;  // the Sagittarius dot in &HFF (else the glyph's colour)
};

// Draws glyph g of size s on the canvas, anchored as its kind says, as one
// part of the drawing named after its routine ("GlifoSole"; CanvasGroup).
void GlifoSimbolo(Canvas& c, Glifo g, double s, double x, double y, VbColor colore,
                  const OpzioniGlifo& opzioni = {});
// The box a glyph's strokes cover, in cell units from its anchor (a glyph
// of size s anchored at (x, y) covers x + s·left ... x + s·right, and the
// same down), the pen's width left out. A node glyph's figure and mark
// share the anchor.
QRectF EstensioneGlifo(Glifo g);
// The whole-number colour of a single-precision colour argument.
VbColor coloreGlifo(float colore);

// The named routines of the windows. A window that draws one glyph by name
// calls its routine; the wheels, tables and pages, which draw them in
// turn, call GlifoSimbolo with glifoSegno, glifoCorpo or glifoNodo instead.
#define ORVANDI_GLIFO_SEGNO(nome)                                                                     \
    inline void Glifo##nome(Canvas& c, float s, float x, float y, std::int32_t colore,                \
                            const OpzioniGlifo& opzioni = {}) {                                      \
        GlifoSimbolo(c, Glifo::nome, s, x, y, static_cast<VbColor>(colore), opzioni);                 \
    }
#define ORVANDI_GLIFO(nome)                                                                           \
    inline void Glifo##nome(Canvas& c, float s, float x, float y, float colore) {                     \
        GlifoSimbolo(c, Glifo::nome, s, x, y, coloreGlifo(colore));                                   \
    }
ORVANDI_GLIFO_SEGNO(Ariete)
ORVANDI_GLIFO_SEGNO(Toro)
ORVANDI_GLIFO_SEGNO(Gemelli)
ORVANDI_GLIFO_SEGNO(Cancro)
ORVANDI_GLIFO_SEGNO(Leone)
ORVANDI_GLIFO_SEGNO(Vergine)
ORVANDI_GLIFO_SEGNO(Bilancia)
ORVANDI_GLIFO_SEGNO(Scorpione)
ORVANDI_GLIFO_SEGNO(Sagittario)
ORVANDI_GLIFO_SEGNO(Capricorno)
ORVANDI_GLIFO_SEGNO(Acquario)
ORVANDI_GLIFO_SEGNO(Pesci)
ORVANDI_GLIFO(Sole)
ORVANDI_GLIFO(Luna)
ORVANDI_GLIFO(Mercurio)
ORVANDI_GLIFO(Venere)
ORVANDI_GLIFO(Marte)
ORVANDI_GLIFO(Giove)
ORVANDI_GLIFO(Saturno)
ORVANDI_GLIFO(Urano)
ORVANDI_GLIFO(Nettuno)
ORVANDI_GLIFO(Plutone)
ORVANDI_GLIFO(NodoLunare)
ORVANDI_GLIFO(Lilith)
ORVANDI_GLIFO(NodoNordMercurio)
ORVANDI_GLIFO(NodoSudMercurio)
ORVANDI_GLIFO(NodoNordVenere)
ORVANDI_GLIFO(NodoSudVenere)
ORVANDI_GLIFO(NodoNordMarte)
ORVANDI_GLIFO(NodoSudMarte)
ORVANDI_GLIFO(NodoNordGiove)
ORVANDI_GLIFO(NodoSudGiove)
ORVANDI_GLIFO(NodoNordSaturno)
ORVANDI_GLIFO(NodoSudSaturno)
ORVANDI_GLIFO(NodoNordUrano)
ORVANDI_GLIFO(NodoSudUrano)
ORVANDI_GLIFO(NodoNordNettuno)
ORVANDI_GLIFO(NodoSudNettuno)
ORVANDI_GLIFO(NodoNord)
ORVANDI_GLIFO(NodoSud)
#undef ORVANDI_GLIFO_SEGNO
#undef ORVANDI_GLIFO

}  // namespace orvandi
