// The glyphs of signs, bodies and planetary nodes, checked on the recorded
// strokes against the worked coordinates, and drawn as a sheet.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "6_output/GlifoSimbolo.h"
#include "2_platform/ImageCanvas.h"
#include "2_platform/RecordingCanvas.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;

namespace {

constexpr double Pi = std::numbers::pi;
// Positions are checked to within 0.01 twips, while arc angles in expectArc are held to 1e-9
// radians.
constexpr double kTol = 0.01;  // twips

void expectPoint(double x, double y, double ex, double ey, const char* what) {
    EXPECT_NEAR(x, ex, kTol) << what;
    EXPECT_NEAR(y, ey, kTol) << what;
}
// ASSERT_EQ inside a void helper only returns from the helper, so a wrong kind stops the point
// checks here but the calling test goes on.
void expectLine(const Primitive& p, double x1, double y1, double x2, double y2) {
    ASSERT_EQ(p.kind, Primitive::Line);
    expectPoint(p.x1, p.y1, x1, y1, "line start");
    expectPoint(p.x2, p.y2, x2, y2, "line end");
}
// Arcs are recorded as Circle primitives: centre in x1, y1, separate x and y radii for an ellipse,
// and start and end angles in radians.
void expectArc(const Primitive& p, double cx, double cy, double rx, double ry, double start, double end) {
    ASSERT_EQ(p.kind, Primitive::Circle);
    expectPoint(p.x1, p.y1, cx, cy, "centre");
    EXPECT_NEAR(p.radiusX(), rx, kTol);
    EXPECT_NEAR(p.radiusY(), ry, kTol);
    EXPECT_NEAR(p.startAngle(), start, 1e-9);
    EXPECT_NEAR(p.endAngle(), end, 1e-9);
}
// A full circle must report isFull and equal radii, unlike the elliptic arcs in expectArc.
void expectCircle(const Primitive& p, double cx, double cy, double r) {
    ASSERT_EQ(p.kind, Primitive::Circle);
    EXPECT_TRUE(p.isFull());
    expectPoint(p.x1, p.y1, cx, cy, "centre");
    EXPECT_NEAR(p.radiusX(), r, kTol);
    EXPECT_NEAR(p.radiusY(), r, kTol);
}

// The extent of everything a primitive draws.
void extend(const Primitive& p, double& minX, double& minY, double& maxX, double& maxY) {
    auto add = [&](double x, double y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    };
    if (p.kind == Primitive::Line) {
        add(p.x1, p.y1), add(p.x2, p.y2);
    } else if (p.kind == Primitive::Point) {
        add(p.x1, p.y1);
    } else if (p.kind == Primitive::Circle) {
        // An arc's extreme may lie between its endpoints, so 721 points are sampled from
        // startAngle across the whole sweep, both ends included.
        const int n = 720;
        for (int i = 0; i <= n; ++i) {
            const QPointF q = p.pointAt(p.startAngle() + p.sweep() * i / n);
            add(q.x(), q.y());
        }
        // With a start spoke the centre counts as drawn, so it joins the extent.
        if (p.startSpoke()) add(p.x1, p.y1);
    }
}

// The exit is (x + a·s, y + b·s). For Ariete at s = 500 from (1000, 2000) that is (1150, 2250),
// the point checked at the end of the Aries test.
struct Uscita {
    Glifo glifo;
    double a, b;  // the current position after the call, in cells from (x, y)
};

// Where each glyph leaves the current position.
const Uscita kUscite[] = {
    {Glifo::Ariete, 0.3, 0.5},     {Glifo::Toro, 0.5, 0},          {Glifo::Gemelli, 0.5, 0.9},
    {Glifo::Cancro, 0.8, 0.6},     {Glifo::Leone, 0.95, 0.5},      {Glifo::Vergine, 0, 0.25},
    {Glifo::Bilancia, 0.5, 0.5},   {Glifo::Scorpione, 0.85, 0.7},  {Glifo::Sagittario, 0.3, 0.8},
    {Glifo::Capricorno, 0.75, 0.78}, {Glifo::Acquario, 0.9, 0.7},  {Glifo::Pesci, 0.7, 0.5},
    {Glifo::Sole, 0.5, 0.5},       {Glifo::Luna, 0.3, 0.5},        {Glifo::Mercurio, 0.7, 0.75},
    {Glifo::Venere, 0.7, 0.85},    {Glifo::Marte, 0.9, 0.3},       {Glifo::Giove, 0.85, 0.85},
    {Glifo::Saturno, 0.45, 0.55},  {Glifo::Urano, 0.1, 0.35},      {Glifo::Nettuno, 0.5, 0.05},
    {Glifo::Plutone, 0.5, 0.3},    {Glifo::NodoLunare, 0.5, 0.3},  {Glifo::Lilith, 0.9, 0.1},
    {Glifo::NodoNordMercurio, 0.5, 0.4}, {Glifo::NodoSudMercurio, 0.5, 0.6},
    {Glifo::NodoNordVenere, 0.5, 0.4},   {Glifo::NodoSudVenere, 0.5, 0.6},
    {Glifo::NodoNordMarte, 0.5, 0.4},    {Glifo::NodoSudMarte, 0.5, 0.6},
    {Glifo::NodoNordGiove, 0.5, 0.4},    {Glifo::NodoSudGiove, 0.5, 0.6},
    {Glifo::NodoNordSaturno, 0.5, 0.4},  {Glifo::NodoSudSaturno, 0.5, 0.6},
    {Glifo::NodoNordUrano, 0.5, 0.4},    {Glifo::NodoSudUrano, 0.5, 0.6},
    {Glifo::NodoNordNettuno, 0.5, 0.4},  {Glifo::NodoSudNettuno, 0.5, 0.6},
    {Glifo::NodoNord, 0.5, 0.4},         {Glifo::NodoSud, 0.5, 0.6},
};

}  // namespace

