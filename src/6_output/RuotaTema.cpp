/*
 * Builds the fourteen points and the full cusp table of a chart, turns wheel angles into screen
 * points, and places glyphs and house numbers where they cover nothing already drawn. A PilaGlifi
 * is given its obstacles first (evita, limita, tieniFuori). Each call to aggiungi then tries the
 * glyph's first level at its own angle, searches levels and half-degree turns for the cheapest
 * free box, and records that box so later glyphs avoid it. NumeroCasa runs a similar search
 * against an IngombriRuota and appends its chosen cell, so the order of calls decides who yields.
 * The drawing helpers for shadows, the Midheaven's circle and the Ascendant's barbs have
 * companions that return the obstacles those marks cover.
 */
#include "6_output/RuotaTema.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {
// Arrow barbs of the Ascendant: 0.7 pi and 1.3 pi added to the cusp's angle.
constexpr double BarbaSinistra = 2.199114857512855;
constexpr double BarbaDestra = 4.084070449666731;
// The drop shadows' arc, 216 to 45 degrees.
constexpr double OmbraDa = 3.7699111843077517;
constexpr double OmbraA = 0.7853981633974483;
}  // namespace

PuntiRuota PuntiRuotaTema(const TipoPosizioni& pos, const TipoCase& cuspidi, std::int32_t tipoLilith) {
    PuntiRuota punti;
    // Bodies 1 to 11 of pos.Corpi fill slots 0 to 10; Etichetta, X, Y and Livello keep their
    // defaults for every slot.
    for (std::size_t i = 1; i <= 11; ++i) punti[i - 1].Corpo = pos.Corpi(i);
    // Any tipoLilith other than 0 selects the true Lilith.
    punti[11].Corpo = tipoLilith == 0 ? pos.LunaNeraMedia : pos.LunaNeraVera;
    punti[12].Corpo = cuspidi(1);
    punti[13].Corpo = cuspidi(10);
    return punti;
}

PuntoSchermo PuntoPolare(float cx, float cy, float r, double a) {
    const double theta = GradiInRadianti(a);
    return {CoordX(cx, cy, r, theta), CoordY(cx, cy, r, theta)};
}

TipoCase CuspidiComplete(const TipoTema& tema, const TipoPosizioni& pos) {
    TipoCase cuspidi;
    const std::size_t memorizzate[] = {1, 2, 3, 10, 11, 12};
    // pos.Cuspidi(1..6) map to houses 1, 2, 3, 10, 11, 12; they must be written before
    // CompletaCase fills the other six from them, with obliquity and latitude in radians.
    for (std::size_t k = 1; k <= 6; ++k) cuspidi(memorizzate[k - 1]) = pos.Cuspidi(k);
    CompletaCase(cuspidi, GradiInRadianti(ObliquitaEclittica(tema.giornoGiulianoUT())), GradiInRadianti(tema.Lat));
    return cuspidi;
}

bool Vicini(double a, double b, double soglia) {
    // No reduction modulo 360 is done, so the wrap test holds for angles less than a turn apart.
    // Example: a 359, b 2, soglia 8 gives d 357 > 352, close; a 10, b 18 gives d 8, not below 8,
    // so not close.
    const double d = std::fabs(a - b);
    return d < soglia || d > 360 - soglia;
}

std::int16_t LivelloMassimo(double raggio, double passo, double raggioInterno) {
    // Example: raggio 1800, passo 300, raggioInterno 500 gives floor((1800 - 150 - 500) / 300) =
    // floor(3.83) = 3. A zero or negative result is raised to 1.
    const double n = std::floor((raggio - passo / 2 - raggioInterno) / passo);
    return static_cast<std::int16_t>(std::max(1.0, n));
}

std::int16_t LivelloLibero(double angolo, std::span<const double> angoliPrima,
                           std::span<const std::int16_t> livelliPrima, double soglia, std::int16_t massimo) {
    // With empty spans the result is 1; livelliPrima must be at least as long as angoliPrima.
    std::int16_t livello = 1;
    // The loop stops at massimo without testing it, so massimo is returned even when that level is
    // taken. Example: earlier glyphs within soglia on levels 1 and 2, massimo 3, gives 3.
    for (; livello < massimo; ++livello) {
        bool occupato = false;
        for (std::size_t j = 0; j < angoliPrima.size() && !occupato; ++j)
            occupato = livelliPrima[j] == livello && Vicini(angolo, angoliPrima[j], soglia);
        if (!occupato) break;
    }
    return livello;
}

