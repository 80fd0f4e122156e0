// Time steps of a chart and the text of its moment.
#include <gtest/gtest.h>

#include <cmath>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "6_output/PassoTempo.h"

using namespace orvandi;

namespace {

// Builds a chart from a date and a clock time in hours, minutes and seconds, with Fuso -1 and
// Estiva 1, so each step can be checked to leave zone and summer time as they were.
TipoTema tema(int g, int m, int a, double ore, double minuti = 0, double secondi = 0) {
    TipoTema t;
    t.Nome = "Transito";
    t.Day = GiornoGiuliano(static_cast<float>(a), static_cast<float>(m), static_cast<float>(g));
    t.OraL = GradiDecimali(ore, minuti, secondi);
    t.Lon = -0.80272;
    t.Lat = 44.2225;
    t.Fuso = -1;
    t.Estiva = 1;
    return t;
}

}  // namespace

// Worked cases: at midnight the text shows the date alone (23:59:59 plus 1 s gives "01/01/2001").
// A step of 0 still carries 59.995 s up to the next minute. 31 January plus one month overflows
// February 2001 into 3 March. 29 February 2000 plus one year becomes 1 March 2001. Fractional days
// move the clock, so 6 h minus 1.25 days (30 h) gives 0 h of 28 February.
TEST(PassoTempo, StepsOfEveryUnit) {
    struct Caso {
        TipoTema da;
        const char* chiave;
        double n;
        const char* atteso;
    };
    const Caso casi[] = {
        {tema(31, 12, 2000, 23, 59, 59), "UnSec", 1, "01/01/2001"},
        {tema(15, 6, 2000, 0, 0, 30), "UnMin", -1, "14/06/2000 23:59:30"},
        {tema(15, 6, 2000, 10), "UnSec", 90, "15/06/2000 10:01:30"},
        {tema(15, 6, 2000, 10), "UnOra", 48, "17/06/2000 10:00:00"},
        {tema(15, 6, 2000, 10, 0, 59.995), "UnSec", 0, "15/06/2000 10:01:00"},
        {tema(15, 6, 2000, 23, 59, 59.995), "UnMin", 0, "16/06/2000"},
        {tema(15, 6, 2000, 12), "UnMese", 12, "15/06/2001 12:00:00"},
        {tema(15, 6, 2000, 12), "UnMese", 18, "15/12/2001 12:00:00"},
        {tema(15, 1, 2001, 12), "UnMese", -1, "15/12/2000 12:00:00"},
        {tema(15, 1, 2001, 12), "UnMese", -13, "15/12/1999 12:00:00"},
        {tema(31, 1, 2001, 12), "UnMese", 1, "03/03/2001 12:00:00"},
        {tema(29, 2, 2000, 12), "UnYear", 1, "01/03/2001 12:00:00"},
        {tema(1, 3, 2001, 12), "UnDay", -1, "28/02/2001 12:00:00"},
        {tema(1, 3, 2001, 12), "UnDay", 0.5, "02/03/2001"},
        {tema(1, 3, 2001, 6), "UnDay", -1.25, "28/02/2001"},
        {tema(1, 3, 2001, 0, 0, 30), "UnSec", -31, "28/02/2001 23:59:59"},
        {tema(1, 3, 2001, 12), "UnOra", -36.5, "27/02/2001 23:30:00"},
    };
    for (const Caso& c : casi) {
        TipoTema t = c.da;
        ASSERT_EQ(PassoTempo(t, c.chiave, c.n), EsitoPasso::Fatto) << c.chiave;
        EXPECT_EQ(TestoQuando(t), c.atteso) << c.chiave << " " << c.n;
        // Day stays the date at 0 h.
        EXPECT_EQ(t.Day - std::floor(t.Day), 0.5) << c.chiave << " " << c.n;
        EXPECT_EQ(t.Estiva, 1);
        EXPECT_EQ(t.Fuso, -1);
        EXPECT_EQ(t.Nome, c.da.Nome);
    }
}

// Keys are matched exactly: "unsec" is not "UnSec", and neither it nor "DbNext" moves the date.
TEST(PassoTempo, AnotherKeyChangesNothing) {
    TipoTema t = tema(15, 6, 2000, 10);
    const TipoTema prima = t;
    EXPECT_EQ(PassoTempo(t, "DbNext", 1), EsitoPasso::AltraChiave);
    EXPECT_EQ(PassoTempo(t, "unsec", 1), EsitoPasso::AltraChiave);
    EXPECT_EQ(t.Day, prima.Day);
    EXPECT_EQ(t.OraL, prima.OraL);
}

