#pragma once
// Every file the program writes is written here, whole or not at all, and
// stays the file it was: same owner, group, permissions, access lists and
// extended attributes, same names.
//
// The new content goes into an unnamed file in the target's folder (where
// the file system has none, a hidden piece ".<name>.<8 letters>" beside
// it), every write checked for its full size. Then, as a rule, that file
// gets the old file's owner, group, mode and extended attributes (the
// access lists among them), goes to the disk (checked too) and is renamed
// over the target in one step. Until then the target is as it was; on any
// fault it stays so and nothing is left beside it.
//
// Where a new file cannot stand in for the old one, the content is written
// into the old file itself: a file with several names (hard links), which
// a rename would split; a file whose owner or group this user cannot give
// a new file (another member's file of a shared group, a group the writer
// is not in), or whose attributes cannot all be carried. The old content
// is first kept in a journal beside it (".<name>.journal", complete and on
// the disk before the file is touched); a fault midway (a full disk) puts
// the old content back, and a write killed midway is undone by the next
// write of that file or by finishKilledWrites, so the file is always read
// whole, old or new. Two such writes of one file wait for each other.
//
// A symbolic link at the name stays a link and the file it leads to gets
// the content, written in that file's own folder. Only a link that may be
// trusted is followed: one of the writer's own, or one whose owner owns
// the file it leads to, outside a folder where anyone may make files
// (/tmp); a link to nowhere or to something other than a file, and any
// other link, is replaced by the new file, never written through.
//
// Pieces in flight are locked (flock) by their writer: finishKilledWrites
// and the next write of a file remove only what no living writer holds.
//
// Faults are FileError: 3026 when the disk is full (no space left, a quota,
// a limit on the size of files), with the standard text naming the target;
// 75 (path/file access error) with the reason otherwise; 58 when a new
// file's name is taken.
#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "2_platform/FileError.h"

namespace orvandi {

// A file written in pieces and put in place whole:
//
//     ReplacingFile file(path);        // the private file made beside it
//     for (...) file.write(line);      // each piece checked
//     file.commit();                   // to the disk, then in place of path
//
// A file that may not be written, or a folder at the name, is refused at
// once and left as it was; a new file gets the permissions of any new
// file. Dropped without commit (a fault, a change of mind), the private
// file goes and the target is untouched.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& target);
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void write(std::string_view bytes);
    void write(const QByteArray& bytes) { write(std::string_view(bytes.constData(), bytes.size())); }
    // The file in place of the target, with exactly what was written.
    void commit();
    // The same, only where nothing stands at the target: FileError 58 when
    // something does (it is left as it is).
    void commitNew();

    struct Piece;

private:
    // Writes the bytes to the private file; on a fault it is dropped.
    void writeOut(std::string_view bytes);
    void flushBuffer();
    void discard() noexcept;
    [[noreturn]] void failWriting(const char* what, int error);
    void commitByRename();
    void commitInPlace();

    std::string target_;
    std::string file_;  // what gets the content: the target, or the file a link at it leads to
    std::unique_ptr<Piece> piece_;
    std::string buffer_;
    long long written_ = 0;
    bool inPlace_ = false;
};

// Makes `bytes` the content of the file `target`, as ReplacingFile does.
void writeFileReplacing(const QString& target, const QByteArray& bytes);

// What writes killed midway left in `folder`: a file written in place gets
// its old content back from its journal, and pieces are removed. Pieces
// that a living writer holds are left to it. Start-up runs it on the
// program folder; every write runs it for its own file.
void finishKilledWrites(const std::string& folder);

// The folder's entries on the disk as well (best effort: what changed in it
// has happened).
void syncFolder(const std::string& folder) noexcept;

}  // namespace orvandi
