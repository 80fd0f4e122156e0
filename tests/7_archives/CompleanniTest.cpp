// The birthday copy from a second database file.
#include <QFile>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "7_archives/ArchiviFixture.h"
#include "7_archives/Compleanni.h"
#include "3_shared/ArchivioTemi.h"
#include "fixtures/DbFaults.h"
#include "fixtures/TestFiles.h"
#include "2_platform/DbError.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Birthday tests share ArchiviTest's program database. The source of each copy is a separate file
// built by riempi.
class Compleanni : public ArchiviTest {
protected:
    // A birthday file with `righe` rows, a name index and a unique primary
    // index on its code.
    static void riempi(FixtureDb& sorgente, int righe) {
        // The layout is three fields plus two indexes. Chiave has both flags true, making it
        // unique primary; PerNome has neither.
        sorgente.table(TableDef{"Compleanni",
                                {FieldDef::of("Codice", FieldType::Long), FieldDef::text("Nome", 40),
                                 FieldDef::of("Nato", FieldType::DateTime)},
                                {IndexDef{"Chiave", {"Codice"}, true, true}, IndexDef{"PerNome", {"Nome"}}}});
        // Row i has code i, name "Persona i" and date 20000 + i.
        for (int i = 1; i <= righe; ++i) sorgente.row("Compleanni", {i, "Persona " + std::to_string(i), 20000.0 + i});
        // Closed so that the copy opens a file that no fixture still holds.
        sorgente.close();
    }
    // Counts the rows of the named table in the program database.
    long righeDi(const std::string& tabella) { return f.db().OpenRecordset(tabella).RecordCount(); }
    // The refusal that `copia` throws, if any.
    static std::optional<DbError> rifiutoDi(const std::function<void()>& copia) {
        try {
            copia();
        } catch (const DbError& e) {
            return e;
        }
        return std::nullopt;
    }
};

}  // namespace

TEST_F(Compleanni, CopiesFieldsRowsAndIndexes) {
    FixtureDb sorgente(FixtureDb::Tables::None, "AstDbTmp.mdb");
    riempi(sorgente, 25);
    // The return value is the number of rows copied: all 25.
    EXPECT_EQ(CopiaCompleanni(f.db(), sorgente.path(), "Compleanni", false), 25);
    const TableDef def = f.db().TableDefinition("Compleanni");
    ASSERT_EQ(def.fields.size(), 3u);
    EXPECT_EQ(def.fields[1], FieldDef::text("Nome", 40));
    // Both indexes are rebuilt with the same fields and flags as in the source.
    EXPECT_EQ(def.indexes, (std::vector<IndexDef>{IndexDef{"Chiave", {"Codice"}, true, true},
                                                  IndexDef{"PerNome", {"Nome"}, false, false}}));
    EXPECT_EQ(righeDi("Compleanni"), 25);
    // The copy under its working name is gone.
    for (const auto& t : f.db().TableNames()) EXPECT_EQ(t.find("MSys"), std::string::npos) << t;

    // The name taken, no replacement asked: refused.
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), sorgente.path(), "Compleanni", false); }), dberr::TableExists);
    // The same source can be imported again under a free name, copying the 25 rows again.
    EXPECT_EQ(CopiaCompleanni(f.db(), sorgente.path(), "Compleanni1", false), 25);
}

