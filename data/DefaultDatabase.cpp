/*
 * Turns the CSV sources into the geographic database. readCsv loads a file whole, and parseCsv
 * splits it into a header and rows of equal width. fillTable maps each header name to a field of
 * the table and converts each cell by that field's type before adding the record.
 * buildDefaultDatabase fills every table of sourceFiles within one transaction, and
 * ensureDefaultDatabase builds under a temporary name and then links the result into place.
 */
#include "data/DefaultDatabase.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/DbValue.h"
#include "2_platform/GeoSchema.h"

namespace orvandi::geodata {

namespace fs = std::filesystem;

// A quote opens a quoted field only at the field's start; a quote met mid-field is plain text.
// Text after a closing quote is appended to the same field, so "ab"c reads as abc. A lone CR not
// followed by LF stays in the field.
CsvTable parseCsv(std::string_view text, const std::string& source) {
    CsvTable out;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;      // inside a quoted field
    bool atFieldStart = true; // nothing of the field read yet
    int line = 1;             // line of the text being read
    int recordLine = 1;       // line where the current record began

    auto endField = [&]() {
        fields.push_back(std::move(field));
        field.clear();
        atFieldStart = true;
    };
    auto endRecord = [&]() {
        endField();
        // A blank line leaves one empty field and is skipped, even before the header. A line
        // holding only "" is skipped the same way.
        if (fields.size() == 1 && fields[0].empty()) {  // an empty line
            fields.clear();
            return;
        }
        // The first kept record becomes the header. With a three-field header, the row a,b throws,
        // and the message names the line where that row began.
        if (out.header.empty()) {
            out.header = std::move(fields);
        } else if (fields.size() != out.header.size()) {
            throw std::runtime_error(source + ", line " + std::to_string(recordLine) + ": " +
                                     std::to_string(fields.size()) + " fields where the header has " +
                                     std::to_string(out.header.size()));
        } else {
            out.rows.push_back(std::move(fields));
        }
        fields.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Breaks inside quotes still advance line, so errors after a multi-line field name
                // the right line.
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"' && atFieldStart) {
            quoted = true;
            atFieldStart = false;
        } else if (c == ',') {
            endField();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            endRecord();
            recordLine = ++line;
        } else {
            field += c;
            atFieldStart = false;
        }
    }
    if (quoted) throw std::runtime_error(source + ", line " + std::to_string(recordLine) + ": unclosed quote");
    // Flushes a last record that has no final break: after "a,b" the field b is still pending.
    // After a final break nothing is pending, so no empty record is added.
    if (!atFieldStart || !fields.empty()) endRecord();
    return out;
}

CsvTable readCsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return parseCsv(text.str(), path);
}

const std::vector<SourceFile>& sourceFiles() {
    static const std::vector<SourceFile> files = {
        {"Nazioni", "nazioni.csv"}, {"AllCity", "allcity.csv"},
        {"Fusi", "fusi.csv"},       {"Estive", "estive.csv"},
        {"FusiEstiveUniti", "fusiestiveuniti.csv"}, {"ZoneOrarie", "zoneorarie.csv"},
    };
    return files;
}

namespace {

[[noreturn]] void badValue(const std::string& where, const std::string& text, const char* what) {
    throw std::runtime_error(where + ": \"" + text + "\" is not " + what);
}

// from_chars must consume the whole text, so "12 " and "+5" are rejected. A value beyond the range
// of long long gives an error code and is rejected too.
long long wholeNumber(const std::string& text, const std::string& where) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end) badValue(where, text, "a whole number");
    return v;
}

double realNumber(const std::string& text, const std::string& where) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end) badValue(where, text, "a number");
    return v;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS]" or a time of day "HH:MM[:SS]".
