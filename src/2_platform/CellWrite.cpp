#include "2_platform/CellWrite.h"

#include <cctype>

namespace orvandi {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool CellWrite::is(std::string_view name) const { return sameName(field, name); }

DbValue CellWrite::operator[](std::string_view name) const {
    for (std::size_t i = 0; i < fields.size() && i < row.size(); ++i)
        if (sameName(fields[i].name, name)) return row[i];
    return DbValue();
}

}  // namespace orvandi
