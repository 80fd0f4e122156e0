/*
 * Adds iLonLat to AllCity only when no index has that name.
 */
#include "4_geodb/IndiceLonLat.h"

namespace orvandi {

void CreaIndiceLonLat(Database& db) {
    if (!db.HasIndex("AllCity", "iLonLat")) db.CreateIndex("AllCity", IndexDef{"iLonLat", {"Lon", "Lat"}});
}

}  // namespace orvandi
