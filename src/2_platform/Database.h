#pragma once
// An open database file: the tables with their field and index definitions,
// creating and dropping tables and indexes, transactions, statements with
// bound values, and the table recordsets of Recordset.h.
//
// Every fault is a DbError with the number the windows test. Index names
// belong to their table (every archive has its own "indNome"); in the file
// an index is stored as "<table>.<index>", a name no table can take.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "2_platform/DbValue.h"
#include "2_platform/Recordset.h"
#include "2_platform/TableDef.h"

namespace orvandi {

class DbConnection;

// Whether a name given for a new table comes from the user (checked against
// the reserved names as well) or from the program itself.
enum class NameCheck { User, Program };

class Database {
public:
    Database() = default;
    // Opens an existing file: DbError 3024 when it is missing, 3343 when it
    // is not a database.
    explicit Database(const std::string& path);
    // Creates a new, empty database file: DbError 3204 when the file exists.
    static Database CreateDatabase(const std::string& path);
    // Creates a new, empty database in memory with a connection of its own:
    // no file is written, no other Database or Recordset can open it, and
    // it is gone when this handle and its recordsets are closed.
    static Database CreateMemoryDatabase();

    void Close();

    // Names of the tables, in the order of their definitions.
    std::vector<std::string> TableNames() const;
    // Whether a table of that name exists (letter case aside, as the engine
    // names tables).
    bool HasTable(std::string_view table) const;
    // The definition of a table: DbError 3265 when there is none.
    TableDef TableDefinition(std::string_view table) const;
    bool HasIndex(std::string_view table, std::string_view index) const;

    // Creates a table with its fields and indexes: 3010 when the name is
    // taken, 3125 when the name is refused, 3191 when a field is named twice.
    void CreateTable(const TableDef& def, NameCheck check = NameCheck::User);
    // Drops a table with its indexes: 3265 when there is none.
    void DropTable(std::string_view table, NameCheck check = NameCheck::User);
    // 3284 when the table has an index of that name, 3265 for an unknown
    // table or field, 3022 when a unique index meets duplicate rows.
    void CreateIndex(std::string_view table, const IndexDef& index);
    // 3265 when the table has no index of that name.
    void DropIndex(std::string_view table, std::string_view index);

    // Transactions, nested as the old engine allowed. Each call ends or
    // begins one level, whatever the engine answers: a commit that fails
    // (3045 when another process reads the file until the busy timeout,
    // 3026 for a full disk) has rolled its level back when it throws, and a
    // rollback always ends its level. 3034 without a level open. Tests and
    // benchmarks only, to fill a file in one go and to try the levels: the
    // program writes in a transaction through Transaction below.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

    // Runs one SQL statement with its values bound to the ? marks; the
    // number of rows it changed. Table names in the text must have passed
    // quoteTableName or quoteUserTableName.
    long long Execute(const std::string& sql, const std::vector<DbValue>& values = {});
    // Runs one query with bound values; every row it returns.
    std::vector<std::vector<DbValue>> Query(const std::string& sql, const std::vector<DbValue>& values = {}) const;
    // The same, each row handed to `each` as it comes, and not kept.
    void QueryRows(const std::string& sql, const std::vector<DbValue>& values,
                   const std::function<void(std::vector<DbValue>& row)>& each) const;

    // Whether `path` names this database's file (through any link).
    bool SameFile(const std::string& path) const;

    // Creates `target` with the fields of `source` (no indexes) and copies
    // into it the rows of `source` that meet `where` (SQL condition with ?
    // marks for `values`; empty: every row). The number of rows copied.
    long long SelectInto(std::string_view target, std::string_view source, const std::string& where = {},
                         const std::vector<DbValue>& values = {}, NameCheck check = NameCheck::User);
    // Copies a table of another database file into this one as `target`,
    // with its fields, rows and indexes, all or nothing. The number of rows
    // copied. The other file is read through a connection of its own, so
    // its faults name it: 3024 missing, 3343 not a database, 3049 damaged,
    // 3045 locked by another process, and 3045 when it is this database's
    // own file; 3078 without that table.
    long long CopyTableFrom(const std::string& otherFile, std::string_view sourceTable, std::string_view target,
                            NameCheck check = NameCheck::User);

    // A table recordset on a table, in stored order until an index is set:
    // 3078 when the table does not exist.
    Recordset OpenRecordset(std::string_view table) const;

private:
    friend class Transaction;
    friend class ReadLock;
    explicit Database(std::shared_ptr<DbConnection> conn);
    DbConnection& conn() const;
    std::string actualTableName(std::string_view table) const;  // "" when missing
    std::shared_ptr<DbConnection> conn_;
};

// One transaction level for a scope:
//
//     Transaction transaction(db);
//     ... writes ...
//     transaction.Commit();
//
// The outermost level begins as a writer (BEGIN IMMEDIATE, DbConnection.h),
// so that no other writer comes between its reads and its writes; every
// write over several rows goes through one. Leaving the scope without
// Commit (a fault, say) rolls the level back. A Commit that fails has
// already rolled back when it throws, so a Rollback after it does nothing
// and the commit's own fault is the one that goes on.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    // Rolls the level back, unless it has ended; never throws.
    void Rollback() noexcept;

private:
    std::shared_ptr<DbConnection> conn_;
    int level_ = 0;  // 0 once ended
};

// Reads of many statements in a row (a search walking an index) under one
// read lock of the file, taken at the first read and released at the end
// of the scope: the file is not locked and unlocked again for each
// statement. Inside a transaction it does nothing. Nothing is written
// through the connection while it lives.
//
//     const ReadLock lock(db);
//     ... reads ...
class ReadLock {
public:
    explicit ReadLock(const Database& db);
    ~ReadLock();
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

private:
    std::shared_ptr<DbConnection> conn_;
    bool held_ = false;
};

// Field and index definitions of a table through a connection (shared with
// Recordset).
std::vector<FieldDef> readFieldDefs(DbConnection& conn, std::string_view table, std::string_view schema = "main");
std::vector<IndexDef> readIndexDefs(DbConnection& conn, std::string_view table, std::string_view schema = "main");
// The declared SQL type of a field ("VARCHAR(30)", "DOUBLE", ...).
std::string declaredType(const FieldDef& f);

}  // namespace orvandi
