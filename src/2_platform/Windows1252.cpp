/*
 * Converts between the single-byte code page and Unicode through one table for the bytes 0x80 to
 * 0x9F; every other byte is its own code point. textOfFile chooses, file by file, between UTF-8
 * and the code page, depending on whether isWellFormedUtf8 accepts all of the file's bytes.
 */
#include "2_platform/Windows1252.h"

#include <QList>

namespace orvandi {

namespace {
// Code points of the bytes 0x80..0x9F; the unassigned ones keep their value.
constexpr char16_t HighCharacters[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char32_t windows1252Char(int code) {
    // Only the low byte counts: 0x180 reads as 0x80.
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0) return HighCharacters[code - 0x80];
    return static_cast<char32_t>(code);
}

int windows1252Code(char32_t ch) {
    // Below 0x80 and from 0xA0 to 0xFF the code point and the byte are equal, so only the 32 table
    // entries need a search.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
    for (int i = 0; i < 32; ++i)
        if (HighCharacters[i] == ch) return 0x80 + i;
    // Any other character, including every one past U+00FF that the table lacks, becomes '?' (63).
    return '?';
}

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (char32_t ch : text.toUcs4()) out.append(static_cast<char>(windows1252Code(ch)));
    return out;
}

std::optional<char32_t> firstCharOutsideWindows1252(const QString& text) {
    for (char32_t ch : text.toUcs4())
        if (ch != U'?' && windows1252Code(ch) == '?') return ch;
    return std::nullopt;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    // Every code-page character fits one UTF-16 unit, so the narrowing cast loses nothing.
    for (char b : bytes) out.append(QChar(static_cast<char16_t>(windows1252Char(static_cast<unsigned char>(b)))));
    return out;
}

bool isWellFormedUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        const unsigned char b = at(i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte may take
        // (narrower after E0, ED, F0 and F4: overlong forms, surrogates and
        // code points past U+10FFFF).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) length = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else
            return false;
        // A sequence cut short at the end fails here: E2 as the last byte needs two more.
        if (n - i < length) return false;
        // Example: ED A0 80 would encode a surrogate; after ED the bound is 9F, so A0 fails.
        if (at(i + 1) < low || at(i + 1) > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return false;
        i += length;
    }
    return true;
}

QString textOfFile(const QByteArray& bytes) {
    if (!isWellFormedUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return fromWindows1252(bytes);
    // The byte-order mark is dropped only after the UTF-8 test, which it passes as a valid
    // three-byte sequence.
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return QString::fromUtf8(bytes.constData() + bom, bytes.size() - bom);
}

}  // namespace orvandi
