#pragma once
// A cell that a data-bound grid (DBGrid.h) is about to write, as its
// window's check sees it: the field, the text the user typed, the value
// that text reads as for the field, and the whole row as it would be
// written (the other fields as the grid showed them), so that a check can
// weigh a day against its month and year.
#include <string>
#include <string_view>
#include <vector>

#include "2_platform/DbValue.h"
#include "2_platform/TableDef.h"

namespace orvandi {

struct CellWrite {
    std::string field;             // the field's name as the table has it
    std::string typed;             // the text typed, UTF-8
    DbValue value;                 // what it reads as: null for an empty text, a text for a number field
                                   // when it is no number
    std::vector<FieldDef> fields;  // the table's fields, in table order
    std::vector<DbValue> row;      // the row with the new value, in the same order (empty for a new row)

    // Whether the cell's field is `name` (letter case aside, as the table's
    // names are compared).
    bool is(std::string_view name) const;
    // A field of the row by name (letter case aside); null for a field the
    // table lacks or a row not read.
    DbValue operator[](std::string_view name) const;
};

}  // namespace orvandi
