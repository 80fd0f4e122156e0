/*
 * Draws the Vek double wheels on a canvas. The standard wheel turns the outer chart by the solar
 * arc. The house-coincidence wheel brings a chosen cusp of both charts to one angle. The
 * ascensional wheel is handed to the single-wheel drawer with an outer ring. The first two build
 * both charts' complete cusps and points, then draw the zodiac, body ticks, cusps and glyphs in
 * that order into one IngombriRuota that collects the occupied areas. They finish with the aspect
 * lines through lineeDoppie and return their points for the caller.
 */
#include "7_doublewheel/RuotaDoppia.h"

#include <span>
#include <vector>

#include "6_output/AspettoInOrbita.h"
#include "6_output/RuotaTema.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

constexpr VbColor Blu = 0x800000;       // the outer chart
constexpr VbColor Grigio = 0x808080;    // lines within the inner chart
constexpr VbColor Azzurro = 0xFF0000;   // lines within the outer chart
constexpr VbColor Ciano = 0xFFFF00;     // lines between the charts
constexpr VbColor Rosso = 0xFF;         // squares between the charts (coincidence wheel)
constexpr float Passo = 350;            // glyph cell and level step

PuntiRuotaDoppia puntiDeiTemi(const TipoCase& interne, const TipoCase& esterne, CartaRuota interno,
                              CartaRuota esterno, std::int32_t tipoLilith) {
    PuntiRuotaDoppia p{PuntiRuotaTema(interno.pos, interne, tipoLilith), PuntiRuotaTema(esterno.pos, esterne, tipoLilith)};
    // Only the outer set is relabelled; indices 12 and 13 are the two points esterniConAspetti
    // drops for a transit without houses.
    p.esterni[12].Etichetta = "Asc";
    p.esterni[13].Etichetta = "MC";
    return p;
}

// The outer points that may take part in aspect lines: all but the
// Ascendant and the Midheaven of a transit whose houses are not drawn.
std::span<const TipoPuntoRuota> esterniConAspetti(const PuntiRuota& esterni, const OpzioniRuotaDoppia& o) {
    std::span<const TipoPuntoRuota> tutti(esterni);
    return o.transito && !o.caseEsterne ? tutti.first(12) : tutti;
}

// The points that a planet list lets through: every one with "TUTTI", else
// those whose items are selected.
std::vector<TipoPuntoRuota> filtrati(std::span<const TipoPuntoRuota> punti, const std::array<bool, 15>& filtro) {
    std::vector<TipoPuntoRuota> scelti;
    // Index 0 of the filter is the all-points switch, so point i reads filtro[i + 1]; the 15
    // entries cover spans of up to 14 points.
    for (std::size_t i = 0; i < punti.size(); ++i)
        if (filtro[0] || filtro[i + 1]) scelti.push_back(punti[i]);
    return scelti;
}

// The three families of aspect lines. `spostamento` goes into the compared
// separation; `quadratoRosso` draws the compared squares red.
void lineeDoppie(Canvas& c, const PuntiRuotaDoppia& p, const OpzioniRuotaDoppia& o, double spostamento,
                 bool quadratoRosso) {
    if (o.aspettiInterni) LineeAspetti(c, p.interni, Grigio);
    const std::span<const TipoPuntoRuota> esterni = esterniConAspetti(p.esterni, o);
    if (o.aspettiEsterni) LineeAspetti(c, esterni, Azzurro);
    if (o.aspettiComparati) {
        // The canvas colour is saved and restored, so the compared lines don't leave cyan as the
        // foreground for later drawing.
        const VbColor trovato = c.ForeColor();
        c.setForeColor(Ciano);
        OpzioniLineeTra tra;
        tra.spostamento = spostamento;
        tra.coloreUnico = Ciano;
        if (quadratoRosso) tra.coloreQuadrato = Rosso;
        // Inner lines use all inner points and outer lines the reduced outer set, while the
        // compared lines pass both sets through the list filters.
        LineeAspettiTra(c, filtrati(p.interni, o.filtroInterni), filtrati(esterni, o.filtroEsterni), tra);
        c.setForeColor(trovato);
    }
}

}  // namespace

OpzioniRuotaDoppia OpzioniDaVek() {
    OpzioniRuotaDoppia o;
    o.tipoLilith = vek.TipoLilith;
    o.arcoSolare = vek.AnniArcoSolare;
    o.aspettiInterni = vek.AspettiInterni;
    o.aspettiEsterni = vek.AspettiEsterni;
    o.aspettiComparati = vek.AspettiComparati;
    // The filters start with only TUTTI set, so every point enters the compared lines until the
    // lists select otherwise.
    o.filtroInterni[0] = true;
    o.filtroEsterni[0] = true;
    return o;
}

