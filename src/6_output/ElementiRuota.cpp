/*
 * Draws the parts of a chart wheel: the zodiac band, the house cusps into the centre or on a ring,
 * and body glyphs stacked on a ring. Each drawing step records what it covers in IngombriRuota
 * (rings, ticks, boxes, strokes, circles, number places), and later steps read that record to keep
 * clear. Cusps and house numbers must therefore be drawn before CorpiSuAnello, which avoids
 * everything recorded so far. Per-point values are optional: a longitude or an ascension in hours
 * times 15, with empty entries skipped. StatoTrovato saves the canvas font and colour for its
 * scope and restores them on exit.
 */
#include "6_output/ElementiRuota.h"

#include <algorithm>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/GlifoSimbolo.h"
#include "2_platform/FontNames.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {

// With no colour the line takes the canvas's foreground colour.
void linea(Canvas& c, PuntoSchermo a, PuntoSchermo b, std::optional<VbColor> colore = std::nullopt) {
    c.Line(a.x, a.y, b.x, b.y, colore);
}

}  // namespace

bool CuspideAngolare(int casa) { return casa == 1 || casa == 4 || casa == 7 || casa == 10; }

void ImpostaFont(Canvas& c, const FontRuota& font) {
    c.setFontName(QString::fromLatin1(font.nome));
    c.setFontSize(font.punti);
}

StatoTrovato::StatoTrovato(Canvas& c)
    : c_(c), font_(c.FontName()), misura_(roundHalfEven(c.FontSize())), colore_(c.ForeColor()) {}

StatoTrovato::~StatoTrovato() {
    c_.setForeColor(colore_);
    c_.setFontName(font_);
    c_.setFontSize(misura_);
}

std::optional<double> OreAscensione(const TipoCorpo& k, std::int32_t modo) {
    // Mode 2 selects AO, any other mode AR; a value that is no number yields nothing and the point
    // is left off.
    const Variant& v = modo == 2 ? k.AO : k.AR;
    if (!v.isNumber()) return std::nullopt;
    return v.number();
}

ValoriPunti LongitudiniPunti(const PuntiRuota& punti) {
    ValoriPunti v;
    for (std::size_t i = 0; i < punti.size(); ++i) v[i] = punti[i].Corpo.Longitudine;
    return v;
}

ValoriPunti AscensioniPunti(const PuntiRuota& punti, std::int32_t modo) {
    ValoriPunti v;
    for (std::size_t i = 0; i < punti.size(); ++i)
        if (const auto ore = OreAscensione(punti[i].Corpo, modo)) v[i] = 15 * *ore;
    return v;
}

ValoriCuspidi LongitudiniCuspidi(const TipoCase& cuspidi) {
    ValoriCuspidi v;
    // House h goes to slot h - 1, so the Ascendant is slot 0.
    for (std::size_t h = 1; h <= 12; ++h) v[h - 1] = cuspidi(h).Longitudine;
    return v;
}

ValoriCuspidi AscensioniCuspidi(const TipoCase& cuspidi, std::int32_t modo) {
    ValoriCuspidi v;
    for (std::size_t h = 1; h <= 12; ++h)
        if (const auto ore = OreAscensione(cuspidi(h), modo)) v[h - 1] = 15 * *ore;
    return v;
}

