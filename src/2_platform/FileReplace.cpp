#include "2_platform/FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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

}  // namespace

void flushFile(const std::string& path) { sync(path, O_RDONLY); }

void replaceFile(const std::string& replacement, const std::string& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::perms perms = fs::status(target, ec).permissions();
    if (ec) throw FileError(75, "Impossibile leggere " + target + ": " + systemErrorText(ec).toStdString());
    fs::permissions(replacement, perms, fs::perm_options::replace, ec);
    if (ec)
        throw FileError(75, "Impossibile impostare i permessi di " + replacement + ": " + systemErrorText(ec).toStdString());
    fs::rename(replacement, target, ec);
    if (ec)
        throw FileError(75, "Impossibile rinominare " + replacement + " in " + target + ": " +
                                systemErrorText(ec).toStdString());
    // The new entry of the folder, on the disk as well (best effort: the
    // rename itself has happened).
    try {
        const fs::path folder = fs::absolute(target).parent_path();
        sync(folder.string(), O_RDONLY | O_DIRECTORY);
    } catch (const FileError&) {
    }
}

}  // namespace orvandi
