/*
 * Implements the record buffer with its little-endian number fields, and the file of fixed-length
 * records that buffers are read from and written to. A RecordFile must be opened before any count,
 * read or write, each of which otherwise throws FileError 52. Record k starts at byte (k - 1) ×
 * length, so record 1 starts at byte 0. A read pads a short or missing record with zero bytes. A
 * write pads with blanks and flushes each record at once.
 */
#include "2_platform/RecordFile.h"

#include <QtEndian>
#include <cstring>

#include "2_platform/Windows1252.h"

namespace orvandi {

void RecordBuffer::check(int offset, int width) const {
    if (offset < 0 || width < 0 || offset + width > bytes_.size())
        throw std::out_of_range("field outside the record");
}

void RecordBuffer::putText(int offset, int width, const TextArg& text) {
    check(offset, width);
    QByteArray b = toWindows1252(text.str()).left(width);
    b.append(QByteArray(width - b.size(), ' '));
    std::memcpy(bytes_.data() + offset, b.constData(), static_cast<std::size_t>(width));
}

QString RecordBuffer::text(int offset, int width) const {
    check(offset, width);
    QByteArray b = bytes_.mid(offset, width);
    b.replace('\0', ' ');
    return fromWindows1252(b);
}

std::string RecordBuffer::textUtf8(int offset, int width) const { return text(offset, width).toStdString(); }

void RecordBuffer::putInt16(int offset, std::int16_t v) {
    check(offset, 2);
    qToLittleEndian(v, bytes_.data() + offset);
}

void RecordBuffer::putInt32(int offset, std::int32_t v) {
    check(offset, 4);
    qToLittleEndian(v, bytes_.data() + offset);
}

void RecordBuffer::putDouble(int offset, double v) {
    check(offset, 8);
    std::uint64_t bits;
    // The double's bit pattern is copied into an integer so its byte order can be set; memcpy
    // copies the bits without reading through a pointer of another type.
    std::memcpy(&bits, &v, 8);
    qToLittleEndian(bits, bytes_.data() + offset);
}

std::int16_t RecordBuffer::int16(int offset) const {
    check(offset, 2);
    return qFromLittleEndian<std::int16_t>(bytes_.constData() + offset);
}

std::int32_t RecordBuffer::int32(int offset) const {
    check(offset, 4);
    return qFromLittleEndian<std::int32_t>(bytes_.constData() + offset);
}

double RecordBuffer::float64(int offset) const {
    check(offset, 8);
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(bytes_.constData() + offset);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

RecordFile::RecordFile(const QString& path, int recordLength) { open(path, recordLength); }

RecordFile::~RecordFile() { close(); }

void RecordFile::open(const QString& path, int recordLength) {
    // Reopening closes any previous file first. The new QFile is kept only once it has opened, so
    // a failure leaves no file open.
    close();
    if (recordLength <= 0) throw FileError(52, "lunghezza del record non valida");
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadWrite)) throw FileError(75, "impossibile aprire " + path.toStdString());
    file_ = std::move(file);
    length_ = recordLength;
}

void RecordFile::close() {
    if (file_) file_->close();
    file_.reset();
}

bool RecordFile::isOpen() const { return file_ && file_->isOpen(); }

int RecordFile::recordCount() const {
    if (!isOpen()) throw FileError(52, "file non aperto");
    // The count rounds up. With 325-byte records, a 650-byte file counts 2 records and a 651-byte
    // file counts 3.
    return static_cast<int>((file_->size() + length_ - 1) / length_);
}

RecordBuffer RecordFile::read(int record) {
    if (!isOpen()) throw FileError(52, "file non aperto");
    if (record < 1) throw FileError(63, "numero di record non valido");
    QByteArray bytes;
    const qint64 pos = static_cast<qint64>(record - 1) * length_;
    // A record that starts at or past the end reads nothing and comes back as all zeros. A record
    // cut short by the end keeps its bytes and is zero-padded.
    if (pos < file_->size() && file_->seek(pos)) bytes = file_->read(length_);
    bytes.append(QByteArray(length_ - bytes.size(), '\0'));
    return RecordBuffer(bytes);
}

void RecordFile::write(int record, const RecordBuffer& data) { write(record, data.bytes()); }

void RecordFile::write(int record, const QByteArray& data) {
    if (!isOpen()) throw FileError(52, "file non aperto");
    if (record < 1) throw FileError(63, "numero di record non valido");
    QByteArray bytes = data.left(length_);
    // Writes pad with blanks, while read pads with zeros.
    bytes.append(QByteArray(length_ - bytes.size(), ' '));
    const qint64 pos = static_cast<qint64>(record - 1) * length_;
    // Writing past the end first grows the file to the record's start. For example, writing record
    // 3 of 325-byte records into an empty file resizes it to 650 bytes.
    if (file_->size() < pos && !file_->resize(pos)) throw FileError(75, "impossibile estendere il file");
    // Flushing after every record makes each write reach the file before write returns.
    if (!file_->seek(pos) || file_->write(bytes) != bytes.size() || !file_->flush())
        throw FileError(75, "impossibile scrivere il file");
}

}  // namespace orvandi
