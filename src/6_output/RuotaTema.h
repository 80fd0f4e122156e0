#pragma once
// What every chart wheel of the program shares (positions window, double
// wheel, printed page, archive preview): the point placed on a wheel, the
// fourteen points of a chart, the polar placement, the completed cusp
// table, the stacking of glyphs that lie close together and what it keeps
// them off, the place of a house number, a ring's drop shadow, the
// Ascendant's arrow and the Midheaven's circle. A house number, an arrow
// and a circle are each one named part of the drawing, as a glyph is
// (CanvasGroup), so that a recording tells them apart.
//
// A wheel puts angle 0 on the left of its centre, angles growing
// anticlockwise on screen; the angle of a longitude is the wheel's rotation
// plus the longitude, never reduced (cosine and sine take any angle).
#include <QRectF>
#include <array>
#include <optional>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "1_calc/TipiRecord.h"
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

// A ring of glyphs around a centre: the glyphs of a chart's points stand
// on `raggio`, the first level one cell (`passo`) away from it (verso -1
// inwards, +1 outwards), each further level one cell further, down to
// `massimo`. `soglia` is the closeness (degrees of the points' values) that
// sends a glyph one level further on.
struct AnelloGlifi {
    float cx = 0, cy = 0;
    float raggio = 0;
    float verso = -1;
    float passo = 350;
    double soglia = 8;
    std::int16_t massimo = 1;
};

// What a wheel has drawn that the glyphs and house numbers placed after it
// keep clear of: the cells of the house numbers, the Midheaven's circles
// (as discs: nothing inside one either), the barbs of the Ascendant's
// arrows, the circles of the rings (lines: a glyph or a number stays on one
// side of each, so that no circle runs through a glyph that stacks up to
// it), and the boxes of the glyphs of rings placed before. The wheel
// gathers them as it draws its circles and cusps (each ring of cusps its
// arrow and circle before its numbers, so that no number lands in a mark
// drawn after it) and its rings of bodies, and each ring's stacking avoids
// them all. Besides, the ticks (a sign's degree marks, and a body's mark on
// its ring, gathered before any number is placed) are kept clear of by the
// house numbers alone: a glyph stands a cell away from its own mark.
struct IngombriRuota {
    struct Cerchio {
        PuntoSchermo centro;
        double raggio = 0;  // half the pen included
    };
    struct Anello {
        PuntoSchermo centro;
        double raggio = 0;
        double mezzaLarghezza = 0;  // half the pen
    };
    struct Tratto {
        PuntoSchermo a, b;
        double mezzaLarghezza = 0;
    };
    std::vector<QRectF> numeri;    // house numbers' cells
    std::vector<QRectF> riquadri;  // glyphs' boxes, and other areas kept clear
    std::vector<Cerchio> cerchi;
    std::vector<Tratto> tratti;
    std::vector<Tratto> tacche;  // ticks: for the house numbers only
    std::vector<Anello> anelli;   // the rings' circles (as lines)
    // Whether a box meets any of them but the ticks.
    bool tocca(const QRectF& riquadro) const;
    // Whether a house number's cell meets any of them, the ticks and the
    // rings included.
    bool toccaNumero(const QRectF& cella) const;
};

// Where a glyph is drawn: its level, the wheel angle of its cell's centre
// (its point's own angle, or turned aside where that place is taken) and
// the top-left corner of its cell.
struct PostoGlifo {
    std::int16_t livello = 1;
    double angolo = 0;
    PuntoSchermo cella;
};

// The stacking of glyphs placed one after the other on a ring, so that no
// glyph covers another. A glyph goes first to the level of the closeness
// rule (LivelloLibero, or the level its caller prefers) at its point's own
// angle; when what it would cover there (an earlier glyph's box, a line, a
// box, a disc or a ring's circle it must keep clear of, the inside of a
// circle it must stay out of, the edge of the drawing area) takes
// that place, it goes to the nearest free place: another level, or turned
// aside along its level, whichever moves it least (a level away counts as
// half a cell).
// Boxes keep a few twips apart, more than the strokes' pen.
class PilaGlifi {
public:
    explicit PilaGlifi(const AnelloGlifi& anello) : anello_(anello) {}
    // The glyphs' boxes stay inside this area (the drawing surface).
    void limita(const QRectF& area) { area_ = area; }
    // The glyphs' boxes keep clear of an area (a control standing on the
    // drawing).
    void evita(const QRectF& area) { evitati_.riquadri.push_back(area); }
    // ... and of everything a wheel has gathered so far.
    void evita(const IngombriRuota& ingombri);
    // ... and stay outside the circle of this radius around the centre.
    void tieniFuori(double raggio) { fuori_ = raggio; }
    // The place of the next glyph: its point's value (a longitude, or 15
    // times an ascension: degrees, for the closeness rule), its wheel angle
    // (the value turned by the wheel's rotation), the box its strokes
    // cover in its cell (twips from the cell's top-left corner), and the
    // level it goes to first when that is not the closeness rule's.
    PostoGlifo aggiungi(double valore, double angolo, const QRectF& estensione,
                        std::optional<std::int16_t> livelloPreferito = std::nullopt);
    // The boxes of the glyphs placed, in order.
    const std::vector<QRectF>& riquadri() const { return riquadri_; }

private:
    QRectF riquadro(std::int16_t livello, double angolo, const QRectF& estensione, PuntoSchermo* cella) const;
    bool libero(const QRectF& riquadro) const;

