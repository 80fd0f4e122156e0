// The database file: opening and creating, definitions of tables and
// indexes, the naming rule, statements with bound values, copies and
// compaction, and the comparison of text keys.
#include <QFile>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "2_platform/DbError.h"
#include "2_platform/GeoSchema.h"
#include "2_platform/TableName.h"
#include "2_platform/TextKey.h"

namespace orvandi {
namespace {

// Builds the same four-field layout under any table name, with one non-unique index "indNome" over
// "Nome". Tests can then make several tables of identical shape and compare the fields a copy gets
// against archive() under the copy's name.
TableDef archive(const std::string& name) {
    return TableDef{name,
                    {FieldDef::text("Nome", 30), FieldDef::text("City", 30), FieldDef::of("Day", FieldType::Double),
                     FieldDef::memo("Cmto", true)},
                    {IndexDef{"indNome", {"Nome"}}}};
}

TEST(TextKeyTest, CaseAndTrailingBlanksDoNotCountAccentsDo) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Each case gives the expected sign of compareTextKeys(a, b). Case and trailing blanks are
    // ignored, but accents, leading blanks and a trailing tab count: {"Città", "Citta"} gives 1,
    // {" a", "a"} gives -1, {"a\t", "a"} gives 1.
    const Case cases[] = {
        {"forlì", "FORLÌ", 0},     {"Roma", "roma      ", 0},  {"ÉCOLE", "école", 0},
        {"", "   ", 0},            {"Città", "Citta", 1},      {"Città", "Cittb", -1},
        {"citta", "CITTÀ", -1},    {"abc", "abd", -1},         {" a", "a", -1},
        {"a\t", "a", 1},           {"Zurigo", "Ålesund", 1},   {"Forlì", "Forlimpopoli", -1},
        {"ab", "abc", -1},         {"Beta", "alfa", 1},        {"ŁÓDŹ", "łódź", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        int r = compareTextKeys(c.a, c.b);
        // (r > 0) - (r < 0) folds any magnitude to -1, 0 or 1, so the comparison may return any
        // number. For example, r = 17 gives 1 - 0 = 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        // The reversed call must give the opposite sign, so a comparison that is right in one
        // direction but not antisymmetric still fails.
        int back = compareTextKeys(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    }
}

TEST(TextKeyTest, LikeFollowsTheOldEnginePatterns) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // * is any run, ? is one character, # is one digit, [a-c] is a range and [!a-c] its negation.
    // % and _ are plain characters, so "a_b" does not match "axb". Case is ignored for accented
    // letters too: "*forlì*" matches "FORLÌ".
    const Case cases[] = {
        {"*ross*", "Mario ROSSI", true}, {"*ross*", "Rosa", false},   {"R?ma", "roma", true},
        {"R#ma", "R1ma", true},          {"R#ma", "Roma", false},     {"[a-c]*", "Bari", true},
        {"[!a-c]*", "Bari", false},      {"*", "", true},             {"*50%*", "al 50% circa", true},
        {"a_b", "a_b", true},            {"a_b", "axb", false},       {"*forlì*", "FORLÌ", true},
    };
    for (const auto& c : cases) EXPECT_EQ(likeMatches(c.pattern, c.text), c.match) << c.pattern << " " << c.text;
}

TEST(TableNameTest, NamingRuleAndReservedNames) {
    struct Case {
        std::string name;
        bool valid;     // the engine's rule
        bool reserved;  // refused for a user's table
    };
    // 64 characters pass and 65 fail, with or without a final "è". A leading blank fails but a
    // trailing one passes. Reserved names match without case and without trailing blanks, and any
    // name beginning "sqlite_" in any case is reserved. "MSys" is reserved anywhere in a name, but
    // only with that exact case ("XMSysY" yes, "msysobjects" no).
    const Case cases[] = {
        {"Amici", false ? false : true, false},
        {"Q_SolCngMer", true, false},
        {"Temi di Anna 2004", true, false},
        {"Nome con \"virgolette\" e 'apici'", true, false},
        {"Città", true, false},
        {std::string(64, 'x'), true, false},
        {std::string(65, 'x'), false, false},
        {std::string(64, 'x') + "è", false, false},
        {"", false, false},
        {" Amici", false, false},
        {"Amici ", true, false},
        {"a.b", false, false},
        {"a!b", false, false},
        {"a`b", false, false},
        {"a[b", false, false},
        {"a]b", false, false},
        {"a\tb", false, false},
        {"a\nb", false, false},
        {"x; DROP TABLE AllCity", true, false},
        {"AllCity", true, true},
        {"allcity", true, true},
        {"AllCity ", true, true},
        {"ZoneOrarie", true, true},
        {"FusiEstiveUniti", true, true},
        {"Nazioni", true, true},
        {"Fusi", true, true},
        {"Estive", true, true},
        {"Estive2", true, false},
        {"sqlite_master", true, true},
        {"SQLITE_x", true, true},
        {"MSysObjects", true, true},
        {"XMSysY", true, true},
        {"msysobjects", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidObjectName(c.name), c.valid);
        EXPECT_EQ(isReservedTableName(c.name), c.reserved);
        // quoteUserTableName must accept exactly the names that are valid and not reserved,
        // returning them double-quoted. Every other name must raise DbError InvalidName, so text
        // that looks like a statement is still accepted, but only as a quoted identifier.
        bool accepted = true;
        try {
            std::string q = quoteUserTableName(c.name);
            EXPECT_EQ(q.front(), '"');
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), dberr::InvalidName);
            accepted = false;
        }
        EXPECT_EQ(accepted, c.valid && !c.reserved);
    }
    // An embedded double quote is doubled inside the outer quotes: a"b becomes "a""b".
    EXPECT_EQ(quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST(DatabaseTest, OpeningAndCreatingFiles) {
    FixtureDb f(FixtureDb::Tables::None);
    // The Database constructor itself raises the error, so a missing file or an empty path fails
    // before any object exists.
    EXPECT_EQ(errorOf([&] { Database db(f.file("missing.mdb")); }), dberr::FileNotFound);
    EXPECT_EQ(errorOf([&] { Database db(""); }), dberr::FileNotFound);
    {
        std::ofstream(f.file("empty.mdb"));
        std::ofstream(f.file("text.mdb")) << "Standard Jet DB, or just some text that is no database at all";
    }
    // A zero-length file and a plain text file, however it begins, are both refused as
    // UnrecognisedFormat rather than opened.
    EXPECT_EQ(errorOf([&] { Database db(f.file("empty.mdb")); }), dberr::UnrecognisedFormat);
    EXPECT_EQ(errorOf([&] { Database db(f.file("text.mdb")); }), dberr::UnrecognisedFormat);
    // f.path() is the fixture's existing database, so creating at that name must fail with
    // DatabaseExists instead of overwriting it.
    EXPECT_EQ(errorOf([&] { Database::CreateDatabase(f.path()); }), dberr::DatabaseExists);
    Database created = Database::CreateDatabase(f.file("new.mdb"));
    EXPECT_TRUE(created.TableNames().empty());
    created.Close();
    // Reopening from disk checks that the created file is a real, empty database, not just an
    // object in memory.
    Database again(f.file("new.mdb"));
    EXPECT_TRUE(again.TableNames().empty());
    again.Close();
    // After Close the object still exists, but any call on it fails with ObjectInvalid.
    EXPECT_EQ(errorOf([&] { again.TableNames(); }), dberr::ObjectInvalid);
}

TEST(DatabaseTest, MemoryDatabasesArePrivateAndLeaveNothingBehind) {
    FixtureDb f;
    // The entry count of the fixture folder is taken first, so the end of the test can prove that
    // memory databases wrote nothing there.
    const auto before = std::distance(std::filesystem::directory_iterator(f.folder()), {});
    TableDef scratch{"TabellaPinS",
                     {FieldDef::of("Ges", FieldType::Double), FieldDef::of("Les", FieldType::Double)},
                     {IndexDef{"Tempi", {"Ges"}}}};
    Database a = Database::CreateMemoryDatabase();
    Database b = Database::CreateMemoryDatabase();
    a.CreateTable(scratch, NameCheck::Program);
    EXPECT_TRUE(a.HasIndex("TabellaPinS", "Tempi"));
    // The second one is a database of its own: the same table can be made
    // there and stays empty.
    EXPECT_FALSE(b.HasTable("TabellaPinS"));
    b.CreateTable(scratch, NameCheck::Program);
    Recordset ra = a.OpenRecordset("TabellaPinS");
    ra.SetIndex("Tempi");
    // Two rows share the key 2451113.5, so the non-unique index "Tempi" must admit duplicates, and
    // the count is 3.
    for (double jd : {2451113.5, 2451110.25, 2451113.5}) {
        ra.AddNew();
        ra.SetField("Ges", jd);
        // Les is Ges minus 2451000, so the row found at 2451110.25 below must have Les 110.25.
        ra.SetField("Les", jd - 2451000);
        ra.Update();
    }
    EXPECT_EQ(ra.RecordCount(), 3);
    EXPECT_EQ(b.OpenRecordset("TabellaPinS").RecordCount(), 0);
    ra.Seek("=", 2451110.25);
    ASSERT_FALSE(ra.NoMatch());
    EXPECT_DOUBLE_EQ(ra.Fields("Les").toDouble(), 110.25);
    // A key off by 1e-7 must miss, so Seek "=" compares doubles exactly, with no tolerance.
    ra.Seek("=", 2451110.2500001);
    EXPECT_TRUE(ra.NoMatch());
    ra.Close();
    a.Close();
    // A new one starts empty, and no file was written anywhere we look.
    EXPECT_FALSE(Database::CreateMemoryDatabase().HasTable("TabellaPinS"));
    // Checks that no file literally named ":memory:" appeared in the current folder.
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.folder()), {}), before);
}

