#pragma once
// The editor of the geographic database, "Selvane - DB Edita" (modeless):
// a tabbed panel SSTabDB on the left, and on the right the nations grid
// DBGrid2 and the cities grid DBGrid1 side by side, the summer-time grid
// DBGrid4 below them, the zone grid DBGrid3 at the bottom right with the
// edit switch Command1 and the exit cmdEsci to its left.
//
// Tabs: 0 " City / Nazione" (new city, code help, city lists by code),
// 1 "Delete City " (search boxes, city deletion), 2 "Fuso / Estive " (code
// help of the zone tab, new zone and summer-time rows, history listings),
// 3 "Delete Fuso / Estive" (single rows), 4 "Copia Fusi / Estive" (a
// code's history copied), 5 "Zone Orarie" (unified codes and zones); the
// six tabs stand in two rows of three.
//
// Seven hidden data sources (SorgentiDbEdit.h): Data1 AllCity by
// IcCityCity, Data2 Nazioni by name, Data3 Fusi, Data4 Estive, Data5
// Nazioni by code, Data6 ZoneOrarie, Data7 FusiEstiveUniti. The cities,
// nations, zone and summer-time grids follow the current city through the
// grids' row changes, which also run when code moves a source; they pass
// over faults step by step, act on 3021 and 3167 only, and a depth count
// stops a runaway chain (3_shared/CatenaRighe.h). Where a step tests for "no
// row", our own seek finding nothing counts as 3021.
//
// Before binding, the file is checked for every table and index of the
// sources: what is missing is told once, naming the file, and the window
// unloads itself while loading, so Show() answers false and nothing opens.
// After a city, a zone row or a summer-time row is deleted, the Selvane
// window's "Aggiorna DB" runs when that window is loaded (PortaFinestraSelvane).
// A cell typed in a grid is written only when the editor's own inputs
// would take its value, and is refused in their words (CelleDbEdit.h).
// After "Aggiungo al DB" of a city, or of a zone or summer-time row for one
// code, the grids show the record just added, found by its key (the rows
// before it in the index may have grown meanwhile, also through another
// copy of the program); after rows for every code of a nation they stay on
// the record they showed.
//
// The work behind the buttons lives in plain functions (NuovaCitta.h,
// CodiciNazione.h, EliminaCitta.h, NuoveRighe.h, ListeStorie.h); this
// class is the glue between them, the controls and the sources. Opening the
// editor and the zone tab's longest listings on the bundled database are
// timed by bench/BenchGeoEditor.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "2_platform/Controls.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"

namespace orvandi {

struct PannelloNuovaCitta;
enum class TabellaStoria;

class frmDbEdit : public Form {
public:
    frmDbEdit();
    ~frmDbEdit() override;

    // Fills the four code lists of a nation's cities (code help).
    void RaccogliCodiciNazione(std::int32_t codice);
    // The listings of the zone tab.
    void cmdZfFE_Click();
    void cmdZeFE_Click();

    // The four code lists of the last collection (read by the city lists
    // by code): codes and bookmarks of their first cities.
    std::vector<std::int32_t> CodiciFusiNazione;
    std::vector<std::string> SegnalibriFusiNazione;
    std::vector<std::int32_t> CodiciEstiveNazione;
    std::vector<std::string> SegnalibriEstiveNazione;
    // The header of the summer-time listing, as the window was designed.
    QString IntestazioneEstive;

    SSTab* SSTabDB;

    // ---- tab 0: new city ----
    Label* Label1;   // "Nazione"
    TextBox* Text19;
    CheckBox* ChkNewNaz;
    TextBox* Text1;   // code of the nation found
    TextBox* Text25;  // the nation's note
    Label* Label3;    // " New  City"
    TextBox* Text2;
    Label* Label5;    // "Longitudine"
    ComboBox* Combo1;
    ComboBox* Combo2;
    TextBox* Text9;
    TextBox* Text10;
    TextBox* Text11;
    TextBox* Text12;
    Label* Label7;    // "Latitudine"
    ComboBox* Combo3;
    ComboBox* Combo4;
    TextBox* Text13;
    TextBox* Text14;
    TextBox* Text15;
    TextBox* Text16;
    Label* Label9;    // " cCity = cNaz"
    TextBox* Text21;
    Label* Label10;   // " cFusi "
    TextBox* Text18;
    Label* Label11;   // " cEst"
    TextBox* Text20;
    CommandButton* cmdHelpCod;
    CommandButton* CmdAddNewCity;
    ComboBox* Combo6;  // the nation's zone codes
    ComboBox* Combo7;  // the nation's summer-time codes
    // ---- tab 0: city lists by code ----
    CommandButton* cmdZoomF;
    CommandButton* cmdZoomE;
    TextBox* Text27;  // header of lstZoom
    ListBox* lstZoom;
    ComboBox* cmbMaxMin;
    Label* Label22;   // number of cities listed

    // ---- tab 1: delete city ----
    Label* Label12;   // "Nazione"
    TextBox* Text29;
    Label* Label13;   // " City"
    TextBox* Text30;
    CommandButton* CmdElimCity;
    TextBox* Text24;  // counter of the scan

