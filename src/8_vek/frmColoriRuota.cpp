#include "8_vek/frmColoriRuota.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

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

    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek());

    Frame1 = new Frame(client(), "Frame1");
    Frame1->setCaption("Ruota per Video ");
    Frame1->Move(120, 120, 7215, 855);
    Command1 = new CommandButton(Frame1, "Command1");
    Command1->setCaption("256 Colori");
    Command1->Move(240, 300, 2295, 375);
    Command2 = new CommandButton(Frame1, "Command2");
    Command2->setCaption("16,8 Milioni di Colori");
    Command2->Move(4680, 300, 2295, 375);

    Label1 = new Label(client(), "Label1");
    Label1->setWordWrap(false);
    Label1->Move(240, 1140, 7095, 3900);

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
    vek.ModoColori = 1;
    Unload(*this);
}

void frmColoriRuota::Command2_Click() {
    vek.ModoColori = 0;
    Unload(*this);
}

}  // namespace orvandi
