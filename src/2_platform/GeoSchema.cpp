/*
 * Builds the definitions of the six geographic tables and creates them in a database. Each
 * definition gives every field with its type, and a length for text, plus every index with its
 * field list. geographicTables gathers them in a fixed order, and createGeographicTables hands
 * each one to Database::CreateTable under the Program name check.
 */
#include "2_platform/GeoSchema.h"

#include "2_platform/Database.h"

namespace orvandi::geo {

namespace {
// Long and double fields carry no length; text fields go through FieldDef::text instead, with a
// length and, in some tables, a third argument.
FieldDef longField(const char* name) { return FieldDef::of(name, FieldType::Long); }
FieldDef doubleField(const char* name) { return FieldDef::of(name, FieldType::Double); }
}  // namespace

TableDef nazioniTable() {
    return TableDef{"Nazioni",
                    {longField("cNaz"), FieldDef::text("Nazione", 50), FieldDef::text("Spec", 255)},
                    {IndexDef{"IndCoNazi", {"cNaz"}}, IndexDef{"IndNazioni", {"Nazione"}}}};
}

TableDef allCityTable(bool withLonLatIndex) {
    TableDef t{"AllCity",
               {longField("cCity"), FieldDef::text("City", 50), doubleField("Lon"), doubleField("Lat"),
                longField("cFusi"), longField("cEst")},
               {IndexDef{"indCity", {"City"}}, IndexDef{"IcCityCity", {"cCity", "City"}}}};
    // The Lon,Lat index is the only variable part of the schema, so this table is built before it
    // is returned.
    if (withLonLatIndex) t.indexes.push_back(IndexDef{"iLonLat", {"Lon", "Lat"}});
    return t;
}

TableDef fusiTable() {
    return TableDef{"Fusi",
                    {longField("cFusi"), longField("Anno"), longField("Mese"), longField("Day"),
                     FieldDef::text("fH_h", 10), FieldDef::text("fH_m", 10)},
                    {IndexDef{"iFusi", {"cFusi", "Anno", "Mese"}}}};
}

TableDef estiveTable() {
    return TableDef{"Estive",
                    {longField("cEst"), longField("Anno"), longField("Mese"), longField("Day"), longField("h"),
                     longField("min"), longField("HE_h"), longField("HE_m")},
                    {IndexDef{"IndEstiTbEstive", {"cEst", "Anno", "Mese"}}}};
}

TableDef fusiEstiveUnitiTable() {
    return TableDef{"FusiEstiveUniti",
                    {longField("TTN"), longField("TTV"), longField("ZZo"), FieldDef::of("wdata", FieldType::DateTime)},
                    {IndexDef{"indFusiEstUniti", {"TTN", "wdata"}}}};
}

TableDef zoneOrarieTable() {
    return TableDef{"ZoneOrarie",
                    {longField("ZZonenNummer"), FieldDef::text("ZZonenCode", 20, true),
                     FieldDef::text("ZZonenText", 100, true), FieldDef::of("ZUnterschied", FieldType::DateTime),
                     FieldDef::text("plusmin", 10, true)},
                    {IndexDef{"PrimaryKey", {"ZZonenNummer"}, true, true}}};
}

std::vector<TableDef> geographicTables(bool withLonLatIndex) {
    // The result keeps this order: Nazioni, AllCity, Fusi, Estive, FusiEstiveUniti, ZoneOrarie;
    // only AllCity depends on the flag.
    return {nazioniTable(), allCityTable(withLonLatIndex), fusiTable(), estiveTable(), fusiEstiveUnitiTable(),
            zoneOrarieTable()};
}

void createGeographicTables(Database& db, bool withLonLatIndex) {
    // Tables are created one after another, in the order geographicTables gives, each with its
    // indexes.
    for (const auto& t : geographicTables(withLonLatIndex)) db.CreateTable(t, NameCheck::Program);
}

}  // namespace orvandi::geo