namespace {

// Boxes keep this far from each other, from the lines they avoid and from
// the edge of the area (twips on each side: more than half a stroke).
constexpr double Margine = 15;
// The step of the turn aside, degrees.
constexpr double PassoScarto = 0.5;
// How far a house number may move from its place, degrees.
constexpr double ScartoNumero = 30;
// The step of a house number across its ring, twips.
constexpr float PassoNumero = 30;

// Whether the segment a-b meets the rectangle r.
bool segmentoNelRiquadro(const QRectF& r, PuntoSchermo a, PuntoSchermo b) {
    // Parametric clipping: t runs from a (0) to b (1), and each of the four edges narrows [t0,
    // t1].
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - r.left(), r.right() - a.x, a.y - r.top(), r.bottom() - a.y};
    for (int k = 0; k < 4; ++k) {
        // A segment parallel to an edge misses when it starts on the outer side of that edge.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        // Edges the segment enters raise t0; edges it leaves lower t1.
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        // An empty interval means no part of the segment is inside. A touch at a single point (t0
        // equal to t1) still counts as meeting.
        if (t0 > t1) return false;
    }
    return true;
}

// The distance from p to the nearest point of the rectangle r (0 inside).
double distanzaDalRiquadro(const QRectF& r, PuntoSchermo p) {
    // Each term is zero when p lies between the edges on that axis. Example: p (10, 0) and a box
    // from 0 to 4 on both axes gives dx 6, dy 0, distance 6.
    const double dx = std::max({r.left() - p.x, 0.0, p.x - r.right()});
    const double dy = std::max({r.top() - p.y, 0.0, p.y - r.bottom()});
    return std::hypot(dx, dy);
}

QRectF allargato(const QRectF& r, double d) { return r.adjusted(-d, -d, d, d); }

// Whether a ring's circle (a line of its half width) runs through the
// rectangle r.
bool attraversaAnello(const QRectF& r, const IngombriRuota::Anello& k) {
    const double dx = std::max({r.left() - k.centro.x, 0.0, k.centro.x - r.right()});
    const double dy = std::max({r.top() - k.centro.y, 0.0, k.centro.y - r.bottom()});
    const double fx = std::max(std::fabs(r.left() - k.centro.x), std::fabs(r.right() - k.centro.x));
    const double fy = std::max(std::fabs(r.top() - k.centro.y), std::fabs(r.bottom() - k.centro.y));
    // The ring's stroke band overlaps the box when the nearest point lies inside the outer edge
    // and the farthest corner lies beyond the inner edge. Example: centre (0, 0), raggio 100, half
    // width 2, box 10..20 on both axes: nearest 14.1 < 102, but farthest 28.3 is not > 98, so it
    // does not cross.
    return std::hypot(dx, dy) < k.raggio + k.mezzaLarghezza && std::hypot(fx, fy) > k.raggio - k.mezzaLarghezza;
}

bool siToccano(const QRectF& a, const QRectF& b) {
    // Strict comparisons: boxes that share only an edge do not touch.
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// How many of the wheel's marks a house number's cell meets, counted no
// further than `bastano`.
int scontriNumero(const IngombriRuota& ingombri, const QRectF& cella,
                  int bastano = std::numeric_limits<int>::max()) {
    int n = 0;
    // Adds one per hit and reports when bastano is reached, so a call with bastano 1 stops at the
    // first hit.
    const auto conta = [&](bool scontro) { return (n += scontro) >= bastano; };
    for (const std::vector<QRectF>* caselle : {&ingombri.numeri, &ingombri.riquadri})
        for (const QRectF& q : *caselle)
            if (conta(siToccano(cella, q))) return n;
    for (const std::vector<IngombriRuota::Tratto>* linee : {&ingombri.tratti, &ingombri.tacche})
        for (const IngombriRuota::Tratto& l : *linee)
            if (conta(segmentoNelRiquadro(allargato(cella, l.mezzaLarghezza), l.a, l.b))) return n;
    for (const IngombriRuota::Cerchio& k : ingombri.cerchi)
        if (conta(distanzaDalRiquadro(cella, k.centro) < k.raggio)) return n;
    for (const IngombriRuota::Anello& k : ingombri.anelli)
        if (conta(attraversaAnello(cella, k))) return n;
    return n;
}

}  // namespace

// Unlike tocca, this also tests the ticks, through scontriNumero.
bool IngombriRuota::toccaNumero(const QRectF& r) const { return scontriNumero(*this, r, 1) > 0; }

