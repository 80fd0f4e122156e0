#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"
#include "fixtures/LargestError.h"

#include <swephexp.h>

using namespace orvandi;
using orvandi::testing::LargestError;

TEST(TempoSiderale, PolynomialsAtTheEpochGiveTheirConstants) {
    const double jd = 2415020.0;
    EXPECT_EQ(ObliquitaEclittica(jd), 23.452294);
    EXPECT_EQ(LongMediaSole(jd, 0), 279.69668);
    EXPECT_EQ(LongMediaLuna(jd), 270.434164);
    EXPECT_EQ(AnomaliaMediaSole(jd, 0), 358.475833);
    EXPECT_EQ(AnomaliaMediaLuna(jd), 296.104608);
    EXPECT_EQ(NodoMedioLuna(jd), 259.183275);
    EXPECT_EQ(EccentricitaTerra(jd, 0), 0.01675104);
}

TEST(TempoSiderale, ReducedAndUnreducedArguments) {
    const double jd = 2460310.5;  // 2024 January 1
    const double t = SecoliDa1900(jd);
    // Only these three are reduced into 0..360.
    for (double v : {LongMediaLuna(jd), AnomaliaMediaSole(jd, t), AnomaliaMediaLuna(jd)}) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 360);
    }
    EXPECT_GT(LongMediaSole(jd, t), 40000);
    EXPECT_LT(NodoMedioLuna(jd), -2000);
    EXPECT_NEAR(Riduci360(LongMediaSole(jd, t), 1), 280.2, 0.3);
    // The T passed is the one used: jd is not read.
    EXPECT_EQ(LongMediaSole(0, t), LongMediaSole(jd, t));
    EXPECT_EQ(EccentricitaTerra(0, 1), 0.01675104 - 0.0000418 - 0.000000126);
}

TEST(TempoSiderale, GreenwichSiderealTime) {
    // 1987 April 10: mean sidereal time 13 h 10 m 46.3668 s at 0 h UT and
    // 8 h 34 m 57.0896 s (+ 24 h, not reduced) at 19 h 21 m UT by the modern
    // formula; the 1900 one (older equinox) is 0.07 s behind.
    const double jd0 = GiornoGiuliano(1987, 4, 10);
    EXPECT_NEAR(TempoSiderale(jd0, 0, 0), GradiDecimali(13, 10, 46.3668), 0.1 / 3600);
    const double ut = GradiDecimali(19, 21, 0);
    const double mean = TempoSiderale(jd0, ut, 0);
    EXPECT_NEAR(mean, 24 + GradiDecimali(8, 34, 57.0896), 0.1 / 3600);
    // Apparent: 13 h 10 m 46.1351 s at 0 h (nutation -3.788 arcsec).
    EXPECT_NEAR(TempoSiderale(jd0, 0, 1), GradiDecimali(13, 10, 46.1351), 0.1 / 3600);
    // Apparent differs only by the nutation in right ascension (about a second).
    const double apparent = TempoSiderale(jd0, ut, 1);
    EXPECT_NE(apparent, mean);
    EXPECT_LT(std::fabs(apparent - mean), 1.2 / 3600);
    double dpsi = 0, deps = 0;
    Nutazione(jd0 + ut / 24, dpsi, deps);
    EXPECT_NEAR(apparent - mean, dpsi * std::cos(GradiInRadianti(ObliquitaEclittica(jd0))) / 54000, 1e-14);

    // Not reduced: a universal time beyond 24 h or below 0 is used unchanged.
    EXPECT_GT(TempoSiderale(jd0, 23.9, 0), 24);
    EXPECT_NEAR(TempoSiderale(jd0, 30, 0) - TempoSiderale(jd0, 0, 0), 30 * 1.002737908, 1e-12);
    EXPECT_NEAR(TempoSiderale(jd0, -2, 0) - TempoSiderale(jd0, 0, 0), -2 * 1.002737908, 1e-12);
}

TEST(TempoSiderale, SiderealTimeAtZeroHoursLiesIn0To24) {
    // Before 1899 September 21 the polynomial is negative; it is still reduced.
    for (double jd : {2415020.0 - 100, 2415020.0 - 36525 * 3.0, 2415020.0, 2451544.5, 2488069.5,
                      2415020.0 - 40000}) {
        const double s = TempoSiderale(jd, 0, 0);
        EXPECT_GE(s, 0) << jd;
        EXPECT_LT(s, 24) << jd;
    }
}

TEST(TempoSiderale, LocalSiderealTimeIsCorrectedOnceEachWay) {
    const double jd0 = 2446966.5;
    const double gst = TempoSiderale(jd0, 10, 1);
    struct Case { double difference, expected; };
    const std::vector<Case> cases = {{50, 26}, {-3, 21}, {48, 24}, {12, 12}, {-0.5, 23.5}, {24, 0}};
    for (const auto& c : cases) {
        // The two addends only count through their sum.
        EXPECT_NEAR(TempoSideraleLocale(7, 3, jd0, 1, gst - c.difference), c.expected, 1e-9)
            << c.difference;
    }
    EXPECT_EQ(TempoSideraleLocale(7, 3, jd0, 1, 1.5), TempoSideraleLocale(9.5, 0.5, jd0, 1, 1.5));
}

// Against an independent modern computation. The 1900 formulae and the
// short nutation series differ from the modern ones by small amounts that
// grow away from 1900; the tolerances cover the 19th to the 21st century:
// sidereal time 0.2 s of time, nutation 0.5 arcsec in longitude and 0.3 in
// obliquity, mean obliquity 0.5 arcsec.
TEST(TempoSiderale, AgreesWithAModernReference) {
    LargestError nutazioneLon("nutation in longitude", 0.5, "arcsec");
    LargestError nutazioneObl("nutation in obliquity", 0.3, "arcsec");
    LargestError obliquita("mean obliquity", 0.5, "arcsec");
    LargestError siderale("sidereal time", 0.2, "seconds of time");
    for (double jd0 = 2378496.5; jd0 < 2488069.5; jd0 += 123.0) {
        const double ut = 7.25;
        const double jd = jd0 + ut / 24;
        double x[6] = {};
        char err[256] = {};
        ASSERT_GE(swe_calc(jd + swe_deltat(jd), SE_ECL_NUT, SEFLG_MOSEPH, x, err), 0) << err;
        double dpsi = 0, deps = 0;
        Nutazione(jd, dpsi, deps);
        EXPECT_NEAR(nutazioneLon.see(dpsi - x[2] * 3600), 0, nutazioneLon.tolerance()) << jd;
        EXPECT_NEAR(nutazioneObl.see(deps - x[3] * 3600), 0, nutazioneObl.tolerance()) << jd;
        EXPECT_NEAR(obliquita.see((ObliquitaEclittica(jd) - x[1]) * 3600), 0, obliquita.tolerance()) << jd;

        const double ours = TempoSiderale(jd0, ut, 1);
        const double theirs = swe_sidtime(jd);
        double d = std::fmod(ours - theirs, 24.0);
        if (d > 12) d -= 24;
        if (d < -12) d += 24;
        EXPECT_NEAR(siderale.see(d * 3600), 0, siderale.tolerance()) << jd;
    }
}
