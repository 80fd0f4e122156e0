#include "2_platform/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <QFile>

#include "2_platform/DbError.h"
#include "2_platform/SystemErrorText.h"

namespace orvandi {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw FileError(75, what + " " + path + ": " + systemErrorText(error).toStdString());
}

[[noreturn]] void failWrite(const char* what, const std::string& target, int error) {
    if (isDiskFullError(error)) throw FileError(dberr::DiskFull, dbErrorText(dberr::DiskFull, target));
    fail(what, target, error);
}

// A descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

std::string folderOf(const std::string& path) {
    const fs::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

std::string nameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string inFolder(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

// ---- names of the pieces ---------------------------------------------------

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kSuffixLength = 8;
constexpr std::string_view kJournalSuffix = ".journal";

// ".<name>.<8 letters or digits>": the name of a piece of `name`.
std::string pieceName(const std::string& name) {
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 35);
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i) suffix += kDigits[digit(random)];
    return "." + name + "." + suffix;
}

std::string journalName(const std::string& name) { return "." + name + std::string(kJournalSuffix); }

// The name of the file whose piece `entry` is; empty when it is none.
std::string pieceOf(std::string_view entry) {
    if (entry.size() < 3 + kSuffixLength || entry.front() != '.') return {};
    const std::size_t dot = entry.size() - kSuffixLength - 1;
    if (entry[dot] != '.') return {};
    for (const char c : entry.substr(dot + 1))
        if (std::string_view(kDigits).find(c) == std::string_view::npos) return {};
    return std::string(entry.substr(1, dot - 1));
}

// The name of the file whose journal `entry` is; empty when it is none.
std::string journalOf(std::string_view entry) {
    if (entry.size() <= 1 + kJournalSuffix.size() || entry.front() != '.' || !entry.ends_with(kJournalSuffix)) return {};
    return std::string(entry.substr(1, entry.size() - 1 - kJournalSuffix.size()));
}

// ---- locks -------------------------------------------------------------------

