#include "3_shared/ControlliFinestre.h"

#include <QStyle>
#include <QTextDocument>
#include <cmath>
#include <QStyleOptionFrame>

namespace orvandi {

Label* nuovaEtichetta(QWidget* parent, const char* nome, const QString& caption, double left, double top,
                      double width, double height) {
    Label* l = new Label(parent, nome);
    l->setCaption(caption);
    l->Move(left, top, width, height);
    return l;
}

TextBox* nuovaCasella(QWidget* parent, const char* nome, double left, double top, double width, double height) {
    TextBox* b = new TextBox(parent, nome);
    b->Move(left, top, width, height);
    return b;
}

CommandButton* nuovoPulsante(QWidget* parent, const char* nome, const QString& caption, double left, double top,
                             double width, double height) {
    CommandButton* b = new CommandButton(parent, nome);
    b->setCaption(caption);
    b->Move(left, top, width, height);
    return b;
}

ComboBox* nuovaCombo(QWidget* parent, const char* nome, int stile, double left, double top, double width) {
    ComboBox* c = new ComboBox(parent, nome, stile);
    c->Move(left, top, width, 330);
    return c;
}

OptionButton* nuovaOpzione(QWidget* parent, const char* nome, const QString& caption, double left, double top,
                           double width) {
    OptionButton* o = new OptionButton(parent, nome);
    o->setCaption(caption);
    o->Move(left, top, width, 300);
    return o;
}

Frame* nuovaCornice(QWidget* parent, const char* nome, const QString& caption, double left, double top,
                    double width, double height, bool grassetto) {
    Frame* f = new Frame(parent, nome);
    if (grassetto) {
        f->setFontName("MS Sans Serif");
        f->setFontBold(true);
    }
    f->setCaption(caption);
    f->Move(left, top, width, height);
    return f;
}

Label* etichettaSuUnaRiga(QWidget* parent, const char* nome, const QString& caption, double left, double top,
                          double width, double height, bool grassetto) {
    Label* l = nuovaEtichetta(parent, nome, caption, left, top, width, height);
    if (grassetto) {
        l->setFontName("MS Sans Serif");
        l->setFontSize(8.25);
    }
    l->setFontBold(grassetto);
    l->setWordWrap(false);
    l->setAutoSize(true);
    return l;
}

TextBox* casellaSenzaGrassetto(QWidget* parent, const char* nome, double left, double top, double width,
                               double height) {
    TextBox* b = nuovaCasella(parent, nome, left, top, width, height);
    b->setFontBold(false);
    return b;
}

CommandButton* pulsanteSuUnaRiga(QWidget* parent, const char* nome, const QString& caption, double left,
                                 double top, double width, double height) {
    CommandButton* b = nuovoPulsante(parent, nome, caption, left, top, width, height);
    b->setFontBold(false);
    pulsanteSuUnaRiga(b);
    return b;
}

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

void stringiFinche(QWidget* controllo, const std::function<bool()>& troppoLargo) {
    if (!troppoLargo()) return;
    QFont f = controllo->font();
    f.setStretch(QFont::Condensed);
    controllo->setFont(f);
    rimpicciolisciFinche(controllo, f, troppoLargo);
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
