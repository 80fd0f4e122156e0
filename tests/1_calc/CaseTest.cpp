#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"
#include "MessageRecorder.h"
#include "fixtures/LargestError.h"

#include <swephexp.h>

using namespace orvandi;
using orvandi::testing::LargestError;

namespace {

const double Eps = GradiInRadianti(23.4392911);

class CaseFixture : public ::testing::Test {
protected:
    void SetUp() override { ErroreArcoCoseno = FalsoVB; }
    void TearDown() override { ErroreArcoCoseno = FalsoVB; }
    orvandi::testing::MessageRecorder recorder;
};

// A chart at the given place whose local sidereal time is lst hours
// (1987 April 10, 19:21 UT).
TipoTema chartAt(double lst, double lat) {
    TipoTema t;
    t.Day = 2446895.5;
    t.OraL = 20.35;
    t.Estiva = 0;
    t.Fuso = -1;
    t.Lat = lat;
    t.Lon = TempoSiderale(t.Day, t.OraL - t.Estiva + t.Fuso, 1) - lst;
    return t;
}

struct Chart {
    TipoCase caseArr;
    TipoPosizioni blocco;
    double eps = 0, ramc = 0;
};

Chart compute(const TipoTema& t) {
    Chart c;
    CalcoloCase(t, c.caseArr, c.blocco, 1);
    const double ut = t.OraL - t.Estiva + t.Fuso;
    c.eps = ObliquitaEclittica(t.Day + ut / 24);
    double lst = TempoSiderale(t.Day, ut, 1) - t.Lon;
    if (lst >= 24) lst -= 24;
    if (lst < 0) lst += 24;
    c.ramc = 15 * lst;
    return c;
}

// Difference of two longitudes across 0 degrees.
double angleDiff(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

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
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);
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
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);
}

// The plain iteration from the Midheaven, step by step, as the cusp is
// defined; the routine may reach the same fixed point by a shorter road.
double plainPlacidus(double ramc, double lat, double eps, std::int16_t casa) {
    const double f = casa == 1 ? 1 : (casa == 2 || casa == 12) ? 1.5 : 3;
    const double o = casa == 2 || casa == 3 ? 180 : 0;
    const double s = casa == 2 || casa == 3 ? -1 : 1;
    const double k = -std::tan(eps) * std::tan(lat);
    double x = ramc;
    for (int n = 0; n < 10000; ++n) {
        const double y = ramc + o + s * RadiantiInGradi(ArcoCoseno(s * k * std::sin(GradiInRadianti(x))) / f);
        if (std::fabs(y - x) <= 1e-11) return y;
        x = y;
    }
    return 0;
}

TEST_F(CaseFixture, PlacidusCuspIsThePlainIterationsFixedPoint) {
    // Latitudes on both sides of the bound where the routine leaves the
    // plain iteration to itself (contraction 0.9 for house 1 near 64 degrees).
    for (double lat : {-65.5, -60.0, -45.4, -12.0, 5.0, 33.3, 51.5, 63.0, 64.5, 66.0}) {
        for (double ramc = 3; ramc < 360; ramc += 17) {
            for (std::int16_t casa : {1, 2, 3, 11, 12}) {
                const double expected = plainPlacidus(ramc, GradiInRadianti(lat), Eps, casa);
                EXPECT_NEAR(CuspidePlacido(ramc, GradiInRadianti(lat), Eps, casa), expected, 1e-10)
                    << lat << " " << ramc << " " << casa;
            }
        }
    }
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);
    EXPECT_TRUE(recorder.messages.empty());
}

