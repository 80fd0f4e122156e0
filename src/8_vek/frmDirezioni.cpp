/*
 * Runs the secondary-directions dialog. The constructor builds the controls and wires the events.
 * The option buttons swap the years box for the fraction check box and retitle Command1. Command1
 * computes the direction of the chosen mode into vek.TemaX and closes the window, except when the
 * years are refused. Years go through DirezioneDaAnni; dates go through the data-entry window,
 * ProgressionePerData and DirezionePerData. avvio.DatiConfermati tells the menu whether to keep
 * TemaX.
 */
#include "8_vek/frmDirezioni.h"

#include "3_shared/AvvisoCasella.h"
#include "3_shared/StatoAvvio.h"
#include "8_vek/Direzioni.h"
#include "3_shared/DisegniVek.h"
#include "5_birth/frmInDatiVek.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

// The window's caption, and also the title of its refusal messages.
const char* const Titolo = "Vek - Direzioni secondarie";

const char* const TestoAnni =
    "Calcola la progressione nr. n dove n è l' n-mo compleanno. "
    "Esempio: la progressione nr. 25 vale per il periodo che va dal 25° al 26° compleanno.";

const char* const TestoData =
    "Calcola la progressione sulla base di una data indicata dall' utente. "
    "Esempio: per una persona nata il 10/12/1970 alle 12:30, la progressione per il 6/5/1995. "
    "Con \"Frazione annua di progressione\" i pianeti vengono spostati anche della frazione "
    "di anno trascorsa tra l' ultimo compleanno e la data.";

}  // namespace

frmDirezioni::frmDirezioni() {
    setCaption(Titolo);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    creaControlli();
    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
    ON_EVENT(Option1, Click);
    ON_EVENT(Option2, Click);
    ON_EVENT(Text1, LostFocus);
}

void frmDirezioni::creaControlli() {
    ImageList1 = listaIconaVek(this, "IconaUrano");

    // The years' or the date's controls are shown as the option chosen
    // (Form_Load chooses the years).
    using F = frmDirezioni;
    // The controls of both modes are created together; each option's Click sets which of them are
    // visible.
    static const ControlTable<F> controlli = {
        {&F::Option1, "Option1", nullptr, " Anni ", {240, 240, 1095, 315}},
        {&F::Text1, "Text1", nullptr, "0", {1560, 240, 975, 315}},
        {&F::Label1, "Label1", nullptr, QString::fromUtf8(TestoAnni), {240, 660, 5295, 675}},
        {&F::Option2, "Option2", nullptr, " Data ", {240, 1560, 1095, 315}},
        {&F::Check1, "Check1", nullptr, "Frazione annua di progressione", {1560, 1560, 3255, 315}},
        {&F::Label2, "Label2", nullptr, QString::fromUtf8(TestoData), {240, 1980, 5295, 1095}},
        {&F::Command1, "Command1", nullptr, "&Input dati >>", {240, 3300, 1695, 375}, {.isDefault = true}},
        {&F::Command2, "Command2", nullptr, "&Annulla", {3840, 3300, 1695, 375}, {.cancel = true}},
    };
    buildControls(*this, controlli);

    setClientSize(5775, 3855);
}

void frmDirezioni::Form_Load() {
    // The years first, with their layout.
    Option1->setValue(true);
}

void frmDirezioni::Option1_Click() {
    // Years mode: Command1 computes at once, so it reads "&Calcola".
    Text1->setVisible(true);
    Check1->setVisible(false);
    Command1->setCaption("&Calcola");
}

void frmDirezioni::Option2_Click() {
    // Date mode: Command1 first opens the data-entry window.
    Check1->setVisible(true);
    Text1->setVisible(false);
    Command1->setCaption("&Input dati >>");
}

void frmDirezioni::Text1_LostFocus() {
    // An emptied years box goes back to "0", so it still parses.
    if (Text1->Text() == "") Text1->setText("0");
}

void frmDirezioni::Command2_Click() { Unload(*this); }

void frmDirezioni::Command1_Click() {
    // Refused years keep the window open; the date mode always closes, whether the data were
    // confirmed or not.
    if (Option1->Value()) {
        if (!direzionePerAnni()) return;
    } else {
        direzionePerData();
    }
    Command2_Click();
}

bool frmDirezioni::direzionePerAnni() {
    try {
        // DirezioneDaAnni throws before the assignment, so a refusal leaves TemaX as it was.
        vek.TemaX = DirezioneDaAnni(vek.Tema, Text1->Text());
    } catch (const CasellaRifiutata<CasellaDirezioni>& r) {
        // The refusal is titled with the window's caption, and its box, the only one, is mapped to
        // Text1.
        AvvisaRifiuto(r.sotto(Titolo), [this](CasellaDirezioni) { return Text1; });
        return false;
    }
    vek.PosCorrente = PosVuoto;
    // Raised so that the menu stores TemaX into the direction slot.
    avvio.DatiConfermati = true;
    return true;
}

void frmDirezioni::direzionePerData() {
    // The data window opens on a copy of the natal chart, and the entered moment is read back from
    // TemaX after it closes.
    vek.TemaX = vek.Tema;
    vek.PosCorrente = PosVuoto;
    frmInDatiVek& dati = forms::get<frmInDatiVek>();
    dati.setCaption(QStringLiteral("Vek - Input Data Direzione Secondaria di  ") +
                    QString::fromStdString(vek.TemaX.Nome.str()));
    // The clock boxes are disabled, so the entered moment keeps the natal clock time and only the
    // date changes.
    for (TextBox* ora : {dati.Text6, dati.Text7}) {
        ora->setEnabled(false);
        ora->setBackColor(vbButtonFace);
    }
    dati.Show(vbModal);
    float progressione = 0;
    if (avvio.DatiConfermati) {
        // Example: born 10/12/1970, entered 6/5/1995, this gives about 24,40 with Check1 ticked
        // and 24 without it.
        progressione = ProgressionePerData(vek.Tema, vek.TemaX, Check1->Value() == vbChecked);
        vek.TemaX = DirezionePerData(vek.Tema, progressione);
    }
    // Whatever the data window's outcome; the menu stores TemaX only when
    // it was confirmed.
    ScriviSuffissoDirezione(vek.TemaX.Nome, progressione);
}

}  // namespace orvandi