void FasciaZodiacale(Canvas& c, float cx, float cy, const FasciaZodiaco& f, double rotazione,
                     IngombriRuota& ingombri) {
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    // The font matters only for the letter signs; with glyph colours the signs are vector glyphs.
    if (!f.coloriGlifi) ImpostaFont(c, f.font);
    // Half the pen width widens each recorded ring and tick so neighbours keep clear of the
    // stroke, not just its centre line.
    const double mezzaPennaTratti = mezzaPenna(c.DrawWidth());
    if (f.cerchioInterno) {
        c.Circle(cx, cy, f.r1);
        ingombri.anelli.push_back({.centro = {cx, cy}, .raggio = f.r1, .mezzaLarghezza = mezzaPennaTratti});
    }
    if (f.cerchioEsterno) {
        c.Circle(cx, cy, f.r2);
        ingombri.anelli.push_back({.centro = {cx, cy}, .raggio = f.r2, .mezzaLarghezza = mezzaPennaTratti});
    }
    const double mezzaPennaSegno = mezzaPenna(f.opzioniGlifi.larghezzaSegno);
    auto tacca = [&](float da, float a, double angolo) {
        const PuntoSchermo p = P(da, angolo), q = P(a, angolo);
        linea(c, p, q);
        ingombri.tacche.push_back({.a = p, .b = q, .mezzaLarghezza = mezzaPennaTratti});
    };
    for (int k = 0; k < 12; ++k) {
        // Sign k starts 30 k degrees after the rotation.
        const double a = rotazione + 30 * k;
        const std::optional<VbColor> colore =
            f.coloriGlifi ? std::optional<VbColor>((*f.coloriGlifi)[static_cast<std::size_t>(k)]) : std::nullopt;
        linea(c, P(f.r1, a), P(f.r2, a), colore);
        if (f.tacche) {
            // Ticks at 5, 10 and 15 degrees into the sign; the 15-degree one reaches 200 instead
            // of 150.
            const CanvasGroup tacche(c, QStringLiteral("TaccheGradi"));
            tacca(f.r1 + 20, f.r1 + 150, a + 5);
            tacca(f.r1 + 20, f.r1 + 150, a + 10);
            tacca(f.r1 + 20, f.r1 + 200, a + 15);
        }
        if (colore) {
            const PuntoSchermo q = P(f.r1 + 350, a + 15);
            // The glyph size is fitted between the two circles, at most 500, and the cell is
            // centred on the point at mid-sign.
            const double m =
                MisuraTraCerchi(cx, cy, q, 500, EstensioneGlifo(glifoSegno(k)), mezzaPennaSegno, f.r1, f.r2);
            GlifoSimbolo(c, glifoSegno(k), m, q.x - m / 2, q.y - m / 2, *colore, f.opzioniGlifi);
            ingombri.riquadri.push_back(
                EstensioneNellaCella(EstensioneGlifo(glifoSegno(k)), m).translated(q.x - m / 2, q.y - m / 2));
            // Pen width back to 1 before the next sign's boundary line.
            c.setDrawWidth(1);
        } else {
            // Letter signs are printed from 160 up and left of the mid-sign point, and their box
            // is measured from the text.
            const PuntoSchermo q = P(f.r1 + 200, a + 15);
            const CanvasGroup segno(c, QString::fromLatin1(definizioneGlifo(glifoSegno(k)).nome));
            c.setCurrentX(q.x - 160);
            c.setCurrentY(q.y - 160);
            ingombri.riquadri.emplace_back(q.x - 160, q.y - 160, c.TextWidth(signLetter(k)),
                                           c.TextHeight(signLetter(k)));
            c.Print(signLetter(k));
        }
        if (f.tacche) {
            const CanvasGroup tacche(c, QStringLiteral("TaccheGradi"));
            tacca(f.r1 + f.inizioTacche, f.r1 + 150, a + 20);
            tacca(f.r1 + f.inizioTacche, f.r1 + 150, a + 25);
        }
    }
}

// E.g. r1 = 2000, r2 = 3000: minor cusps end at 2000, angular ones at 3400 and the MC circle sits
// at 3200.
MisureCuspidi CuspidiAttornoFascia(float r1, float r2) {
    MisureCuspidi m;
    m.a = r1;
    m.aAngoli = r2 + 400;
    m.centroCerchio = r2 + 200;
    m.fontNumeri = FontNumeri;
    return m;
}

