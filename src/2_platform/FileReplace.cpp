#include "2_platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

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

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Impossibile scrivere", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

void flushFile(const std::string& path) { sync(path, O_RDONLY); }

void replaceFile(const std::string& replacement, const std::string& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::perms perms = fs::status(target, ec).permissions();
    if (ec) throw FileError(75, "Impossibile leggere " + target + ": " + systemErrorText(ec).toStdString());
    fs::permissions(replacement, perms, fs::perm_options::replace, ec);
    if (ec) throw FileError(75, "Impossibile impostare i permessi di " + replacement + ": " + systemErrorText(ec).toStdString());
    fs::rename(replacement, target, ec);
    if (ec) throw FileError(75, "Impossibile rinominare " + replacement + " in " + target + ": " + systemErrorText(ec).toStdString());
    syncFolderOf(target);
}

void createNewFile(const std::string& path) {
    const int fd = ::open(path.c_str(), kNewFileFlags, 0600);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) throw FileError(58, "Il file esiste gi\u00E0: " + path);
        fail("Impossibile creare", path, error);
    }
    ::close(fd);
}

void writeFileReplacing(const std::string& target, std::string_view bytes) {
    struct stat old {};
    bool keepMode = false;
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::access(target.c_str(), W_OK) != 0) fail("Impossibile scrivere", target, errno);
        keepMode = true;
    }
    std::string privatePath;
    int fd = createPrivateFileBeside(target, privatePath);
    try {
        writeAll(fd, bytes, privatePath);
        if (keepMode && ::fchmod(fd, old.st_mode & 07777) != 0) fail("Impossibile impostare i permessi di", privatePath, errno);
        if (::fsync(fd) != 0) fail("Impossibile scrivere sul disco", privatePath, errno);
        const int rc = ::close(fd);
        fd = -1;
        if (rc != 0) fail("Impossibile scrivere", privatePath, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(privatePath.c_str());
        throw;
    }
    if (::rename(privatePath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(privatePath.c_str());
        fail("Impossibile rinominare " + privatePath + " in", target, error);
    }
    syncFolderOf(target);
}

}  // namespace orvandi
