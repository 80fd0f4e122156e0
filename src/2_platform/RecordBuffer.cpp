/*
 * Implements the record's text fields. Each access is bounds-checked first; text is written as
 * Windows-1252 padded with blanks, and is read back with NUL bytes turned into blanks.
 */
#include "2_platform/RecordBuffer.h"

#include <cstring>
#include <stdexcept>

#include "2_platform/Windows1252.h"

namespace orvandi {

void RecordBuffer::check(int offset, int width) const {
    if (offset < 0 || width < 0 || offset + width > bytes_.size())
        throw std::out_of_range("field outside the record");
}

void RecordBuffer::putText(int offset, int width, const TextArg& text) {
    check(offset, width);
    QByteArray b = toWindows1252(text.str()).left(width);
    // After left(width), b is never longer than width, so the padding is zero or more bytes; "ab"
    // written into width 5 gains three blanks.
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

}  // namespace orvandi
