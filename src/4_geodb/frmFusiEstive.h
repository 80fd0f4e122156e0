#pragma once
// The history window of one code (modal): the zone rows of CodiceFusi
// (ModoFusiEstive -1), the summer-time rows of CodiceEstive (0, a code
// below 10000) or the unified history of CodiceEstive (0, from 10000) with
// its zone list, and a new-row area that adds one row at a time. Its
// openers load it (the listing runs while it loads), set its caption, hide
// the new-row area for a unified code, and show it modally: the Selvane
// window's "&Zoom Estive" and the birth-data windows' question about a zone
// code without rows. A code with nothing to list shows "NON DISPONIBILE"
// and the window stays usable. New rows are checked and written by
// NuoveRighe.h, as the editor's zone tab checks its own: a day, month or
// year left empty is told as "Caselle Nuova Riga vuote"; a date or a
// change time that cannot be, and hours and minutes that the table's field
// cannot take, with what is wrong; nothing is written then.
// The lines space their columns with blanks meant for a narrower face, so
// the list draws each blank as a thin space and the columns stand under the
// fixed-pitch heading.
#include <cstdint>

#include "2_platform/Controls.h"
#include "4_geodb/NuoveRighe.h"

namespace orvandi {

class frmFusiEstive : public Form {
public:
    frmFusiEstive();

    // The row of the year that the next summer-time row will be (a year
    // takes two rows).
    std::int16_t RigaAnnoEstive = 0;

    TextBox* Text2;  // header of the list
    ListBox* List1;
    ComboBox* cmbZoneOrarie;
    Frame* Frame6;   // the new row
    Image* Image1;
    Label* Label5;   // "Nuova Riga "
    Label* Label6;   // row of the year
    Label* Label2;   // kind of row
    Label* Label7;   // "In vigore "
    Label* Label3;   // "Day Mese   Anno"
    Label* Label4;   // "h : m"
    Label* Label1;   // "Estive" / "Fuso"
    TextBox* Text17;  // day
    TextBox* Text8;   // month
    TextBox* Text5;   // year
    TextBox* Text6;   // hour of the change
    TextBox* Text7;   // minute of the change
    TextBox* Text22;  // hours of the offset or the zone
    TextBox* Text23;  // minutes
    ComboBox* Combo5;  // "EST" / "OVEST" (zones)
    Frame* Frame1;
    CommandButton* Command1;  // "&Aggiungi al DB"
    CommandButton* Command2;  // "&Esci"

protected:
    void Form_Load() override;

private:
    void ElencaEstive(std::int16_t riga);
    void ElencaFusi();
    void ElencaFusiEstiveUniti();
    void CaricaZoneOrarie();
    // Write the row checked by Command1_Click and list again.
    void AggiungiRigaEstive(const RigaEstiveNuova& riga);
    void AggiungiRigaFusi(const RigaFusiNuova& riga);
    void Command1_Click();
    void Command2_Click();
    // A list that could not be read: the reason in its one line.
    void elencoNonLeggibile(const char* motivo);
};

}  // namespace orvandi