void CuspidiInterne(Canvas& c, float cx, float cy, const MisureCuspidi& m, const TipoCase& cuspidi,
                    double rotazione, bool caseIndefinite, IngombriRuota& ingombri) {
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    // House h's screen angle is the rotation plus its cusp longitude.
    auto angolo = [&](int h) { return rotazione + cuspidi(static_cast<std::size_t>(h)).Longitudine; };
    if (m.fontNumeri) ImpostaFont(c, *m.fontNumeri);
    // The arrow and the circle are gathered before anything is drawn: a
    // house number keeps clear of them even when it comes first.
    const int spessore = m.spessoreAngoli > 0 ? m.spessoreAngoli : c.DrawWidth();
    for (const IngombriRuota::Tratto& b : BarbeAscendente(P(m.aAngoli, angolo(1)), m.freccia, angolo(1), spessore))
        ingombri.tratti.push_back(b);
    ingombri.cerchi.push_back(DiscoMezzocielo(P(m.centroCerchio, angolo(10)), m.cerchio, spessore));
    for (int h = 1; h <= 12; ++h) {
        // With undefined houses only the four angular cusps are drawn, and no numbers.
        if (caseIndefinite && !CuspideAngolare(h)) continue;
        const double a = angolo(h);
        if (CuspideAngolare(h)) {
            // Angular cusps take the thick pen when one is set; the others go back to 1.
            if (m.spessoreAngoli > 0) c.setDrawWidth(m.spessoreAngoli);
            linea(c, P(m.da, a), P(m.aAngoli, a));
            if (h == 1) FrecciaAscendente(c, P(m.aAngoli, a), m.freccia, a);
            if (h == 10) CerchioMezzocielo(c, P(m.centroCerchio, a), m.cerchio);
        } else {
            if (m.spessoreAngoli > 0) c.setDrawWidth(1);
            linea(c, P(m.da, a), P(m.a, a));
        }
        if (caseIndefinite) continue;
        const double lon = cuspidi(static_cast<std::size_t>(h)).Longitudine;
        // The next cusp wraps: house 12 pairs with house 1, which places its number between the
        // two.
        const double lonDopo = cuspidi(static_cast<std::size_t>(h % 12 + 1)).Longitudine;
        NumeroCasa(c, cx, cy, m.raggioNumeri, AngoloNumeroCasa(rotazione, lon, lonDopo, 0), h, false, ingombri,
                   m.numeriDentro, m.numeriFuori);
    }
    // The pen returns to 1 so later drawings do not inherit the thick pen.
    if (m.spessoreAngoli > 0) c.setDrawWidth(1);
}

void CuspidiSuAnello(Canvas& c, float cx, float cy, const AnelloCuspidi& anello, const ValoriCuspidi& valori,
                     double rotazione, bool soloAngoli, IngombriRuota& ingombri) {
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    if (anello.fontNumeri) ImpostaFont(c, *anello.fontNumeri);
    // As for the cusps into the centre: the marks first.
    if (valori[0])
        for (const IngombriRuota::Tratto& b :
             BarbeAscendente(P(anello.a, *valori[0] + rotazione), 180, *valori[0] + rotazione, c.DrawWidth()))
            ingombri.tratti.push_back(b);
    if (valori[9])
        ingombri.cerchi.push_back(DiscoMezzocielo(P(anello.a - 180, *valori[9] + rotazione), 180, c.DrawWidth()));
    for (int h = 1; h <= 12; ++h) {
        if (soloAngoli && !CuspideAngolare(h)) continue;
        const std::optional<double>& v = valori[static_cast<std::size_t>(h - 1)];
        // A cusp with no value draws nothing and puts no number.
        if (!v) continue;
        const double t = *v + rotazione;
        linea(c, P(anello.da, t), P(anello.a, t));
        if (h == 1) FrecciaAscendente(c, P(anello.a, t), 180, t);
        if (h == 10) CerchioMezzocielo(c, P(anello.a - 180, t), 180);
        if (soloAngoli) continue;
        // Slot h % 12 is the next house (house 12 reads slot 0); when it is missing the number is
        // placed on the cusp's own value.
        const std::optional<double>& dopo = valori[static_cast<std::size_t>(h % 12)];
        NumeroCasa(c, cx, cy, anello.raggioNumero, AngoloNumeroCasa(rotazione, *v, dopo.value_or(*v), 3), h, true,
                   ingombri, anello.numeriDentro, anello.numeriFuori);
    }
}

