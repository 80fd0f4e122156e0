/*
 * Tests the text of a chart: TestoDatiTema turns a TipoTema into four summary lines (local date
 * and clock time with summer offset, place, local sidereal time with the Julian day, time zone),
 * CoordinateInTesto and LonLatInTesto format coordinates, and LeggiLongitudine and LeggiLatitudine
 * read place texts back. Longitudes are hours, negative to the east, and latitudes degrees. One
 * fixed chart is built by a helper and each test alters fields of it. The tests trace rounding
 * that carries into the next field or the next date, and check that any input text gives a finite
 * value or ErroreTestoLuogo.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"
#include "1_calc/TestiTema.h"

using namespace orvandi;

namespace {

// A Rome chart: 12 E 29 is -(12.4833 / 15) = -0.8322 hours, and Fuso -1 is the zone one hour east,
// shown as "E1".
TipoTema rome() {
    TipoTema t;
    t.Day = GiornoGiuliano(1987, 4, 10);
    t.OraL = 21.5;  // 21:30 summer time
    t.Estiva = 1;
    t.Fuso = -1;
    t.Lon = -(12 + 29.0 / 60) / 15;  // 12 E 29
    t.Lat = 41 + 54.0 / 60;          // 41 N 54
    return t;
}

struct Lines {
    std::string r1, r2, r3, r4;
};

// Collects the four out-parameters of TestoDatiTema so each test can compare a single line.
Lines lines(const TipoTema& t) {
    Lines l;
    TestoDatiTema(t, l.r1, l.r2, l.r3, l.r4);
    return l;
}

}  // namespace

// 21:30 less one hour of summer time and one of zone is 19:30 UT, so the Julian day is 2446895.5 +
// 19.5 / 24 = 2446896.3125, printed with dot groups and a decimal comma as "2.446.896,31".
TEST(TestiTema, SummaryLinesOfAChart) {
    const TipoTema t = rome();
    const Lines l = lines(t);
    EXPECT_EQ(l.r1, "10/4/1987       21:30:0        1");
    EXPECT_EQ(l.r2, "12E29 0      41N54 0");
    // Local sidereal time of 19:30 UT at 12 E 29, and the Julian day of the instant.
    double lst = TempoSiderale(t.Day, 19.5, 1) - t.Lon;
    // One wrap is enough, because the apparent sidereal time at 19:30 UT plus 0.83 hours stays
    // below 48.
    if (lst >= 24) lst -= 24;
    double h = 0, m = 0, s = 0;
    // Fields are unpadded and the seconds are rounded to the nearest whole, as the expected text
    // below is built.
    DecimaliInGMS(lst, h, m, s);
    EXPECT_EQ(l.r3, std::to_string(int(h)) + ":" + std::to_string(int(m)) + ":" +
                        std::to_string(int(std::nearbyint(s))) + std::string(10, ' ') + "2.446.896,31");
    EXPECT_EQ(l.r4, "E1   ");
}

// Clock time below 0 or at 24 and above moves to the neighbouring date: -0.5 hours on 1 March 1988
// is 23:30 on the leap day 29 February, in 1987 it is 28 February, and 24.25 on 31 December 1999
// is 0:15 on 1 January 2000.
TEST(TestiTema, ClockTimeOutsideTheDayMovesToTheNeighbouringDate) {
    TipoTema t = rome();
    t.Day = GiornoGiuliano(1988, 3, 1);
    t.OraL = -0.5;
    EXPECT_EQ(lines(t).r1.substr(0, 25), "29/2/1988       23:30:0  ");
    t.Day = GiornoGiuliano(1987, 3, 1);
    EXPECT_EQ(lines(t).r1.substr(0, 16), "28/2/1987       ");
    t.Day = GiornoGiuliano(1999, 12, 31);
    t.OraL = 24.25;
    EXPECT_EQ(lines(t).r1.substr(0, 22), "1/1/2000       0:15:0 ");
    t.OraL = 9 + 5.0 / 60;
    EXPECT_EQ(lines(t).r1.substr(0, 26), "31/12/1999       9:5:0    ");
}

// A rounded 60 in the seconds carries upward: 9:58:59.9999996 shows as 9:59:0, and 10:59:59.7 as
// 11:0:0.
TEST(TestiTema, SecondsThatRoundTo60CarryIntoTheMinutes) {
    TipoTema t = rome();
    t.OraL = 9 + 59.0 / 60 - 1e-10;  // 9:58:59.9999996
    EXPECT_EQ(lines(t).r1.substr(0, 24), "10/4/1987       9:59:0  ");
    t.OraL = 10 + 59.0 / 60 + 59.7 / 3600;
    EXPECT_EQ(lines(t).r1.substr(0, 24), "10/4/1987       11:0:0  ");
    // The same carry applies to the place: 12 59' 59.8" east becomes "13E0".
    t.Lon = -(12 + 59.0 / 60 + 59.8 / 3600) / 15;
    EXPECT_EQ(lines(t).r2.substr(0, 5), "13E0 ");
    // Half a second before midnight is midnight of the next day.
    t.OraL = 24 - 0.4 / 3600;
    EXPECT_EQ(lines(t).r1.substr(0, 23), "11/4/1987       0:0:0  ");
    t.Day = GiornoGiuliano(1999, 12, 31);
    EXPECT_EQ(lines(t).r1.substr(0, 22), "1/1/2000       0:0:0  ");
}

// East is E and west O, south S and north N, and a zero value has a blank letter: -1/30 hours is
// half a degree east, "0E30", and 7/15 hours is 7 degrees west, "7O0".
TEST(TestiTema, LettersAndZoneOfTheSummary) {
    TipoTema t = rome();
    struct Case { double lon, lat; const char* r2; };
    const std::vector<Case> cases = {
        {0, 0, "0 0 0      0 0 0"},
        {-1.0 / 30, -10.5, "0E30 0      10S30 0"},
        {7.0 / 15, 45.4, "7O0 0      45N24 0"},
    };
    for (const auto& c : cases) {
        t.Lon = c.lon;
        t.Lat = c.lat;
        EXPECT_EQ(lines(t).r2, c.r2) << c.lon << " " << c.lat;
    }
    // The zone field is always 5 characters: E or O, a decimal comma, blank padded on the right,
    // and -10.75 cut to "E10,7".
    struct Zone { double fuso; const char* r4; };
    const std::vector<Zone> zones = {
        {-1, "E1   "}, {0, "0    "}, {-5.5, "E5,5 "}, {3.5, "O3,5 "}, {-10.75, "E10,7"}, {12, "O12  "},
    };
    for (const auto& z : zones) {
        t.Fuso = z.fuso;
        EXPECT_EQ(lines(t).r4, z.r4) << z.fuso;
    }
    // The summer offset closes r1, also with a decimal comma.
    t.Estiva = 0.5;
    EXPECT_EQ(lines(t).r1.substr(lines(t).r1.size() - 3), "0,5");
}

// The export text is always 12 characters, "DDDLMM DDLMM", with zero-padded fields and minutes
// rounded: 12 59' 45" becomes 013E00 and 89 59' 50" becomes 90N00, while a zero longitude takes W.
TEST(TestiTema, PlaceTextOfTheExport) {
    struct Case { double lonOre, lat; const char* text; };
    const std::vector<Case> cases = {
        {-0.8, 45.4, "012E00 45N24"},
        {-(12 + 59.0 / 60 + 45.0 / 3600) / 15, 45.4, "013E00 45N24"},
        {-(12 + 30.0 / 60) / 15, 45.4, "012E30 45N24"},
        {0, 0, "000W00 00N00"},
        {(122 + 25.0 / 60 + 31.0 / 3600) / 15, -(33 + 55.0 / 60), "122W26 33S55"},
        {(7 + 5.0 / 60 + 29.0 / 3600) / 15, 89 + 59.0 / 60 + 50.0 / 3600, "007W05 90N00"},
    };
    for (const auto& c : cases) {
        const std::string text = CoordinateInTesto(c.lonOre, c.lat);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text.size(), 12u);
    }
}

// The text is degrees, a letter, two characters of minutes, then optional seconds; the correction
// adds whole minutes (12E30 with -1 reads 12 29'), and 0.5 leaves the value unchanged. E and N
// give negative hours and positive degrees, while W and S give the other sign.
TEST(TestiTema, ReadingPlaceTexts) {
    struct Case { const char* text; double correzione; double value; };
    const std::vector<Case> lons = {
        {"12E30", 0, -(12 + 30.0 / 60) / 15},   {"7W05", 0, (7 + 5.0 / 60) / 15},
        {"12E3015", 0, -(12 + 30.0 / 60 + 15.0 / 3600) / 15},
        {"12E30", -1, -(12 + 29.0 / 60) / 15},  {"12E30", 1, -(12 + 31.0 / 60) / 15},
        {"12E30", 0.5, -(12 + 30.0 / 60) / 15}, {" 12 E 30", 0, -(12 + 3.0 / 60) / 15},  // minutes: the two characters " 3"
        {"W", 0, 0},                             {"xxEyy", 0, -0.0},
    };
    for (const auto& c : lons) EXPECT_DOUBLE_EQ(LeggiLongitudine(c.text, c.correzione), c.value) << c.text;
    const std::vector<Case> lats = {
        {"45N24", 0, 45.4},  {"33S55", 0, -(33 + 55.0 / 60)},  {"33S5530", 0, -(33 + 55.5 / 60)},
        {"45N24", 1, 45 + 25.0 / 60},  {"45N", 0, 45},
    };
    for (const auto& c : lats) EXPECT_DOUBLE_EQ(LeggiLatitudine(c.text, c.correzione), c.value) << c.text;
}

// Each odd text either reads as a finite number or throws ErroreTestoLuogo, tried as a longitude
// and as a latitude.
TEST(TestiTema, ReadingOddPlaceTextsNeverBreaks) {
    // Any text gives a finite coordinate or a ErroreTestoLuogo.
    const std::vector<std::string> odd = {
        "", "abc", "ENWS", "E", "N", "S", "12", "1e308E99999", "9999999999999999999999E99",
        "12E30" + std::string(400, '9'), std::string(5000, 'E'), "\xff\xfeN\x80\x81", "12E3è",
        "-12E-30", "NaNE", "infN", std::string("12\0E30", 6), "1e309N", "12E30.5.5", "\n\t",
    };
    for (const auto& t : odd) {
        for (int which = 0; which < 2; ++which) {
            try {
                const double v = which == 0 ? LeggiLongitudine(t, 0) : LeggiLatitudine(t, -1);
                EXPECT_TRUE(std::isfinite(v)) << t;
            } catch (const ErroreTestoLuogo&) {
            }
        }
    }
    // A letter of the other axis, an empty latitude and seconds of 1e308 all throw.
    EXPECT_THROW(LeggiLongitudine("45N24", 0), ErroreTestoLuogo);
    EXPECT_THROW(LeggiLatitudine("12E30", 0), ErroreTestoLuogo);
    EXPECT_THROW(LeggiLatitudine("", 0), ErroreTestoLuogo);
    EXPECT_THROW(LeggiLongitudine("12E301e308", 0), ErroreTestoLuogo);
    // 400 nines after the minutes are read as no seconds at all.
    EXPECT_DOUBLE_EQ(LeggiLongitudine("12E30" + std::string(400, '9'), 0), -(12 + 30.0 / 60) / 15);
}

// inOre 1 turns hours into degrees (-0.8 is 12E00); tipo 0 uses E/W, 1 uses N/S and 2 no letter;
// seconds carry one decimal with a comma, and when they round to 60,0 they carry into the minutes.
TEST(TestiTema, OneCoordinateForTheLists) {
    struct Case { double valore; std::int32_t inOre, tipo; bool senzaSecondi; const char* text; };
    const std::vector<Case> cases = {
        {-0.8, 1, 0, true, "12E00"},
        {45.4, 0, 1, false, "45N24 0,0"},
        {-33.5, 0, 1, false, "33S30 0,0"},
        {12.5 + 7.25 / 3600, 0, 0, false, "12W30 7,3"},
        {12 + 59.0 / 60 + 59.9995 / 3600, 0, 0, false, "13W00 0,0"},  // seconds within 0.001 of 60 carry
        {12 + 29.0 / 60 + 59.96 / 3600, 0, 0, false, "12W30 0,0"},     // and those that round to 60,0
        {-(12 + 59.0 / 60 + 59.97 / 3600), 0, 1, false, "13S00 0,0"},
        {10 + 5.0 / 60, 0, 2, true, "1005"},                             // no letter
        {1.5, 7, 0, false, "0W00 0,0"},                                  // neither degrees nor hours
    };
    for (const auto& c : cases)
        EXPECT_EQ(LonLatInTesto(c.valore, c.inOre, c.tipo, c.senzaSecondi), c.text) << c.valore;
}

// Extreme values in every field, with Day left at a 2000 date when the value is small: the zone
// line must still be 5 characters and both format calls must return.
TEST(TestiTema, OddChartValuesNeverBreak) {
    TipoTema t;
    for (double v : {0.0, -1e9, 1e12, 1e300, -48.0, 47.99}) {
        t.Day = std::fabs(v) < 1e7 ? 2451545.5 : v;
        t.OraL = v;
        t.Lon = v;
        t.Lat = v;
        t.Fuso = v;
        t.Estiva = v;
        const Lines l = lines(t);
        EXPECT_EQ(l.r4.size(), 5u) << v;
        (void)CoordinateInTesto(v, v);
        (void)LonLatInTesto(v, 1, 0, false);
    }
}