// Whether another open file (a living writer) holds the lock of `fd`; when
// not, `fd` holds it now. A file system without locks holds none.
bool heldByOther(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

// The lock of a file just made, which no one else can hold yet.
void lockNew(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

// Takes the lock of `fd`, waiting a little for another writer to let go;
// false when it never does.
bool lockWaiting(int fd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!heldByOther(fd)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// ---- copying -------------------------------------------------------------------

// Writes every byte at `offset`, or gives the errno of the failure.
int writeAllAt(int fd, const char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;  // nothing written and no reason given: no room
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return 0;
}

// Copies `length` bytes of `from`, from `fromOffset`, into `to` from
// `toOffset`; the errno of the first failure, or 0.
int copyBytes(int from, off_t fromOffset, int to, off_t toOffset, off_t length) {
    std::vector<char> buffer(64 * 1024);
    off_t done = 0;
    while (done < length) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(length - done, off_t(buffer.size())));
        const ssize_t n = ::pread(from, buffer.data(), want, fromOffset + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;  // shorter than it was
        if (const int error = writeAllAt(to, buffer.data(), static_cast<std::size_t>(n), toOffset + done)) return error;
        done += n;
    }
    return 0;
}

// ---- the journal of a write in place ----------------------------------------

// What a journal begins with; the old content follows it.
struct JournalHeader {
    char magic[16];
    std::uint64_t device;
    std::uint64_t inode;
    std::uint64_t size;  // of the old content
};
constexpr char kJournalMagic[16] = "Orvandi giornal";

// Unlinks `path` when it still names the file `was`.
void removeIfSame(const std::string& path, const struct stat& was) {
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 && now.st_dev == was.st_dev && now.st_ino == was.st_ino)
        ::unlink(path.c_str());
}

// Puts the old content that the journal at `journalPath` keeps back into
// the file at `filePath`, when that is still the file it came from, then
// removes the journal. Nothing while a living writer holds the journal or
// the file, or while the file cannot be written. `lockedFile` is the file,
// already open and locked by the caller (-1: opened here).
void recoverJournal(const std::string& journalPath, const std::string& filePath, int lockedFile = -1) {
    const Fd journal(::open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat js {};
    if (!journal || ::fstat(journal.get(), &js) != 0 || !S_ISREG(js.st_mode) || heldByOther(journal.get())) return;
    JournalHeader h {};
    if (::pread(journal.get(), &h, sizeof h, 0) != ssize_t(sizeof h) ||
        std::memcmp(h.magic, kJournalMagic, sizeof h.magic) != 0 ||
        std::uint64_t(js.st_size) != sizeof h + h.size)
        return;  // not a journal of this program
    struct stat fs {};
    if (::lstat(filePath.c_str(), &fs) == 0 && S_ISREG(fs.st_mode) && std::uint64_t(fs.st_dev) == h.device &&
        std::uint64_t(fs.st_ino) == h.inode) {
        Fd own;
        int file = lockedFile;
        if (file < 0) {
            own = Fd(::open(filePath.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!own || heldByOther(own.get())) return;
            file = own.get();
        }
        const off_t size = off_t(h.size);
        if (copyBytes(journal.get(), sizeof h, file, 0, size) != 0 || ::ftruncate(file, size) != 0 || ::fsync(file) != 0)
            return;
    }
    // Done, or the file is no longer the one it kept (replaced since): the
    // journal has nothing more to give.
    removeIfSame(journalPath, js);
    syncFolder(folderOf(journalPath));
}

// Removes a piece that no living writer holds.
void removePiece(const std::string& path) {
    const Fd piece(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    // A piece is always its writer's own: a file of another owner that only
    // looks like one is left alone.
    if (!piece || ::fstat(piece.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        heldByOther(piece.get()))
        return;
    removeIfSame(path, st);
}

// Journals and pieces in `folder`: of the file `only` names, or of any.
void finishKilledWritesIn(const std::string& folder, const std::string* only) {
    std::vector<std::string> entries;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string entry = e->d_name;
            if (entry.size() > 1 && entry.front() == '.') entries.push_back(entry);
        }
        ::closedir(dir);
    }
    // Journals first: a file is whole before anything else is looked at.
    for (const std::string& entry : entries) {
        const std::string name = journalOf(entry);
        if (!name.empty() && (!only || name == *only)) recoverJournal(inFolder(folder, entry), inFolder(folder, name));
    }
    for (const std::string& entry : entries) {
        const std::string name = pieceOf(entry);
        if (!name.empty() && (!only || name == *only)) removePiece(inFolder(folder, entry));
    }
}

// ---- links ---------------------------------------------------------------------

// Whether a link may be followed: the writer's own, or one whose owner
// owns the file it leads to (`end`), outside a folder where anyone may
// make files.
bool trustedLink(const struct stat& link, const std::string& folder, const struct stat& end) {
    if (link.st_uid == ::geteuid()) return true;
    struct stat f {};
    if (::stat(folder.c_str(), &f) != 0) return false;
    const bool anyoneMakesFiles = (f.st_mode & S_ISVTX) && (f.st_mode & S_IWOTH);
    return link.st_uid == end.st_uid && !anyoneMakesFiles;
}

// The file that gets the content of `target`: the file that trusted
// symbolic links at the name lead to, or the name itself.
std::string fileToWrite(const std::string& target) {
    struct stat end {};
    if (::stat(target.c_str(), &end) != 0 || !S_ISREG(end.st_mode)) return target;
    std::string at = target;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat link {};
        if (::lstat(at.c_str(), &link) != 0) return target;
        if (!S_ISLNK(link.st_mode)) return at;
        if (!trustedLink(link, folderOf(at), end)) return target;
        std::error_code ec;
        fs::path next = fs::read_symlink(at, ec);
        if (ec) return target;
        if (next.is_relative()) next = fs::path(folderOf(at)) / next;
        at = next.string();
    }
    return target;
}

// ---- owner, group, mode and attributes ------------------------------------------

// The names of the extended attributes that `list` gives (llistxattr or
// flistxattr); none where the file system keeps none.
template <typename List>
std::optional<std::vector<std::string>> attributeNames(List list) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) return std::vector<std::string>{};
            return std::nullopt;
        }
        std::vector<char> names(std::size_t(size) + 1);
        const ssize_t got = list(names.data(), std::size_t(size));
        if (got < 0) {
            if (errno == ERANGE) continue;  // grew meanwhile
            return std::nullopt;
        }
        std::vector<std::string> out;
        for (const char* p = names.data(); p < names.data() + got; p += std::strlen(p) + 1) out.emplace_back(p);
        return out;
    }
    return std::nullopt;
}

// Gives the new file `fd` the owner, group, extended attributes (access
// lists among them) and mode of the old file at `path`; false when any of
// them cannot be given.
bool carryAttributes(const std::string& path, const struct stat& old, int fd) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    const auto wanted = attributeNames([&](char* list, std::size_t size) { return ::llistxattr(path.c_str(), list, size); });
    const auto had = attributeNames([&](char* list, std::size_t size) { return ::flistxattr(fd, list, size); });
    if (!wanted || !had) return false;
    for (const std::string& name : *had)
        if (std::find(wanted->begin(), wanted->end(), name) == wanted->end() && ::fremovexattr(fd, name.c_str()) != 0)
            return false;
    for (const std::string& name : *wanted) {
        const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return false;
        std::vector<char> value(std::size_t(size) + 1);
        const ssize_t got = ::lgetxattr(path.c_str(), name.c_str(), value.data(), std::size_t(size));
        if (got < 0 || ::fsetxattr(fd, name.c_str(), value.data(), std::size_t(got), 0) != 0) return false;
    }
    // Last: a change of owner clears the set-id bits, an access list sets
    // the group's.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Pieces are gathered up to this size before they are written.
