#pragma once
// A database file held by this process alone, for work that rewrites the
// whole file (the compaction): a connection of its own, outside the shared
// ones, that takes the file's exclusive lock as it opens and keeps it until
// it is closed. While another connection, of this process or of another,
// holds a transaction on the file (or, for a file kept in write-ahead-log
// mode, has it open at all) the file is refused as in use. Other processes
// that merely have the file open, idle, are no hindrance: the file is
// rewritten where it stands, and they read the new content at their next
// transaction.
#include <string>

#include "2_platform/DbError.h"

struct sqlite3;

namespace orvandi {

// The compaction is in the file (or may be), but the disk did not confirm
// its last write.
class CompactionUnconfirmed : public DbError {
public:
    using DbError::DbError;
};

class ExclusiveDatabase {
public:
    // `path` names the file itself, never through a link (a link anywhere in
    // it is refused). DbError 3024 when the file is missing, 3343 when it is
    // not a database, 3045 while someone else uses it, 3027 when it may not
    // be written.
    explicit ExclusiveDatabase(const std::string& path);
    ~ExclusiveDatabase();
    ExclusiveDatabase(const ExclusiveDatabase&) = delete;
    ExclusiveDatabase& operator=(const ExclusiveDatabase&) = delete;

    // Whether the file is kept in write-ahead-log mode: the compaction
    // minds it within; only the tests read it.
    bool writeAheadLog() const { return writeAheadLog_; }

    // Compacts the file where it stands (the engine's VACUUM): the same
    // file, with its owner, group, permissions and links, rewritten through
    // its rollback journal (or its write-ahead log), so that a crash or a
    // full disk midway leaves the old content whole. The engine builds the
    // compacted copy in its temporary folder first (SQLITE_TMPDIR, TMPDIR,
    // /var/tmp, ...). It is done only once the journal is gone and the file
    // is on the disk. DbError 3026 for a full disk: naming the temporary
    // folder when that could not take the copy, the file otherwise; 3045
    // while someone else uses the file. CompactionUnconfirmed when the
    // compacted content is in the file (or may be) but the disk did not
    // confirm the last of it: a flush failed after the journal was let go,
    // or the removal of the journal or the last flush of the file failed.
    void Compact();

private:
    void exec(const char* sql);
    [[noreturn]] void fail(int rc) const;
    // The DbError of an engine result code, and of the system's errno
    // behind it.
    DbError errorFor(int rc, int systemError) const;
    // The folder where the engine makes its temporary files; empty when it
    // keeps them in memory.
    std::string temporaryFolder() const;
    // The bytes of the pages in use: the size of the compacted copy.
    long long bytesInUse();
    // The version of the schema the file holds (one more after a
    // compaction); -1 when it cannot be read.
    long long schemaVersion();
    // After the engine's commit: the journal removed, the file flushed.
    void confirm();
    sqlite3* db_ = nullptr;
    std::string path_;
    bool writeAheadLog_ = false;
};

}  // namespace orvandi
