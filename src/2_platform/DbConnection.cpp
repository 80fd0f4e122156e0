#include "2_platform/DbConnection.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>
#include <sqlite3.h>

#include "2_platform/DbError.h"
#include "2_platform/SystemErrorText.h"
#include "2_platform/TableName.h"
#include "2_platform/TextKey.h"

namespace orvandi {

namespace {

// Connections by canonical path; a connection leaves when its last user does.
std::map<std::string, std::weak_ptr<DbConnection>>& pool() {
    static std::map<std::string, std::weak_ptr<DbConnection>> p;
    return p;
}

// Table names compare as SQLite compares them: ASCII letter case aside.
std::string tableKey(std::string_view table) {
    std::string key(table);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

int& busyMilliseconds() {
    static int milliseconds = 2000;
    return milliseconds;
}

// Waits for a lock that another process holds, asking again at short and
// uneven intervals (a fiftieth to a fifth of a millisecond): a copy that edits
// without pause leaves the file free only for moments between its edits,
// which a wait that asks seldom (the engine's own, up to a tenth of a
// second apart) keeps missing, until it gives up. Gives up once the busy
// timeout has passed since the first refusal.
int waitForTurn(void* since, int attempt) {
    using Clock = std::chrono::steady_clock;
    auto& first = *static_cast<Clock::time_point*>(since);
    const Clock::time_point now = Clock::now();
    if (attempt == 0) first = now;
    if (now - first >= std::chrono::milliseconds(busyMilliseconds())) return 0;
    static thread_local std::minstd_rand uneven{std::random_device{}()};
    std::this_thread::sleep_for(std::chrono::microseconds(20 + uneven() % 180));
    return 1;
}

}  // namespace

bool startsWithSqliteHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == 16 && std::string_view(head, 15) == "SQLite format 3";
}

std::string canonicalDbPath(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? path : p.string();
}

// ---- DbStatement -------------------------------------------------------

DbStatement::DbStatement(DbConnection& conn, const std::string& sql) : conn_(conn) {
    int rc = sqlite3_prepare_v2(conn.handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) conn_.fail(rc);
}

DbStatement::~DbStatement() { sqlite3_finalize(stmt_); }

void DbStatement::bind(int position, const DbValue& v) {
    int rc;
    if (v.isNull())
        rc = sqlite3_bind_null(stmt_, position);
    else if (v.isInteger())
        rc = sqlite3_bind_int64(stmt_, position, v.integer());
    else if (v.isDouble())
        rc = sqlite3_bind_double(stmt_, position, v.real());
    else
        rc = sqlite3_bind_text(stmt_, position, v.text().data(), static_cast<int>(v.text().size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) conn_.fail(rc);
}

void DbStatement::bindAll(const std::vector<DbValue>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) bind(static_cast<int>(i) + 1, values[i]);
}

void DbStatement::bindColumn(int position, const DbStatement& other, int column) {
    int rc = sqlite3_bind_value(stmt_, position, sqlite3_column_value(other.stmt_, column));
    if (rc != SQLITE_OK) conn_.fail(rc);
}

bool DbStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    conn_.fail(rc);
}

int DbStatement::columnCount() const { return sqlite3_column_count(stmt_); }