// Same tests as scontriNumero without the ticks, returning at the first hit.
bool IngombriRuota::tocca(const QRectF& r) const {
    for (const std::vector<QRectF>* caselle : {&numeri, &riquadri})
        for (const QRectF& q : *caselle)
            if (siToccano(r, q)) return true;
    for (const Tratto& l : tratti)
        if (segmentoNelRiquadro(allargato(r, l.mezzaLarghezza), l.a, l.b)) return true;
    for (const Cerchio& k : cerchi)
        if (distanzaDalRiquadro(r, k.centro) < k.raggio) return true;
    for (const Anello& k : anelli)
        if (attraversaAnello(r, k)) return true;
    return false;
}

// Appends copies of what the wheel holds now; marks added to ingombri after this call are not seen
// by this stack.
void PilaGlifi::evita(const IngombriRuota& ingombri) {
    auto aggiungi = [](auto& a, const auto& b) { a.insert(a.end(), b.begin(), b.end()); };
    aggiungi(evitati_.numeri, ingombri.numeri);
    aggiungi(evitati_.riquadri, ingombri.riquadri);
    aggiungi(evitati_.tratti, ingombri.tratti);
    aggiungi(evitati_.cerchi, ingombri.cerchi);
    aggiungi(evitati_.anelli, ingombri.anelli);
}

QRectF PilaGlifi::riquadro(std::int16_t livello, double angolo, const QRectF& estensione,
                           PuntoSchermo* cella) const {
    // Example: raggio 1800, verso -1, passo 300, level 2 gives radius 1200.
    const float r = anello_.raggio + anello_.verso * anello_.passo * static_cast<float>(livello);
    const PuntoSchermo g = PuntoPolare(anello_.cx, anello_.cy, r, angolo);
    // The polar point becomes the centre of the cell, whose top-left corner is half a cell up and
    // left; estensione is shifted from that corner.
    const PuntoSchermo c{g.x - anello_.passo / 2, g.y - anello_.passo / 2};
    if (cella) *cella = c;
    return estensione.translated(c.x, c.y);
}

bool PilaGlifi::libero(const QRectF& riquadro) const {
    // Every box is widened by Margine, which keeps it 15 twips from the area's edge, from the
    // inner circle and from the obstacles. Because both boxes are widened, two glyph boxes stay at
    // least 30 twips apart.
    const QRectF largo = allargato(riquadro, Margine);
    if (area_ && !area_->contains(largo)) return false;
    if (fuori_ > 0 && distanzaDalRiquadro(largo, {anello_.cx, anello_.cy}) < fuori_) return false;
    for (const QRectF& altro : riquadri_)
        if (siToccano(largo, allargato(altro, Margine))) return false;
    return !evitati_.tocca(largo);
}

PostoGlifo PilaGlifi::aggiungi(double valore, double angolo, const QRectF& estensione,
                               std::optional<std::int16_t> livelloPreferito) {
    // An anello_.massimo below 1 is treated as 1.
    const std::int16_t massimo = std::max<std::int16_t>(1, anello_.massimo);
    // The closeness rule compares valore, not angolo, with the values and final levels of every
    // earlier glyph.
    const std::int16_t primo =
        livelloPreferito ? std::clamp<std::int16_t>(*livelloPreferito, 1, massimo)
                         : LivelloLibero(valore, valori_, livelli_, anello_.soglia, massimo);
    PostoGlifo posto{primo, angolo, {}};
    QRectF scelto = riquadro(primo, angolo, estensione, &posto.cella);
    if (!libero(scelto)) {
        // The nearest free place: the way a glyph moves along its level
        // (the arc, twips) plus half a cell for each level away.
        double migliore = -1;
        // Radius is linear in level, so the smallest absolute radius over levels 1..massimo lies
        // at one end. It gives the lower bound on the cost of a turn.
        const double rMinimo = std::min(std::fabs(anello_.raggio + anello_.verso * anello_.passo),
                                        std::fabs(anello_.raggio + anello_.verso * anello_.passo * massimo));
        // Up to 180 degrees each way in half-degree steps. A zero turn is tried only once.
        const int passiMassimi = static_cast<int>(180 / PassoScarto);
        for (int n = 0; n <= passiMassimi; ++n) {
            const double gradi = n * PassoScarto;
            for (int verso : {1, -1}) {
                if (n == 0 && verso < 0) continue;
                for (std::int16_t l = 1; l <= massimo; ++l) {
                    const double r = anello_.raggio + anello_.verso * anello_.passo * l;
                    // Example: at radius 1200, a 1-degree turn costs about 20.9 twips, and two
                    // levels away with passo 300 cost 300. A turn of up to about 14 degrees
                    // therefore beats a move of two levels.
                    const double costo =
                        std::fabs(r) * GradiInRadianti(gradi) + anello_.passo / 2 * std::abs(l - primo);
                    // Ties keep the earlier candidate: the smaller turn, the positive direction,
                    // then the lower level.
                    if (migliore >= 0 && costo >= migliore) continue;
                    PuntoSchermo cella;
                    const QRectF q = riquadro(l, angolo + verso * gradi, estensione, &cella);
                    if (!libero(q)) continue;
                    migliore = costo;
                    posto = {l, angolo + verso * gradi, cella};
                    scelto = q;
                }
            }
            // Farther turns only cost more.
            if (migliore >= 0 && rMinimo * GradiInRadianti(gradi) >= migliore) break;
        }
    }
    // When no free place exists, posto and scelto keep the first placement, and that box is still
    // recorded for later glyphs.
    valori_.push_back(valore);
    livelli_.push_back(posto.livello);
    riquadri_.push_back(scelto);
    return posto;
}

