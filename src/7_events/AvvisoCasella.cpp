/*
 * Tells a refused box: its message in an exclamation box under the window's title, then the focus
 * into the first listed box that has a control and a matching name.
 */
#include "7_events/AvvisoCasella.h"

#include "2_platform/TextBox.h"
#include "2_platform/UiServices.h"

namespace orvandi {

void AvvisaRifiuto(const CasellaIllegibile& rifiutata, const QString& titolo,
                   const std::vector<CasellaNominata>& caselle) {
    MsgBox(QString::fromStdString(TestoRifiuto(rifiutata)), vbExclamation, titolo);
    for (const CasellaNominata& c : caselle)
        if (c.casella && rifiutata.nome == c.nome) {
            c.casella->SetFocus();
            return;
        }
}

}  // namespace orvandi
