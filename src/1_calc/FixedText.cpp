/*
 * Counts and cuts UTF-8 text by code points, taking every byte not of the form 10xxxxxx as the
 * start of a character. On that it builds the fixed-width padded form and a trim of blanks only.
 */
#include "1_calc/FixedText.h"

namespace orvandi {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

std::string utf8Left(std::string_view s, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            // Stops at the lead byte of character n + 1, so a multibyte sequence is never split.
            // Text with n characters or fewer is returned whole.
            if (count == n) return std::string(s.substr(0, i));
            ++count;
        }
    }
    return std::string(s);
}

std::string fixedWidth(std::string_view s, std::size_t n) {
    std::string out = utf8Left(s, n);
    std::size_t len = utf8Length(out);
    if (len < n) out.append(n - len, ' ');
    return out;
}

std::string trimBlanks(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace orvandi
