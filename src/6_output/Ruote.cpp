#include "6_output/Ruote.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/AspettoInOrbita.h"
#include "6_output/GlifoSimbolo.h"
#include "6_output/RuotaTema.h"
#include "2_platform/FontNames.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {

const std::array<VbColor, 12> kColoriSegni = {QBColor(12), QBColor(13), QBColor(8), QBColor(15), QBColor(14), QBColor(8),
                                  QBColor(13), QBColor(4),  QBColor(1), 0,           QBColor(9),  QBColor(5)};
// Sun to Pluto, lunar node, Lilith.
const ColoriCorpi kColoriCorpi = {QBColor(14), QBColor(15), QBColor(8), QBColor(13), QBColor(12), QBColor(1),
                                  0,           QBColor(9),  QBColor(5), QBColor(4),  QBColor(15), QBColor(0)};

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
    IngombriRuota ingombri;
    FasciaZodiacale(c, cx, cy,
                    {.r1 = 2450, .r2 = 3100, .cerchioInterno = false, .cerchioEsterno = false, .inizioTacche = 20,
                     .coloriGlifi = kColoriSegni},
                    o.angolo, ingombri);

    // Cusps: the four angles long and thick, the Ascendant's arrow, the
    // Midheaven's circle; house numbers between the cusps, clear of the
    // bodies' ticks. The glyphs keep clear of the signs, the numbers, the
    // arrow and the circle.
    const std::int16_t massimo = LivelloMassimo(2450, 350, 800);
    const AnelloCorpi corpi{2450, -1, 350, 8, massimo};
    TaccheCorpi(c, cx, cy, LongitudiniPunti(punti), o.angolo, corpi, ingombri);
    CuspidiInterne(c, cx, cy, CuspidiRuotaEclittica, cuspidi, o.angolo, caseIndefinite, ingombri);

    // Bodies and Lilith, stepping inward when they crowd.
    PilaGlifi pila = CorpiSuAnello(c, cx, cy, punti, LongitudiniPunti(punti), o.angolo, corpi, kColoriCorpi, ingombri);

    // Planetary nodes: one ring further in for every body or Lilith close
    // by, in the same stacking, so that they cover no glyph either.
    for (const auto& [k, nord] : nodiScelti(o.sceltaNodi)) {
        const double n = pos.Corpi(static_cast<std::size_t>(k + 3)).NodoPianeta + (nord ? 0 : 180);
        const double a = o.angolo + n;
        {
            const CanvasGroup tacca(c, QStringLiteral("TaccaCorpo"));
            linea(c, P(2450, a), P(2275, a));
        }
        int livello = 1;
        for (std::size_t j = 0; j < 12; ++j)
            if (Vicini(n, punti[j].Corpo.Longitudine, 8)) ++livello;
        const Glifo glifo = glifoNodo(k, nord);
        const PostoGlifo posto = pila.aggiungi(n, a, EstensioneNellaCella(EstensioneGlifo(glifo), 350),
                                               static_cast<std::int16_t>(std::min<int>(livello, massimo)));
        c.setCurrentX(posto.cella.x);
        c.setCurrentY(posto.cella.y);
        GlifoSimbolo(c, glifo, 350, posto.cella.x, posto.cella.y, kColoriCorpi[static_cast<std::size_t>(k + 2)]);
    }

    if (o.aspetti) LineeAspetti(c, punti);
    return punti;
}

