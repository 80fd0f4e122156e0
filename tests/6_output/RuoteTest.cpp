// The aspect rule and lines, the wheel geometry and stacking, and the two
// wheels of the positions window on recorded primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "1_calc/Primitive.h"
#include "6_output/AspettoInOrbita.h"
#include "6_output/Ruote.h"
#include "6_output/RuotaTema.h"
#include "2_platform/RecordingCanvas.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "fixtures/GlyphBoxes.h"
#include "6_output/GlifoSimbolo.h"

using namespace orvandi;

namespace {

class Ruote : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoVek();
        preparaTabellaAspetti();  // the five majors, orb 2.5
        tema.Day = 2451544.5;
        tema.OraL = 12;
        tema.Lat = 45;
        // Cusps I 20, II 50, III 80, X 290, XI 320, XII 350; the bodies far apart.
        const double cuspidi[] = {20, 50, 80, 290, 320, 350};
        for (std::size_t k = 1; k <= 6; ++k) pos.Cuspidi(k).Longitudine = cuspidi[k - 1];
        for (std::size_t i = 1; i <= 11; ++i) pos.Corpi(i).Longitudine = 25.0 * static_cast<double>(i) + 3;
        pos.LunaNeraVera.Longitudine = 310;
        pos.LunaNeraMedia.Longitudine = 305;
    }
    void TearDown() override { resetStatoVek(); }

    // Lines drawn from radius r1 to radius r2 around the centre.
    static int lineeRadiali(const RecordingCanvas& c, double cx, double cy, double r1, double r2) {
        int n = 0;
        for (const Primitive& p : c.primitives(Primitive::Line))
            if (std::fabs(std::hypot(p.x1 - cx, p.y1 - cy) - r1) < 0.5 &&
                std::fabs(std::hypot(p.x2 - cx, p.y2 - cy) - r2) < 0.5)
                ++n;
        return n;
    }

    TipoTema tema;
    TipoPosizioni pos;
    OpzioniRuota opzioni;
};

TipoPuntoRuota punto(double lon, float x = 0, float y = 0) {
    TipoPuntoRuota p;
    p.Corpo.Longitudine = lon;
    p.X = x;
    p.Y = y;
    return p;
}

}  // namespace

TEST_F(Ruote, AspectRuleAndLines) {
    EXPECT_EQ(SeparazioneAspetto(350, 10), 20);
    EXPECT_EQ(SeparazioneAspetto(10, 350), 20);
    EXPECT_EQ(SeparazioneAspetto(0, 180), 180);
    EXPECT_TRUE(AspettoInOrbita(SeparazioneAspetto(0.5, 58), 1));  // 57.5: the lower bound counts
    EXPECT_FALSE(AspettoInOrbita(SeparazioneAspetto(0, 57.4), 1));
    EXPECT_TRUE(AspettoInOrbita(62.5, 1));
    EXPECT_FALSE(AspettoInOrbita(62.5 + 1e-9, 1));

    struct Caso {
        double l1, l2;
        float orbita;
        std::vector<VbColor> colori;  // the lines drawn, in order
    };
    const VbColor fg = 0x123456;
    const std::vector<Caso> casi = {
        {0.5, 58, 2.5f, {0xFF0000}},       // sextile, blue
        {0, 57.4, 2.5f, {}},               // none
        {0, 180, 0.0f, {0xFF0000}},        // opposition at orb 0
        {100, 100, 2.5f, {fg}},            // conjunction, the foreground colour
        {10, 100, 2.5f, {0xFF}},           // square, red
        {0, 42, 5.0f, {fg, fg}},           // Novile then SemiQuadratura, both selected
        {0, 60, -1.0f, {}},                // a negative orb finds nothing
    };
    vek.SelezioneAspetti[6] = true;
    vek.SelezioneAspetti[7] = true;
    for (const Caso& caso : casi) {
        vek.Orbita = caso.orbita;
        RecordingCanvas c;
        c.setForeColor(fg);
        const TipoPuntoRuota punti[] = {punto(caso.l1, 10, 20), punto(caso.l2, 30, 40)};
        LineeAspetti(c, punti);
        ASSERT_EQ(c.primitives().size(), caso.colori.size()) << caso.l1 << " " << caso.l2;
        for (std::size_t k = 0; k < caso.colori.size(); ++k) {
            EXPECT_EQ(c.primitives()[k].color, caso.colori[k]);
            EXPECT_EQ(c.primitives()[k].x1, 10);
            EXPECT_EQ(c.primitives()[k].y2, 40);
        }
    }
    // Kinds not selected draw nothing; one colour for all on request.
    vek.Orbita = 2.5f;
    RecordingCanvas c;
    const TipoPuntoRuota punti[] = {punto(0), punto(30), punto(150)};  // SemiSestile, Quinconce, TRIGONO
    LineeAspetti(c, punti, 0x808080);
    ASSERT_EQ(c.primitives().size(), 1u);
    EXPECT_EQ(c.primitives()[0].color, 0x808080u);

    // The aspects the wheels draw and the page lists: pairs i < j in table
    // order, every selected kind of a pair in kind order.
    vek.Orbita = 5;
    const TipoPuntoRuota quattro[] = {punto(0), punto(42), punto(120), punto(300)};
    auto come = [](const std::vector<AspettoTraPunti>& v) {
        std::vector<std::array<std::size_t, 3>> t;
        for (const AspettoTraPunti& a : v) t.push_back({a.i, a.j, static_cast<std::size_t>(a.k)});
        return t;
    };
    // 0-42 Novile and SemiQuadratura, 0-120 trine, 0-300 sextile, 42-300
    // 102 (nothing selected), 120-300 opposition; 42-120 is 78 (BiNovile, not selected).
    EXPECT_EQ(come(AspettiTraPunti(quattro)), (std::vector<std::array<std::size_t, 3>>{
                                                  {0, 1, 6}, {0, 1, 7}, {0, 2, 3}, {0, 3, 1}, {2, 3, 4}}));
    EXPECT_EQ(AspettiSelezionati(42), (std::vector<int>{6, 7}));
    EXPECT_EQ(AspettiSelezionati(42, 7), (std::vector<int>{7}));
}

