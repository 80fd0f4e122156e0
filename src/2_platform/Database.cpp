/*
 * Wraps one shared SQLite connection as a database of tables and indexes with case-insensitive
 * names. Fields are written with the declared types that declaredType gives and read back through
 * parseField. Each index is stored under a "table.index" name, with a comment mark for primary
 * ones, so readIndexDefs can recover its name, primacy and uniqueness. Schema changes end with
 * schemaChanged on the connection, and those with several statements run inside atomically.
 * Transaction and ReadLock keep a transaction level or a read open on the shared connection for
 * their lifetime.
 */
#include "2_platform/Database.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sqlite3.h>

#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"
#include "2_platform/TableName.h"
#include "2_platform/TextKey.h"

namespace orvandi {

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    // The cast through unsigned char keeps toupper defined for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool sameName(std::string_view a, std::string_view b) { return upper(a) == upper(b); }

FieldDef parseField(const std::string& name, const std::string& type) {
    std::string t = upper(type);
    FieldDef f;
    f.name = name;
    f.allowZeroLength = t.find("ZEROLENGTH") != std::string::npos;
    auto has = [&](const char* w) { return t.find(w) != std::string::npos; };
    // Order matters here. "LONGTEXT" contains "TEXT", so Memo is tested before Text. A column with
    // no declared type (empty t) also becomes Memo.
    if (has("LONGTEXT") || has("MEMO") || t.empty() || has("BLOB")) {
        f.type = FieldType::Memo;
    } else if (has("CHAR") || has("TEXT") || has("CLOB")) {
        f.type = FieldType::Text;
        f.size = 255;
        auto open = t.find('(');
        // For example, "VARCHAR(50)" gives 50 because atoi stops at ")". Without a parenthesis the
        // size stays 255.
        if (open != std::string::npos) f.size = std::atoi(t.c_str() + open + 1);
    } else if (has("BOOL") || t == "BIT") {
        f.type = FieldType::Boolean;
    } else if (has("BYTE") || has("TINYINT")) {
        f.type = FieldType::Byte;
    } else if (has("SMALLINT")) {
        f.type = FieldType::Integer;
    } else if (has("INT")) {
        f.type = FieldType::Long;
    } else if (has("DATE") || has("TIME")) {
        f.type = FieldType::DateTime;
    } else if (has("FLOAT") || has("SINGLE")) {
        f.type = FieldType::Single;
    } else {
        // Any type not matched above, such as "DOUBLE" or "REAL", becomes Double.
        f.type = FieldType::Double;
    }
    return f;
}

std::string indexSqlName(std::string_view table, std::string_view index) {
    // For example, table "City" and index "indCity" give "City.indCity". The result is quoted as a
    // single identifier, so the dot is not read as a schema separator.
    return std::string(table) + "." + std::string(index);
}

constexpr const char* PrimaryMark = "/*primary*/";

std::string createIndexSql(std::string_view schemaPrefix, std::string_view table, const IndexDef& idx) {
    std::string sql = (idx.unique || idx.primary) ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    sql += std::string(schemaPrefix) + quoteIdentifier(indexSqlName(table, idx.name));
    // SQLite keeps the CREATE INDEX text in sqlite_master, so this comment is how readIndexDefs
    // tells a primary index from a unique one.
    if (idx.primary) sql += std::string(" ") + PrimaryMark;
    sql += " ON " + quoteIdentifier(table) + " (";
    for (std::size_t i = 0; i < idx.fields.size(); ++i) {
        if (i) sql += ", ";
        sql += quoteIdentifier(idx.fields[i]);
    }
    sql += ")";
    return sql;
}

void checkIndexDef(const IndexDef& idx, const std::vector<FieldDef>& fields) {
    if (!isValidObjectName(idx.name)) throw DbError(dberr::InvalidName, idx.name);
    // An index needs from one to ten fields, and each must name a field of the table, matched
    // without regard to case.
    if (idx.fields.empty() || idx.fields.size() > 10) throw DbError(dberr::InvalidArgument, idx.name);
    for (const auto& k : idx.fields) {
        bool found = std::any_of(fields.begin(), fields.end(), [&](const FieldDef& f) { return sameName(f.name, k); });
        if (!found) throw DbError(dberr::ItemNotFound, k);
    }
}

std::string createTableSql(std::string_view quotedName, const std::vector<FieldDef>& fields) {
    std::string sql = "CREATE TABLE " + std::string(quotedName) + " (";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) sql += ", ";
        sql += quoteIdentifier(fields[i].name) + " " + declaredType(fields[i]);
        // Text fields get the collation named by TextKeyCollation, so their comparisons and index
        // order follow it.
        if (fields[i].isText()) sql += std::string(" COLLATE ") + TextKeyCollation;
    }
    sql += ")";
    return sql;
}

