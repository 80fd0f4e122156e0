#include "3_shared/AvvisoCasella.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "2_platform/UiServices.h"

namespace orvandi {

void AvvisaRifiuto(const CasellaRifiutata& rifiutata, const std::vector<CasellaNominata>& caselle) {
    int icona = vbExclamation;
    if (rifiutata.icona() == CasellaRifiutata::Icona::Informativo) icona = vbInformation;
    if (rifiutata.icona() == CasellaRifiutata::Icona::Critico) icona = vbCritical;
    MsgBox(QString::fromStdString(rifiutata.testo()), vbOKOnly + icona, QString::fromStdString(rifiutata.titolo()));
    for (const CasellaNominata& c : caselle)
        if (c.casella && rifiutata.casella() == c.nome) {
            c.casella->setFocus(Qt::OtherFocusReason);
            QPointer<QWidget> casella(c.casella);
            QTimer::singleShot(0, c.casella, [casella] {
                if (casella) casella->setFocus(Qt::OtherFocusReason);
            });
            return;
        }
}

}  // namespace orvandi
