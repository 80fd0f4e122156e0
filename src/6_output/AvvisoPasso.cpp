#include "6_output/AvvisoPasso.h"

#include "2_platform/TextBox.h"
#include "2_platform/UiServices.h"

namespace orvandi {

bool PassoEseguito(EsitoPasso esito, TextBox* txtTempi) {
    switch (esito) {
        case EsitoPasso::Fatto: return true;
        case EsitoPasso::AltraChiave: return false;
        case EsitoPasso::FuoriCalendario: break;
    }
    MsgBox(QString::fromStdString(TestoPassoFuoriAnni()), vbExclamation, "Vek - Passo Temporale");
    txtTempi->SetFocus();
    return false;
}

}  // namespace orvandi
