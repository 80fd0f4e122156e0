// The preview wheel of the Vek import window, on recorded primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "7_archives/ArchiviFixture.h"
#include "7_archives/RuotaAnteprima.h"
#include "6_output/GlifoSimbolo.h"
#include "1_calc/Primitive.h"
#include "2_platform/RecordingCanvas.h"
#include "fixtures/GlyphBoxes.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Positions with the Ascendant at 0 degrees, the Midheaven at 270 and the
// bodies at the given longitudes (the rest at 180, 200, ...).
TipoPosizioni posizioni(std::vector<double> corpi) {
    TipoPosizioni p;
    const double cuspidi[6] = {0, 30, 60, 270, 300, 330};
    for (int k = 1; k <= 6; ++k) p.Cuspidi(k).Longitudine = cuspidi[k - 1];
    for (std::size_t i = 1; i <= 11; ++i)
        p.Corpi(i).Longitudine = i <= corpi.size() ? corpi[i - 1] : 100 + 20.0 * static_cast<double>(i);
    return p;
}

std::vector<Primitive> testiIn(const RecordingCanvas& c, const QString& font) {
    std::vector<Primitive> out;
    for (const Primitive& p : c.primitives(Primitive::Text))
        if (p.state.fontName == font) out.push_back(p);
    return out;
}

}  // namespace

TEST(RuotaAnteprima, LevelsStackCloseBodiesAcrossZero) {
    using L = std::array<std::int16_t, 11>;
    // Three within 9 degrees of each other, a fourth 10 away from all.
    EXPECT_EQ(LivelliAnteprima(posizioni({10, 14, 17, 27.5})), (L{1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1}));
    // 359 and 1 are 2 degrees apart.
    EXPECT_EQ(LivelliAnteprima(posizioni({359, 1, 180}))[1], 2);
    // Five within 9 degrees: each counts every earlier one (the drawing
    // keeps them out of the hub, below).
    EXPECT_EQ(LivelliAnteprima(posizioni({50, 51, 52, 53, 54})), (L{1, 2, 3, 4, 5, 1, 1, 1, 1, 1, 1}));
}

TEST(RuotaAnteprima, DateAndTimeWithoutLeadingZerosOrSeconds) {
    TipoTema t = temaProva("Anna", 9 + 5 / 60.0 + 59 / 3600.0);
    EXPECT_EQ(TestoDataAnteprima(t), "15/3/1970  9:5");
    t.Day = GiornoGiuliano(2001, 12, 1);
    t.OraL = 23.5;
    EXPECT_EQ(TestoDataAnteprima(t), "1/12/2001  23:30");
}

// A return found by a search comes back from its Julian day a hair short
// of its minute, and keeps universal time's date past local midnight: the
// preview shows the minute and the local date, and real seconds dropped.
TEST(RuotaAnteprima, AWholeMinuteThatCameBackShortIsThatMinuteOnItsLocalDate) {
    const double sec = 1.0 / 3600;
    struct Caso {
        float anno, mese, giorno;
        double oraL;
        const char* testo;
    };
    const Caso casi[] = {
        {1970, 3, 15, 19.2 - 0.0001 * sec, "15/3/1970  19:12"},
        {1970, 3, 15, GradiDecimali(10, 30, 40), "15/3/1970  10:30"},
        {2001, 12, 31, 24 - 0.0001 * sec, "1/1/2002  0:0"},
        {2001, 12, 31, 25.5, "1/1/2002  1:30"},
    };
    for (const Caso& c : casi) {
        TipoTema t = temaProva("Anna", c.oraL);
        t.Day = GiornoGiuliano(c.anno, c.mese, c.giorno);
        EXPECT_EQ(TestoDataAnteprima(t), c.testo) << c.oraL;
    }
}

