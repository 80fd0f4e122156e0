#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "1_calc/Primitive.h"
#include "1_calc/TipiRecord.h"

using namespace orvandi;

namespace {

struct DateCase {
    float anno, mese, giorno;
    double jd;
};

class FlagReset : public ::testing::Test {
protected:
    void SetUp() override { ErroreArcoCoseno = FalsoVB; }
    void TearDown() override { ErroreArcoCoseno = FalsoVB; }
};

}  // namespace

TEST(Primitive, JulianDayOfCalendarDates) {
    const std::vector<DateCase> cases = {
        {1900, 1, 0.5f, 2415020.0},
        {1582, 10, 15, 2299160.5},   // first Gregorian day
        {1582, 10, 4, 2299159.5},    // last Julian day, the day before
        {1582, 10, 10, 2299165.5},   // inside the gap: read in the Julian calendar
        {2000, 1, 1.5f, 2451545.0},
        {2004, 2, 29, 2453064.5},
        {1987, 6, 19.5f, 2446966.0},
        {-4712, 1, 1.5f, 0.0},       // the origin of Julian days (floor, not truncation)
        {333, 1, 27.5f, 1842713.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GiornoGiuliano(c.anno, c.mese, c.giorno), c.jd)
            << c.anno << "-" << c.mese << "-" << c.giorno;
}

TEST(Primitive, CalendarDateOfJulianDays) {
    const std::vector<DateCase> cases = {
        {1582, 10, 15, 2299160.5},
        {1582, 10, 4, 2299159.5},
        {1899, 12, 31.5f, 2415020.0},
        {2004, 2, 29, 2453064.5},
        {1957, 10, 4.81f, 2436116.31},
        {-4712, 1, 1.5f, 0.0},
        {-4712, 1, 1, -0.5},
        // The hours before the first day, which a moment of that day east of
        // Greenwich has in universal time.
        {-4713, 12, 31.75f, -0.75},
    };
    for (const auto& c : cases) {
        float a = 0, m = 0, g = 0;
        DataDaGiuliano(c.jd, a, m, g);
        EXPECT_EQ(a, c.anno) << c.jd;
        EXPECT_EQ(m, c.mese) << c.jd;
        EXPECT_NEAR(g, c.giorno, 1e-5) << c.jd;
    }
}

TEST(Primitive, CalendarRoundTripOverCenturies) {
    // Every 97th day from year 1 to 2400 comes back as the same date.
    for (double jd = 1721423.5; jd < 2598000; jd += 97) {
        float a = 0, m = 0, g = 0;
        DataDaGiuliano(jd, a, m, g);
        ASSERT_EQ(GiornoGiuliano(a, m, g), jd) << a << "-" << m << "-" << g;
        ASSERT_GE(g, 1);
        ASSERT_LT(g, 32);
    }
}

TEST(Primitive, DecimalsIntoDegreesMinutesSeconds) {
    struct Case { double x, g, p, s; };
    const std::vector<Case> cases = {
        {-0.5, 0, -30, -0.0},
        {-12.5, -12, 30, 0},
        {0.01, 0, 0, 36},
        {23.4392911, 23, 26, 21.44796},
        {0, 0, 0, 0},
        {12.999999999999998, 13, 0, 0},  // the split's own carry into the degrees
    };
    for (const auto& c : cases) {
        double g = 9, p = 9, s = 9;
        DecimaliInGMS(c.x, g, p, s);
        EXPECT_EQ(g, c.g) << c.x;
        EXPECT_EQ(p, c.p) << c.x;
        EXPECT_NEAR(s, c.s, 1e-6) << c.x;
        EXPECT_EQ(std::signbit(s), std::signbit(c.s)) << c.x;
        EXPECT_NEAR(GradiDecimali(g, p, s), c.x, 1e-12) << c.x;
    }
}

TEST(Primitive, DecimalValueTakesTheSignWhereItSits) {
    EXPECT_DOUBLE_EQ(GradiDecimali(0, -30, -0.0), -0.5);
    EXPECT_DOUBLE_EQ(GradiDecimali(-12, 30, 0), -12.5);
    EXPECT_DOUBLE_EQ(GradiDecimali(0, 0, -36), -0.01);
    EXPECT_DOUBLE_EQ(GradiDecimali(5, -30, 0), 5.5);  // sign of the degrees wins
    EXPECT_EQ(GradiDecimali(0, 0, 0), 0);
}

TEST(Primitive, RadiansAndDegreesMinutesSeconds) {
    struct Case { double g, p, s; };
    const std::vector<Case> cases = {
        {23, 26, 21.448}, {-12, 30, 0}, {0, -30, -0.0}, {179, 59, 59.5}, {0, 0, 1},
    };
    for (const auto& c : cases) {
        double g = 0, p = 0, s = 0;
        RadiantiInGMS(GMSInRadianti(c.g, c.p, c.s), g, p, s);
        EXPECT_EQ(g, c.g) << c.g << " " << c.p << " " << c.s;
        EXPECT_EQ(p, c.p) << c.g << " " << c.p << " " << c.s;
        EXPECT_NEAR(s, c.s, 1e-6) << c.g << " " << c.p << " " << c.s;
    }
    EXPECT_DOUBLE_EQ(GMSInRadianti(180, 0, 0), Pi);
    EXPECT_DOUBLE_EQ(GMSInRadianti(0, -30, 0), -Pi / 360);
    // Seconds within 1e-4 of 60 carry (single-precision bounds).
    double g = 0, p = 0, s = 0;
    RadiantiInGMS(GMSInRadianti(10, 59, 59.99995), g, p, s);
    EXPECT_EQ(g, 11);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(s, 0);
    EXPECT_DOUBLE_EQ(GradiInRadianti(90), Pi / 2);
    EXPECT_DOUBLE_EQ(RadiantiInGradi(Pi), 180);
    EXPECT_DOUBLE_EQ(SecoliDa1900(2415020 + 36525), 1);
}

TEST(Primitive, RoundingForDisplayCarries) {
    struct Case { double g, p, s, rg, rp, rs; };
    const std::vector<Case> cases = {
        {10, 20, 30.005, 10, 20, 30},
        {10, 20, 30.995, 10, 20, 31},
        {10, 20, 30.5, 10, 20, 30.5},
        {10, 59, 59.995, 11, 0, 0},
        {-10, 59, 59.995, -11, 0, 0},     // negative: rounded on the magnitude
        {0, -59, -59.995, -1, 0, 0},
        {0, -20, -30.995, 0, -20, -31},
    };
    for (const auto& c : cases) {
        double g = c.g, p = c.p, s = c.s;
        ArrotondaGMS(g, p, s);
        EXPECT_EQ(g, c.rg) << c.g << " " << c.p << " " << c.s;
        EXPECT_EQ(p, c.rp) << c.g << " " << c.p << " " << c.s;
        EXPECT_NEAR(s, c.rs, 1e-9) << c.g << " " << c.p << " " << c.s;
    }
}

TEST(Primitive, ShownSexagesimalValuesCarryEveryRounded60) {
    // Values just below each carry, at the precision of the text that
    // shows them: the parts read as that text reads them.
    struct Case { double x; int decimali; double g, p, s; };
    const double m = 1.0 / 60, sec = 1.0 / 3600;
    const std::vector<Case> cases = {
        {10 + 29 * m + 59.94 * sec, 1, 10, 29, 59.9},
        {10 + 29 * m + 59.96 * sec, 1, 10, 30, 0},
        {10.016658, 1, 10, 1, 0},  // 10° 0' 59.97''
        {10 + 59 * m + 59.96 * sec, 1, 11, 0, 0},
        {10 + 59 * m + 59.4 * sec, 0, 10, 59, 59},
        {10 + 59 * m + 59.6 * sec, 0, 11, 0, 0},
        {10 + 59 * m + 59.9994 * sec, 3, 10, 59, 59.999},
        {10 + 59 * m + 59.9996 * sec, 3, 11, 0, 0},
        {19.2 - 1e-9, 1, 19, 12, 0},
        {-(10 + 59 * m + 59.96 * sec), 1, -11, 0, 0},
        {-(59 * m + 59.96 * sec), 1, -1, 0, 0},  // the sign moves onto the degrees
        {-(10 * m + 59.96 * sec), 1, 0, -11, 0},
        {-(10 * m + 12.34 * sec), 1, 0, -10, -12.3},
    };
    for (const auto& c : cases) {
        double g = 0, p = 0, s = 0;
        GMSMostrati(c.x, c.decimali, g, p, s);
        EXPECT_EQ(g, c.g) << c.x;
        EXPECT_EQ(p, c.p) << c.x;
        EXPECT_NEAR(s, c.s, 1e-9) << c.x;
    }

    // A clock time that rounds to 24 hours is 0:0:0 of the next day.
    struct Clock { double ora; int decimali; bool nextDay; double h, m, s; };
    const std::vector<Clock> clocks = {
        {24 - 0.06 * sec, 1, false, 23, 59, 59.9},
        {24 - 0.04 * sec, 1, true, 0, 0, 0},
        {24 - 0.4 * sec, 0, true, 0, 0, 0},
        {24 - 0.6 * sec, 0, false, 23, 59, 59},
        {24.5, 0, false, 24, 30, 0},  // beyond the day: as given
    };
    for (const auto& c : clocks) {
        double h = 0, mi = 0, s = 0;
        EXPECT_EQ(OraMostrata(c.ora, c.decimali, h, mi, s), c.nextDay) << c.ora;
        EXPECT_EQ(h, c.h) << c.ora;
        EXPECT_EQ(mi, c.m) << c.ora;
        EXPECT_NEAR(s, c.s, 1e-9) << c.ora;
    }

    // A longitude that rounds up to the next sign is 0 degrees of it.
    struct InSign { double lon; const char* segno; double gradi, primi, secondi; };
    const std::vector<InSign> longitudes = {
        {59 + 59 * m + 59.4 * sec, "Toro", 29, 59, 59},
        {59 + 59 * m + 59.6 * sec, "Gemell", 0, 0, 0},
        {360 - 0.3 * sec, "Ariete", 0, 0, 0},
    };
    for (const auto& c : longitudes) {
        std::string segno;
        double gradi = 0, primi = 0, secondi = 0;
        SegnoGradiMostrati(c.lon, 0, segno, gradi, primi, secondi);
        EXPECT_EQ(segno, c.segno) << c.lon;
        EXPECT_EQ(gradi, c.gradi) << c.lon;
        EXPECT_EQ(primi, c.primi) << c.lon;
        EXPECT_EQ(secondi, c.secondi) << c.lon;
    }
}

TEST(Primitive, ReductionInto360) {
    struct Case { double x; std::int16_t inGradi; double r; };
    const std::vector<Case> cases = {
        {-30, 1, 330}, {720, 1, 0}, {360, 1, 0}, {370, 1, 10}, {-725, 1, 355}, {-1, 1, 359},
        {-0.5, 1, 359.5}, {0, 1, 0}, {359.75, 1, 359.75}, {1e-300, 1, 1e-300},
        {-1e-20, 1, 360},  // f + 360 rounds to 360
        {-Pi / 2, 0, 270}, {2 * Pi, 0, 0}, {Pi, 0, 180},
        {360, 0, 0},  // exactly 360 as passed, even in radians
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Riduci360(c.x, c.inGradi), c.r) << c.x;
    // Everywhere else the exact remainder, 360 added once to a negative one
    // (a single rounding): checked at the neighbours of multiples of 360 and
    // over the range of the ephemeris' angles.
    auto exact = [](double x) {
        const double r = std::fmod(x, 360.0);
        return r < 0 ? r + 360 : r + 0.0;
    };
    for (double k = -3000; k <= 3000; k += 7) {
        for (double x : {360 * k, std::nextafter(360 * k, 1e9), std::nextafter(360 * k, -1e9),
                         360 * k + 1e-9, 360 * k - 1e-9, 360 * k * 113.7 + 0.1, -k * 481267.8831 / 3}) {
            if (x == 0 || x == 360) continue;
            EXPECT_EQ(Riduci360(x, 1), exact(x)) << x;
        }
    }
    // Out of its domain it answers something and does not trap.
    (void)Riduci360(1e300, 1);
    (void)Riduci360(INFINITY, 1);
}

TEST(Primitive, SignAndDegreesOfALongitude) {
    struct Case {
        double lon;
        std::int16_t arrotonda;
        const char* segno;
        double gradi, primi, secondi, gradiDec;
    };
    const std::vector<Case> cases = {
        {45.5, 0, "Toro", 15, 30, 0, 15.5},
        {0, 1, "Ariete", 0, 0, 0, 0},
        {30, 0, "Toro", 0, 0, 0, 0},
        {29.5 + 40.0 / 3600, 1, "Ariete", 29, 31, 0, 29.5 + 40.0 / 3600},       // 40 s: one more minute
        {29.5 + 20.0 / 3600, 1, "Ariete", 29, 30, 0, 29.5 + 20.0 / 3600},       // 20 s: dropped
        {359.5 + 29.0 / 3600, 0, "Pesci", 29, 30, 29, 29.5 + 29.0 / 3600},
        // Less than half a minute below a boundary: the rounded value is the
        // next sign at 0 degrees 0 minutes, sign and degrees agree.
        {30 - 10.0 / 3600, 1, "Toro", 0, 0, 0, 30 - 10.0 / 3600},
        {360 - 10.0 / 3600, 1, "Ariete", 0, 0, 0, 30 - 10.0 / 3600},
        {30 - 10.0 / 3600, 0, "Ariete", 29, 59, 50, 30 - 10.0 / 3600},
        {30 - 40.0 / 3600, 1, "Ariete", 29, 59, 0, 30 - 40.0 / 3600},
    };
    for (const auto& c : cases) {
        std::string segno = "?";
        double gradi = 1, primi = 1, secondi = 1, gradiDec = 1;
        SegnoGradi(c.lon, segno, gradi, primi, secondi, gradiDec, c.arrotonda);
        EXPECT_EQ(segno, c.segno) << c.lon;
        EXPECT_EQ(gradi, c.gradi) << c.lon;
        EXPECT_EQ(primi, c.primi) << c.lon;
        EXPECT_NEAR(secondi, c.secondi, 1e-6) << c.lon;
        EXPECT_NEAR(gradiDec, c.gradiDec, 1e-12) << c.lon;
    }
    // Outside the zodiac the sign text is left as it was.
    for (double lon : {360.0, 400.0, -30.0, 1e30}) {
        std::string segno = "prima";
        double gradi = 0, primi = 0, secondi = 0, gradiDec = 0;
        SegnoGradi(lon, segno, gradi, primi, secondi, gradiDec, 1);
        EXPECT_EQ(segno, "prima") << lon;
    }
}

TEST_F(FlagReset, ArcCosineSetsTheFlagOnlyOutsideItsDomain) {
    EXPECT_EQ(ArcoCoseno(0), Pi / 2);
    EXPECT_EQ(ArcoCoseno(1e-12), Pi / 2);
    EXPECT_EQ(ArcoCoseno(1), 0);
    EXPECT_EQ(ArcoCoseno(-1), Pi);
    EXPECT_NEAR(ArcoCoseno(0.5), Pi / 3, 1e-15);
    EXPECT_NEAR(ArcoCoseno(-0.5), 2 * Pi / 3, 1e-15);
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);

    EXPECT_EQ(ArcoSeno(2), 0);
    EXPECT_EQ(ArcoSeno(-1), -Pi / 2);
    EXPECT_EQ(ArcoSeno(1), Pi / 2);
    EXPECT_NEAR(ArcoSeno(0.5), Pi / 6, 1e-15);
    EXPECT_EQ(ErroreArcoCoseno, FalsoVB);

    EXPECT_EQ(ArcoCoseno(1.0000001), 0);
    EXPECT_EQ(ErroreArcoCoseno, VeroVB);
    EXPECT_NEAR(ArcoCoseno(0.5), Pi / 3, 1e-15);
    EXPECT_EQ(ErroreArcoCoseno, VeroVB);  // never cleared by the arc cosine
}