TEST(DatabaseTest, DefinitionsRoundTripAndIndexNamesBelongToTheirTable) {
    FixtureDb f(FixtureDb::Tables::None);
    Database& db = f.db();
    // The definition covers every FieldType, text and memo fields with and without their extra
    // flag, a unique primary index, a unique two-field index and a plain one.
    TableDef all{"Tipi",
                 {FieldDef::of("b", FieldType::Boolean), FieldDef::of("y", FieldType::Byte),
                  FieldDef::of("i", FieldType::Integer), FieldDef::of("l", FieldType::Long),
                  FieldDef::of("s", FieldType::Single), FieldDef::of("d", FieldType::Double),
                  FieldDef::of("t", FieldType::DateTime), FieldDef::text("x", 38), FieldDef::text("z", 7, true),
                  FieldDef::memo("m"), FieldDef::memo("mz", true)},
                 {IndexDef{"PrimaryKey", {"l"}, true, true}, IndexDef{"ux", {"x", "i"}, true},
                  IndexDef{"plain", {"d"}}}};
    db.CreateTable(all);
    // Asking for "tipi" finds "Tipi" and returns the name as it was created.
    TableDef back = db.TableDefinition("tipi");
    EXPECT_EQ(back.name, "Tipi");
    // FieldDef and IndexDef are compared with ==, so the definition read back must match the one
    // written field by field and index by index, in order.
    EXPECT_EQ(back.fields, all.fields);
    EXPECT_EQ(back.indexes, all.indexes);

    db.CreateTable(archive("Amici"));
    db.CreateTable(archive("Colleghi"));
    // Index names belong to their table and match without case: dropping "indNome" from Amici
    // leaves Colleghi's index of the same name.
    EXPECT_TRUE(db.HasIndex("Amici", "indNome"));
    EXPECT_TRUE(db.HasIndex("Colleghi", "INDNOME"));
    db.DropIndex("Amici", "indNome");
    EXPECT_FALSE(db.HasIndex("Amici", "indNome"));
    EXPECT_TRUE(db.HasIndex("Colleghi", "indNome"));
    db.CreateIndex("Amici", IndexDef{"indNome", {"Nome"}});
    // The name alone decides a clash: the same index name over another field is still IndexExists.
    EXPECT_EQ(errorOf([&] { db.CreateIndex("Amici", IndexDef{"indNome", {"City"}}); }), dberr::IndexExists);
    EXPECT_EQ(errorOf([&] { db.CreateIndex("Amici", IndexDef{"ic", {"Nowhere"}}); }), dberr::ItemNotFound);
    EXPECT_EQ(errorOf([&] { db.CreateIndex("Nessuno", IndexDef{"ic", {"Nome"}}); }), dberr::ItemNotFound);
    EXPECT_EQ(errorOf([&] { db.DropIndex("Amici", "iLonLat"); }), dberr::ItemNotFound);

    // TableNames keeps creation order, not alphabetical order.
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Tipi", "Amici", "Colleghi"}));
    EXPECT_TRUE(db.HasTable("AMICI"));
    EXPECT_EQ(errorOf([&] { db.CreateTable(archive("amici")); }), dberr::TableExists);
    EXPECT_EQ(errorOf([&] { db.CreateTable(archive("Nazioni")); }), dberr::InvalidName);
    EXPECT_EQ(errorOf([&] { db.CreateTable(archive("a.b")); }), dberr::InvalidName);
    // Field names clash without regard to case, so "A" and "a" are FieldDefinedTwice.
    EXPECT_EQ(errorOf([&] { db.CreateTable(TableDef{"Dup", {FieldDef::text("A", 5), FieldDef::text("a", 5)}, {}}); }),
              dberr::FieldDefinedTwice);
    EXPECT_EQ(errorOf([&] { db.TableDefinition("Nessuno"); }), dberr::ItemNotFound);
    db.DropTable("amici");
    EXPECT_EQ(errorOf([&] { db.DropTable("Amici"); }), dberr::ItemNotFound);
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Tipi", "Colleghi"}));
    // A unique index cannot be built over duplicate rows.
    f.row("Colleghi", {"Anna"}).row("Colleghi", {"ANNA  "});
    EXPECT_EQ(errorOf([&] { db.CreateIndex("Colleghi", IndexDef{"un", {"Nome"}, true}); }), dberr::DuplicateKey);
}

