#pragma once
// "Vek - Tempo delle Effemeridi, Tempo Universale": DeltaT = TE - TU for a
// date, the estimate of DeltaT.h, with two texts that explain it: a fixed
// one, and a table of some years printed from the same estimate. Modeless;
// it reads and writes nothing outside itself.
#include "2_platform/Controls.h"

namespace orvandi {

class frmTE_TU_Vek : public Form {
public:
    frmTE_TU_Vek();

    ImageList* ImageList1;
    Label* Label2;  // the explanation
    Label* Label6;  // the printed table
    Frame* Frame2;  // "Data del Calcolo"
    Label* Label3;
    TextBox* Text3;  // day
    TextBox* Text4;  // month
    TextBox* Text5;  // year
    Label* Label1;   // the result
    Label* Label4;
    Label* Label5;
    CommandButton* CommandOK;
    CommandButton* Command2;

protected:
    void Form_Load() override;

private:
    void CommandOK_Click();
    void Command2_Click();
};

// The two texts, lines ended by CR LF.
QString TestoSpiegazioneDeltaT();
QString TestoTabellaDeltaT();

}  // namespace orvandi
