#pragma once
// "Vek - Ingressi nei Segni": when will a planet (Mercury to Pluto) or the
// Moon's mean north node stand at a given ecliptic longitude, searched
// around a start Julian day. Shown modally by the Vek menu; a search that
// finds the moment leaves it in vek.TemaX (with the zone and summer time in
// force at its place then) and shows "&Calcola ", which raises
// DatiConfermati for the menu to store the transit slot. "A&nnulla" and the
// close box leave DatiConfermati as it was. A target or a start that is no
// number, or a start whose date is outside the years the program computes,
// is told, the focus back in its box, and nothing runs; a moment found
// outside those years is told and not offered; a search
// that starts hides what an earlier one showed (its result and the
// station's warnings). Enter starts the search, and once a moment is found
// takes it ("&Calcola "); Escape is "A&nnulla".
#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"

namespace orvandi {

class frmInSegni : public Form {
public:
    frmInSegni();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmInSegni>& tabellaMenu();

    ImageList* ImageList1;
    Label* Label10;  // "Inputs"
    Label* Label2;   // "Grado Bersaglio"
    TextBox* Text1;  // target longitude, decimal degrees
    Label* Label1;   // "Pianeta"
    ListBox* List1;  // the nine bodies
    Frame* Frame1;   // "JD Partenza "
    TextBox* txtPartenza;
    CommandButton* cmdTN;
    CommandButton* cmdT;
    CommandButton* cmdR;
    CommandButton* cmdD;
    CommandButton* Command1;  // "&Avvio ricerca"
    CommandButton* Command2;  // "A&nnulla"
    CommandButton* Command3;  // "&?"
    Line* Line1;
    Label* Label11;  // "Outputs"
    Label* Label7;   // station warning
    Label* Label8;   // station warning
    Label* Label4;   // "Giul Zero"
    TextBox* Text3;
    TextBox* Text7;
    TextBox* Text8;
    Label* Label9;   // "Giul "
    TextBox* Text6;
    Label* Label6;   // "Giul Bersaglio"
    TextBox* Text5;
    Label* Label5;   // "Longitudine Giul Bersaglio"
    TextBox* Text4;
    Label* Label12;  // "Centro!  Calcolo posizione  >>"
    CommandButton* Command4;  // "&Calcola "

    // The target with which the last successful search ended and the
    // Julian day it found; they outlive the window, 0 until a search
    // succeeds.
    static double GradoBersaglio;
    static double JDTrovato;

    // The designed captions of the two station warnings.
    static constexpr const char* CaptionLabel7 = "Attenzione, il movimento del Pianeta diventa  ";
    static constexpr const char* CaptionLabel8 = "Intorno al JD di partenza si può solo trovare un ";

protected:
    void Form_Load() override;

private:
    void cmdTN_Click();
    void cmdT_Click();
    void cmdR_Click();
    void cmdD_Click();
    void Text1_LostFocus();
    void txtPartenza_LostFocus();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void mnuGuida_Click();
};

// The help's text: 24 lines, each ended by CR LF.
QString TestoAiutoIngressi();

}  // namespace orvandi
