#include "6_output/AvvisoPasso.h"

#include <cmath>

#include "1_calc/Numbers.h"
#include "2_platform/TextBox.h"
#include "2_platform/UiServices.h"

namespace orvandi {

std::optional<double> PassiLetti(TextBox* txtTempi, const QString& titolo) {
    try {
        const double v = parseLocaleNumber(txtTempi->Text().toStdString());
        if (std::isfinite(v)) return v;
    } catch (const TypeMismatch&) {
    }
    MsgBox(TestoPassoIlleggibile, vbExclamation, titolo);
    txtTempi->SetFocus();
    return std::nullopt;
}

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