TEST_F(Compleanni, ReplacesTheOldTableOnlyWithACompleteCopy) {
    // The old table is named in upper case. A replacing import of "Compleanni" must find it
    // despite the case.
    archivio("COMPLEANNI", {temaProva("Vecchio")});
    FixtureDb buona(FixtureDb::Tables::None, "AstDbTmp.mdb");
    riempi(buona, 3);
    // A real database that lacks a Compleanni table.
    FixtureDb senzaTabella(FixtureDb::Tables::None, "AstDbTmp.mdb");
    senzaTabella.table(TableDef{"Altro", {FieldDef::text("Nome", 10)}, {}});
    senzaTabella.close();
    const QString nonDatabase = QString::fromStdString(f.file("testo.mdb"));
    // A file with the right extension that holds plain text, not a database.
    writeFile(nonDatabase, "questo non è un database, ma un testo abbastanza lungo");

    // Every failing copy leaves the old table as it was, and nothing else.
    const auto prima = f.db().TableNames();
    // Three failures in replace mode: no table, no recognised format and no file. Each carries its
    // own error number.
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), senzaTabella.path(), "Compleanni", true); }),
              dberr::TableNotFound);
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), nonDatabase.toStdString(), "Compleanni", true); }),
              dberr::UnrecognisedFormat);
    EXPECT_EQ(errorOf([&] { CopiaCompleanni(f.db(), f.file("manca.mdb"), "Compleanni", true); }),
              dberr::FileNotFound);
    // Neither the table list nor the old table's rows changed after the three refusals.
    EXPECT_EQ(f.db().TableNames(), prima);
    EXPECT_EQ(nomiIn(f.db(), "COMPLEANNI"), std::vector<std::string>{"Vecchio"});

    // A good source replaces the old table. indNome is gone and PerNome is present, so the table
    // is the copy, not the old archive.
    EXPECT_EQ(CopiaCompleanni(f.db(), buona.path(), "Compleanni", true), 3);
    EXPECT_EQ(righeDi("Compleanni"), 3);
    EXPECT_FALSE(f.db().HasIndex("Compleanni", "indNome"));
    EXPECT_TRUE(f.db().HasIndex("Compleanni", "PerNome"));

    // A file that is no database of this program is told as such.
    const QString testo =
        TestoRifiutoCompleanni(DbError(dberr::UnrecognisedFormat, nonDatabase.toStdString()), nonDatabase);
    // The refusal text names the file and says it is no database of this program.
    EXPECT_TRUE(testo.contains(nonDatabase));
    EXPECT_TRUE(testo.contains("non è un DataBase di questo programma"));
}

TEST_F(Compleanni, APathWithBracketsAndQuotesIsReadAsItStands) {
    // The file name holds a bracket, a single quote and a double quote. The copy still reads both
    // rows, so the path is passed through unaltered.
    FixtureDb sorgente(FixtureDb::Tables::None, "Ast]Db'Tmp\".mdb");
    riempi(sorgente, 2);
    EXPECT_EQ(CopiaCompleanni(f.db(), sorgente.path(), "Compleanni", false), 2);
    EXPECT_EQ(righeDi("Compleanni"), 2);
}

