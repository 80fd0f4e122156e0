// The code help without a window: the free code of a new nation and the
// codes of an existing nation's cities with the bookmarks of their first
// cities.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "4_geodb/CodiciNazione.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

TEST(FreeCode, SkipsCodesUsedByNationsHistoriesAndCities) {
    FixtureDb f;
    f.nazione(12, "Dodici").nazione(13, "Tredici").estiva(14, 1980, 1, 1, 0, 0, 0, 0);
    f.city(12, "A", 0, 0, 16, 12);  // 16 used by a city only
    f.fuso(17, 1900, 1, 1, "00", "00");
    f.city(12, "B", 0, 0, 12, 18);
    EXPECT_EQ(codiceLibero(f.db(), "12"), 15);
    EXPECT_EQ(codiceLibero(f.db(), "15"), 15);
    EXPECT_EQ(codiceLibero(f.db(), "16"), 19);
    // No number, or nothing above 0: from 1.
    EXPECT_EQ(codiceLibero(f.db(), ""), 1);
    EXPECT_EQ(codiceLibero(f.db(), "-5"), 1);
    // Only codes below 10000.
    EXPECT_EQ(codiceLibero(f.db(), "9999"), 9999);
    f.nazione(9999, "Ultima");
    EXPECT_EQ(codiceLibero(f.db(), "9999"), std::nullopt);
    EXPECT_EQ(codiceLibero(f.db(), "12000"), std::nullopt);
}

TEST(FreeCode, AnUnreadableTableIsAFault) {
    FixtureDb f;
    f.db().DropTable("Estive", NameCheck::Program);
    EXPECT_NE(errorOf([&] { codiceLibero(f.db(), "1"); }), 0);
}

TEST(NationCodes, DistinctCodesInNameOrderWithTheirFirstCities) {
    FixtureDb f;
    f.nazione(1, "Uno").nazione(2, "Due").nazione(3, "Tre");
    f.city(2, "Zeta", 0, 0, 5, 7).city(2, "Alfa", 0, 0, 5, 8).city(2, "Beta", 0, 0, 3, 8);
    f.city(1, "Altra", 0, 0, 9, 9).city(3, "Oltre", 0, 0, 4, 4);
    const CodiciNazione c = raccogliCodici(f.db(), 2);
    EXPECT_EQ(c.CodiciFusi, (std::vector<std::int32_t>{5, 3}));
    EXPECT_EQ(c.CodiciEstive, (std::vector<std::int32_t>{8, 7}));
    Recordset rs = f.db().OpenRecordset("AllCity");
    auto cityAt = [&rs](const std::string& bookmark) {
        rs.SetBookmark(bookmark);
        return rs.Fields("City").toText();
    };
    ASSERT_EQ(c.SegnalibriFusi.size(), 2u);
    EXPECT_EQ(cityAt(c.SegnalibriFusi[0]), "Alfa");
    EXPECT_EQ(cityAt(c.SegnalibriFusi[1]), "Beta");
    EXPECT_EQ(cityAt(c.SegnalibriEstive[1]), "Zeta");
    // A nation without cities has no codes (the next nation's are not taken).
    f.nazione(4, "Vuota");
    f.city(5, "Dopo", 0, 0, 6, 6);
    EXPECT_TRUE(raccogliCodici(f.db(), 4).CodiciFusi.empty());
    EXPECT_EQ(raccogliCodici(f.db(), 5).CodiciFusi, (std::vector<std::int32_t>{6}));
}

}  // namespace
