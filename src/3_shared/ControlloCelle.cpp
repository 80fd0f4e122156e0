/*
 * Installs on a grid a cell check that runs `controllo`, returning true to let the cell be
 * written, or telling a CellaRifiutata followed by CellaNonSalvata and returning false.
 */
#include "3_shared/ControlloCelle.h"

#include "2_platform/DBGrid.h"
#include "3_shared/AvvisoCasella.h"

namespace orvandi {

void ControllaCelle(DBGrid* griglia, std::function<void(const CellWrite&)> controllo) {
    griglia->CellCheck = [griglia, controllo = std::move(controllo)](const CellWrite& cella) {
        try {
            controllo(cella);
            return true;
        } catch (const CellaRifiutata& e) {
            // A grid with no window gives an empty title.
            const QString titolo = griglia->window() ? griglia->window()->windowTitle() : QString();
            AvvisaRifiuto(e.sotto(titolo.toStdString()).seguita(CellaNonSalvata));
            return false;
        }
    };
}

}  // namespace orvandi
