#pragma once
// "Vek - Elaborazioni di Giorni Giuliani (JD)": the Julian day of any chart
// slot or of the window's own chart, typed dates and times to Julian days
// and back, and sums of Julian days. Modeless. It uses vek.TemaX as its
// working record and vek.TemaAspetti as scratch for the sum; it never
// writes a chart slot. A date typed, or a Julian day whose date, outside
// the years the program computes is refused with the reason; a sum whose
// date is outside them shows that in place of the date.
#include <optional>
#include <string>

#include "1_calc/TipiRecord.h"
#include "7_events/ElaboraJD.h"
#include "2_platform/Controls.h"

namespace orvandi {

class frmElaJD : public Form {
public:
    frmElaJD();

    ImageList* ImageList1;
    Frame* Frame1;  // "[Data di  (JD)]"
    Label* Label3;
    TextBox* Text1;  // day
    TextBox* Text2;  // month
    TextBox* Text3;  // year
    Label* Label4;
    TextBox* Text4;   // hours
    TextBox* Text5;   // minutes
    TextBox* Text11;  // seconds
    Label* Label5;
    ListBox* List1;  // summer hours "0" .. "3"
    Label* Label6;
    ListBox* List2;  // " EST ", " OVEST"
    TextBox* Text6;  // zone hours, 99 for the longitude
    CommandButton* Command12;  // "&Aggiorna  (JD) "
    CommandButton* Command15;  // "&Memorizza (JD) su Nuovo"
    Frame* Frame2;  // " JD "
    Label* Label2;
    TextBox* Text7;  // the Julian day
    CommandButton* Command13;  // "A&ggiorna [Data di  (JD)]"
    Frame* Frame3;  // "Somme Algebriche"
    Label* Label7;
    TextBox* Text8;  // operator
    TextBox* Text9;  // operand
    Label* Label1;
    Label* Label9;
    TextBox* Text10;  // result
    Label* Label11;
    Label* Label10;   // result line
    CommandButton* Command1;  // show: natal
    CommandButton* Command2;  // transit
    CommandButton* Command3;  // return
    CommandButton* Command4;  // direction
    CommandButton* Command9;  // the window's own chart
    CommandButton* Command5;  // operand: natal
    CommandButton* Command6;
    CommandButton* Command7;
    CommandButton* Command8;
    CommandButton* Command10;
    CommandButton* Command11;  // "Es&ci"
    CommandButton* Command14;  // "&?", invisible

    // The window's own chart, blank at load, lost at closing.
    TipoTema TemaNuovo;

    // Shows a chart and makes it the working record vek.TemaX.
    void MostraTemaJD(const TipoTema& tema);
    // Puts a chart's Julian day into the operand box.
    void PrendiOperando(const TipoTema& tema);

protected:
    void Form_Load() override;

private:
    void mostraDataOra(const TipoTema& tema);
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command15_Click();
    void Text8_Change();
    void Text9_Change();

    // The box the sum last told as holding no number; none while it reads.
    std::optional<CasellaElaJD> sommaIlleggibile_;
    // Design fonts of the Julian-day box and of the sum's boxes.
    QFont fontJD_, fontSomma_;
};

}  // namespace orvandi