QRectF EstensioneNellaCella(const QRectF& e, double misura) {
    // Scales each edge from cell units; example: left 0.1 with misura 300 gives 30 twips.
    return QRectF(QPointF(e.left() * misura, e.top() * misura), QPointF(e.right() * misura, e.bottom() * misura));
}

double MisuraTraCerchi(float cx, float cy, PuntoSchermo centro, double misura, const QRectF& estensione,
                       double mezzaPenna, double r1, double r2) {
    // For size m, the box centred on centro and widened by half the pen plus 1 must have its
    // nearest point at r1 or beyond and its farthest corner at r2 or within.
    auto dentro = [&](double m) {
        const QRectF b = allargato(EstensioneNellaCella(estensione, m).translated(centro.x - m / 2, centro.y - m / 2),
                                   mezzaPenna + 1);
        // The nearest point of the box to the centre, and its farthest corner.
        const double nx = std::max({b.left() - cx, 0.0, cx - b.right()});
        const double ny = std::max({b.top() - cy, 0.0, cy - b.bottom()});
        const double fx = std::max(std::fabs(b.left() - cx), std::fabs(b.right() - cx));
        const double fy = std::max(std::fabs(b.top() - cy), std::fabs(b.bottom() - cy));
        return std::hypot(nx, ny) >= r1 && std::hypot(fx, fy) <= r2;
    };
    if (dentro(misura)) return misura;
    double lo = 0, hi = misura;
    // Thirty halvings narrow [0, misura] to misura / 2^30. lo takes only sizes that passed, so the
    // result is 0 when none does.
    for (int k = 0; k < 30; ++k) {
        const double m = (lo + hi) / 2;
        (dentro(m) ? lo : hi) = m;
    }
    return lo;
}

double AngoloNumeroCasa(double rotazione, double a, double b, std::int16_t modo) {
    return rotazione + PuntoMedio(a, b, modo);
}

void OmbraAnello(Canvas& c, float cx, float cy, float r, bool incavato) {
    // Swapping start and end puts the shadow on the opposite arc for a sunk ring.
    const double da = incavato ? OmbraA : OmbraDa;
    const double a = incavato ? OmbraDa : OmbraA;
    // Each arc's centre moves t twips right and down. Arcs past t = 25 pass no colour, so the
    // canvas's own colour is used.
    for (int t = 1; t <= 40; ++t)
        c.Circle(cx + t, cy + t, r, t <= 25 ? std::optional<VbColor>(vbButtonShadow) : std::nullopt, da, a);
}

// Example: spessore 2 gives TwipsPerPixel twips either side of the line.
double mezzaPenna(int spessore) { return spessore * static_cast<double>(TwipsPerPixel) / 2; }

