#pragma once
// The text export of an archive: one line per chart, "* " then name, date,
// local time, "LMT" or a blank, zone offset, city, nation, coordinates and
// the Ascendant, separated by ", ". A field of text that holds a comma (the
// name with its "* ", the city, the nation) is written in double quotes,
// with any quote in it doubled, so that the line keeps its nine fields for
// the import's item reader (VociDiRiga).
#include <QString>

#include "1_calc/TipiRecord.h"

namespace orvandi {

// The line of one chart. The clock time is rounded to the minute (seconds
// from 30 up); a time that so reaches 24:00, or that lies outside its day,
// is written in its own day. The zone offset (Fuso − Estiva) is written
// without its seconds; when it has more than one second and the chart is
// not in local mean time, `secondiPersi` receives them (else 0).
QString RigaEsportazione(const TipoTema& tema, double& secondiPersi);

}  // namespace orvandi
