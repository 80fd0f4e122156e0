#include "3_shared/ControlliFinestre.h"

#include <QStyle>
#include <QTextDocument>
#include <cmath>
#include <QStyleOptionFrame>

namespace orvandi {

void pulsanteSuUnaRiga(CommandButton* pulsante) {
    // The button shows its caption broken at blanks where it does not fit
    // its width (written again here: a hidden button has not yet been told
    // its size).
    pulsante->setCaption(pulsante->Caption());
    stringiFinche(pulsante, [pulsante] { return pulsante->text().contains('\n'); });
}

namespace {

// The control's font `f` a quarter point smaller at a time, down to 6
// points, while the text needs more room.
void rimpicciolisciFinche(QWidget* controllo, QFont f, const std::function<bool()>& troppoLargo) {
    while (troppoLargo() && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        controllo->setFont(f);
    }
}

}  // namespace

void facciaStretta(QWidget* controllo) {
    QFont f = controllo->font();
    f.setStretch(QFont::Condensed);
    controllo->setFont(f);
}

void stringiFinche(QWidget* controllo, const std::function<bool()>& troppoLargo) {
    if (!troppoLargo()) return;
    facciaStretta(controllo);
    rimpicciolisciFinche(controllo, controllo->font(), troppoLargo);
}

int larghezzaTestoCasella(const TextBox* casella) {
    // As the line edit lays out its text: the style's contents rectangle,
    // less the text margins and the two pixels it keeps on either side.
    QStyleOptionFrame opzioni;
    opzioni.initFrom(casella);
    opzioni.rect = casella->rect();
    opzioni.lineWidth =
        casella->hasFrame() ? casella->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, casella) : 0;
    opzioni.midLineWidth = 0;
    opzioni.state |= QStyle::State_Sunken;
    const QRect r = casella->style()
                        ->subElementRect(QStyle::SE_LineEditContents, &opzioni, casella)
                        .marginsRemoved(casella->textMargins());
    return r.width() - 2 * 2;
}

void scriviIntero(TextBox* casella, const QString& testo, const QFont& progetto) {
    casella->setFont(progetto);
    casella->setTextFromStart(testo);
    // One pixel more for the caret after the last letter.
    stringiFinche(casella, [casella] {
        return casella->fontMetrics().horizontalAdvance(casella->text()) + 1 > larghezzaTestoCasella(casella);
    });
}

QSize areaTestoCasella(const MultiLineTextBox* casella) {
    const int margine = static_cast<int>(std::ceil(casella->document()->documentMargin()));
    return casella->contentsRect().size() - QSize(2 * margine, 2 * margine);
}

void scriviIntero(MultiLineTextBox* casella, const QString& testo, const QFont& progetto) {
    casella->setFont(progetto);
    casella->setText(testo);
    stringiFinche(casella, [casella, testo] {
        const QSize area = areaTestoCasella(casella);
        const QRect usata =
            casella->fontMetrics().boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, testo);
        return usata.width() > area.width() || usata.height() > area.height();
    });
}

int larghezzaVociElenco(const ListBox* lista) {
    const int interna = lista->width() - 2 * lista->frameWidth();
    const bool barra = lista->count() > 0 && lista->count() * lista->sizeHintForRow(0) > lista->height() - 2 * lista->frameWidth();
    return barra ? interna - lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista) : interna;
}

void elencoIntero(ListBox* lista, const QFont& progetto) {
    lista->setFont(progetto);
    stringiFinche(lista, [lista] { return lista->sizeHintForColumn(0) > larghezzaVociElenco(lista); });
}

void stringiAllaLarghezza(Label* etichetta, double larghezza) {
    // The font of the widget, not of the design (Control.h).
    QFont f = etichetta->font();
    while (etichetta->Width() > larghezza && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        etichetta->setFont(f);
        etichetta->setCaption(etichetta->Caption());
    }
}

void sottoIlBordo(Label* etichetta, double fondo) {
    const double linea = pixelsToTwips(etichetta->parentWidget()->contentsRect().top());
    if (etichetta->Top() < linea) {
        // Where the widget stands, not the design (Control.h).
        etichetta->keepSize();
        etichetta->setGeometry(twipsRect(etichetta->Left(), linea, etichetta->Width(), fondo - linea));
    }
    // The face stays: the lines break where they did.
    rimpicciolisciFinche(etichetta, etichetta->font(), [etichetta] {
        const QRect usata = etichetta->fontMetrics().boundingRect(
            QRect(0, 0, etichetta->width(), 100000), etichetta->wordWrap() ? Qt::TextWordWrap : 0, etichetta->text());
        return usata.width() > etichetta->width() || usata.height() > etichetta->height();
    });
}

}  // namespace orvandi