TEST_F(Ruote, PolarPlacementAndStacking) {
    auto vicino = [](PuntoSchermo p, double x, double y) {
        EXPECT_NEAR(p.x, x, 0.01);
        EXPECT_NEAR(p.y, y, 0.01);
    };
    vicino(PuntoPolare(7200, 3650, 1000, 0), 6200, 3650);   // 0 on the left
    vicino(PuntoPolare(7200, 3650, 1000, 90), 7200, 4650);  // 90 down
    vicino(PuntoPolare(7200, 3650, 1000, 450), 7200, 4650); // never reduced
    vicino(PuntoPolare(7500, 3900, 2000, 180), 9500, 3900);

    EXPECT_TRUE(Vicini(358, 3, 8));
    EXPECT_FALSE(Vicini(100, 108, 8));
    EXPECT_FALSE(Vicini(0, 352, 8));
    EXPECT_TRUE(Vicini(100, 107.9, 8));
    EXPECT_TRUE(Vicini(354, 0, 7));
    EXPECT_FALSE(Vicini(0, 7, 7));

    EXPECT_EQ(LivelloMassimo(2450, 350, 800), 4);
    EXPECT_EQ(LivelloMassimo(1800, 300, 500), 3);
    EXPECT_EQ(LivelloMassimo(3250, 300, 2200), 3);

    // 100, 107, 114, 110: each on the lowest free ring.
    std::vector<double> angoli;
    std::vector<std::int16_t> livelli;
    for (double a : {100.0, 107.0, 114.0, 110.0}) {
        livelli.push_back(LivelloLibero(a, angoli, livelli, 8, 4));
        angoli.push_back(a);
    }
    EXPECT_EQ(livelli, (std::vector<std::int16_t>{1, 2, 1, 3}));
}

