#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/Case.h"
#include "calc/Primitive.h"

using namespace orvandi;

namespace {

const double Eps = GradiInRadianti(23.4392911);

class CaseFixture : public ::testing::Test {
protected:
    void SetUp() override { ErroreArcoCoseno = BoolFalse; }
    void TearDown() override { ErroreArcoCoseno = BoolFalse; }
};

}  // namespace

TEST_F(CaseFixture, EclipticToEquatorialAndBack) {
    // Pollux: lambda 113.215630, beta 6.684170 give alpha 116.328942, delta 28.026183.
    double ar = 0, dec = 0;
    EclitticaInEquatoriale(GradiInRadianti(113.215630), GradiInRadianti(6.684170), Eps, ar, dec);
    EXPECT_NEAR(ar, 116.328942, 1e-6);
    EXPECT_NEAR(RadiantiInGradi(dec), 28.026183, 1e-6);
    double lon = 0, lat = 0;
    EquatorialeInEclittica(GradiInRadianti(ar), dec, lon, lat, Eps);
    EXPECT_NEAR(lon, 113.215630, 1e-9);
    EXPECT_NEAR(RadiantiInGradi(lat), 6.684170, 1e-9);

    // Points of the ecliptic in every quadrant come back through the marker.
    for (double l = 5; l < 360; l += 25) {
        EclitticaInEquatoriale(GradiInRadianti(l), 0, Eps, ar, dec);
        EXPECT_GE(ar, 0);
        EXPECT_LT(ar, 360);
        EXPECT_LT(std::fabs(ar - l), 2.5) << l;  // same quadrant
        EXPECT_NEAR(std::sin(dec), std::sin(Eps) * std::sin(GradiInRadianti(l)), 1e-15);
        EquatorialeInEclittica(GradiInRadianti(ar), DeclinazioneEclittica, lon, lat, Eps);
        EXPECT_NEAR(lon, l, 1e-9) << l;
        EXPECT_EQ(lat, 0);
    }
    // Only the exact marker asks for the ecliptic point.
    EquatorialeInEclittica(GradiInRadianti(100), std::nextafter(6.4, 7.0), lon, lat, Eps);
    EXPECT_NE(lat, 0);
    EXPECT_EQ(ErroreArcoCoseno, BoolFalse);
}

TEST_F(CaseFixture, DirectAscendant) {
    double asc = 0, angolo = 0;
    // Equator, RAMC 0: the Ascendant is 90 degrees (0 Cancer), ecliptic and
    // horizon at 90 - 23.44 degrees.
    LonAsce(Eps, 0, 0, asc, angolo);
    EXPECT_NEAR(asc, 90, 1e-12);
    EXPECT_NEAR(RadiantiInGradi(angolo), 90, 1e-12);
    // RAMC 180: 270 degrees.
    LonAsce(Eps, 0, Pi, asc, angolo);
    EXPECT_NEAR(asc, 270, 1e-12);
    LonAsce(Eps, 0, Pi / 2, asc, angolo);
    EXPECT_NEAR(RadiantiInGradi(angolo), 90 + 23.4392911, 1e-9);
    // RAMC 270 at 45 North: 0 degrees, never 360.
    LonAsce(Eps, GradiInRadianti(45), 3 * Pi / 2, asc, angolo);
    EXPECT_NEAR(asc, 0, 1e-12);
    EXPECT_LT(asc, 360);
    // Mid latitude: the Ascendant is always a quarter turn or more ahead of
    // the Midheaven's right ascension and within 0..360.
    for (double ramc = 0; ramc < 360; ramc += 15) {
        LonAsce(Eps, GradiInRadianti(45), GradiInRadianti(ramc), asc, angolo);
        EXPECT_GE(asc, 0);
        EXPECT_LT(asc, 360);
        double mc = 0, lat = 0;
        EquatorialeInEclittica(GradiInRadianti(ramc), DeclinazioneEclittica, mc, lat, Eps);
        const double ahead = Riduci360(asc - mc, 1);
        EXPECT_GT(ahead, 0) << ramc;
        EXPECT_LT(ahead, 180) << ramc;
    }
}

