/*
 * Holds every glyph of the program as a list of strokes in cell units and draws it on a canvas,
 * scaled by the cell side s. The Glifi table is indexed by the Glifo value, so its order must
 * match the enum: the lookups add offsets to Ariete, Sole and NodoNordMercurio. Signs and marks
 * are drawn from the anchor (x, y) and make it the current position. Bodies and node figures are
 * drawn from the canvas's current position, and a node figure is followed by its north or south
 * mark at (x, y). EstensioneGlifo draws each glyph once on a recording canvas and keeps its box in
 * cell units.
 */
#include "6_output/GlifoSimbolo.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "2_platform/RecordingCanvas.h"

namespace orvandi {

namespace {

using C = Tratto::Colore;

// Line (a1, b1)-(a2, b2).
constexpr Tratto L(double a1, double b1, double a2, double b2) {
    // Only the type and the two end points are set here. Colour, width and arc fields stay as a
    // default Tratto holds them.
    Tratto t;
    t.tipo = Tratto::Linea;
    t.a1 = a1, t.b1 = b1, t.a2 = a2, t.b2 = b2;
    return t;
}
// Whole circle (or ellipse, with an aspect) centred on (a, b).
constexpr Tratto O(double a, double b, double r, double aspetto = 1) {
    // An aspect of 1 gives a circle. The start and end angles keep their defaults, and
    // disegnaTratti passes them to Circle as they are.
    Tratto t;
    t.tipo = Tratto::Cerchio;
    t.a1 = a, t.b1 = b, t.r = r, t.aspetto = aspetto;
    return t;
}
// Arc of a circle from t1 to t2 (radians).
constexpr Tratto A(double a, double b, double r, double t1, double t2) {
    // The arc is built from O, so its aspect is 1 until E changes it.
    Tratto t = O(a, b, r);
    t.inizio = t1, t.fine = t2;
    return t;
}
// Arc of an ellipse of radius r and aspect q from t1 to t2.
constexpr Tratto E(double a, double b, double r, double q, double t1, double t2) {
    // The aspect must be set after A, because A (through O) resets it to 1.
    Tratto t = A(a, b, r, t1, t2);
    t.aspetto = q;
    return t;
}
// Spoke: the radius from (a, b) at angle t and length r, drawn as the arc
// from -t to t plus one ten-thousandth of a radian.
constexpr Tratto S(double a, double b, double r, double angolo) { return A(a, b, r, -angolo, angolo + 0.0001); }
// Point.
constexpr Tratto P(double a, double b, C colore = C::DelGlifo, int larghezza = 0) {
    // A width of 0 draws in the canvas's current draw width. A larger width is set only for this
    // point and then put back.
    Tratto t;
    t.tipo = Tratto::Punto;
    t.a1 = a, t.b1 = b, t.colore = colore, t.larghezza = larghezza;
    return t;
}
// Move: a point in the foreground colour where the next line starts.
constexpr Tratto M(double a, double b) { return P(a, b, C::PrimoPiano); }

// Pi comes from Numbers.h. It is used here only to write arc angles as fractions of a turn.
constexpr double pi = Pi;

// ---- signs ----
constexpr Tratto TrattiAriete[] = {L(0.5, 1, 0.5, 0.5), E(0.7, 0.5, 0.4, 2, 0.2 * pi, pi),
                              E(0.3, 0.5, 0.4, 2, 0, 0.8 * pi)};
// Coordinates are fractions of the side s measured from the anchor, but strokes may pass the cell.
// The Bull's lower ellipse is centred at b = 0, so half of it lies above the anchor, and
// EstensioneGlifo measures that.
constexpr Tratto TrattiToro[] = {O(0.5, 0.5, 0.35), E(0.5, 0, 0.35, 0.4, pi, 2 * pi)};
constexpr Tratto TrattiGemelli[] = {L(0.3, 0.2, 0.3, 0.8), L(0.7, 0.2, 0.7, 0.8), E(0.5, 0.1, 0.4, 0.2, pi, 2 * pi),
                               E(0.5, 0.9, 0.4, 0.2, 0, pi)};
constexpr Tratto TrattiCancro[] = {E(0.5, 0.6, 0.4, 0.6, 1.05 * pi, 2 * pi), E(0.5, 0.4, 0.4, 0.6, 0, pi),
                              O(0.2, 0.4, 0.1), O(0.8, 0.6, 0.1)};
constexpr Tratto TrattiLeone[] = {E(0.5, 0.5, 0.4, 2, 0, pi), E(0.1, 0.5, 0.4, 2, 1.5 * pi, 2 * pi),
                             O(0.1, 0.82, 1.0 / 15), A(0.95, 0.5, 0.25, pi, 1.5 * pi)};
constexpr Tratto TrattiVergine[] = {L(0.3, 0.25, 0.3, 0.91),        L(0.5, 0.25, 0.5, 0.91),
                               L(0.7, 0.25, 0.7, 0.91),        E(0.4, 0.25, 0.2, 2, 0, pi),
                               E(0.6, 0.25, 0.2, 2, 0, pi),    E(0.8, 0.25, 0.2, 2, 0, pi),
                               E(0.2, 0.25, 0.2, 2, 0, pi),    A(0.8, 0.9, 0.1, pi, 1.5 * pi),
                               A(0, 0.25, 0.9, 1.7 * pi, 2 * pi)};
constexpr Tratto TrattiBilancia[] = {L(0.1, 0.7, 0.9, 0.7), L(0.1, 0.5, 0.3, 0.5), L(0.7, 0.5, 0.9, 0.5),
                                A(0.5, 0.5, 0.2, 0, pi)};
constexpr Tratto TrattiScorpione[] = {L(0.3, 0.25, 0.3, 0.91),     L(0.5, 0.25, 0.5, 0.91),
                                 L(0.7, 0.25, 0.7, 0.91),     E(0.4, 0.25, 0.2, 2, 0, pi),
                                 E(0.6, 0.25, 0.2, 2, 0, pi), E(0.2, 0.25, 0.2, 2, 0, pi),
                                 A(0.8, 0.9, 0.1, pi, 2 * pi), L(0.9, 0.9, 0.9, 0.6),
                                 L(0.9, 0.6, 0.95, 0.7),      L(0.9, 0.6, 0.85, 0.7)};
// The point marked Rosso is drawn in vbRed only when opzioni.puntoSagittarioRosso is set.
// Otherwise it takes the glyph's colour.
constexpr Tratto TrattiSagittario[] = {L(0.1, 0.7, 1, 0.3), L(1, 0.3, 0.7, 0.3), L(1, 0.3, 0.8, 0.6),
                                  P(0.15, 0.5, C::Rosso), L(0.15, 0.5, 0.3, 0.8)};
// Each M point is drawn in the foreground colour, not the glyph's, at the place where the next
// stroke starts.
constexpr Tratto TrattiCapricorno[] = {M(0.4, 0.9),
                                  S(0.4, 0.9, 0.7, 0.4 * pi),
                                  A(0.4, 0.9, 0.7, -0.6 * pi, 0.68 * pi),
                                  L(0.63, 0.22, 0.73, 0.22),
                                  O(0.73, 0.13, 0.08),
                                  S(0.95, 0.73, 0.64, 0.65 * pi),
                                  A(0.75, 0.78, 0.15, pi, 0.1 * pi)};
constexpr Tratto TrattiAcquario[] = {L(0.1, 0.4, 0.3, 0.3), L(0.3, 0.3, 0.5, 0.4), L(0.5, 0.4, 0.7, 0.3),
                                L(0.7, 0.3, 0.9, 0.4), L(0.1, 0.7, 0.3, 0.6), L(0.3, 0.6, 0.5, 0.7),
                                L(0.5, 0.7, 0.7, 0.6), L(0.7, 0.6, 0.9, 0.7)};
constexpr Tratto TrattiPesci[] = {E(0.9, 0.5, 0.4, 1.5, 0.5 * pi, 1.5 * pi), E(0.1, 0.5, 0.4, 1.5, 1.5 * pi, 0.5 * pi),
                             L(0.3, 0.5, 0.7, 0.5)};

// ---- bodies ----
constexpr Tratto TrattiSole[] = {P(0.5, 0.5, C::DelGlifo, 3), O(0.5, 0.5, 0.4)};
// The arcs run from a larger angle to a smaller one (1.4π to 0.6π), so how each is swept depends
// on Canvas::Circle.
constexpr Tratto TrattiLuna[] = {A(0.5, 0.5, 0.4, 1.4 * pi, 0.6 * pi), A(0.3, 0.5, 0.4, 1.6 * pi, 0.4 * pi)};
constexpr Tratto TrattiMercurio[] = {O(0.5, 0.4, 0.25), E(0.5, -0.1, 0.3, 0.8, 1.1 * pi, 1.9 * pi), M(0.5, 0.6),
                                L(0.5, 0.6, 0.5, 0.9), L(0.3, 0.75, 0.7, 0.75)};
constexpr Tratto TrattiVenere[] = {O(0.5, 0.4, 0.3), M(0.5, 0.7), L(0.5, 0.7, 0.5, 1), L(0.3, 0.85, 0.7, 0.85)};
constexpr Tratto TrattiMarte[] = {O(0.5, 0.5, 0.3), L(0.7, 0.3, 0.9, 0.1), M(0.7, 0.1), L(0.7, 0.1, 0.9, 0.1),
                             L(0.9, 0.1, 0.9, 0.3)};
constexpr Tratto TrattiGiove[] = {A(0.3, 0.2, 0.15, 1.9 * pi, 1.4 * pi), M(0.45, 0.25), L(0.45, 0.25, 0.25, 0.75),
                             L(0.25, 0.75, 0.95, 0.75), M(0.85, 0.45), L(0.85, 0.45, 0.85, 0.85)};
constexpr Tratto TrattiSaturno[] = {M(0.3, 0.05), L(0.3, 0.05, 0.3, 0.35), L(0.1, 0.15, 0.5, 0.15),
                               E(0.45, 0.55, 0.3, 0.9, 1.2 * pi, 0.74 * pi)};
constexpr Tratto TrattiUrano[] = {M(0.5, 0.2),
                             L(0.5, 0.2, 0.5, 0.8),
                             O(0.5, 0.85, 0.05),
                             M(0.35, 0.35),
                             L(0.35, 0.35, 0.65, 0.35),
                             E(0.9, 0.35, 0.3, 1.2, 0.5 * pi, 1.5 * pi),
                             E(0.1, 0.35, 0.3, 1.2, 1.5 * pi, 0.5 * pi)};
constexpr Tratto TrattiNettuno[] = {M(0.5, 0.1), L(0.5, 0.1, 0.5, 0.8), O(0.5, 0.85, 0.05),
                               E(0.5, 0.05, 0.4, 0.9, pi, 2 * pi)};
constexpr Tratto TrattiPlutone[] = {M(0.5, 0.6), L(0.5, 0.6, 0.5, 0.9), L(0.3, 0.75, 0.7, 0.75),
                               A(0.5, 0.2, 0.4, pi, 2 * pi), O(0.5, 0.3, 0.2)};
constexpr Tratto TrattiNodoLunare[] = {M(0.3, 0.3), L(0.3, 0.3, 0.3, 0.8), O(0.3, 0.85, 0.05), M(0.7, 0.3),
                                  L(0.7, 0.3, 0.7, 0.8), O(0.7, 0.85, 0.05), A(0.5, 0.3, 0.2, 0, pi)};
constexpr Tratto TrattiLilith[] = {O(0.5, 0.5, 0.3), L(0.1, 0.9, 0.9, 0.1)};

// ---- planet figures of the node glyphs (north; the south ones move) ----
constexpr Tratto FiguraMercurio[] = {O(0.5, 0.6, 0.2, 0.9), E(0.5, 0.25, 0.25, 0.7, pi, 2 * pi),
                                      L(0.5, 0.75, 0.5, 0.95), L(0.3, 0.85, 0.7, 0.85)};
constexpr Tratto FiguraVenere[] = {O(0.5, 0.4, 0.3), L(0.5, 0.7, 0.5, 1), L(0.3, 0.85, 0.7, 0.85)};
constexpr Tratto FiguraMarte[] = {O(0.4, 0.6, 0.2), L(0.55, 0.45, 0.7, 0.25), L(0.5, 0.25, 0.7, 0.25),
                                   L(0.7, 0.25, 0.7, 0.45)};
constexpr Tratto FiguraGiove[] = {A(0.4, 0.3, 0.15, 1.9 * pi, 1.4 * pi), L(0.55, 0.35, 0.25, 0.85),
                                   L(0.25, 0.85, 0.85, 0.85), L(0.75, 0.55, 0.75, 0.95)};
constexpr Tratto FiguraSaturno[] = {L(0.4, 0.1, 0.4, 0.4), L(0.25, 0.2, 0.55, 0.2),
                                     E(0.5, 0.6, 0.3, 0.9, 1.2 * pi, 0.65 * pi)};
constexpr Tratto FiguraUrano[] = {M(0.5, 0.3),
                                   L(0.5, 0.3, 0.5, 0.9),
                                   O(0.5, 0.95, 0.05),
                                   M(0.4, 0.45),
                                   L(0.4, 0.45, 0.6, 0.45),
                                   E(0.75, 0.45, 0.25, 1.5, 0.5 * pi, 1.5 * pi),
                                   E(0.25, 0.45, 0.25, 1.5, 1.5 * pi, 0.5 * pi)};
constexpr Tratto FiguraNettuno[] = {M(0.5, 0.3), L(0.5, 0.3, 0.5, 0.8), O(0.5, 0.85, 0.05),
                                     E(0.5, 0.25, 0.3, 0.7, pi, 2 * pi)};

// ---- node marks ----
constexpr Tratto TrattiNodoNord[] = {M(0.1, 0.4), L(0.1, 0.4, 0.1, 0.9), O(0.1, 0.95, 0.05), M(0.9, 0.4),
                                L(0.9, 0.4, 0.9, 0.9), O(0.9, 0.95, 0.05), A(0.5, 0.4, 0.4, 0, pi)};
// The south mark puts a point in the background colour at its lower-right foot before drawing the
// small circle over it.
constexpr Tratto TrattiNodoSud[] = {M(0.1, 0.6),           L(0.1, 0.6, 0.1, 0.1),       O(0.1, 0.05, 0.05),
                               P(0.9, 0.05, C::Sfondo), O(0.9, 0.05, 0.05),         L(0.9, 0.1, 0.9, 0.6),
                               A(0.5, 0.6, 0.4, pi, 0.05)};

using F = FamigliaGlifo;
using G = Glifo;

const std::array<DefinizioneGlifo, NumeroGlifi> Glifi = {{
    {"GlifoAriete", F::Segno, TrattiAriete},
    {"GlifoToro", F::Segno, TrattiToro},
    {"GlifoGemelli", F::Segno, TrattiGemelli},
    {"GlifoCancro", F::Segno, TrattiCancro},
    {"GlifoLeone", F::Segno, TrattiLeone},
    {"GlifoVergine", F::Segno, TrattiVergine},
    {"GlifoBilancia", F::Segno, TrattiBilancia},
    {"GlifoScorpione", F::Segno, TrattiScorpione},
    {"GlifoSagittario", F::Segno, TrattiSagittario},
    {"GlifoCapricorno", F::Segno, TrattiCapricorno},
    {"GlifoAcquario", F::Segno, TrattiAcquario},
    {"GlifoPesci", F::Segno, TrattiPesci},
    {"GlifoSole", F::Corpo, TrattiSole},
    {"GlifoLuna", F::Corpo, TrattiLuna},
    {"GlifoMercurio", F::Corpo, TrattiMercurio},
    {"GlifoVenere", F::Corpo, TrattiVenere},
    {"GlifoMarte", F::Corpo, TrattiMarte},
    {"GlifoGiove", F::Corpo, TrattiGiove},
    {"GlifoSaturno", F::Corpo, TrattiSaturno},
    {"GlifoUrano", F::Corpo, TrattiUrano},
    {"GlifoNettuno", F::Corpo, TrattiNettuno},
    {"GlifoPlutone", F::Corpo, TrattiPlutone},
    {"GlifoNodoLunare", F::Corpo, TrattiNodoLunare},
    {"GlifoLilith", F::Corpo, TrattiLilith},
    {"GlifoNodoNordMercurio", F::Nodo, FiguraMercurio, 0, 0, G::NodoNord},
    {"GlifoNodoSudMercurio", F::Nodo, FiguraMercurio, 0, -0.1, G::NodoSud},
    {"GlifoNodoNordVenere", F::Nodo, FiguraVenere, 0, 0, G::NodoNord},
    {"GlifoNodoSudVenere", F::Nodo, FiguraVenere, 0, 0, G::NodoSud},
    {"GlifoNodoNordMarte", F::Nodo, FiguraMarte, 0, 0, G::NodoNord},
    {"GlifoNodoSudMarte", F::Nodo, FiguraMarte, 0.1, -0.1, G::NodoSud},
    {"GlifoNodoNordGiove", F::Nodo, FiguraGiove, 0, 0, G::NodoNord},
    {"GlifoNodoSudGiove", F::Nodo, FiguraGiove, 0, -0.15, G::NodoSud},
    {"GlifoNodoNordSaturno", F::Nodo, FiguraSaturno, 0, 0, G::NodoNord},
    {"GlifoNodoSudSaturno", F::Nodo, FiguraSaturno, 0, -0.05, G::NodoSud},
    {"GlifoNodoNordUrano", F::Nodo, FiguraUrano, 0, 0, G::NodoNord},
    {"GlifoNodoSudUrano", F::Nodo, FiguraUrano, 0, -0.1, G::NodoSud},
    {"GlifoNodoNordNettuno", F::Nodo, FiguraNettuno, 0, 0, G::NodoNord},
    {"GlifoNodoSudNettuno", F::Nodo, FiguraNettuno, 0, 0, G::NodoSud},
    {"GlifoNodoNord", F::Marchio, TrattiNodoNord},
    {"GlifoNodoSud", F::Marchio, TrattiNodoSud},
}};

// Draws the strokes with the anchor (x0, y0), every coordinate moved by
// (da, db) cells.
void disegnaTratti(Canvas& c, std::span<const Tratto> tratti, double s, double x0, double y0, double da,
                   double db, VbColor colore, const OpzioniGlifo& opzioni) {
    // A coordinate becomes anchor plus (value plus shift) times s. For example, s = 350, x0 =
    // 1000, a = 0.5 and da = 0 give x = 1175.
    auto X = [&](double a) { return x0 + (a + da) * s; };
    auto Y = [&](double b) { return y0 + (b + db) * s; };
    for (const Tratto& t : tratti) {
        // The stroke's colour class picks what is passed to the canvas. DelGlifo keeps the
        // caller's colour, and PrimoPiano passes none at all, which the stroke definitions use for
        // the foreground. Sfondo reads the canvas's background at draw time.
        std::optional<VbColor> col = colore;
        switch (t.colore) {
            case C::DelGlifo: break;
            case C::PrimoPiano: col = std::nullopt; break;
            case C::Rosso: col = opzioni.puntoSagittarioRosso ? vbRed : colore; break;
            case C::Sfondo: col = c.BackColor(); break;
        }
        switch (t.tipo) {
            case Tratto::Linea: c.Line(X(t.a1), Y(t.b1), X(t.a2), Y(t.b2), col); break;
            case Tratto::Cerchio: c.Circle(X(t.a1), Y(t.b1), t.r * s, col, t.inizio, t.fine, t.aspetto); break;
            case Tratto::Punto:
                // The canvas's width is saved and restored around a wide point, such as the Sun's
                // centre at width 3. This way the strokes after it and the caller keep the width
                // they had.
                if (t.larghezza > 0) {
                    const int trovata = c.DrawWidth();
                    c.setDrawWidth(t.larghezza);
                    c.PSet(X(t.a1), Y(t.b1), col);
                    c.setDrawWidth(trovata);
                } else {
                    c.PSet(X(t.a1), Y(t.b1), col);
                }
                break;
        }
    }
}

}  // namespace

// An index outside 0 to NumeroGlifi-1 throws std::out_of_range instead of reading past the table.
const DefinizioneGlifo& definizioneGlifo(Glifo g) {
    const int i = static_cast<int>(g);
    if (i < 0 || i >= NumeroGlifi) throw std::out_of_range("glifo");
    return Glifi[static_cast<std::size_t>(i)];
}

// Sign k runs from 0 to 11 in table order. For example, k = 4 gives Ariete + 4, the GlifoLeone
// entry.
Glifo glifoSegno(int k) {
    if (k < 0 || k > 11) throw std::out_of_range("segno");
    return static_cast<Glifo>(static_cast<int>(Glifo::Ariete) + k);
}

// Points 1 to 12 map from Sole onward. Point 12 gives index 12 + 11 = 23, the GlifoLilith entry.
Glifo glifoCorpo(int punto) {
    if (punto < 1 || punto > 12) throw std::out_of_range("corpo");
    return static_cast<Glifo>(static_cast<int>(Glifo::Sole) + punto - 1);
}

// North and south glyphs alternate for each planet 0 to 6. Planet 2 south gives 24 + 4 + 1 = 29,
// the GlifoNodoSudMarte entry.
Glifo glifoNodo(int pianeta, bool nord) {
    if (pianeta < 0 || pianeta > 6) throw std::out_of_range("nodo");
    return static_cast<Glifo>(static_cast<int>(Glifo::NodoNordMercurio) + 2 * pianeta + (nord ? 0 : 1));
}

// The float is rounded half to even before conversion, so 2.5 gives 2 and 3.5 gives 4. It then
// passes through a 64-bit integer on its way to VbColor.
VbColor coloreGlifo(float colore) {
    return static_cast<VbColor>(static_cast<std::int64_t>(roundHalfEven(static_cast<double>(colore))));
}

// The family decides the anchor. Signs and marks use (x, y) and leave it as the current position.
// A sign also sets the draw width to larghezzaSegno and leaves it set. Bodies and node figures
// ignore x and y and draw from the current position.
void GlifoSimbolo(Canvas& c, Glifo g, double s, double x, double y, VbColor colore, const OpzioniGlifo& opzioni) {
    const DefinizioneGlifo& d = definizioneGlifo(g);
    // The named part stays open until the function returns. For a node glyph, the recursive call
    // for its mark therefore opens its own part while this one is still open.
    const CanvasGroup glifo(c, QString::fromLatin1(d.nome));
    switch (d.famiglia) {
        case FamigliaGlifo::Segno:
            c.setCurrentX(x);
            c.setCurrentY(y);
            c.setDrawWidth(opzioni.larghezzaSegno);
            disegnaTratti(c, d.tratti, s, x, y, 0, 0, colore, opzioni);
            break;
        case FamigliaGlifo::Corpo:
            disegnaTratti(c, d.tratti, s, c.CurrentX(), c.CurrentY(), 0, 0, colore, opzioni);
            break;
        // The figure is drawn first from the current position. The mark is drawn next at (x, y),
        // which then becomes the current position.
        case FamigliaGlifo::Nodo:
            disegnaTratti(c, d.tratti, s, c.CurrentX(), c.CurrentY(), d.spostamentoA, d.spostamentoB, colore,
                          opzioni);
            GlifoSimbolo(c, d.marchio, s, x, y, colore, opzioni);
            break;
        case FamigliaGlifo::Marchio:
            c.setCurrentX(x);
            c.setCurrentY(y);
            disegnaTratti(c, d.tratti, s, x, y, 0, 0, colore, opzioni);
            break;
    }
}

// The table is built on the first call only, as a function-local static. Every later call reads
// it.
QRectF EstensioneGlifo(Glifo g) {
    // Each glyph drawn once, large, at the anchor (0, 0) of both kinds.
    static const std::array<QRectF, NumeroGlifi> estensioni = [] {
        // The glyphs are drawn at side 1000 and their coordinates divided back by 1000, so each
        // box is in cell units for any later s.
        constexpr double s = 1000;
        std::array<QRectF, NumeroGlifi> e;
        for (int i = 0; i < NumeroGlifi; ++i) {
            RecordingCanvas r;
            GlifoSimbolo(r, static_cast<Glifo>(i), s, 0, 0, 0);
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The first primitive sets all four bounds and later ones only widen them. A glyph
            // that recorded nothing keeps the empty box at (0, 0).
            bool primo = true;
            for (const Primitive& p : r.primitives()) {
                const QRectF b = p.bounds(false);
                x0 = primo ? b.left() : std::min(x0, b.left());
                y0 = primo ? b.top() : std::min(y0, b.top());
                x1 = primo ? b.right() : std::max(x1, b.right());
                y1 = primo ? b.bottom() : std::max(y1, b.bottom());
                primo = false;
            }
            // A stroke that passes the cell gives bounds outside 0 to 1, such as the Bull's arc
            // above the anchor.
            e[static_cast<std::size_t>(i)] = QRectF(QPointF(x0 / s, y0 / s), QPointF(x1 / s, y1 / s));
        }
        return e;
    }();
    // The cached box is read by the Glifo value, in the same order as Glifi.
    return estensioni[static_cast<std::size_t>(static_cast<int>(g))];
}

}  // namespace orvandi