TEST(DatabaseTest, StatementsBindEveryValue) {
    FixtureDb f;
    // The third name holds a quote and statement text; it must be stored and later matched as
    // plain data.
    f.nazione(1, "Italia").nazione(2, "Francia").nazione(3, "O'Higgins; DROP TABLE Nazioni");
    Database& db = f.db();
    // The bound pattern uses the * wildcard and matches only the name with an apostrophe, cNaz 3.
    auto rows = db.Query("SELECT cNaz FROM Nazioni WHERE Nazione LIKE ? ORDER BY cNaz", {"*'*"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 3);
    // = compares as text keys, so "ITALIA   " finds "Italia".
    rows = db.Query("SELECT count(*) FROM Nazioni WHERE Nazione = ?", {"ITALIA   "});
    EXPECT_EQ(rows[0][0].toInt(), 1);
    // Execute returns the rows affected: cNaz 2 and 3 gives 2.
    EXPECT_EQ(db.Execute("DELETE FROM Nazioni WHERE cNaz > ?", {1}), 2);
    EXPECT_TRUE(db.HasTable("Nazioni"));
}

TEST(DatabaseTest, TransactionsCommitAndRollBack) {
    FixtureDb f;
    Database& db = f.db();
    // The recordset is opened before the transactions, and its count afterwards shows only what
    // was committed.
    Recordset rs = db.OpenRecordset("Nazioni");
    db.BeginTrans();
    f.nazione(1, "Italia");
    // Nested transaction: the inner Rollback drops only Francia, and the outer CommitTrans keeps
    // Italia, giving a count of 1.
    db.BeginTrans();
    f.nazione(2, "Francia");
    db.Rollback();
    db.CommitTrans();
    EXPECT_EQ(rs.RecordCount(), 1);
    // With both levels closed, a further commit has nothing to end.
    EXPECT_EQ(errorOf([&] { db.CommitTrans(); }), dberr::CommitWithoutBegin);
}

TEST(DatabaseTest, SelectIntoCopiesTheLayoutAndTheChosenRows) {
    FixtureDb f(FixtureDb::Tables::None);
    Database& db = f.db();
    db.CreateTable(archive("Amici"));
    f.row("Amici", {"Anna", "Roma", 2450000.5}).row("Amici", {"Bruno", "Forlì", 2440000.5});
    f.row("Amici", {"Carla", "forlì", 2430000.5});
    // City is compared as a text key, so "Forlì" and "forlì" both match "FORLÌ", giving 2 rows.
    EXPECT_EQ(db.SelectInto("Q_Forli", "Amici", "City = ?", {"FORLÌ"}), 2);
    TableDef q = db.TableDefinition("Q_Forli");
    // The copy takes the source's fields under its own name but none of its indexes.
    EXPECT_EQ(q.fields, archive("Q_Forli").fields);
    EXPECT_TRUE(q.indexes.empty());
    EXPECT_EQ(errorOf([&] { db.SelectInto("Q_Forli", "Amici"); }), dberr::TableExists);
    EXPECT_EQ(errorOf([&] { db.SelectInto("Q_X", "Nessuno"); }), dberr::TableNotFound);
    EXPECT_EQ(errorOf([&] { db.SelectInto("Fusi", "Amici"); }), dberr::InvalidName);
}

TEST(DatabaseTest, CopyTableFromAnotherFileKeepsRowsAndIndexes) {
    FixtureDb f(FixtureDb::Tables::None);
    {
        // `other` and its recordset go out of scope at the end of this block, before the copy
        // reads the file.
        Database other = Database::CreateDatabase(f.file("AstDbTmp.mdb"));
        TableDef c = archive("Compleanni");
        c.indexes.push_back(IndexDef{"PrimaryKey", {"City"}, true, true});
        other.CreateTable(c);
        Recordset rs = other.OpenRecordset("Compleanni");
        for (const char* n : {"Uno", "Due", "Tre"}) {
            rs.AddNew();
            rs.SetField("Nome", n);
            // City values "CUno", "CDue" and "CTre" differ, so the unique PrimaryKey over City
            // holds.
            rs.SetField("City", std::string("C") + n);
            rs.Update();
        }
    }
    Database& db = f.db();
    // The source table is found without regard to case, and the return value is the number of rows
    // copied, 3.
    EXPECT_EQ(db.CopyTableFrom(f.file("AstDbTmp.mdb"), "compleanni", "Compleanni1"), 3);
    TableDef copy = db.TableDefinition("Compleanni1");
    ASSERT_EQ(copy.indexes.size(), 2u);
    // Index order is kept: indNome comes first and the appended PrimaryKey second.
    EXPECT_EQ(copy.indexes[1], (IndexDef{"PrimaryKey", {"City"}, true, true}));
    Recordset rs = db.OpenRecordset("Compleanni1");
    rs.SetIndex("indNome");
    // On indNome the first record is "Due", since Due < Tre < Uno.
    EXPECT_EQ(rs.Fields("Nome").toText(), "Due");
    EXPECT_EQ(errorOf([&] { db.CopyTableFrom(f.file("none.mdb"), "Compleanni", "X"); }), dberr::FileNotFound);
    EXPECT_EQ(errorOf([&] { db.CopyTableFrom(f.file("AstDbTmp.mdb"), "Nessuna", "X"); }), dberr::TableNotFound);
    // A failed copy leaves no partial target table.
    EXPECT_FALSE(db.HasTable("X"));
}

TEST(GeoSchemaTest, TablesFieldsAndIndexesInOrder) {
    FixtureDb f;
    Database& db = f.db();
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Nazioni", "AllCity", "Fusi", "Estive", "FusiEstiveUniti",
                                                          "ZoneOrarie"}));
    // These helpers flatten a definition into one string, so both the names and their order are
    // checked in a single comparison.
    auto names = [&](const std::string& t) {
        std::string out;
        for (const auto& fd : db.TableDefinition(t).fields) out += fd.name + " ";
        return out;
    };
    auto indexes = [&](const std::string& t) {
        std::string out;
        for (const auto& i : db.TableDefinition(t).indexes) {
            out += i.name + "(";
            for (const auto& k : i.fields) out += k + " ";
            out += ") ";
        }
        return out;
    };
    EXPECT_EQ(names("Nazioni"), "cNaz Nazione Spec ");
    EXPECT_EQ(names("AllCity"), "cCity City Lon Lat cFusi cEst ");
    EXPECT_EQ(names("Fusi"), "cFusi Anno Mese Day fH_h fH_m ");
    EXPECT_EQ(names("Estive"), "cEst Anno Mese Day h min HE_h HE_m ");
    EXPECT_EQ(names("FusiEstiveUniti"), "TTN TTV ZZo wdata ");
    EXPECT_EQ(names("ZoneOrarie"), "ZZonenNummer ZZonenCode ZZonenText ZUnterschied plusmin ");
    EXPECT_EQ(indexes("Nazioni"), "IndCoNazi(cNaz ) IndNazioni(Nazione ) ");
    EXPECT_EQ(indexes("AllCity"), "indCity(City ) IcCityCity(cCity City ) iLonLat(Lon Lat ) ");
    EXPECT_EQ(indexes("Fusi"), "iFusi(cFusi Anno Mese ) ");
    EXPECT_EQ(indexes("Estive"), "IndEstiTbEstive(cEst Anno Mese ) ");
    EXPECT_EQ(indexes("FusiEstiveUniti"), "indFusiEstUniti(TTN wdata ) ");
    EXPECT_EQ(indexes("ZoneOrarie"), "PrimaryKey(ZZonenNummer ) ");
    EXPECT_EQ(db.TableDefinition("AllCity").fields[1].type, FieldType::Text);
    EXPECT_EQ(db.TableDefinition("FusiEstiveUniti").fields[3].type, FieldType::DateTime);
}

