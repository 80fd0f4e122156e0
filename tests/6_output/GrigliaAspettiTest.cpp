// The aspect grid of the aspect selection window: cells of one chart and
// of two compared charts, the gap and declination texts with their marks,
// the kind that wins where two hold, the solar arc.
#include <gtest/gtest.h>

#include "1_calc/Primitive.h"
#include "6_output/GrigliaAspetti.h"
#include "6_output/PosizioniProva.h"
#include "3_shared/TabellaAspetti.h"

using namespace orvandi;
using orvandi::testing::calcola;

namespace {

class GrigliaAspettiTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoVek();
        preparaTabellaAspetti();
    }
    void TearDown() override { resetStatoVek(); }
};

// Positions whose fifteen points lie 7 degrees apart from 3 degrees on
// (no two within an aspect of orb 0,5 of each other, but for the
// pairs a test moves), declinations 0.
TipoPosizioni sparse() {
    TipoPosizioni pos;
    auto lon = [](int i) { return 3.0 + 7.0 * i; };
    for (int i = 1; i <= 11; ++i) pos.Corpi(i).Longitudine = lon(i);
    pos.LunaNeraMedia.Longitudine = lon(12);
    pos.LunaNeraVera.Longitudine = lon(13);
    pos.Cuspidi(1).Longitudine = lon(14);
    pos.Cuspidi(4).Longitudine = lon(15);
    return pos;
}

TipoTema temaForli() {
    TipoTema t;
    t.Day = 2446895.5;
    t.OraL = 21.35;
    t.Lon = -0.80272;
    t.Lat = 44.2225;
    t.Fuso = -1;
    t.Estiva = 1;
    return t;
}

std::string nome(int k) { return vek.NomiAspetti[static_cast<std::size_t>(k)]; }

}  // namespace

TEST_F(GrigliaAspettiTest, HeadersOfTheGrid) {
    const CelleAspetti g = CalcolaAspetti(sparse(), sparse(), {});
    EXPECT_EQ(g[0][0], "");
    EXPECT_EQ(g[0][1], "Sole          ");
    EXPECT_EQ(g[0][12], "Lilith Media  ");
    EXPECT_EQ(g[0][15], "MC            ");
    EXPECT_EQ(g[1][0], "Sole");
    EXPECT_EQ(g[2][0], "");
    EXPECT_EQ(g[25][0], "Lil. Vera");
    EXPECT_EQ(g[29][0], "MC");
    EXPECT_EQ(g[30][0], "");
}

TEST_F(GrigliaAspettiTest, OneChartIsSymmetricWithAnEmptyDiagonal) {
    const TipoPosizioni pos = calcola(temaForli());
    const CelleAspetti g = CalcolaAspetti(pos, pos, {2.5f, false, 0});
    int aspetti = 0;
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(g[2 * i - 1][i], "");
        EXPECT_EQ(g[2 * i][i], "");
        for (int j = 1; j <= 15; ++j) {
            EXPECT_EQ(g[2 * i - 1][j], g[2 * j - 1][i]) << i << "," << j;
            EXPECT_EQ(g[2 * i][j], g[2 * j][i]) << i << "," << j;
            if (!g[2 * i - 1][j].empty()) ++aspetti;
        }
    }
    EXPECT_GT(aspetti, 0);
}

TEST_F(GrigliaAspettiTest, BlankPositionsAreConjunctionsOffTheDiagonal) {
    const TipoPosizioni vuote;
    // The solar arc does not reach one chart's aspects.
    const CelleAspetti g = CalcolaAspetti(vuote, vuote, {2.5f, false, 30});
    EXPECT_EQ(g[1][2], nome(0));
    EXPECT_EQ(g[2][2], "0,0°  0,0°P");
    EXPECT_EQ(g[29][14], nome(0));
    EXPECT_EQ(g[1][1], "");
}

TEST_F(GrigliaAspettiTest, TwoComparedChartsExamineTheDiagonal) {
    TipoPosizioni natale = sparse();
    TipoPosizioni ritorno = sparse();
    ritorno.Corpi(1).Longitudine = natale.Corpi(1).Longitudine + 0.3;
    const CelleAspetti g = CalcolaAspetti(natale, ritorno, {0.5f, true, 0});
    EXPECT_EQ(g[1][1], nome(0));
    EXPECT_EQ(g[2][1], "0,3°  0,0°P");
    // Each point meets the same point of the other chart.
    EXPECT_EQ(g[3][2], nome(0));
    // Without comparison the diagonal stays empty.
    EXPECT_EQ(CalcolaAspetti(natale, ritorno, {0.5f, false, 0})[1][1], "");
}

