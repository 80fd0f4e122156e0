#include "6_output/Ruote.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "1_calc/Primitive.h"
#include "6_output/AspettoInOrbita.h"
#include "6_output/GlifoSimbolo.h"
#include "6_output/RuotaTema.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {

const std::array<VbColor, 12> ColoriSegni = {QBColor(12), QBColor(13), QBColor(8), QBColor(15), QBColor(14), QBColor(8),
                                  QBColor(13), QBColor(4),  QBColor(1), 0,           QBColor(9),  QBColor(5)};
// Sun to Pluto, lunar node, Lilith.
const ColoriCorpi ColoriCorpiRuota = {QBColor(14), QBColor(15), QBColor(8), QBColor(13), QBColor(12), QBColor(1),
                                  0,           QBColor(9),  QBColor(5), QBColor(4),  QBColor(15), QBColor(0)};

// The planetary nodes of a node-list entry, in drawing order (planet 0
// Mercury .. 6 Neptune, north first), each one level further in for every
// body or Lilith within 8 degrees, never deeper than `massimo`.
std::vector<AltroGlifo> nodiScelti(std::int32_t scelta, const TipoPosizioni& pos, const PuntiRuota& punti,
                                   std::int16_t massimo) {
    std::vector<std::pair<int, bool>> scelti;
    if (scelta >= 1 && scelta <= 3) {
        for (int k = 0; k < 7; ++k) {
            if (scelta != 3) scelti.emplace_back(k, true);
            if (scelta != 2) scelti.emplace_back(k, false);
        }
    } else if (scelta >= 4 && scelta <= 24) {
        const int k = (scelta - 4) / 3;
        const int tipo = (scelta - 4) % 3;
        if (tipo != 2) scelti.emplace_back(k, true);
        if (tipo != 1) scelti.emplace_back(k, false);
    }
    std::vector<AltroGlifo> nodi;
    for (const auto& [k, nord] : scelti) {
        const double n = pos.Corpi(static_cast<std::size_t>(k + 3)).NodoPianeta + (nord ? 0 : 180);
        int livello = 1;
        for (std::size_t j = 0; j < 12; ++j)
            if (Vicini(n, punti[j].Corpo.Longitudine, 8)) ++livello;
        nodi.push_back({.valore = n,
                        .glifo = glifoNodo(k, nord),
                        .colore = ColoriCorpiRuota[static_cast<std::size_t>(k + 2)],
                        .livello = static_cast<std::int16_t>(std::min<int>(livello, massimo))});
    }
    return nodi;
}

}  // namespace

PuntiRuota DisegnaRuota(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniRuota& o) {
    constexpr float cx = 7200, cy = 3650;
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
                     .coloriGlifi = ColoriSegni},
                    o.angolo, ingombri);

    // Cusps: the four angles long and thick, the Ascendant's arrow, the
    // Midheaven's circle; house numbers between the cusps, clear of the
    // ticks of the bodies and nodes. Then the bodies and Lilith, stepping
    // inward when they crowd but never into the hub among the numbers, and
    // the chosen planetary nodes in the same stacking, so that they cover
    // no glyph either; every glyph clear of the signs, the numbers, the
    // arrow and the circle.
    AnelloCorpi corpi = CorpiRuotaEclittica();
    corpi.altri = nodiScelti(o.sceltaNodi, pos, punti, corpi.massimo);
    TaccheCorpi(c, cx, cy, LongitudiniPunti(punti), o.angolo, corpi, ingombri);
    CuspidiInterne(c, cx, cy, CuspidiRuotaEclittica, cuspidi, o.angolo, caseIndefinite, ingombri);
    CorpiSuAnello(c, cx, cy, punti, LongitudiniPunti(punti), o.angolo, corpi, ColoriCorpiRuota, ingombri);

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
    const StatoTrovato trovato(c);

    // The inner zodiac ring with the sign letters.
    IngombriRuota ingombri;
    FasciaZodiacale(c, cx, cy, {.r1 = 1800, .r2 = 2200}, o.angolo, ingombri);
    c.setDrawWidth(2);
    c.Circle(cx, cy, 3250);
    ingombri.anelli.push_back(
        {.centro = {cx, cy}, .raggio = 3250, .mezzaLarghezza = mezzaPenna(2)});
    c.setDrawWidth(1);

    // The three rings of bodies: the inner chart's, black; on the ring by
    // their ascension, red inside the ring; a second chart's, dark red
    // outside it. Their ticks are known before any house number is placed.
    const AnelloCorpi corpiInterni{
        .raggio = 1800, .verso = -1, .passo = 300, .soglia = 8, .massimo = LivelloMassimo(1800, 300, 500)};
    const AnelloCorpi corpiAnello{
        .raggio = 3250, .verso = -1, .passo = 300, .soglia = 7, .massimo = LivelloMassimo(3250, 300, 2200)};
    const AnelloCorpi corpiEsterni{.raggio = 3250, .verso = 1, .passo = 300, .soglia = 7, .massimo = LivelliEsterni};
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
    c.setForeColor(o.coloreCuspidiAnello);
    CuspidiSuAnello(c, cx, cy, {.da = 2200, .a = 3250, .raggioNumero = 3050, .fontNumeri = FontNumeri},
                    AscensioniCuspidi(cuspidi, o.modo), o.angoloAsc, caseIndefinite, ingombri);
    c.setForeColor(trovato.primoPiano());
    if (esterno) {
        c.setForeColor(0xC0);
        CuspidiSuAnello(c, cx, cy, {.da = 3250, .a = 3650, .raggioNumero = 3450, .fontNumeri = FontNumeri},
                        AscensioniCuspidi(*cuspidiEsterne, o.modo),
                        static_cast<double>(o.angoloAsc) + esterno->arcoSolare, esterno->pos.CaseIndefinite != 0,
                        ingombri);
        c.setForeColor(trovato.primoPiano());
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
    c.setForeColor(trovato.primoPiano());

    if (o.aspetti) LineeAspetti(c, r.interni, 0x808080);
    return r;
}

}  // namespace orvandi
