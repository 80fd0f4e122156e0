#pragma once
// Every file the program writes is written here, whole or not at all, and
// stays the file it was: same owner, group, permissions, access lists and
// extended attributes, same names. The writer obeys only what is its own:
// what another account planted beside a file, a file that only looks like
// one of the writer's, a folder swapped for a link midway, none of them
// steers it.
//
// Where. The folder of the file is reached once, one name at a time, and
// held open; every later step (the new file, its name, the rename, the
// look at the old file's owner and attributes, journals and clean-up) is
// made relative to that open folder, never by its path again, so a folder
// swapped for a link during a save changes nothing. A symbolic link on the
// way is followed only when it may be trusted: one of the writer's own, or
// one whose owner owns what it leads to, outside a folder where anyone may
// make files (/tmp). A link at the file's own name that may not be trusted
// (or leads to nowhere, or to no file) is replaced by the new file, never
// written through; a folder on the way reached through such a link is
// refused, naming the link.
//
// How. The new content goes into an unnamed file in that folder, every
// write checked for its full size. At commit, under the file's lock, the
// old file as it stands in the folder gives the new one its owner, group,
// mode and extended attributes (the access lists among them); the new file
// goes to the disk and is renamed over the old in one step. Until then the
// target is as it was; on any fault it stays so and nothing is left beside.
//
// In place. Where a new file cannot stand in for the old one (a file with
// several names, which a rename would split; a file mounted over its own
// name, which no rename may replace; a file whose owner or group this user
// cannot give a new file; attributes that cannot all be carried) the
// content is written into the old file itself. First the new content gets
// a name beside it (a piece, below) and the old content is kept in a
// journal ".<name>.journal", private to the writer (0600), complete and on
// the disk before the file is touched. Then, still before it is touched,
// the file is listed in the user's list of files being written, and struck
// off once the write is done: the next start of the program puts back what
// a kill left of every file so listed, wherever it is. The list lives in
// the program's folder of the user's state folder ($XDG_STATE_HOME, else
// ~/.local/state), private to the user; the environment names that folder
// only while it names folders of the user the process runs as, otherwise
// (the superuser run with a user's HOME, as sudo -E leaves it) it is under
// the home the account names; its folders are made one name at a time,
// never through a link. A fault midway puts the old content back; a write
// killed midway is undone by the next write of that file or by
// finishKilledWrites. Where even the putting back fails, the fault says
// that the file is damaged (only when it is: a file the failure left whole
// is said to be whole) and when it will be put back: at the next start, or,
// where the list could not be written, at the next write of that file.
//
// A journal is applied only when it is the writer's own (made by this
// user, or, for the superuser, by the file's owner), private (0600), a
// regular file with one name, complete (its checksums agree), of the very
// file at its name, and only when that file is still in a state the
// interrupted write could have left: as long as the old content or the
// new one, or of a length between the two, with every byte the old
// content's or the new content's at its place (the new content in order
// from the start over the old, as a kill leaves it, or any mix of the two,
// as a machine that stopped may leave it). The file at the name is the
// very file when it has the inode number the journal names and, where the
// file system keeps them, the same birth time and generation, which a new
// file made at the name after the old one was deleted does not share even
// when it is given the same inode number. A file that holds the old
// content whole, or the new one whole (the write got to its end), needs
// nothing put back: the journal goes. Any other change is undone only where
// the file system tells the file from a later one; where it keeps neither
// birth time nor generation, the file may be another, and the journal is
// left alone. Any journal left alone is told by finishKilledWrites, naming
// it and why; a write in place of its file is refused, naming it and
// saying what to do.
//
// Pieces. A file on its way gets a name only where it must (for the
// rename; from the start where the file system makes no unnamed files;
// beside a journal): ".<name>.orvandi-part-" and sixteen hexadecimal
// digits, a random number and a check of that number against the piece's
// own inode. The clean-up removes only pieces whose check agrees with
// their inode, of the writer's own, with one name, that no living writer
// holds (pieces in flight are locked with flock); so a file of the user's
// that looks like one, or a copy of a piece, is never removed. Files of
// other forms (the ".<name>.<8 letters>" of older versions among them)
// are never removed.
//
// Locks. A write takes the file's lock (flock) at commit, waiting two
// seconds at most for another writer, asking again at short, uneven
// intervals, with no thread nor descriptor left once the wait is given up;
// a read-modify-write takes it before it reads and holds it to the commit
// (ReplacingFile::Lock::FromNow), so that two copies changing one file
// never lose each other's changes, whichever way the file is put in place.
// A lock is held on the file that stands at the name (a writer that waited
// checks that it still does), or on the folder while nothing stands there.
// A lock that cannot be taken (held past the wait, a file replaced over
// and over meanwhile, a folder that cannot be opened) refuses the write;
// nothing is written, or read for a write, without it.
//
// Reading. What a read-modify-write reads, and what readAsReplaced reads
// for a reader who will write it later, is the file that the write
// replaces, under the same rule: a link followed only where the writer
// follows it; a link at the name that it does not follow, when it leads to
// something, is refused naming it (never read as no file, which a write
// would then replace with a record it never read); a file that may be
// written but not read is said to be unreadable. readAsReplaced reads under
// the file's lock, shared with other readers.
//
// Faults are FileError: 3026 when the disk is full (no space left, a quota,
// a limit on the size of files), with the standard text naming the target;
// 75 (path/file access error) with the reason otherwise; 58 when a new
// file's name is taken.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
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
//
// A read-modify-write holds the file's lock from the start:
//
//     ReplacingFile file(path, ReplacingFile::Lock::FromNow);
//     QByteArray record = file.readOld(325);   // the file as it stands
//     ...                                      // changed, then written
//     file.commit();
class ReplacingFile {
public:
    enum class Lock { AtCommit, FromNow };