constexpr std::size_t kBufferSize = 64 * 1024;

// The name of a file for the system calls.
std::string localFileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// ---- the private file ------------------------------------------------------------

// A file in a folder for content on its way: unnamed while the file system
// allows, otherwise a piece of its own name; locked by this writer either
// way, and gone with it unless it was put in place.
struct ReplacingFile::Piece {
    Fd fd;
    std::string named;  // its name while it has one of its own
    ~Piece() {
        if (!named.empty()) ::unlink(named.c_str());
    }

    // A new piece in `folder` for the file `name`; FileError naming `target`.
    static std::unique_ptr<Piece> make(const std::string& folder, const std::string& name, const std::string& target) {
        auto piece = std::make_unique<Piece>();
        // Created as any new file is (the umask applies): a file that had
        // none gets the permissions of a file written in place.
        piece->fd = Fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
        if (piece->fd) {
            lockNew(piece->fd.get());
            return piece;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail("Impossibile creare un file accanto a", target, errno);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string path = inFolder(folder, pieceName(name));
            // O_EXCL with O_CREAT never follows a link, a dangling one included.
            Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (!fd) {
                if (errno == EEXIST) continue;
                fail("Impossibile creare un file accanto a", target, errno);
            }
            lockNew(fd.get());
            // Taken for a killed write's piece between its making and its
            // lock: another name.
            struct stat st {};
            if (::fstat(fd.get(), &st) == 0 && st.st_nlink == 0) continue;
            piece->fd = std::move(fd);
            piece->named = path;
            return piece;
        }
        fail("Impossibile creare un file accanto a", target, EEXIST);
    }