DbValue DbStatement::column(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return DbValue(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return DbValue(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL: return DbValue();
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return DbValue(std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
    }
    }
}

void DbStatement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

long long DbStatement::run() {
    while (step()) {
    }
    reset();
    return sqlite3_changes64(conn_.handle());
}

// ---- DbConnection ------------------------------------------------------

DbConnection::DbConnection(sqlite3* db, std::string path, std::string key)
    : db_(db), path_(std::move(path)), key_(std::move(key)) {
    registerTextKey(db_);
    sqlite3_busy_handler(db_, waitForTurn, &busySince_);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_update_hook(
        db_,
        [](void* self, int operation, const char* schema, const char* table, sqlite3_int64 rowid) {
            rowChanged(self, operation, schema, table, rowid);
        },
        this);
}

DbConnection::~DbConnection() {
    if (!key_.empty()) {
        auto it = pool().find(key_);
        if (it != pool().end() && it->second.expired()) pool().erase(it);
    }
    sqlite3_close_v2(db_);
}

std::shared_ptr<DbConnection> DbConnection::open(const std::string& path) {
    if (path.empty()) throw DbError(dberr::FileNotFound, path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw DbError(dberr::FileNotFound, path);
    std::string key = canonicalDbPath(path);
    auto& p = pool();
    if (auto it = p.find(key); it != p.end())
        if (auto existing = it->second.lock()) return existing;
    // An empty file or one of another kind is not a database of ours.
    if (!startsWithSqliteHeader(path)) throw DbError(dberr::UnrecognisedFormat, path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        db = nullptr;
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(db);
            throw DbError(dberr::CannotOpenFile, path);
        }
    }
    std::shared_ptr<DbConnection> conn(new DbConnection(db, path, key));
    // Reading the schema proves the format.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if ((rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT)
            throw DbError(dberr::UnrecognisedFormat, path);
        conn->fail(rc, path);
    }
    p[key] = conn;
    return conn;
}

std::shared_ptr<DbConnection> DbConnection::create(const std::string& path) {
    std::error_code ec;
    if (path.empty()) throw DbError(dberr::InvalidPath, path);
    if (std::filesystem::exists(path, ec)) throw DbError(dberr::DatabaseExists, path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DbError(dberr::InvalidPath, path);
    }
    std::string key = canonicalDbPath(path);
    std::shared_ptr<DbConnection> conn(new DbConnection(db, path, key));
    // Writes the header, so that the new file is a database at once.
    conn->exec("PRAGMA user_version = 1");
    pool()[key] = conn;
    return conn;
}

std::shared_ptr<DbConnection> DbConnection::createInMemory() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE,
                             nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DbError(dberr::CannotOpenDatabase, std::string_view(":memory:"));
    }
    // Not in the pool: no other handle can reach it.
    return std::shared_ptr<DbConnection>(new DbConnection(db, ":memory:", std::string()));
}

std::shared_ptr<DbConnection> DbConnection::openForReading(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) throw DbError(dberr::FileNotFound, path);
    if (!startsWithSqliteHeader(path)) throw DbError(dberr::UnrecognisedFormat, path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DbError(dberr::CannotOpenFile, path);
    }
    // Not in the pool: its faults are this file's alone.
    return std::shared_ptr<DbConnection>(new DbConnection(db, path, std::string()));
}

bool DbConnection::isOpen(const std::string& path) {
    auto it = pool().find(canonicalDbPath(path));
    return it != pool().end() && !it->second.expired();
}

void DbConnection::setBusyTimeout(int milliseconds) { busyMilliseconds() = milliseconds; }

int DbConnection::busyTimeout() { return busyMilliseconds(); }

std::uint64_t DbConnection::stamp() const {
    return static_cast<std::uint64_t>(sqlite3_total_changes64(db_)) + (schemaChanges_ << 40);
}

// ---- rowids given once ------------------------------------------------

void DbConnection::rowChanged(void* self, int operation, const char* schema, const char* table, std::int64_t rowid) {
    // Only reads what it keeps: the hook may not use the connection.
    auto& conn = *static_cast<DbConnection*>(self);
    if (operation == SQLITE_DELETE || conn.renumbering_ || std::string_view(schema) != "main") return;
    auto it = conn.watched_.find(tableKey(table));
    if (it == conn.watched_.end() || !it->second.watched) return;
    WatchedTable& w = it->second;
    if (rowid > w.highest)
        w.highest = rowid;
    else if (operation == SQLITE_INSERT)
        conn.reused_.emplace_back(table, rowid);
}

