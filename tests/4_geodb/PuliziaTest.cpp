// The clean-up without a window: orphan codes found through the temporary
// index and deleted together; and the compaction that replaces the file
// only with a complete copy written to the disk.
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

#include "fixtures/DbFaults.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/TestFiles.h"
#include "4_geodb/Pulizia.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "fixtures/DbHolder.h"
#include "2_platform/ExclusiveDatabase.h"

using namespace orvandi;
using orvandi::testing::DbHolder;
using orvandi::testing::readAll;
using orvandi::testing::readFromFile;
using orvandi::testing::ShortBusyWait;

namespace {

class OrphanCodes : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().BeginTrans();
        // Code 7: three rows, no city; 8: used; 7 again later (not
        // consecutive); 12000: never listed; 9: summer time only.
        f.fuso(7, 1900, 1, 1, "00", "00").fuso(7, 1910, 1, 1, "01", "00").fuso(8, 1900, 1, 1, "00", "00");
        f.fuso(7, 1920, 1, 1, "02", "00").fuso(12000, 1900, 1, 1, "00", "00").fuso(6, 1900, 1, 1, "00", "00");
        f.estiva(9, 1980, 1, 1, 0, 0, 0, 0).estiva(8, 1980, 1, 1, 0, 0, 0, 0);
        f.city(1, "Usata", 0, 0, 8, 8);
        f.db().CommitTrans();
    }
    FixtureDb f;
};

TEST_F(OrphanCodes, FoundOnceEachThroughTheTemporaryIndex) {
    const TabellaPulizia fusi = *tabellaPulizia(1);
    const CodiciOrfani c = cercaCodiciOrfani(f.db(), fusi);
    EXPECT_EQ(c.righeEsaminate, 6);
    EXPECT_EQ(c.codici, (std::vector<std::int32_t>{7, 6}));
    EXPECT_TRUE(f.db().HasIndex("AllCity", "IndFusi"));
    EXPECT_EQ(testoRigheEsaminate(1, c.righeEsaminate, c.codici.size()), "6  Righe esaminate - (2 Codici da Eliminare)");
    // An index left there is used again.
    EXPECT_EQ(cercaCodiciOrfani(f.db(), fusi).codici.size(), 2u);
    eliminaIndiceTemporaneo(f.db(), fusi);
    EXPECT_FALSE(f.db().HasIndex("AllCity", "IndFusi"));
    const CodiciOrfani e = cercaCodiciOrfani(f.db(), *tabellaPulizia(2));
    EXPECT_EQ(e.codici, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(testoRigheEsaminate(2, e.righeEsaminate, 1), "2  Righe esaminate (1 Codici da eliminare)");
    EXPECT_FALSE(tabellaPulizia(3));
}

TEST_F(OrphanCodes, DeletedTogetherSkippingACodeACityTookMeanwhile) {
    const TabellaPulizia fusi = *tabellaPulizia(1);
    f.city(1, "Nuova", 0, 0, 6, 6);
    EXPECT_EQ(eliminaRigheOrfane(f.db(), fusi, {7, 6}), 3);
    EXPECT_EQ(testoRigheEliminate(1, 3), "3  Righe Eliminate da Fusi");
    EXPECT_EQ(f.db().Query("SELECT COUNT(*) FROM Fusi").at(0).at(0).toInt(), 3);
    // A failure half-way leaves every row.
    f.db().Execute("CREATE TRIGGER keep BEFORE DELETE ON Estive WHEN OLD.cEst = 8 BEGIN SELECT RAISE(ABORT, 'no'); END");
    f.db().Execute("DELETE FROM AllCity");
    EXPECT_NE(errorOf([&] { eliminaRigheOrfane(f.db(), *tabellaPulizia(2), {9, 8}); }), 0);
    EXPECT_EQ(f.db().Query("SELECT COUNT(*) FROM Estive").at(0).at(0).toInt(), 2);
}

TEST_F(OrphanCodes, ADeletionThatCannotCommitKeepsEveryRowAndTheNextReachesTheFile) {
    const TabellaPulizia fusi = *tabellaPulizia(1);
    {
        // Another process reads the file: the commit stays busy.
        ShortBusyWait breve;
        DbHolder lettore(f.path(), DbHolder::Hold::Read);
        EXPECT_EQ(errorOf([&] { eliminaRigheOrfane(f.db(), fusi, {7, 6}); }), dberr::FileInUse);
    }
    EXPECT_EQ(f.db().Query("SELECT COUNT(*) FROM Fusi").at(0).at(0).toInt(), 6);
    EXPECT_EQ(eliminaRigheOrfane(f.db(), fusi, {7, 6}), 4);
    f.close();
    EXPECT_EQ(readFromFile(f.path(), "SELECT cFusi FROM Fusi ORDER BY cFusi"),
              (std::vector<std::string>{"8", "12000"}));
}

TEST(OrphanCodesEmpty, AnEmptyHistoryGivesNothing) {
    FixtureDb f;
    const CodiciOrfani c = cercaCodiciOrfani(f.db(), *tabellaPulizia(2));
    EXPECT_EQ(c.righeEsaminate, 0);
    EXPECT_TRUE(c.codici.empty());
}

TEST(Compaction, CopyPath) {
    EXPECT_EQ(percorsoCopiaCompattata("/a/b/Orvandi.mdb"), "/a/b/Neo_Orvandi.mdb");
    EXPECT_EQ(percorsoCopiaCompattata("Orvandi.mdb"), "Neo_Orvandi.mdb");
    EXPECT_EQ(percorsoCopiaCompattata("C:\\Dati\\Orvandi.Mdb"), "C:\\Dati\\Neo_Orvandi.mdb");
    EXPECT_EQ(testoDeframmentazione("/d/O.mdb"), "\r\n" + std::string(10, ' ') + "Deframmentazione del Database\r\n\r\n" +
                                                     std::string(5, ' ') + "/d/O.mdb\r\n");
}

class CompactFile : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().BeginTrans();
        for (int i = 0; i < 600; ++i)
            f.db().Execute("INSERT INTO AllCity VALUES (1, ?, 0, 0, ?, 1)", {"Citta " + std::to_string(i), i % 2});
        f.db().CommitTrans();
        f.db().Execute("DELETE FROM AllCity WHERE cFusi = 0");
        f.close();
        copy = percorsoCopiaCompattata(f.path());
    }
    QByteArray bytes() const { return readAll(QString::fromStdString(f.path())); }
    FixtureDb f;
    std::string copy;
};

