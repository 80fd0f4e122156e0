/*
 * Converts DbValue contents between number and text, and converts between calendar dates and the
 * date-and-time numbers stored in fields. Text is read as a number through its leading numeric
 * prefix. Dates map to a day count through the civil-from-days arithmetic on a year that starts in
 * March. That count is then shifted so that 30 December 1899 is day zero.
 */
#include "2_platform/DbValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvandi {

namespace {

// Spaces and tabs are skipped, then strtod reads as much as forms a number: "  12abc" gives 12,
// and "abc" gives 0 because strtod consumed nothing.
double leadingNumber(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const char* begin = s.c_str() + i;
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin) return 0.0;
    return v;
}

}  // namespace

double DbValue::toDouble() const {
    if (isInteger()) return static_cast<double>(integer());
    if (isDouble()) return real();
    if (isText()) return leadingNumber(text());
    return 0.0;
}

std::int64_t DbValue::toInt() const {
    if (isInteger()) return integer();
    // nearbyint follows the current rounding mode; under the default mode 2.5 becomes 2 and the
    // text "3.7" becomes 4.
    return static_cast<std::int64_t>(std::nearbyint(toDouble()));
}

std::string DbValue::toText() const {
    if (isText()) return text();
    if (isInteger()) return std::to_string(integer());
    if (isDouble()) {
        char buf[64];
        // to_chars with no format writes the shortest text that reads back to the same double; 64
        // bytes is more than any double needs.
        auto r = std::to_chars(buf, buf + sizeof buf, real());
        return std::string(buf, r.ptr);
    }
    return std::string();
}

namespace {

// Days from 1 March of year 0 (proleptic Gregorian) to a date.
long long daysFromCivil(long long y, long long m, long long d) {
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    // Months are counted from March, so March is 0 and February is 11, and the leap day falls at
    // the end of the year.
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

const long long Epoch = daysFromCivil(1899, 12, 30);

}  // namespace

double dateSerial(int year, int month, int day, int hour, int minute, double second) {
    // Months outside 1..12 roll into the neighbouring years, as the system's
    // date functions do.
    long long y = year + (month - 1 >= 0 ? (month - 1) / 12 : -((12 - month) / 12));
    long long m = ((month - 1) % 12 + 12) % 12 + 1;
    // Days beyond the month's end run on as plain days, and subtracting Epoch makes 30 December
    // 1899 zero, so 1 January 1900 gives 2.
    long long days = daysFromCivil(y, m, 1) + (day - 1) - Epoch;
    return static_cast<double>(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

void dateParts(double serial, int& year, int& month, int& day, int& hour, int& minute, double& second) {
    // floor keeps the fraction non-negative: -0.25 gives day -1 with fraction 0.75, which is 29
    // December 1899 at 18:00.
    double whole = std::floor(serial);
    double seconds = std::round((serial - whole) * 86400.0 * 1000.0) / 1000.0;
    // When the time rounds up to a full day, it carries into the next date as midnight.
    if (seconds >= 86400.0) {
        whole += 1;
        seconds -= 86400.0;
    }
    long long z = static_cast<long long>(whole) + Epoch;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    long long d = doy - (153 * mp + 2) / 5 + 1;
    long long m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
    hour = static_cast<int>(seconds / 3600.0);
    minute = static_cast<int>((seconds - hour * 3600.0) / 60.0);
    second = seconds - hour * 3600.0 - minute * 60.0;
}

}  // namespace orvandi
