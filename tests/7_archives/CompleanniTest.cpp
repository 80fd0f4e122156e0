// The birthday copy from a second database file.
#include <QFile>
#include <gtest/gtest.h>

#include "7_archives/ArchiviFixture.h"
#include "7_archives/Compleanni.h"
#include "fixtures/TestFiles.h"
#include "2_platform/DbError.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

class Compleanni : public ArchiviTest {
protected:
    // A birthday file with `righe` rows, a name index and a unique primary
    // index on its code.
    static void riempi(FixtureDb& sorgente, int righe) {
        sorgente.table(TableDef{"Compleanni",
                                {FieldDef::of("Codice", FieldType::Long), FieldDef::text("Nome", 40),
                                 FieldDef::of("Nato", FieldType::DateTime)},
                                {IndexDef{"Chiave", {"Codice"}, true, true}, IndexDef{"PerNome", {"Nome"}}}});
        for (int i = 1; i <= righe; ++i) sorgente.row("Compleanni", {i, "Persona " + std::to_string(i), 20000.0 + i});
        sorgente.close();
    }
    long righeDi(const std::string& tabella) { return f.db().OpenRecordset(tabella).RecordCount(); }
};

}  // namespace

TEST_F(Compleanni, CopiesFieldsRowsAndIndexes) {
    FixtureDb sorgente(FixtureDb::Tables::None, "AstDbTmp.mdb");
    riempi(sorgente, 25);
    EXPECT_EQ(CopiaCompleanni(f.db(), sorgente.path(), "Compleanni", false), 25);
    const TableDef def = f.db().TableDefinition("Compleanni");
    ASSERT_EQ(def.fields.size(), 3u);
    EXPECT_EQ(def.fields[1], FieldDef::text("Nome", 40));
    EXPECT_EQ(def.indexes, (std::vector<IndexDef>{IndexDef{"Chiave", {"Codice"}, true, true},
                                                  IndexDef{"PerNome", {"Nome"}, false, false}}));
    EXPECT_EQ(righeDi("Compleanni"), 25);
    // The copy under its working name is gone.
    for (const auto& t : f.db().TableNames()) EXPECT_EQ(t.find("MSys"), std::string::npos) << t;

    // The name taken, no replacement asked: refused.
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), sorgente.path(), "Compleanni", false); }), dberr::TableExists);
    EXPECT_EQ(CopiaCompleanni(f.db(), sorgente.path(), "Compleanni1", false), 25);
}

TEST_F(Compleanni, ReplacesTheOldTableOnlyWithACompleteCopy) {
    archivio("COMPLEANNI", {temaProva("Vecchio")});
    FixtureDb buona(FixtureDb::Tables::None, "AstDbTmp.mdb");
    riempi(buona, 3);
    FixtureDb senzaTabella(FixtureDb::Tables::None, "AstDbTmp.mdb");
    senzaTabella.table(TableDef{"Altro", {FieldDef::text("Nome", 10)}, {}});
    senzaTabella.close();
    const QString nonDatabase = QString::fromStdString(f.file("testo.mdb"));
    writeFile(nonDatabase, "questo non \xc3\xa8 un database, ma un testo abbastanza lungo");

    // Every failing copy leaves the old table as it was, and nothing else.
    const auto prima = f.db().TableNames();
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), senzaTabella.path(), "Compleanni", true); }),
              dberr::TableNotFound);
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), nonDatabase.toStdString(), "Compleanni", true); }),
              dberr::UnrecognisedFormat);
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), f.file("manca.mdb"), "Compleanni", true); }),
              dberr::FileNotFound);
    EXPECT_EQ(f.db().TableNames(), prima);
    EXPECT_EQ(nomiIn(f.db(), "COMPLEANNI"), std::vector<std::string>{"Vecchio"});

    EXPECT_EQ(CopiaCompleanni(f.db(), buona.path(), "Compleanni", true), 3);
    EXPECT_EQ(righeDi("Compleanni"), 3);
    EXPECT_FALSE(f.db().HasIndex("Compleanni", "indNome"));
    EXPECT_TRUE(f.db().HasIndex("Compleanni", "PerNome"));

    // A file that is no database of this program is told as such.
    const QString testo =
        TestoRifiutoCompleanni(DbError(dberr::UnrecognisedFormat, nonDatabase.toStdString()), nonDatabase);
    EXPECT_TRUE(testo.contains(nonDatabase));
    EXPECT_TRUE(testo.contains("non \u00E8 un DataBase di questo programma"));
}

TEST_F(Compleanni, APathWithBracketsAndQuotesIsReadAsItStands) {
    FixtureDb sorgente(FixtureDb::Tables::None, "Ast]Db'Tmp\".mdb");
    riempi(sorgente, 2);
    EXPECT_EQ(CopiaCompleanni(f.db(), sorgente.path(), "Compleanni", false), 2);
    EXPECT_EQ(righeDi("Compleanni"), 2);
}
