#include "2_platform/Windows1252.h"

#include <QList>

namespace orvandi {

namespace {
// Code points of the bytes 0x80..0x9F; the unassigned ones keep their value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char32_t windows1252Char(int code) {
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0) return kHigh[code - 0x80];
    return static_cast<char32_t>(code);
}

int windows1252Code(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return '?';
}

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (char32_t ch : text.toUcs4()) out.append(static_cast<char>(windows1252Code(ch)));
    return out;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) out.append(QChar(static_cast<char16_t>(windows1252Char(static_cast<unsigned char>(b)))));
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8) {
    const QByteArray b = toWindows1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::string windows1252ToUtf8(std::string_view bytes) {
    return fromWindows1252(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))).toStdString();
}

}  // namespace orvandi
