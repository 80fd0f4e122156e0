/*
 * Checks table names against the naming rule and the reserved list, and quotes them for SQL with
 * inner double quotes doubled. The two quote functions throw DbError with InvalidName when a check
 * refuses the name, so a refused name never reaches SQL through them.
 */
#include "2_platform/TableName.h"

#include "1_calc/FixedText.h"
#include "2_platform/DbError.h"

namespace orvandi {

namespace {

constexpr const char* Reserved[] = {"AllCity", "Estive", "Fusi", "FusiEstiveUniti", "Nazioni", "ZoneOrarie"};

// Folds only A to Z, so any letter outside ASCII must match exactly; every reserved name here is
// plain ASCII.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

bool isValidObjectName(std::string_view name) {
    // Length counts UTF-8 characters, not bytes, so a 64-letter accented name passes although its
    // bytes run past 64.
    std::size_t length = utf8Length(name);
    if (length == 0 || length > 64) return false;
    if (name.front() == ' ') return false;
    // Every byte of a multibyte character is 128 or above, so accented letters pass these tests.
    for (unsigned char c : name) {
        if (c < 32 || c == 127) return false;
        if (c == '.' || c == '!' || c == '`' || c == '[' || c == ']') return false;
    }
    return true;
}

bool isReservedTableName(std::string_view name) {
    std::string trimmed = trimBlanks(name);
    for (const char* r : Reserved)
        if (equalsIgnoringAsciiCase(trimmed, r)) return true;
    // The prefix is compared without case, so "SQLITE_stat1" is reserved too.
    if (trimmed.size() >= 7 && equalsIgnoringAsciiCase(std::string_view(trimmed).substr(0, 7), "sqlite_")) return true;
    // Searched in the untrimmed name and with its case, so "msys" alone does not match.
    return name.find("MSys") != std::string_view::npos;
}

std::string quoteIdentifier(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char c : name) {
        // Doubling inner quotes: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string quoteTableName(std::string_view name) {
    if (!isValidObjectName(name)) throw DbError(dberr::InvalidName, name);
    return quoteIdentifier(name);
}

std::string quoteUserTableName(std::string_view name) {
    if (!isValidObjectName(name) || isReservedTableName(name)) throw DbError(dberr::InvalidName, name);
    return quoteIdentifier(name);
}

}  // namespace orvandi
