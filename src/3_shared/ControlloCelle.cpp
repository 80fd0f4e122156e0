#include "3_shared/ControlloCelle.h"

#include "1_calc/CasellaIlleggibile.h"
#include "2_platform/DBGrid.h"
#include "3_shared/AvvisoCasella.h"

namespace orvandi {

void ControllaCelle(DBGrid* griglia, std::function<void(const CellWrite&)> controllo) {
    griglia->CellCheck = [griglia, controllo = std::move(controllo)](const CellWrite& cella) {
        try {
            controllo(cella);
            return true;
        } catch (const CasellaIlleggibile& e) {
            const QString titolo = griglia->window() ? griglia->window()->windowTitle() : QString();
            AvvisaRifiuto(e, titolo, {}, vbExclamation, CellaNonSalvata);
            return false;
        }
    };
}

}  // namespace orvandi
