#pragma once
// "Vek - Formati Numerici Coordinate": one angle in five forms (degrees
// and hours, sexagesimal and decimal, and radians), converted from the
// group of the box edited last (FormatiNumerici.h). Modeless; it touches
// nothing outside itself.
#include <array>

#include "2_platform/Controls.h"

namespace orvandi {

class frmFormatiNum : public Form {
public:
    frmFormatiNum();

    ImageList* ImageList1;
    Frame* Frame1;  // "Gradi Sessagesimali"
    Frame* Frame2;  // "Ore Sessagesimali"
    Frame* Frame3;  // "Gradi Decimali"
    Frame* Frame4;  // "Ore Decimali"
    Frame* Frame5;  // "Radianti"
    TextBox* Text1;
    TextBox* Text2;
    TextBox* Text3;
    TextBox* Text4;
    TextBox* Text5;
    TextBox* Text6;
    TextBox* Text7;
    TextBox* Text8;
    TextBox* Text9;
    CommandButton* CommandOK;
    CommandButton* Command2;

    // The box edited last since the previous conversion (1 to 9), at most
    // one True (-1).
    std::array<std::int16_t, 10> CasellaModificata{};
    // True while the conversion writes its results.
    std::int16_t InConversione = 0;

protected:
    void Form_Load() override;

private:
    TextBox* casella(int k) const;
    QFont fontCaselle_;  // the boxes' design font
    void marca(int k);
    void CommandOK_Click();
    void Command2_Click();
};

}  // namespace orvandi
