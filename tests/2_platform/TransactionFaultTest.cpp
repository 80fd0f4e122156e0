// Transactions meeting real faults: another process holding the file, a
// full disk, a damaged or locked file to copy from. Whatever a statement or
// a commit answers, the transaction ends, the first fault is the one told,
// naming the file it concerns, and a later write on the same open database
// reaches the file.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "fixtures/DbFaults.h"
#include "fixtures/FixtureDb.h"
#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"

namespace orvandi {
namespace {

using testing::DbHolder;
using testing::readFromFile;

std::optional<DbError> faultOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e;
    }
    return std::nullopt;
}

TableDef amici(const std::string& name) {
    return TableDef{name, {FieldDef::text("Nome", 255), FieldDef::memo("Cmto", true)}, {IndexDef{"indNome", {"Nome"}}}};
}

// A database with the table Amici holding one row, "Prima".
struct Amici : FixtureDb {
    Amici() : FixtureDb(Tables::None) { table(amici("Amici")).row("Amici", {"Prima"}); }

    // A write after a fault, in a transaction of its own.
    void scriviDopo() {
        db().BeginTrans();
        row("Amici", {"Dopo"});
        db().CommitTrans();
    }
    // The tables and names the file holds for a reader of its own, once the
    // program's handles are closed.
    std::vector<std::string> tabelleNelFile() {
        close();
        return readFromFile(path(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    }
    std::vector<std::string> nomiNelFile() {
        close();
        return readFromFile(path(), "SELECT Nome FROM Amici ORDER BY rowid");
    }
    // Lets the file grow by a few pages only.
    void limitaPagine(int inPiu) {
        const long long pagine = db().Query("PRAGMA page_count").at(0).at(0).integer();
        db().Query("PRAGMA max_page_count = " + std::to_string(pagine + inPiu));
    }
};

using Work = std::function<void(Amici&)>;

struct Case {
    const char* name;
    Work work;
};

}  // namespace

TEST(TransactionFaults, ACommitThatIsBusyRollsBackAndHoldsNothing) {
    // The program waits two seconds for the other process; here the refusal
    // is what counts, and a moment will do.
    EXPECT_EQ(DbConnection::busyTimeout(), 2000);
    testing::ShortBusyWait breve;
    FixtureDb altro(FixtureDb::Tables::None, "Altro.mdb");
    altro.table(amici("Amici")).row("Amici", {"Altrove"});
    const std::string altroFile = altro.path();
    altro.close();
    const Case cases[] = {
        {"a transaction",
         [](Amici& f) {
             f.db().BeginTrans();
             f.row("Amici", {"Persa"});
             f.db().CommitTrans();
         }},
        {"a transaction within another",
         [](Amici& f) {
             f.db().BeginTrans();
             f.row("Amici", {"Persa"});
             f.db().BeginTrans();
             f.row("Amici", {"Persa anche"});
             f.db().CommitTrans();
             f.db().CommitTrans();
         }},
        {"a table created", [](Amici& f) { f.db().CreateTable(amici("Nuova")); }},
        {"a table selected into", [](Amici& f) { f.db().SelectInto("Nuova", "Amici"); }},
        {"a table copied from a file", [&](Amici& f) { f.db().CopyTableFrom(altroFile, "Amici", "Nuova"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Amici f;
        {
            DbHolder lettore(f.path(), DbHolder::Hold::Read);
            const auto e = faultOf([&] { c.work(f); });
            ASSERT_TRUE(e);
            EXPECT_EQ(e->number(), dberr::FileInUse);
            EXPECT_EQ(e->item(), f.path());
            // The transaction has ended: there is nothing left to roll back.
            EXPECT_EQ(errorOf([&] { f.db().Rollback(); }), dberr::CommitWithoutBegin);
        }
        f.scriviDopo();
        // Nothing of the program holds the file: another process may write.
        DbHolder(f.path(), DbHolder::Hold::Write).release();
        EXPECT_EQ(f.tabelleNelFile(), std::vector<std::string>{"Amici"});
        EXPECT_EQ(f.nomiNelFile(), (std::vector<std::string>{"Prima", "Dopo"}));
    }
}

TEST(TransactionFaults, AWriteThatMeetsAnotherProcessWritingWaitsForItInsteadOfFailingAtOnce) {
    // Each reads the file before it writes, as the bulk copies and imports do.
    const Case cases[] = {
        {"a transaction",
         [](Amici& f) {
             f.db().BeginTrans();
             EXPECT_EQ(f.db().Query("SELECT count(*) FROM Amici").at(0).at(0).integer(), 1);
             f.row("Amici", {"Mia"});
             f.db().CommitTrans();
         }},
        {"a scoped transaction within another",
         [](Amici& f) {
             Transaction esterna(f.db());
             {
                 Transaction interna(f.db());
                 EXPECT_TRUE(f.db().HasTable("Amici"));
                 f.row("Amici", {"Mia"});
                 interna.Commit();
             }
             esterna.Commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Amici f;
        DbHolder altro(f.path());
        // The other process is writing, and commits a moment later.
        const DbHolder::Answer scrive = altro.run("BEGIN IMMEDIATE; CREATE TABLE Altrove (Nome TEXT)");
        ASSERT_TRUE(scrive.ok) << scrive.error;
        altro.runAfter(300, "COMMIT");
        EXPECT_EQ(errorOf([&] { c.work(f); }), 0);
        EXPECT_TRUE(altro.answer().ok);
        altro.close();
        EXPECT_EQ(f.nomiNelFile(), (std::vector<std::string>{"Prima", "Mia"}));
        EXPECT_EQ(readFromFile(f.path(), "SELECT count(*) FROM Altrove"), std::vector<std::string>{"0"});
    }
}

TEST(TransactionFaults, AFullDiskIsToldAndTheRollbacksAfterItEndTheTransaction) {
    const std::string grande(3000, 'x');
    for (int livelli : {1, 2, 3}) {
        SCOPED_TRACE(livelli);
        Amici f;
        f.limitaPagine(3);
        for (int i = 0; i < livelli; ++i) f.db().BeginTrans();
        const auto e = faultOf([&] {
            for (int i = 0; i < 100; ++i) f.row("Amici", {"Troppi", grande});
        });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->number(), dberr::DiskFull);
        EXPECT_EQ(e->item(), f.path());
        for (int i = 0; i < livelli; ++i) EXPECT_EQ(errorOf([&] { f.db().Rollback(); }), 0);
        EXPECT_EQ(errorOf([&] { f.db().Rollback(); }), dberr::CommitWithoutBegin);
        f.limitaPagine(1000);
        f.scriviDopo();
        EXPECT_EQ(f.nomiNelFile(), (std::vector<std::string>{"Prima", "Dopo"}));
    }
}

TEST(TransactionFaults, ACommitAfterAFaultThatEndedTheTransactionTellsThatFault) {
    Amici f;
    f.limitaPagine(3);
    f.db().BeginTrans();
    f.row("Amici", {"Persa"});
    EXPECT_EQ(errorOf([&] {
                  for (int i = 0; i < 100; ++i) f.row("Amici", {"Troppi", std::string(3000, 'x')});
              }),
              dberr::DiskFull);
    // Written after the engine dropped the transaction: not kept either.
    const auto e = faultOf([&] { f.db().CommitTrans(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), dberr::DiskFull);
    EXPECT_EQ(e->item(), f.path());
    EXPECT_EQ(errorOf([&] { f.db().Rollback(); }), dberr::CommitWithoutBegin);
    f.limitaPagine(1000);
    f.scriviDopo();
    EXPECT_EQ(f.nomiNelFile(), (std::vector<std::string>{"Prima", "Dopo"}));
}

TEST(TransactionFaults, ACopyFromAFileNamesThatFileAndLeavesNothingAttached) {
    testing::ShortBusyWait breve;
    FixtureDb sorgente(FixtureDb::Tables::None, "AstDbTmp.mdb");
    sorgente.table(amici("Compleanni"));
    sorgente.db().BeginTrans();
    for (int i = 0; i < 200; ++i) sorgente.row("Compleanni", {"Nome " + std::to_string(i), std::string(300, 'c')});
    sorgente.db().CommitTrans();
    sorgente.close();
    const std::string danneggiato = sorgente.file("Danneggiato.mdb");
    std::filesystem::copy_file(sorgente.path(), danneggiato);
    testing::damagePage(danneggiato, testing::lastRowsPage(danneggiato, "Compleanni"));

    struct CopyCase {
        const char* name;
        std::function<std::string(Amici&)> file;  // the file to copy from
        int number;
        std::function<void()> hold = [] {};
    };
    std::optional<DbHolder> scrittore;
    const CopyCase cases[] = {
        {"a damaged file", [&](Amici&) { return danneggiato; }, dberr::CannotOpenDatabase},
        {"a file another process writes", [&](Amici&) { return sorgente.path(); }, dberr::FileInUse,
         [&] { scrittore.emplace(sorgente.path(), DbHolder::Hold::Write); }},
        {"the database itself", [](Amici& f) { return f.path(); }, dberr::FileInUse},
        {"a link to the database",
         [](Amici& f) {
             std::filesystem::create_symlink(f.path(), f.file("Collegamento.mdb"));
             return f.file("Collegamento.mdb");
         },
         dberr::FileInUse},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Amici f;
        const std::string file = c.file(f);
        c.hold();
        const auto e = faultOf([&] { f.db().CopyTableFrom(file, "Compleanni", "Copiati"); });
        scrittore.reset();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->number(), c.number) << e->what();
        EXPECT_EQ(e->item(), file);
        EXPECT_EQ(f.db().Query("PRAGMA database_list").size(), 1u);
        f.scriviDopo();
        EXPECT_EQ(f.db().CopyTableFrom(sorgente.path(), "Compleanni", "Copiati"), 200);
        EXPECT_EQ(f.tabelleNelFile(), (std::vector<std::string>{"Amici", "Copiati"}));
        EXPECT_EQ(f.nomiNelFile(), (std::vector<std::string>{"Prima", "Dopo"}));
    }
}

// A ReadLock keeps the file's read lock from its first read to the end of
// its scope, and no longer: meanwhile another process cannot commit a
// write, afterwards it can. Within a transaction it begins nothing, and the
// transaction's own writes stay the transaction's.
TEST(ReadLock, HoldsTheFileForItsScopeOnlyAndNothingWithinATransaction) {
    Amici f;
    const std::string scrivi = "PRAGMA busy_timeout = 0; CREATE TABLE Altra (x INTEGER)";
    {
        const ReadLock lettura(f.db());
        EXPECT_EQ(f.db().Query("SELECT count(*) FROM Amici").at(0).at(0).integer(), 1);
        DbHolder altro(f.path());
        EXPECT_FALSE(altro.run(scrivi).ok);
        altro.close();
        EXPECT_EQ(f.db().Query("SELECT count(*) FROM Amici").at(0).at(0).integer(), 1);
    }
    DbHolder altro(f.path());
    const auto dopo = altro.run(scrivi);
    EXPECT_TRUE(dopo.ok) << dopo.error;
    altro.close();

    f.db().BeginTrans();
    {
        const ReadLock lettura(f.db());
        f.row("Amici", {"Nella transazione"});
    }
    f.db().Rollback();
    EXPECT_EQ(f.nomiNelFile(), std::vector<std::string>{"Prima"});
    EXPECT_EQ(f.tabelleNelFile(), (std::vector<std::string>{"Altra", "Amici"}));
}

// A transaction begun under a ReadLock takes the file for writing as any
// other and is on the disk once committed, while the ReadLock's scope goes
// on: another process reads its row at once.
TEST(ReadLock, ATransactionBegunUnderItIsCommittedWhenItCommits) {
    Amici f;
    {
        const ReadLock lettura(f.db());
        EXPECT_EQ(f.db().Query("SELECT count(*) FROM Amici").at(0).at(0).integer(), 1);
        f.db().BeginTrans();
        f.row("Amici", {"Sotto la lettura"});
        f.db().CommitTrans();
        DbHolder altro(f.path());
        const auto visto = altro.run("SELECT count(*) FROM Amici");
        EXPECT_TRUE(visto.ok) << visto.error;
        EXPECT_EQ(visto.rows, std::vector<std::string>{"2"});
        altro.close();
    }
    EXPECT_EQ(f.nomiNelFile(), (std::vector<std::string>{"Prima", "Sotto la lettura"}));
}

}  // namespace orvandi
