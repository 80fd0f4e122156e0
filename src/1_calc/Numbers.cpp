/*
 * Converts between texts and doubles in the program's fixed number form. Each strict reading goes
 * through scanLocale, which checks the text against one form and rewrites it as a plain point
 * form; readPlain then turns that into a finite double or refuses it, and the parse functions
 * throw TypeMismatch on either refusal. readLeadingNumber builds its own plain text and keeps only
 * as much as forms a number. Writing uses to_chars with fixed significant digits and passes the
 * result through localeForm; formatNumber instead rounds the decimal digits from decimalDigits by
 * hand.
 */
#include "1_calc/Numbers.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <system_error>

namespace orvandi {

TypeMismatch::TypeMismatch(const std::string& text)
    : std::runtime_error("Tipo non corrispondente: \"" + text + "\" non è un numero"), text_(text) {}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a number written with the point and no grouping (already checked
// for its form); false when it is beyond the double range.
bool readPlain(const std::string& s, double& out) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // On an out-of-range error the mantissa is scanned up to the exponent letter: a negative
    // exponent, as in "1e-400", or a mantissa with no non-zero digit reads as a zero carrying the
    // text's sign, while "1e999" is refused.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        // Underflow reads as 0; overflow is no number.
        if (r.ec == std::errc::result_out_of_range) {
            bool nonZeroMantissa = false;
            bool negativeExponent = false;
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i] == 'e' || s[i] == 'E') {
                    negativeExponent = i + 1 < s.size() && s[i + 1] == '-';
                    break;
                }
                if (s[i] >= '1' && s[i] <= '9') nonZeroMantissa = true;
            }
            if (negativeExponent || !nonZeroMantissa) {
                out = (!s.empty() && s[0] == '-') ? -0.0 : 0.0;
                return true;
            }
        }
        return false;
    }
    // Keeps every accepted value finite.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// Scans the form of `locale` into a plain form with the point; false when
// the text is not a number of that form. A group separator of '\0' allows
// no grouping.
bool scanLocale(std::string_view t, std::string& plain, NumberLocale locale = ProgramLocale) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && isBlank(t[i])) ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') plain += '-';
        ++i;
        while (i < n && isBlank(t[i])) ++i;
    }
    // Integer part, with whole groups of three after a group separator.
    std::size_t intDigits = 0;
    std::size_t firstGroup = 0;
    bool grouped = false;
    // Group separators are checked but never copied into plain. With ProgramLocale, "1.234.567"
    // passes (first group 1, then whole threes), "1.5" fails because fewer than three digits
    // follow, "1234.567" fails because the first group is longer than three, and "1.2345" passes
    // the look-ahead but fails at the final check below.
    while (i < n) {
        if (isDigit(t[i])) {
            plain += t[i];
            ++intDigits;
            ++i;
        } else if (locale.group != '\0' && t[i] == locale.group && intDigits > 0) {
            if (!grouped) {
                if (intDigits > 3) return false;
                firstGroup = intDigits;
                grouped = true;
            } else if ((intDigits - firstGroup) % 3 != 0) {
                return false;
            }
            std::size_t k = i + 1;
            std::size_t run = 0;
            while (k < n && isDigit(t[k])) ++k, ++run;
            if (run < 3) return false;
            ++i;
        } else {
            break;
        }
    }
    if (grouped && (intDigits - firstGroup) % 3 != 0) return false;
    std::size_t fracDigits = 0;
    // A lone decimal part such as ",5" is allowed, since only the total count of digits must be
    // non-zero.
    if (i < n && t[i] == locale.decimal) {
        plain += '.';
        ++i;
        while (i < n && isDigit(t[i])) {
            plain += t[i];
            ++fracDigits;
            ++i;
        }
    }
    if (intDigits + fracDigits == 0) return false;
    // An exponent letter with no digits after it refuses the whole text; readLeadingNumber drops
    // such an exponent instead.
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        std::string exponent = "e";
        std::size_t k = i + 1;
        if (k < n && (t[k] == '+' || t[k] == '-')) exponent += t[k++];
        std::size_t expDigits = 0;
        while (k < n && isDigit(t[k])) exponent += t[k++], ++expDigits;
        if (expDigits == 0) return false;
        plain += exponent;
        i = k;
    }
    while (i < n && isBlank(t[i])) ++i;
    // Anything left after the trailing blanks makes the text no number.
    return i == n;
}