bool DbConnection::watchRowIds(const std::string& table) {
    std::string key = tableKey(table);
    if (auto it = watched_.find(key); it != watched_.end()) return it->second.watched;
    WatchedTable w;
    {
        // A single INTEGER PRIMARY KEY field is the rowid itself.
        DbStatement st(*this, "SELECT count(*), sum(pk > 0), max(pk > 0 AND upper(type) = 'INTEGER') "
                              "FROM pragma_table_info(?1)");
        st.bind(1, DbValue(table));
        bool ownRowId = st.step() && st.column(1).toInt() == 1 && st.column(2).toInt() == 1;
        st.reset();
        w.watched = !ownRowId;
    }
    if (w.watched) w.highest = largestRowId(table);
    watched_.emplace(key, w);
    return w.watched;
}

std::int64_t DbConnection::highestRowId(const std::string& table) const {
    auto it = watched_.find(tableKey(table));
    return it == watched_.end() ? 0 : it->second.highest;
}

std::int64_t DbConnection::largestRowId(const std::string& table) {
    DbStatement st(*this, "SELECT coalesce(max(rowid), 0) FROM " + quoteIdentifier(table));
    std::int64_t largest = st.step() ? st.column(0).integer() : 0;
    st.reset();
    return largest;
}

void DbConnection::renumberReusedRows() {
    if (reused_.empty()) return;
    auto rows = std::move(reused_);
    reused_.clear();
    renumbering_ = true;
    try {
        for (const auto& [table, rowid] : rows) {
            WatchedTable& w = watched_[tableKey(table)];
            std::int64_t fresh = std::max(w.highest, largestRowId(table)) + 1;
            DbStatement st(*this, "UPDATE " + quoteIdentifier(table) + " SET rowid = ?1 WHERE rowid = ?2");
            st.bind(1, DbValue(static_cast<long long>(fresh)));
            st.bind(2, DbValue(static_cast<long long>(rowid)));
            if (st.run() > 0) w.highest = fresh;
        }
    } catch (...) {
        renumbering_ = false;
        throw;
    }
    renumbering_ = false;
}

void DbConnection::exec(const std::string& sql) {
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

void DbConnection::fail(int rc, std::string_view item) const {
    DbError error = errorFor(rc, item);
    // The first fault after which the engine dropped the transaction is the
    // one that the levels still open answer.
    if (transactionLost() && !lostBy_) lostBy_ = error;
    throw error;
}

int lastSystemError(sqlite3* db) {
    const int error = sqlite3_system_errno(db);
    if (isDiskFullError(error)) return error;
    // The final flush of a commit is the file's own.
    int fileError = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &fileError) == SQLITE_OK && fileError != 0)
        return fileError;
    return error;
}

DbError DbConnection::errorFor(int rc, std::string_view item) const {
    std::string message = sqlite3_errmsg(db_) ? sqlite3_errmsg(db_) : "";
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return DbError(dberr::DuplicateKey, item);
    case SQLITE_CONSTRAINT_NOTNULL: return DbError(dberr::NullInIndex, item);
    case SQLITE_READONLY_ROLLBACK:
        // A write cut short (a crash) left its journal beside the file, and
        // the file may not be written: nothing can be read until the
        // journal has been played back into it.
        return DbError(dberr::ReadOnly, path_,
                       "Il database '" + path_ + "' è di sola lettura, ma accanto ha il giornale '" + path_ +
                           "-journal' di una scrittura interrotta, che va riportato nel file prima di poterlo "
                           "leggere: rendere il file scrivibile e riaprirlo.");
    default: break;
    }
    switch (rc & 0xFF) {
    case SQLITE_READONLY: return DbError(dberr::ReadOnly, item);
    case SQLITE_NOTADB: return DbError(dberr::UnrecognisedFormat, path_);
    case SQLITE_CORRUPT: return DbError(dberr::CannotOpenDatabase, path_);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DbError(dberr::FileInUse, path_);
    case SQLITE_FULL: return DbError(dberr::DiskFull, path_);
    case SQLITE_IOERR:
        // A write or a flush to the disk refused for want of room (a quota,
        // a limit on the size of files) is a full disk as well.
        if (isDiskFullError(lastSystemError(db_))) return DbError(dberr::DiskFull, path_);
        break;
    case SQLITE_CANTOPEN: return DbError(dberr::CannotOpenFile, item.empty() ? std::string_view(path_) : item);
    default: break;
    }
    if (message.rfind("no such table", 0) == 0) {
        auto colon = message.find(": ");
        return DbError(dberr::TableNotFound, colon == std::string::npos ? item : message.substr(colon + 2));
    }
    if (message.find("already exists") != std::string::npos) {
        if (message.rfind("index", 0) == 0) return DbError(dberr::IndexExists, item);
        return DbError(dberr::TableExists, item);
    }
    const std::string reason = engineErrorReason(rc, message);
    return DbError(dberr::EngineError, reason, dbErrorText(dberr::EngineError, reason));
}