void checkFields(const std::vector<FieldDef>& fields) {
    if (fields.empty()) throw DbError(dberr::InvalidArgument);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!isValidObjectName(fields[i].name)) throw DbError(dberr::InvalidName, fields[i].name);
        // The comparison ignores case, so "City" and "CITY" count as the same field.
        for (std::size_t j = 0; j < i; ++j)
            if (sameName(fields[i].name, fields[j].name)) throw DbError(dberr::FieldDefinedTwice, fields[i].name);
    }
}

// Runs `work` as one transaction level: all of it or nothing. The level
// ends whatever happens; a fault of the work or of the commit goes on.
template <typename F>
void atomically(DbConnection& conn, F&& work) {
    // The returned level is handed back to rollback or commit, so only this level ends here.
    const int level = conn.beginTransaction();
    try {
        work();
    } catch (...) {
        conn.rollbackTransaction(level);
        throw;
    }
    // The commit sits outside the try, so a failing commit is not followed by a rollback here; its
    // fault propagates.
    conn.commitTransaction(level);
}

std::string actualName(DbConnection& conn, std::string_view table, std::string_view schema = "main") {
    DbStatement st(conn, "SELECT name FROM " + quoteIdentifier(schema) +
                             ".sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    st.bind(1, DbValue(table));
    std::string name;
    if (st.step()) name = st.column(0).text();
    st.reset();
    return name;
}

}  // namespace

std::string declaredType(const FieldDef& f) {
    std::string zero = f.allowZeroLength ? "ZEROLENGTH " : "";
    switch (f.type) {
    case FieldType::Boolean: return "BOOLEAN";
    case FieldType::Byte: return "BYTE";
    case FieldType::Integer: return "SMALLINT";
    case FieldType::Long: return "INTEGER";
    case FieldType::Single: return "FLOAT";
    case FieldType::Double: return "DOUBLE";
    case FieldType::DateTime: return "DATETIME";
    // A size of zero or less is written as 255, the same default parseField uses when no size is
    // given.
    case FieldType::Text: return zero + "VARCHAR(" + std::to_string(f.size > 0 ? f.size : 255) + ")";
    case FieldType::Memo: return zero + "LONGTEXT";
    }
    // Reached only when f.type holds a value outside the listed enumerators.
    return "DOUBLE";
}

std::vector<FieldDef> readFieldDefs(DbConnection& conn, std::string_view table, std::string_view schema) {
    // ORDER BY cid keeps the fields in declared column order.
    DbStatement st(conn, "SELECT name, type FROM pragma_table_info(?1, ?2) ORDER BY cid");
    st.bind(1, DbValue(table));
    st.bind(2, DbValue(schema));
    std::vector<FieldDef> out;
    while (st.step()) out.push_back(parseField(st.column(0).toText(), st.column(1).toText()));
    st.reset();
    return out;
}

