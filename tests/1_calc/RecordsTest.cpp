#include <gtest/gtest.h>

#include "1_calc/Records.h"

using namespace orvandi;

TEST(Records, FixedTextPadsAndCuts) {
    TipoTema t;
    EXPECT_EQ(t.Nome.str(), std::string(30, ' '));
    t.Stato = std::string(40, 'x');
    EXPECT_EQ(t.Stato.str(), std::string(38, 'x'));
    t.City = "Forlì";
    EXPECT_EQ(t.City.str().size(), 25u + 6u);  // ì is two bytes, 30 characters in all
    EXPECT_EQ(utf8Length(t.City.str()), 30u);
    EXPECT_EQ(t.City.trimmed(), "Forlì");
}

TEST(Records, UniversalTimeOfTheChart) {
    TipoTema t;
    t.Day = 2442625.5;
    t.OraL = 23.5; t.Estiva = 1; t.Fuso = -1;
    EXPECT_DOUBLE_EQ(t.oraUniversale(), 21.5);
    t.OraL = 0.5;
    EXPECT_DOUBLE_EQ(t.oraUniversale(), -1.5);
    EXPECT_LT(t.giornoGiulianoUT(), t.Day);
}

TEST(Records, BlankPointHoldsNoNumbers) {
    TipoCorpo c;
    EXPECT_FALSE(c.AR.isNumber());
    EXPECT_FALSE(c.AO.isNumber());
    EXPECT_EQ(c.Longitudine, 0.0);
    c.AR = "NonDefinita";
    EXPECT_TRUE(c.AR.isText());
    c.AO = 3.5;
    EXPECT_DOUBLE_EQ(c.AO.number(), 3.5);
}