// ---- transactions ------------------------------------------------------

namespace {

std::string levelName(int level) { return "orvandi_trans" + std::to_string(level); }

}  // namespace

bool DbConnection::transactionLost() const { return depth_ > 0 && sqlite3_get_autocommit(db_) != 0; }

DbError DbConnection::lostFault() const {
    if (lostBy_) return *lostBy_;
    const std::string message = "la transazione è stata annullata";
    return DbError(dberr::EngineError, message, dbErrorText(dberr::EngineError, message));
}

void DbConnection::levelsEnded(int level) {
    depth_ = level - 1;
    if (engineLevel_ >= level) engineLevel_ = 0;
    if (depth_ == 0) lostBy_.reset();
    schemaChanges_++;  // rows may have come back: caches must re-read
}

bool DbConnection::beginRead() {
    if (depth_ != 0 || sqlite3_get_autocommit(db_) == 0) return false;
    exec("BEGIN DEFERRED");
    readHeld_ = true;
    return true;
}

void DbConnection::endRead() noexcept {
    const bool held = readHeld_ && depth_ == 0 && sqlite3_get_autocommit(db_) == 0;
    readHeld_ = false;
    if (!held) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int DbConnection::beginTransaction() {
    if (transactionLost()) throw lostFault();
    if (readHeld_ && depth_ == 0) {
        // The reads' lock would be upgraded without waiting: let go first.
        readHeld_ = false;
        if (sqlite3_get_autocommit(db_) == 0) exec("COMMIT");
    }
    const bool engineBegins = sqlite3_get_autocommit(db_) != 0;
    // The outermost level takes the file for writing at once, waiting for
    // other writers as long as the busy timeout allows. A level that only
    // read first would hold a read lock when its first write comes, and the
    // engine refuses that upgrade at once, without waiting, whenever another
    // process is writing.
    exec(engineBegins ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT " + levelName(depth_ + 1));
    ++depth_;
    if (engineBegins) engineLevel_ = depth_;
    return depth_;
}

void DbConnection::commitTransaction(int level) {
    if (level < 1 || level > depth_) throw DbError(dberr::CommitWithoutBegin);
    if (transactionLost()) {
        const DbError fault = lostFault();
        levelsEnded(level);
        throw fault;
    }
    const std::string end = level == engineLevel_ ? std::string("COMMIT") : "RELEASE " + levelName(level);
    const int rc = sqlite3_exec(db_, end.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        depth_ = level - 1;
        if (engineLevel_ >= level) engineLevel_ = 0;
        return;
    }
    // Not committed (busy until the timeout, a full disk): rolled back, and
    // its own fault told.
    const DbError fault = errorFor(rc, {});
    rollbackTransaction(level);
    throw fault;
}

void DbConnection::rollbackTransaction(int level) noexcept {
    if (level < 1 || level > depth_) return;
    if (!transactionLost()) {
        int rc;
        if (engineLevel_ != 0 && level <= engineLevel_) {
            rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            const std::string name = levelName(level);
            rc = sqlite3_exec(db_, ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                // The level cannot be undone alone: nothing of the
                // transaction stays, and the levels around it learn why.
                if (!lostBy_) lostBy_ = errorFor(rc, {});
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
    }
    levelsEnded(level);
}

}  // namespace orvandi
