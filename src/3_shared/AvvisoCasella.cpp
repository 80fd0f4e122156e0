/*
 * Shows a refusal's message in a box with an OK button, its icon taken from the refusal's kind;
 * for a box's refusal it then puts the focus back in that box twice: at once, and again after
 * pending events.
 */
#include "3_shared/AvvisoCasella.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "2_platform/UiServices.h"
#include "3_shared/ControlloCelle.h"

namespace orvandi {

namespace {

void mostraMessaggio(const Rifiuto& rifiuto) {
    // The exclamation icon unless the refusal is informative or critical.
    int icona = vbExclamation;
    if (rifiuto.icona() == Rifiuto::Icona::Informativo) icona = vbInformation;
    if (rifiuto.icona() == Rifiuto::Icona::Critico) icona = vbCritical;
    MsgBox(QString::fromStdString(rifiuto.testo()), vbOKOnly + icona, QString::fromStdString(rifiuto.titolo()));
}

}  // namespace

void dettaglio::avvisaNellaCasella(const Rifiuto& rifiuto, QWidget* casella) {
    mostraMessaggio(rifiuto);
    if (!casella) return;
    casella->setFocus(Qt::OtherFocusReason);
    // The guarded pointer lets the zero-delay call skip a box destroyed before it runs.
    QPointer<QWidget> ancora(casella);
    QTimer::singleShot(0, casella, [ancora] {
        if (ancora) ancora->setFocus(Qt::OtherFocusReason);
    });
}

void AvvisaRifiuto(const CellaRifiutata& rifiutata) { mostraMessaggio(rifiutata); }

}  // namespace orvandi
