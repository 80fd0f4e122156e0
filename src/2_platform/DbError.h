#pragma once
// A refusal of the database layer, carrying the error number by which the
// windows test it right after the risky call (3021 no current record, 3167
// record deleted, 3022 duplicate key, ...). The numbers are those the
// windows were written against; the text is for the user.
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvandi {

namespace dberr {
inline constexpr int InvalidArgument = 3001;
inline constexpr int TableExists = 3010;
inline constexpr int NotAnIndex = 3015;
inline constexpr int NoCurrentIndex = 3019;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnly = 3027;
inline constexpr int CommitWithoutBegin = 3034;
inline constexpr int InvalidPath = 3044;
inline constexpr int FileInUse = 3045;
inline constexpr int CannotOpenDatabase = 3049;
inline constexpr int CannotOpenFile = 3051;
inline constexpr int NullInIndex = 3058;
inline constexpr int TableNotFound = 3078;
inline constexpr int InvalidName = 3125;
inline constexpr int InvalidBookmark = 3159;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int RecordDeleted = 3167;
inline constexpr int FieldDefinedTwice = 3191;
inline constexpr int ChangedMeanwhile = 3197;  // the row changed since it was read
inline constexpr int DatabaseExists = 3204;
inline constexpr int ItemNotFound = 3265;
inline constexpr int IndexExists = 3284;
inline constexpr int ZeroLengthText = 3315;
inline constexpr int UnrecognisedFormat = 3343;
inline constexpr int NumericOverflow = 3349;
inline constexpr int TableDoesNotExist = 3376;
inline constexpr int ObjectInvalid = 3420;
inline constexpr int ConversionError = 3421;
inline constexpr int EngineError = 3000;  // any other fault of the engine
}  // namespace dberr

class DbError : public std::runtime_error {
public:
    // The standard text of the number, with "|" replaced by the item named.
    DbError(int number, std::string_view item = {});
    // A number with a text of the caller's own.
    DbError(int number, std::string_view item, std::string text);

    int number() const noexcept { return number_; }
    // The table, field, index or file the refusal is about (may be empty).
    const std::string& item() const noexcept { return item_; }

private:
    int number_;
    std::string item_;
};

// The standard text of an error number ("Nessun record corrente.").
std::string dbErrorText(int number, std::string_view item = {});
// The reason of a fault of the engine for the user: the common result codes
// of SQLite (a full disk, a read or write error, ...) in Italian, any other
// with the engine's own text.
std::string engineErrorReason(int sqliteResult, const std::string& engineText);

}  // namespace orvandi