std::vector<IndexDef> readIndexDefs(DbConnection& conn, std::string_view table, std::string_view schema) {
    std::string real = actualName(conn, table, schema);
    // An unknown table gives an empty list rather than an error.
    if (real.empty()) return {};
    DbStatement st(conn, "SELECT m.name, m.sql, il.\"unique\" FROM " + quoteIdentifier(schema) +
                             ".sqlite_master m JOIN pragma_index_list(?1, ?2) il ON il.name = m.name "
                             "WHERE m.type = 'index' AND m.sql IS NOT NULL ORDER BY m.rowid");
    st.bind(1, DbValue(real));
    st.bind(2, DbValue(schema));
    std::vector<std::pair<std::string, IndexDef>> found;
    // The prefix is built from the stored table name, so it is stripped correctly whatever case
    // the caller passed.
    std::string prefix = upper(real) + ".";
    while (st.step()) {
        std::string sqlName = st.column(0).toText();
        IndexDef idx;
        // For example, "City.indCity" on table "City" gives "indCity". A name without the prefix
        // is kept whole.
        idx.name = upper(sqlName).rfind(prefix, 0) == 0 ? sqlName.substr(prefix.size()) : sqlName;
        idx.primary = st.column(1).toText().find(PrimaryMark) != std::string::npos;
        idx.unique = st.column(2).toInt() != 0;
        found.emplace_back(sqlName, idx);
    }
    st.reset();
    std::vector<IndexDef> out;
    for (auto& [sqlName, idx] : found) {
        DbStatement cols(conn, "SELECT name FROM pragma_index_info(?1, ?2) ORDER BY seqno");
        cols.bind(1, DbValue(sqlName));
        cols.bind(2, DbValue(schema));
        while (cols.step()) idx.fields.push_back(cols.column(0).toText());
        cols.reset();
        out.push_back(idx);
    }
    return out;
}

// ---- Database ----------------------------------------------------------

Database::Database(const std::string& path) : conn_(DbConnection::open(path)) {}

Database::Database(std::shared_ptr<DbConnection> conn) : conn_(std::move(conn)) {}

Database Database::CreateDatabase(const std::string& path) { return Database(DbConnection::create(path)); }

Database Database::CreateMemoryDatabase() { return Database(DbConnection::createInMemory()); }

void Database::Close() { conn_.reset(); }

DbConnection& Database::conn() const {
    // After Close, every member that goes through conn() throws ObjectInvalid.
    if (!conn_) throw DbError(dberr::ObjectInvalid);
    return *conn_;
}

std::string Database::actualTableName(std::string_view table) const { return actualName(conn(), table); }

std::vector<std::string> Database::TableNames() const {
    // Skips SQLite's internal tables whose names begin with "sqlite_", and lists the rest in
    // sqlite_master rowid order.
    DbStatement st(conn(), "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' "
                           "ORDER BY rowid");
    std::vector<std::string> out;
    while (st.step()) out.push_back(st.column(0).toText());
    st.reset();
    return out;
}

bool Database::HasTable(std::string_view table) const { return !actualTableName(table).empty(); }

TableDef Database::TableDefinition(std::string_view table) const {
    std::string real = actualTableName(table);
    if (real.empty()) throw DbError(dberr::ItemNotFound, table);
    return TableDef{real, readFieldDefs(conn(), real), readIndexDefs(conn(), real)};
}

bool Database::HasIndex(std::string_view table, std::string_view index) const {
    auto indexes = readIndexDefs(conn(), table);
    return std::any_of(indexes.begin(), indexes.end(), [&](const IndexDef& i) { return sameName(i.name, index); });
}

void Database::CreateTable(const TableDef& def, NameCheck check) {
    // The name is quoted first, and for NameCheck::User also checked, so a bad name fails before
    // any field is examined.
    std::string quoted = check == NameCheck::User ? quoteUserTableName(def.name) : quoteTableName(def.name);
    checkFields(def.fields);
    for (std::size_t i = 0; i < def.indexes.size(); ++i) {
        checkIndexDef(def.indexes[i], def.fields);
        for (std::size_t j = 0; j < i; ++j)
            if (sameName(def.indexes[i].name, def.indexes[j].name))
                throw DbError(dberr::IndexExists, def.indexes[i].name);
    }
    // All checks happen before the transaction starts, so a bad definition writes nothing.
    if (HasTable(def.name)) throw DbError(dberr::TableExists, def.name);
    DbConnection& c = conn();
    atomically(c, [&] {
        c.exec(createTableSql(quoted, def.fields));
        // Index SQL names are built from def.name as given. The HasTable check above ensures no
        // table of that name exists in any case.
        for (const auto& idx : def.indexes) c.exec(createIndexSql("", def.name, idx));
    });
    c.schemaChanged();
}

void Database::DropTable(std::string_view table, NameCheck check) {
    // The result is discarded; the call only serves to throw on a name a user may not use.
    if (check == NameCheck::User) quoteUserTableName(table);
    std::string real = actualTableName(table);
    if (real.empty()) throw DbError(dberr::ItemNotFound, table);
    conn().exec("DROP TABLE " + quoteIdentifier(real));
    conn().schemaChanged();
}