// Beyond the polar circle the arc cosine of a step can leave its domain:
// the cusp is then whatever the plain iteration from the Midheaven makes of
// it, a fixed point or an undefined cusp, and never the iteration limit's
// message where the plain iteration has none.
TEST_F(CaseFixture, PlacidusCuspBeyondThePolarCircleFollowsThePlainIteration) {
    int reached = 0, undefined = 0;
    for (double lat : {66.7, 67.0, 70.0, 75.0, -68.5, -80.0}) {
        for (double ramc = 0.5; ramc < 360; ramc += 11) {
            for (std::int16_t casa : {2, 3, 11, 12}) {
                ErroreArcoCoseno = FalsoVB;
                const double expected = plainPlacidus(ramc, GradiInRadianti(lat), Eps, casa);
                const std::int16_t expectedFlag = ErroreArcoCoseno;
                ErroreArcoCoseno = FalsoVB;
                const double cusp = CuspidePlacido(ramc, GradiInRadianti(lat), Eps, casa);
                SCOPED_TRACE(::testing::Message() << lat << " " << ramc << " " << casa);
                EXPECT_EQ(ErroreArcoCoseno, expectedFlag);
                EXPECT_NEAR(cusp, expectedFlag != FalsoVB ? 0 : expected, 1e-10);
                ASSERT_TRUE(recorder.messages.empty());
                ++(expectedFlag != FalsoVB ? undefined : reached);
            }
        }
    }
    // Both outcomes occur on this grid.
    EXPECT_GT(reached, 50);
    EXPECT_GT(undefined, 50);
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

TEST_F(CaseFixture, EquatorCuspsAreEvenSteps) {
    const Chart c = compute(chartAt(5.0, 0));
    EXPECT_EQ(c.blocco.CaseIndefinite, FalsoVB);
    EXPECT_TRUE(recorder.messages.empty());
    // Right ascensions of the cusps: RAMC + 30 degrees per house.
    const std::size_t order[] = {10, 11, 12, 1, 2, 3};
    for (std::size_t k = 0; k < 6; ++k) {
        const TipoCorpo& cusp = c.caseArr(order[k]);
        ASSERT_TRUE(cusp.AR.isNumber());
        double ar = 5.0 + 2.0 * static_cast<double>(k);
        if (ar >= 24) ar -= 24;
        EXPECT_NEAR(cusp.AR.number(), ar, 1e-12) << order[k];
        // At the equator the oblique ascension is the right ascension.
        EXPECT_NEAR(cusp.AO.number(), cusp.AR.number(), 1e-12) << order[k];
        EXPECT_NEAR(std::sin(cusp.Decl), std::sin(GradiInRadianti(c.eps)) * std::sin(GradiInRadianti(cusp.Longitudine)),
                    1e-15);
    }
}

TEST_F(CaseFixture, KeptCuspsAndOppositesOfAChart) {
    TipoTema t = chartAt(13.7, 44.5);
    Chart c = compute(t);
    const std::size_t kept[] = {1, 2, 3, 10, 11, 12};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(c.blocco.Cuspidi(k + 1).Longitudine, c.caseArr(kept[k]).Longitudine);
        EXPECT_EQ(c.blocco.Cuspidi(k + 1).AR, c.caseArr(kept[k]).AR);
        EXPECT_EQ(c.blocco.Cuspidi(k + 1).AO, c.caseArr(kept[k]).AO);
    }
    for (std::size_t i = 4; i <= 9; ++i) {
        const std::size_t j = i <= 6 ? i + 6 : i - 6;
        EXPECT_NEAR(angleDiff(c.caseArr(i).Longitudine, c.caseArr(j).Longitudine), 180, 1e-9) << i;
        EXPECT_NEAR(c.caseArr(i).Decl, -c.caseArr(j).Decl, 1e-12) << i;
    }
    // Cusps follow each other round the zodiac.
    for (std::size_t i = 1; i <= 12; ++i) {
        const double step = Riduci360(c.caseArr(i % 12 + 1).Longitudine - c.caseArr(i).Longitudine, 1);
        EXPECT_GT(step, 0) << i;
        EXPECT_LT(step, 90) << i;
    }
    // The Midheaven's AR is the local sidereal time, each AR below 24 hours.
    EXPECT_NEAR(c.caseArr(10).AR.number(), 13.7, 1e-9);
    for (std::size_t i = 1; i <= 12; ++i) {
        EXPECT_GE(c.caseArr(i).AR.number(), 0);
        EXPECT_LT(c.caseArr(i).AR.number(), 24);
    }
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);
}

TEST_F(CaseFixture, AFlagLeftSetElsewhereDoesNotSpoilTheNextChart) {
    (void)ArcoCoseno(2);  // e.g. an angular distance of another window
    ASSERT_EQ(ErroreArcoCoseno, VeroVB);
    const Chart c = compute(chartAt(8.0, 45));
    EXPECT_EQ(c.blocco.CaseIndefinite, FalsoVB);
    EXPECT_TRUE(c.caseArr(1).AR.isNumber());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);
}

