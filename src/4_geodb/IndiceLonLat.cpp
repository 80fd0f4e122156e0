#include "4_geodb/IndiceLonLat.h"

#include "3_shared/StatoAvvio.h"

namespace orvandi {

void CreaIndiceLonLat(Database& db) {
    if (!db.HasIndex("AllCity", "iLonLat")) db.CreateIndex("AllCity", IndexDef{"iLonLat", {"Lon", "Lat"}});
}

void CreaIndiceLonLat() {
    Database db(avvio.PercorsoDB.toStdString());
    CreaIndiceLonLat(db);
}

}  // namespace orvandi