    // ---- tab 2: zone and summer-time rows ----
    Label* Label14;   // "Nazione"
    TextBox* Text31;
    CommandButton* cmdHpCodFE;
    Label* Label15;   // " cFusi "
    TextBox* Text33;
    ComboBox* Combo8;
    Label* Label16;   // " cEst"
    TextBox* Text34;
    ComboBox* Combo9;
    Frame* Frame2;
    OptionButton* Option1;  // "New Fuso"
    OptionButton* Option2;  // "New Estive"
    Frame* Frame6;          // the new row
    Label* Label17;         // "Dal"
    Label* Label18;         // "Day Mese   Anno"
    TextBox* Text17;
    TextBox* Text8;
    TextBox* Text5;
    Label* Label6;          // "Alle"
    Label* Label4;          // "Ora Min"
    TextBox* Text6;
    TextBox* Text7;
    ComboBox* Combo5;       // "EST" / "OVEST"
    Label* Label20;         // "E' in vigore "
    Label* Label2;          // "Fusi" / "Estive"
    Label* Label21;         // "Ora Min"
    TextBox* Text22;
    TextBox* Text23;
    Frame* Frame11;
    OptionButton* Option5;  // " 1 Codice"
    OptionButton* Option6;  // "TUTTI     i      Codici < 10000"
    CommandButton* Command7;
    CommandButton* cmdZfFE;
    CommandButton* cmdZeFE;
    TextBox* Text36;        // header of lstZmFE
    ListBox* lstZmFE;
    ComboBox* cmbZoneOrarie;

    // ---- tab 3: single rows ----
    Frame* Frame3;
    TextBox* Text32;
    CommandButton* Command2;
    Frame* Frame4;
    TextBox* Text35;
    CommandButton* Command4;
    Frame* Frame13;
    TextBox* Text47;
    CommandButton* Command8;
    Label* Label23;  // " (cFusi > 10000)  =  (cEst > 10000)"
    DBGrid* DBGrid6;

    // ---- tab 4: copies ----
    Frame* Frame9;
    OptionButton* Option3;  // "Copia Fusi"
    OptionButton* Option4;  // "Copia Estive"
    Frame* Frame7;
    TextBox* Text3;
    Frame* Frame8;
    TextBox* Text4;
    Frame* Frame10;
    TextBox* Text26;
    Label* Label8;
    Label* Label19;
    CommandButton* Command3;

    // ---- tab 5: unified codes ----
    Frame* Frame12;
    Label* Label27;  // "Nuovo Codice TTN"
    Label* Label28;  // "Cod"
    TextBox* Text44;
    Label* Label29;  // "ExtraCod"
    TextBox* Text45;
    Label* Label30;  // "ZZonenNummer"
    TextBox* Text46;
    Label* Label31;  // "Day Mese Anno"
    TextBox* Text39;
    TextBox* Text40;
    TextBox* Text41;
    Label* Label32;  // "Ora Min"
    TextBox* Text42;
    TextBox* Text43;
    CommandButton* Command5;
    TextBox* Text37;
    CommandButton* Command6;
    TextBox* Text38;  // header of List1
    ListBox* List1;
    DBGrid* DBGrid5;

    // ---- outside the tabs ----
    DBGrid* DBGrid1;  // cities
    DBGrid* DBGrid2;  // nations
    DBGrid* DBGrid3;  // zone rows
    DBGrid* DBGrid4;  // summer-time rows
    CommandButton* Command1;  // edit switch
    CommandButton* cmdEsci;

    DataSource* Data1;
    DataSource* Data2;
    DataSource* Data3;
    DataSource* Data4;
    DataSource* Data5;
    DataSource* Data6;
    DataSource* Data7;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void creaControlli();
    void collegaEventi();
    // Binds the seven sources; false (nothing bound) when the file or a
    // table or index is missing, after telling it.
    bool collegaSorgenti();
    void impostaGriglie();
    std::vector<DataSource*> sorgenti() const;

    // Grids following the current city.
    void DBGrid1_CambioRiga(const QString& LastRow, int LastCol);
    void DBGrid2_CambioRiga(const QString& LastRow, int LastCol);
    void Text29_Change();
    void Text30_Change();
    void Command1_Click();
    void cmdEsci_Click();

    // New city.
    void ChkNewNaz_Click();
    void Text19_Change();
    void Text2_Change();
    void Combo2_Click();
    void Combo4_Click();
    void CmdAddNewCity_Click();
    // The source on the row just added through it, by its key: its grid
    // and the grids that follow it show the new record.
    void sulNuovoRecord(DataSource* source);
    PannelloNuovaCitta pannelloNuovaCitta() const;
    void nascondiListeCitta();

    // Code help.
    void cmdHelpCod_Click();
    void cmdHpCodFE_Click();
    void Text31_Change();
    void AzzeraZoomFE();

    // City deletion.
    void CmdElimCity_Click();

    // New zone and summer-time rows.
    void Option1_Click();
    void Option2_Click();
    void Command7_Click();

    // Listings.
    void CaricaZoneOrarie();

    // Unified codes.
    void Command5_Click();
    void Command6_Click();

    // Copies of a code's history.
    void Option3_Click();
    void Option4_Click();
    void Text3_Change();
    void Text4_Change();
    void Command3_Click();

    // Single history rows.
    void Text32_Change();
    void Text35_Change();
    void Text47_Change();
    void Command2_Click();
    void Command4_Click();
    void Command8_Click();
    // The confirmation of the source's current row, its deletion, and the
    // main window's "Aggiorna DB" when asked.
    void eliminaUnaRiga(DataSource* source, TabellaStoria tabella, bool aggiornaPrincipale);

    // City lists by code.
    void cmdZoomF_Click();
    void cmdZoomE_Click();
    void zoomCitta(bool perFusi);

    // The Selvane window's "Aggiorna DB", when that window is loaded.
    static void aggiornaFinestraPrincipale();

    // Depth of the row-change handlers running one another.
    int profonditaCatena_ = 0;
};

}  // namespace orvandi
