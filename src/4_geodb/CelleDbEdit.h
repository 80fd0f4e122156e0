#pragma once
// A cell typed in a grid of the geographic editor, checked as the editor's
// own inputs check the field it stands for, by the same checks and in
// their words (CampiGeografici.h): every code a whole number; a city's
// longitude and latitude as the new-city panel reads them (numbers within
// their ranges); a zone or summer-time row's day, month and year, and the
// hour and minute of a summer-time change, as a new history row's (a date
// that exists in the histories' years, a time within the day); a zone
// row's hours and minutes and a summer-time row's offset as the new rows
// take them; a zone of the zone list within the range of a zone. A number
// field holds a number: a text, an empty cell where a number is needed, or
// a value that is not finite is refused. A refusal throws CellaRifiutata
// (ControlloCelle.h), the cell's, with the title of the input it stands
// for; the grid's check (ControlloCelle.h) tells it
// followed by CellaNonSalvata. Other fields are left to their table.
#include <string>

#include "2_platform/CellWrite.h"

namespace orvandi {

void ControllaCellaDbEdit(const std::string& tabella, const CellWrite& cella);

}  // namespace orvandi
