#pragma once
// The chart data-entry window of the Vek half, "Vek - Input Dati", modal:
// one chart's name, place, date and clock time, coordinates, zone and
// summer time, shown from the current chart TemaX and read back into it.
// The place is chosen in two grids over the geographic tables, ordered by
// the Vek copy of the settings (ImpostazioniVek.OrdineDB, read afresh at
// each use); the birth boxes, the place choice, the zone and summer-time
// resolution and their handlers are those of the Selvane window
// (FinestraDatiNascita.h, with CopiaNascita::Vek).
//
// Callers load the window, may adjust it (title, Command4.Tag "daRivSol"
// or "daRivLun", Frame2's caption, boxes, lists, frames and DBGrid1
// disabled or greyed &H8000000F), then Show(vbModal). The outcome is only
// DatiConfermati (true: TemaX holds the chart read from the boxes, and in
// the return modes AnnoRivoluzione, MeseRivoluzione, GiornoRivoluzione the
// typed values), TemaX and those return values. "Ca&lcola" reads the boxes
// into a record of its own and takes it over only when the reading
// succeeds: a missing city, a box that holds no number, a date its month
// lacks or a time outside the day (in the return modes only the year, or
// the month and year, with their fractions) is told and the window stays
// open with TemaX as it was. Enter is "Ca&lcola" (but in the grids),
// Escape "&Annulla".
//
// Loading shows TemaX and puts the grids on its place; the city is taken
// over (zone and summer time resolved again) only when that place is in the
// tables, otherwise the chart stays as it came.
#include <string>

#include "5_birth/FinestraDatiNascita.h"
#include "2_platform/Controls.h"

namespace orvandi {

class frmInDatiVek : public FinestraDatiNascita {
public:
    frmInDatiVek();

    // "Ca&lcola" and "&Annulla".
    void cmdCalcola_Click();
    void Command2_Click();

    // The grid ordering of the Vek settings copy: "C", "N" or anything else.
    static std::string ordineDB();

    // ---- controls of this window (the birth boxes: FinestraDatiNascita.h) ----
    Image* Image2;
    Label* Label8;   // "City" (Label7 is "Nazione")
    CommandButton* cmdCalcola;  // "Ca&lcola"
    CommandButton* Command2;    // "&Annulla"
    ImageList* ImageList1;
    // Command4 ("Importa &City") carries the caller's mode in its Tag.

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void creaControlli();
    void collegaEventi();
};

}  // namespace orvandi
