#include "2_platform/ExclusiveDatabase.h"

#include <sqlite3.h>

#include <filesystem>

#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"
#include "2_platform/SystemErrorText.h"
#include "2_platform/TextKey.h"

namespace orvandi {

namespace {

// Another user gets this long to let go before the file is refused.
constexpr int kBusyMilliseconds = 250;

// Keeps the first value of the last row a statement gives.
int keepFirstValue(void* kept, int columns, char** values, char**) {
    if (columns > 0 && values[0]) *static_cast<std::string*>(kept) = values[0];
    return 0;
}

}  // namespace

ExclusiveDatabase::ExclusiveDatabase(const std::string& path) : path_(path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        throw DbError(dberr::FileNotFound, path);
    if (!startsWithSqliteHeader(path)) throw DbError(dberr::UnrecognisedFormat, path);
    // This process's own handles hold no lock between transactions: asked
    // here, since the file would change under them.
    if (DbConnection::isOpen(path)) throw DbError(dberr::FileInUse, path);
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbError(dberr::CannotOpenFile, path);
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        registerTextKey(db_);
        sqlite3_busy_timeout(db_, kBusyMilliseconds);
        if (sqlite3_db_readonly(db_, "main") == 1) throw DbError(dberr::ReadOnly, path);
        // Exclusive locking mode keeps the lock after the transaction ends,
        // until the connection closes. For a file in write-ahead-log mode it
        // also takes the lock on the file itself, which every other open
        // connection to such a file stands in the way of, and keeps the
        // log's index in this process's memory rather than in the shared
        // index file.
        exec("PRAGMA locking_mode = EXCLUSIVE");
        exec("BEGIN EXCLUSIVE");
        std::string mode;
        const int read = sqlite3_exec(db_, "PRAGMA journal_mode", keepFirstValue, &mode, nullptr);
        if (read != SQLITE_OK) fail(read);
        writeAheadLog_ = mode == "wal";
        exec("COMMIT");
    } catch (...) {
        sqlite3_close_v2(db_);
        throw;
    }
}

ExclusiveDatabase::~ExclusiveDatabase() { sqlite3_close_v2(db_); }

void ExclusiveDatabase::exec(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

void ExclusiveDatabase::fail(int rc) const {
    const std::string message = sqlite3_errmsg(db_) ? sqlite3_errmsg(db_) : "";
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw DbError(dberr::FileInUse, path_);
    case SQLITE_NOTADB: throw DbError(dberr::UnrecognisedFormat, path_);
    case SQLITE_READONLY: throw DbError(dberr::ReadOnly, path_);
    case SQLITE_FULL: throw DbError(dberr::DiskFull, path_);
    case SQLITE_IOERR: {
        // A write refused for want of room (a quota, a limit on the size of
        // files) is a full disk as well.
        if (isDiskFullError(sqlite3_system_errno(db_))) throw DbError(dberr::DiskFull, path_);
        break;
    }
    default: break;
    }
    const std::string reason = engineErrorReason(rc, message);
    throw DbError(dberr::EngineError, reason, dbErrorText(dberr::EngineError, reason));
}

void ExclusiveDatabase::Compact() {
    // The engine copies the data into a temporary database, then writes it
    // back over the file through the journal: on a fault the transaction is
    // rolled back and the journal emptied, and closing removes it.
    exec("VACUUM");
}

}  // namespace orvandi
