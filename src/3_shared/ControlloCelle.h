#pragma once
// The typed cells of a data-bound grid checked before they are written, as
// a data-entry window checks its boxes when it reads them: `controllo`
// throws CasellaRifiutata for a value its field cannot take, and the
// refusal is told as every window tells a refused box (AvvisaRifiuto,
// AvvisoCasella.h), under the grid's window's title when it has none of its
// own, followed by CellaNonSalvata; nothing is written and the grid opens
// the cell's editor again with the text typed, as a window puts the focus
// back in the box. The archive grids check a cell as the birth boxes are
// checked (ControllaCellaArchivio, ArchivioTemi.h), the geographic
// editor's grids as its own inputs (4_geodb/CelleDbEdit.h).
#include <functional>

#include "2_platform/CellWrite.h"

namespace orvandi {

class DBGrid;

inline const char* const CellaNonSalvata =
    "La cella non è stata salvata. Il testo digitato è ancora nella cella: correggerlo e premere "
    "Invio, oppure Esc per lasciarla com'era.";

void ControllaCelle(DBGrid* griglia, std::function<void(const CellWrite&)> controllo);

}  // namespace orvandi
