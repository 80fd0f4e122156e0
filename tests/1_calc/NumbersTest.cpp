/*
 * Tests of how the calculation library reads typed numbers and writes computed ones in the
 * program's locale, where the comma is the decimal separator and the point groups thousands. Three
 * readings are checked: a strict locale reading that throws TypeMismatch on any text it cannot
 * take whole, a point reading that also refuses values that are not finite, and a leading-number
 * reading that takes what it can and never throws. Four written forms follow: the general form,
 * the rounded form, the Str form and format patterns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "1_calc/Numbers.h"

using namespace orvandi;

TEST(Numbers, TheProgramLocaleIsItalian) {
    EXPECT_EQ(ProgramLocale.decimal, ',');
    EXPECT_EQ(ProgramLocale.group, '.');
}

// Blanks and tabs may surround the number and sit between the sign and the digits; grouping points
// are taken only before groups of exactly three digits; an underflowing exponent reads as 0.
TEST(Numbers, LocaleReadingOfTypedNumbers) {
    struct Case { const char* text; double value; };
    const std::vector<Case> good = {
        {"12", 12},         {"12,5", 12.5},       {" 12,5 ", 12.5},  {"-3,25", -3.25},
        {"+7", 7},          {"- 7", -7},          {",5", 0.5},       {"5,", 5},
        {"0", 0},           {"1.234,5", 1234.5},  {"1.234.567", 1234567},
        {"1,5E3", 1500},    {"2e-2", 0.02},       {"\t45\t", 45},    {"007", 7},
        {"1e-400", 0},  // underflow reads as 0
    };
    for (const auto& c : good) EXPECT_DOUBLE_EQ(parseLocaleNumber(c.text), c.value) << c.text;

    // A point anywhere but before a group of three is refused, since here it never separates
    // decimals; an overflowing exponent is refused, unlike an underflowing one.
    const std::vector<const char*> bad = {
        "", "   ", "abc", "12a", "1,2,3", "12.5",  // the point is no decimal separator here
        "1.2.3", "1234.567", "1.23", ".", ",", "-", "+", "1e", "1e+", "--5", "5-", "1 2",
        "1e400", "1,5e999999999999", "è", "0x10", "inf", "nan", "12,5 kg",
    };
    for (const char* t : bad) {
        try {
            (void)parseLocaleNumber(t);
            ADD_FAILURE() << "no fault for \"" << t << "\"";
        } catch (const TypeMismatch& e) {
            // Each refusal carries the number 13 and the text exactly as it was given.
            EXPECT_EQ(e.number(), 13);
            EXPECT_EQ(e.text(), t);
        }
    }
}

// The point reading a grid's cell falls back on: never a value that is not
// finite, whatever the text ("nan", "inf", "1e999").
TEST(Numbers, PointReadingOfTypedNumbers) {
    struct Case { const char* text; double value; };
    for (const Case& c : {Case{"1.5", 1.5}, Case{" -2.25 ", -2.25}, Case{"2E3", 2000}, Case{".5", 0.5},
                          Case{"7", 7}, Case{"1e-400", 0}})
        EXPECT_DOUBLE_EQ(parsePointNumber(c.text), c.value) << c.text;
    // The comma and grouped digits are refused here, and so is any text giving an infinite or NaN
    // value, "1e999" included.
    for (const char* t : {"", "nan", "NaN", "inf", "-inf", "infinity", "1e999", "-1e999", "1,5", "1.234.5", "0x10",
                          "1.5x", "."}) {
        try {
            const double v = parsePointNumber(t);
            ADD_FAILURE() << "\"" << t << "\" read as " << v;
        } catch (const TypeMismatch& e) {
            EXPECT_EQ(e.text(), t);
        }
    }
}

TEST(Numbers, LocaleReadingInSinglePrecision) {
    EXPECT_EQ(parseLocaleSingle("1582"), 1582.0f);
    EXPECT_EQ(parseLocaleSingle("15,5"), 15.5f);
    EXPECT_EQ(parseLocaleSingle("0,1"), 0.1f);
    // 1e39 fits a double but not a float, so the single-precision reading refuses it.
    EXPECT_THROW(parseLocaleSingle("1e39"), TypeMismatch);
    EXPECT_THROW(parseLocaleSingle(""), TypeMismatch);
}

TEST(Numbers, LeadingNumberReading) {
    struct Case { const char* text; double value; };
    const std::vector<Case> cases = {
        {"", 0},          {"abc", 0},         {"12", 12},          {"-1", -1},
        {"+2", 2},        {"1.5", 1.5},       {"1,5", 1},          {" 1 2 3 ", 123},
        {"\t-\n5.5x", -5.5}, {".5", 0.5},     {"5.", 5},           {"1e3", 1000},
        {"1D2", 100},     {"2e", 2},          {"2e+", 2},          {"--5", 0},
        {"- 3", -3},      {"12E30", 12e30},   {"7W05", 7},         {"1.2.3", 1.2},
        {"1e999", 0},     {"1e-999", 0},      {"\r5", 0},          {".", 0},
        {"99999999999999999999999", 1e23},
    };
    // Blanks, tabs and newlines are skipped even between digits (" 1 2 3 " gives 123), but a
    // carriage return ends the reading at once; D counts as an exponent letter; an exponent with
    // no digits is dropped ("2e+" gives 2); the comma ends the number.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
    // A run of digits too long for a double yields 0, the same as no number at all.
    EXPECT_EQ(leadingNumber(std::string(10000, '9')), 0);  // beyond the double range
    // What the 0 stands for: a text with no number, or a number that no
    // double holds; a number read as 0 stays 0.
    for (const char* nessuno : {"", "  ", "abc", "nan", "inf", "-", ".", "--5", "\r5", "e5"})
        EXPECT_FALSE(readLeadingNumber(nessuno)) << nessuno;
    // readLeadingNumber tells the two cases apart: no value for a text with no number, plus or
    // minus HUGE_VAL for one that overflows.
    EXPECT_EQ(readLeadingNumber("1e999"), HUGE_VAL);
    EXPECT_EQ(readLeadingNumber("- 1e999x"), -HUGE_VAL);
    EXPECT_EQ(readLeadingNumber(std::string(10000, '9')), HUGE_VAL);
    EXPECT_EQ(readLeadingNumber("1e-999"), 0);
    EXPECT_EQ(readLeadingNumber("0"), 0);
    EXPECT_EQ(readLeadingNumber(" 12,5x"), 12);
}

TEST(Numbers, WholeNumberRounding) {
    struct Case { double x, even, fixed; };
    const std::vector<Case> cases = {
        {2.5, 2, 2},   {3.5, 4, 3},     {-2.5, -2, -2}, {-3.5, -4, -3},  {0.5, 0, 0},
        {1.4999, 1, 1}, {-0.4, 0, 0},   {7, 7, 7},      {59.6, 60, 59},  {1e300, 1e300, 1e300},
    };
    for (const auto& c : cases) {
        // roundHalfEven sends ties to the even neighbour (2.5 to 2, 3.5 to 4); fix drops the
        // fraction toward zero (59.6 to 59, -3.5 to -3).
        EXPECT_EQ(roundHalfEven(c.x), c.even) << c.x;
        EXPECT_EQ(fix(c.x), c.fixed) << c.x;
    }
}

TEST(Numbers, GeneralNumberForm) {
    struct Case { double x; const char* text; };
    const std::vector<Case> doubles = {
        {1, "1"},           {0.5, "0,5"},          {-5.5, "-5,5"},       {0, "0"},
        {-0.0, "0"},        {1234567, "1234567"},  {0.1, "0,1"},         {1.0 / 3, "0,333333333333333"},
        {2451545.25, "2451545,25"}, {1e15, "1E+15"}, {123456789012345, "123456789012345"},
        {1e-5, "1E-05"},    {0.0001, "0,0001"},    {-1.5e20, "-1,5E+20"}, {0.1 + 0.2, "0,3"},
        {2.0 / 3 * 3, "2"},
    };
    // Doubles show at most 15 significant digits, so 0.1 + 0.2 shows as 0,3; from 1E+15 up and
    // below 0.0001 the exponent form is used, with at least two exponent digits; negative zero
    // shows as 0.
    for (const auto& c : doubles) EXPECT_EQ(generalNumber(c.x), c.text) << c.x;
    // Floats show 7 significant digits, so 12345678 becomes 1,234568E+07.
    EXPECT_EQ(generalNumber(1582.0f), "1582");
    EXPECT_EQ(generalNumber(0.1f), "0,1");
    EXPECT_EQ(generalNumber(31.5f), "31,5");
    EXPECT_EQ(generalNumber(12345678.0f), "1,234568E+07");
    EXPECT_EQ(generalNumber(1.0f / 3), "0,3333333");
    EXPECT_EQ(generalNumber(42), "42");
    EXPECT_EQ(generalNumber(std::int16_t{-7}), "-7");
    // wholeText rounds half to even: 59.5 gives 60, 58.5 gives 58.
    EXPECT_EQ(wholeText(59.5), "60");
    EXPECT_EQ(wholeText(58.5), "58");
    EXPECT_EQ(wholeText(-0.4), "0");
    EXPECT_EQ(generalNumber(NAN), "NaN");
    // The Str form: a blank or the minus sign, the decimal point.
    EXPECT_EQ(strNumber(5), " 5");
    EXPECT_EQ(strNumber(0), " 0");
    // Negative zero takes the blank, not the minus sign.
    EXPECT_EQ(strNumber(-0.0), " 0");
    EXPECT_EQ(strNumber(-5), "-5");
    EXPECT_EQ(strNumber(2.5), " 2.5");
}

TEST(Numbers, RoundedNumberForm) {
    // Computed values shown without the noise of their last binary digits.
    struct Case { double x; int decimals; const char* text; };
    const std::vector<Case> cases = {
        {2461386.30000197, 6, "2461386,300002"}, {149.999999999995, 6, "150"},
        {240.000000000191, 6, "240"},            {2451115.06617315, 6, "2451115,066173"},
        {-0.0000004, 6, "0"},                    {-12.3456789, 6, "-12,345679"},
        {0.5, 6, "0,5"},                         {2451545, 6, "2451545"},
        {1e15, 6, "1E+15"},                      {1.25, 0, "1"},
        {0.1 + 0.2, 2, "0,3"},
    };
    // The value is rounded to the given decimals and trailing zeros are dropped; a value that
    // rounds to zero shows no minus sign.
    for (const auto& c : cases) EXPECT_EQ(roundedNumber(c.x, c.decimals), c.text) << c.x;
    EXPECT_EQ(roundedNumber(NAN, 6), "NaN");
}

TEST(Numbers, FormatPatterns) {
    struct Case { double x; const char* pattern; const char* text; };
    const std::vector<Case> cases = {
        {12, "000", "012"},             {5, "00", "05"},              {123, "00", "123"},
        {0, "000", "000"},              {2.25, "#0.0", "2,3"},        {0.04, "#0.0", "0,0"},
        {59.96, "#0.0", "60,0"},        {12.345, "##0.00", "12,35"},  {2.675, "#0.00", "2,68"},
        {-1.005, "#0.00", "-1,01"},     {-0.001, "#0.00", "0,00"},
        {2451545.25, "#####,###.##", "2.451.545,25"},
        {2451545.5, "#####,###.##", "2.451.545,5"},
        {2451545, "#####,###.##", "2.451.545,"},
        {999.999, "#####,###.##", "1.000,"},
        {123, "#####,###.##", "123,"},
        {0.5, "###.#####0", ",500000"},  {0, "##", ""},                {59.5, "##", "60"},
        {12.3456789, "#0.######0", "12,3456789"},   {0.1, "##0.0####", "0,1"},
        {0.261799387799, "0.0####", "0,2618"},      {1.5, "###0.#0", "1,50"},
        {3.14159, " #0.###0", " 3,1416"},           {12.5, "##0.0##°", "12,5°"},
        {-3.5, " ##", "- 4"},           {1e20, "0", "100000000000000000000"},
        {1234567, "#,##0", "1.234.567"},
    };
    // In patterns 0 forces a digit and # shows one only when needed; the pattern's point marks the
    // decimals and prints as a comma, and its comma groups and prints as a point. 2.675 and
    // -1.005, whose binary values lie just below the half, still round away from zero. A whole
    // value keeps the decimal comma with no digits after it; other characters (°, a blank) are
    // copied, with the minus sign before them.
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.x, c.pattern), c.text) << c.x << " " << c.pattern;
    // An infinite value shows as "Inf" whatever the pattern.
    EXPECT_EQ(formatNumber(INFINITY, "00"), "Inf");
}