void NumeroCasa(Canvas& c, float cx, float cy, float r, double angolo, int h, bool soloAvanti,
                IngombriRuota& ingombri, float dentro, float fuori) {
    const QString testo = Canvas::numberText(h);
    const QSizeF misura(c.TextWidth(testo), c.TextHeight(testo));
    auto cella = [&](float raggio, double a) {
        const PuntoSchermo p = PuntoPolare(cx, cy, raggio, a);
        // The cell is the measured size of the text, its corner 70 twips up and left of the polar
        // point.
        return QRectF(QPointF(p.x - 70, p.y - 70), misura);
    };
    // Its own place, or the nearest free one: along the ring (past it only,
    // for a number that follows its cusp) and across it.
    QRectF scelta = cella(r, angolo);
    double migliore = -1;
    // The counts of steps across truncate; for example, dentro 100 gives 3 steps of 30. rMinimo,
    // the innermost radius tried (at least 1), bounds the cost of a turn.
    const int passiDentro = static_cast<int>(dentro / PassoNumero);
    const int passiFuori = static_cast<int>(fuori / PassoNumero);
    const double rMinimo = std::max(1.0f, r - passiDentro * PassoNumero);
    for (int n = 0; n <= static_cast<int>(ScartoNumero / PassoScarto); ++n) {
        const double gradi = n * PassoScarto;
        // Farther turns only cost more.
        if (migliore >= 0 && rMinimo * GradiInRadianti(gradi) >= migliore) break;
        for (int verso : {1, -1}) {
            if (verso < 0 && (n == 0 || soloAvanti)) continue;
            for (int k = -passiDentro; k <= passiFuori; ++k) {
                const float raggio = r + static_cast<float>(k) * PassoNumero;
                // Example: at radius 3050, a 2-degree turn costs about 106 twips, while one step
                // across costs 30.
                const double costo = raggio * GradiInRadianti(gradi) + std::abs(k) * PassoNumero;
                if (migliore >= 0 && costo >= migliore) continue;
                const QRectF q = cella(raggio, angolo + verso * gradi);
                // The clearance is tested with the cell widened by Margine, but the unwidened cell
                // is what gets stored.
                if (ingombri.toccaNumero(allargato(q, Margine))) continue;
                migliore = costo;
                scelta = q;
            }
        }
    }
    // The fallback counts every hit with no limit and keeps a cell only when it meets strictly
    // fewer, so the first in scan order wins ties.
    if (migliore < 0) {
        // Nowhere clear: where it meets the fewest marks, nearest first.
        int meno = scontriNumero(ingombri, allargato(scelta, Margine));
        for (int n = 0; n <= static_cast<int>(ScartoNumero / PassoScarto) && meno > 0; ++n) {
            for (int verso : {1, -1}) {
                if (verso < 0 && (n == 0 || soloAvanti)) continue;
                for (int k = -passiDentro; k <= passiFuori; ++k) {
                    const QRectF q = cella(r + static_cast<float>(k) * PassoNumero, angolo + verso * n * PassoScarto);
                    const int scontri = scontriNumero(ingombri, allargato(q, Margine));
                    if (scontri < meno) {
                        meno = scontri;
                        scelta = q;
                    }
                }
            }
        }
    }
    // The group spans positioning and printing, so the number is recorded as one named part.
    const CanvasGroup parte(c, QStringLiteral("NumeroCasa"));
    c.setCurrentX(scelta.x());
    c.setCurrentY(scelta.y());
    // The cell is added before printing, so numbers placed later keep clear of it.
    ingombri.numeri.push_back(scelta);
    c.PrintNumber(h);
}

double RaggioOltre(const std::vector<QRectF>& riquadri, float cx, float cy) {
    // With no boxes the result is 0.
    double r = 0;
    for (const QRectF& q : riquadri)
        for (const QPointF& p : {q.topLeft(), q.topRight(), q.bottomLeft(), q.bottomRight()})
            r = std::max(r, std::hypot(p.x() - cx, p.y() - cy));
    return r;
}

void CerchioMezzocielo(Canvas& c, PuntoSchermo centro, float r) {
    const CanvasGroup parte(c, QStringLiteral("CerchioMezzocielo"));
    c.Circle(centro.x, centro.y, r);
}

IngombriRuota::Cerchio DiscoMezzocielo(PuntoSchermo centro, float r, int spessore) {
    // The disc's radius grows by half the pen, so glyphs also keep off the stroke's outer half.
    return {centro, r + mezzaPenna(spessore)};
}

std::array<IngombriRuota::Tratto, 2> BarbeAscendente(PuntoSchermo e, float lunghezza, double angolo,
                                                     int spessore) {
    const double theta = GradiInRadianti(angolo);
    std::array<IngombriRuota::Tratto, 2> barbe;
    for (std::size_t k = 0; k < 2; ++k) {
        // Each barb runs lunghezza twips from e, at the cusp's angle plus the barb's offset.
        const double barba = k == 0 ? BarbaSinistra : BarbaDestra;
        barbe[k] = {e, {CoordX(e.x, e.y, lunghezza, theta + barba), CoordY(e.x, e.y, lunghezza, theta + barba)},
                    mezzaPenna(spessore)};
    }
    return barbe;
}

void FrecciaAscendente(Canvas& c, PuntoSchermo e, float lunghezza, double angolo) {
    const CanvasGroup parte(c, QStringLiteral("FrecciaAscendente"));
    // The barbs use the canvas's current DrawWidth; an obstacle from BarbeAscendente matches the
    // drawing only when it is given the same spessore.
    for (const IngombriRuota::Tratto& b : BarbeAscendente(e, lunghezza, angolo, c.DrawWidth()))
        c.Line(b.a.x, b.a.y, b.b.x, b.b.y);
}

}  // namespace orvandi