TEST(Glifi, AriesStemAndRightHornAtTheWorkedCoordinates) {
    RecordingCanvas c;
    // The width is set to 1 so the test can show the sign draws every stroke at 2 and leaves the
    // canvas at 2.
    c.setDrawWidth(1);
    float s = 500, x = 1000, y = 2000;
    std::int32_t colore = 0x123456;
    GlifoAriete(c, s, x, y, colore);
    const auto& p = c.primitives();
    ASSERT_EQ(p.size(), 3u);
    expectLine(p[0], 1250, 2500, 1250, 2250);
    // The right horn spans 0.2π to π on an ellipse of radii 0.2s and 0.4s, centred 0.7s across the
    // cell.
    expectArc(p[1], 1350, 2250, 100, 200, 0.2 * Pi, Pi);
    // The horn ends at the top of the stem (parameter angle pi).
    expectPoint(p[1].pointAt(Pi).x(), p[1].pointAt(Pi).y(), 1250, 2250, "horn end");
    // The left horn starts at angle 0, at 1150 + 100 = 1250, so it also meets the stem top. Its
    // centre (1150, 2250) is where the current position ends.
    expectArc(p[2], 1150, 2250, 100, 200, 0, 0.8 * Pi);
    for (const Primitive& q : p) {
        EXPECT_EQ(q.color, 0x123456u);
        EXPECT_EQ(q.state.drawWidth, 2);
    }
    EXPECT_EQ(c.DrawWidth(), 2);
    expectPoint(c.CurrentX(), c.CurrentY(), 1150, 2250, "exit");
}

