#pragma once
// The value of one database field: null, a whole number, a floating-point
// number or a text (UTF-8). Dates and times are held as numbers: the day
// count since 30 December 1899 with the time of day as its fraction.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "1_calc/FixedText.h"

namespace orvandi {

class DbValue {
public:
    DbValue() = default;                                          // null
    DbValue(std::nullptr_t) {}                                    // NOLINT: null
    DbValue(int v) : v_(static_cast<std::int64_t>(v)) {}          // NOLINT
    DbValue(long v) : v_(static_cast<std::int64_t>(v)) {}         // NOLINT
    DbValue(long long v) : v_(static_cast<std::int64_t>(v)) {}    // NOLINT
    DbValue(double v) : v_(v) {}                                  // NOLINT
    DbValue(bool) = delete;  // a truth value is stored as the number it stands for: say which
    DbValue(std::string v) : v_(std::move(v)) {}                  // NOLINT
    DbValue(std::string_view v) : v_(std::string(v)) {}           // NOLINT
    DbValue(const char* v) : v_(std::string(v)) {}                // NOLINT
    template <std::size_t N>
    DbValue(const FixedText<N>& v) : v_(v.str()) {}               // NOLINT: padded as it stands

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isDouble() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }

    // The value as a number: a whole number or a double as it is, a text by
    // its leading number (point as separator, 0 when there is none), null 0.
    double toDouble() const;
    // The value as a whole number: a double rounded half to even, a text by
    // its leading number, null 0.
    std::int64_t toInt() const;
    // The value as a text: numbers in their shortest form with a point, null
    // as an empty text.
    std::string toText() const;

    // Direct access; the caller has tested the kind.
    std::int64_t integer() const { return std::get<std::int64_t>(v_); }
    double real() const { return std::get<double>(v_); }
    const std::string& text() const { return std::get<std::string>(v_); }

    // Exact equality of kind and content (1 and 1.0 differ).
    friend bool operator==(const DbValue& a, const DbValue& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

// The date-and-time number of a calendar date (proleptic Gregorian) and a
// clock time: days since 30 December 1899, the time of day as the fraction.
// Before that day the count is negative and the fraction still runs forward
// (one linear scale, so that dates sort as numbers).
double dateSerial(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0);
// The calendar date and clock time of a date-and-time number.
void dateParts(double serial, int& year, int& month, int& day, int& hour, int& minute, double& second);

}  // namespace orvandi
