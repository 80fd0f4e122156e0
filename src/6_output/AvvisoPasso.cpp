/*
 * Wraps reading the step count and taking a time step: each catches a refused box, reports it
 * through AvvisaRifiuto with txtTempi as the box to return to, and returns nothing or false; only
 * the count's report carries the window title.
 */
#include "6_output/AvvisoPasso.h"

#include "2_platform/TextBox.h"
#include "3_shared/AvvisoCasella.h"

namespace orvandi {

std::optional<double> PassiLetti(TextBox* txtTempi, const QString& titolo) {
    try {
        return LeggiPassi(textOf(txtTempi));
    } catch (const CasellaRifiutata<CasellaPasso>& r) {
        AvvisaRifiuto(r.sotto(titolo.toStdString()), [txtTempi](CasellaPasso) { return txtTempi; });
        return std::nullopt;
    }
}

bool PassoEseguito(EsitoPasso esito, TextBox* txtTempi) {
    try {
        return PassoFatto(esito);
    } catch (const CasellaRifiutata<CasellaPasso>& r) {
        AvvisaRifiuto(r, [txtTempi](CasellaPasso) { return txtTempi; });
        return false;
    }
}

}  // namespace orvandi