TEST_F(CaseFixture, ExtremeLatitudeFailingAtTheAscendant) {
    // Find a sidereal time where house 1 fails at 75 North.
    const double lat = 75;
    double lst = -1;
    for (double s = 0; s < 24 && lst < 0; s += 0.25) {
        const TipoTema t = chartAt(s, lat);
        const Chart probe = compute(t);
        if (probe.caseArr(1).AR.isText()) lst = s;
    }
    ASSERT_GE(lst, 0);
    recorder.messages.clear();
    const Chart c = compute(chartAt(lst, lat));
    EXPECT_EQ(c.blocco.CaseIndefinite, VeroVB);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].title, "Vek - Info Case");
    EXPECT_EQ(recorder.messages[0].text, "Latitudine estrema. Case di Placido non definite");
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(recorder.beeps, 0);

    double direct = 0, angolo = 0;
    LonAsce(GradiInRadianti(c.eps), GradiInRadianti(lat), GradiInRadianti(c.ramc), direct, angolo);
    EXPECT_EQ(c.caseArr(1).Longitudine, direct);
    EXPECT_EQ(c.caseArr(1).AR, Variant("NonDefinita"));
    EXPECT_EQ(c.caseArr(1).AO, Variant("Indefinita"));
    for (std::size_t i : {2u, 3u, 11u, 12u}) {
        EXPECT_EQ(c.caseArr(i).Longitudine, c.caseArr(10).Longitudine) << i;
        EXPECT_NEAR(c.caseArr(i).AR.number(), lst, 1e-9) << i;
    }
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);
}

TEST_F(CaseFixture, IterationLimitMarksTheHousesUndefinedAndReturns) {
    // Within a few hundredths of a degree of the polar circle the iteration
    // of house 1 alternates between two values for some sidereal times.
    bool found = false;
    for (double s = 0; s < 24 && !found; s += 0.5) {
        TipoTema t = chartAt(s, 0);
        const double ut = t.OraL - t.Estiva + t.Fuso;
        t.Lat = 90 - ObliquitaEclittica(t.Day + ut / 24) - 0.01;
        recorder.messages.clear();
        const Chart c = compute(t);
        if (recorder.messages.empty() || recorder.messages[0].kind != MessageKind::Critical) continue;
        found = true;
        EXPECT_EQ(recorder.messages[0].title, "Vek - Condizione Critica");
        EXPECT_EQ(recorder.messages[0].text, "Loop in Calcolo Case.");
        EXPECT_EQ(c.blocco.CaseIndefinite, VeroVB);
        EXPECT_EQ(c.caseArr(1).AR, Variant("NonDefinita"));
        EXPECT_EQ(ErroreArcoCoseno, FalsoVB);
        EXPECT_EQ(recorder.messages.back().title, "Vek - Info Case");
    }
    EXPECT_TRUE(found);
}

TEST_F(CaseFixture, NoFalseAscendantWarningAcross0Aries) {
    // At the equator with the meridian at 270 degrees the Ascendant is 0
    // Aries; the two computations may land on either side of 0.
    bool straddled = false;
    for (int k = -20; k <= 20; ++k) {
        const Chart c = compute(chartAt(18.0 + k * 1e-15, 0));
        double direct = 0, angolo = 0;
        LonAsce(GradiInRadianti(c.eps), 0, GradiInRadianti(c.ramc), direct, angolo);
        if (std::fabs(direct - c.caseArr(1).Longitudine) > 180) straddled = true;
        EXPECT_LT(angleDiff(direct, c.caseArr(1).Longitudine), 1e-9);
    }
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(recorder.beeps, 0);
    EXPECT_TRUE(straddled);
}

TEST(Case, AscendantWarningText) {
    EXPECT_EQ(testoAscendenteDiverso(10.5, 10.25),
              "Calcolo Ascendente diretto (LonAsce())  <>  calcolo Ascendente iterativo\r\n\r"
              "diretto    =10,5\r\niterativo  =10,25\r\ndifferenza =0,25\r\n"
              "mantengo calcolo iterativo =  10,25");
}