void Database::CreateIndex(std::string_view table, const IndexDef& index) {
    std::string real = actualTableName(table);
    if (real.empty()) throw DbError(dberr::ItemNotFound, table);
    checkIndexDef(index, readFieldDefs(conn(), real));
    if (HasIndex(real, index.name)) throw DbError(dberr::IndexExists, index.name);
    DbConnection& c = conn();
    // Calls sqlite3_exec directly so a failure, such as a unique index over duplicate values, goes
    // through c.fail with the index name.
    int rc = sqlite3_exec(c.handle(), createIndexSql("", real, index).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) c.fail(rc, index.name);
    c.schemaChanged();
}

void Database::DropIndex(std::string_view table, std::string_view index) {
    std::string real = actualTableName(table);
    if (real.empty()) throw DbError(dberr::ItemNotFound, table);
    auto indexes = readIndexDefs(conn(), real);
    auto it = std::find_if(indexes.begin(), indexes.end(), [&](const IndexDef& i) { return sameName(i.name, index); });
    if (it == indexes.end()) throw DbError(dberr::ItemNotFound, index);
    // The SQL name is rebuilt from the stored table name and the stored index name, so the
    // caller's case does not matter.
    conn().exec("DROP INDEX " + quoteIdentifier(indexSqlName(real, it->name)));
    conn().schemaChanged();
}

void Database::BeginTrans() { conn().beginTransaction(); }

void Database::CommitTrans() {
    DbConnection& c = conn();
    // Works on the innermost open level. With no level open, both CommitTrans and Rollback throw
    // CommitWithoutBegin.
    if (c.transactionDepth() == 0) throw DbError(dberr::CommitWithoutBegin);
    c.commitTransaction(c.transactionDepth());
}

void Database::Rollback() {
    DbConnection& c = conn();
    if (c.transactionDepth() == 0) throw DbError(dberr::CommitWithoutBegin);
    c.rollbackTransaction(c.transactionDepth());
}

bool Database::SameFile(const std::string& path) const {
    std::error_code ec;
    // The error_code overload does not throw, so a path that does not exist gives false instead of
    // an exception.
    return std::filesystem::equivalent(path, conn().path(), ec) && !ec;
}

long long Database::Execute(const std::string& sql, const std::vector<DbValue>& values) {
    DbConnection& c = conn();
    long long n;
    try {
        DbStatement st(c, sql);
        st.bindAll(values);
        n = st.run();
    } catch (...) {
        // The same follow-up runs whether the statement fails or succeeds, and the fault is then
        // rethrown.
        c.renumberReusedRows();
        c.schemaChanged();
        throw;
    }
    c.renumberReusedRows();  // rows it added under a used rowid move to fresh ones
    c.schemaChanged();       // the statement may have changed definitions too
    return n;
}

std::vector<std::vector<DbValue>> Database::Query(const std::string& sql, const std::vector<DbValue>& values) const {
    std::vector<std::vector<DbValue>> rows;
    // Each row is moved out of the vector that QueryRows built for it.
    QueryRows(sql, values, [&](std::vector<DbValue>& row) { rows.push_back(std::move(row)); });
    return rows;
}

void Database::QueryRows(const std::string& sql, const std::vector<DbValue>& values,
                         const std::function<void(std::vector<DbValue>& row)>& each) const {
    DbStatement st(conn(), sql);
    st.bindAll(values);
    while (st.step()) {
        std::vector<DbValue> row;
        for (int i = 0; i < st.columnCount(); ++i) row.push_back(st.column(i));
        each(row);
    }
    st.reset();
}

long long Database::SelectInto(std::string_view target, std::string_view source, const std::string& where,
                               const std::vector<DbValue>& values, NameCheck check) {
    std::string quotedTarget = check == NameCheck::User ? quoteUserTableName(target) : quoteTableName(target);
    std::string real = actualTableName(source);
    if (real.empty()) throw DbError(dberr::TableNotFound, source);
    // The source is checked before the target, so a missing source is reported even when the
    // target already exists.
    if (HasTable(target)) throw DbError(dberr::TableExists, target);
    auto fields = readFieldDefs(conn(), real);
    DbConnection& c = conn();
    long long copied = 0;
    atomically(c, [&] {
        // The new table copies the source's fields but none of its indexes.
        c.exec(createTableSql(quotedTarget, fields));
        std::string sql = "INSERT INTO " + quotedTarget + " SELECT * FROM " + quoteIdentifier(real);
        // where is appended as raw SQL, and values bind any parameters it contains.
        if (!where.empty()) sql += " WHERE " + where;
        DbStatement st(c, sql);
        st.bindAll(values);
        copied = st.run();
        c.renumberReusedRows();  // a table of this name had rows before
    });
    c.schemaChanged();
    return copied;
}