TEST_F(CaseFixture, PlacidusCuspAtTheEquatorIsReachedAtTheSecondStep) {
    struct Case { std::int16_t casa; double offset; };
    const std::vector<Case> cases = {{11, 30}, {12, 60}, {1, 90}, {2, 120}, {3, 150}};
    for (const auto& c : cases)
        EXPECT_NEAR(CuspidePlacido(100, 0, Eps, c.casa), 100 + c.offset, 1e-12) << c.casa;
    for (std::int16_t casa = 4; casa <= 10; ++casa) EXPECT_EQ(CuspidePlacido(100, 0.5, Eps, casa), 0);
    EXPECT_EQ(ErroreArcoCoseno, BoolFalse);
}

TEST_F(CaseFixture, ObliqueAscension) {
    // At the equator the oblique ascension is the right ascension.
    EXPECT_DOUBLE_EQ(SemiArco(Variant(5.5), 0.3, 0).number(), 5.5);
    // A point on the celestial equator rises with its right ascension.
    EXPECT_DOUBLE_EQ(SemiArco(Variant(7.0), 0, 0.8).number(), 7.0);
    // Northern declination at northern latitude: ascensional difference.
    const double lat = GradiInRadianti(45), dec = GradiInRadianti(20);
    EXPECT_NEAR(SemiArco(Variant(1.0), dec, lat).number(),
                1.0 - RadiantiInGradi(std::asin(std::tan(dec) * std::tan(lat))) / 15, 1e-12);
    // Not reduced: may go below 0.
    EXPECT_LT(SemiArco(Variant(0.1), dec, lat).number(), 0);
    // Circumpolar point, or no right ascension: undefined.
    EXPECT_EQ(SemiArco(Variant(1.0), GradiInRadianti(30), GradiInRadianti(70)), Variant("Indefinita"));
    EXPECT_EQ(SemiArco(Variant("NonDefinita"), 0.1, 0.1), Variant("Indefinita"));
    EXPECT_EQ(SemiArco(Variant(), 0.1, 0.1), Variant("Indefinita"));
    // A product of exactly 1 is still a number: 6 hours of ascensional difference.
    double l = 0, d = 0;
    for (double t = 0.5; t < 3; t += 0.01) {
        l = std::atan(t);
        d = std::atan(1 / t);
        if (std::tan(l) * std::tan(d) == 1) break;
    }
    ASSERT_EQ(std::tan(l) * std::tan(d), 1);
    EXPECT_DOUBLE_EQ(SemiArco(Variant(12.0), d, l).number(), 6.0);
    EXPECT_DOUBLE_EQ(SemiArco(Variant(12.0), -d, l).number(), 18.0);
}

TEST_F(CaseFixture, OppositeCuspsAreCompleted) {
    TipoCase caseArr;
    const double given[] = {0, 200, 230, 260, 0, 0, 0, 0, 0, 0, 110, 140, 170};
    for (std::size_t i : {1u, 2u, 3u, 10u, 11u, 12u}) caseArr(i).Longitudine = given[i];
    caseArr(7).Casa = 7;
    caseArr(7).Latitudine = 1.5;
    const double lat = GradiInRadianti(45);
    CompletaCase(caseArr, Eps, lat);
    const std::size_t opposite[] = {0, 0, 0, 0, 10, 11, 12, 1, 2, 3};
    for (std::size_t i = 4; i <= 9; ++i) {
        const TipoCorpo& c = caseArr(i);
        EXPECT_DOUBLE_EQ(c.Longitudine, Riduci360(given[opposite[i]] + 180, 1)) << i;
        double ar = 0, dec = 0;
        EclitticaInEquatoriale(GradiInRadianti(c.Longitudine), 0, Eps, ar, dec);
        ASSERT_TRUE(c.AR.isNumber());
        EXPECT_DOUBLE_EQ(c.AR.number(), ar / 15) << i;
        EXPECT_LT(c.AR.number(), 24);
        EXPECT_EQ(c.Decl, dec);
        EXPECT_EQ(c.AO, SemiArco(c.AR, dec, lat));
    }
    // Members other than longitude, AR, Decl and AO are left alone.
    EXPECT_EQ(caseArr(7).Casa, 7);
    EXPECT_EQ(caseArr(7).Latitudine, 1.5);
}
