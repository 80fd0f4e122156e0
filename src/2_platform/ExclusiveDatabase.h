#pragma once
// A database file held by this process alone, for work that replaces the
// whole file (the compaction): a connection of its own, outside the shared
// ones, that takes the file's exclusive lock as it opens and keeps it until
// it is closed. While another connection, of this process or of another,
// holds a transaction on the file (or, for a file kept in write-ahead-log
// mode, has it open at all) the file is refused as in use.
//
// The connection writes nothing into the file and, after RemoveLogFiles,
// removes or empties no file by name when it closes: once a new file has
// taken this one's name, closing leaves the new file and its companions
// alone.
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

    // Writes a compacted copy of the database into `destination`, an empty
    // file of ours (FileReplace.h: createNewFile), never through a
    // link. A file kept in write-ahead-log mode first has its log written
    // into it (and emptied), and gives a copy in that mode too.
    void CompactInto(const std::string& destination);

    // Before a new file takes this one's name: its write-ahead log (emptied
    // by CompactInto) and the log's index are removed, so that the new file
    // never meets them. Nothing for a file in the other modes. FileError 75
    // when one cannot be removed.
    void RemoveLogFiles();

private:
    void exec(const char* sql);
    [[noreturn]] void fail(int rc) const;
    sqlite3* db_ = nullptr;
    std::string path_;
    bool writeAheadLog_ = false;
};

}  // namespace orvandi
