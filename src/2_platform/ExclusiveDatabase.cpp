#include "2_platform/ExclusiveDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"
#include "2_platform/RecordFile.h"
#include "2_platform/TextKey.h"
#include "2_platform/SystemErrorText.h"

namespace orvandi {

namespace {

// Another user gets this long to let go before the file is refused.
constexpr int kBusyMilliseconds = 250;

bool startsWithSqliteHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == 16 && std::string_view(head, 15) == "SQLite format 3";
}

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
        // A rollback journal, should one ever be needed, stays in memory:
        // no journal file of this connection is ever removed by name.
        if (!writeAheadLog_) exec("PRAGMA journal_mode = MEMORY");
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
    default: throw DbError(dberr::EngineError, message, dbErrorText(dberr::EngineError, message));
    }
}

void ExclusiveDatabase::CompactInto(const std::string& destination) {
    if (writeAheadLog_) {
        // Every committed change into the file itself, the log emptied.
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        const bool whole = rc == SQLITE_ROW && sqlite3_column_int(st, 0) == 0;
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) fail(rc);
        if (!whole) throw DbError(dberr::FileInUse, path_);
    }
    sqlite3_stmt* st = nullptr;
    // The copy is opened as this connection's files are: never through a
    // link.
    int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, destination.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
        if ((rc & 0xFF) == SQLITE_CANTOPEN) throw DbError(dberr::CannotOpenFile, destination);
        fail(rc);
    }
    if (!writeAheadLog_) return;
    // The copy comes out in the rollback modes: put into write-ahead-log
    // mode like the file it replaces (closing it removes its own log).
    sqlite3* copy = nullptr;
    std::string mode;
    rc = sqlite3_open_v2(destination.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(copy, "PRAGMA journal_mode = WAL", keepFirstValue, &mode, nullptr);
    std::string message = copy && sqlite3_errmsg(copy) ? sqlite3_errmsg(copy) : "";
    if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK) rc = SQLITE_ERROR;
    if (rc == SQLITE_OK && mode != "wal") {
        rc = SQLITE_ERROR;
        message = "the copy stays in journal mode " + mode;
    }
    if (rc != SQLITE_OK) throw DbError(dberr::EngineError, message, dbErrorText(dberr::EngineError, message));
}

void ExclusiveDatabase::RemoveLogFiles() {
    if (!writeAheadLog_) return;
    // Closing then leaves the log alone: the name will be the new file's.
    int persist = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string file = path_ + suffix;
        if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            throw FileError(75, "Impossibile eliminare " + file + ": " + systemErrorText(errno).toStdString());
    }
}

}  // namespace orvandi
