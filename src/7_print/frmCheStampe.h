#pragma once
// The chooser of the printing window, "Orvandi - cheStampe": four buttons
// naming the chart slots. It is shown modally while the printing window
// loads; a button writes its slot into frmStampe::CheStampa and closes the
// chooser, closing it otherwise leaves 0 (nothing chosen): by its close box
// or by Escape, since it has no cancel button.
#include "2_platform/Controls.h"

namespace orvandi {

class frmCheStampe : public Form {
public:
    frmCheStampe();

    ImageList* ImageList1;
    Frame* Frame1;  // "Selezionare la Stampa "
    CommandButton* cmdTN;  // "Tema Natale"
    CommandButton* cmdT;   // "Transito"
    CommandButton* cmdR;   // "Rivoluzione"
    CommandButton* cmdD;   // "Direzione"

protected:
    void Form_Load() override;

private:
    void cmdTN_Click();
    void cmdT_Click();
    void cmdR_Click();
    void cmdD_Click();
    // CheStampa := scelta, then ChiudiCheStampe.
    void scegli(std::int16_t scelta);
    void ChiudiCheStampe();
};

}  // namespace orvandi