// Placidus cusps against an independent implementation given the same
// meridian and obliquity. Our iteration stops at 1e-11 degree of right
// ascension, the reference at its own small tolerance; the longitudes agree
// to better than 1e-6 degree (0.004 arcsec) at these latitudes. Near the
// polar circle the iteration converges slowly and both sides lose some
// digits, hence 1e-5 there.
TEST_F(CaseFixture, CuspsAgreeWithAnIndependentPlacidus) {
    struct Band { double lat, tolerance; };
    const std::vector<Band> bands = {{0, 1e-6}, {-33.9, 1e-6}, {45.4, 1e-6}, {51.5, 1e-6},
                                     {60, 1e-6}, {-64, 1e-6}, {66, 1e-5}};
    LargestError fuoriPolo("Placidus cusps within 64 degrees", 1e-6, "degrees");
    LargestError pressoPolo("Placidus cusps at 66 degrees", 1e-5, "degrees");
    for (const auto& b : bands) {
        LargestError& errore = b.tolerance < 1e-5 ? fuoriPolo : pressoPolo;
        for (double lst = 0.3; lst < 24; lst += 1.7) {
            const Chart c = compute(chartAt(lst, b.lat));
            ASSERT_EQ(c.blocco.CaseIndefinite, FalsoVB) << b.lat << " " << lst;
            double cusps[13] = {}, ascmc[10] = {};
            swe_houses_armc(c.ramc, b.lat, c.eps, 'P', cusps, ascmc);
            for (int i = 1; i <= 12; ++i)
                EXPECT_LT(errore.see(angleDiff(c.caseArr(static_cast<std::size_t>(i)).Longitudine, cusps[i])),
                          b.tolerance)
                    << "lat " << b.lat << " lst " << lst << " house " << i;
        }
    }
    EXPECT_TRUE(recorder.messages.empty());
}

// The whole chain (sidereal time, obliquity, houses) against the reference
// computing its own sidereal time and true obliquity from the instant: the
// 1900 sidereal-time formula and the mean obliquity (no nutation) used by
// the houses differ from the reference by up to about 10 arcsec, which
// moves the cusps by at most a few hundredths of a degree at 60 degrees.
// Over 1800 to 2100, each date at another hour.
TEST_F(CaseFixture, ChartCuspsAgreeWithTheReferenceFromTheInstant) {
    TipoTema t;
    t.Fuso = -1;
    t.Estiva = 0;
    LargestError errore("chart cusps from the instant", 0.03, "degrees");
    for (int passo = 0; passo <= 12; ++passo) {
        t.Day = 2378496.5 + passo * 9131.0;  // 1800 January 1 to 2100, a step of 25 years
        t.OraL = std::fmod(14.25 + passo * 5.3, 24);
        for (double lat : {0.0, 41.9, -37.8, 59.9}) {
            for (double lonHours : {-0.83, 5.2, -9.5}) {
                t.Lat = lat;
                t.Lon = lonHours;
                TipoCase caseArr;
                TipoPosizioni blocco;
                CalcoloCase(t, caseArr, blocco, 1);
                const double jdUt = t.Day + (t.OraL - t.Estiva + t.Fuso) / 24;
                double cusps[13] = {}, ascmc[10] = {};
                swe_houses_ex(jdUt, SEFLG_MOSEPH, lat, -15 * lonHours, 'P', cusps, ascmc);
                for (int i = 1; i <= 12; ++i)
                    EXPECT_LT(errore.see(angleDiff(caseArr(static_cast<std::size_t>(i)).Longitudine, cusps[i])),
                              errore.tolerance())
                        << t.Day << " " << lat << " " << lonHours << " " << i;
            }
        }
    }
}