    // Gives the piece the name `path` where nothing stands there; false,
    // with errno (EEXIST when something does), otherwise.
    bool nameAs(const std::string& path) {
        if (named.empty()) {
            if (::linkat(fd.get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) != 0) {
                if (errno == EEXIST) return false;
                // Without the right to link a descriptor: through its name in /proc.
                const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
            }
        } else if (::renameat2(AT_FDCWD, named.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
            // A file system that cannot rename so gets a hard link, which fails alike.
            if (errno != EINVAL && errno != ENOSYS) return false;
            if (::link(named.c_str(), path.c_str()) != 0) return false;
            ::unlink(named.c_str());
        }
        named = path;
        return true;
    }

    // Named beside `file` under a name of its own (when it has none yet).
    void nameBeside(const std::string& file, const std::string& target) {
        for (int attempt = 0; named.empty(); ++attempt) {
            if (nameAs(inFolder(folderOf(file), pieceName(nameOf(file))))) return;
            if (errno != EEXIST || attempt == 100) failWrite("Impossibile creare un file accanto a", target, errno);
        }
    }
};

ReplacingFile::ReplacingFile(const QString& target) : ReplacingFile(localFileName(target)) {}

ReplacingFile::ReplacingFile(const std::string& target) : target_(target), file_(fileToWrite(target)) {
    struct stat old {};
    const bool exists = ::lstat(file_.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) fail("Impossibile scrivere", target_, EISDIR);
    const bool regular = exists && S_ISREG(old.st_mode);
    if (regular && ::access(file_.c_str(), W_OK) != 0) fail("Impossibile scrivere", target_, errno);
    const std::string folder = folderOf(file_);
    const std::string name = nameOf(file_);
    finishKilledWritesIn(folder, &name);
    piece_ = Piece::make(folder, name, target_);
    // A rename would split a file with several names, or leave one that is
    // not what it was.
    if (regular) inPlace_ = old.st_nlink > 1 || !carryAttributes(file_, old, piece_->fd.get());
}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard() noexcept {
    piece_.reset();
    buffer_.clear();
}

void ReplacingFile::failWriting(const char* what, int error) {
    discard();
    failWrite(what, target_, error);
}

void ReplacingFile::writeOut(std::string_view bytes) {
    if (!piece_) fail("Impossibile scrivere", target_, EBADF);
    if (const int error = writeAllAt(piece_->fd.get(), bytes.data(), bytes.size(), off_t(written_)))
        failWriting("Impossibile scrivere", error);
    written_ += static_cast<long long>(bytes.size());
}

void ReplacingFile::flushBuffer() {
    writeOut(buffer_);
    buffer_.clear();
}

void ReplacingFile::write(std::string_view bytes) {
    if (!piece_) fail("Impossibile scrivere", target_, EBADF);
    if (buffer_.size() + bytes.size() > kBufferSize) {
        flushBuffer();
        if (bytes.size() >= kBufferSize) {
            writeOut(bytes);
            return;
        }
    }
    buffer_.append(bytes);
}

void ReplacingFile::commit() {
    flushBuffer();
    if (inPlace_) commitInPlace();
    else commitByRename();
}

void ReplacingFile::commitByRename() {
    if (::fsync(piece_->fd.get()) != 0) failWriting("Impossibile scrivere sul disco", errno);
    // Named only now, for the rename, and locked all along.
    try {
        piece_->nameBeside(file_, target_);
    } catch (...) {
        discard();
        throw;
    }
    if (::rename(piece_->named.c_str(), file_.c_str()) != 0) {
        const int error = errno;
        const std::string what = "Impossibile rinominare " + piece_->named + " in";
        discard();
        fail(what, target_, error);
    }
    piece_->named.clear();
    discard();
    syncFolder(folderOf(file_));
}

void ReplacingFile::commitInPlace() {
    const std::string folder = folderOf(file_);
    const std::string name = nameOf(file_);
    const Fd file(::open(file_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) failWriting("Impossibile aprire", errno);
    // One write in place at a time, whatever name it came by.
    if (!lockWaiting(file.get())) {
        discard();
        throw FileError(75, "Impossibile scrivere " + target_ +
                                ": il file \u00E8 in scrittura da un altro programma, riprovare tra poco");
    }
    // A write of this file killed midway is undone first, so that what is
    // kept below as the old content is never a half-written one.
    const std::string journalPath = inFolder(folder, journalName(name));
    recoverJournal(journalPath, file_, file.get());
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) failWriting("Impossibile aprire", errno);
    if (!S_ISREG(st.st_mode)) failWriting("Impossibile scrivere", EINVAL);

    // The old content, whole and on the disk, before the file is touched;
    // readable by whoever may read the file, who may have to put it back.
    std::unique_ptr<Piece> journal;
    try {
        journal = Piece::make(folder, name, target_);
    } catch (...) {
        discard();
        throw;
    }
    if (::fchown(journal->fd.get(), uid_t(-1), st.st_gid) == 0) ::fchmod(journal->fd.get(), st.st_mode & 0666);
    JournalHeader h {};
    std::memcpy(h.magic, kJournalMagic, sizeof h.magic);
    h.device = std::uint64_t(st.st_dev);
    h.inode = std::uint64_t(st.st_ino);
    h.size = std::uint64_t(st.st_size);
    int kept = writeAllAt(journal->fd.get(), reinterpret_cast<const char*>(&h), sizeof h, 0);
    if (kept == 0) kept = copyBytes(file.get(), 0, journal->fd.get(), sizeof h, st.st_size);
    if (kept == 0 && ::fsync(journal->fd.get()) != 0) kept = errno;
    if (kept != 0) {
        journal.reset();
        failWriting("Impossibile scrivere accanto a", kept);
    }
    if (!journal->nameAs(journalPath)) {
        const int error = errno;
        journal.reset();
        failWriting("Impossibile creare un file accanto a", error);
    }
    syncFolder(folder);

    // The new content over the old.
    int error = copyBytes(piece_->fd.get(), 0, file.get(), 0, off_t(written_));
    if (error == 0 && ::ftruncate(file.get(), off_t(written_)) != 0) error = errno;
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (error != 0) {
        // The old content back; where even that fails, the journal stays
        // for the next write or start to put it back.
        const off_t size = st.st_size;
        if (copyBytes(journal->fd.get(), sizeof h, file.get(), 0, size) == 0 && ::ftruncate(file.get(), size) == 0 &&
            ::fsync(file.get()) == 0)
            journal.reset();
        else
            journal->named.clear();
        failWriting("Impossibile scrivere", error);
    }
    journal.reset();
    discard();
    syncFolder(folder);
}

void ReplacingFile::commitNew() {
    flushBuffer();
    if (::fsync(piece_->fd.get()) != 0) failWriting("Impossibile scrivere sul disco", errno);
    // In place only where nothing stands, a link to nowhere included.
    struct stat st {};
    int error = ::lstat(target_.c_str(), &st) == 0 ? EEXIST : 0;
    if (error == 0 && !piece_->nameAs(target_)) error = errno;
    if (error == 0) piece_->named.clear();
    discard();
    if (error == EEXIST) throw FileError(58, "Il file esiste gi\u00E0: " + target_);
    if (error != 0) fail("Impossibile creare", target_, error);
    syncFolder(folderOf(target_));
}

void writeFileReplacing(const QString& target, const QByteArray& bytes) {
    ReplacingFile file(target);
    file.write(bytes);
    file.commit();
}

void finishKilledWrites(const std::string& folder) { finishKilledWritesIn(folder, nullptr); }

void syncFolder(const std::string& folder) noexcept {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace orvandi