TEST_F(Compleanni, ABirthdayFileThatCannotBeReadIsNamedAndSpoilsNoLaterWrite) {
    ShortBusyWait breve;
    archivio("Amici");
    FixtureDb buona(FixtureDb::Tables::None, "AstDbTmp.mdb");
    // 200 rows, enough for a damaged page in their midst to leave rows on either side.
    riempi(buona, 200);
    // A first import, so every case below is a replacement that must keep these 200 rows.
    EXPECT_EQ(CopiaCompleanni(f.db(), buona.path(), "Compleanni", false), 200);
    const std::string danneggiata = buona.file("Danneggiata.mdb");
    std::filesystem::copy_file(buona.path(), danneggiata);
    // One page holding Compleanni rows is damaged in the copy, so reading breaks partway through
    // the table.
    damagePage(danneggiata, lastRowsPage(danneggiata, "Compleanni"));
    const std::string collegamento = f.file("Collegamento.mdb");
    // A symbolic link reaches the program's own database under another path. It must be refused
    // like the direct path.
    std::filesystem::create_symlink(f.path(), collegamento);

    struct Caso {
        const char* nome;
        std::string file;
        int numero;
        std::optional<DbHolder::Hold> tenuto;  // by another process
    };
    const Caso casi[] = {
        {"a damaged middle", danneggiata, dberr::CannotOpenDatabase, std::nullopt},
        {"written by another process", buona.path(), dberr::FileInUse, DbHolder::Hold::Write},
        {"the program's own database", f.path(), dberr::FileInUse, std::nullopt},
        {"a link to the program's own database", collegamento, dberr::FileInUse, std::nullopt},
    };
    // Counts the cases so each one's later writes get fresh names, Dopo1 to Dopo4.
    int dopo = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto prima = f.db().TableNames();
        std::optional<DbHolder> altro;
        // Only the "written by another process" case holds the file during the copy.
        if (c.tenuto) altro.emplace(c.file, *c.tenuto);
        // Asked to replace the table of an earlier import.
        const auto e = rifiutoDi([&] { CopiaCompleanni(f.db(), c.file, "Compleanni", true); });
        // Released before the checks, because the later import below reads the same good file
        // again.
        altro.reset();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->number(), c.numero) << e->what();
        // The error's item is the source path asked for, even for the link.
        EXPECT_EQ(e->item(), c.file);
        const QString testo = TestoRifiutoCompleanni(*e, QString::fromStdString(c.file));
        EXPECT_TRUE(testo.contains(QString::fromStdString(c.file))) << testo.toStdString();
        // The text names the source and, unless the source is the program's own database, never
        // that database's path.
        if (c.file != f.path()) {
            EXPECT_FALSE(testo.contains(QString::fromStdString(f.path()))) << testo.toStdString();
        }
        // Nothing changed, nothing hidden left, nothing attached.
        EXPECT_EQ(f.db().TableNames(), prima);
        EXPECT_EQ(righeDi("Compleanni"), 200);
        // Only the main database is listed, so no source stays attached after a failure.
        EXPECT_EQ(f.db().Query("PRAGMA database_list").size(), 1u);

        // Later writes on the same open database: an import, a new archive,
        // a saved chart.
        const std::string nuova = "Dopo" + std::to_string(++dopo);
        // An import, a new archive and a saved chart on the same connection must all still work
        // after the refusal.
        EXPECT_EQ(CopiaCompleanni(f.db(), buona.path(), nuova, false), 200);
        CreaTabellaArchivio(f.db(), nuova + "a");
        EXPECT_EQ(SalvaTemaInArchivio("Amici", temaProva(nuova), false), EsitoSalvataggio::Scritto);
    }
    // Closed before reading the file itself, so the checks see what reached disk and not the
    // connection's view.
    f.close();
    EXPECT_EQ(readFromFile(f.path(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name GLOB 'Dopo*' "
                                     "ORDER BY name"),
              (std::vector<std::string>{"Dopo1", "Dopo1a", "Dopo2", "Dopo2a", "Dopo3", "Dopo3a", "Dopo4", "Dopo4a"}));
    EXPECT_EQ(readFromFile(f.path(), "SELECT count(*) FROM Dopo4"), std::vector<std::string>{"200"});
    // The four charts saved into Amici, one for each case, in insertion order.
    EXPECT_EQ(readFromFile(f.path(), "SELECT rtrim(Nome) FROM Amici ORDER BY rowid"),
              (std::vector<std::string>{"Dopo1", "Dopo2", "Dopo3", "Dopo4"}));
}

TEST_F(Compleanni, AFullDiskIsToldAsSuchAndALaterImportReachesTheFile) {
    FixtureDb grande(FixtureDb::Tables::None, "AstDbTmp.mdb");
    // Empty table with indexes. The 3000 rows are then added in one statement through a recursive
    // count.
    riempi(grande, 0);
    {
        Database db(grande.path());
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                   "INSERT INTO Compleanni SELECT i, 'Persona ' || i, 20000.0 + i FROM n");
    }
    FixtureDb piccola(FixtureDb::Tables::None, "AstDbTmp.mdb");
    riempi(piccola, 3);
    EXPECT_EQ(CopiaCompleanni(f.db(), piccola.path(), "Compleanni", false), 3);
    const auto prima = f.db().TableNames();
    const long long pagine = f.db().Query("PRAGMA page_count").at(0).at(0).integer();
    // The program database may grow by only six pages past its current count, too few for 3000
    // rows.
    f.db().Query("PRAGMA max_page_count = " + std::to_string(pagine + 6));

    const auto e = rifiutoDi([&] { CopiaCompleanni(f.db(), grande.path(), "Compleanni", true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), dberr::DiskFull) << e->what();
    // The item is the program database, where the space ran out, not the source file.
    EXPECT_EQ(e->item(), f.path());
    EXPECT_EQ(f.db().TableNames(), prima);
    // The old three-row table survived the failed replacement.
    EXPECT_EQ(righeDi("Compleanni"), 3);

    f.db().Query("PRAGMA max_page_count = 1000000");
    // With the cap raised, the same replacement writes all 3000 rows.
    EXPECT_EQ(CopiaCompleanni(f.db(), grande.path(), "Compleanni", true), 3000);
    f.close();
    // Read from the closed file, so the import reached disk.
    EXPECT_EQ(readFromFile(f.path(), "SELECT count(*) FROM Compleanni"), std::vector<std::string>{"3000"});
}
