#pragma once
// Text in the single-byte code page of the old program's files (Windows-1252)
// and the program's own text (UTF-8 in std::string, UTF-16 in QString).
// Converted here only. Characters that the code page lacks become "?".
// Files that may come in either encoding (an imported text) are read by
// textOfFile.
// The five byte values that the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) read as the control characters of the same number and
// write back to the same byte, so that any file reads and writes back
// byte for byte.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace orvandi {

QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);
// The first character of the text that the code page lacks (one that
// toWindows1252 would turn into "?"); nothing when every one fits.
std::optional<char32_t> firstCharOutsideWindows1252(const QString& text);

// The text of a file written either in UTF-8 or in the code page: UTF-8
// when all its bytes are well-formed UTF-8 (a byte-order mark at the start
// dropped), otherwise the code page, byte for byte. A file of plain ASCII
// reads alike either way.
QString textOfFile(const QByteArray& bytes);
// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// sequence cut short, no overlong form, no surrogate, nothing past U+10FFFF.
bool isWellFormedUtf8(std::string_view bytes);

// One character: its code (0..255) in the code page, '?' (63) when it has none.
int windows1252Code(char32_t ch);
// The character of a code 0..255.
char32_t windows1252Char(int code);

}  // namespace orvandi
