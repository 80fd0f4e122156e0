#pragma once
// Reading a file that the user or the settings name: only a regular file
// (through a link to one too) is read. A folder, a pipe, a socket or a
// device at the name is refused before anything is read from it, since
// reading a pipe can wait for ever and reading a device like /dev/zero
// never ends; the opening itself never waits. Faults are FileError 75
// naming the path, with the reason.
//
//     RegularFile ini(path);              // refused unless a regular file
//     QByteArray record = ini.read(325);  // at most 325 bytes
//
//     QByteArray text = readRegularFile(path, 1 << 30);  // whole, up to 1 GB
#include <QByteArray>
#include <QString>

#include "2_platform/FileError.h"

namespace orvandi {

// Why what stands at a name is not read as a file: a folder, or else a
// pipe or a device.
QString notRegularReason(bool folder);

class RegularFile {
public:
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Its size when it was opened.
    qint64 size() const { return size_; }
    // The next bytes, at most `count`; fewer only at the end of the file.
    QByteArray read(qint64 count);

private:
    QString path_;
    int fd_ = -1;
    qint64 size_ = 0;
};

// The whole content of a regular file of at most `limit` bytes; a larger
// one is refused (FileError 75 saying so) without being read.
QByteArray readRegularFile(const QString& path, qint64 limit);

}  // namespace orvandi
