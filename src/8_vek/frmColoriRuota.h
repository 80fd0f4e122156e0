#pragma once
// "Vek - Colori della Ruota.", modal: how the zodiac wheel is coloured on
// the screen. "256 Colori" sets ModoColori to 1, "16,8 Milioni di Colori"
// to 0, and either closes the window; the close box (and Escape, there is
// no cancel button) leaves ModoColori as it was. The next drawing of a wheel reads it; nothing is redrawn here.
#include "2_platform/Controls.h"

namespace orvandi {

class frmColoriRuota : public Form {
public:
    frmColoriRuota();

    Frame* Frame1;            // "Ruota per Video "
    CommandButton* Command1;  // "256 Colori"
    CommandButton* Command2;  // "16,8 Milioni di Colori"
    Label* Label1;            // the explanation
    ImageList* ImageList1;    // the window's icon

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
};

}  // namespace orvandi
