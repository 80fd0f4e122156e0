#pragma once
// "Vek - Direzioni secondarie", modal: the secondary direction of the natal
// chart by a number of years (" Anni ") or up to a date entered in the
// data-entry window (" Data "). Opened only by the Vek menu, which loads
// it, sets its icon ("IconaUrano") and shows it modally. The window leaves
// the direction in TemaX (PosCorrente blank) and raises DatiConfermati;
// the menu then stores it into the direction slot. It opens on " Anni ".
//
// Years that are not a number, or so many that the name's suffix would
// not fit or the direction's date would leave the years the program
// computes, are refused with a message and the window stays open with
// nothing changed. " Data " asks the date in the data-entry window, opened
// on the natal chart with its clock boxes disabled. Enter is Command1
// ("&Calcola" or "&Input dati >>"), Escape "&Annulla".
#include "2_platform/Controls.h"

namespace orvandi {

class frmDirezioni : public Form {
public:
    frmDirezioni();

    OptionButton* Option1;         // " Anni "
    OptionButton* Option2;         // " Data "
    TextBox* Text1;           // the years
    CheckBox* Check1;         // "Frazione annua di progressione"
    Label* Label1;            // explanation of the years
    Label* Label2;            // explanation of the date
    CommandButton* Command1;  // "&Calcola" / "&Input dati >>"
    CommandButton* Command2;  // "&Annulla"
    ImageList* ImageList1;    // "IconaUrano"

    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Text1_LostFocus();

protected:
    void Form_Load() override;

private:
    void creaControlli();
    // " Anni ": false (told) when the years cannot be used.
    bool direzionePerAnni();
    void direzionePerData();
};

}  // namespace orvandi
