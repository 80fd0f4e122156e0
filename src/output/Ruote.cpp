/*
 * Draws two chart wheels on a Canvas. The first is a shaded wheel by ecliptic longitude. The
 * second, the ascensional wheel, has an inner ring by longitude and an outer ring by right or
 * oblique ascension. Both complete the cusps, build the wheel points from the positions, and draw
 * signs, cusps, house numbers and glyphs, crowding glyphs inward through PilaGlifi. They store
 * each point's ring position in X, Y and its level in the returned points, which the aspect lines
 * then join. Angles are o.angolo (or o.angoloAsc on the outer ring) plus the point's angle, around
 * a fixed centre per wheel.
 */
#include "output/Ruote.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "calc/Numbers.h"
#include "calc/Primitive.h"
#include "output/AspettoInOrbita.h"
#include "output/GlifoSimbolo.h"
#include "output/RuotaTema.h"

namespace orvandi {

namespace {

// One entry per sign index 0..11, used for the sign boundary line and its glyph.
const VbColor kColoriSegni[12] = {QBColor(12), QBColor(13), QBColor(8), QBColor(15), QBColor(14), QBColor(8),
                                  QBColor(13), QBColor(4),  QBColor(1), 0,           QBColor(9),  QBColor(5)};
// Sun to Pluto, lunar node, Lilith.
const VbColor kColoriCorpi[12] = {QBColor(14), QBColor(15), QBColor(8), QBColor(13), QBColor(12), QBColor(1),
                                  0,           QBColor(9),  QBColor(5), QBColor(4),  QBColor(15), QBColor(0)};
// Printed in the sign font set just before the ring is drawn, one per sign index.
const char* const kLettereSegni[12] = {"L", "M", "N", "O", "P", "Q", "Y", "Z", "[", "a", "b", "\\"};

bool angolare(int h) { return h == 1 || h == 4 || h == 7 || h == 10; }

void linea(Canvas& c, PuntoSchermo a, PuntoSchermo b, std::optional<VbColor> colore = std::nullopt) {
    c.Line(a.x, a.y, b.x, b.y, colore);
}

// The planetary nodes of a node-list entry, in drawing order: (planet 0
// Mercury .. 6 Neptune, north).
std::vector<std::pair<int, bool>> nodiScelti(std::int32_t scelta) {
    std::vector<std::pair<int, bool>> nodi;
    if (scelta >= 1 && scelta <= 3) {
        for (int k = 0; k < 7; ++k) {
            if (scelta != 3) nodi.emplace_back(k, true);
            if (scelta != 2) nodi.emplace_back(k, false);
        }
    } else if (scelta >= 4 && scelta <= 24) {
        const int k = (scelta - 4) / 3;
        const int tipo = (scelta - 4) % 3;
        if (tipo != 2) nodi.emplace_back(k, true);
        if (tipo != 1) nodi.emplace_back(k, false);
    }
    return nodi;
}

// Hours of right (modo 1) or oblique (modo 2) ascension; none for a text or no value.
std::optional<double> ascensione(const TipoCorpo& k, std::int32_t modo) {
    // Any modo other than 2 reads AR.
    const Variant& v = modo == 2 ? k.AO : k.AR;
    if (!v.isNumber()) return std::nullopt;
    return v.number();
}

}  // namespace

PuntiRuota DisegnaRuota(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniRuota& o) {
    constexpr float cx = 7200, cy = 3650;
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    const TipoCase cuspidi = CuspidiComplete(tema, pos);
    PuntiRuota punti = PuntiRuotaTema(pos, cuspidi, o.tipoLilith);
    const bool caseIndefinite = pos.CaseIndefinite != 0;
    CanvasDrawing disegno(c);
    c.setCurrentX(cx);
    c.setCurrentY(cy);

    // The disc that wipes the previous wheel.
    c.setFillStyle(vbFSSolid);
    c.setFillColor(vbButtonFace);
    // Radius 3700 painted solid over whatever was drawn before, rather than clearing the canvas.
    c.Circle(cx, cy, 3700, c.BackColor());

    // The shaded zodiac ring with its drop shadow at the lower right.
    if (o.modoColori == 0) {
        c.setFillColor(0xE0E0E0);
        c.Circle(cx, cy, 3100, 0xFFFFFF);
        OmbraAnello(c, cx, cy, 3100);
    }
    // The inner disc, sunk into the ring by its shadow at the upper left.
    c.setFillColor(vbButtonFace);
    c.Circle(cx, cy, 2450, 0xFFFFFF);
    OmbraAnello(c, cx, cy, 2450, true);
    c.setFillStyle(vbFSTransparent);
    c.setFillColor(vbButtonFace);

    // Signs: boundary, ticks every 5 degrees, glyph in the middle.
    for (int k = 0; k < 12; ++k) {
        const double a = o.angolo + 30 * k;
        linea(c, P(2450, a), P(3100, a), kColoriSegni[k]);
        linea(c, P(2470, a + 5), P(2600, a + 5));
        linea(c, P(2470, a + 10), P(2600, a + 10));
        linea(c, P(2470, a + 15), P(2650, a + 15));
        const PuntoSchermo q = P(2800, a + 15);
        GlifoSimbolo(c, glifoSegno(k), 500, q.x - 250, q.y - 250, kColoriSegni[k]);
        c.setDrawWidth(1);
        linea(c, P(2470, a + 20), P(2600, a + 20));
        linea(c, P(2470, a + 25), P(2600, a + 25));
    }

    // Cusps: the four angles long and thick, the Ascendant's arrow, the
    // Midheaven's circle; house numbers between the cusps.
    for (int h = 1; h <= 12; ++h) {
        // When houses are undefined, only the four angles are drawn and no house numbers are
        // printed.
        if (caseIndefinite && !angolare(h)) continue;
        const double lon = cuspidi(static_cast<std::size_t>(h)).Longitudine;
        const double a = o.angolo + lon;
        if (angolare(h)) {
            c.setDrawWidth(2);
            linea(c, P(800, a), P(3600, a));
            if (h == 1) FrecciaAscendente(c, P(3600, a), 300, a);
            if (h == 10) {
                const PuntoSchermo m = P(3380, a);
                c.Circle(m.x, m.y, 250);
            }
        } else {
            c.setDrawWidth(1);
            linea(c, P(800, a), P(2450, a));
        }
        if (caseIndefinite) continue;
        // h % 12 + 1 closes the circle: house 12 pairs with house 1.
        const double lonDopo = cuspidi(static_cast<std::size_t>(h % 12 + 1)).Longitudine;
        const PuntoSchermo n = PosizioneNumeroCasa(cx, cy, 900, o.angolo, lon, lonDopo, 0);
        c.setCurrentX(n.x);
        c.setCurrentY(n.y);
        c.PrintNumber(h);
    }
    c.setDrawWidth(1);

    // Bodies and Lilith, stepping inward when they crowd.
    const std::int16_t massimo = LivelloMassimo(2450, 350, 800);
    PilaGlifi pila(8, massimo);
    for (int i = 1; i <= 12; ++i) {
        TipoPuntoRuota& p = punti[static_cast<std::size_t>(i - 1)];
        const double a = o.angolo + p.Corpo.Longitudine;
        const PuntoSchermo anello = P(2450, a);
        p.X = anello.x;
        p.Y = anello.y;
        linea(c, anello, P(2275, a));
        p.Livello = pila.aggiungi(p.Corpo.Longitudine);
        // Level 1 puts the glyph at radius 2100 and each further level 350 closer in.
        const PuntoSchermo g = P(2450 - 350.0f * p.Livello, a);
        c.setCurrentX(g.x - 175);
        c.setCurrentY(g.y - 175);
        GlifoSimbolo(c, glifoCorpo(i), 350, g.x - 175, g.y - 175, coloreGlifo(static_cast<float>(kColoriCorpi[i - 1])));
    }
    // Points 13 and 14 get only a ring position, with no glyph, so aspect lines can still reach
    // them.
    for (std::size_t i = 12; i < 14; ++i) {
        const PuntoSchermo anello = P(2450, o.angolo + punti[i].Corpo.Longitudine);
        punti[i].X = anello.x;
        punti[i].Y = anello.y;
    }

    // Planetary nodes: one ring further in for every body or Lilith close by.
    for (const auto& [k, nord] : nodiScelti(o.sceltaNodi)) {
        // Planet k (0..6) is body k + 3; the south node is the north node plus 180. Its colour,
        // kColoriCorpi[k + 2], is the same body's in that 0-based table.
        const double n = pos.Corpi(static_cast<std::size_t>(k + 3)).NodoPianeta + (nord ? 0 : 180);
        const double a = o.angolo + n;
        linea(c, P(2450, a), P(2275, a));
        int livello = 1;
        // The level is 1 plus one for each of the 12 points within 8 degrees: three near points
        // give level 4, then capped at massimo.
        for (std::size_t j = 0; j < 12; ++j)
            if (Vicini(n, punti[j].Corpo.Longitudine, 8)) ++livello;
        if (livello > massimo) livello = massimo;
        const PuntoSchermo g = P(2450 - 350.0f * static_cast<float>(livello), a);
        c.setCurrentX(g.x - 175);
        c.setCurrentY(g.y - 175);
        GlifoSimbolo(c, glifoNodo(k, nord), 350, g.x - 175, g.y - 175,
                     coloreGlifo(static_cast<float>(kColoriCorpi[static_cast<std::size_t>(k + 2)])));
    }

    // Runs after every point's X and Y are set, so each line joins the ring positions.
    if (o.aspetti) LineeAspetti(c, punti);
    return punti;
}

PuntiRuotaAscensionale DisegnaRuotAscensionale(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos,
                                               const OpzioniRuota& o) {
    constexpr float cx = 7500, cy = 3900;
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    CanvasDrawing disegno(c);
    // This wheel clears the canvas instead of painting over it.
    c.Cls();
    const TipoCase cuspidi = CuspidiComplete(tema, pos);
    PuntiRuota punti = PuntiRuotaTema(pos, cuspidi, o.tipoLilith);
    const bool caseIndefinite = pos.CaseIndefinite != 0;
    // The font name and size found here are restored at the end; the size is rounded half to even.
    const QString fontTrovato = c.FontName();
    const double misuraTrovata = roundHalfEven(c.FontSize());

    // The inner zodiac ring with the sign letters.
    c.setFontName("Bookshelf Symbol 3");
    c.setFontSize(14);
    c.Circle(cx, cy, 1800);
    c.Circle(cx, cy, 2200);
    for (int k = 0; k < 12; ++k) {
        const double a = o.angolo + 30 * k;
        linea(c, P(1800, a), P(2200, a));
        linea(c, P(1820, a + 5), P(1950, a + 5));
        linea(c, P(1820, a + 10), P(1950, a + 10));
        linea(c, P(1820, a + 15), P(2000, a + 15));
        const PuntoSchermo q = P(2000, a + 15);
        c.setCurrentX(q.x - 160);
        c.setCurrentY(q.y - 160);
        c.Print(kLettereSegni[k]);
        linea(c, P(1800, a + 20), P(1950, a + 20));
        linea(c, P(1800, a + 25), P(1950, a + 25));
    }
    c.setDrawWidth(2);
    c.Circle(cx, cy, 3250);
    c.setDrawWidth(1);
    c.setFontName("Ms Serif");
    c.setFontSize(6);

    // Inner cusps and house numbers.
    for (int h = 1; h <= 12; ++h) {
        if (caseIndefinite && !angolare(h)) continue;
        const double lon = cuspidi(static_cast<std::size_t>(h)).Longitudine;
        const double a = o.angolo + lon;
        if (angolare(h)) {
            linea(c, P(500, a), P(2600, a));
            if (h == 1) FrecciaAscendente(c, P(2600, a), 250, a);
            if (h == 10) {
                const PuntoSchermo m = P(2400, a);
                c.Circle(m.x, m.y, 200);
            }
        } else {
            linea(c, P(500, a), P(1800, a));
        }
        if (caseIndefinite) continue;
        const double lonDopo = cuspidi(static_cast<std::size_t>(h % 12 + 1)).Longitudine;
        const PuntoSchermo n = PosizioneNumeroCasa(cx, cy, 500, o.angolo, lon, lonDopo, 0);
        c.setCurrentX(n.x);
        c.setCurrentY(n.y);
        c.PrintNumber(h);
    }

    // Outer cusps by their ascension, the number 3 degrees after each.
    const VbColor primoPiano = c.ForeColor();
    c.setForeColor(0x800000);
    for (int h = 1; h <= 12; ++h) {
        if (caseIndefinite && !angolare(h)) continue;
        const std::optional<double> ore = ascensione(cuspidi(static_cast<std::size_t>(h)), o.modo);
        if (!ore) continue;
        // Hours times 15 in degrees, plus the outer rotation: 6.5 hours gives 97.5 + angoloAsc.
        const double t = 15 * *ore + o.angoloAsc;
        linea(c, P(2200, t), P(3250, t));
        if (h == 1) FrecciaAscendente(c, P(3250, t), 180, t);
        if (h == 10) {
            const PuntoSchermo m = P(3070, t);
            c.Circle(m.x, m.y, 180);
        }
        if (caseIndefinite) continue;
        // When the next cusp has no numeric ascension, this cusp's own value stands in for both
        // ends.
        const std::optional<double> oreDopo = ascensione(cuspidi(static_cast<std::size_t>(h % 12 + 1)), o.modo);
        const PuntoSchermo n =
            PosizioneNumeroCasa(cx, cy, 3050, o.angoloAsc, 15 * *ore, 15 * oreDopo.value_or(*ore), 3);
        c.setCurrentX(n.x);
        c.setCurrentY(n.y);
        c.PrintNumber(h);
    }
    c.setForeColor(primoPiano);

    // Inner bodies, black.
    PilaGlifi pilaInterna(8, LivelloMassimo(1800, 300, 500));
    for (int i = 1; i <= 14; ++i) {
        TipoPuntoRuota& p = punti[static_cast<std::size_t>(i - 1)];
        const double a = o.angolo + p.Corpo.Longitudine;
        const PuntoSchermo anello = P(1800, a);
        p.X = anello.x;
        p.Y = anello.y;
        // Points 13 and 14 only get a ring position here.
        if (i > 12) continue;
        linea(c, anello, P(1650, a));
        p.Livello = pilaInterna.aggiungi(p.Corpo.Longitudine);
        const PuntoSchermo g = P(1800 - 300.0f * p.Livello, a);
        c.setCurrentX(g.x - 150);
        c.setCurrentY(g.y - 150);
        GlifoSimbolo(c, glifoCorpo(i), 300, g.x - 150, g.y - 150, 0);
    }

    // Outer bodies by their ascension, red.
    PuntiRuota esterni;
    c.setForeColor(0xFF);
    // (3250 - 150 - 2200) / 300 gives exactly 3 levels.
    PilaGlifi pilaEsterna(7, LivelloMassimo(3250, 300, 2200));
    for (int i = 1; i <= 14; ++i) {
        const std::optional<double> ore = ascensione(punti[static_cast<std::size_t>(i - 1)].Corpo, o.modo);
        if (!ore) continue;
        const double t = 15 * *ore + o.angoloAsc;
        TipoPuntoRuota& e = esterni[static_cast<std::size_t>(i - 1)];
        const PuntoSchermo anello = P(3250, t);
        e.X = anello.x;
        e.Y = anello.y;
        if (i > 12) continue;
        linea(c, anello, P(3100, t));
        // Crowding on this ring is judged by the ascension angle, not by longitude.
        e.Livello = pilaEsterna.aggiungi(15 * *ore);
        const PuntoSchermo g = P(3250 - 300.0f * e.Livello, t);
        c.setCurrentX(g.x - 150);
        c.setCurrentY(g.y - 150);
        GlifoSimbolo(c, glifoCorpo(i), 300, g.x - 150, g.y - 150, c.ForeColor());
    }
    c.setForeColor(primoPiano);

    // Aspect lines join only the inner, longitude-based points, all in one colour.
    if (o.aspetti) LineeAspetti(c, punti, 0x808080);
    c.setFontName(fontTrovato);
    c.setFontSize(misuraTrovata);
    // Inner points first, then outer points, both indexed by body.
    return {punti, esterni};
}

}  // namespace orvandi
