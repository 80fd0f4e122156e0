/*
 * Builds the wheel-colour dialog and applies the user's choice to the shared vek state. The
 * constructor lays out a frame, two buttons and a label from a control table and wires the two
 * clicks. Form_Load sets the icon and writes the explanation. Each button stores its colour mode
 * and unloads the window, so nothing is redrawn here.
 */
#include "8_vek/frmColoriRuota.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

// One entry per line of the explanation; an empty string gives a blank line, because Form_Load
// ends each entry with CR LF.
const char* const Spiegazione[] = {
    "La Ruota Zodiacale viene disegnata supponendo un' impostazione",
    " dello schermo di 800 x 600 pixel e 16,8 milioni di colori (Default 24 bit).",
    "",
    "Disegno con 256 colori: Click sul pulsante apposito di questo form.",
    "",
    "Scegliere 256 colori se lo schermo non supporta i 24 bit.",
    "",
    "Per cambiare l' impostazione di colori dello schermo:",
    "uscire da Vek e da Selvane, fare click con il pulsante destro del mouse sul dektop,",
    "scegliere Proprietà e poi  Impostazioni.",
    "Una volta settate le Impostazioni fare click su Applica e riavviare il computer.",
    "",
    "Invio tramite Internet: ",
    "Click su File, Stampa, cheStampa, Prepara 2 immagini *.bmp",
    "Dopo che le immagini sono state salvate in formato bitmap, comprimerle in file .zip,",
    "prima di inviarle. Nel formato .zip occupano circa 30 Kb.",
    "",
};

}  // namespace

frmColoriRuota::frmColoriRuota() {
    setCaption("Vek - Colori della Ruota.");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSize(7455, 5160);

    // The icon list is made before the controls; Form_Load takes its image at index 1.
    ImageList1 = listaIconaVek(this);

    // Label1's explanation is written when the window loads.
    using F = frmColoriRuota;
    // Static, so the table is built once and shared by every instance; each entry gives the
    // member, name, parent frame, caption, position and size.
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Ruota per Video ", {120, 120, 7215, 855}},
        {&F::Command1, "Command1", "Frame1", "256 Colori", {240, 300, 2295, 375}},
        {&F::Command2, "Command2", "Frame1", "16,8 Milioni di Colori", {4680, 300, 2295, 375}},
        {&F::Label1, "Label1", nullptr, "", {240, 1140, 7095, 3900}, {.wordWrap = false}},
    };
    buildControls(*this, controlli);

    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
}

void frmColoriRuota::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    QString testo;
    for (const char* riga : Spiegazione) testo += QString::fromUtf8(riga) + "\r\n";
    Label1->setCaption(testo);
}

void frmColoriRuota::Command1_Click() {
    // 1 selects 256 colours and Command2 stores 0 for full colour. The next drawing of a wheel
    // reads the value.
    vek.ModoColori = 1;
    Unload(*this);
}

void frmColoriRuota::Command2_Click() {
    vek.ModoColori = 0;
    Unload(*this);
}

}  // namespace orvandi