TEST(Glifi, MercuryNodesAtTheWorkedCoordinates) {
    {
        RecordingCanvas c;
        // Current position and (x, y) are both (1000, 2000), so the figure and the mark share one
        // origin here.
        c.setCurrentX(1000), c.setCurrentY(2000);
        GlifoNodoNordMercurio(c, 400, 1000, 2000, 12);
        const auto& p = c.primitives();
        ASSERT_EQ(p.size(), 11u);
        // the figure
        expectArc(p[0], 1200, 2240, 80, 72, 0, 2 * Pi);
        EXPECT_TRUE(p[0].isFull());
        expectArc(p[1], 1200, 2100, 100, 70, Pi, 0);
        expectLine(p[2], 1200, 2300, 1200, 2380);
        expectLine(p[3], 1120, 2340, 1280, 2340);
        // the mark
        EXPECT_EQ(p[4].kind, Primitive::Point);
        // The legs stand at x + 0.1s = 1040 and x + 0.9s = 1360, each with a head of radius 20
        // just below its end.
        expectLine(p[5], 1040, 2160, 1040, 2360);
        expectCircle(p[6], 1040, 2380, 20);
        EXPECT_EQ(p[7].kind, Primitive::Point);
        expectLine(p[8], 1360, 2160, 1360, 2360);
        expectCircle(p[9], 1360, 2380, 20);
        expectArc(p[10], 1200, 2160, 160, 160, 0, Pi);
        // pointAt(π/2) gives cy − r = 2160 − 160 = 2000, so the angle turns toward smaller y on
        // the page.
        EXPECT_NEAR(p[10].pointAt(Pi / 2).y(), 2000, kTol);  // the arch's top
        // Indices 4 and 7 are Point moves, left out because they take the foreground colour, not
        // the glyph's.
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 10}) EXPECT_EQ(p[static_cast<std::size_t>(i)].color, 12u);
        expectPoint(c.CurrentX(), c.CurrentY(), 1200, 2160, "exit");
    }
    {
        RecordingCanvas c;
        // Distinct back and fore colours let the background dot be told apart from a move.
        c.setBackColor(0xABCDEF);
        c.setForeColor(0x010203);
        c.setCurrentX(1000), c.setCurrentY(2000);
        // The colour 12.4f comes out as 12 on every stroke, so its fraction is dropped.
        GlifoNodoSudMercurio(c, 400, 1000, 2000, 12.4f);
        const auto& p = c.primitives();
        ASSERT_EQ(p.size(), 11u);
        expectArc(p[0], 1200, 2200, 80, 72, 0, 2 * Pi);
        expectArc(p[1], 1200, 2060, 100, 70, Pi, 0);
        expectLine(p[2], 1200, 2260, 1200, 2340);
        expectLine(p[3], 1120, 2300, 1280, 2300);
        // the mark: left leg upward, heads, the background dot, right leg downward, the cup
        EXPECT_EQ(p[4].kind, Primitive::Point);
        EXPECT_EQ(p[4].color, 0x010203u);  // a move: the foreground colour
        expectLine(p[5], 1040, 2240, 1040, 2040);
        expectCircle(p[6], 1040, 2020, 20);
        ASSERT_EQ(p[7].kind, Primitive::Point);
        expectPoint(p[7].x1, p[7].y1, 1360, 2020, "background dot");
        EXPECT_EQ(p[7].color, 0xABCDEFu);
        expectCircle(p[8], 1360, 2020, 20);
        expectLine(p[9], 1360, 2040, 1360, 2240);
        // The cup starts at π and passes 1.5π, where pointAt gives 2240 + 160 = 2400, its lowest
        // point.
        expectArc(p[10], 1200, 2240, 160, 160, Pi, 0.05);
        EXPECT_NEAR(p[10].pointAt(1.5 * Pi).y(), 2400, kTol);  // the cup's lowest point
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 10}) EXPECT_EQ(p[static_cast<std::size_t>(i)].color, 12u);
        expectPoint(c.CurrentX(), c.CurrentY(), 1200, 2240, "exit");
    }
}

TEST(Glifi, EveryGlyphLeavesItsPositionAndWidthAndSignsStayInTheirCell) {
    // Each glyph needs a row in kUscite. If the counts differ, the loop would skip glyphs, so this
    // check comes first.
    ASSERT_EQ(std::size(kUscite), static_cast<std::size_t>(NumeroGlifi));
    const double s = 600, x = 3000, y = 1500;
    for (const Uscita& u : kUscite) {
        const DefinizioneGlifo& d = definizioneGlifo(u.glifo);
        // Widths 1 and 3 both differ from 2. A sign must come out at 2 either way, and any other
        // glyph must keep the width it was given.
        for (int larghezza : {1, 3}) {
            RecordingCanvas c;
            c.setDrawWidth(larghezza);
            c.setCurrentX(x), c.setCurrentY(y);
            GlifoSimbolo(c, u.glifo, s, x, y, vbBlue);
            expectPoint(c.CurrentX(), c.CurrentY(), x + u.a * s, y + u.b * s, d.nome);
            const bool segno = d.famiglia == FamigliaGlifo::Segno;
            EXPECT_EQ(c.DrawWidth(), segno ? 2 : larghezza) << d.nome;
            for (const Primitive& p : c.primitives()) {
                // The Sun's dot is drawn at width 3, so its Point is left out of the width check.
                if (!(u.glifo == Glifo::Sole && p.kind == Primitive::Point)) {
                    EXPECT_EQ(p.state.drawWidth, segno ? 2 : larghezza) << d.nome;
                }
            }

            // Bounds start at ±1e9 so the first drawn point sets each one.
            double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
            for (const Primitive& p : c.primitives()) extend(p, minX, minY, maxX, maxY);
            // Mercury's horns rise above y, so only that is checked for it, and it skips the cell
            // bounds.
            if (u.glifo == Glifo::Mercurio) {
                EXPECT_LT(minY, y) << "the horns rise above the cell";
                continue;
            }
            // Every other glyph must lie within [x, x + s] on both axes, with 1e-6 of slack for
            // rounding.
            EXPECT_GE(minX, x - 1e-6) << d.nome;
            EXPECT_GE(minY, y - 1e-6) << d.nome;
            EXPECT_LE(maxX, x + s + 1e-6) << d.nome;
            EXPECT_LE(maxY, y + s + 1e-6) << d.nome;
        }
    }
}