RoutineGlifi GlifiVettoriali() {
    // Extent and drawing both come from the body's vector glyph scaled to the cell size s.
    return {.estensione =
                [](const Canvas&, int punto, double s) {
                    return EstensioneNellaCella(EstensioneGlifo(glifoCorpo(punto)), s);
                },
            .disegna =
                [](Canvas& c, int punto, double s, float x, float y, VbColor colore) {
                    GlifoSimbolo(c, glifoCorpo(punto), s, x, y, colore);
                }};
}

RoutineGlifi LettereSimbolo() {
    return {.estensione =
                [](const Canvas& c, int punto, double) {
                    // Points are 1-based while bodyLetter counts from 0. The letter's extent
                    // ignores s and comes from the text size.
                    const QString lettera = bodyLetter(punto - 1);
                    return QRectF(0, 0, c.TextWidth(lettera), c.TextHeight(lettera));
                },
            .disegna =
                [](Canvas& c, int punto, double, float, float, VbColor) {
                    const CanvasGroup glifo(c, QString::fromLatin1(definizioneGlifo(glifoCorpo(punto)).nome));
                    // Printed at the canvas's current position, which CorpiSuAnello sets to the
                    // cell before calling; the x, y arguments are not read.
                    c.Print(bodyLetter(punto - 1));
                },
            .font = FontSimboli};
}

AnelloCorpi CorpiRuotaEclittica() {
    // Glyphs stack inward from radius 2450 in cells of 350, with their deepest level computed from
    // where the ecliptic wheel's cusps start.
    return {.raggio = 2450,
            .verso = -1,
            .passo = 350,
            .soglia = 8,
            .massimo = LivelloMassimo(2450, 350, CuspidiRuotaEclittica.da),
            .fuoriDaiNumeri = true};
}

ColoriCorpi ColoreUnico(VbColor colore) {
    ColoriCorpi colori;
    // Every point gets the same colour.
    colori.fill(colore);
    return colori;
}

namespace {

// The tick of a glyph on a ring: from the ring half a cell towards it.
IngombriRuota::Tratto taccaSullAnello(float cx, float cy, const AnelloCorpi& anello, double angolo, int spessore) {
    // E.g. radius 2450, inward, cell 350: the tick runs from 2450 to 2275.
    return {.a = PuntoPolare(cx, cy, anello.raggio, angolo),
            .b = PuntoPolare(cx, cy, anello.raggio + anello.verso * anello.passo / 2, angolo),
            .mezzaLarghezza = mezzaPenna(spessore)};
}

}  // namespace

void TaccheCorpi(const Canvas& c, float cx, float cy, const ValoriPunti& valori, double rotazione, const AnelloCorpi& anello,
                 IngombriRuota& ingombri) {
    // Records the footprints of the ticks without drawing them; only the first 12 points and the
    // extra glyphs have ticks.
    for (std::size_t i = 0; i < 12; ++i)
        if (valori[i]) ingombri.tacche.push_back(taccaSullAnello(cx, cy, anello, *valori[i] + rotazione, c.DrawWidth()));
    for (const AltroGlifo& g : anello.altri)
        ingombri.tacche.push_back(taccaSullAnello(cx, cy, anello, g.valore + rotazione, c.DrawWidth()));
}

