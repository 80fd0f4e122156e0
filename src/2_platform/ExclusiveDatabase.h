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

struct sqlite3;

namespace orvandi {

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

    const std::string& path() const { return path_; }
    // Whether the file is kept in write-ahead-log mode.
    bool writeAheadLog() const { return writeAheadLog_; }

    // Compacts the file where it stands (the engine's VACUUM): the same
    // file, with its owner, group, permissions and links, rewritten through
    // its rollback journal (or its write-ahead log), so that a crash or a
    // full disk midway leaves the old content whole. DbError 3026 for a
    // full disk (no journal is left behind), 3045 while someone else uses
    // the file.
    void Compact();

private:
    void exec(const char* sql);
    [[noreturn]] void fail(int rc) const;
    sqlite3* db_ = nullptr;
    std::string path_;
    bool writeAheadLog_ = false;
};

}  // namespace orvandi