TEST(Glifi, ColoursOfTheDotsAndMoves) {
    RecordingCanvas c;
    c.setForeColor(0x00AA00);
    GlifoSagittario(c, 500, 0, 0, 0);
    auto p = c.primitives();
    ASSERT_EQ(p.size(), 5u);
    // By default the dot, index 3, is red and every other primitive takes the colour argument 0,
    // black.
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].color, i == 3 ? vbRed : vbBlack);
    EXPECT_EQ(p[3].kind, Primitive::Point);

    // On the page the dot takes the glyph's colour, and a sign may be thin.
    c.forget();
    c.setDrawWidth(3);
    // The options give a thin sign: width 1 overrides the canvas's 3 on every stroke and on the
    // canvas afterwards.
    GlifoSagittario(c, 500, 0, 0, 0x0000AA, OpzioniGlifo{.larghezzaSegno = 1, .puntoSagittarioRosso = false});
    for (const Primitive& q : c.primitives()) {
        EXPECT_EQ(q.color, 0x0000AAu);
        EXPECT_EQ(q.state.drawWidth, 1);
    }
    EXPECT_EQ(c.DrawWidth(), 1);

    // Capricorn's move, and the body glyphs' moves, in the foreground colour.
    c.forget();
    GlifoCapricorno(c, 500, 0, 0, vbBlue);
    p = c.primitives();
    EXPECT_EQ(p[0].kind, Primitive::Point);
    EXPECT_EQ(p[0].color, 0x00AA00u);
    // A spoke with a sweep of only 0.0001 radians, before the 0.08π arc that shows.
    EXPECT_TRUE(p[1].startSpoke());
    EXPECT_NEAR(p[1].sweep(), 0.0001, 1e-9);
    EXPECT_NEAR(p[2].sweep(), 0.68 * Pi - 0.6 * Pi, 1e-9);  // the visible 14.4 degrees
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_EQ(p[i].color, vbBlue);

    // Glyphs from Sole onward are the bodies and the nodes. Their strokes take the given colour,
    // and their Points are moves or the south mark's dot.
    for (int g = static_cast<int>(Glifo::Sole); g < NumeroGlifi; ++g) {
        c.forget();
        GlifoSimbolo(c, static_cast<Glifo>(g), 500, 0, 0, vbBlue);
        for (const Primitive& q : c.primitives()) {
            if (q.kind != Primitive::Point) {
                EXPECT_EQ(q.color, vbBlue) << definizioneGlifo(static_cast<Glifo>(g)).nome;
            } else if (!(static_cast<Glifo>(g) == Glifo::Sole)) {
                // a move (foreground) or the south mark's dot (background)
                EXPECT_TRUE(q.color == 0x00AA00u || q.color == c.BackColor());
            }
        }
    }
}

TEST(Glifi, BodyGlyphsDrawAtTheCurrentPositionAndTheSunPutsItsWidthBack) {
    RecordingCanvas c;
    c.setDrawWidth(2);
    c.setCurrentX(500), c.setCurrentY(700);
    GlifoVenere(c, 400, 1000, 2000, 0);
    // The circle sits at the current position (500, 700) plus (0.5s, 0.4s) = (700, 860), not at
    // the (1000, 2000) passed in.
    expectCircle(c.primitives()[0], 700, 860, 120);

    c.forget();
    c.setCurrentX(100), c.setCurrentY(100);
    // 0xFFFFFF is 2^24 − 1, which a float holds exactly, so the colour survives the cast. The 9999
    // coordinates are ignored in favour of the current position.
    GlifoSole(c, 400, 9999, 9999, static_cast<float>(0xFFFFFF));
    const auto& p = c.primitives();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, Primitive::Point);
    // The dot is drawn at width 3, then the circle and the canvas are back at 2.
    EXPECT_EQ(p[0].state.drawWidth, 3);
    expectPoint(p[0].x1, p[0].y1, 300, 300, "dot");
    expectCircle(p[1], 300, 300, 160);
    EXPECT_EQ(p[1].state.drawWidth, 2);
    EXPECT_EQ(p[1].color, 0xFFFFFFu);  // the colour passes through the single-precision argument
    EXPECT_EQ(c.DrawWidth(), 2);

    // A node glyph: the figure at the current position, the mark at (x, y).
    c.forget();
    c.setCurrentX(0), c.setCurrentY(0);
    GlifoNodoNordVenere(c, 400, 1000, 2000, 0);
    // The figure follows the current position (0, 0), while the mark's left leg starts from (x, y)
    // = (1000, 2000), at 1040.
    expectCircle(c.primitives()[0], 200, 160, 120);
    expectLine(c.primitives()[4], 1040, 2160, 1040, 2360);
}