TEST(Primitive, QuadrantOfAnArcTangent) {
    EXPECT_DOUBLE_EQ(Quadrante(1, -1, 0.5), 0.5 + Pi);
    EXPECT_DOUBLE_EQ(Quadrante(-1, -1, 0.5), 0.5 + Pi);
    EXPECT_DOUBLE_EQ(Quadrante(-1, 1, -0.5), -0.5);
    EXPECT_EQ(Quadrante(0, 1, 0.5), 0);
    EXPECT_EQ(Quadrante(1, 0, 0.5), 0);
    EXPECT_EQ(Quadrante(2, 1, 0.5), 0);
}

TEST_F(FlagReset, AngularDistance) {
    EXPECT_NEAR(DistanzaAngolare(0.001, 0, 2 * Pi - 0.001, 0), 0.002, 1e-12);
    EXPECT_NEAR(DistanzaAngolare(2 * Pi - 0.001, 0, 0.001, 0), 0.002, 1e-12);
    EXPECT_NEAR(DistanzaAngolare(0, 0, Pi / 2, 0), Pi / 2, 1e-15);
    EXPECT_NEAR(DistanzaAngolare(0, 0, 0, 0.001), 0.001, 1e-12);
    EXPECT_NEAR(DistanzaAngolare(1, 0.3, 1 + Pi, -0.3), Pi, 1e-7);
    EXPECT_EQ(DistanzaAngolare(1, 0.2, 1, 0.2), 0);
}