void CorpiSuAnello(Canvas& c, float cx, float cy, PuntiRuota& punti, const ValoriPunti& valori, double rotazione,
                   const AnelloCorpi& anello, const ColoriCorpi& colori, IngombriRuota& ingombri) {
    if (anello.glifi.font) ImpostaFont(c, *anello.glifi.font);
    // The hub where the house numbers stand, and the last level inward
    // whose cells stay out of it.
    const double mozzo = anello.fuoriDaiNumeri ? RaggioOltre(ingombri.numeri, cx, cy) : 0;
    std::int16_t massimo = anello.massimo;
    // Only an inward ring can reach the hub, so only then is its deepest level capped to stay
    // outside it.
    if (mozzo > 0 && anello.verso < 0)
        massimo = std::min(massimo, LivelloMassimo(anello.raggio, anello.passo, mozzo));
    PilaGlifi pila({.cx = cx,
                    .cy = cy,
                    .raggio = anello.raggio,
                    .verso = anello.verso,
                    .passo = anello.passo,
                    .soglia = anello.soglia,
                    .massimo = massimo});
    // The stack is kept inside the canvas only when the canvas reports a size.
    if (c.ScaleWidth() > 0 && c.ScaleHeight() > 0) pila.limita(QRectF(0, 0, c.ScaleWidth(), c.ScaleHeight()));
    for (const QRectF& coperta : anello.coperte) pila.evita(coperta);
    // Avoids everything recorded so far, which is why cusps and numbers must be drawn first.
    pila.evita(ingombri);
    if (mozzo > 0) pila.tieniFuori(mozzo);
    // The tick on the ring, then the glyph's place in the stacking.
    auto posto = [&](double valore, double a, const QRectF& estensione, std::optional<std::int16_t> preferito) {
        const IngombriRuota::Tratto t = taccaSullAnello(cx, cy, anello, a, c.DrawWidth());
        {
            const CanvasGroup tacca(c, QStringLiteral("TaccaCorpo"));
            c.Line(t.a.x, t.a.y, t.b.x, t.b.y);
        }
        const PostoGlifo p = pila.aggiungi(valore, a, estensione, preferito);
        c.setCurrentX(p.cella.x);
        c.setCurrentY(p.cella.y);
        return p;
    };
    // Points 13 and 14 get ring coordinates for the aspect lines but no tick or glyph.
    for (int i = 1; i <= 14; ++i) {
        const std::optional<double>& v = valori[static_cast<std::size_t>(i - 1)];
        if (!v) continue;
        TipoPuntoRuota& p = punti[static_cast<std::size_t>(i - 1)];
        const double a = *v + rotazione;
        const PuntoSchermo anelloPunto = PuntoPolare(cx, cy, anello.raggio, a);
        // These coordinates are what LineeAspetti draws the aspect lines between.
        p.X = anelloPunto.x;
        p.Y = anelloPunto.y;
        if (i > 12) continue;
        std::optional<std::int16_t> preferito;
        if (anello.livelli) preferito = (*anello.livelli)[static_cast<std::size_t>(i - 1)];
        const PostoGlifo g = posto(*v, a, anello.glifi.estensione(c, i, anello.passo), preferito);
        // The level actually used is kept on the point.
        p.Livello = g.livello;
        anello.glifi.disegna(c, i, anello.passo, g.cella.x, g.cella.y, colori[static_cast<std::size_t>(i - 1)]);
    }
    for (const AltroGlifo& altro : anello.altri) {
        const PostoGlifo g = posto(altro.valore, altro.valore + rotazione,
                                   EstensioneNellaCella(EstensioneGlifo(altro.glifo), anello.passo), altro.livello);
        GlifoSimbolo(c, altro.glifo, anello.passo, g.cella.x, g.cella.y, altro.colore);
    }
    // Glyph boxes are recorded last so later rings and labels avoid them.
    ingombri.riquadri.insert(ingombri.riquadri.end(), pila.riquadri().begin(), pila.riquadri().end());
}

}  // namespace orvandi