TEST(RuotaAnteprima, DrawsRingsSignsAnglesHousesAndBodies) {
    RecordingCanvas c;
    c.setFontName("MS Sans Serif");
    c.setFontSize(8.25);
    const TipoTema tema = temaProva("Anna", 9 + 5 / 60.0 + 59 / 3600.0, 1);
    DisegnaAnteprima(c, tema, posizioni({10, 14, 17, 27.5}));

    const auto& tutte = c.primitives();
    ASSERT_FALSE(tutte.empty());
    EXPECT_EQ(tutte.front().kind, Primitive::Clear);

    // The two rings, and the Midheaven's circle above the centre.
    const auto cerchi = c.primitives(Primitive::Circle);
    ASSERT_EQ(cerchi.size(), 3u);
    EXPECT_EQ(cerchi[0].radius, 1600);
    EXPECT_EQ(cerchi[1].radius, 2000);
    EXPECT_NEAR(cerchi[2].x1, 7500, 0.01);
    EXPECT_NEAR(cerchi[2].y1, 3250 - 2200, 0.01);
    EXPECT_EQ(cerchi[2].radius, 200);

    // The Ascendant at 0: the start of Ariete on the left, on the
    // Ascendant's line, whose tip carries the two strokes of its arrow.
    const auto linee = c.primitives(Primitive::Line);
    const Primitive& ariete = linee[0];
    EXPECT_NEAR(ariete.x1, 7500 - 1600, 0.01);
    EXPECT_NEAR(ariete.x2, 7500 - 2000, 0.01);
    EXPECT_NEAR(ariete.y1, 3250, 0.01);
    EXPECT_NEAR(ariete.y2, 3250, 0.01);
    const Primitive& ascendente = linee[12];
    EXPECT_NEAR(ascendente.x1, 7500 - 500, 0.01);
    EXPECT_NEAR(ascendente.x2, 7500 - 2400, 0.01);
    for (int k : {13, 14}) {
        EXPECT_NEAR(linee[k].x1, 5100, 0.01);
        EXPECT_NEAR(std::hypot(linee[k].x2 - linee[k].x1, linee[k].y2 - linee[k].y1), 250, 0.01);
        EXPECT_GT(linee[k].x2, 5100);  // pointing back towards the centre
    }
    // 12 sign lines, 4 angles, 2 arrow strokes, 8 house lines, 11 ticks.
    EXPECT_EQ(linee.size(), 12u + 4 + 2 + 8 + 11);

    // Sign and body letters in the symbol font, house numbers in small type.
    const auto simboli = testiIn(c, "Bookshelf Symbol 3");
    ASSERT_EQ(simboli.size(), 23u);
    QString segni, corpi;
    for (int i = 0; i < 12; ++i) segni += simboli[i].text;
    for (int i = 12; i < 23; ++i) corpi += simboli[i].text;
    EXPECT_EQ(segni, "LMNOPQYZ[ab\\");
    EXPECT_EQ(corpi, "C_DEGHVWX^R");
    EXPECT_EQ(simboli[0].state.fontSize, 14);
    // Ariete's letter at radius 1800, 15 degrees on, moved 160 up and left.
    EXPECT_NEAR(simboli[0].x1, CoordX(7500, 3250, 1800, GradiInRadianti(375)) - 160, 0.01);
    EXPECT_NEAR(simboli[0].y1, CoordY(7500, 3250, 1800, GradiInRadianti(375)) - 160, 0.01);
    // The Sun at level 1; Mercury (17 degrees) would go to level 3, on the
    // number of house I (15 degrees, radius 500): it stands aside, off it.
    EXPECT_NEAR(simboli[12].x1, CoordX(7500, 3250, 1250, GradiInRadianti(370)) - 175, 0.01);
    const auto numeri = testiIn(c, "Ms Serif");
    ASSERT_FALSE(numeri.empty());
    EXPECT_GT(std::fabs(simboli[14].x1 - (CoordX(7500, 3250, 550, GradiInRadianti(377)) - 175)), 1);
    EXPECT_FALSE(overlap(simboli[14].bounds(), numeri[0].bounds()));

    ASSERT_EQ(numeri.size(), 12u);
    EXPECT_EQ(numeri[0].text, " 1 ");
    EXPECT_EQ(numeri[11].text, " 12 ");
    EXPECT_EQ(numeri[0].state.fontSize, 6);
    // House I between its cusp (0) and the next (30): at 15 degrees.
    EXPECT_NEAR(numeri[0].x1, CoordX(7500, 3250, 500, GradiInRadianti(375)) - 70, 0.01);

    // Date, time and summer time in the window's font, which comes back
    // with its size rounded.
    const auto testi = testiIn(c, "MS Sans Serif");
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0].text, "15/3/1970  9:5");
    EXPECT_EQ(testi[0].x1, 4950);
    EXPECT_EQ(testi[0].y1, 850);
    EXPECT_EQ(testi[1].text, "Estiva =  1");
    EXPECT_EQ(testi[1].x1, 8800);
    EXPECT_EQ(testi[1].state.fontSize, 8);
    EXPECT_EQ(c.FontName(), "MS Sans Serif");
    EXPECT_EQ(c.FontSize(), 8);
}

