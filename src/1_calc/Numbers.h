#pragma once
// Conversions between numbers and texts as the program shows and reads
// them: the locale reading of typed numbers, the leading-number reading,
// whole-number rounding, the general number form and format patterns.
//
// The program's number format is Italian whatever the machine's locale:
// decimal comma, "." as group separator. It is fixed here, in ProgramLocale,
// and nowhere else; nothing in this module reads the C or system locale.
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvandi {

struct NumberLocale {
    char decimal;  // decimal separator
    char group;    // digit-group separator
};

// The one place where the program's number format is set.
inline constexpr NumberLocale ProgramLocale{',', '.'};

// A typed text that is not a number in the locale form (run-time error 13,
// type mismatch). Texts too large for the target type fault the same way.
class TypeMismatch : public std::runtime_error {
public:
    explicit TypeMismatch(const std::string& text);
    static constexpr int Number = 13;
    int number() const { return Number; }
    // The text that failed to convert.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Locale reading: the whole text as a number with the decimal comma; blanks
// (and tabs) around the number and between the sign and the digits are
// allowed, group separators only between whole groups of three digits
// ("1.234,5"), an exponent ("1,5E3") is accepted. Anything else, an empty
// text included, throws TypeMismatch.
double parseLocaleNumber(std::string_view text);
// The same reading with the point as decimal separator and no grouping
// ("1.5", "-2E3"), as files and the database write numbers. No text reads
// as a value that is not finite: "nan", "inf" and "1e999" throw
// TypeMismatch, as in the locale reading.
double parsePointNumber(std::string_view text);
// The locale reading for single precision (a value outside the float range
// throws TypeMismatch).
float parseLocaleSingle(std::string_view text);

// Leading-number reading: blanks, tabs and line feeds anywhere in the text
// are dropped, then the longest leading number is read with the point as
// decimal separator (sign, digits, point, digits, exponent E or D). 0 when
// the text starts with no number, or when the number is beyond the double
// range. Never fails.
double leadingNumber(std::string_view text);
// The same reading, telling the 0 it gives for a text that starts with no
// number ("abc", "nan") from a number: nothing for such a text, and an
// infinity of the number's sign for one beyond the double range ("1e999").
std::optional<double> readLeadingNumber(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);
// Whole part towards zero (-2.5 -> -2).
double fix(double x);

// General number form of the locale: no leading blank, no grouping, decimal
// comma, trailing zeros dropped, 15 significant digits for doubles and 7 for
// singles; scientific form ("1E+15", "1,5E-05") outside the fixed range.
std::string generalNumber(double x);
std::string generalNumber(float x);
template <std::integral T>
std::string generalNumber(T x) {
    return generalNumber(static_cast<double>(x));
}

// Whole text: the number rounded half to even, in the general form.
std::string wholeText(double x);

// A computed value as a box shows it: rounded to `decimals` places, then
// written as the general form writes it (decimal comma, trailing zeros
// dropped, no grouping; "0" for a value that rounds to zero). Values of
// 1E15 and beyond keep the general form. Only the text is rounded.
std::string roundedNumber(double x, int decimals);

// The Str form of a number: a blank before a zero or positive value (a
// minus sign before a negative one), then its digits in the general form
// with the point as decimal separator (" 5", " 0", "-5", " 2.5").
std::string strNumber(double x);

// Format pattern: "0" a digit always shown, "#" a digit shown only when
// significant, "," in the integer part groups the digits by three with the
// group separator, "." is the decimal separator. The value is rounded, halves
// away from zero, to as many decimals as the pattern has places after its
// point; places up to the last "0" after the point are always shown, the
// "#" places after it only when not 0 (the separator itself is always
// written when the pattern has a point). An integer part made only of "#"
// shows nothing for 0. Characters before and after the placeholders are
// copied; a negative value that does not round to 0 gets a minus sign in
// front of the whole text.
std::string formatNumber(double value, std::string_view pattern);

}  // namespace orvandi