TEST(Primitive, WheelGeometry) {
    struct Case { double theta; float x, y; };
    const std::vector<Case> cases = {
        {0, 900, 500}, {Pi / 2, 1000, 600}, {Pi, 1100, 500}, {3 * Pi / 2, 1000, 400},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CoordX(1000, 500, 100, c.theta), c.x, 1e-3) << c.theta;
        EXPECT_NEAR(CoordY(1000, 500, 100, c.theta), c.y, 1e-3) << c.theta;
    }
    EXPECT_DOUBLE_EQ(PuntoMedio(10, 50, 1), 30);
    EXPECT_DOUBLE_EQ(PuntoMedio(350, 10, 2), 360);  // across 0: not reduced
    EXPECT_DOUBLE_EQ(PuntoMedio(10, 50, 5), 15);
    EXPECT_DOUBLE_EQ(PuntoMedio(350, 10, 5), 715);
}

// A clock time shown as hours and minutes only drops its seconds, except
// those a hair short of the next minute, which are that minute come back
// through a Julian day: 19:12 read back as 19:11:59.9999 shows 19:12, a
// chart whose seconds are real (10:30:40) is not moved.
TEST(Primitive, HoursAndMinutesCarryOnlyAWholeMinuteThatCameBackShort) {
    const double sec = 1.0 / 3600;
    struct Clock {
        const char* nome;
        double ora;
        bool nextDay;
        double h, m;
    };
    const std::vector<Clock> clocks = {
        {"a whole minute", 19.2, false, 19, 12},
        {"a millisecond short", GradiDecimali(19, 11, 59.999), false, 19, 12},
        {"a tenth of a millisecond short", GradiDecimali(19, 11, 59.9999), false, 19, 12},
        {"within a hundredth", GradiDecimali(19, 11, 59.991), false, 19, 12},
        {"real seconds, a fiftieth short", GradiDecimali(19, 11, 59.98), false, 19, 11},
        {"real seconds", GradiDecimali(10, 30, 40), false, 10, 30},
        {"half a minute", GradiDecimali(10, 30, 30), false, 10, 30},
        {"a few hundred-thousandths of an hour short", 11 - 3e-5, false, 10, 59},
        {"into the hour", 11 - 0.0001 * sec, false, 11, 0},
        {"into the next day", 24 - 0.0001 * sec, true, 0, 0},
        {"a second short of midnight", 24 - sec, false, 23, 59},
        {"beyond the day, as given", 24.5 - 0.0001 * sec, false, 24, 30},
        {"midnight", 0, false, 0, 0},
    };
    for (const auto& c : clocks) {
        SCOPED_TRACE(c.nome);
        double h = -1, m = -1;
        EXPECT_EQ(OraMinutiMostrati(c.ora, h, m), c.nextDay);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(m, c.m);
    }
}
