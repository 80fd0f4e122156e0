#pragma once
// Fixed-length text of the records: always exactly N characters, padded on
// the right with blanks, cut to its first N characters when longer.
// Text is held as UTF-8; the width counts characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvandi {

// Number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view s);
// The first n characters of a UTF-8 text.
std::string utf8Left(std::string_view s, std::size_t n);
// The text cut to n characters or padded on the right with blanks to n.
std::string fixedWidth(std::string_view s, std::size_t n);
// The text without blanks at either end (blanks only: like the system's Trim).
std::string trimBlanks(std::string_view s);

template <std::size_t N>
class FixedText {
public:
    FixedText() : text_(N, ' ') {}
    FixedText(std::string_view s) : text_(fixedWidth(s, N)) {}  // NOLINT: assignable from text
    FixedText(const char* s) : text_(fixedWidth(s, N)) {}       // NOLINT
    FixedText(const std::string& s) : text_(fixedWidth(s, N)) {}  // NOLINT

    FixedText& operator=(std::string_view s) { text_ = fixedWidth(s, N); return *this; }
    FixedText& operator=(const char* s) { text_ = fixedWidth(s, N); return *this; }
    FixedText& operator=(const std::string& s) { text_ = fixedWidth(s, N); return *this; }

    static constexpr std::size_t width = N;
    // The whole padded text, exactly N characters.
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT: reads as text
    // The text without its padding blanks.
    std::string trimmed() const { return trimBlanks(text_); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }

private:
    std::string text_;
};

}  // namespace orvandi