PuntiRuotaDoppia DisegnaRuotaDoppia(Canvas& c, CartaRuota interno, CartaRuota esterno, const OpzioniRuotaDoppia& o) {
    const TipoCase interne = CuspidiComplete(interno.tema, interno.pos);
    const TipoCase esterne = CuspidiComplete(esterno.tema, esterno.pos);
    PuntiRuotaDoppia p = puntiDeiTemi(interne, esterne, interno, esterno, o.tipoLilith);

    CanvasDrawing disegno(c);
    c.Cls();
    // The relocation layout uses centre (8000, 4500) and r1 = 2100, otherwise (7000, 4000) and
    // 2400. The zodiac band is 500 wide in both, so r2 is 2600 or 2900.
    const float cx = o.rilocazione ? 8000 : 7000;
    const float cy = o.rilocazione ? 4500 : 4000;
    const float r1 = o.rilocazione ? 2100 : 2400;
    const float r2 = r1 + 500;
    // The outer chart turns by the solar arc as well: a wheel angle of 30 with an arc of 12 gives
    // 42.
    const double rotazioneEsterna = static_cast<double>(o.angoloRuota) + o.arcoSolare;
    const StatoTrovato trovato(c);

    IngombriRuota ingombri;
    FasciaZodiacale(c, cx, cy, {.r1 = r1, .r2 = r2}, o.angoloRuota, ingombri);
    // The bodies' ticks first, for the house numbers to keep clear of.
    const std::vector<QRectF> coperte = o.rilocazione ? o.coperte : std::vector<QRectF>{};
    // Both rings get the rectangles to keep clear of only in the relocation layout, and an empty
    // list otherwise. The inner ring has verso -1 and threshold 8; the outer has verso 1,
    // threshold 7 and the fixed LivelliEsterni limit.
    const AnelloCorpi corpiInterni{.raggio = r1,
                                   .verso = -1,
                                   .passo = Passo,
                                   .soglia = 8,
                                   .massimo = LivelloMassimo(r1, Passo, 500),
                                   .coperte = coperte};
    const AnelloCorpi corpiEsterni{
        .raggio = r2, .verso = 1, .passo = Passo, .soglia = 7, .massimo = LivelliEsterni, .coperte = coperte};
    TaccheCorpi(c, cx, cy, LongitudiniPunti(p.interni), o.angoloRuota, corpiInterni, ingombri);
    TaccheCorpi(c, cx, cy, LongitudiniPunti(p.esterni), rotazioneEsterna, corpiEsterni, ingombri);
    CuspidiInterne(c, cx, cy, CuspidiAttornoFascia(r1, r2), interne, o.angoloRuota, interno.pos.CaseIndefinite != 0,
                   ingombri);

    c.setForeColor(Blu);
    // Outer cusps are drawn in blue on a 500-wide ring outside the zodiac, and only when
    // caseEsterne is set; inner cusps are always drawn.
    if (o.caseEsterne)
        CuspidiSuAnello(c, cx, cy, {.da = r2, .a = r2 + 500, .raggioNumero = r2 + 500, .fontNumeri = FontNumeri},
                        LongitudiniCuspidi(esterne), rotazioneEsterna, esterno.pos.CaseIndefinite != 0, ingombri);
    CorpiSuAnello(c, cx, cy, p.interni, LongitudiniPunti(p.interni), o.angoloRuota, corpiInterni, ColoreUnico(0),
                  ingombri);
    CorpiSuAnello(c, cx, cy, p.esterni, LongitudiniPunti(p.esterni), rotazioneEsterna, corpiEsterni,
                  ColoreUnico(Blu), ingombri);
    c.setForeColor(trovato.primoPiano());

    // Here the compared separation is shifted by the solar arc alone, matching the outer rotation
    // above.
    lineeDoppie(c, p, o, o.arcoSolare, false);
    return p;
}

RotazioniCoincidenza CalcolaRotazioniCoincidenza(const TipoCase& interne, const TipoCase& esterne, int casa) {
    const auto h = static_cast<std::size_t>(casa);
    RotazioniCoincidenza r;
    // Example: inner cusp 1 at 100, inner cusp 4 at 190, outer cusp 4 at 250, casa 4. This gives
    // angoloRuota 260, a = 90, b = 110 and an outer rotation of 200. Both cusps 4 land at 450,
    // that is 90 degrees, and inner cusp 1 lands at 360.
    r.angoloRuota = static_cast<float>(360 - interne(1).Longitudine);
    if (casa == 1) {
        r.angoloRuotaEsterna = static_cast<float>(360 - esterne(1).Longitudine);
    } else {
        const auto a = static_cast<float>(interne(h).Longitudine - interne(1).Longitudine);
        const auto b = static_cast<float>(360 - esterne(h).Longitudine);
        r.angoloRuotaEsterna = a + b;
    }
    return r;
}