// Decimal digits of |x| (finite) to 15 significant digits: x = 0.digits x
// 10^pointPos, that is pointPos digits before the point.
void decimalDigits(double x, std::string& digits, int& pointPos) {
    // Scientific form with 14 digits after the point gives 15 significant digits: 1234.5 gives
    // digits "123450000000000" and pointPos 4, and 0.05 gives pointPos -1.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    digits.clear();
    for (std::size_t k = 0; k < e; ++k)
        if (isDigit(s[k])) digits += s[k];
    pointPos = std::stoi(s.substr(e + 1)) + 1;
}

std::string nonFiniteText(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Inf" : "Inf";
}

// Rewrites the point form of to_chars in the locale's general form.
std::string localeForm(std::string s) {
    // to_chars writes "-0" for minus zero; only the lowercase exponent letter and the point need
    // rewriting, so "1.5e-05" becomes "1,5E-05".
    if (s == "-0") return "0";
    for (char& c : s) {
        if (c == '.') c = ProgramLocale.decimal;
        if (c == 'e') c = 'E';
    }
    return s;
}

}  // namespace

double parseLocaleNumber(std::string_view text) {
    std::string plain;
    double v = 0;
    if (!scanLocale(text, plain) || !readPlain(plain, v)) throw TypeMismatch(std::string(text));
    return v;
}

double parsePointNumber(std::string_view text) {
    std::string plain;
    double v = 0;
    // A group separator of '\0' turns grouping off, so "1.234" reads as 1.234 here.
    if (!scanLocale(text, plain, NumberLocale{'.', '\0'}) || !readPlain(plain, v)) throw TypeMismatch(std::string(text));
    return v;
}

float parseLocaleSingle(std::string_view text) {
    const double v = parseLocaleNumber(text);
    // Range check on the double, so a text above the float range throws instead of turning into an
    // infinity.
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) throw TypeMismatch(std::string(text));
    return static_cast<float>(v);
}

double leadingNumber(std::string_view text) {
    const std::optional<double> v = readLeadingNumber(text);
    // Both "no number" and an overflow (infinity) collapse to 0.
    return v && std::isfinite(*v) ? *v : 0;
}

std::optional<double> readLeadingNumber(std::string_view text) {
    std::string t;
    t.reserve(text.size());
    // Whitespace is dropped everywhere before scanning, so "1 2" reads as 12.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') t += c;
    std::string plain;
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') plain += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < n && isDigit(t[i])) plain += t[i++], ++digits;
    if (i < n && t[i] == '.') {
        plain += '.';
        ++i;
        while (i < n && isDigit(t[i])) plain += t[i++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    // A D exponent is written as e for from_chars. An exponent with no digits is left out, so
    // "1e+" reads as 1.
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::string exponent = "e";
        std::size_t k = i + 1;
        if (k < n && (t[k] == '+' || t[k] == '-')) exponent += t[k++];
        std::size_t expDigits = 0;
        while (k < n && isDigit(t[k])) exponent += t[k++], ++expDigits;
        if (expDigits > 0) plain += exponent;
    }
    // Removes a trailing point, so "5." reads as 5; "." alone has no digits and has already
    // returned nothing.
    if (plain.back() == '.') plain.pop_back();
    double v = 0;
    // The form is already valid here, so a refusal can only be an overflow.
    if (!readPlain(plain, v)) return plain[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return v;
}

double roundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    // Works from the floor. For -2.5 the floor is -3 and the remainder is 0.5; -3 is odd, so the
    // result is -2. Values too large to have a fraction give a remainder of 0 and return
    // unchanged.
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

double fix(double x) { return std::trunc(x); }


std::string generalNumber(double x) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    char buf[64];
    // In general form with 15 digits, scientific notation is used from an exponent of 15 upward
    // (1e15 gives "1E+15") and below -4.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    return localeForm(std::string(buf, r.ptr));
}

std::string generalNumber(float x) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 7);
    return localeForm(std::string(buf, r.ptr));
}

std::string wholeText(double x) { return generalNumber(roundHalfEven(x)); }

