#pragma once
// The index of the nearby-city search of the relocated returns.
#include "2_platform/Database.h"

namespace orvandi {

// The index of the nearby-city search, iLonLat (Lon, Lat, both ascending,
// neither unique nor primary) on AllCity, created in the database file
// PercorsoDB when the table has none; an index of that name is never
// replaced. Faults (a file that cannot be opened or written) are DbError.
// The nearby-city search, which has that database open already, calls the
// form below on it instead.
void CreaIndiceLonLat();
// The same on an open database.
void CreaIndiceLonLat(Database& db);

}  // namespace orvandi
