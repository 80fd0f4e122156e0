#pragma once
// Definitions of tables, fields and indexes as the old engine knew them.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace orvandi {

// Field types of the old engine's tables.
enum class FieldType {
    Boolean,   // True -1, False 0
    Byte,      // 0 to 255
    Integer,   // 16-bit
    Long,      // 32-bit
    Single,
    Double,
    DateTime,  // days since 30 December 1899, time of day as the fraction
    Text,      // up to `size` characters
    Memo,      // text without a limit
};

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;                  // Text only: the most characters it takes
    bool allowZeroLength = false;  // Text and Memo: whether "" may be stored

    static FieldDef text(std::string name, int size, bool allowZeroLength = false) {
        return {std::move(name), FieldType::Text, size, allowZeroLength};
    }
    static FieldDef memo(std::string name, bool allowZeroLength = false) {
        return {std::move(name), FieldType::Memo, 0, allowZeroLength};
    }
    static FieldDef of(std::string name, FieldType type) { return {std::move(name), type, 0, false}; }
    bool isText() const { return type == FieldType::Text || type == FieldType::Memo; }
    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// Whether two names of the database (fields, tables) are the same: letters
// compared without their case, as the database compares them.
inline bool sameDbName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The place of the field of that name in `fields`; -1 when there is none.
inline int fieldIndexIn(const std::vector<FieldDef>& fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (sameDbName(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

struct IndexDef {
    std::string name;
    std::vector<std::string> fields;  // keys in order, all ascending
    bool unique = false;
    bool primary = false;             // a primary index is also unique
    friend bool operator==(const IndexDef&, const IndexDef&) = default;
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
};

}  // namespace orvandi
