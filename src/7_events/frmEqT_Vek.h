#pragma once
// "Vek - Equazione del Tempo": the equation of time in radians for a typed
// date and time of universal time (EquazioneTempo.h). Modeless; it reads
// and writes nothing outside itself.
#include "2_platform/Controls.h"

namespace orvandi {

class frmEqT_Vek : public Form {
public:
    frmEqT_Vek();

    ImageList* ImageList1;
    Frame* Frame2;  // "Data del Calcolo (TU)"
    Label* Label3;
    Label* Label4;
    TextBox* Text3;  // day
    TextBox* Text4;  // month
    TextBox* Text5;  // year
    TextBox* Text6;  // hour
    TextBox* Text7;  // minute
    Label* Label1;   // the result
    Label* Label2;   // the hint
    CommandButton* CommandOK;
    CommandButton* Command2;

protected:
    void Form_Load() override;

private:
    void CommandOK_Click();
    void Command2_Click();
};

}  // namespace orvandi
