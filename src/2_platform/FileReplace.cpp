#include "2_platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <QFile>

#include "2_platform/DbError.h"
#include "2_platform/RecordFile.h"
#include "2_platform/SystemErrorText.h"

namespace orvandi {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw FileError(75, what + " " + path + ": " + systemErrorText(error).toStdString());
}

void sync(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) fail("Impossibile aprire", path, errno);
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0) fail("Impossibile scrivere sul disco", path, error);
}

// The folder's entries on the disk as well (best effort: the rename itself
// has happened).
void syncFolderOf(const std::string& path) {
    try {
        const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
        sync(folder.string(), O_RDONLY | O_DIRECTORY);
    } catch (const std::exception&) {
    }
}

// O_EXCL with O_CREAT never follows a link, a dangling one included.
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// A new file beside `target` under a name of its own; its descriptor, and
// its path in `privatePath`.
int createPrivateFileBeside(const std::string& target, std::string& privatePath) {
    const std::filesystem::path t(target);
    const std::filesystem::path folder = t.has_parent_path() ? t.parent_path() : std::filesystem::path(".");
    std::random_device random;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (int i = 0; i < 8; ++i) suffix += kDigits[digit(random)];
        privatePath = (folder / ("." + t.filename().string() + "." + suffix)).string();
        // Created as any new file is (the umask applies): the final file
        // has the permissions of a file written in place.
        const int fd = ::open(privatePath.c_str(), kNewFileFlags, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) fail("Impossibile creare un file accanto a", target, errno);
    }
    fail("Impossibile creare un file accanto a", target, EEXIST);
}

[[noreturn]] void failWrite(const char* what, const std::string& target, int error) {
    if (isDiskFullError(error)) throw FileError(dberr::DiskFull, dbErrorText(dberr::DiskFull, target));
    fail(what, target, error);
}

// Writes every byte, or throws naming `target`.
void writeAll(int fd, std::string_view bytes, const std::string& target) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            failWrite("Impossibile scrivere", target, errno);
        }
        // Nothing written and no reason given: no room.
        if (n == 0) failWrite("Impossibile scrivere", target, ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Pieces are gathered up to this size before they are written.
constexpr std::size_t kBufferSize = 64 * 1024;

// The name of a file for the system calls.
std::string localFileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void createNewFile(const std::string& path) {
    const int fd = ::open(path.c_str(), kNewFileFlags, 0600);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) throw FileError(58, "Il file esiste gi\u00E0: " + path);
        fail("Impossibile creare", path, error);
    }
    ::close(fd);
}

ReplacingFile::ReplacingFile(const QString& target) : ReplacingFile(localFileName(target)) {}

ReplacingFile::ReplacingFile(const std::string& target) : target_(target) {
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::access(target.c_str(), W_OK) != 0) fail("Impossibile scrivere", target, errno);
        keepMode_ = true;
        mode_ = old.st_mode & 07777;
    }
    fd_ = createPrivateFileBeside(target, private_);
}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!private_.empty()) ::unlink(private_.c_str());
    private_.clear();
    buffer_.clear();
}

void ReplacingFile::failWriting(const char* what, int error) {
    discard();
    failWrite(what, target_, error);
}

void ReplacingFile::writeOut(std::string_view bytes) {
    if (fd_ < 0) fail("Impossibile scrivere", target_, EBADF);
    try {
        writeAll(fd_, bytes, target_);
    } catch (...) {
        discard();
        throw;
    }
}

void ReplacingFile::flushBuffer() {
    writeOut(buffer_);
    buffer_.clear();
}

void ReplacingFile::write(std::string_view bytes) {
    if (fd_ < 0) fail("Impossibile scrivere", target_, EBADF);
    if (buffer_.size() + bytes.size() > kBufferSize) {
        flushBuffer();
        if (bytes.size() >= kBufferSize) {
            writeOut(bytes);
            return;
        }
    }
    buffer_.append(bytes);
}

void ReplacingFile::finishWriting() {
    flushBuffer();
    if (keepMode_ && ::fchmod(fd_, mode_) != 0) failWriting("Impossibile impostare i permessi di", errno);
    if (::fsync(fd_) != 0) failWriting("Impossibile scrivere sul disco", errno);
    const int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0) failWriting("Impossibile scrivere", errno);
}

void ReplacingFile::commit() {
    finishWriting();
    if (::rename(private_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        const std::string what = "Impossibile rinominare " + private_ + " in";
        discard();
        fail(what, target_, error);
    }
    private_.clear();
    syncFolderOf(target_);
}

void ReplacingFile::commitNew() {
    finishWriting();
    // In place only where nothing stands, a link to nowhere included; a
    // file system that cannot rename so gets a hard link, which fails alike.
    bool renamed = ::renameat2(AT_FDCWD, private_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0;
    int error = renamed ? 0 : errno;
    if (!renamed && (error == EINVAL || error == ENOSYS)) error = ::link(private_.c_str(), target_.c_str()) == 0 ? 0 : errno;
    if (renamed) private_.clear();
    discard();
    if (error == EEXIST) throw FileError(58, "Il file esiste gi\u00E0: " + target_);
    if (error != 0) fail("Impossibile creare", target_, error);
    syncFolderOf(target_);
}

void writeFileReplacing(const std::string& target, std::string_view bytes) {
    ReplacingFile file(target);
    file.write(bytes);
    file.commit();
}

void writeFileReplacing(const QString& target, const QByteArray& bytes) {
    ReplacingFile file(target);
    file.write(bytes);
    file.commit();
}

}  // namespace orvandi