double dateTime(const std::string& text, const std::string& where) {
    int y = 1899, mo = 12, d = 30, h = 0, mi = 0, s = 0;
    int n = 0;
    const char* t = text.c_str();
    bool ok = false;
    // %n stores how many characters were read, and t[n] must then be the end, so any trailing text
    // fails that form. The longest form is tried first: "2001-02-03 04:05" fails it with 5 fields,
    // and then the second form matches.
    if (std::sscanf(t, "%d-%d-%d %d:%d:%d%n", &y, &mo, &d, &h, &mi, &s, &n) == 6 && t[n] == '\0') ok = true;
    else if (n = 0, std::sscanf(t, "%d-%d-%d %d:%d%n", &y, &mo, &d, &h, &mi, &n) == 5 && t[n] == '\0') ok = true;
    else if (n = 0, std::sscanf(t, "%d-%d-%d%n", &y, &mo, &d, &n) == 3 && t[n] == '\0') ok = true;
    else {
        // Failed date scans may already have written into y, mo and d: "12:30" sets y to 12 before
        // the '-' mismatch. The date is therefore reset before a time of day is read.
        y = 1899, mo = 12, d = 30;
        if (n = 0, std::sscanf(t, "%d:%d:%d%n", &h, &mi, &s, &n) == 3 && t[n] == '\0') ok = true;
        else if (n = 0, std::sscanf(t, "%d:%d%n", &h, &mi, &n) == 2 && t[n] == '\0') ok = true;
    }
    if (!ok || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        badValue(where, text, "a date or a time of day");
    return dateSerial(y, mo, d, h, mi, s);
}

// An empty cell becomes a null value for every type. The exception is a text or memo field that
// allows zero length, which gets the empty text.
DbValue convert(const FieldDef& f, const std::string& text, const std::string& where) {
    switch (f.type) {
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        if (text.empty()) return DbValue();
        return DbValue(wholeNumber(text, where));
    case FieldType::Single:
    case FieldType::Double:
        if (text.empty()) return DbValue();
        return DbValue(realNumber(text, where));
    case FieldType::DateTime:
        if (text.empty()) return DbValue();
        return DbValue(dateTime(text, where));
    case FieldType::Text:
    case FieldType::Memo:
        if (text.empty() && !f.allowZeroLength) return DbValue();
        return DbValue(text);
    }
    return DbValue();
}

void fillTable(Database& db, const std::string& table, const std::string& path) {
    CsvTable csv = readCsv(path);
    TableDef def = db.TableDefinition(table);
    std::vector<FieldDef> columns;
    // Header names must match field names exactly. The columns may come in any order, and fields
    // missing from the file are not set.
    for (const auto& name : csv.header) {
        const FieldDef* found = nullptr;
        for (const auto& f : def.fields) {
            if (f.name == name) found = &f;
        }
        if (!found) throw std::runtime_error(path + ": column \"" + name + "\" is no field of " + table);
        columns.push_back(*found);
    }
    Recordset rs = db.OpenRecordset(table);
    long line = 1;
    for (const auto& row : csv.rows) {
        ++line;
        const std::string where = path + ", line " + std::to_string(line);
        rs.AddNew();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // row[i] exists for every column because parseCsv rejects rows whose width differs
            // from the header's.
            rs.SetField(columns[i].name, convert(columns[i], row[i], where + ", " + columns[i].name));
        }
        rs.Update();
    }
    rs.Close();
}

}  // namespace

void buildDefaultDatabase(const std::string& csvFolder, const std::string& dbPath) {
    Database db = Database::CreateDatabase(dbPath);
    geo::createGeographicTables(db);
    db.BeginTrans();
    try {
        for (const auto& s : sourceFiles()) fillTable(db, s.table, (fs::path(csvFolder) / s.file).string());
        db.CommitTrans();
    } catch (...) {
        // After the rollback and close, the partial file stays on disk for the caller to remove.
        db.Rollback();
        db.Close();
        throw;
    }
    db.Close();
}

bool ensureDefaultDatabase(const std::string& csvFolder, const std::string& dbPath) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dbPath, ec))) return false;
    const fs::path target(dbPath);
    // The process id in the name keeps two processes that build at once off each other's temporary
    // file. A leftover file of the same name is removed first.
    const fs::path temp = target.string() + ".building-" + std::to_string(::getpid());
    fs::remove(temp, ec);
    try {
        buildDefaultDatabase(csvFolder, temp.string());
        // A hard link never replaces an existing file: whatever appeared at
        // the target meanwhile stays as it is.
        fs::create_hard_link(temp, target, ec);
        // Once linked, the target keeps the data, so the temporary name can go either way. The
        // error code of the link is checked only after this cleanup.
        fs::remove(temp);
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    if (ec) {
        // Another process put a file at the target first; that file is kept and false is returned.
        if (ec == std::errc::file_exists) return false;
        throw fs::filesystem_error("cannot put the database in place", temp, target, ec);
    }
    return true;
}

}  // namespace orvandi::geodata