long long Database::CopyTableFrom(const std::string& otherFile, std::string_view sourceTable, std::string_view target,
                                  NameCheck check) {
    std::string quotedTarget = check == NameCheck::User ? quoteUserTableName(target) : quoteTableName(target);
    // Its own connection reads the other file, so that a fault there (a
    // damaged page, a lock of another process) names that file; nothing is
    // attached to this one.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(otherFile, ec)) throw DbError(dberr::FileNotFound, otherFile);
    // Copying a table from this connection's own file is refused with FileInUse.
    if (SameFile(otherFile)) throw DbError(dberr::FileInUse, otherFile);
    const std::shared_ptr<DbConnection> source = DbConnection::openForReading(otherFile);
    if (HasTable(target)) throw DbError(dberr::TableExists, target);
    std::string real = actualName(*source, sourceTable);
    if (real.empty()) throw DbError(dberr::TableNotFound, sourceTable);
    const auto fields = readFieldDefs(*source, real);
    const auto indexes = readIndexDefs(*source, real);
    for (const auto& idx : indexes) checkIndexDef(idx, fields);
    DbConnection& c = conn();
    long long copied = 0;
    atomically(c, [&] {
        c.exec(createTableSql(quotedTarget, fields));
        std::string marks;
        // For example, three fields give "?1, ?2, ?3".
        for (std::size_t i = 1; i <= fields.size(); ++i) marks += (i > 1 ? ", ?" : "?") + std::to_string(i);
        DbStatement read(*source, "SELECT * FROM " + quoteIdentifier(real));
        DbStatement write(c, "INSERT INTO " + quotedTarget + " VALUES (" + marks + ")");
        while (read.step()) {
            // Columns are bound by position. This lines up because fields were read from the same
            // table in cid order.
            for (int i = 0; i < read.columnCount(); ++i) write.bindColumn(i + 1, read, i);
            copied += write.run();
        }
        read.reset();
        c.renumberReusedRows();  // a table of this name had rows before
        for (const auto& idx : indexes) {
            // Indexes are built after the rows are inserted, under names made from target as
            // passed. A failure rolls back the whole copy.
            int rc = sqlite3_exec(c.handle(), createIndexSql("", target, idx).c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) c.fail(rc, idx.name);
        }
    });
    c.schemaChanged();
    return copied;
}

Recordset Database::OpenRecordset(std::string_view table) const {
    // Called only for its check, so a closed database throws before the recordset is built on the
    // shared connection.
    conn();
    return Recordset(conn_, table);
}

// ---- Transaction ---------------------------------------------------------

Transaction::Transaction(Database& db) : conn_(db.conn_) {
    if (!conn_) throw DbError(dberr::ObjectInvalid);
    level_ = conn_->beginTransaction();
}

// Rolls back unless Commit already ran; Rollback is noexcept, so the destructor cannot throw.
Transaction::~Transaction() { Rollback(); }

void Transaction::Commit() {
    const int level = level_;
    if (level == 0) throw DbError(dberr::CommitWithoutBegin);
    // level_ is cleared before the commit, so the destructor does not roll this level back even if
    // the commit throws.
    level_ = 0;
    conn_->commitTransaction(level);
}

void Transaction::Rollback() noexcept {
    if (level_ == 0) return;
    conn_->rollbackTransaction(level_);
    level_ = 0;
}

ReadLock::ReadLock(const Database& db) : conn_(db.conn_) {
    if (!conn_) throw DbError(dberr::ObjectInvalid);
    // held_ records whether beginRead took a read, and the destructor calls endRead only in that
    // case.
    held_ = conn_->beginRead();
}

ReadLock::~ReadLock() {
    if (held_) conn_->endRead();
}

}  // namespace orvandi
