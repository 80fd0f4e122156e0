#include "2_platform/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/limits.h>
#include <pwd.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>

#include "2_platform/DbError.h"
#include "2_platform/RegularFile.h"
#include "2_platform/SystemErrorText.h"

namespace orvandi {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw FileError(75, what + " " + path + ": " + systemErrorText(error).toStdString());
}

[[noreturn]] void failWrite(const char* what, const std::string& target, int error) {
    if (isDiskFullError(error)) throw FileError(dberr::DiskFull, dbErrorText(dberr::DiskFull, target));
    fail(what, target, error);
}

std::string reasonOf(int error) { return systemErrorText(error).toStdString(); }

const std::string BusyText = ": il file è in scrittura da un altro programma, riprovare tra poco";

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
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// What tests run once a journal is made (ScopedJournalMade).
std::function<void()>& journalMade() {
    static std::function<void()> then;
    return then;
}

// The folder's entries on the disk as well (best effort).
void syncFolderAt(int folder) noexcept {
    const Fd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable) ::fsync(readable.get());
}

}  // namespace

// A file's folder, reached once and held open, and the file's name there.
struct ReplacingFile::Place {
    Fd folder;                // open for reading where it may be read, else as a path only
    std::string folderShown;  // the folder as the caller's path names it, for messages
    std::string name;
    int dir() const { return folder.get(); }
    std::string shown(const std::string& entry) const { return joined(folderShown, entry); }
};