TEST(RuotaAnteprima, CrowdedBodiesStayOnTheirSideOutsideTheHouseNumbers) {
    // The hub holds the house numbers: on every crowded chart, made-up and
    // real, each body's letter lies outside the circle through the numbers'
    // farthest corners, and on its own side of the wheel (the middle of its
    // cell less than 90 degrees from its body's direction).
    auto prova = [](const std::string& nome, const TipoTema& tema, const TipoPosizioni& pos) {
        RecordingCanvas c(11000, 6600);
        DisegnaAnteprima(c, tema, pos);
        const WheelMarks segni = wheelMarks(c);
        // Undefined houses (Tromso) have no number: the hub is where the cusps start.
        ASSERT_EQ(segni.houseNumbers.size(), pos.CaseIndefinite != 0 ? 0u : 12u) << nome;
        double numeri = 500;
        for (const GlyphBox& n : segni.houseNumbers)
            for (const QPointF& p : {n.box.topLeft(), n.box.topRight(), n.box.bottomLeft(), n.box.bottomRight()})
                numeri = std::max(numeri, std::hypot(p.x() - 7500, p.y() - 3250));
        const double rotazione = static_cast<float>(360 - pos.Cuspidi(1).Longitudine);
        for (int i = 1; i <= 11; ++i) {
            const QString glifo = QString::fromLatin1(definizioneGlifo(glifoCorpo(i)).nome);
            const auto lettere = glyphBoxes(c, [&](const QString& n) { return n == glifo; });
            ASSERT_EQ(lettere.size(), 1u) << nome << ": " << glifo.toStdString();
            const QRectF b = lettere.front().box;
            const double dx = std::max({b.left() - 7500, 0.0, 7500 - b.right()});
            const double dy = std::max({b.top() - 3250, 0.0, 3250 - b.bottom()});
            EXPECT_GE(std::hypot(dx, dy), numeri) << nome << ": " << glifo.toStdString() << " among the house numbers";
            // The wheel angle of the cell's middle (0 on the left, anticlockwise).
            const double angolo = RadiantiInGradi(std::atan2(-(b.center().y() - 3250), b.center().x() - 7500)) - 180;
            double scarto = std::fmod(std::fabs(angolo - (rotazione + pos.Corpi(i).Longitudine)), 360.0);
            if (scarto > 180) scarto = 360 - scarto;
            EXPECT_LT(scarto, 90) << nome << ": " << glifo.toStdString() << " on the other side";
        }
    };
    const TipoTema tema = temaProva("Anna", 12);
    for (const auto& tema0 : crowdedCharts()) prova(tema0.name, tema, crowdedPositions(tema0));
    for (const auto& reale : crowdedRealCharts()) prova(reale.name, reale.tema, reale.pos);
}
