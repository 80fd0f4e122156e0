/*
 * Rebuilds a zone combo from a listing's items through vociZoneOrarie. The Database is opened from
 * the path for this call only.
 */
#include "4_geodb/ElencoZoneOrarie.h"

#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"
#include "2_platform/UiServices.h"

namespace orvandi {

void caricaZoneOrarie(const std::string& percorsoDB, const ListBox* righe, ComboBox* zone) {
    HourglassScope hourglass;
    // The combo is emptied before opening, so a failure leaves it empty.
    zone->Clear();
    const std::vector<std::string> voci = vociZoneOrarie(Database(percorsoDB), itemsOf(righe));
    for (const std::string& voce : voci) zone->AddItem(QString::fromStdString(voce));
    if (zone->ListCount() > 0) zone->setListIndex(0);
}

}  // namespace orvandi
