#pragma once
// The zone list that goes with a unified listing, in the geographic
// editor's windows.
#include <string>

#include "2_platform/ListBox.h"

namespace orvandi {

// The zone list of the unified listing in `righe`, rebuilt from the
// database file `percorsoDB` with its first entry chosen; DbError when the
// file cannot be read (the list then stays empty).
void caricaZoneOrarie(const std::string& percorsoDB, const ListBox* righe, ComboBox* zone);

}  // namespace orvandi
