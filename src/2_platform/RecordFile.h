#pragma once
// Files of fixed-length records (the old random-access files): records
// numbered from 1, each exactly recordLength bytes, text in Windows-1252.
//   RecordFile ini(PercorsoIni, 325);        // created when missing
//   RecordBuffer r = ini.read(1);            // bytes past the end read as 0
//   r.putText(0, 128, PercorsoDB);           // blank-padded, cut at 128
//   ini.write(1, r);
// Failures throw FileError with the old platform's error number.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <stdexcept>
#include <string>

#include "2_platform/TextArg.h"

namespace orvandi {

class FileError : public std::runtime_error {
public:
    FileError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    // 52 bad file name or number, 58 file already exists, 63 bad record
    // number, 75 path/file access error, 3026 disk full (FileReplace.h).
    int number() const { return number_; }

private:
    int number_;
};

// One record's bytes with text and number fields at fixed offsets.
class RecordBuffer {
public:
    explicit RecordBuffer(int length) : bytes_(length, '\0') {}
    explicit RecordBuffer(QByteArray bytes) : bytes_(std::move(bytes)) {}

    int length() const { return static_cast<int>(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }

    // Text in Windows-1252, left-aligned, blank-padded or cut to width bytes.
    void putText(int offset, int width, const TextArg& text);
    // The field's text as it stands (blanks kept); NUL bytes read as blanks.
    QString text(int offset, int width) const;
    std::string textUtf8(int offset, int width) const;

    // Little-endian numbers, as the old records stored them.
    void putInt16(int offset, std::int16_t v);
    void putInt32(int offset, std::int32_t v);
    void putDouble(int offset, double v);
    std::int16_t int16(int offset) const;
    std::int32_t int32(int offset) const;
    double float64(int offset) const;

private:
    void check(int offset, int width) const;
    QByteArray bytes_;
};

class RecordFile {
public:
    RecordFile() = default;
    // Opens the file for reading and writing, creating it when missing.
    RecordFile(const QString& path, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    void open(const QString& path, int recordLength);
    void close();
    bool isOpen() const;

    int recordLength() const { return length_; }
    // Records in the file, a last partial one included.
    int recordCount() const;
    // Record k (from 1): exactly recordLength bytes, bytes past the end as 0.
    RecordBuffer read(int record);
    // Writes record k, padded with blanks or cut to recordLength; writing
    // past the end extends the file (a gap is filled with 0 bytes).
    void write(int record, const RecordBuffer& data);
    void write(int record, const QByteArray& data);

private:
    std::unique_ptr<QFile> file_;
    int length_ = 0;
};

}  // namespace orvandi
