// The cities of a nation that use one code: their lines and the extremes.
#include <gtest/gtest.h>

#include "1_calc/TestiTema.h"
#include "fixtures/FixtureDb.h"
#include "4_geodb/CittaPerCodice.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

double deg(int d, int m, int s) { return d + m / 60.0 + s / 3600.0; }

TEST(CitiesByCode, LineAndCoordinates) {
    EXPECT_EQ(lineaCittaPerCodice("Borgo Nuovo", -deg(12, 29, 30) / 15, deg(41, 53, 40), "3", "3"),
              "Borgo Nuovo" + std::string(7, ' ') + "12E29 41N53 3  3");
    // A name of 19 characters loses its last one under the coordinates.
    EXPECT_EQ(lineaCittaPerCodice("Abcdefghijklmnopqrs", -deg(12, 29, 30) / 15, deg(41, 53, 40), "3", "30"),
              "Abcdefghijklmnopqr12E29 41N53 3  30");
    struct Case {
        double value;
        int inHours, kind;
        const char* text;
    };
    for (const Case& c : {Case{-deg(12, 29, 30) / 15, 1, 0, "12E29"}, Case{deg(41, 53, 40), 0, 1, "41N53"},
                          Case{0, 1, 0, "0W00"}, Case{deg(122, 25, 0) / 15, 1, 0, "122W25"},
                          Case{-deg(5, 7, 0) / 15, 1, 0, "5E07"}, Case{-deg(12, 29, 59) / 15, 1, 0, "12E29"}})
        EXPECT_EQ(LonLatInTesto(c.value, c.inHours, c.kind, true), c.text);
}

TEST(CitiesByCode, TheNationsCitiesWithTheCodeAndTheirExtremes) {
    FixtureDb f;
    f.db().BeginTrans();
    f.city(1, "Altrove", 9, 9, 3, 3);
    // Name order: Alfa (start, westernmost), Beta, Delta (another code), Gamma, Zeta.
    f.city(2, "Gamma", 0.1, 40, 3, 4).city(2, "Alfa", 0.5, 45, 3, 3).city(2, "Beta", 0.5, 38, 3, 5);
    f.city(2, "Delta", 2, 60, 7, 7).city(2, "Zeta", -0.2, 50, 3, 3);
    f.city(3, "Oltre", 9, 9, 3, 3);
    f.db().CommitTrans();
    Recordset rs = f.db().OpenRecordset("AllCity");
    rs.SetIndex("IcCityCity");
    rs.Seek("=", 2, "Alfa");
    const ElencoCittaPerCodice e = cittaPerCodice(f.db(), rs.Bookmark(), true);
    ASSERT_EQ(e.righe.size(), 4u);
    EXPECT_EQ(e.righe[0].substr(0, 4), "Alfa");
    EXPECT_EQ(e.righe[3].substr(0, 4), "Zeta");
    ASSERT_EQ(e.massimiMinimi.size(), 5u);
    // West: the start city's stored name alone (Beta ties and comes later).
    EXPECT_EQ(e.massimiMinimi[0], "Max Ovest = Alfa" + std::string(26, ' '));
    EXPECT_EQ(e.massimiMinimi[1], "Max Est   = " + e.righe[3].substr(0, 30));
    EXPECT_EQ(e.massimiMinimi[2], " ============================");
    EXPECT_EQ(e.massimiMinimi[3], "Max Nord = " + e.righe[3].substr(0, 30));
    EXPECT_EQ(e.massimiMinimi[4], "Max Sud  = " + e.righe[1].substr(0, 30));
    // By summer-time code from Alfa: Alfa and Zeta.
    EXPECT_EQ(cittaPerCodice(f.db(), rs.Bookmark(), false).righe.size(), 2u);
    // A city gone since the code help.
    const std::string gone = rs.Bookmark();
    f.db().Execute("DELETE FROM AllCity WHERE City = 'Alfa'");
    EXPECT_NE(errorOf([&] { cittaPerCodice(f.db(), gone, true); }), 0);
}

}  // namespace
