/*
 * Builds the messages of database errors. A fixed table pairs each dberr number with its text, and
 * a '|' in a text marks where the name of the item at fault goes. The DbError constructors either
 * take their text from dbErrorText or use a text handed to them; either way they keep the number
 * and the item.
 */
#include "platform/DbError.h"

namespace orvandi {

namespace {

// One table entry; its text holds at most one '|' placeholder.
struct ErrorText {
    int number;
    const char* text;
};

constexpr ErrorText kTexts[] = {
    {dberr::EngineError, "Database engine error: |"},
    {dberr::InvalidArgument, "Invalid argument."},
    {dberr::TableExists, "Table '|' already exists."},
    {dberr::NotAnIndex, "'|' isn't an index in this table."},
    {dberr::NoCurrentIndex, "Operation invalid without a current index."},
    {dberr::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit."},
    {dberr::NoCurrentRecord, "No current record."},
    {dberr::DuplicateKey,
     "The changes you requested to the table were not successful because they would "
     "create duplicate values in the index or primary key."},
    {dberr::FileNotFound, "Could not find file '|'."},
    {dberr::DiskFull, "Not enough space on disk to write '|'."},
    {dberr::ReadOnly, "Cannot update. Database or object is read-only."},
    {dberr::CommitWithoutBegin, "You tried to commit or rollback a transaction without first beginning a transaction."},
    {dberr::InvalidPath, "'|' isn't a valid path."},
    {dberr::FileInUse, "Could not use '|'; file already in use."},
    {dberr::CannotOpenDatabase, "Cannot open database '|'. It may not be a database, or the file may be corrupt."},
    {dberr::CannotOpenFile, "Cannot open the file '|'."},
    {dberr::NullInIndex, "Index or primary key cannot contain a Null value."},
    {dberr::TableNotFound, "Cannot find the input table or query '|'."},
    {dberr::InvalidName,
     "'|' isn't a valid name. Make sure that it doesn't include invalid characters or "
     "punctuation and that it isn't too long."},
    {dberr::InvalidBookmark, "Not a valid bookmark."},
    {dberr::FieldTooSmall, "The field '|' is too small to accept the amount of data you attempted to add."},
    {dberr::RecordDeleted, "Record is deleted."},
    {dberr::FieldDefinedTwice, "Cannot define field '|' more than once."},
    {dberr::DatabaseExists, "Database '|' already exists."},
    {dberr::ItemNotFound, "Item '|' not found in this collection."},
    {dberr::IndexExists, "Index '|' already exists."},
    {dberr::ZeroLengthText, "Field '|' cannot be a zero-length string."},
    {dberr::UnrecognisedFormat, "Unrecognized database format '|'."},
    {dberr::NumericOverflow, "Numeric field overflow."},
    {dberr::TableDoesNotExist, "Table '|' does not exist."},
    {dberr::ObjectInvalid, "Object invalid or no longer set."},
    {dberr::ConversionError, "Data type conversion error."},
};

}  // namespace

// Scans the whole table, so if two entries had the same number the later text would win. A number
// not in the table gives the plain "Database error.", which has no '|'. For example, FileNotFound
// with the item "data.db" gives "Could not find file 'data.db'."
std::string dbErrorText(int number, std::string_view item) {
    std::string text = "Database error.";
    for (const auto& t : kTexts)
        if (t.number == number) text = t.text;
    auto bar = text.find('|');
    // Only the first '|' is replaced, with a single search, so any '|' inside the item stays as it
    // is. An empty item simply removes the bar.
    if (bar != std::string::npos) text.replace(bar, 1, item);
    return text;
}

DbError::DbError(int number, std::string_view item)
    : std::runtime_error(dbErrorText(number, item)), number_(number), item_(item) {}

// The given text is used exactly as it is: no table lookup and no '|' substitution. The item is
// still kept in item_.
DbError::DbError(int number, std::string_view item, std::string text)
    : std::runtime_error(std::move(text)), number_(number), item_(item) {}

}  // namespace orvandi