DisegnoCoincidenza DisegnaRuotaCoincidenzaCase(Canvas& c, CartaRuota interno, CartaRuota esterno, int casa,
                                               const OpzioniRuotaDoppia& o) {
    // The outer zodiac reaches 4100 from the centre: the wheel stands low
    // enough for its top to stay inside the window.
    constexpr float cx = 7800, cy = 4150;
    // The inner zodiac lies between r1 and r2, the outer cusps span r2 to r3, and the outer zodiac
    // lies between r3 and r4.
    constexpr float r1 = 2000, r2 = 2500, r3 = 3600, r4 = 4100;
    const TipoCase interne = CuspidiComplete(interno.tema, interno.pos);
    const TipoCase esterne = CuspidiComplete(esterno.tema, esterno.pos);
    DisegnoCoincidenza d;
    d.punti = puntiDeiTemi(interne, esterne, interno, esterno, o.tipoLilith);
    d.rotazioni = CalcolaRotazioniCoincidenza(interne, esterne, casa);
    const float rotazione = d.rotazioni.angoloRuota;
    const double rotazioneEsterna = static_cast<double>(d.rotazioni.angoloRuotaEsterna) + o.arcoSolare;

    CanvasDrawing disegno(c);
    c.Cls();
    const StatoTrovato trovato(c);
    IngombriRuota ingombri;
    FasciaZodiacale(c, cx, cy, {.r1 = r1, .r2 = r2}, rotazione, ingombri);
    // The outer chart's own zodiac, turned with it but not by the solar arc.
    FasciaZodiacale(c, cx, cy, {.r1 = r3, .r2 = r4, .cerchioEsterno = false}, d.rotazioni.angoloRuotaEsterna,
                    ingombri);
    const AnelloCorpi corpiInterni{
        .raggio = r1, .verso = -1, .passo = Passo, .soglia = 8, .massimo = LivelloMassimo(r1, Passo, 500)};
    // Both rings have verso -1 here; the outer ring's level limit is counted from r3 against r2,
    // where the inner ring's uses 500.
    const AnelloCorpi corpiEsterni{
        .raggio = r3, .verso = -1, .passo = Passo, .soglia = 7, .massimo = LivelloMassimo(r3, Passo, r2)};
    TaccheCorpi(c, cx, cy, LongitudiniPunti(d.punti.interni), rotazione, corpiInterni, ingombri);
    TaccheCorpi(c, cx, cy, LongitudiniPunti(d.punti.esterni), rotazioneEsterna, corpiEsterni, ingombri);
    CuspidiInterne(c, cx, cy, CuspidiAttornoFascia(r1, r2), interne, rotazione, interno.pos.CaseIndefinite != 0,
                   ingombri);

    // Unlike the standard wheel, the outer cusps are always drawn here, and the compared squares
    // come out red.
    c.setForeColor(Blu);
    CuspidiSuAnello(c, cx, cy, {.da = r2, .a = r3, .raggioNumero = r3 - 200, .fontNumeri = FontNumeri},
                    LongitudiniCuspidi(esterne), rotazioneEsterna, esterno.pos.CaseIndefinite != 0, ingombri);
    CorpiSuAnello(c, cx, cy, d.punti.interni, LongitudiniPunti(d.punti.interni), rotazione, corpiInterni,
                  ColoreUnico(0), ingombri);
    CorpiSuAnello(c, cx, cy, d.punti.esterni, LongitudiniPunti(d.punti.esterni), rotazioneEsterna, corpiEsterni,
                  ColoreUnico(Blu), ingombri);
    c.setForeColor(trovato.primoPiano());

    // Between the charts the separation is the one drawn: each point turned
    // by its own chart's rotation, the outer one by the solar arc too.
    lineeDoppie(c, d.punti, o, static_cast<double>(rotazione) - rotazioneEsterna, true);
    return d;
}

PuntiRuotaAscensionale DisegnaRuotAscensionaleDoppia(Canvas& c, CartaRuota interno, CartaRuota esterno,
                                                     const OpzioniRuotaDoppia& o) {
    OpzioniRuota r;
    r.angolo = o.angoloRuota;
    r.angoloAsc = o.angoloRuotaAsc;
    r.modo = o.modoRuota;
    r.tipoLilith = o.tipoLilith;
    r.aspetti = o.aspettiInterni;
    // This wheel's aspect lines follow the inner flag alone; the outer chart arrives through
    // AnelloEsterno together with the solar arc.
    r.coloreCuspidiAnello = Rosso;
    return DisegnaRuotAscensionale(c, interno.tema, interno.pos, r,
                                   AnelloEsterno{.tema = esterno.tema, .pos = esterno.pos, .arcoSolare = o.arcoSolare});
}

}  // namespace orvandi