namespace {

using Place = ReplacingFile::Place;

// ---- checksums and names -------------------------------------------------------

// 64-bit FNV-1a.
class Checksum {
public:
    void add(const char* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= static_cast<unsigned char>(bytes[i]);
            value_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::uint64_t mixed(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::uint32_t randomNumber() {
    static thread_local std::mt19937 random{std::random_device{}()};
    return static_cast<std::uint32_t>(random());
}

constexpr std::string_view PieceMark = ".orvandi-part-";
constexpr std::size_t IdLength = 16;
constexpr std::string_view JournalSuffix = ".journal";
// Names of pieces keep this much of their file's name, so that they stay
// within the system's limit.
constexpr std::size_t LongestNamePart = 200;

std::string namePart(const std::string& name) { return name.substr(0, LongestNamePart); }

// The check of a piece's random number against its inode.
std::uint32_t pieceCheck(std::uint32_t random, std::uint64_t inode) {
    return static_cast<std::uint32_t>(mixed((std::uint64_t(random) << 32) ^ mixed(inode ^ 0x4f7276616e646921ULL)));
}

std::string hex8(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string pieceId(std::uint32_t random, std::uint64_t inode) { return hex8(random) + hex8(pieceCheck(random, inode)); }

// ".<name>.orvandi-part-<id>": the name of a piece of the file `name`.
std::string pieceName(const std::string& name, const std::string& id) {
    return "." + namePart(name) + std::string(PieceMark) + id;
}

struct PieceName {
    std::string file;  // the name of its file, as kept in the piece's name
    std::uint32_t random = 0;
    std::uint32_t check = 0;
};

// What the name `entry` says of a piece; nothing when it is no piece's.
std::optional<PieceName> pieceOf(std::string_view entry) {
    if (entry.size() < 2 + PieceMark.size() + IdLength || entry.front() != '.') return std::nullopt;
    const std::size_t mark = entry.size() - IdLength - PieceMark.size();
    if (entry.substr(mark, PieceMark.size()) != PieceMark) return std::nullopt;
    const std::string_view id = entry.substr(mark + PieceMark.size());
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    PieceName p;
    p.file = std::string(entry.substr(1, mark - 1));
    p.random = static_cast<std::uint32_t>(std::stoul(std::string(id.substr(0, 8)), nullptr, 16));
    p.check = static_cast<std::uint32_t>(std::stoul(std::string(id.substr(8)), nullptr, 16));
    return p;
}

std::string journalName(const std::string& name) { return "." + name + std::string(JournalSuffix); }

// The name of the file whose journal `entry` is; empty when it is none.
std::string journalOf(std::string_view entry) {
    if (entry.size() <= 1 + JournalSuffix.size() || entry.front() != '.' || !entry.ends_with(JournalSuffix)) return {};
    return std::string(entry.substr(1, entry.size() - 1 - JournalSuffix.size()));
}

// ---- locks -------------------------------------------------------------------

// Whether another open file (a living writer) holds the lock of `fd`; when
// not, `fd` holds it now. A file system without locks holds none.
bool heldByOther(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

// The lock of a file just made, which no one else can hold yet.
void lockNew(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

constexpr auto LongestWait = std::chrono::seconds(2);

// Takes the lock of `fd` (`how`: LOCK_EX, or LOCK_SH for a reader), waiting
// two seconds at most for another writer to let go; false when it never
// does. The wait asks again and again, at short and uneven intervals, so
// that writers of one file take their turns without a thread or a
// descriptor left behind once the wait is given up.
bool lockWaiting(int fd, int how = LOCK_EX) {
    const auto until = std::chrono::steady_clock::now() + LongestWait;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        if (::flock(fd, how | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;  // a file system without locks holds none
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(pause / 2 + std::chrono::microseconds(randomNumber() % pause.count()));
        pause = std::min(pause * 2, std::chrono::microseconds(4000));
    }
}

// A lock on what stands at a name: the regular file there, or the folder
// while nothing (or something other than a file) stands there.
struct HeldLock {
    Fd fd;
    bool file = false;
    int unreadable = 0;  // why the file could not be opened for reading (it was opened for writing)
};

// Takes the lock of what stands at `name` in `dir`, waiting for another
// writer; once held, checks that the same file still stands there, and
// takes the new one's otherwise. A lock that cannot be taken is refused,
// FileError naming `target` and why.
HeldLock takeLock(int dir, const std::string& name, const std::string& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat st {};
        const bool regular = ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
        Fd fd;
        int unreadable = 0;
        if (regular) {
            fd = Fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!fd && errno == EACCES) {
                unreadable = errno;
                fd = Fd(::openat(dir, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            }
            if (!fd) {
                if (errno == ENOENT || errno == ELOOP) continue;  // replaced meanwhile
                fail("Impossibile aprire", target, errno);
            }
        } else {
            fd = Fd(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!fd)
                throw FileError(75, "Impossibile scrivere " + target + ": la cartella non si può aprire per "
                                    "riservarla alla scrittura (" + reasonOf(errno) + ")");
        }
        if (!lockWaiting(fd.get())) throw FileError(75, "Impossibile scrivere " + target + BusyText);
        struct stat now {};
        const bool there = ::fstatat(dir, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
        struct stat held {};
        const bool same = regular ? there && ::fstat(fd.get(), &held) == 0 && held.st_ino == now.st_ino &&
                                        held.st_dev == now.st_dev
                                  : !(there && S_ISREG(now.st_mode));
        if (same) return {std::move(fd), regular, unreadable};
    }
    // Replaced a hundred times over while it was being locked.
    throw FileError(75, "Impossibile scrivere " + target + BusyText);
}

// ---- reading, writing, copying -------------------------------------------------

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

// Reads exactly `size` bytes at `offset`; the errno of the failure, EIO
// where the file is shorter.
int readAllAt(int fd, char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, bytes, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return 0;
}

constexpr std::size_t Chunk = 64 * 1024;

// Copies `length` bytes of `from`, from `fromOffset`, into `to` from
// `toOffset`; the errno of the first failure, or 0.
int copyBytes(int from, off_t fromOffset, int to, off_t toOffset, off_t length) {
    std::vector<char> buffer(Chunk);
    for (off_t done = 0; done < length;) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(length - done, off_t(buffer.size())));
        if (const int error = readAllAt(from, buffer.data(), want, fromOffset + done)) return error;
        if (const int error = writeAllAt(to, buffer.data(), want, toOffset + done)) return error;
        done += off_t(want);
    }
    return 0;
}

// The checksum of `length` bytes of `fd` from `offset`; nothing when they
// cannot be read.
std::optional<std::uint64_t> checksumOf(int fd, off_t offset, off_t length) {
    std::vector<char> buffer(Chunk);
    Checksum sum;
    for (off_t done = 0; done < length;) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(length - done, off_t(buffer.size())));
        if (readAllAt(fd, buffer.data(), want, offset + done) != 0) return std::nullopt;
        sum.add(buffer.data(), want);
        done += off_t(want);
    }
    return sum.value();
}

// Unlinks `name` in `dir` when it still names the file `was`.
void removeIfSame(int dir, const std::string& name, const struct stat& was) {
    struct stat now {};
    if (::fstatat(dir, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == was.st_dev &&
        now.st_ino == was.st_ino)
        ::unlinkat(dir, name.c_str(), 0);
}

// Renames `from` to `to` in `dir` where nothing stands at `to`; false, with
// errno (EEXIST when something does), otherwise.
bool renamedNoReplace(int dir, const std::string& from, const std::string& to) {
    if (::renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system that cannot rename so gets a hard link, which fails alike.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::linkat(dir, from.c_str(), dir, to.c_str(), 0) != 0) return false;
    ::unlinkat(dir, from.c_str(), 0);
    return true;
}

// ---- folders reached one name at a time ----------------------------------------

constexpr int MostLinks = 40;

// Why a path could not be walked: errno, or 0 for a link not to be followed
// (named as the path names it).
struct WalkError {
    int error = 0;
    std::string link;
};

// Whether anyone may make files in the folder (a sticky folder all may
// write, as /tmp).
bool anyoneMakesFiles(int folder) {
    struct stat f {};
    if (::fstat(folder, &f) != 0) return true;
    return (f.st_mode & S_ISVTX) && (f.st_mode & S_IWOTH);
}

// Whether a link (`link`, in the folder `linkFolder`) may be followed to
// `end`, what it leads to: the writer's own, or one whose owner owns `end`,
// outside a folder where anyone may make files.
bool trustedLink(const struct stat& link, int linkFolder, const struct stat& end) {
    if (link.st_uid == ::geteuid()) return true;
    return link.st_uid == end.st_uid && !anyoneMakesFiles(linkFolder);
}

// The text of the link `link` (opened as a path); nothing on a fault.
std::optional<std::string> linkText(int link) {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
    if (n < 0 || std::size_t(n) >= buffer.size()) return std::nullopt;
    return std::string(buffer.data(), std::size_t(n));
}

// The names of a path, without empty ones and ".".
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string name = path.substr(at, slash - at);
        if (!name.empty() && name != ".") names.push_back(name);
        at = slash + 1;
    }
    return names;
}

// The folder `path` names, reached from the folder `from` (AT_FDCWD: the
// working folder) one name at a time, each opened without following a link
// and relative to the one before; a link on the way is followed only when
// it may be trusted. `shown` names `from` in messages. Open as a path only.
Fd walkFolder(int from, const std::string& path, const std::string& shown, int& hops) {
    const bool absolute = !path.empty() && path.front() == '/';
    Fd at(absolute ? ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                   : ::openat(from, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!at) throw WalkError{errno, {}};
    std::string here = absolute ? std::string("/") : shown;
    for (const std::string& name : namesOf(path)) {
        const std::string parent = here;
        here = joined(here, name);
        Fd next(::openat(at.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!next) throw WalkError{errno, {}};
        struct stat st {};
        if (::fstat(next.get(), &st) != 0) throw WalkError{errno, {}};
        if (S_ISDIR(st.st_mode)) {
            at = std::move(next);
            continue;
        }
        if (!S_ISLNK(st.st_mode)) throw WalkError{ENOTDIR, {}};
        if (++hops > MostLinks) throw WalkError{ELOOP, {}};
        const std::optional<std::string> text = linkText(next.get());
        if (!text) throw WalkError{ENAMETOOLONG, {}};
        Fd end = walkFolder(at.get(), *text, parent, hops);
        struct stat e {};
        if (::fstat(end.get(), &e) != 0) throw WalkError{errno, {}};
        if (!trustedLink(st, at.get(), e)) throw WalkError{0, here};
        at = std::move(end);
    }
    return at;
}

// The folder held open for reading where it may be read.
void makeReadable(Fd& folder) {
    Fd readable(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable) folder = std::move(readable);
}

// The folder and name of `path`, from `from`. With `followLast`, a link at
// the name that may be trusted and leads to a regular file is followed to
// it (as links along it are); any other stays the name written.
Place placeIn(int from, const std::string& path, const std::string& shown, bool followLast, int& hops) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folderPath = slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") throw WalkError{EISDIR, {}};
    Place p;
    p.folder = walkFolder(from, folderPath, shown, hops);
    p.folderShown = folderPath.empty() ? shown : folderPath.front() == '/' ? folderPath : joined(shown, folderPath);
    p.name = name;
    struct stat ls {};
    if (followLast && ::fstatat(p.dir(), name.c_str(), &ls, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(ls.st_mode) &&
        hops < MostLinks) {
        try {
            const Fd link(::openat(p.dir(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            struct stat st {};
            std::optional<std::string> text;
            if (link && ::fstat(link.get(), &st) == 0 && S_ISLNK(st.st_mode) && (text = linkText(link.get()))) {
                ++hops;
                Place end = placeIn(p.dir(), *text, p.folderShown, true, hops);
                struct stat es {};
                if (::fstatat(end.dir(), end.name.c_str(), &es, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(es.st_mode) &&
                    trustedLink(st, p.dir(), es))
                    return end;
            }
        } catch (const WalkError&) {
            // A link that leads nowhere reachable is no link to follow.
        }
    }
    makeReadable(p.folder);
    return p;
}

// Where the file `target` is written (or read, as `verb` says: "scrivere",
// "leggere"); FileError naming it where its folder cannot be reached, or
// only through a link that may not be trusted.
Place placeOf(const std::string& target, bool followLast, const char* verb = "scrivere") {
    int hops = 0;
    try {
        return placeIn(AT_FDCWD, target, {}, followLast, hops);
    } catch (const WalkError& e) {
        if (e.error == 0)
            throw FileError(75, std::string("Impossibile ") + verb + " " + target + ": il percorso passa per il "
                                "collegamento " + e.link + ", che il programma non segue (non è di questo utente "
                                "né di chi possiede la cartella a cui porta, o sta in una cartella dove chiunque "
                                "può creare file). Scegliere una cartella raggiunta senza quel collegamento.");
        fail(std::string("Impossibile ") + (verb == std::string("leggere") ? "leggere" : "creare un file accanto a"),
             target, e.error);
    }
}

std::string accountName(uid_t uid) {
    if (const passwd* pw = ::getpwuid(uid)) return pw->pw_name;
    return std::to_string(uid);
}

// A link left at the name of `place` once placeOf followed what it may is
// one the writer does not follow: where it leads to something, a reader
// that went through it would read what the writer never replaces. Refused,
// FileError naming the link and what to do; a link to nowhere reads as no
// file.
void refuseUnfollowedLink(const Place& place, const std::string& target) {
    const int dir = place.dir();
    struct stat ls {};
    struct stat end {};
    if (::fstatat(dir, place.name.c_str(), &ls, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(ls.st_mode) ||
        ::fstatat(dir, place.name.c_str(), &end, 0) != 0)
        return;
    // A link the writer trusts is left only where it leads to no file.
    if (trustedLink(ls, dir, end))
        throw FileError(75, "Impossibile leggere " + target + ": " + notRegularReason(S_ISDIR(end.st_mode)).toStdString());
    std::string leadsTo;
    if (const Fd link{::openat(dir, place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)})
        if (const std::optional<std::string> text = linkText(link.get())) leadsTo = " (porta a " + *text + ")";
    throw FileError(75, "Impossibile leggere " + target + ": al suo nome c'è un collegamento di " +
                            accountName(ls.st_uid) + leadsTo + ", che il programma non segue: non è di questo "
                            "utente né di chi possiede il file a cui porta, o sta in una cartella dove chiunque "
                            "può creare file. Eliminare il collegamento, o mettere al suo posto il file stesso, "
                            "e riprovare.");
}

// The folder `path`, open, as placeIn reaches it; nothing where it cannot.
Fd folderOpen(const std::string& path) {
    int hops = 0;
    try {
        Fd folder = walkFolder(AT_FDCWD, path, path, hops);
        makeReadable(folder);
        return folder;
    } catch (const WalkError&) {
        return {};
    }
}

// The entries of the folder whose names start with a dot.
std::vector<std::string> hiddenEntries(int dir) {
    std::vector<std::string> entries;
    Fd readable(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable) return entries;
    DIR* list = ::fdopendir(readable.get());
    if (!list) return entries;
    readable.release();
    while (const dirent* e = ::readdir(list)) {
        const std::string entry = e->d_name;
        if (entry.size() > 1 && entry.front() == '.' && entry != "..") entries.push_back(entry);
    }
    ::closedir(list);
    return entries;
}

// ---- the journal of a write in place ----------------------------------------

// What tells a file from a later one that took its inode number: its birth
// time and its generation, each where the file system keeps it.
struct FileMarks {
    std::uint32_t known = 0;  // MarkBirth, MarkGeneration
    std::uint32_t generation = 0;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;
};
constexpr std::uint32_t MarkBirth = 1;
constexpr std::uint32_t MarkGeneration = 2;

// Whether tests have the marks hidden (ScopedNoFileMarks).
bool& marksHidden() {
    static bool hidden = false;
    return hidden;
}

FileMarks marksOf(int fd) {
    FileMarks m;
    if (marksHidden()) return m;
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
        m.known |= MarkBirth;
        m.birthSeconds = sx.stx_btime.tv_sec;
        m.birthNanoseconds = sx.stx_btime.tv_nsec;
    }
    long generation = 0;  // the system writes an int there
    if (::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0) {
        m.known |= MarkGeneration;
        m.generation = static_cast<std::uint32_t>(generation);
    }
    return m;
}

// What a journal begins with; the old content follows it. The new content
// is in the piece it names.
struct JournalHeader {
    char magic[16];
    std::uint64_t inode;    // of the file written
    std::uint64_t oldSize;
    std::uint64_t newSize;
    std::uint64_t oldSum;   // checksums of the two contents
    std::uint64_t newSum;
    char piece[IdLength];  // the id of the piece with the new content
    std::uint32_t marksKnown;  // the file's marks, those the file system keeps
    std::uint32_t generation;
    std::int64_t birthSeconds;
    std::uint32_t birthNanoseconds;
    std::uint32_t unused;
    std::uint64_t headerSum;  // of all of the above
};
constexpr char JournalMagic[16] = {'O', 'r', 'v', 'a', 'n', 'd', 'i', ' ', 'g', 'i', 'o', 'r', 'n', 'a', 'l', '3'};

std::uint64_t headerSumOf(const JournalHeader& h) {
    Checksum sum;
    sum.add(reinterpret_cast<const char*>(&h), offsetof(JournalHeader, headerSum));
    return sum.value();
}

// The header of the journal `fd` (of `size` bytes), when it is whole and its
// checksums agree.
std::optional<JournalHeader> readJournal(int fd, off_t size) {
    JournalHeader h {};
    if (size < off_t(sizeof h) || readAllAt(fd, reinterpret_cast<char*>(&h), sizeof h, 0) != 0 ||
        std::memcmp(h.magic, JournalMagic, sizeof h.magic) != 0 || headerSumOf(h) != h.headerSum ||
        std::uint64_t(size) != sizeof h + h.oldSize)
        return std::nullopt;
    const std::optional<std::uint64_t> sum = checksumOf(fd, sizeof h, off_t(h.oldSize));
    if (!sum || *sum != h.oldSum) return std::nullopt;
    return h;
}

// Whether the journal `fd` was written by another version of the program.
bool journalOfAnotherVersion(int fd) {
    char magic[sizeof JournalMagic] {};
    return readAllAt(fd, magic, sizeof magic, 0) == 0 && std::memcmp(magic, JournalMagic, sizeof magic - 1) == 0 &&
           magic[sizeof magic - 1] != JournalMagic[sizeof magic - 1];
}

// Whether the file `file`, of `length` bytes, is as the write that the
// journal kept could have left it: of a length between the old content's
// and the new one's, every byte the old content's or the new content's at
// its place (`fresh`, the new content; -1 when there is none to compare
// with: then only the old content whole will do). `sameAsOld` and
// `sameAsNew` tell whether it is the old content, or the new one, whole.
bool leftByTheWrite(int file, off_t length, int journal, const JournalHeader& h, int fresh, bool& sameAsOld,
                    bool& sameAsNew) {
    const off_t oldSize = off_t(h.oldSize);
    const off_t newSize = fresh >= 0 ? off_t(h.newSize) : oldSize;
    sameAsOld = length == oldSize;
    sameAsNew = fresh >= 0 && length == newSize;
    if (length < std::min(oldSize, newSize) || length > std::max(oldSize, newSize)) return false;
    std::vector<char> f(Chunk), o(Chunk), n(Chunk);
    for (off_t at = 0; at < length; at += off_t(Chunk)) {
        const std::size_t k = std::size_t(std::min<off_t>(off_t(Chunk), length - at));
        const std::size_t ko = std::size_t(std::clamp<off_t>(oldSize - at, 0, off_t(k)));
        const std::size_t kn = fresh >= 0 ? std::size_t(std::clamp<off_t>(newSize - at, 0, off_t(k))) : 0;
        if (readAllAt(file, f.data(), k, at) != 0 || readAllAt(journal, o.data(), ko, off_t(sizeof h) + at) != 0 ||
            (kn > 0 && readAllAt(fresh, n.data(), kn, at) != 0))
            return false;
        for (std::size_t j = 0; j < k; ++j) {
            const bool old = j < ko && f[j] == o[j];
            const bool fresh = j < kn && f[j] == n[j];
            if (!old) sameAsOld = false;
            if (!fresh) sameAsNew = false;
            if (!old && !fresh) return false;
        }
    }
    return true;
}

enum class Left { Nothing, Busy, Done, Alone };

// What became of the journal of a file: none, held by a living writer,
// applied (or with nothing to undo) and gone, or left alone, and why.
struct Outcome {
    Left left = Left::Nothing;
    std::string why;
};

std::string modeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

// Puts back the old content that the journal of the file `name` in `dir`
// keeps, when that journal may be applied (see FileReplace.h), then removes
// it and the piece it names. `lockHeld`: the caller holds the file's lock.
Outcome recoverJournal(int dir, const std::string& name, bool lockHeld) {
    const std::string entry = journalName(name);
    struct stat js {};
    if (::fstatat(dir, entry.c_str(), &js, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Outcome{} : Outcome{Left::Alone, "non si può esaminare (" + reasonOf(errno) + ")"};
    if (S_ISLNK(js.st_mode)) return {Left::Alone, "al suo nome c'è un collegamento, non un giornale"};
    if (!S_ISREG(js.st_mode)) return {Left::Alone, "non è un file ordinario"};
    struct stat fs {};
    const bool fileThere = ::fstatat(dir, name.c_str(), &fs, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(fs.st_mode);
    const uid_t me = ::geteuid();
    if (js.st_uid != me && !(me == 0 && fileThere && js.st_uid == fs.st_uid))
        return {Left::Alone, "appartiene a un altro utente (" + accountName(js.st_uid) + ")"};
    if ((js.st_mode & 07777) != 0600)
        return {Left::Alone, "i suoi permessi sono " + modeText(js.st_mode) +
                                 ", non 0600 (un giornale del programma lo legge solo chi l'ha scritto)"};
    if (js.st_nlink != 1) return {Left::Alone, "ha più di un nome"};
    const Fd journal(::openat(dir, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!journal) return {Left::Alone, "non si può leggere (" + reasonOf(errno) + ")"};
    struct stat jo {};
    if (::fstat(journal.get(), &jo) != 0 || jo.st_ino != js.st_ino || jo.st_dev != js.st_dev) return {Left::Busy, {}};
    if (heldByOther(journal.get())) return {Left::Busy, {}};
    const std::optional<JournalHeader> h = readJournal(journal.get(), jo.st_size);
    if (!h)
        return {Left::Alone, journalOfAnotherVersion(journal.get())
                                 ? "è stato scritto da un'altra versione del programma, che sola sa leggerlo"
                                 : "è incompleto o danneggiato"};
    const Outcome replaced{Left::Alone, "il file a quel nome non è più quello della scrittura interrotta (è stato "
                                        "sostituito o tolto dopo)"};
    if (!fileThere || std::uint64_t(fs.st_ino) != h->inode) return replaced;

    // The new content, in the piece the journal names, when it is whole.
    const std::string freshName = pieceName(name, std::string(h->piece, IdLength));
    Fd fresh(::openat(dir, freshName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat ps {};
    if (fresh) {
        const std::optional<PieceName> p = pieceOf(freshName);
        const bool whole = ::fstat(fresh.get(), &ps) == 0 && S_ISREG(ps.st_mode) && ps.st_nlink == 1 &&
                           ps.st_uid == js.st_uid && std::uint64_t(ps.st_size) == h->newSize && p &&
                           pieceCheck(p->random, ps.st_ino) == p->check &&
                           checksumOf(fresh.get(), 0, ps.st_size) == std::optional<std::uint64_t>(h->newSum);
        if (!whole) fresh = Fd();
    }

    const Fd file(::openat(dir, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) return {Left::Alone, "il file non si può scrivere (" + reasonOf(errno) + ")"};
    struct stat now {};
    if (::fstat(file.get(), &now) != 0 || std::uint64_t(now.st_ino) != h->inode) return {Left::Busy, {}};
    if (!lockHeld && heldByOther(file.get())) return {Left::Busy, {}};
    // A file made since at that name may have been given the same inode
    // number: its birth time or generation tells it, where the file system
    // keeps either; where it keeps neither, nothing tells it.
    const FileMarks marks = marksOf(file.get());
    const std::uint32_t compared = marks.known & h->marksKnown;
    if (((compared & MarkBirth) &&
         (marks.birthSeconds != h->birthSeconds || marks.birthNanoseconds != h->birthNanoseconds)) ||
        ((compared & MarkGeneration) && marks.generation != h->generation))
        return replaced;
    bool sameAsOld = false;
    bool sameAsNew = false;
    if (!leftByTheWrite(file.get(), now.st_size, journal.get(), *h, fresh ? fresh.get() : -1, sameAsOld, sameAsNew))
        return {Left::Alone, fresh ? "il file è stato cambiato dopo la scrittura interrotta"
                                   : "manca il contenuto nuovo che il giornale nomina, e il file non è più "
                                     "quello di prima della scrittura"};
    // The old content whole, or the new one (the write got to its end):
    // nothing to put back. Otherwise the old content goes back, unless the
    // file may be another one.
    if (!sameAsOld && !sameAsNew) {
        if (compared == 0)
            return {Left::Alone, "il file system non dice se il file a quel nome è ancora quello della scrittura "
                                 "interrotta o uno nuovo, fatto dopo al suo posto (non conserva né la data di "
                                 "nascita dei file né la loro generazione), e il programma non lo tocca"};
        int error = copyBytes(journal.get(), sizeof *h, file.get(), 0, off_t(h->oldSize));
        if (error == 0 && ::ftruncate(file.get(), off_t(h->oldSize)) != 0) error = errno;
        if (error == 0 && ::fsync(file.get()) != 0) error = errno;
        if (error != 0)
            return {Left::Alone, "il contenuto precedente non si è potuto rimettere (" + reasonOf(error) + ")"};
    }
    // The journal first: once it goes, the file is whole.
    removeIfSame(dir, entry, jo);
    if (fresh) removeIfSame(dir, freshName, ps);
    syncFolderAt(dir);
    return {Left::Done, {}};
}

std::string journalLeftText(const std::string& journal, const std::string& file, const std::string& why) {
    return "Il giornale " + journal + " non è stato applicato a " + file + ": " + why + ".";
}

// Removes the piece `entry` when it is one of the writer's own that no
// living writer holds: its check agrees with its inode, it has one name.
void removePiece(int dir, const std::string& entry, const PieceName& p) {
    const Fd piece(::openat(dir, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!piece || ::fstat(piece.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_nlink != 1 || pieceCheck(p.random, st.st_ino) != p.check || heldByOther(piece.get()))
        return;
    removeIfSame(dir, entry, st);
}

// Journals and pieces in the folder `dir` (named `shown`): of the file
// `only` names, or of any. Journals left alone are told in `told`.
void finishIn(int dir, const std::string& shown, const std::string* only, QStringList* told, bool lockHeld = false) {
    const std::vector<std::string> entries = hiddenEntries(dir);
    // Journals first: a file is whole before anything else is looked at.
    for (const std::string& entry : entries) {
        const std::string name = journalOf(entry);
        if (name.empty() || (only && name != *only)) continue;
        const Outcome o = recoverJournal(dir, name, lockHeld);
        if (o.left == Left::Alone && told)
            told->append(QString::fromStdString(journalLeftText(joined(shown, entry), joined(shown, name), o.why)));
    }
    // Pieces that a journal still there names are kept for it.
    std::set<std::string> named;
    for (const std::string& entry : entries) {
        const std::string name = journalOf(entry);
        if (name.empty() || (only && name != *only)) continue;
        const Fd journal(::openat(dir, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        JournalHeader h {};
        if (journal && readAllAt(journal.get(), reinterpret_cast<char*>(&h), sizeof h, 0) == 0)
            named.insert(pieceName(name, std::string(h.piece, IdLength)));
    }
    for (const std::string& entry : entries) {
        const std::optional<PieceName> p = pieceOf(entry);
        if (!p || (only && p->file != namePart(*only)) || named.count(entry)) continue;
        removePiece(dir, entry, *p);
    }
}

// Whether a file system is mounted at `name` in `dir` (a file bound over
// itself, say): a rename there is refused as busy.
bool mountedAt(int dir, const std::string& name) {
    struct statx sx {};
    return ::statx(dir, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx) == 0 &&
           (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

// ---- owner, group, mode and attributes ------------------------------------------

// The names of the extended attributes that `list` gives (flistxattr or
// listxattr); none where the file system keeps none.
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
// lists among them) and mode of the file `name` as it stands in `dir`
// (`old`, looked at there), its attributes read through a descriptor of
// that very file; false when any of them cannot be given.
bool carryAttributes(int dir, const std::string& name, const struct stat& old, int fd) {
    Fd source(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    std::string throughProc;  // a file that may not be read: through its name in /proc
    if (!source) {
        source = Fd(::openat(dir, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!source) return false;
        throughProc = "/proc/self/fd/" + std::to_string(source.get());
    }
    struct stat st {};
    if (::fstat(source.get(), &st) != 0 || st.st_ino != old.st_ino || st.st_dev != old.st_dev) return false;
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    const auto wanted = attributeNames([&](char* list, std::size_t size) {
        return throughProc.empty() ? ::flistxattr(source.get(), list, size) : ::listxattr(throughProc.c_str(), list, size);
    });
    const auto had = attributeNames([&](char* list, std::size_t size) { return ::flistxattr(fd, list, size); });
    if (!wanted || !had) return false;
    for (const std::string& attribute : *had)
        if (std::find(wanted->begin(), wanted->end(), attribute) == wanted->end() &&
            ::fremovexattr(fd, attribute.c_str()) != 0)
            return false;
    auto get = [&](const std::string& attribute, char* value, std::size_t size) {
        return throughProc.empty() ? ::fgetxattr(source.get(), attribute.c_str(), value, size)
                                   : ::getxattr(throughProc.c_str(), attribute.c_str(), value, size);
    };
    for (const std::string& attribute : *wanted) {
        const ssize_t size = get(attribute, nullptr, 0);
        if (size < 0) return false;
        std::vector<char> value(std::size_t(size) + 1);
        const ssize_t got = get(attribute, value.data(), std::size_t(size));
        if (got < 0 || ::fsetxattr(fd, attribute.c_str(), value.data(), std::size_t(got), 0) != 0) return false;
    }
    // Last: a change of owner clears the set-id bits, an access list sets
    // the group's.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Pieces are gathered up to this size before they are written.
constexpr std::size_t BufferSize = 64 * 1024;

// The name of a file for the system calls.
std::string localFileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// ---- the private file ------------------------------------------------------------

// A file in a folder for content on its way: unnamed while the file system
// allows, otherwise a piece of its own name; locked by this writer either
// way, and gone with it unless it was put in place.
struct ReplacingFile::Piece {
    Fd fd;
    int dir = -1;       // the folder it is made in, held open by its Place
    std::string file;   // the name of the file it is for
    std::string named;  // its name in the folder while it has one
    ~Piece() {
        struct stat st {};
        if (!named.empty() && ::fstat(fd.get(), &st) == 0) removeIfSame(dir, named, st);
    }

    // A new piece in `dir` for the file `file`, with the permissions `mode`
    // (the umask applies); FileError naming `target`.
    static std::unique_ptr<Piece> make(int dir, const std::string& file, const std::string& target, mode_t mode) {
        auto piece = std::make_unique<Piece>();
        piece->dir = dir;
        piece->file = file;
        piece->fd = Fd(::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (piece->fd) {
            lockNew(piece->fd.get());
            return piece;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail("Impossibile creare un file accanto a", target, errno);
        // A file system without unnamed files: made under the mark and a
        // random number alone, a name the clean-up never takes, then at once
        // named as a piece whose check agrees with its inode.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::uint32_t random = randomNumber();
            const std::string first = "." + namePart(file) + std::string(PieceMark) + hex8(random);
            // O_EXCL with O_CREAT never follows a link, a dangling one included.
            Fd fd(::openat(dir, first.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!fd) {
                if (errno == EEXIST) continue;
                fail("Impossibile creare un file accanto a", target, errno);
            }
            lockNew(fd.get());
            struct stat st {};
            const std::string checked = ::fstat(fd.get(), &st) == 0 ? pieceName(file, pieceId(random, st.st_ino)) : "";
            if (checked.empty() || !renamedNoReplace(dir, first, checked)) {
                const int error = errno;
                ::unlinkat(dir, first.c_str(), 0);
                if (error == EEXIST) continue;
                fail("Impossibile creare un file accanto a", target, error);
            }
            piece->fd = std::move(fd);
            piece->named = checked;
            return piece;
        }
        fail("Impossibile creare un file accanto a", target, EEXIST);
    }

    // Gives the piece the name `name` in its folder where nothing stands
    // there; false, with errno (EEXIST when something does), otherwise.
    bool nameAs(const std::string& name) {
        if (named.empty()) {
            if (::linkat(fd.get(), "", dir, name.c_str(), AT_EMPTY_PATH) != 0) {
                if (errno == EEXIST) return false;
                // Without the right to link a descriptor: through its name in /proc.
                const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
                if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
            }
        } else if (!renamedNoReplace(dir, named, name)) {
            return false;
        }
        named = name;
        return true;
    }

    // Named as a piece of its file, its check agreeing with its inode (when
    // it has no name yet).
    void nameChecked(const std::string& target) {
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) fail("Impossibile creare un file accanto a", target, errno);
        for (int attempt = 0; named.empty(); ++attempt) {
            if (nameAs(pieceName(file, pieceId(randomNumber(), st.st_ino)))) return;
            if (errno != EEXIST || attempt == 100) failWrite("Impossibile creare un file accanto a", target, errno);
        }
    }

    // The id its name carries.
    std::string id() const { return named.substr(named.size() - IdLength); }
};

namespace {

// ---- files left damaged, to put back at the next start ------------------------------

constexpr const char* ListName = "interrupted-writes";
constexpr off_t LongestList = 1 << 20;

// The folder `name` in `folder`, made (0700) when `make` and missing, never
// through a link; nothing unless it is this user's.
Fd ownFolderIn(int folder, const std::string& name, bool make) {
    Fd own(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!own && errno == ENOENT && make && ::mkdirat(folder, name.c_str(), 0700) == 0)
        own = Fd(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!own || ::fstat(own.get(), &st) != 0 || st.st_uid != ::geteuid()) return {};
    return own;
}

// The folder `path`, open, when it is this user's (reached as placeIn
// reaches a folder); nothing otherwise.
Fd ownFolder(const QString& path) {
    if (!QDir::isAbsolutePath(path)) return {};
    Fd folder = folderOpen(localFileName(path));
    struct stat st {};
    if (!folder || ::fstat(folder.get(), &st) != 0 || st.st_uid != ::geteuid()) return {};
    return folder;
}

// The program's folder in the user's own state folder, made when `make`:
// nothing unless it is this user's and no one else's. The state folder is
// the environment's ($XDG_STATE_HOME, else ~/.local/state) only while the
// environment names folders of the user the process runs as; otherwise (the
// superuser run with a user's environment) it is under the home the
// account names. Folders are made one name at a time, never through a link.
Fd stateFolder(bool make) {
    Fd state = ownFolder(qEnvironmentVariable("XDG_STATE_HOME"));
    if (!state) {
        Fd home = ownFolder(qEnvironmentVariable("HOME"));
        if (!home)
            if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir)
                home = ownFolder(QFile::decodeName(pw->pw_dir));
        if (!home) return {};
        const Fd local = ownFolderIn(home.get(), ".local", make);
        if (local) state = ownFolderIn(local.get(), "state", make);
    }
    if (!state) return {};
    Fd own = ownFolderIn(state.get(), "orvandi", make);
    struct stat st {};
    if (!own || ::fstat(own.get(), &st) != 0 || (st.st_mode & 077) != 0) return {};
    return own;
}

// The files listed as damaged: the list is read only when it is a regular
// file of this user's, with one name.
std::vector<std::string> readList(int folder) {
    std::vector<std::string> files;
    const Fd list(::openat(folder, ListName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!list || ::fstat(list.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_nlink != 1 || st.st_size > LongestList)
        return files;
    std::string bytes(std::size_t(st.st_size), '\0');
    if (readAllAt(list.get(), bytes.data(), bytes.size(), 0) != 0) return files;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', at), bytes.size());
        if (end > at) files.push_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    return files;
}

// Writes the list whole (none: no list); false on a fault.
bool writeList(int folder, const std::vector<std::string>& files) {
    if (files.empty()) {
        const bool gone = ::unlinkat(folder, ListName, 0) == 0 || errno == ENOENT;
        syncFolderAt(folder);
        return gone;
    }
    std::string bytes;
    for (const std::string& file : files) bytes += file + '\0';
    try {
        auto piece = ReplacingFile::Piece::make(folder, ListName, ListName, 0600);
        if (writeAllAt(piece->fd.get(), bytes.data(), bytes.size(), 0) != 0 || ::fsync(piece->fd.get()) != 0)
            return false;
        piece->nameChecked(ListName);
        if (::renameat(folder, piece->named.c_str(), folder, ListName) != 0) return false;
        piece->named.clear();
    } catch (const FileError&) {
        return false;
    }
    syncFolderAt(folder);
    return true;
}

// The path of the file `name` in `dir` as the system knows it (no link on
// the way); empty where the folder is gone.
std::string realPathOf(int dir, const std::string& name) {
    std::vector<char> buffer(PATH_MAX + 1);
    const std::string self = "/proc/self/fd/" + std::to_string(dir);
    const ssize_t n = ::readlink(self.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || std::size_t(n) >= buffer.size() || buffer[0] != '/') return {};
    const std::string folder(buffer.data(), std::size_t(n));
    if (folder.ends_with(" (deleted)")) return {};
    return joined(folder, name);
}

// Lists the file `name` in `dir` (`listed`), or strikes it off, so that
// the next start puts back what a kill leaves of a write in place; false
// where the list cannot be written.
bool listForTheNextStart(int dir, const std::string& name, bool listed) {
    const std::string path = realPathOf(dir, name);
    if (path.empty()) return false;
    const Fd folder = stateFolder(listed);
    if (!folder || !lockWaiting(folder.get())) return false;
    std::vector<std::string> files = readList(folder.get());
    const auto at = std::find(files.begin(), files.end(), path);
    if (listed == (at != files.end())) return true;
    if (listed)
        files.push_back(path);
    else
        files.erase(at);
    return writeList(folder.get(), files);
}

// Whether `a` and `b` are one folder.
bool sameFolder(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Puts back the files listed wherever they are (through their journals,
// which must be such as may be applied), and keeps listed only those whose
// journals are held or left alone; those left alone are told in `told`,
// but for those of the folder `told` was made for (`finished`, -1: none).
void finishListed(QStringList& told, int finished) {
    const Fd folder = stateFolder(false);
    if (!folder || !lockWaiting(folder.get())) return;
    const std::vector<std::string> files = readList(folder.get());
    if (files.empty()) return;
    std::vector<std::string> still;
    for (const std::string& path : files) {
        int hops = 0;
        Place place;
        try {
            place = placeIn(AT_FDCWD, path, {}, false, hops);
        } catch (const WalkError&) {
            continue;  // its folder is gone
        }
        const Outcome o = recoverJournal(place.dir(), place.name, false);
        if (o.left == Left::Busy) still.push_back(path);
        if (o.left != Left::Alone) continue;
        still.push_back(path);
        if (finished < 0 || !sameFolder(place.dir(), finished))
            told.append(QString::fromStdString("Dopo una scrittura non finita di " + path + ": " +
                                               journalLeftText(place.shown(journalName(place.name)), path, o.why)));
    }
    if (still != files) writeList(folder.get(), still);
}

// At most `count` bytes of `fd` from `offset` (fewer only at its end);
// FileError naming `target` on a fault.
QByteArray readAt(int fd, qint64 offset, qint64 count, const std::string& target) {
    QByteArray bytes(count, Qt::Uninitialized);
    qint64 got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, bytes.data() + got, std::size_t(count - got), off_t(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(75, "Impossibile leggere " + target + ": " + reasonOf(errno));
        }
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

QByteArray readAsReplaced(const QString& path, qint64 count) {
    const std::string target = localFileName(path);
    const Place place = placeOf(target, true, "leggere");
    refuseUnfollowedLink(place, target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat st {};
        if (::fstatat(place.dir(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return {};
            fail("Impossibile leggere", target, errno);
        }
        if (S_ISLNK(st.st_mode)) return {};  // a link to nowhere: no file
        if (!S_ISREG(st.st_mode))
            throw FileError(75, "Impossibile leggere " + target + ": " + notRegularReason(S_ISDIR(st.st_mode)).toStdString());
        const Fd file(::openat(place.dir(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file) {
            if (errno == ENOENT || errno == ELOOP) continue;  // replaced meanwhile
            fail("Impossibile leggere", target, errno);
        }
        // Never half of a write in place: read under the writers' lock.
        if (!lockWaiting(file.get(), LOCK_SH))
            throw FileError(75, "Impossibile leggere " + target + BusyText);
        struct stat held {};
        struct stat now {};
        if (::fstat(file.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
            ::fstatat(place.dir(), place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_ino != held.st_ino ||
            now.st_dev != held.st_dev)
            continue;  // replaced while it was being locked: the new one
        return readAt(file.get(), 0, count, target);
    }
    throw FileError(75, "Impossibile leggere " + target + BusyText);
}

ReplacingFile::ReplacingFile(const QString& target, Lock lock) : ReplacingFile(localFileName(target), lock) {}

ReplacingFile::ReplacingFile(const std::string& target, Lock lock)
    : target_(target), place_(std::make_unique<Place>(placeOf(target, true))) {
    const int dir = place_->dir();
    const std::string& name = place_->name;
    struct stat old {};
    const bool exists = ::fstatat(dir, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(old.st_mode)) fail("Impossibile scrivere", target_, EISDIR);
    if (exists && S_ISREG(old.st_mode) && ::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) != 0)
        fail("Impossibile scrivere", target_, errno);
    if (lock == Lock::FromNow) {
        // What the name leads to must be read: a link the writer does not
        // follow is refused (what stands at the name is what is read and
        // replaced), and so is a pipe or a device, as any reader of a
        // user's file does.
        refuseUnfollowedLink(*place_, target_);
        if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
            throw FileError(75, "Impossibile leggere " + target_ + ": " + notRegularReason(false).toStdString());
        holdLock();
    }
    try {
        // What killed writes of this file left beside it.
        finishIn(dir, place_->folderShown, &name, nullptr, lockedFile_);
        piece_ = Piece::make(dir, name, target_, 0666);
    } catch (...) {
        discard();
        throw;
    }
}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard() noexcept {
    piece_.reset();
    buffer_.clear();
    if (lock_ >= 0) ::close(std::exchange(lock_, -1));
}

void ReplacingFile::failWriting(const char* what, int error) {
    discard();
    failWrite(what, target_, error);
}

void ReplacingFile::pieceOnDiskNamed() {
    if (::fsync(piece_->fd.get()) != 0) failWriting("Impossibile scrivere sul disco", errno);
    try {
        piece_->nameChecked(target_);
    } catch (...) {
        discard();
        throw;
    }
}

void ReplacingFile::holdLock() {
    if (lock_ >= 0) return;
    HeldLock held = takeLock(place_->dir(), place_->name, target_);
    lockedFile_ = held.file;
    unreadable_ = held.unreadable;
    lock_ = held.fd.release();
}

QByteArray ReplacingFile::readOld(qint64 count) {
    if (lock_ < 0) throw FileError(75, "Impossibile leggere " + target_ + ": il file non è stato riservato alla "
                                       "scrittura prima della lettura");
    if (!lockedFile_ || count <= 0) return {};
    if (unreadable_ != 0) throw FileError(75, "Impossibile leggere " + target_ + ": " + reasonOf(unreadable_));
    QByteArray bytes = readAt(lock_, readAt_, count, target_);
    readAt_ += bytes.size();
    return bytes;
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
    if (buffer_.size() + bytes.size() > BufferSize) {
        flushBuffer();
        if (bytes.size() >= BufferSize) {
            writeOut(bytes);
            return;
        }
    }
    buffer_.append(bytes);
}

void ReplacingFile::commit() {
    flushBuffer();
    try {
        holdLock();
    } catch (...) {
        discard();
        throw;
    }
    const int dir = place_->dir();
    const std::string& name = place_->name;
    // The old file as it stands in its folder now, under the lock.
    struct stat old {};
    const bool exists = ::fstatat(dir, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(old.st_mode)) failWriting("Impossibile scrivere", EISDIR);
    // A rename would split a file with several names, or leave one that is
    // not what it was; nothing is renamed over a file mounted at its name.
    if (exists && S_ISREG(old.st_mode) &&
        (old.st_nlink > 1 || mountedAt(dir, name) || !carryAttributes(dir, name, old, piece_->fd.get())))
        commitInPlace();
    else
        commitByRename();
}

void ReplacingFile::commitByRename() {
    const int dir = place_->dir();
    // Named only now, for the rename, and locked all along.
    pieceOnDiskNamed();
    if (::renameat(dir, piece_->named.c_str(), dir, place_->name.c_str()) != 0) {
        const int error = errno;
        const std::string what = "Impossibile rinominare " + place_->shown(piece_->named) + " in";
        discard();
        fail(what, target_, error);
    }
    piece_->named.clear();
    discard();
    syncFolderAt(dir);
}

void ReplacingFile::commitInPlace() {
    const int dir = place_->dir();
    const std::string& name = place_->name;
    const std::string journalShown = place_->shown(journalName(name));
    auto refuse = [&](const std::string& why) {
        discard();
        throw FileError(75, "Impossibile scrivere " + target_ + ": accanto al file c'è " + journalShown +
                                ", che il programma non applica: " + why + ". Se il contenuto attuale del file è "
                                "quello giusto, eliminare o spostare " + journalShown +
                                " (o farlo fare a chi ne ha il permesso) e riprovare.");
    };
    const Fd file(::openat(dir, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) failWriting("Impossibile aprire", errno);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) failWriting("Impossibile aprire", errno);
    if (!S_ISREG(st.st_mode)) failWriting("Impossibile scrivere", EINVAL);
    struct stat locked {};
    if (!lockedFile_ || ::fstat(lock_, &locked) != 0 || locked.st_ino != st.st_ino || locked.st_dev != st.st_dev) {
        // Replaced since the lock was taken, by a program that takes none.
        discard();
        throw FileError(75, "Impossibile scrivere " + target_ + BusyText);
    }
    // A write of this file killed midway is undone first, so that what is
    // kept below as the old content is never a half-written one.
    const Outcome before = recoverJournal(dir, name, true);
    if (before.left == Left::Busy) {
        discard();
        throw FileError(75, "Impossibile scrivere " + target_ + BusyText);
    }
    if (before.left == Left::Alone) refuse(before.why);
    if (::fstat(file.get(), &st) != 0) failWriting("Impossibile aprire", errno);

    // The new content under a name of its own, on the disk: whoever puts
    // the file back compares it with the new content.
    pieceOnDiskNamed();

    // The old content, whole and on the disk, before the file is touched;
    // private to this writer.
    std::unique_ptr<Piece> journal;
    try {
        journal = Piece::make(dir, name, target_, 0600);
    } catch (...) {
        discard();
        throw;
    }
    const std::optional<std::uint64_t> oldSum = checksumOf(file.get(), 0, st.st_size);
    const std::optional<std::uint64_t> newSum = checksumOf(piece_->fd.get(), 0, off_t(written_));
    int kept = ::fchmod(journal->fd.get(), 0600) == 0 ? 0 : errno;
    if (kept == 0 && (!oldSum || !newSum)) kept = EIO;
    JournalHeader h {};
    if (kept == 0) {
        std::memcpy(h.magic, JournalMagic, sizeof h.magic);
        h.inode = std::uint64_t(st.st_ino);
        const FileMarks marks = marksOf(file.get());
        h.marksKnown = marks.known;
        h.generation = marks.generation;
        h.birthSeconds = marks.birthSeconds;
        h.birthNanoseconds = marks.birthNanoseconds;
        h.oldSize = std::uint64_t(st.st_size);
        h.newSize = std::uint64_t(written_);
        h.oldSum = *oldSum;
        h.newSum = *newSum;
        const std::string id = piece_->id();
        std::memcpy(h.piece, id.data(), IdLength);
        h.headerSum = headerSumOf(h);
        kept = writeAllAt(journal->fd.get(), reinterpret_cast<const char*>(&h), sizeof h, 0);
    }
    if (kept == 0) kept = copyBytes(file.get(), 0, journal->fd.get(), sizeof h, st.st_size);
    if (kept == 0 && ::fsync(journal->fd.get()) != 0) kept = errno;
    if (kept != 0) {
        journal.reset();
        failWriting("Impossibile scrivere accanto a", kept);
    }
    if (!journal->nameAs(journalName(name))) {
        const int error = errno;
        journal.reset();
        if (error == EEXIST) refuse("vi è comparso durante la scrittura");
        failWriting("Impossibile creare un file accanto a", error);
    }
    syncFolderAt(dir);
    // Listed before it is touched: the next start puts back what a kill
    // leaves, wherever the file is.
    const bool listed = listForTheNextStart(dir, name, true);
    if (journalMade()) journalMade()();

    // The new content over the old.
    int error = copyBytes(piece_->fd.get(), 0, file.get(), 0, off_t(written_));
    if (error == 0 && ::ftruncate(file.get(), off_t(written_)) != 0) error = errno;
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (error != 0) {
        // The old content back, and the journal with it; or, where the
        // failure came before any of the old content was changed, nothing
        // to put back.
        const off_t size = st.st_size;
        struct stat now {};
        const bool whole =
            (copyBytes(journal->fd.get(), sizeof h, file.get(), 0, size) == 0 && ::ftruncate(file.get(), size) == 0 &&
             ::fsync(file.get()) == 0) ||
            (::fstat(file.get(), &now) == 0 && now.st_size == size && checksumOf(file.get(), 0, size) == oldSum);
        if (whole) {
            journal.reset();
            if (listed) listForTheNextStart(dir, name, false);
            failWriting("Impossibile scrivere", error);
        }
        // Even that failed: the journal and the new content stay for the
        // putting back, at the next start wherever the file is, once listed.
        journal->named.clear();
        piece_->named.clear();
        discard();
        const std::string damaged =
            "\r\nIl file è rimasto scritto a metà (danneggiato) e non è stato possibile rimettervi "
            "il contenuto precedente, che è conservato in " + journalShown + ": sarà rimesso " +
            (listed ? "al prossimo avvio del programma." : "alla prossima scrittura di questo file.");
        if (isDiskFullError(error)) throw FileError(dberr::DiskFull, dbErrorText(dberr::DiskFull, target_) + damaged);
        throw FileError(75, "Impossibile scrivere " + target_ + ": " + reasonOf(error) + damaged);
    }
    // The journal goes first: the file is whole and new.
    journal.reset();
    discard();
    syncFolderAt(dir);
    if (listed) listForTheNextStart(dir, name, false);
}

void ReplacingFile::commitNew() {
    flushBuffer();
    const int dir = place_->dir();
    if (::fsync(piece_->fd.get()) != 0) failWriting("Impossibile scrivere sul disco", errno);
    // In place only where nothing stands, a link to nowhere included.
    struct stat st {};
    int error = ::fstatat(dir, place_->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? EEXIST : 0;
    if (error == 0 && !piece_->nameAs(place_->name)) error = errno;
    if (error == 0) piece_->named.clear();
    discard();
    if (error == EEXIST) throw FileError(58, "Il file esiste già: " + target_);
    if (error != 0) fail("Impossibile creare", target_, error);
    syncFolderAt(dir);
}

void writeFileReplacing(const QString& target, const QByteArray& bytes) {
    ReplacingFile file(target);
    file.write(bytes);
    file.commit();
}

QStringList finishKilledWrites(const std::string& folder) {
    QStringList told;
    const Fd dir = folderOpen(folder);
    if (dir) finishIn(dir.get(), folder, nullptr, &told);
    finishListed(told, dir ? dir.get() : -1);
    return told;
}

ScopedJournalMade::ScopedJournalMade(std::function<void()> then) : previous_(std::move(journalMade())) {
    journalMade() = std::move(then);
}

ScopedJournalMade::~ScopedJournalMade() { journalMade() = std::move(previous_); }

ScopedNoFileMarks::ScopedNoFileMarks() : previous_(std::exchange(marksHidden(), true)) {}

ScopedNoFileMarks::~ScopedNoFileMarks() { marksHidden() = previous_; }

void syncFolder(const std::string& folder) noexcept {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace orvandi