// Inside the polar circles the ecliptic can cross the horizon with either of
// its two meeting points ascending; the Ascendant is the one in the east.
// Against the reference given the same meridian and obliquity, at every
// sidereal angle of a grid of polar latitudes of both hemispheres: the
// direct formula and the chart's Ascendant, which takes it where the
// Placidus iteration of the first house fails.
TEST_F(CaseFixture, PolarAscendantIsTheEasternPointOfTheHorizon) {
    LargestError diretto("polar direct Ascendant", 1e-7, "degrees");
    LargestError delTema("polar chart Ascendant", 1e-6, "degrees");
    for (double lat : {66.6, 67.0, 68.5, 69.65, 72.0, 75.0, 78.2, 80.0}) {
        for (double segno : {1.0, -1.0}) {
            for (double lst = 0.0125; lst < 24; lst += 1.0 / 6) {
                const double phi = segno * lat;
                SCOPED_TRACE(::testing::Message() << "lat " << phi << " lst " << lst);
                recorder.messages.clear();
                const Chart c = compute(chartAt(lst, phi));
                double cusps[13] = {}, ascmc[10] = {};
                swe_houses_armc(c.ramc, phi, c.eps, 'P', cusps, ascmc);
                double asc = 0, angolo = 0;
                LonAsce(GradiInRadianti(c.eps), GradiInRadianti(phi), GradiInRadianti(c.ramc), asc, angolo);
                EXPECT_LT(diretto.see(angleDiff(asc, ascmc[0])), diretto.tolerance());
                EXPECT_GE(asc, 0);
                EXPECT_LT(asc, 360);
                EXPECT_LT(delTema.see(angleDiff(c.caseArr(1).Longitudine, ascmc[0])), delTema.tolerance());
                for (const auto& m : recorder.messages) EXPECT_NE(m.title, "Vek - CalcoloCase");
            }
        }
    }
    ErroreArcoCoseno = FalsoVB;
}

// Whole charts at polar places, in every season, against the reference
// computing its own sidereal time and obliquity from the instant (the small
// differences of those, some arc-seconds, move a polar Ascendant by a few
// hundredths of a degree at most at these moments). The houses may be
// undefined; the Ascendant never is, and no warning compares it.
TEST_F(CaseFixture, PolarChartsHaveTheReferenceAscendant) {
    struct Polare {
        const char* luogo;
        double lat, lonEst;  // degrees
        int anno, mese, giorno;
        double oraUT;
    };
    const Polare temi[] = {
        {"Tromso", 69.65, 18.96, 2020, 1, 12, 10.5},
        {"Tromso", 69.65, 18.96, 2020, 1, 12, 21.0},
        {"Tromso", 69.65, 18.96, 2021, 6, 21, 12.0},
        {"Longyearbyen", 78.22, 15.65, 2019, 4, 3, 6.25},
        {"Longyearbyen", 78.22, 15.65, 2019, 10, 17, 18.75},
        {"Murmansk", 68.97, 33.08, 1995, 7, 30, 2.0},
        {"Utqiagvik", 71.29, -156.79, 2008, 12, 5, 23.5},
        {"Alert", 80.0, -62.35, 1975, 3, 1, 14.0},
        {"McMurdo", -77.85, 166.67, 2012, 1, 20, 3.0},
        {"McMurdo", -77.85, 166.67, 2012, 7, 20, 15.0},
        {"Rothera", -67.57, -68.13, 2001, 4, 14, 8.0},
        {"Mawson", -67.6, 62.87, 1990, 10, 2, 20.0},
        {"Halley", -75.58, -26.66, 2024, 9, 23, 11.0},
        {"Dumont d'Urville", -66.66, 140.0, 1988, 12, 31, 5.5},
    };
    LargestError errore("polar Ascendant from the instant", 0.05, "degrees");
    for (const Polare& p : temi) {
        SCOPED_TRACE(::testing::Message() << p.luogo << " " << p.anno << "-" << p.mese << "-" << p.giorno << " "
                                          << p.oraUT);
        TipoTema t;
        t.Day = swe_julday(p.anno, p.mese, p.giorno, 0, SE_GREG_CAL);
        t.OraL = p.oraUT;
        t.Fuso = 0;
        t.Estiva = 0;
        t.Lat = p.lat;
        t.Lon = -p.lonEst / 15;
        recorder.messages.clear();
        TipoCase caseArr;
        TipoPosizioni blocco;
        CalcoloCase(t, caseArr, blocco, 1);
        double cusps[13] = {}, ascmc[10] = {};
        swe_houses_ex(t.Day + p.oraUT / 24, 0, p.lat, p.lonEst, 'P', cusps, ascmc);
        EXPECT_LT(errore.see(angleDiff(caseArr(1).Longitudine, ascmc[0])), errore.tolerance())
            << caseArr(1).Longitudine << " against " << ascmc[0];
        EXPECT_EQ(blocco.Cuspidi(1).Longitudine, caseArr(1).Longitudine);
        for (const auto& m : recorder.messages) EXPECT_NE(m.title, "Vek - CalcoloCase");
    }
}
