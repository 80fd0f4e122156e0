#pragma once
// The six geographic tables of the database, with every field in table
// order and every index under its name. The program itself never creates
// them: the builder of the default database and the test fixtures do.
#include <vector>

#include "2_platform/TableDef.h"

namespace orvandi {

class Database;

namespace geo {

TableDef nazioniTable();          // Nazioni: cNaz, Nazione, Spec
TableDef allCityTable(bool withLonLatIndex = true);  // AllCity: cCity, City, Lon, Lat, cFusi, cEst
TableDef fusiTable();             // Fusi: cFusi, Anno, Mese, Day, fH_h, fH_m
TableDef estiveTable();           // Estive: cEst, Anno, Mese, Day, h, min, HE_h, HE_m
TableDef fusiEstiveUnitiTable();  // FusiEstiveUniti: TTN, TTV, ZZo, wdata
TableDef zoneOrarieTable();       // ZoneOrarie: ZZonenNummer, ZZonenCode, ZZonenText, ZUnterschied, plusmin

// All six, in the order above. The nearby-city index iLonLat of AllCity is
// included unless asked otherwise (the program creates it when missing).
std::vector<TableDef> geographicTables(bool withLonLatIndex = true);
void createGeographicTables(Database& db, bool withLonLatIndex = true);

}  // namespace geo
}  // namespace orvandi