TEST_F(Ruote, EclipticWheelSignsCuspsNumbersAndWidth) {
    RecordingCanvas c;
    c.setDrawWidth(1);
    DisegnaRuota(c, tema, pos, opzioni);
    // Aries' boundary on the left of the centre, in QBColor(12).
    bool ariete = false;
    for (const Primitive& p : c.primitives(Primitive::Line))
        if (p.color == QBColor(12) && std::fabs(p.x1 - 4750) < 0.01 && std::fabs(p.x2 - 4100) < 0.01 &&
            std::fabs(p.y1 - 3650) < 0.01)
            ariete = true;
    EXPECT_TRUE(ariete);
    // Twelve cusp lines from radius 800: four to 3600, eight to 2450.
    EXPECT_EQ(lineeRadiali(c, 7200, 3650, 800, 3600), 4);
    EXPECT_EQ(lineeRadiali(c, 7200, 3650, 800, 2450), 8);
    // The number of house XII (cusps at 350 and 20) at the angle 5, radius 900.
    const PuntoSchermo n = PuntoPolare(7200, 3650, 900, 365);
    bool dodici = false;
    for (const Primitive& p : c.primitives(Primitive::Text))
        if (p.text == " 12 " && std::fabs(p.x1 - (n.x - 70)) < 0.01 && std::fabs(p.y1 - (n.y - 70)) < 0.01)
            dodici = true;
    EXPECT_TRUE(dodici);
    EXPECT_EQ(c.primitives(Primitive::Text).size(), 12u);
    // The shaded ring and both shadows.
    int ombre = 0;
    for (const Primitive& p : c.primitives(Primitive::Circle))
        if (p.color == vbButtonShadow) ++ombre;
    EXPECT_EQ(ombre, 50);
    EXPECT_EQ(c.DrawWidth(), 1);
    EXPECT_EQ(c.FillStyle(), vbFSTransparent);

    // The Ascendant on the left when the wheel is turned by 360 minus it.
    RecordingCanvas r;
    opzioni.angolo = 340;
    const PuntiRuota punti = DisegnaRuota(r, tema, pos, opzioni);
    EXPECT_NEAR(punti[12].X, 7200 - 2450, 0.01);
    EXPECT_NEAR(punti[12].Y, 3650, 0.01);
    bool sinistra = false;
    for (const Primitive& p : r.primitives(Primitive::Line))
        if (std::fabs(p.x1 - 6400) < 0.01 && std::fabs(p.x2 - 3600) < 0.01 && std::fabs(p.y2 - 3650) < 0.01 &&
            p.state.drawWidth == 2)
            sinistra = true;
    EXPECT_TRUE(sinistra);

    // Plain colour mode: no grey ring, no circle of radius 3100, no outer shadow.
    RecordingCanvas piatta;
    opzioni.modoColori = 1;
    DisegnaRuota(piatta, tema, pos, opzioni);
    ombre = 0;
    for (const Primitive& p : piatta.primitives(Primitive::Circle)) {
        EXPECT_NE(p.radius, 3100);
        if (p.color == vbButtonShadow) ++ombre;
    }
    EXPECT_EQ(ombre, 25);
}