TEST_F(GrigliaAspettiTest, DeclinationMarks) {
    struct Caso {
        double da, db;  // degrees
        const char* testo;
    };
    const Caso casi[] = {
        {0.5, -0.4, "0,0°  0,1°CP"},   // opposite sides, near each other across the equator
        {10.0, 11.2, "0,0°  1,2°P"},   // same side, exactly 1,2
        {10.0, 11.25, "0,0°  1,3° "},  // same side, beyond
        {0.0, 0.7, "0,0°  0,7°CP"},    // a zero counts as the other side
        {0.0, 0.0, "0,0°  0,0°P"},     // both zero: one side
        {5.0, -5.5, "0,0°  0,5°C"},    // mirror images, far apart
        {5.0, -7.0, "0,0°  2,0° "},
        {-16.0 - 46.0 / 60, -16.0 - 25.0 / 60, "0,0°  0,4°P"},
    };
    for (const Caso& c : casi) {
        TipoPosizioni a = sparse(), b = sparse();
        a.Corpi(1).Decl = GradiInRadianti(c.da);
        b.Corpi(1).Decl = GradiInRadianti(c.db);
        EXPECT_EQ(CalcolaAspetti(a, b, {0.5f, true, 0})[2][1], c.testo) << c.da << " " << c.db;
    }
}

TEST_F(GrigliaAspettiTest, SquareOfTheHelpText) {
    // Sole and Urano on 8 November 2000: 90,378 apart, declinations on the
    // same side differing by 0,38.
    TipoPosizioni a = sparse();
    a.Corpi(1).Longitudine = 226.0;
    a.Corpi(1).Decl = GradiInRadianti(-16.76);
    a.Corpi(8).Longitudine = 316.378;
    a.Corpi(8).Decl = GradiInRadianti(-16.38);
    const CelleAspetti g = CalcolaAspetti(a, a, {2.5f, false, 0});
    EXPECT_EQ(g[1][8], nome(2));
    EXPECT_EQ(g[2][8], "0,4°  0,4°P");
    EXPECT_EQ(g[16][1], "0,4°  0,4°P");
}

TEST_F(GrigliaAspettiTest, TheLastKindThatHoldsFillsTheCells) {
    TipoPosizioni a = sparse(), b = sparse();
    b.Corpi(1).Longitudine = a.Corpi(1).Longitudine + 34;
    // Orb 10 at 34: SemiSestile (30) and Novile (40) hold.
    EXPECT_EQ(CalcolaAspetti(a, b, {10.0f, true, 0})[1][1], nome(6));
    // At 35 SemiQuadratura (45) holds too, on its lower limit.
    b.Corpi(1).Longitudine = a.Corpi(1).Longitudine + 35;
    EXPECT_EQ(CalcolaAspetti(a, b, {10.0f, true, 0})[1][1], nome(7));
    // Orb 2,5 at 42,5: Novile (40) and SemiQuadratura (45), both at the limit.
    b.Corpi(1).Longitudine = a.Corpi(1).Longitudine + 42.5;
    const CelleAspetti g = CalcolaAspetti(a, b, {2.5f, true, 0});
    EXPECT_EQ(g[1][1], nome(7));
    EXPECT_EQ(g[2][1], "2,5°  0,0°P");
}

TEST_F(GrigliaAspettiTest, OrbZeroFindsOnlyExactAspectsAndANegativeOrbNone) {
    TipoPosizioni a = sparse(), b = sparse();
    b.Corpi(1).Longitudine = a.Corpi(1).Longitudine + 120;
    b.Corpi(2).Longitudine = a.Corpi(2).Longitudine + 120.1;
    CelleAspetti g = CalcolaAspetti(a, b, {0.0f, true, 0});
    EXPECT_EQ(g[1][1], nome(3));
    EXPECT_EQ(g[3][2], "");
    g = CalcolaAspetti(a, b, {-1.0f, true, 0});
    for (int r = 1; r < RigheGrigliaAspetti; ++r)
        for (int c = 1; c < ColonneGrigliaAspetti; ++c) EXPECT_EQ(g[r][c], "") << r << "," << c;
    EXPECT_EQ(g[0][1], "Sole          ");
}

TEST_F(GrigliaAspettiTest, SolarArcOfComparedChartsIsReducedBeforeTheFold) {
    TipoPosizioni natale = sparse(), transito = sparse();
    natale.Corpi(1).Longitudine = 350;
    transito.Corpi(1).Longitudine = 0;
    // 350 - 0 + 12 = 362: two degrees past a conjunction.
    CelleAspetti g = CalcolaAspetti(natale, transito, {2.5f, true, 12});
    EXPECT_EQ(g[1][1], nome(0));
    EXPECT_EQ(g[2][1], "2,0°  0,0°P");
    // The arc moves every compared pair: 0 - 350 + 12 = -338, that is 22.
    g = CalcolaAspetti(transito, natale, {2.5f, true, 12});
    EXPECT_EQ(g[1][1], "");
    g = CalcolaAspetti(transito, natale, {10.0f, true, 12});
    EXPECT_EQ(g[1][1], nome(5));
}