PuntiRuotaAscensionale DisegnaRuotAscensionale(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos,
                                               const OpzioniRuota& o, const std::optional<AnelloEsterno>& esterno) {
    constexpr float cx = 7500, cy = 3900;
    CanvasDrawing disegno(c);
    c.Cls();
    const TipoCase cuspidi = CuspidiComplete(tema, pos);
    PuntiRuotaAscensionale r;
    r.interni = PuntiRuotaTema(pos, cuspidi, o.tipoLilith);
    const bool caseIndefinite = pos.CaseIndefinite != 0;
    const QString fontTrovato = c.FontName();
    const double misuraTrovata = roundHalfEven(c.FontSize());

    // The inner zodiac ring with the sign letters.
    c.setFontName(SymbolFont);
    c.setFontSize(14);
    IngombriRuota ingombri;
    FasciaZodiacale(c, cx, cy, {.r1 = 1800, .r2 = 2200}, o.angolo, ingombri);
    c.setDrawWidth(2);
    c.Circle(cx, cy, 3250);
    ingombri.anelli.push_back({{cx, cy}, 3250, 2 * static_cast<double>(TwipsPerPixel) / 2});
    c.setDrawWidth(1);
    c.setFontName("Ms Serif");
    c.setFontSize(6);

    // The three rings of bodies: the inner chart's, black; on the ring by
    // their ascension, red inside the ring; a second chart's, dark red
    // outside it. Their ticks are known before any house number is placed.
    const AnelloCorpi corpiInterni{1800, -1, 300, 8, LivelloMassimo(1800, 300, 500)};
    const AnelloCorpi corpiAnello{3250, -1, 300, 7, LivelloMassimo(3250, 300, 2200)};
    const AnelloCorpi corpiEsterni{3250, 1, 300, 7, LivelliEsterni};
    const ValoriPunti valoriAnello = AscensioniPunti(r.interni, o.modo);
    TaccheCorpi(c, cx, cy, LongitudiniPunti(r.interni), o.angolo, corpiInterni, ingombri);
    TaccheCorpi(c, cx, cy, valoriAnello, o.angoloAsc, corpiAnello, ingombri);
    std::optional<TipoCase> cuspidiEsterne;
    if (esterno) {
        cuspidiEsterne = CuspidiComplete(esterno->tema, esterno->pos);
        r.esterni = PuntiRuotaTema(esterno->pos, *cuspidiEsterne, o.tipoLilith);
        TaccheCorpi(c, cx, cy, AscensioniPunti(r.esterni, o.modo),
                    static_cast<double>(o.angoloAsc) + esterno->arcoSolare, corpiEsterni, ingombri);
    }

    // Inner cusps and house numbers; every glyph keeps clear of the signs,
    // the numbers, arrows and circles of both charts and of the glyphs
    // placed before it.
    CuspidiInterne(c, cx, cy, CuspidiAttornoFascia(1800, 2200), cuspidi, o.angolo, caseIndefinite, ingombri);

    // The cusps on the ring by their ascension, the number 3 degrees after
    // each; a second chart's outside the ring, turned by its solar arc.
    const VbColor primoPiano = c.ForeColor();
    c.setForeColor(o.coloreCuspidiAnello);
    CuspidiSuAnello(c, cx, cy, {2200, 3250, 3050}, AscensioniCuspidi(cuspidi, o.modo), o.angoloAsc, caseIndefinite,
                    ingombri);
    c.setForeColor(primoPiano);
    if (esterno) {
        c.setForeColor(0xC0);
        CuspidiSuAnello(c, cx, cy, {3250, 3650, 3450}, AscensioniCuspidi(*cuspidiEsterne, o.modo),
                        static_cast<double>(o.angoloAsc) + esterno->arcoSolare, esterno->pos.CaseIndefinite != 0,
                        ingombri);
        c.setForeColor(primoPiano);
    }

    // Inner bodies, black.
    CorpiSuAnello(c, cx, cy, r.interni, LongitudiniPunti(r.interni), o.angolo, corpiInterni, ColoreUnico(0),
                  ingombri);

    // Bodies on the ring by their ascension, red inside the ring; a second
    // chart's dark red outside it.
    c.setForeColor(0xFF);
    CorpiSuAnello(c, cx, cy, r.ascensionali, valoriAnello, o.angoloAsc, corpiAnello, ColoreUnico(c.ForeColor()),
                  ingombri);
    if (esterno) {
        c.setForeColor(0xC0);
        CorpiSuAnello(c, cx, cy, r.esterni, AscensioniPunti(r.esterni, o.modo),
                      static_cast<double>(o.angoloAsc) + esterno->arcoSolare, corpiEsterni, ColoreUnico(c.ForeColor()),
                      ingombri);
    }
    c.setForeColor(primoPiano);

    if (o.aspetti) LineeAspetti(c, r.interni, 0x808080);
    c.setFontName(fontTrovato);
    c.setFontSize(misuraTrovata);
    return r;
}

}  // namespace orvandi
