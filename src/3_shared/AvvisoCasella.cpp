#include "3_shared/AvvisoCasella.h"

#include "2_platform/TextBox.h"

namespace orvandi {

void AvvisaRifiuto(const CasellaIlleggibile& rifiutata, const QString& titolo,
                   const std::vector<CasellaNominata>& caselle, int icona, const char* seguito) {
    std::string testo = rifiutata.messaggio();
    if (seguito) testo += std::string("\r\n") + seguito;
    MsgBox(QString::fromStdString(testo), vbOKOnly + icona, titolo);
    for (const CasellaNominata& c : caselle)
        if (c.casella && rifiutata.nome() == c.nome) {
            c.casella->SetFocus();
            return;
        }
}

}  // namespace orvandi
