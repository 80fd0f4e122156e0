#pragma once
// The engine under Database and Recordset: one SQLite connection per
// database file, shared by every Database and Recordset of the process that
// opened that file, so that each sees the changes of the others at once (as
// the old engine's table recordsets did). Not for window code.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DbValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvandi {

class DbConnection;

// A prepared statement, reset after every use.
class DbStatement {
public:
    DbStatement(DbConnection& conn, const std::string& sql);
    ~DbStatement();
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    void bind(int position, const DbValue& v);  // positions from 1
    void bindAll(const std::vector<DbValue>& values);
    // Steps once: true when a row is ready.
    bool step();
    int columnCount() const;
    DbValue column(int i) const;
    std::string columnName(int i) const;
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
    // Whether this process holds the file open.
    static bool isOpen(const std::string& path);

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

    // Nested transactions of BeginTrans / CommitTrans / Rollback.
    int transactionDepth = 0;

private:
    DbConnection(sqlite3* db, std::string path, std::string key);
    sqlite3* db_;
    std::string path_;
    std::string key_;
    std::uint64_t schemaChanges_ = 0;
};

// The canonical form of a path, by which connections are shared.
std::string canonicalDbPath(const std::string& path);

}  // namespace orvandi