    AnelloGlifi anello_;
    std::optional<QRectF> area_;
    double fuori_ = 0;
    IngombriRuota evitati_;  // what the glyphs keep clear of, besides each other
    std::vector<double> valori_;
    std::vector<std::int16_t> livelli_;
    std::vector<QRectF> riquadri_;
};

// The box of a glyph in its cell of side `misura`: its strokes' extent
// (EstensioneGlifo, GlifoSimbolo.h) in twips from the cell's corner.
QRectF EstensioneNellaCella(const QRectF& estensioneInCelle, double misura);

// The size at which a glyph of nominal size `misura`, whose cell is centred
// at `centro` and whose strokes cover `estensione` (cell units, the pen
// `mezzaPenna` twips on either side), lies wholly between the circles of
// radius r1 and r2 around (cx, cy): `misura` where it does, else the largest
// size, about the same centre, that does.
double MisuraTraCerchi(float cx, float cy, PuntoSchermo centro, double misura, const QRectF& estensione,
                       double mezzaPenna, double r1, double r2);

// The wheel angle for the number of the house between two cusp angles
// (degrees, the next cusp b): the midpoint going anticlockwise (modo 0) or
// the first cusp plus modo degrees (modo above 2), turned by the wheel's
// rotation.
double AngoloNumeroCasa(double rotazione, double a, double b, std::int16_t modo);

// Prints the number of house h (as a number prints: " 7 ") in the canvas's
// font and colour, as one named part of the drawing ("NumeroCasa"), its
// cell's corner 70 twips up and left of the point at radius r and wheel
// angle `angolo` around (cx, cy); where that cell would meet what
// `ingombri` holds (another number, a Midheaven's circle, an Ascendant's
// arrow, a sign, a tick, a ring's circle), at the nearest place where it
// keeps clear: half a degree at a time up to 30 degrees either way, or
// onward only (soloAvanti: a number that follows its cusp stays past it),
// and across its ring up to `dentro` twips inwards and `fuori` outwards, a
// step across costing as much as the same length along the ring. Where no
// such place is, the one that meets the fewest of them. Adds the cell to
// `ingombri`.
void NumeroCasa(Canvas& c, float cx, float cy, float r, double angolo, int h, bool soloAvanti,
                IngombriRuota& ingombri, float dentro = 0, float fuori = 0);

// The radius of the circle around (cx, cy) through the farthest corner of
// the boxes; 0 for none.
// Half a pen of that many pixels, in twips: how far a stroke reaches
// either side of its line.
double mezzaPenna(int spessore);

double RaggioOltre(const std::vector<QRectF>& riquadri, float cx, float cy);

// The Midheaven's circle: an unfilled circle of radius r about `centro`, as
// one named part of the drawing ("CerchioMezzocielo"); and the disc it
// covers, drawn with a pen of `spessore` pixels (half the pen included).
void CerchioMezzocielo(Canvas& c, PuntoSchermo centro, float r);
IngombriRuota::Cerchio DiscoMezzocielo(PuntoSchermo centro, float r, int spessore);

// The drop shadow of a ring of radius r around (cx, cy): 40 arcs of that
// radius with their centres moved (t, t) for t = 1 to 40, the 25 nearest
// the ring in the button-shadow colour, the others in the foreground
// colour. They run from 216 to 45 degrees (lower left, bottom, right:
// a raised ring) or, for a sunk one, from 45 to 216 degrees.
void OmbraAnello(Canvas& c, float cx, float cy, float r, bool incavato = false);

// The two barbs of the Ascendant's arrow: strokes of the given length from
// the end e of the cusp line, leaning back toward the centre at 54 degrees
// on either side of the cusp's wheel angle (degrees), drawn as one named
// part ("FrecciaAscendente"); and the strokes they cover, drawn with a pen
// of `spessore` pixels (half the pen on either side).
void FrecciaAscendente(Canvas& c, PuntoSchermo e, float lunghezza, double angolo);
std::array<IngombriRuota::Tratto, 2> BarbeAscendente(PuntoSchermo e, float lunghezza, double angolo,
                                                     int spessore);

}  // namespace orvandi