    explicit ReplacingFile(const std::string& target, Lock lock = Lock::AtCommit);
    explicit ReplacingFile(const QString& target, Lock lock = Lock::AtCommit);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void write(std::string_view bytes);
    void write(const QByteArray& bytes) { write(std::string_view(bytes.constData(), bytes.size())); }
    // The next bytes, at most `count`, of the file being replaced as it
    // stood when its lock was taken (Lock::FromNow); empty at its end, and
    // when no file stands at the name (nothing, or a link to nowhere, which
    // the new file replaces). FileError 75 when it cannot be read: a file
    // that may not be read, a link the writer does not follow (refused by
    // the constructor already), a pipe or a device; and without the lock.
    QByteArray readOld(qint64 count);
    // The file in place of the target, with exactly what was written.
    void commit();
    // The same, only where nothing stands at the target: FileError 58 when
    // something does (it is left as it is).
    void commitNew();

    struct Piece;
    struct Place;

private:
    // Writes the bytes to the private file; on a fault it is dropped.
    void writeOut(std::string_view bytes);
    void flushBuffer();
    void discard() noexcept;
    [[noreturn]] void failWriting(const char* what, int error);
    // The new content on the disk, under the piece's checked name.
    void pieceOnDiskNamed();
    void holdLock();
    void commitByRename();
    void commitInPlace();

    std::string target_;
    std::unique_ptr<Place> place_;  // the folder held open and the name written there
    std::unique_ptr<Piece> piece_;
    int lock_ = -1;                 // the file (or folder) locked, while held
    bool lockedFile_ = false;       // the lock is the file's, not the folder's
    int unreadable_ = 0;            // why the file locked may not be read (0: it may)
    std::string buffer_;
    long long written_ = 0;
    long long readAt_ = 0;
};

// At most `count` bytes from the start of the file that a ReplacingFile of
// `path` would replace, read under the writer's rule, as readOld reads it:
// a link followed only where the writer follows it, under the file's lock
// (shared with other readers), so never half of a write in place. Empty
// when nothing stands at the name (a link to nowhere included). FileError
// 75 naming the path: a link at the name the writer does not follow (named,
// with what to do), a folder, a pipe or a device, a file that may not be
// read, a file held by a writer past the wait.
QByteArray readAsReplaced(const QString& path, qint64 count);

// Makes `bytes` the content of the file `target`, as ReplacingFile does.
void writeFileReplacing(const QString& target, const QByteArray& bytes);

// What writes killed midway left in `folder`, and what writes in place
// killed or failed left of the files listed anywhere: a file written in
// place gets its old content back from its journal (where the journal may
// be applied), and pieces of the writer's own are removed. Pieces and
// journals that a living writer holds are left to it (and their files stay
// listed). Gives, one sentence each in the user's words, every journal
// left alone (naming it and why), in `folder` or beside a listed file;
// empty when there is none. Start-up runs it on the program folder; every
// write runs the same for its own file.
QStringList finishKilledWrites(const std::string& folder);

// For tests: while one lives, `then` runs each time a write in place has
// its journal whole, named and on the disk, just before the file itself is
// touched (a disk that fills at that very point, say).
class ScopedJournalMade {
public:
    explicit ScopedJournalMade(std::function<void()> then);
    ~ScopedJournalMade();
    ScopedJournalMade(const ScopedJournalMade&) = delete;
    ScopedJournalMade& operator=(const ScopedJournalMade&) = delete;

private:
    std::function<void()> previous_;
};

// For tests: while one lives, the writer reads neither the birth time nor
// the generation of any file, as on a file system that keeps neither.
class ScopedNoFileMarks {
public:
    ScopedNoFileMarks();
    ~ScopedNoFileMarks();
    ScopedNoFileMarks(const ScopedNoFileMarks&) = delete;
    ScopedNoFileMarks& operator=(const ScopedNoFileMarks&) = delete;

private:
    bool previous_;
};

// The folder's entries on the disk as well (best effort: what changed in it
// has happened).
void syncFolder(const std::string& folder) noexcept;

}  // namespace orvandi
