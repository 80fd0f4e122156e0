/*
 * Checks that formaMomento accepts only real calendar moments, returning a value that tests false
 * otherwise. It also checks the conversion between moments and stored day counts, and the general
 * text form.
 */
#include <gtest/gtest.h>

#include "3_shared/Momento.h"

using namespace orvandi;

TEST(Momento, ValidAndInvalidMoments) {
    EXPECT_TRUE(formaMomento(2000, 2, 29, 23, 59));
    EXPECT_TRUE(formaMomento(1600, 2, 29, 0, 0));
    struct Caso {
        double a, m, g, o, mi;
    };
    // These are refused: a non-leap century day, a month's 31st it lacks, months 0 and 13, day 0,
    // hour 24, minute 60, a negative hour, fractional fields, and the years 99 and 10000.
    const Caso nonValidi[] = {
        {1900, 2, 29, 0, 0},  {2001, 4, 31, 0, 0},  {2001, 13, 1, 0, 0}, {2001, 0, 1, 0, 0},
        {2001, 1, 0, 0, 0},   {2001, 1, 1, 24, 0},  {2001, 1, 1, 0, 60}, {2001, 1, 1, -1, 0},
        {2001, 1, 1.5, 0, 0}, {2001, 1, 1, 12.5, 0}, {99, 1, 1, 0, 0},   {10000, 1, 1, 0, 0},
    };
    for (const auto& c : nonValidi)
        EXPECT_FALSE(formaMomento(c.a, c.m, c.g, c.o, c.mi)) << c.a << " " << c.m << " " << c.g;
}

TEST(Momento, StoredDaysAndGeneralText) {
    // Day 0 is 30/12/1899; 2 is 1/1/1900; one linear scale before it.
    EXPECT_EQ(*formaMomento(1899, 12, 30, 0, 0), momentoDaGiorni(0));
    // 2.25 is day 2 plus a quarter day, that is 6 hours.
    EXPECT_EQ(*formaMomento(1900, 1, 1, 6, 0), momentoDaGiorni(2.25));
    // The scale runs straight through zero: -0.75 is 18 hours before day 0's midnight, the
    // previous day at 06:00.
    EXPECT_EQ(*formaMomento(1899, 12, 29, 6, 0), momentoDaGiorni(-0.75));
    EXPECT_EQ(*formaMomento(2024, 3, 31, 2, 0), momentoDaGiorni(giorniDaMomento(*formaMomento(2024, 3, 31, 2, 0))));
    EXPECT_DOUBLE_EQ(giorniDaMomento(*formaMomento(1899, 12, 29, 6, 0)), -0.75);
    EXPECT_DOUBLE_EQ(giorniDaMomento(*formaMomento(1970, 1, 1, 0, 0)), 25569);

    // Day 0 prints as a time alone, a midnight moment as a date alone, and any other moment as
    // both.
    EXPECT_EQ(testoDataGenerale(Momento{}), "00:00:00");
    EXPECT_EQ(testoDataGenerale(*formaMomento(1899, 12, 30, 7, 5)), "07:05:00");
    EXPECT_EQ(testoDataGenerale(*formaMomento(1940, 6, 15, 0, 0)), "15/06/1940");
    EXPECT_EQ(testoDataGenerale(*formaMomento(1980, 4, 6, 2, 30)), "06/04/1980 02:30:00");
    EXPECT_EQ(testoDataGenerale(*formaMomento(1850, 1, 2, 23, 59)), "02/01/1850 23:59:00");
    // 5*3600 + 30*60 + 7 = 19807 seconds, printed as "05:30:07".
    EXPECT_EQ(testoOra(5 * 3600 + 30 * 60 + 7), "05:30:07");
}