TEST(GeoSchemaTest, NationCodeAloneFindsTheNationsFirstCityByName) {
    FixtureDb f;
    f.nazione(2, "Francia").nazione(1, "Italia");
    f.city(1, "Roma", -0.83, 41.9, 5, 5).city(2, "Parigi", -0.15, 48.8, 7, 7).city(1, "ancona", -0.9, 43.6, 5, 5);
    f.city(1, "Bari", -1.1, 41.1, 5, 5);
    f.unita(10001, 0, 3, dateSerial(1966, 5, 22, 0, 0)).unita(10001, 0, 4, dateSerial(1893, 1, 1));
    Recordset rs = f.db().OpenRecordset("AllCity");
    rs.SetIndex("IcCityCity");
    // IcCityCity is over (cCity, City). Seeking with only the code lands on that code's first city
    // by name: "ancona" comes before "Bari" and "Roma" because case is ignored, and Parigi has
    // code 2.
    rs.Seek(">=", 1);
    EXPECT_EQ(rs.Fields("City").toText(), "ancona");
    // Adding "." as the second key part lands on the same row, since "." sorts before every name
    // here.
    rs.Seek(">=", 1, ".");
    EXPECT_EQ(rs.Fields("City").toText(), "ancona");
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("City").toText(), "Bari");
    Recordset u = f.db().OpenRecordset("FusiEstiveUniti");
    u.SetIndex("indFusiEstUniti");
    // Both rows have code 10001; the one dated 1893 sorts first on wdata, so ZZo is 4.
    u.Seek(">=", 10001);
    EXPECT_EQ(u.Fields("ZZo").toInt(), 4);  // increasing wdata within a code
    EXPECT_TRUE(u.Fields("wdata").isDouble());
}

TEST(DateSerialTest, DaysSinceTheEndOf1899) {
    // Day 0 is 1899-12-30, so 1900-01-01 is 2 and noon adds 0.5. Hour 18 of the day before gives
    // -1 + 0.75 = -0.25. Month 13 rolls over into January of the next year.
    EXPECT_DOUBLE_EQ(dateSerial(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(dateSerial(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(dateSerial(2000, 1, 1, 12), 36526.5);
    EXPECT_DOUBLE_EQ(dateSerial(1899, 12, 29, 18), -0.25);
    EXPECT_DOUBLE_EQ(dateSerial(1999, 13, 1), dateSerial(2000, 1, 1));
    int y, m, d, h, mi;
    double s;
    // The round trip through dateParts must recover every part, seconds included.
    dateParts(dateSerial(1582, 10, 15, 23, 59, 30), y, m, d, h, mi, s);
    EXPECT_EQ(std::vector<int>({y, m, d, h, mi}), std::vector<int>({1582, 10, 15, 23, 59}));
    EXPECT_DOUBLE_EQ(s, 30.0);
}

}  // namespace
}  // namespace orvandi
