// A database file held by this process alone: refused as in use while any
// other connection, here or in another process, stands in the way; a file
// that is missing, not a database or reached through a link is refused too.
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "fixtures/DbHolder.h"
#include "fixtures/FixtureDb.h"
#include "2_platform/DbError.h"
#include "2_platform/ExclusiveDatabase.h"

namespace orvandi {
namespace {

using orvandi::testing::DbHolder;

TEST(ExclusiveDatabaseTest, RefusedWhileAnotherConnectionStandsInTheWay) {
    struct Case {
        const char* name;
        bool wal;                      // the file kept in write-ahead-log mode
        std::vector<std::string> sql;  // what another process does (none: no other process)
        bool ownHandle;                // a handle of this process open on the file
        int error;                     // 0: held
    };
    const Case cases[] = {
        {"nobody", false, {}, false, 0},
        {"nobody, write-ahead log", true, {}, false, 0},
        {"this process's own handle", false, {}, true, dberr::FileInUse},
        {"another process open, no transaction", false, {"SELECT count(*) FROM Fusi"}, false, 0},
        {"another process's read transaction", false, {"BEGIN", "SELECT count(*) FROM Fusi"}, false,
         dberr::FileInUse},
        {"another process's pending write", false, {"BEGIN", "DELETE FROM Fusi"}, false, dberr::FileInUse},
        {"another process open on a write-ahead log", true, {"SELECT count(*) FROM Fusi"}, false, dberr::FileInUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDb f;
        if (c.wal) f.db().Execute("PRAGMA journal_mode=WAL");
        f.close();
        std::unique_ptr<DbHolder> other;
        if (!c.sql.empty()) {
            other = std::make_unique<DbHolder>(f.path());
            for (const std::string& sql : c.sql) ASSERT_TRUE(other->run(sql).ok) << sql;
        }
        std::unique_ptr<Database> own;
        if (c.ownHandle) own = std::make_unique<Database>(f.path());
        EXPECT_EQ(errorOf([&] {
                      ExclusiveDatabase held(f.path());
                      EXPECT_EQ(held.writeAheadLog(), c.wal);
                      // While it is held, nobody else reads the file.
                      DbHolder reader(f.path());
                      ASSERT_TRUE(reader.run("PRAGMA busy_timeout = 0").ok);
                      EXPECT_FALSE(reader.run("SELECT count(*) FROM Fusi").ok);
                  }),
                  c.error);
        // Refused or let go, the other process goes on.
        if (other) {
            EXPECT_TRUE(other->run("SELECT count(*) FROM Fusi").ok);
        }
    }
}

TEST(ExclusiveDatabaseTest, OnlyAnExistingDatabaseReachedWithoutLinks) {
    FixtureDb f;
    f.close();
    const std::string link = f.file("link.mdb");
    std::filesystem::create_symlink(f.path(), link);
    const std::string text = f.file("testo.mdb");
    { std::ofstream(text) << "not a database, but long enough to be read"; }
    EXPECT_EQ(errorOf([&] { ExclusiveDatabase held(f.file("none.mdb")); }), dberr::FileNotFound);
    EXPECT_EQ(errorOf([&] { ExclusiveDatabase held(text); }), dberr::UnrecognisedFormat);
    EXPECT_EQ(errorOf([&] { ExclusiveDatabase held(link); }), dberr::CannotOpenFile);
    EXPECT_EQ(errorOf([&] { ExclusiveDatabase held(f.path()); }), 0);
}

}  // namespace
}  // namespace orvandi
