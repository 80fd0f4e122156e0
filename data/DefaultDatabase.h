#pragma once
// The bundled default geographic database: the six geographic tables
// (Nazioni, AllCity, Fusi, Estive, FusiEstiveUniti, ZoneOrarie) created by
// the one geographic schema of the platform layer and filled from the CSV
// sources of data/ (written by data/make_geodata.py).
#include <string>
#include <string_view>
#include <vector>

namespace orvandi::geodata {

// A CSV file: its first line (the field names) and the lines after it.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// Parses CSV text: fields separated by commas, a field in double quotes may
// hold commas, line breaks and doubled quotes; lines end in LF or CR LF.
// std::runtime_error (naming `source` and the line) for an unclosed quote or
// a line whose number of fields differs from the header's.
CsvTable parseCsv(std::string_view text, const std::string& source = "CSV");
// Reads and parses a UTF-8 CSV file.
CsvTable readCsv(const std::string& path);

// The CSV file of each table, in the folder of the sources.
struct SourceFile {
    const char* table;
    const char* file;
};
const std::vector<SourceFile>& sourceFiles();

// Creates the database file `dbPath` (it must not exist: DbError 3204) and
// fills the six tables from the CSV files in `csvFolder`. Every column of a
// file must name a field of its table; values are converted by the field's
// type (whole numbers and numbers with a point, texts as they stand, dates
// "YYYY-MM-DD[ HH:MM[:SS]]" and times of day "HH:MM[:SS]"). Throws DbError or
// std::runtime_error on any fault; the caller removes the partial file.
void buildDefaultDatabase(const std::string& csvFolder, const std::string& dbPath);

// Builds the database at `dbPath` only when no file is there; an existing
// file is never touched. The new database is built beside it under a
// temporary name and moved into place only when complete, without replacing
// a file that appeared meanwhile. True when a database was created.
bool ensureDefaultDatabase(const std::string& csvFolder, const std::string& dbPath);

}  // namespace orvandi::geodata