TEST_F(CompactFile, KeepsEveryRowAndShrinks) {
    const auto before = std::filesystem::file_size(f.path());
    const RisultatoCompattazione r = compattaDatabase(f.path(), false);
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_LT(std::filesystem::file_size(f.path()), before);
    EXPECT_FALSE(std::filesystem::exists(copy));
    Database db(f.path());
    EXPECT_EQ(db.OpenRecordset("AllCity").RecordCount(), 300);
    EXPECT_TRUE(db.HasIndex("AllCity", "IcCityCity"));
}

TEST_F(CompactFile, AFailureLeavesTheFileAsItWasAndNoCopy) {
    const QByteArray original = bytes();
    OperazioniCompattazione ops = operazioniCompattazione();
    ops.sostituisci = [](const std::string&, const std::string&) { throw std::runtime_error("rename refused"); };
    RisultatoCompattazione r = compattaDatabase(f.path(), false, ops);
    EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
    EXPECT_EQ(r.motivo, "rename refused");
    EXPECT_EQ(bytes(), original);
    EXPECT_FALSE(std::filesystem::exists(copy));

    ops = operazioniCompattazione();
    ops.compatta = [](ExclusiveDatabase&, const std::string& to) {
        QFile half(QString::fromStdString(to));
        half.open(QIODevice::WriteOnly);
        half.write("SQLite format 3");
        throw std::runtime_error("disk full");
    };
    EXPECT_EQ(compattaDatabase(f.path(), false, ops).esito, EsitoCompattazione::Fallita);
    EXPECT_EQ(bytes(), original);
    EXPECT_FALSE(std::filesystem::exists(copy));

    // The file open in this program: refused by the engine.
    {
        Database open(f.path());
        r = compattaDatabase(f.path(), false);
        EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
    }
    EXPECT_EQ(bytes(), original);
}

