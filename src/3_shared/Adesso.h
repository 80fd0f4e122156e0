#pragma once
// A chart's date and clock time from one reading of the clock: the date and
// the time of day of the same moment, so that a chart set to "now" a tenth
// of a second before midnight is not dated the next day.
#include <QDateTime>

#include "1_calc/TipiRecord.h"

namespace orvandi {

// Day := the Julian day of the moment's date at 0 h; OraL := its hours,
// minutes and whole seconds in decimal hours. Nothing else is written.
void ImpostaAdesso(TipoTema& tema, const QDateTime& adesso);

}  // namespace orvandi
