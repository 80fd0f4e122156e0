#pragma once
// One record of a file of fixed-length records, as the old program's
// settings file holds it: text fields at fixed offsets, one byte a
// character in Windows-1252, blank-padded or cut to their width.
//   RecordBuffer r(325);
//   r.putText(0, 128, PercorsoDB);           // blank-padded, cut at 128
//   QString nazione = r.text(256, 38);       // blanks kept
// A field that does not lie within the record throws std::out_of_range.
#include <QByteArray>
#include <QString>
#include <string>

#include "2_platform/TextArg.h"

namespace orvandi {

class RecordBuffer {
public:
    explicit RecordBuffer(int length) : bytes_(length, '\0') {}
    explicit RecordBuffer(QByteArray bytes) : bytes_(std::move(bytes)) {}

    const QByteArray& bytes() const { return bytes_; }

    // Text in Windows-1252, left-aligned, blank-padded or cut to width bytes.
    void putText(int offset, int width, const TextArg& text);
    // The field's text as it stands (blanks kept); NUL bytes read as blanks.
    QString text(int offset, int width) const;
    std::string textUtf8(int offset, int width) const;

private:
    void check(int offset, int width) const;
    QByteArray bytes_;
};

}  // namespace orvandi
