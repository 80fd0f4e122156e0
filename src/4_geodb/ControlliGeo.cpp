/*
 * Copies list items into string vectors and fills lists back from vectors, so plain functions can
 * work without controls. caricaZoneOrarie uses both directions.
 */
#include "4_geodb/ControlliGeo.h"

#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"

namespace orvandi::design {

std::vector<std::string> items(const ComboBox* c) {
    std::vector<std::string> v;
    // Reads indices 0 through ListCount()-1, keeping the list's order.
    for (int i = 0; i < c->ListCount(); ++i) v.push_back(c->List(i).toStdString());
    return v;
}

std::vector<std::string> items(const ListBox* l) {
    std::vector<std::string> v;
    for (int i = 0; i < l->ListCount(); ++i) v.push_back(l->List(i).toStdString());
    return v;
}

void fill(ListBox* l, const std::vector<std::string>& lines) {
    // Clears first, so a second fill replaces the lines rather than adding to them.
    l->Clear();
    for (const std::string& line : lines) l->AddItem(QString::fromStdString(line));
}

void fill(ComboBox* c, const std::vector<std::int32_t>& codes) {
    c->Clear();
    for (std::int32_t code : codes) c->AddItem(QString::number(code));
    c->setListIndex(0);
}

void caricaZoneOrarie(const std::string& percorsoDB, const ListBox* righe, ComboBox* zone) {
    HourglassScope hourglass;
    // The combo is cleared before the database is opened. A DbError from opening or reading
    // therefore leaves the list empty, and the hourglass scope ends as the error leaves.
    zone->Clear();
    const std::vector<std::string> voci = vociZoneOrarie(Database(percorsoDB), items(righe));
    for (const std::string& voce : voci) zone->AddItem(QString::fromStdString(voce));
    if (zone->ListCount() > 0) zone->setListIndex(0);
}

}  // namespace orvandi::design
