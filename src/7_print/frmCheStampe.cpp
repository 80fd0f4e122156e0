/*
 * Builds the modal chooser of the slot to print and passes its answer to the printing window.
 * Form_Load resets frmStampe::CheStampa to 0. Each button's Click hands its number (1 natal, 2
 * transit, 3 return, 4 direction) to scegli, which writes it into CheStampa and unloads the
 * chooser.
 */
#include "7_print/frmCheStampe.h"

#include "3_shared/DisegniVek.h"
#include "7_print/frmStampe.h"

namespace orvandi {

frmCheStampe::frmCheStampe() {
    setCaption("Orvandi - cheStampe");
    setClientSize(3840, 1680);
    ImageList1 = listaIconaVek(this, "IconaUrano");

    using F = frmCheStampe;
    // The buttons are made row by row, but Tab goes down the left column,
    // then the right one.
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Selezionare la Stampa ", {120, 120, 3600, 1440}},
        {&F::cmdTN, "cmdTN", "Frame1", "Tema Natale", {180, 300, 1560, 435}, {.tabIndex = 0}},
        {&F::cmdT, "cmdT", "Frame1", "Transito", {1860, 300, 1560, 435}, {.tabIndex = 2}},
        {&F::cmdR, "cmdR", "Frame1", "Rivoluzione", {180, 840, 1560, 435}, {.tabIndex = 1}},
        {&F::cmdD, "cmdD", "Frame1", "Direzione", {1860, 840, 1560, 435}, {.tabIndex = 3}},
    };
    buildControls(*this, controlli);

    ON_EVENT(cmdTN, Click);
    ON_EVENT(cmdT, Click);
    ON_EVENT(cmdR, Click);
    ON_EVENT(cmdD, Click);
}

void frmCheStampe::Form_Load() {
    setIcon(ImageList1->ListImage("IconaUrano"));
    // Zeroing here means any way of closing other than a button leaves 0, nothing chosen; find
    // gives null when the printing window is not loaded, and then nothing is written.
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
