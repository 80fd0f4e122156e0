#include "7_print/frmCheStampe.h"

#include "3_shared/DisegniVek.h"
#include "7_print/frmStampe.h"

namespace orvandi {

frmCheStampe::frmCheStampe() {
    setCaption("Orvandi - cheStampe");
    setClientSize(3840, 1680);
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek(), "IconaUrano");

    Frame1 = new Frame(client(), "Frame1");
    Frame1->setCaption("Selezionare la Stampa ");
    Frame1->Move(120, 120, 3600, 1440);
    cmdTN = new CommandButton(Frame1, "cmdTN");
    cmdTN->setCaption("Tema Natale");
    cmdTN->Move(180, 300, 1560, 435);
    cmdT = new CommandButton(Frame1, "cmdT");
    cmdT->setCaption("Transito");
    cmdT->Move(1860, 300, 1560, 435);
    cmdR = new CommandButton(Frame1, "cmdR");
    cmdR->setCaption("Rivoluzione");
    cmdR->Move(180, 840, 1560, 435);
    cmdD = new CommandButton(Frame1, "cmdD");
    cmdD->setCaption("Direzione");
    cmdD->Move(1860, 840, 1560, 435);
    // Tab order: down the left column, then the right one.
    QWidget::setTabOrder(cmdTN, cmdR);
    QWidget::setTabOrder(cmdR, cmdT);
    QWidget::setTabOrder(cmdT, cmdD);

    ON_EVENT(cmdTN, Click);
    ON_EVENT(cmdT, Click);
    ON_EVENT(cmdR, Click);
    ON_EVENT(cmdD, Click);
}

void frmCheStampe::Form_Load() {
    setIcon(ImageList1->ListImage("IconaUrano"));
    if (frmStampe* s = forms::find<frmStampe>()) s->CheStampa = 0;
}

void frmCheStampe::scegli(std::int16_t scelta) {
    if (frmStampe* s = forms::find<frmStampe>()) s->CheStampa = scelta;
    ChiudiCheStampe();
}

void frmCheStampe::ChiudiCheStampe() {
    Unload(*this);
    DoEvents();
}

void frmCheStampe::cmdTN_Click() { scegli(1); }
void frmCheStampe::cmdT_Click() { scegli(2); }
void frmCheStampe::cmdR_Click() { scegli(3); }
void frmCheStampe::cmdD_Click() { scegli(4); }

}  // namespace orvandi
