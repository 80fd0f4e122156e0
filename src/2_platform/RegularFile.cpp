/*
 * Opens a path without ever blocking, uses fstat to check that what it opened is a regular file,
 * and reads it in chunks of at most 1 MiB. Every fault throws FileError 75 with a message naming
 * the path. The constructor records the size at opening time. readRegularFile first rejects a file
 * already over the limit by that size. It then reads one byte past the limit, so a file that grew
 * after opening is rejected too.
 */
#include "2_platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "2_platform/SystemErrorText.h"

namespace orvandi {

namespace {

[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw FileError(75, QStringLiteral("Impossibile leggere %1: %2").arg(path, reason).toStdString());
}

// "1 GB", "64 KB", "325 byte".
QString sizeText(qint64 bytes) {
    struct Unit {
        qint64 size;
        const char* name;
    };
    // Units are tried from largest to smallest, and a unit is used only when it divides the size
    // exactly: 3145728 gives "3 MB", while 1536 is not a whole KB and gives "1536 byte".
    for (const Unit u : {Unit{1LL << 30, "GB"}, Unit{1LL << 20, "MB"}, Unit{1LL << 10, "KB"}})
        if (bytes >= u.size && bytes % u.size == 0) return QStringLiteral("%1 %2").arg(bytes / u.size).arg(u.name);
    return QStringLiteral("%1 byte").arg(bytes);
}

}  // namespace

RegularFile::RegularFile(const QString& path) : path_(path) {
    // Opening a pipe for reading would wait for a writer: not with O_NONBLOCK,
    // which changes nothing for a regular file.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) refuse(path, systemErrorText(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        // errno is saved before close, which can overwrite it. The descriptor is closed here
        // because the destructor does not run when the constructor throws.
        const int error = errno;
        ::close(fd_);
        refuse(path, systemErrorText(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd_);
        refuse(path, notRegularReason(S_ISDIR(st.st_mode)));
    }
    size_ = st.st_size;
}

QString notRegularReason(bool folder) {
    return folder ? QStringLiteral("è una cartella, non un file")
                  : QStringLiteral("non è un file ordinario (è una pipe o un dispositivo)");
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

QByteArray RegularFile::read(qint64 count) {
    QByteArray bytes;
    // Capped at size_ + 1, so read(325) on a 100-byte file reserves 101 bytes, not 325.
    bytes.reserve(std::min(count, size_ + 1));
    while (bytes.size() < count) {
        // The buffer grows by at most 1 MiB per call, so memory follows what is actually read, not
        // what was asked for.
        const qint64 chunk = std::min<qint64>(count - bytes.size(), 1 << 20);
        const qsizetype at = bytes.size();
        bytes.resize(at + chunk);
        const ssize_t n = ::read(fd_, bytes.data() + at, static_cast<size_t>(chunk));
        if (n < 0) {
            const int error = errno;
            bytes.resize(at);
            // On EINTR the buffer is shrunk back and the same chunk is asked for again.
            if (error == EINTR) continue;
            refuse(path_, systemErrorText(error));
        }
        // A short read keeps only its n bytes and loops. A read of 0 bytes means end of file.
        bytes.resize(at + n);
        if (n == 0) break;
    }
    return bytes;
}

QByteArray readRegularFile(const QString& path, qint64 limit) {
    RegularFile file(path);
    const QString tooLarge = QStringLiteral("il file supera %1").arg(sizeText(limit));
    if (file.size() > limit) refuse(path, tooLarge);
    // One byte more than allowed tells a file too large, even one that grew
    // since it was opened.
    QByteArray bytes = file.read(limit + 1);
    // With limit 1 << 30, a 1 GB file passes, but any byte read past it refuses the file.
    if (bytes.size() > limit) refuse(path, tooLarge);
    return bytes;
}

}  // namespace orvandi
