#pragma once
// The chart data-entry window of the Vek half, "Vek - Input Dati", modal:
// one chart's name, place, date and clock time, coordinates, zone and
// summer time, shown from the current chart TemaX and read back into it.
// The place is chosen in two grids over the geographic tables, ordered by
// the Vek copy of the settings (ImpostazioniVek.OrdineDB, read afresh at
// each use); the place choice, the zone and summer-time resolution and the
// birth-data fields are those of the Selvane window (PlaceChoice.h,
// ProcedureNascita.h with CopiaNascita::Vek, BirthFieldBoxes.h).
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
#include <cstdint>
#include <string>

#include "5_birth/PlaceChoice.h"
#include "5_birth/ProcedureNascita.h"
#include "1_calc/Records.h"
#include "2_platform/Controls.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"

namespace orvandi {

class frmInDatiVek : public Form {
public:
    frmInDatiVek();
    ~frmInDatiVek() override;

    // "Aggiorna DB": the grids re-read the tables and go back to TemaX's
    // place, then the zone and summer-time rows. TemaX is left as it is.
    void Command5_Click();
    // "Importa &City": the city of the grid with its nation into TemaX,
    // zone and summer time resolved, then shown.
    void Command4_Click();
    // "Ca&lcola" and "&Annulla".
    void cmdCalcola_Click();
    void Command2_Click();

    // TemaX into every field.
    void MostraTema();
    // The fields into `tema`. False, with the message of a missing city and
    // the record untouched, when the city box is empty. A box that holds no
    // number throws CasellaIlleggibile (BirthFields.h), nothing written.
    bool LeggiTema(TipoTema& tema);
    void ConvertiFormatoLon(std::int16_t indice);
    void ConvertiFormatoLat(std::int16_t indice);
    void ControllaData(std::int16_t tipo);

    // The zone and summer-time procedures of this window (ProcedureNascita.h).
    // The date boxes and the place choice call the shared procedures (these
    // and ControllaData, BirthFieldBoxes.h) on the window's fields directly.
    bool CaricaTemaDaDB(TipoTema& tema);
    void AggiornaDataOra();
    void PosizionaEstive(std::int32_t codice, std::int32_t anno, std::int32_t mese);

    // The grid ordering of the Vek settings copy: "C", "N" or anything else.
    static std::string ordineDB();

    // ---- controls ----
    Image* Image2;
    Frame* Frame1;
    Label* Label2;   // "Nome e Cognome"
    Label* Label7;   // "Nazione"
    Label* Label8;   // "City"
    TextBox* Text1;  // name
    TextBox* Text19; // nation (search box of the nation grid, order "N")
    TextBox* Text2;  // city (search box of the city grid)

    Frame* Frame2;   // "Data di Nascita"
    Label* Label3;   // "   Day   Mese   Anno"
    TextBox* Text3;  // day
    TextBox* Text4;  // month
    TextBox* Text5;  // year
    Label* Label4;   // "Ora  Min"
    TextBox* Text6;  // hour
    TextBox* Text7;  // minute
    Label* Label5;   // "ora Estiva"
    TextBox* Text22; // summer-time hours
    TextBox* Text23; // summer-time minutes
    Label* Label1;   // "Compresa nel Fuso. Inside  time zone." (unified histories)

    Frame* Frame3;   // "Longitudine geografica"
    ListBox* List2;  // EST / OVEST di Greenwich
    ListBox* List3;  // format
    TextBox* Text9;
    TextBox* Text10;
    TextBox* Text11;
    TextBox* Text12;
    Label* Label6;   // "Fuso"
    TextBox* Text8;  // zone hours, West positive
    TextBox* Text18; // zone minutes
    CheckBox* chkSolare;  // "LMT"; its Tag carries the LMT mark of the resolution

    Frame* Frame4;   // "Latitudine geografica"
    ListBox* List4;  // NORD / SUD dell'Equatore
    ListBox* List5;  // format
    TextBox* Text13;
    TextBox* Text14;
    TextBox* Text15;
    TextBox* Text16;

    Frame* Frame5;   // " DataBase (n City)"
    CommandButton* Command4;  // "Importa &City"; its Tag carries the caller's mode
    CommandButton* Command5;  // "Aggiorna DB"
    DBGrid* DBGrid1; // cities
    DBGrid* DBGrid2; // nations

    CommandButton* cmdCalcola;  // "Ca&lcola"
    CommandButton* Command2;    // "&Annulla"
    StatusBar* StatusBar1;      // 1 ordering, 2 resolution, 3 state legend
    ImageList* ImageList1;

    DataSource* Data1;  // AllCity
    DataSource* Data2;  // Nazioni (grid)
    DataSource* Data3;  // Fusi
    DataSource* Data4;  // Estive
    DataSource* Data5;  // Nazioni by code

    // The nation row that the city grid's row change last found (order "C").
    std::string SegnalibroNazione;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void buildControls();
    void wireEvents();

    void DBGrid1_CambioRiga(const QString& LastRow, int LastCol);
    void DBGrid2_CambioRiga(const QString& LastRow, int LastCol);
    void DBGrid1_SceltaRiga();
    void Text19_Change();
    void Text2_Change();
    void chkSolare_Click();
    void List3_Click();
    void List5_Click();
    void Text3_LostFocus();
    void Text4_LostFocus();
    void Text5_LostFocus();
    void Text6_LostFocus();
    void Text7_LostFocus();

    FinestraNascita finestra_;
    PlaceChoice luogo_{finestra_};
};

}  // namespace orvandi