// Infinite and NaN counts fail, and so do counts beyond the calendar. From 2000, +7999 years (to
// 9999) and -6712 years (to -4712) pass, while 8000 and -6713 fail; 96000 months and 2922000 days
// are about 8000 years.
TEST(PassoTempo, AStepOutsideTheProgramsYearsChangesNothing) {
    struct Caso {
        const char* chiave;
        double n;
    };
    const Caso casi[] = {
        {"UnSec", 1e300},  {"UnSec", -1e300}, {"UnDay", 1e39},     {"UnYear", 1e39},
        {"UnYear", -1e39}, {"UnMese", 1e300}, {"UnOra", INFINITY}, {"UnMin", NAN},
        {"UnYear", 99999999}, {"UnYear", 8000}, {"UnYear", -6713}, {"UnMese", 96000},
        {"UnDay", 2922000},   {"UnOra", -6e7},
    };
    for (const Caso& c : casi) {
        TipoTema t = tema(15, 6, 2000, 10);
        const TipoTema prima = t;
        EXPECT_EQ(PassoTempo(t, c.chiave, c.n), EsitoPasso::FuoriCalendario) << c.chiave << " " << c.n;
        EXPECT_EQ(t.Day, prima.Day) << c.chiave << " " << c.n;
        EXPECT_EQ(t.OraL, prima.OraL) << c.chiave << " " << c.n;
    }
    // To the first and the last year and back, the date as it was.
    for (double anni : {7999.0, -6712.0}) {
        TipoTema t = tema(15, 6, 2000, 10);
        ASSERT_EQ(PassoTempo(t, "UnYear", anni), EsitoPasso::Fatto) << anni;
        ASSERT_EQ(PassoTempo(t, "UnYear", -anni), EsitoPasso::Fatto) << anni;
        EXPECT_EQ(t.Day, tema(15, 6, 2000, 10).Day) << anni;
    }
}

// From 22 h on 28 October, 5 hours move UT by exactly 5/24 of a day. The chart keeps Estiva 1
// although the step crosses the end of summer time.
TEST(PassoTempo, UniversalTimeMovesByExactlyTheStep) {
    // Across the end of summer time the chart keeps its own Estiva.
    TipoTema t = tema(28, 10, 2000, 22);
    const double prima = t.giornoGiulianoUT();
    ASSERT_EQ(PassoTempo(t, "UnOra", 5), EsitoPasso::Fatto);
    EXPECT_NEAR(t.giornoGiulianoUT() - prima, 5.0 / 24, 1e-9);
    EXPECT_EQ(t.Estiva, 1);
}

TEST(PassoTempo, HalfADayGivesTheHousesOfTwelveHoursLater) {
    TipoTema t = tema(1, 3, 2001, 6);
    ASSERT_EQ(PassoTempo(t, "UnDay", 0.5), EsitoPasso::Fatto);
    TipoTema dopo = tema(1, 3, 2001, 18);
    TipoCase c1, c2;
    TipoPosizioni p1, p2;
    CalcoloCase(t, c1, p1, 1);
    CalcoloCase(dopo, c2, p2, 1);
    EXPECT_NEAR(p1.Cuspidi(1).Longitudine, p2.Cuspidi(1).Longitudine, 1e-6);
    EXPECT_NEAR(p1.Cuspidi(4).Longitudine, p2.Cuspidi(4).Longitudine, 1e-6);
}

TEST(PassoTempo, AMomentThatIsNoDateShowsItsNumbers) {
    TipoTema t;  // Day 0: noon of 1 January of the year -4712
    EXPECT_EQ(TestoQuando(t), "1,5-1--4712 0:0:0");
    t = tema(15, 6, 2000, 10, 5, 7.8);
    EXPECT_EQ(TestoQuando(t), "15/06/2000 10:05:07");
}

// A clock time a hair below a whole minute (the sum left by a step read on
// another zone's hours) shows that minute, carried into the hour and the
// date, never 59 seconds of the minute before.
TEST(PassoTempo, TheDateBoxCarriesATimeAHairBelowAWholeMinute) {
    // Values just below a whole minute show that minute, carried on into the next day at 24 h. At
    // 22:47:59.5 the seconds are cut, not rounded.
    const struct {
        double ora;
        const char* quando;
    } casi[] = {
        {22 + 48 / 60.0 - 1e-12, "15/06/2000 22:48:00"},
        {23 - 1e-12, "15/06/2000 23:00:00"},
        {24 - 1e-12, "16/06/2000"},
        {22 + 47 / 60.0 + 59.5 / 3600, "15/06/2000 22:47:59"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quando);
        TipoTema t = tema(15, 6, 2000, 0);
        // OraL is set directly, so the case's exact value is tested without passing through
        // GradiDecimali.
        t.OraL = c.ora;
        EXPECT_EQ(TestoQuando(t), c.quando);
    }
}
