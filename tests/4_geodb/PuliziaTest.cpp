// The clean-up without a window: orphan codes found through the temporary
// index and deleted together; and the compaction of the file where it
// stands, whole or not at all, under the other processes that have it open.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "fixtures/ChildMode.h"
#include "fixtures/DbFaults.h"
#include "fixtures/FailingFlush.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FullDisk.h"
#include "fixtures/TestFiles.h"
#include "4_geodb/Pulizia.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "fixtures/DbHolder.h"

using namespace orvandi;
using orvandi::testing::DbHolder;
using orvandi::testing::eachFlushFailing;
using orvandi::testing::FullDisk;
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

TEST(Compaction, Notice) {
    EXPECT_EQ(testoDeframmentazione("/d/O.mdb"), "\r\n" + std::string(10, ' ') + "Deframmentazione del Database\r\n\r\n" +
                                                     std::string(5, ' ') + "/d/O.mdb\r\n");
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
    // What the folder holds besides the file.
    std::vector<std::string> others() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(real).parent_path()))
            if (e.path().filename() != std::filesystem::path(real).filename()) out.push_back(e.path().filename().string());
        return out;
    }
    struct stat status() const {
        struct stat st {};
        EXPECT_EQ(::stat(real.c_str(), &st), 0);
        return st;
    }
    FixtureDb f;
    std::string real;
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
            const RisultatoCompattazione r = compattaDatabase(file.path());
            EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
            EXPECT_EQ(r.motivo, dbErrorText(dberr::FileInUse, file.real));
            EXPECT_EQ(file.bytes(), held);
            // The other process goes on as if nothing had happened.
            for (const std::string& sql : c.finish) {
                const DbHolder::Answer a = other.run(sql);
                EXPECT_TRUE(a.ok) << sql << ": " << a.error;
            }
            EXPECT_EQ(other.run("SELECT count(*) FROM Registro").rows, std::vector<std::string>{std::to_string(c.rows)});
            if (c.idleRefused) {
                EXPECT_EQ(compattaDatabase(file.path()).esito, EsitoCompattazione::Fallita);
            }
            other.close();
        }
        const RisultatoCompattazione r = compattaDatabase(file.path());
        ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
        EXPECT_EQ(file.others(), std::vector<std::string>());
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

// Other copies of the program with the file open, idle, between their
// saves: the file is compacted where it stands, so each of them goes on
// reading the compacted data and saving into it; the file keeps its inode,
// owner, group and permissions, and nothing is left beside it.
TEST(CompactOtherProcess, IdleCopiesKeepWorkingOnTheCompactedFile) {
    FileToCompact file;
    ASSERT_EQ(::chmod(file.real.c_str(), 0664), 0);
    // Another user's file, in a group of theirs (only the superuser can
    // give one away).
    const bool giveAway = ::geteuid() == 0;
    if (giveAway) {
        ASSERT_EQ(::chown(file.real.c_str(), 4321, 8765), 0);
    }
    const struct stat before = file.status();
    DbHolder first(file.path());
    DbHolder second(file.path());
    for (DbHolder* other : {&first, &second}) ASSERT_TRUE(other->run("SELECT count(*) FROM AllCity").ok);
    const auto size = std::filesystem::file_size(file.real);

    const RisultatoCompattazione r = compattaDatabase(file.path());
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_LT(std::filesystem::file_size(file.real), size);
    const struct stat after = file.status();
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(file.others(), std::vector<std::string>());

    const std::pair<DbHolder*, const char*> saves[] = {{&first, "1"}, {&second, "2"}};
    for (const auto& [other, n] : saves) {
        const DbHolder::Answer a = other->run(std::string("INSERT INTO Registro VALUES (") + n + ")");
        EXPECT_TRUE(a.ok) << a.error;
        EXPECT_EQ(other->run("SELECT count(*) FROM AllCity").rows, std::vector<std::string>{"300"});
    }
    EXPECT_EQ(first.run("SELECT group_concat(n) FROM (SELECT n FROM Registro ORDER BY n)").rows,
              std::vector<std::string>{"1,2"});
    first.close();
    second.close();
    EXPECT_EQ(file.count("SELECT count(*) FROM Registro"), 2);
    EXPECT_EQ(Database(file.path()).Query("PRAGMA integrity_check").at(0).at(0).toText(), "ok");
}

class CompactShared : public ::testing::Test, public FileToCompact {};

TEST_F(CompactShared, KeepsEveryRowAndShrinks) {
    const auto before = std::filesystem::file_size(path());
    const RisultatoCompattazione r = compattaDatabase(path());
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_LT(std::filesystem::file_size(path()), before);
    EXPECT_EQ(others(), std::vector<std::string>());
    Database db(path());
    EXPECT_EQ(db.OpenRecordset("AllCity").RecordCount(), 300);
    EXPECT_TRUE(db.HasIndex("AllCity", "IcCityCity"));
}

// A disk too full for the journal of the compaction, and the file open in
// this program: refused, the file as it was, nothing beside it, the reason
// in Italian (a full disk as such, naming the file).
TEST_F(CompactShared, AFailureLeavesTheFileAsItWasAndNothingBeside) {
    const QByteArray original = bytes();
    RisultatoCompattazione r;
    {
        FullDisk full(static_cast<rlim_t>(original.size() / 4));
        r = compattaDatabase(path());
    }
    EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
    EXPECT_EQ(r.motivo, dbErrorText(dberr::DiskFull, real));
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(others(), std::vector<std::string>());

    {
        Database open(path());
        r = compattaDatabase(path());
        EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
        EXPECT_EQ(r.motivo, dbErrorText(dberr::FileInUse, real));
    }
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(others(), std::vector<std::string>());
}

