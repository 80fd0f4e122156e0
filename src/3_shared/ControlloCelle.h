#pragma once
// The typed cells of a data-bound grid checked before they are written, as
// a data-entry window checks its boxes when it reads them: `controllo`
// throws CellaRifiutata, the refusal of the cell being written, for a value
// its field cannot take, and the refusal is told by its message as every
// window tells a refused box (AvvisaRifiuto, AvvisoCasella.h), under the
// grid's window's title when it has none of its own, followed by
// CellaNonSalvata; nothing is written and the grid opens
// the cell's editor again with the text typed, as a window puts the focus
// back in the box. The archive grids check a cell as the birth boxes are
// checked (ControllaCellaArchivio, ArchivioTemi.h), the geographic
// editor's grids as its own inputs (4_geodb/CelleDbEdit.h).
#include <functional>
#include <string>

#include "1_calc/CasellaRifiutata.h"
#include "2_platform/CellWrite.h"

namespace orvandi {

// A typed cell refused: the message (a Rifiuto, as a box's, often the same
// reader's) and the field of the cell being written, which is all that
// names it: a cell refusal is never told as a box's.
class CellaRifiutata : public RifiutoTipizzato<CellaRifiutata> {
public:
    CellaRifiutata(const CellWrite& cella, Rifiuto rifiuto)
        : RifiutoTipizzato(std::move(rifiuto)), campo_(cella.field) {}
    CellaRifiutata(const CellWrite& cella, std::string testo, std::string titolo = {})
        : CellaRifiutata(cella, Rifiuto(std::move(testo), std::move(titolo))) {}

    // The field of the cell, as the table has it.
    const std::string& campo() const { return campo_; }

private:
    std::string campo_;
};

class DBGrid;

inline const char* const CellaNonSalvata =
    "La cella non è stata salvata. Il testo digitato è ancora nella cella: correggerlo e premere "
    "Invio, oppure Esc per lasciarla com'era.";

void ControllaCelle(DBGrid* griglia, std::function<void(const CellWrite&)> controllo);

}  // namespace orvandi
