#include "2_platform/ExclusiveDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"
#include "2_platform/FileReplace.h"
#include "2_platform/SystemErrorText.h"
#include "2_platform/TextKey.h"

namespace orvandi {

namespace {

// Another user gets this long to let go before the file is refused.
constexpr int BusyMilliseconds = 250;

// Keeps the first value of the last row a statement gives.
int keepFirstValue(void* kept, int columns, char** values, char**) {
    if (columns > 0 && values[0]) *static_cast<std::string*>(kept) = values[0];
    return 0;
}

// The bytes this user may still write on the file system of `folder`; -1
// when unknown.
long long freeBytes(const std::string& folder) {
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) != 0) return -1;
    return static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize);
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
        sqlite3_busy_timeout(db_, BusyMilliseconds);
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

void ExclusiveDatabase::fail(int rc) const { throw errorFor(rc, lastSystemError(db_)); }

DbError ExclusiveDatabase::errorFor(int rc, int systemError) const {
    const std::string message = sqlite3_errmsg(db_) ? sqlite3_errmsg(db_) : "";
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DbError(dberr::FileInUse, path_);
    case SQLITE_NOTADB: return DbError(dberr::UnrecognisedFormat, path_);
    case SQLITE_READONLY: return DbError(dberr::ReadOnly, path_);
    case SQLITE_FULL: return DbError(dberr::DiskFull, path_);
    case SQLITE_IOERR:
        // A write or a flush refused for want of room (a quota, a limit on
        // the size of files) is a full disk as well.
        if (isDiskFullError(systemError)) return DbError(dberr::DiskFull, path_);
        break;
    default: break;
    }
    const std::string reason = engineErrorReason(rc, message);
    return DbError(dberr::EngineError, reason, dbErrorText(dberr::EngineError, reason));
}

std::string ExclusiveDatabase::temporaryFolder() const {
    std::string store;
    sqlite3_exec(db_, "PRAGMA temp_store", keepFirstValue, &store, nullptr);
    if (store == "2") return {};  // in memory
    // The engine's own choice, asked of the file: a name for a temporary file.
    char* name = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_TEMPFILENAME, &name) != SQLITE_OK || !name) return {};
    const std::string folder = std::filesystem::path(name).parent_path().string();
    sqlite3_free(name);
    return folder;
}

long long ExclusiveDatabase::schemaVersion() {
    std::string text;
    if (sqlite3_exec(db_, "PRAGMA schema_version", keepFirstValue, &text, nullptr) != SQLITE_OK || text.empty()) return -1;
    return std::stoll(text);
}

long long ExclusiveDatabase::bytesInUse() {
    long long value[3] = {0, 0, 0};
    const char* pragmas[3] = {"PRAGMA page_count", "PRAGMA freelist_count", "PRAGMA page_size"};
    for (int i = 0; i < 3; ++i) {
        std::string text;
        if (sqlite3_exec(db_, pragmas[i], keepFirstValue, &text, nullptr) == SQLITE_OK && !text.empty())
            value[i] = std::stoll(text);
    }
    return (value[0] - value[1]) * value[2];
}

void ExclusiveDatabase::Compact() {
    const std::string temporary = temporaryFolder();
    const long long copy = bytesInUse();
    const long long version = schemaVersion();
    // The engine copies the data into a temporary database, then writes it
    // back over the file through the journal: on a fault the transaction is
    // rolled back.
    const int rc = sqlite3_exec(db_, "VACUUM", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const DbError error = errorFor(rc, lastSystemError(db_));
        // A fault past the point where the journal was let go (its last
        // flush) leaves the compacted content in the file: the engine has
        // counted one more version of the schema for it. Read again (which
        // plays back a journal still needed), the file says which it holds;
        // when it cannot say, the file is not known to be as it was.
        if (version < 0 || schemaVersion() != version)
            throw CompactionUnconfirmed(error.number(), error.item(), error.what());
        // The folder that could not take the copy is the one that is full,
        // whatever room the file's own disk has.
        if (error.number() == dberr::DiskFull && !temporary.empty()) {
            const long long room = freeBytes(temporary);
            if (room >= 0 && room < copy)
                throw DbError(dberr::DiskFull, temporary,
                              "Spazio insufficiente nella cartella temporanea '" + temporary +
                                  "' per la copia di lavoro della compattazione.");
        }
        throw error;
    }
    confirm();
}

void ExclusiveDatabase::confirm() {
    const auto unconfirmed = [this](int rc, int systemError) {
        const DbError e = errorFor(rc, systemError);
        throw CompactionUnconfirmed(e.number(), e.item(), e.what());
    };
    const auto run = [&](const char* sql) {
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) unconfirmed(rc, lastSystemError(db_));
    };
    // A write-ahead log is taken into the file; a rollback journal goes
    // when the lock is given back.
    if (writeAheadLog_) {
        run("PRAGMA wal_checkpoint(TRUNCATE)");
    } else {
        run("PRAGMA locking_mode = NORMAL");
        run("SELECT count(*) FROM sqlite_master");
    }
    // The file to the disk once more, its last change (the cut of its
    // end) included, through the engine's own handle.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods) {
        errno = 0;
        const int rc = file->pMethods->xSync(file, SQLITE_SYNC_FULL);
        const int systemError = errno;
        if (rc != SQLITE_OK) unconfirmed(rc, systemError);
    }
    // And the folder, where the journal was removed (best effort).
    syncFolder(std::filesystem::path(path_).parent_path().string());
}

}  // namespace orvandi
