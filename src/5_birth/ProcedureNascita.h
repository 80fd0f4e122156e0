#pragma once
// The zone and summer-time procedures that each birth-data window carries
// (CaricaTemaDaDB, AggiornaDataOra and the zone and summer-time rows kept
// on the city and the date in the boxes): thin glue between the
// window's controls and the resolution of RisoluzioneZona.h. They take the
// window itself (FinestraDatiNascita.h), the Selvane birth-data window or
// the Vek chart data-entry window, with its controls, sources and chart
// record; the differences of the Vek copy are the window's `copia`,
// `ordineDB`, `temaNatale` and `parteData`.
#include <cstdint>
#include <string>

#include "5_birth/RisoluzioneZona.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

class FinestraDatiNascita;

// Writes status panel 2 of the window (nothing when it has no such panel).
void scriviPannello2(FinestraDatiNascita& f, const std::string& t);

// Fills `tema` from the window's boxes and the current rows of its
// sources, resolving zone and summer time, and shows the outcome in the
// window (status panel 2, summer-time boxes or note, LMT mark, the
// missing-zone question, whose Yes shows the history window of the city's
// zone code, the nation check). False when the input could not
// be resolved and the record kept its values (the status panel says why).
bool CaricaTemaDaDB(FinestraDatiNascita& f, TipoTema& tema);

// Status panel 2 for the window's chart record at its own place and
// moment, as importing that city with the record's date and time in the
// boxes writes it (risolviLuogoDelTema): after a chart is imported from an
// archive the panel describes the chart's place, not the place before.
// The panel is emptied first and stays empty for a place the tables lack
// or tables that cannot be read; the record (a chart keeps its own zone
// and summer time) and the rest of the window are left as they are.
void MostraStatoDelLuogo(FinestraDatiNascita& f);

// After a date or time box changed: when the nation and city boxes still
// name the current rows, reads the sources again where they stand (the
// grids stay on the place the user chose, not back on the record's),
// empties status panel 2, resolves again into the window's record and
// shows it; true then. A resolution that leaves the record as it was
// leaves the boxes as typed too (false), so that a box left without a
// number, even by the click of a command, is told by that command's own
// reading instead of being computed with the old date.
bool AggiornaDataOra(FinestraDatiNascita& f);

// The zone and summer-time positioning for the city current in Data1 and
// the year and month boxes; false when a step had to be skipped (no
// current city, or a year or month box that holds no number).
bool posizionaFusiEstive(FinestraDatiNascita& f);

}  // namespace orvandi
