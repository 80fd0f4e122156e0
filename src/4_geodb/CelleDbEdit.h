#pragma once
// A cell typed in a grid of the geographic editor, checked as the editor's
// own inputs check what it stands for, and refused in their words: a
// city's longitude and latitude as the new-city panel reads them (numbers
// within their ranges); a zone or summer-time row's day, month and year,
// and the hour and minute of a summer-time change, as a new history row's
// (a date that exists in the histories' years, a time within the day); a
// zone row's hours and minutes and a summer-time row's offset within the
// ranges of a clock (LuogoValido.h); a zone of the zone list likewise. The
// box that tells a refusal, its last line CellaNonSalvata; nothing when the
// cell may be written. Other fields are left to their table.
#include <optional>
#include <string>

#include "2_platform/CellWrite.h"
#include "4_geodb/Avviso.h"

namespace orvandi {

std::optional<Avviso> rifiutoCellaDbEdit(const std::string& tabella, const CellWrite& cella);

}  // namespace orvandi
