#pragma once
// The engine under Database and Recordset: one SQLite connection per
// database file, shared by every Database and Recordset of the process that
// opened that file, so that each sees the changes of the others at once (as
// the old engine's table recordsets did). Not for window code.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "2_platform/DbValue.h"
#include "2_platform/DbError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvandi {

class DbConnection;

// The system's error (errno) behind the last failed file operation of the
// engine's connection `db`, a lack of room first: the engine takes the
// system's error only after it has cleaned up behind a failed commit, by
// when a later call may have put another in its place, while the file keeps
// the error of its last failed write or flush.
int lastSystemError(sqlite3* db);

// A prepared statement, reset after every use.
class DbStatement {
public:
    DbStatement(DbConnection& conn, const std::string& sql);
    ~DbStatement();
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    void bind(int position, const DbValue& v);  // positions from 1
    void bindAll(const std::vector<DbValue>& values);
    // Binds column `column` of the current row of `other` (a statement of
    // any connection) as it is stored, whatever its type.
    void bindColumn(int position, const DbStatement& other, int column);
    // Steps once: true when a row is ready.
    bool step();
    int columnCount() const;
    DbValue column(int i) const;
    void reset();
    // Runs to the end and resets; the number of rows changed.
    long long run();

private:
    DbConnection& conn_;
    sqlite3_stmt* stmt_ = nullptr;
};

class DbConnection {
public:
    // The shared connection to an existing database file; DbError 3024 when
    // the file is missing, 3343 when it is not a database.
    static std::shared_ptr<DbConnection> open(const std::string& path);
    // A private connection to a new file, created empty; DbError 3204 when a
    // file of that name exists.
    static std::shared_ptr<DbConnection> create(const std::string& path);
    // A private connection to a new, empty database held in memory: shared
    // with no other handle, never written to disk, gone with its last user.
    static std::shared_ptr<DbConnection> createInMemory();
    // A private, read-only connection to an existing file, apart from the
    // shared one: its faults name that file. DbError 3024 when the file is
    // missing, 3343 when it is not a database, 3051 when it cannot be opened.
    static std::shared_ptr<DbConnection> openForReading(const std::string& path);
    // Whether this process holds the file open.
    static bool isOpen(const std::string& path);
    // How long a statement waits for a lock that another process holds
    // before it is refused busy (3045): 2000 milliseconds. The wait asks
    // for the lock again every fraction of a millisecond, so that a copy
    // editing without pause still leaves waiting writers and openers their
    // turn. Tests shorten it where the wait itself is not what they test; a
    // change reaches the connections already open too.
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    sqlite3* handle() const { return db_; }
    const std::string& path() const { return path_; }

    // Changes whenever a row or a definition changes through this connection.
    std::uint64_t stamp() const;
    void schemaChanged() { ++schemaChanges_; }

    // Runs SQL text without results (no values bound).
    void exec(const std::string& sql);
    // Throws the DbError that matches an engine result code.
    [[noreturn]] void fail(int rc, std::string_view item = {}) const;

    // Nested transactions (BeginTrans / CommitTrans / Rollback, and the
    // work that Database does all or nothing). The outermost level begins
    // the engine's transaction as a writer (BEGIN IMMEDIATE): it waits, up
    // to the busy timeout, while another process writes, and once begun no
    // other writer comes between its reads and its writes; its commit
    // commits the whole. Each level within it is a savepoint. A level
    // always ends, whatever the engine answers:
    //  - a commit that fails (busy after the busy timeout, because another
    //    process reads the file; a full disk) rolls the level back and
    //    throws its own fault;
    //  - a rollback never throws: when the engine cannot roll back one
    //    level it rolls back the whole transaction;
    //  - when the engine has rolled back the whole transaction by itself (a
    //    full disk, a failed write), the rollbacks of the levels still open
    //    only end them, and a commit or a new level within them throws the
    //    fault that ended the transaction.
    //
    // Begins a level: its number (1 for the outermost).
    int beginTransaction();
    // Commits `level` and any level left open within it.
    void commitTransaction(int level);
    // Rolls back `level` and any level left open within it; nothing when it
    // has already ended.
    void rollbackTransaction(int level) noexcept;
    // The number of levels open.
    int transactionDepth() const { return depth_; }

    // A run of reads under one read lock of the file (the engine's deferred
    // transaction), so that each statement does not take the lock, look
    // for a hot journal and release the lock again. False, and nothing
    // begun, when a transaction is open already. A transaction begun while
    // the reads hold the file ends them first (the reads that follow take
    // the lock each); endRead releases only the lock beginRead took, and
    // never throws.
    bool beginRead();
    void endRead() noexcept;

    // Rowids given once only. Recordsets and bookmarks name a row by its
    // rowid, and SQLite gives a new row the rowid after the highest in the
    // table, which may be that of a row just deleted (or added in a
    // transaction rolled back since): the new row would then be taken for
    // the old one. So, for every table a recordset has opened, the
    // connection remembers the highest rowid the table has had while it was
    // open (the update hook sees every row added), Recordset::AddNew gives
    // the next one after it, and rows that a statement added under a rowid
    // used before are moved to fresh rowids right after that statement.
    //
    // Starts watching a table (case aside); false for a table whose rowid
    // is a field of its own (INTEGER PRIMARY KEY), whose values are data and
    // stay as written.
    bool watchRowIds(const std::string& table);
    // The highest rowid a watched table has had (0 for none yet).
    std::int64_t highestRowId(const std::string& table) const;
    // Moves rows added under a used rowid to fresh ones; run by Database
    // after every statement that may add rows.
    void renumberReusedRows();

private:
    DbConnection(sqlite3* db, std::string path, std::string key);
    // The DbError that matches an engine result code.
    DbError errorFor(int rc, std::string_view item) const;
    // Whether the engine ended the transaction while levels are open.
    bool transactionLost() const;
    // The fault that ended it (a generic one when none was seen).
    DbError lostFault() const;
    // What is left once levels from `level` on have ended.
    void levelsEnded(int level);
    std::int64_t largestRowId(const std::string& table);
    static void rowChanged(void* self, int operation, const char* schema, const char* table, std::int64_t rowid);
    sqlite3* db_;
    std::chrono::steady_clock::time_point busySince_;  // when the present wait for a lock began
    std::string path_;
    std::string key_;
    std::uint64_t schemaChanges_ = 0;
    int depth_ = 0;        // levels open
    int engineLevel_ = 0;  // the level that began the engine's transaction (0: none)
    bool readHeld_ = false;  // beginRead's transaction is open
    mutable std::optional<DbError> lostBy_;  // the fault that ended the transaction under open levels
    struct WatchedTable {
        std::int64_t highest = 0;
        bool watched = false;  // false: the rowid is a field of the table
    };
    std::unordered_map<std::string, WatchedTable> watched_;  // by lower-case name
    std::vector<std::pair<std::string, std::int64_t>> reused_;  // table as SQLite names it, rowid
    bool renumbering_ = false;
};

// The canonical form of a path, by which connections are shared.
std::string canonicalDbPath(const std::string& path);
// Whether the file at `path` begins with the header of an SQLite database.
bool startsWithSqliteHeader(const std::string& path);

}  // namespace orvandi
