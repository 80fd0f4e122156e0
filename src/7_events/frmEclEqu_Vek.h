#pragma once
// "Vek -  Eclittiche <---> Equatoriali": one point of the sky converted
// between ecliptic and equatorial coordinates for a typed date and clock
// time (ConversioneEclEqu.h). Modeless; it reads and writes only its own
// boxes.
#include "2_platform/Controls.h"

namespace orvandi {

class frmEclEqu_Vek : public Form {
public:
    frmEclEqu_Vek();

    ImageList* ImageList1;
    Frame* Frame2;  // "Data per il Calcolo"
    Label* Label3;
    TextBox* txDay;
    TextBox* txMese;
    TextBox* txYear;
    Label* Label4;
    TextBox* txH;
    TextBox* txMn;
    Frame* frEcl2Equ;
    Label* lbLon_txt;
    ComboBox* cbSegni;
    TextBox* txLon_Gradi;
    TextBox* txLon_Primi;
    TextBox* txLon_Sec;
    Label* lbLat_txt;
    TextBox* txLat_Gradi;
    TextBox* txLat_Primi;
    CommandButton* cmdCal_Equ;
    Frame* frEqu2Ecl;
    Label* lbAR;
    TextBox* txAR_h;
    TextBox* txAR_m;
    TextBox* txAR_s;
    Label* lbDec;
    TextBox* txDec_Gradi;
    TextBox* txDec_Primi;
    CommandButton* cmdCal_Ecl;
    CommandButton* cmdEsci;

protected:
    void Form_Load() override;

private:
    void cmdCal_Equ_Click();
    void cmdCal_Ecl_Click();
    void cmdEsci_Click();
};

}  // namespace orvandi