std::string roundedNumber(double x, int decimals) {
    // Beyond the fixed range the general form says as much as there is.
    if (!std::isfinite(x) || std::fabs(x) >= 1e15 || decimals < 0) return generalNumber(x);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    // Trailing zeros are stripped only after a point, so "100" keeps its zeros.
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    // A negative value that rounds to zero, such as -0.001 to 2 decimals, gives "-0.00" and then
    // "-0".
    if (s.find_first_not_of("-0") == std::string::npos) return "0";  // minus zero too
    return localeForm(s);
}

std::string strNumber(double x) {
    // Minus zero compares equal to 0 and so also gets " 0". The comma of the general form is
    // turned back into a point below, while the exponent letter stays E.
    if (x == 0) return " 0";  // minus zero too
    std::string digits = generalNumber(x);
    for (char& c : digits)
        if (c == ProgramLocale.decimal) c = '.';
    return x < 0 ? digits : " " + digits;
}

std::string formatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return nonFiniteText(value);

    // The pattern: literal prefix, placeholders, literal suffix.
    const std::string_view placeholders = "0#.,";
    // The pattern always uses '.' and ',' whatever the locale; the output uses ProgramLocale's
    // separators.
    const std::size_t first = pattern.find_first_of(placeholders);
    if (first == std::string_view::npos) return std::string(pattern);
    const std::size_t last = pattern.find_last_of(placeholders);
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);

    const std::size_t point = body.find('.');
    const std::string_view intSpec = body.substr(0, point);
    const std::string_view decSpec =
        point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    std::size_t intZeros = 0;
    bool grouping = false;
    for (char c : intSpec) {
        if (c == '0') ++intZeros;
        if (c == ',') grouping = true;
    }
    std::size_t decMax = 0;
    std::size_t decMin = 0;
    // decMin counts the places up to the last '0': "0.0#" gives decMax 2 and decMin 1.
    for (char c : decSpec) {
        if (c == '0' || c == '#') ++decMax;
        if (c == '0') decMin = decMax;
    }

    // Digits of the value rounded half away from zero to decMax decimals.
    std::string digits;
    int pointPos = 0;
    decimalDigits(value, digits, pointPos);
    // Worked example, 0.05 with "0.0": digits "5000…" and pointPos -1 become "05000…" with
    // pointPos 0, and keep is 1. The digit at keep is '5', so the value rounds up. The digits are
    // truncated to "0", a guard zero gives "00", and the carry gives "01", so the output is "0,1".
    if (pointPos < 0) {
        digits.insert(0, static_cast<std::size_t>(-pointPos), '0');
        pointPos = 0;
    }
    const std::size_t keep = static_cast<std::size_t>(pointPos) + decMax;
    // Pads with zeros when more places are asked for than the 15 digits supply.
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    // The leading guard digit takes a carry out of the top place: 9.96 with "0.0" gives "10,0".
    digits.insert(0, 1, '0');
    if (roundUp) {
        std::size_t k = digits.size();
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
            } else {
                ++digits[k];
                break;
            }
        }
    }
    std::string intDigits = digits.substr(0, static_cast<std::size_t>(pointPos) + 1);
    std::string frac = digits.substr(static_cast<std::size_t>(pointPos) + 1);
    // Tested after rounding, so a value that rounds to zero gets no minus sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    const std::size_t nz = intDigits.find_first_not_of('0');
    // All integer zeros are stripped and then only intZeros are restored, so "#.00" writes 0.5 as
    // ",50".
    intDigits = nz == std::string::npos ? std::string() : intDigits.substr(nz);
    if (intDigits.size() < intZeros) intDigits.insert(0, intZeros - intDigits.size(), '0');
    while (frac.size() > decMin && frac.back() == '0') frac.pop_back();

    if (grouping && intDigits.size() > 3) {
        std::string grouped;
        for (std::size_t k = 0; k < intDigits.size(); ++k) {
            // Inserts a separator before each full group of three counted from the right:
            // "1234567" becomes "1.234.567".
            if (k > 0 && (intDigits.size() - k) % 3 == 0) grouped += ProgramLocale.group;
            grouped += intDigits[k];
        }
        intDigits = grouped;
    }

    std::string out;
    // The sign goes before the literal prefix, in front of the whole text.
    if (value < 0 && !zero) out += '-';
    out += prefix;
    out += intDigits;
    if (point != std::string_view::npos) {
        out += ProgramLocale.decimal;
        out += frac;
    }
    out += suffix;
    return out;
}

}  // namespace orvandi