// Every glyph on the screen, eight a row at size 900, signs in blue and
// the others in red, each in a grey box of its size: each shows, in its
// colour, within its box (the pen's width aside; Mercury's horns rise above
// it), leaving nothing in the rest of its cell.
TEST(Glifi, SheetOfEveryGlyphShowsEachInItsBox) {
    // With 40 glyphs (the size of kUscite), eight a row fills five rows. The canvas is 8·1200 +
    // 300 by 5·1200 + 300 twips, a margin of 150 on each side.
    const double s = 900, passo = 1200;
    ImageCanvas c(8 * passo + 300, 5 * passo + 300);
    c.setForeColor(vbBlack);
    auto scatola = [&](int g) {
        // Each box is centred in its step of 1200. For g = 9 that is 150 + 1200 + 150 = 1500 on
        // both axes.
        const double x = 150 + (g % 8) * passo + (passo - s) / 2;
        const double y = 150 + (g / 8) * passo + (passo - s) / 2;
        return QRectF(x, y, s, s);
    };
    for (int g = 0; g < NumeroGlifi; ++g) {
        const QRectF b = scatola(g);
        c.setDrawWidth(2);
        c.setCurrentX(b.x()), c.setCurrentY(b.y());
        GlifoSimbolo(c, static_cast<Glifo>(g), s, b.x(), b.y(), g < 12 ? QBColor(1) : QBColor(4));
        c.Line(b.x(), b.y(), b.right(), b.bottom(), QBColor(7), LineBox::Box);
    }
    const QImage im = c.image();
    keepShot(im, "output_glifi.png");

    // Ink: a coloured pixel (the glyph's blue or red, or a blend of it),
    // never the white ground, the grey box or the black of a move.
    auto inchiostro = [&](int px, int py) {
        const QColor k = im.pixelColor(px, py);
        // White, grey and black have equal channels, so a channel spread over 40 keeps only
        // coloured ink.
        return std::max({k.red(), k.green(), k.blue()}) - std::min({k.red(), k.green(), k.blue()}) > 40;
    };
    const int penna = 3;  // pixels beyond the box that a stroke of width 2 may colour
    for (int g = 0; g < NumeroGlifi; ++g) {
        const char* nome = definizioneGlifo(static_cast<Glifo>(g)).nome;
        // Twips become pixels at 15 to one, so a 900 box is 60 pixels wide.
        const QRect box = QRectF(scatola(g).topLeft() / 15, scatola(g).size() / 15).toRect();
        // Growing the box by 150 twips (10 pixels) reaches halfway to each neighbour, since boxes
        // are 300 twips apart.
        const QRect cella = box.adjusted(-150 / 15, -150 / 15, 150 / 15, 150 / 15);
        QRect tinta;
        for (int py = cella.top(); py <= cella.bottom(); ++py)
            for (int px = cella.left(); px <= cella.right(); ++px)
                if (inchiostro(px, py)) tinta |= QRect(px, py, 1, 1);
        ASSERT_FALSE(tinta.isEmpty()) << nome << " shows nothing";
        // Ink may pass the box by penna pixels on each side. For Mercury only, the top allowance
        // is the whole 10-pixel margin of the cell.
        const QRect ammesso = box.adjusted(-penna, static_cast<Glifo>(g) == Glifo::Mercurio ? -(150 / 15) : -penna, penna, penna);
        EXPECT_TRUE(ammesso.contains(tinta)) << nome << ": ink over " << tinta.x() << "," << tinta.y() << " "
                                             << tinta.width() << "x" << tinta.height() << ", box " << box.x() << ","
                                             << box.y() << " " << box.width() << "x" << box.height();
    }
}