// A process killed with committed rows still in its write-ahead log: the
// compaction takes them in and leaves no log beside the file. (The index
// of the log that the killed process left is made afresh by the next
// process that opens the file.)
TEST_F(CompactShared, AWriteAheadLogLeftByACrashIsTakenIn) {
    {
        DbHolder other(path());
        ASSERT_TRUE(other.run("PRAGMA journal_mode=WAL").ok);
        ASSERT_TRUE(other.run("INSERT INTO Registro VALUES (1)").ok);
        ASSERT_TRUE(other.run("INSERT INTO Registro VALUES (2)").ok);
        other.kill();
    }
    ASSERT_TRUE(beside("-wal"));
    const RisultatoCompattazione r = compattaDatabase(path());
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_FALSE(beside("-wal"));
    EXPECT_EQ(Database(path()).Query("PRAGMA integrity_check").at(0).at(0).toText(), "ok");
    DbHolder later(path());
    EXPECT_EQ(later.run("SELECT count(*) FROM Registro").rows, std::vector<std::string>{"2"});
    EXPECT_EQ(later.run("PRAGMA journal_mode").rows, std::vector<std::string>{"wal"});
    later.close();
}

// A database path that is a link stays a link to the compacted file.
TEST_F(CompactShared, ADatabasePathThatIsALinkStaysALink) {
    QTemporaryDir elsewhere;
    const std::string link = elsewhere.filePath("Orvandi.mdb").toStdString();
    std::filesystem::create_symlink(f.path(), link);
    const QByteArray original = bytes();
    const RisultatoCompattazione r = compattaDatabase(link);
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    ASSERT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), f.path());
    EXPECT_LT(bytes().size(), original.size());
    EXPECT_EQ(static_cast<long>(Database(link).Query("SELECT count(*) FROM AllCity").at(0).at(0).toInt()), 300);
    EXPECT_EQ(others(), std::vector<std::string>());
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Orvandi.mdb"});
}

// A disk that refuses any one flush of the compaction, the last included
// (after the engine's commit): never told as done. Refused before the
// commit, the file is as it was; after it, the compaction is told as not
// confirmed. Either way the file reads whole; once done, nothing is left
// beside it.
TEST_F(CompactShared, AFailedFlushIsNeverToldAsDone) {
    const QByteArray original = bytes();
    RisultatoCompattazione r;
    const int n = eachFlushFailing(
        51, [&] { r = compattaDatabase(path()); },
        [&](bool failed) {
            if (!failed) {
                EXPECT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
                return;
            }
            EXPECT_NE(r.esito, EsitoCompattazione::Eseguita);
            EXPECT_EQ(r.motivo, dbErrorText(dberr::DiskFull, real));
            if (r.esito == EsitoCompattazione::Fallita) {
                EXPECT_EQ(bytes(), original);
            }
            EXPECT_EQ(Database(path()).Query("PRAGMA integrity_check").at(0).at(0).toText(), "ok");
            EXPECT_EQ(count("SELECT count(*) FROM AllCity"), 300);
        });
    EXPECT_GT(n, 1);
    EXPECT_EQ(others(), std::vector<std::string>());
}

// Another copy of the program, whose temporary folder (SQLITE_TMPDIR) is a
// file system of 64 KB of its own, compacts a file of some megabytes; it
// prints the outcome and the reason. 77 where it may not make that folder.
ORVANDI_CHILD(compactWithAFullTemporaryFolder, [](const QStringList& args) {
    const QByteArray folder = QFile::encodeName(args.at(1));
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0) {
        std::printf("a file system of its own cannot be mounted here\n");
        return 77;
    }
    const RisultatoCompattazione r = compattaDatabase(args.at(0).toStdString());
    std::printf("%d\n%s\n", static_cast<int>(r.esito), r.motivo.c_str());
    return 0;
});

// The working copy of the compaction goes to the temporary folder, which
// is full while the file's own disk has room: the refusal names that
// folder, not the file, and the file is as it was.
TEST_F(CompactShared, AFullTemporaryFolderIsNamed) {
    Database(path()).Execute(
        "CREATE TABLE Grande AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
        "SELECT i, randomblob(1000) AS b FROM n");
    Database(path()).Execute("DELETE FROM Grande WHERE i % 3 = 0");
    const QByteArray original = bytes();
    QTemporaryDir temporary;
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SQLITE_TMPDIR", temporary.path());
    copy.setProcessEnvironment(environment);
    orvandi::testing::startChild(copy, "compactWithAFullTemporaryFolder",
                                 {QString::fromStdString(path()), temporary.path()});
    ASSERT_TRUE(copy.waitForFinished(60'000));
    const QStringList told = QString::fromUtf8(copy.readAllStandardOutput()).split('\n');
    if (copy.exitCode() == 77) GTEST_SKIP() << told.value(0).toStdString();
    ASSERT_EQ(copy.exitCode(), 0);
    ASSERT_GE(told.size(), 2);
    EXPECT_EQ(told[0].toInt(), static_cast<int>(EsitoCompattazione::Fallita));
    EXPECT_EQ(told[1].toStdString(), "Spazio insufficiente nella cartella temporanea '" +
                                         temporary.path().toStdString() +
                                         "' per la copia di lavoro della compattazione.");
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(others(), std::vector<std::string>());
}

}  // namespace
