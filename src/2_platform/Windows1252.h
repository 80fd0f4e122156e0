#pragma once
// Text in the single-byte code page of the old program's files (Windows-1252)
// and the program's own text (UTF-8 in std::string, UTF-16 in QString).
// Converted here only. Characters that the code page lacks become "?".
// The five byte values that the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) read as the control characters of the same number and
// write back to the same byte, so that any file reads and writes back
// byte for byte.
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace orvandi {

QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

std::string utf8ToWindows1252(std::string_view utf8);
std::string windows1252ToUtf8(std::string_view bytes);

// One character: its code (0..255) in the code page, '?' (63) when it has none.
int windows1252Code(char32_t ch);
// The character of a code 0..255.
char32_t windows1252Char(int code);

}  // namespace orvandi
