#pragma once
// The index of the nearby-city search of the relocated returns.
#include "2_platform/Database.h"

namespace orvandi {

// The index of the nearby-city search, iLonLat (Lon, Lat, both ascending,
// neither unique nor primary) on AllCity, created in `db` when the table
// has none; an index of that name is never replaced. Faults (a file that
// cannot be written) are DbError.
void CreaIndiceLonLat(Database& db);

}  // namespace orvandi