TEST_F(CompactFile, ALeftoverCopyIsReplacedOnlyWhenAsked) {
    const QByteArray original = bytes();
    orvandi::testing::writeFile(QString::fromStdString(copy), "left over");
    EXPECT_EQ(compattaDatabase(f.path(), false).esito, EsitoCompattazione::CopiaPresente);
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(readAll(QString::fromStdString(copy)), "left over");
    EXPECT_EQ(compattaDatabase(f.path(), true).esito, EsitoCompattazione::Eseguita);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

// A file of 600 cities of which 300 are deleted, and a table that another
// process writes (it knows none of our collations).
struct FileToCompact {
    FileToCompact() {
        f.db().BeginTrans();
        for (int i = 0; i < 600; ++i)
            f.db().Execute("INSERT INTO AllCity VALUES (1, ?, 0, 0, ?, 1)", {"Citta " + std::to_string(i), i % 2});
        f.db().CommitTrans();
        f.db().Execute("DELETE FROM AllCity WHERE cFusi = 0");
        f.db().Execute("CREATE TABLE Registro (n INTEGER)");
        f.close();
        real = std::filesystem::canonical(f.path()).string();
        copy = percorsoCopiaCompattata(f.path());
    }
    const std::string& path() const { return f.path(); }
    QByteArray bytes() const { return readAll(QString::fromStdString(f.path())); }
    long count(const std::string& sql) const {
        return static_cast<long>(Database(f.path()).Query(sql).at(0).at(0).toInt());
    }
    static bool present(const std::string& path) {
        return std::filesystem::exists(std::filesystem::symlink_status(path));
    }
    bool beside(const char* suffix) const { return present(f.path() + suffix); }
    FixtureDb f;
    std::string real;
    std::string copy;
};

// Another process with the file open. A transaction it holds (or, in WAL
// mode, the file merely open) refuses the compaction, which then touches
// nothing; once it has let go, the compacted file holds its rows too.
TEST(CompactOtherProcess, RefusedWhileItHoldsTheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> hold;    // what the other process does first
        std::vector<std::string> finish;  // then, after the refusal
        bool idleRefused;                 // the file still refused while merely open
        long rows;                        // rows of Registro in the end
        const char* journal;
    };
    const Case cases[] = {
        {"read transaction", {"BEGIN", "SELECT count(*) FROM AllCity"}, {"INSERT INTO Registro VALUES (1)", "COMMIT"},
         false, 1, "delete"},
        {"write-ahead log with two inserts committed and one pending",
         {"PRAGMA journal_mode=WAL", "INSERT INTO Registro VALUES (1)", "INSERT INTO Registro VALUES (2)", "BEGIN",
          "INSERT INTO Registro VALUES (3)"},
         {"COMMIT"}, true, 3, "wal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileToCompact file;
        {
            DbHolder other(file.path());
            for (const std::string& sql : c.hold) ASSERT_TRUE(other.run(sql).ok) << sql;
            const QByteArray held = file.bytes();
            const RisultatoCompattazione r = compattaDatabase(file.path(), false);
            EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
            EXPECT_EQ(r.motivo, dbErrorText(dberr::FileInUse, file.real));
            EXPECT_EQ(file.bytes(), held);
            EXPECT_FALSE(FileToCompact::present(file.copy));
            // The other process goes on as if nothing had happened.
            for (const std::string& sql : c.finish) {
                const DbHolder::Answer a = other.run(sql);
                EXPECT_TRUE(a.ok) << sql << ": " << a.error;
            }
            EXPECT_EQ(other.run("SELECT count(*) FROM Registro").rows, std::vector<std::string>{std::to_string(c.rows)});
            if (c.idleRefused) {
                EXPECT_EQ(compattaDatabase(file.path(), false).esito, EsitoCompattazione::Fallita);
            }
            other.close();
        }
        const RisultatoCompattazione r = compattaDatabase(file.path(), false);
        ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
        EXPECT_FALSE(file.beside("-wal"));
        EXPECT_FALSE(file.beside("-shm"));
        EXPECT_FALSE(file.beside("-journal"));
        EXPECT_FALSE(FileToCompact::present(file.copy));
        EXPECT_EQ(file.count("SELECT count(*) FROM Registro"), c.rows);
        EXPECT_EQ(file.count("SELECT count(*) FROM AllCity"), 300);
        EXPECT_EQ(Database(file.path()).Query("PRAGMA journal_mode").at(0).at(0).toText(), c.journal);
        EXPECT_EQ(Database(file.path()).Query("PRAGMA integrity_check").at(0).at(0).toText(), "ok");
        // A new process finds the compacted file.
        DbHolder later(file.path());
        EXPECT_EQ(later.run("SELECT count(*) FROM Registro").rows, std::vector<std::string>{std::to_string(c.rows)});
        later.close();
    }
}

class CompactShared : public ::testing::Test, public FileToCompact {};

// A process killed with committed rows still in its write-ahead log: the
// compaction takes them in and leaves no log beside the new file.
TEST_F(CompactShared, AWriteAheadLogLeftByACrashIsTakenIn) {
    {
        DbHolder other(path());
        ASSERT_TRUE(other.run("PRAGMA journal_mode=WAL").ok);
        ASSERT_TRUE(other.run("INSERT INTO Registro VALUES (1)").ok);
        ASSERT_TRUE(other.run("INSERT INTO Registro VALUES (2)").ok);
        other.kill();
    }
    ASSERT_TRUE(beside("-wal"));
    const RisultatoCompattazione r = compattaDatabase(path(), false);
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_FALSE(beside("-wal"));
    EXPECT_FALSE(beside("-shm"));
    EXPECT_EQ(Database(path()).Query("PRAGMA integrity_check").at(0).at(0).toText(), "ok");
    DbHolder later(path());
    EXPECT_EQ(later.run("SELECT count(*) FROM Registro").rows, std::vector<std::string>{"2"});
    EXPECT_EQ(later.run("PRAGMA journal_mode").rows, std::vector<std::string>{"wal"});
    later.close();
}

// Links: one planted at the copy's name is never written through, and a
// database path that is a link stays a link to the compacted file.
TEST_F(CompactShared, ADanglingLinkAtTheCopysNameIsNeverFollowed) {
    QTemporaryDir outside;
    const std::string stolen = outside.filePath("stolen.mdb").toStdString();
    std::filesystem::create_symlink(stolen, copy);
    const QByteArray original = bytes();
    EXPECT_EQ(compattaDatabase(f.path(), false).esito, EsitoCompattazione::CopiaPresente);
    EXPECT_EQ(bytes(), original);
    EXPECT_FALSE(std::filesystem::exists(stolen));
    // Replacing the "copy" removes the link, not what it names.
    const RisultatoCompattazione r = compattaDatabase(f.path(), true);
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_FALSE(std::filesystem::exists(stolen));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(f.path())));
    EXPECT_FALSE(present(copy));
    EXPECT_LT(bytes().size(), original.size());
    EXPECT_EQ(count("SELECT count(*) FROM AllCity"), 300);
}

TEST_F(CompactShared, ADatabasePathThatIsALinkStaysALink) {
    QTemporaryDir elsewhere;
    const std::string link = elsewhere.filePath("Orvandi.mdb").toStdString();
    std::filesystem::create_symlink(f.path(), link);
    const QByteArray original = bytes();
    const RisultatoCompattazione r = compattaDatabase(link, false);
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_EQ(r.copia, percorsoCopiaCompattata(real));
    ASSERT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), f.path());
    EXPECT_LT(bytes().size(), original.size());
    EXPECT_EQ(static_cast<long>(Database(link).Query("SELECT count(*) FROM AllCity").at(0).at(0).toInt()), 300);
    EXPECT_FALSE(present(copy));
    EXPECT_FALSE(present(percorsoCopiaCompattata(link)));
}

}  // namespace