TEST_F(Ruote, EclipticWheelStacksBodiesAndNodes) {
    // Sun 100, Moon 107, Mercury 114, Venus 110: rings 1, 2, 1, 3.
    const double lon[] = {100, 107, 114, 110};
    for (std::size_t i = 0; i < 4; ++i) pos.Corpi(i + 1).Longitudine = lon[i];
    RecordingCanvas c;
    PuntiRuota punti = DisegnaRuota(c, tema, pos, opzioni);
    EXPECT_EQ(punti[0].Livello, 1);
    EXPECT_EQ(punti[1].Livello, 2);
    EXPECT_EQ(punti[2].Livello, 1);
    EXPECT_EQ(punti[3].Livello, 3);
    // The Sun's dot at the centre of its cell, radius 2100.
    int soli = 0;
    for (const Primitive& p : c.primitives(Primitive::Point)) {
        if (p.state.drawWidth != 3) continue;
        ++soli;
        EXPECT_NEAR(std::hypot(p.x1 - 7200, p.y1 - 3650), 2100, 0.01);
        EXPECT_EQ(p.color, QBColor(14));
    }
    EXPECT_EQ(soli, 1);

    // Eight bodies within 8 degrees never go into the hub where the house
    // numbers stand (ring 4, glyph centre 1050, lies among them): the first
    // three take rings 1 to 3, the others, which ring 3 cannot hold at
    // their own angles, are turned aside.
    for (std::size_t i = 1; i <= 8; ++i) pos.Corpi(i).Longitudine = 200 + 0.5 * static_cast<double>(i);
    c.forget();
    punti = DisegnaRuota(c, tema, pos, opzioni);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_LE(punti[i].Livello, 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(punti[i].Livello, static_cast<int>(i) + 1);
    EXPECT_TRUE(orvandi::testing::overlaps(orvandi::testing::bodyGlyphBoxes(c)).empty());
    EXPECT_TRUE(orvandi::testing::glyphsInHub(c, {7200, 3650}).empty());

    // 358 and 3 are close; exactly 8 or 352 apart they are not.
    for (std::size_t i = 1; i <= 11; ++i) pos.Corpi(i).Longitudine = 25.0 * static_cast<double>(i) + 3;
    pos.Corpi(1).Longitudine = 358;
    pos.Corpi(2).Longitudine = 3;
    pos.Corpi(3).Longitudine = 130;
    pos.Corpi(4).Longitudine = 138;
    pos.Corpi(5).Longitudine = 0.5;
    pos.Corpi(6).Longitudine = 352.5;  // 352 from Mars
    punti = DisegnaRuota(c, tema, pos, opzioni);
    EXPECT_EQ(punti[1].Livello, 2);
    EXPECT_EQ(punti[3].Livello, 1);
    EXPECT_EQ(punti[5].Livello, 2);  // close to the Sun (5.5) but not to Mars (352)
}

TEST_F(Ruote, EclipticWheelNodes) {
    // Three bodies round 100 on rings 1, 2, 3 and Mercury's north node at
    // 102: ring 4, glyph centre at radius 1050, at the node's own angle
    // where that covers no glyph (the cluster on the left, turned so the
    // rings follow each other across), else turned aside along ring 4
    // (the cluster below the centre, where Mercury's glyph on ring 3 would
    // be under it). The houses undefined: no house number stands in the
    // node's way, only the bodies' glyphs.
    pos.CaseIndefinite = 1;
    pos.Corpi(1).Longitudine = 100;
    pos.Corpi(2).Longitudine = 103;
    pos.Corpi(3).Longitudine = 106;
    pos.Corpi(4).Longitudine = 160;
    pos.Corpi(3).NodoPianeta = 102;
    opzioni.sceltaNodi = 5;
    for (float angolo : {-102.0f, 0.0f}) {
        opzioni.angolo = angolo;
        RecordingCanvas c;
        DisegnaRuota(c, tema, pos, opzioni);
        const PuntoSchermo g = PuntoPolare(7200, 3650, 1050, angolo + 102);
        bool gamba = false;  // the north mark's left leg
        for (const Primitive& p : c.primitives(Primitive::Line))
            if (std::fabs(p.x1 - (g.x - 175 + 35)) < 0.01 && std::fabs(p.y1 - (g.y - 175 + 140)) < 0.01 &&
                std::fabs(p.y2 - (g.y - 175 + 315)) < 0.01)
                gamba = true;
        EXPECT_EQ(gamba, angolo != 0) << angolo;
        const auto glifi = orvandi::testing::glyphBoxes(c, [](const QString& n) {
            return orvandi::testing::isBodyGlyph(n) || orvandi::testing::isNodeGlyph(n);
        });
        EXPECT_TRUE(orvandi::testing::overlaps(glifi).empty()) << angolo;
        // The node's glyph is on ring 4 all the same: its mark's arch
        // (centred 0.5 cell across and 0.4 down its cell) at radius 1050.
        bool arco = false;
        for (const Primitive& p : c.primitives(Primitive::Circle))
            if (std::fabs(p.radius - 140) < 1e-9 && !p.isFull() && p.startAngle() == 0)
                arco = std::fabs(std::hypot(p.x1 - 7200, p.y1 + 35 - 3650) - 1050) < 1;
        EXPECT_TRUE(arco) << angolo;
    }

    // Every node: fourteen marks, seven arches and seven cups, no Pluto.
    for (int scelta : {0, 1, 2, 3, 7, 25}) {
        RecordingCanvas t;
        opzioni.sceltaNodi = scelta;
        DisegnaRuota(t, tema, pos, opzioni);
        int archi = 0, coppe = 0;
        for (const Primitive& p : t.primitives(Primitive::Circle)) {
            if (std::fabs(p.radius - 140) > 1e-9 || p.isFull()) continue;
            if (p.startAngle() == 0 && std::fabs(p.endAngle() - Pi) < 1e-12) ++archi;
            if (std::fabs(p.startAngle() - Pi) < 1e-12 && std::fabs(p.endAngle() - 0.05) < 1e-12) ++coppe;
        }
        const int attesiN = scelta == 1 || scelta == 2 ? 7 : scelta == 7 ? 1 : 0;
        const int attesiS = scelta == 1 || scelta == 3 ? 7 : scelta == 7 ? 1 : 0;
        EXPECT_EQ(archi, attesiN) << scelta;
        EXPECT_EQ(coppe, attesiS) << scelta;
    }
}

TEST_F(Ruote, EclipticWheelAspectLinesAndUndefinedHouses) {
    pos.Corpi(1).Longitudine = 10;
    pos.Corpi(2).Longitudine = 100;  // a square
    RecordingCanvas spente;
    DisegnaRuota(spente, tema, pos, opzioni);
    opzioni.aspetti = true;
    RecordingCanvas accese;
    const PuntiRuota punti = DisegnaRuota(accese, tema, pos, opzioni);
    int quadrature = 0;
    for (const Primitive& p : accese.primitives(Primitive::Line))
        if (p.color == 0xFF && p.x1 == punti[0].X && p.y1 == punti[0].Y && p.x2 == punti[1].X && p.y2 == punti[1].Y)
            ++quadrature;
    EXPECT_EQ(quadrature, 1);
    EXPECT_GT(accese.primitives().size(), spente.primitives().size());

    // Undefined houses: the four angles only, no house number; the
    // Ascendant keeps its aspects (Sun at 20 + 120).
    pos.CaseIndefinite = VeroVB;
    pos.Corpi(1).Longitudine = 140;
    RecordingCanvas c;
    const PuntiRuota p2 = DisegnaRuota(c, tema, pos, opzioni);
    EXPECT_EQ(lineeRadiali(c, 7200, 3650, 800, 3600), 4);
    EXPECT_EQ(lineeRadiali(c, 7200, 3650, 800, 2450), 0);
    EXPECT_TRUE(c.primitives(Primitive::Text).empty());
    bool trigono = false;
    for (const Primitive& p : c.primitives(Primitive::Line))
        if (p.color == 0xFF0000 && p.x1 == p2[0].X && p.x2 == p2[12].X) trigono = true;
    EXPECT_TRUE(trigono);
}

TEST_F(Ruote, AscensionalWheel) {
    // Inner: Sun and Moon 7.875 apart stack, Mercury 8 from the Moon does not.
    pos.Corpi(1).Longitudine = 100;
    pos.Corpi(2).Longitudine = 107.875;
    pos.Corpi(3).Longitudine = 115.875;
    // Outer (right ascension in hours): 6.9 degrees apart stack, 7.5 not;
    // 354 and 0 are 354 apart and stack.
    pos.Corpi(1).AR = 100.0 / 15;
    pos.Corpi(2).AR = 106.9 / 15;
    pos.Corpi(3).AR = 114.4 / 15;
    pos.Corpi(4).AR = 354.0 / 15;
    pos.Corpi(5).AR = 0.0;
    for (std::size_t i = 6; i <= 11; ++i) pos.Corpi(i).AR = 30.0 * static_cast<double>(i) / 15 + 0.5;
    pos.LunaNeraVera.AR = 20.0;
    for (std::size_t k = 1; k <= 6; ++k) pos.Cuspidi(k).AR = 2.0 * static_cast<double>(k);
    pos.Cuspidi(4).AR = "NonDefinita";  // cusp X without a number: no place outside
    // Cusp IV (opposite X) at 80: its number on the ring, 3 degrees past it,
    // stays clear of the bodies' ticks and places from 100 on.
    pos.Cuspidi(4).Longitudine = 260;
    opzioni.aspetti = true;
    pos.Corpi(6).Longitudine = pos.Corpi(1).Longitudine + 60;  // a sextile, grey all the same
    opzioni.sceltaNodi = 1;

    RecordingCanvas c;
    c.setFontSize(8.25);
    c.setFontName("MS Sans Serif");
    c.setForeColor(0x010101);
    const PuntiRuotaAscensionale r = DisegnaRuotAscensionale(c, tema, pos, opzioni);
    EXPECT_EQ(c.primitives().front().kind, Primitive::Clear);
    EXPECT_EQ(r.interni[1].Livello, 2);
    EXPECT_EQ(r.interni[2].Livello, 1);
    EXPECT_EQ(r.ascensionali[1].Livello, 2);
    EXPECT_EQ(r.ascensionali[2].Livello, 1);
    EXPECT_EQ(r.ascensionali[4].Livello, 2);  // 0 after 354
    EXPECT_NEAR(r.interni[0].X, PuntoPolare(7500, 3900, 1800, 100).x, 0.01);

    // Every aspect line grey; no planetary node; font and colour put back.
    bool sestile = false;
    for (const Primitive& p : c.primitives(Primitive::Line)) {
        EXPECT_NE(p.color, 0xFF0000u);
        if (p.x1 == r.interni[0].X && p.y1 == r.interni[0].Y && p.x2 == r.interni[5].X && p.y2 == r.interni[5].Y)
            sestile = p.color == 0x808080;
    }
    EXPECT_TRUE(sestile);
    for (const Primitive& p : c.primitives(Primitive::Circle))
        EXPECT_FALSE(std::fabs(p.radius - 120) < 1e-9 && p.startAngle() == 0 && std::fabs(p.endAngle() - Pi) < 1e-12);
    EXPECT_EQ(c.FontSize(), 8);
    EXPECT_EQ(c.FontName(), "MS Sans Serif");
    EXPECT_EQ(c.ForeColor(), 0x010101u);
    EXPECT_EQ(c.DrawWidth(), 1);
    // The sign letters in the symbol font; the house numbers in "Ms Serif" 6.
    int lettere = 0, numeri = 0;
    for (const Primitive& p : c.primitives(Primitive::Text)) {
        if (p.state.fontName == "Bookshelf Symbol 3" && p.state.fontSize == 14) ++lettere;
        if (p.state.fontName == "Ms Serif" && p.state.fontSize == 6) ++numeri;
    }
    EXPECT_EQ(lettere, 12);
    EXPECT_EQ(numeri, 23);  // twelve inside, eleven outside
    EXPECT_EQ(lineeRadiali(c, 7500, 3900, 2200, 3250), 11);

    // Mean Lilith has no ascension: no place on the outer ring.
    opzioni.tipoLilith = 0;
    RecordingCanvas m;
    const PuntiRuotaAscensionale rm = DisegnaRuotAscensionale(m, tema, pos, opzioni);
    EXPECT_EQ(rm.ascensionali[11].Livello, 0);
    EXPECT_GT(rm.interni[11].Livello, 0);
}

namespace {

using orvandi::testing::GlyphBox;

// The nearest point of a box to (cx, cy) and its farthest corner.
double vicino(const QRectF& b, double cx, double cy) {
    const double dx = std::max({b.left() - cx, 0.0, cx - b.right()});
    const double dy = std::max({b.top() - cy, 0.0, cy - b.bottom()});
    return std::hypot(dx, dy);
}
double lontano(const QRectF& b, double cx, double cy) {
    return std::hypot(std::max(std::fabs(b.left() - cx), std::fabs(b.right() - cx)),
                      std::max(std::fabs(b.top() - cy), std::fabs(b.bottom() - cy)));
}

}  // namespace

TEST_F(Ruote, SignGlyphsStayWithinTheRingAtEveryAngle) {
    for (double rotazione = 0; rotazione < 360; rotazione += 7.5) {
        opzioni.angolo = static_cast<float>(rotazione);
        RecordingCanvas c(10950, 7335);
        DisegnaRuota(c, tema, pos, opzioni);
        const auto segni = orvandi::testing::signGlyphBoxes(c);
        ASSERT_EQ(segni.size(), 12u);
        for (const GlyphBox& s : segni) {
            EXPECT_GE(vicino(s.box, 7200, 3650), 2450) << s.name.toStdString() << " at " << rotazione;
            EXPECT_LE(lontano(s.box, 7200, 3650), 3100) << s.name.toStdString() << " at " << rotazione;
        }
    }
    // Where a glyph fits it keeps its size: Aries at 15 degrees with the
    // wheel unturned, its cell of 500 centred at radius 2800.
    opzioni.angolo = 0;
    RecordingCanvas c;
    DisegnaRuota(c, tema, pos, opzioni);
    const QRectF ariete = orvandi::testing::signGlyphBoxes(c).front().box;
    const PuntoSchermo centro = PuntoPolare(7200, 3650, 2800, 15);
    const QRectF atteso = EstensioneNellaCella(EstensioneGlifo(Glifo::Ariete), 500)
                              .translated(centro.x - 250, centro.y - 250)
                              .adjusted(-15, -15, 15, 15);
    EXPECT_NEAR(ariete.left(), atteso.left(), 1e-6);
    EXPECT_NEAR(ariete.bottom(), atteso.bottom(), 1e-6);
}
