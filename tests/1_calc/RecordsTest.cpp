#include <gtest/gtest.h>

#include <cmath>

#include "1_calc/Primitive.h"
#include "1_calc/TipiRecord.h"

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

// The two ways between clock time and instant, against the formulas written
// out: bit for bit, since searches stop on exact equality of instants.
TEST(Records, InstantAndClockTimeEachWayBitForBit) {
    struct Caso {
        double jd, fuso, estiva;
    };
    const Caso casi[] = {
        {2451545.0, -1, 0},              // noon UT, Central Europe
        {2451545.2731481483, -1, 1},     // summer time, an awkward fraction
        {2442625.4791666665, 5, 1},      // a western zone: local date the day before
        {2415020.9999999995, -9.5, 0},   // a half-hour zone just before midnight UT
        {2299160.5, 0, 0},               // the first day of the Gregorian calendar
        {2488069.7345, 0.7932, 0},       // local mean time
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.jd);
        TipoTema t;
        t.Fuso = c.fuso;
        t.Estiva = c.estiva;
        t.impostaGiornoGiulianoUT(c.jd);
        float anno = 0, mese = 0, giorno = 0;
        DataDaGiuliano(c.jd, anno, mese, giorno);
        const double day = GiornoGiuliano(anno, mese, std::floor(giorno));
        EXPECT_EQ(t.Day, day);
        EXPECT_EQ(t.Day, GiornoZeroUT(c.jd));
        EXPECT_EQ(t.OraL, (c.jd - day) * 24 + c.estiva - c.fuso);
        EXPECT_EQ(t.oraUniversale(), t.OraL - c.estiva + c.fuso);
        EXPECT_EQ(t.giornoGiulianoUT(), day + (t.OraL - c.estiva + c.fuso) / 24);
        EXPECT_NEAR(t.giornoGiulianoUT(), c.jd, 1e-9);

        t.impostaOraUniversale(30.25);  // past midnight UT: kept above 24
        EXPECT_EQ(t.OraL, 30.25 + c.estiva - c.fuso);
        EXPECT_EQ(t.oraUniversale(), t.OraL - c.estiva + c.fuso);
    }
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
