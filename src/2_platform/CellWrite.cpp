/*
 * Answers name lookups on a cell about to be written, comparing names as the table does.
 */
#include "2_platform/CellWrite.h"

namespace orvandi {

bool CellWrite::is(std::string_view name) const { return sameDbName(field, name); }

DbValue CellWrite::operator[](std::string_view name) const {
    const int i = fieldIndexIn(fields, name);
    // A new row has an empty row vector, so every lookup on it gives null.
    if (i < 0 || static_cast<std::size_t>(i) >= row.size()) return DbValue();
    return row[static_cast<std::size_t>(i)];
}

}  // namespace orvandi
