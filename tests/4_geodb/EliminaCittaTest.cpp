// Deleting a city without a window: the only city of a nation, the scan
// for another city with the same pair of codes, and the deletion by the
// bookmarks taken at the start, in one transaction.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "4_geodb/EliminaCitta.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

// Seeks the city by name on indCity and packs its bookmark, cCity, name, cFusi and cEst into the
// record that the functions under test take.
CittaDaEliminare cityNamed(Database& db, const std::string& name) {
    Recordset rs = db.OpenRecordset("AllCity");
    rs.SetIndex("indCity");
    rs.Seek("=", name);
    return {rs.Bookmark(), static_cast<std::int32_t>(rs.Fields("cCity").toInt()), rs.Fields("City").toText(),
            static_cast<std::int32_t>(rs.Fields("cFusi").toInt()), static_cast<std::int32_t>(rs.Fields("cEst").toInt())};
}

// Bookmark of the Nazioni row with the given code, found through index IndCoNazi.
std::string nationBookmark(Database& db, int code) {
    Recordset rs = db.OpenRecordset("Nazioni");
    rs.SetIndex("IndCoNazi");
    rs.Seek("=", code);
    return rs.Bookmark();
}

// Row count of a table, read from a freshly opened recordset.
long count(Database& db, const char* table) { return db.OpenRecordset(table).RecordCount(); }

// Solo and Ultima are each alone in their nation and sit on the table's first and last rows, so
// both ends of the scan are covered. A shares nation 2 with B.
TEST(DeleteCity, OnlyCityOfItsNation) {
    FixtureDb f;
    f.nazione(1, "Prima").nazione(2, "Seconda").nazione(3, "Terza");
    f.city(1, "Solo", 0, 0, 1, 1).city(2, "A", 0, 0, 2, 2).city(2, "B", 0, 0, 2, 2).city(3, "Ultima", 0, 0, 3, 3);
    EXPECT_TRUE(unicaCittaDellaNazione(f.db(), cityNamed(f.db(), "Solo")));   // first row of the table
    EXPECT_TRUE(unicaCittaDellaNazione(f.db(), cityNamed(f.db(), "Ultima")));  // last row
    EXPECT_FALSE(unicaCittaDellaNazione(f.db(), cityNamed(f.db(), "A")));
}

// Nation 1's Altrove has codes 5/5, Citta's twin has the same name, Diversa has 5/6, and the 250 Z
// cities have 7/7. None of these counts, so the answer is false.
TEST(DeleteCity, AnotherCityWithTheSamePairOfCodes) {
    FixtureDb f;
    f.db().BeginTrans();
    f.city(1, "Altrove", 0, 0, 5, 5);                                  // another nation: does not count
    f.city(2, "Citta", 0, 0, 5, 5).city(2, "Citta", 0, 0, 5, 5);       // same name: does not count
    f.city(2, "Diversa", 0, 0, 5, 6);
    for (int i = 0; i < 250; ++i) f.city(2, "Z" + std::to_string(1000 + i), 0, 0, 7, 7);
    f.db().CommitTrans();
    std::vector<long> progress;
    auto track = [&progress](long n) { progress.push_back(n); };
    EXPECT_FALSE(altraCittaConGliStessiCodici(f.db(), cityNamed(f.db(), "Citta"), track));
    // Scanning the 253 rows of nation 2, the progress callback received 100 and 200 only.
    EXPECT_EQ(progress, (std::vector<long>{100, 200}));
    // A neighbour with the same codes and another name (letter case counts).
    f.city(2, "citta", 0, 0, 5, 5);
    progress.clear();
    // Lower-case "citta" counts as another name with the same codes. The true answer came before
    // any progress report.
    EXPECT_TRUE(altraCittaConGliStessiCodici(f.db(), cityNamed(f.db(), "Citta"), track));
    EXPECT_TRUE(progress.empty());
}

// With a nation bookmark, the nation row is deleted along with the city. With nullopt, only the
// city is deleted.
TEST(DeleteCity, CityAndNationTogetherByTheirBookmarks) {
    FixtureDb f;
    f.nazione(1, "Prima").nazione(2, "Seconda");
    f.city(1, "Solo", 0, 0, 1, 1).city(2, "A", 0, 0, 2, 2).city(2, "B", 0, 0, 2, 2);
    eliminaCitta(f.db(), cityNamed(f.db(), "Solo"), nationBookmark(f.db(), 1));
    EXPECT_EQ(count(f.db(), "AllCity"), 2);
    EXPECT_EQ(count(f.db(), "Nazioni"), 1);
    eliminaCitta(f.db(), cityNamed(f.db(), "A"), std::nullopt);
    EXPECT_EQ(count(f.db(), "AllCity"), 1);
    EXPECT_EQ(count(f.db(), "Nazioni"), 1);
}

TEST(DeleteCity, AFailureOrAChangedRowDeletesNothing) {
    FixtureDb f;
    f.nazione(1, "Prima").nazione(2, "Seconda");
    f.city(1, "Solo", 0, 0, 1, 1).city(2, "A", 0, 0, 2, 2);
    const CittaDaEliminare solo = cityNamed(f.db(), "Solo");
    // The trigger makes the nation delete fail. The city delete in the same transaction is undone
    // as well, so both tables keep 2 rows.
    f.db().Execute("CREATE TRIGGER keep BEFORE DELETE ON Nazioni BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_NE(errorOf([&] { eliminaCitta(f.db(), solo, nationBookmark(f.db(), 1)); }), 0);
    EXPECT_EQ(count(f.db(), "AllCity"), 2);
    EXPECT_EQ(count(f.db(), "Nazioni"), 2);
    f.db().Execute("DROP TRIGGER keep");
    // The bookmark no longer holds that city, or the nation's row another code.
    CittaDaEliminare changed = solo;
    changed.City = "Altro";
    // A city record whose name no longer matches its bookmarked row, or a nation bookmark on the
    // row with another code, fails with error 3167 and deletes nothing.
    EXPECT_EQ(errorOf([&] { eliminaCitta(f.db(), changed, std::nullopt); }), 3167);
    EXPECT_EQ(errorOf([&] { eliminaCitta(f.db(), solo, nationBookmark(f.db(), 2)); }), 3167);
    EXPECT_EQ(count(f.db(), "AllCity"), 2);
    EXPECT_EQ(count(f.db(), "Nazioni"), 2);
}

// Each question has the Italian text, a line of 30 dashes and the English text.
// domandaEliminaCitta trims the city name, so " Roma  " shows as "Roma".
TEST(DeleteCity, MessageTexts) {
    EXPECT_EQ(domandaUniciFusiEstive(5, 6, "Italia").testo,
              "cFusi = 5   e/o    cEst = 6\r\nin copia unica per la Nazione \r\nItalia\r\n\r\nProcedo?");
    EXPECT_EQ(domandaEliminaCitta("/d/Orvandi.Mdb", " Roma  ").testo,
              "Elimino dal DataBase \r\n/d/Orvandi.Mdb\r\n\r\nCity \r\nRoma ?\r\n" + std::string(30, '-') +
                  "\r\nDelete from database \r\n/d/Orvandi.Mdb\r\n\r\nCity \r\nRoma ?\r\n");
    EXPECT_EQ(domandaUnicaCitta("Roma ", "Italia").testo.substr(0, 36), "Roma  è l'unica City di  Italia\r\n\r\n");
}

}  // namespace
