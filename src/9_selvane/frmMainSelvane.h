#pragma once
// The main window of the Selvane half, "Selvane - Main Menu": the Selvane
// chart TemaPrincipale as editable birth data (name, date, clock time,
// zone, summer time, coordinates in the format the user picks), the place
// chosen in two grids over the geographic tables, the Astrolog options and
// buttons, and the menu to the rest of the program.
//
// Five hidden data sources: Data1 cities (AllCity), Data2 nations shown in
// the nation grid, Data3 zone rows (Fusi by iFusi), Data4 summer-time rows
// (Estive by IndEstiTbEstive), Data5 nations by code. The grid ordering
// (ImpostazioniIni.OrdineDB) picks the indexes of Data1 and Data2: "C" city
// grid by name, nation grid by code following the city; "N" nation grid by
// name, city grid by nation code and name.
//
// The place choice (the grids kept in step, the searches, the import) is
// the shared PlaceChoice.h; the handlers here keep their names and call it.
//
// Row changes are not the import: the chart record takes a place only
// through Command4_Click ("Importa &City", a double click on a city, the
// end of loading) and shows it through MostraTema. The zone and summer-time
// resolution is the one of ProcedureNascita.h. A chart imported from an
// archive ("I&mporta  Tema") keeps its own zone and summer time; status
// panel 2 then describes its own place as importing that city would
// (MostraStatoDelLuogo).
//
// Loading counts the cities into Frame5's caption and puts the grids on the
// chart's place; in nation ordering with no nation at or before the chart's
// the city box flashes red and nothing is imported. A database that cannot
// be opened, or a missing table or index, is told once; the sources
// concerned stay closed, every handler passes over them and the window
// stays usable.
//
// The Astrolog frame and the menu commands are in frmMainSelvaneMenu.cpp. A
// change of ordering is written to the settings file first; a write that
// fails is told and changes nothing. "Avvia &Vek" hands over
// (VekHandOver.h), unloads every window and shows the Vek menu; a date or
// time box that reading refuses stops it, and a date or time typed and not
// yet taken is resolved first (or, when the place in the boxes is not the
// one in the grids, read from the boxes as "A&vvia  Astrolog" reads them).
// The commands that read the chart resolve first the date or time box that
// a menu left with the focus in it. Loading and a keystroke in the search
// boxes are timed by bench/BenchSelvane.cpp.
#include <cstdint>
#include <string>

#include "5_birth/AstrologLink.h"
#include "5_birth/PlaceChoice.h"
#include "5_birth/ProcedureNascita.h"
#include "1_calc/Records.h"
#include "2_platform/Controls.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"
#include "3_shared/Porte.h"

namespace orvandi {

class frmMainSelvane : public Form, public SelvaneWindowDoor {
public:
    frmMainSelvane();
    ~frmMainSelvane() override;

    // Binds the sources under the current ordering, shows TemaPrincipale and
    // imports the place it names. Also run again by the ordering menu items.
    void Form_Load() override;

    // "Aggiorna DB": the grids re-read their rows and every source goes back
    // to the chart's place (the geographic editor calls it after deleting
    // rows). The chart record is left as it is.
    void Command5_Click() override;
    // "Importa &City": the city of the grid with its nation into
    // TemaPrincipale, zone and summer time resolved, then shown.
    void Command4_Click();

    // TemaPrincipale into every field; the grids then on its own nation
    // and city when the tables hold them (an imported chart included).
    void MostraTema();
    // The fields into `tema`. False, with the message of a missing city and
    // the record untouched, when the city box is empty. A box that holds no
    // number throws CasellaIlleggibile (BirthFields.h), nothing written.
    bool LeggiTema(TipoTema& tema);
    // The coordinate boxes of a format, always from TemaPrincipale.
    void ConvertiFormatoLon(std::int16_t indice);
    void ConvertiFormatoLat(std::int16_t indice);
    // The warning about a null or negative day (1) or month (2).
    void ControllaData(std::int16_t tipo);

    // The zone and summer-time procedures of this window (ProcedureNascita.h).
    // The date boxes and the place choice call the shared procedures (these
    // and ControllaData, BirthFieldBoxes.h) on the window's fields directly.
    bool CaricaTemaDaDB(TipoTema& tema);
    void AggiornaDataOra();
    void PosizionaEstive(std::int32_t codice, std::int32_t anno, std::int32_t mese);

    // The grid ordering of the settings: "C", "N" or anything else.
    static std::string ordineDB();

    // The Astrolog command of `tema` (the window's zodiac, house system and
    // heliocentric choice): the whole command line into `comando`, its
    // switch groups kept in GruppiAstrolog, the command without the path in
    // status panel 2; Nome and City of `tema` trimmed.
    void ComponiComandoAstrolog(TipoTema& tema, QString& comando);
    // The switch groups of the last command built.
    ComandoAstrolog GruppiAstrolog;
    // "A&vvia  Astrolog": the fields into TemaPrincipale, Astrolog started.
    void Command1_Click();
    // "&Salva Info": the chart as an Astrolog chart-info file.
    void Command6_Click();

    // ---- menus ----
    MenuItem* mnuFile;
    MenuItem* mnuFilAvvia;
    MenuItem* mnuFilSI;
    MenuItem* mnuFilSpVek;
    MenuItem* mnuFilAvvVek;
    MenuItem* mnuFilSps;
    MenuItem* mnuFilGes;
    MenuItem* mnuFilImp;
    MenuItem* mnuFilSalva;
    MenuItem* mnuFilASp;
    MenuItem* mnuZN;
    MenuItem* mnuZE;
    MenuItem* mnuZSp;
    MenuItem* mnuFilePath;
    MenuItem* mnuFilSpp;
    MenuItem* mnuFilOrd;
    MenuItem* mnuFilOrdC;
    MenuItem* mnuFilOrdSpc;
    MenuItem* mnuFilOrdN;
    MenuItem* mnuFilEdit;
    MenuItem* mnuFilDbCt;
    MenuItem* mnuFileDbPul;
    MenuItem* mnuFilDbPulEst;
    MenuItem* mnuFilDbPilFusi;
    MenuItem* mnuFileSp0;
    MenuItem* mnuFilEsci;
    MenuItem* MnuQ;
    MenuItem* mnuAbout;

    // ---- name and place ----
    Frame* Frame1;
    Label* Label2;   // "Nome e Cognome"
    Label* Label7;   // "Nazione e City"
    TextBox* Text1;  // name
    TextBox* Text19; // nation (search box of the nation grid)
    TextBox* Text2;  // city (search box of the city grid)

    // ---- date, clock time, summer time, zone ----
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
    Label* Label1;   // summer time inside the zone (unified histories)
    Label* Label6;   // "Fuso"
    TextBox* Text8;  // zone hours, West positive
    TextBox* Text18; // zone minutes
    CheckBox* chkSolare;  // "LMT"; its Tag carries the LMT mark of the resolution

    // ---- longitude ----
    Frame* Frame3;   // "Longitudine geografica"
    ListBox* List2;  // EST / OVEST di Greenwich
    ListBox* List3;  // format
    TextBox* Text9;  // degrees (hours)
    TextBox* Text10; // minutes
    TextBox* Text11; // seconds
    TextBox* Text12; // decimal

    // ---- latitude ----
    Frame* Frame4;   // "Latitudine geografica"
    ListBox* List4;  // NORD / SUD dell'Equatore
    ListBox* List5;  // format
    TextBox* Text13;
    TextBox* Text14;
    TextBox* Text15;
    TextBox* Text16;

    // ---- database ----
    Frame* Frame5;   // " DataBase (n City) "
    DBGrid* DBGrid2; // nations
    DBGrid* DBGrid1; // cities
    CommandButton* Command4;  // "Importa &City"
    CommandButton* Command5;  // "Aggiorna DB"

    // ---- Astrolog ----
    Frame* Frame6;   // "Astrolog"
    ComboBox* Combo1;   // zodiac
    TextBox* Text17;    // user sidereal offset (zodiac index 5 only)
    ComboBox* Combo2;   // house system
    CheckBox* ChkGEO;   // "GEO" / "ELIO"
    CommandButton* Command1;  // "A&vvia  Astrolog"
    CommandButton* Command6;  // "&Salva Info"

    StatusBar* StatusBar1;  // 1 ordering, 2 resolution and Astrolog texts, 3 state legend

    DataSource* Data1;  // AllCity
    DataSource* Data2;  // Nazioni (grid)
    DataSource* Data3;  // Fusi
    DataSource* Data4;  // Estive
    DataSource* Data5;  // Nazioni by code

    // The nation row that the city grid's row change last found (city ordering).
    std::string SegnalibroNazione;

protected:
    void Form_Unload(int& Cancel) override;

private:
    void buildMenus();
    void buildControls();
    void wireEvents();
    void flashCityBox();
    // LeggiTema into TemaPrincipale for a command, after a date or time
    // typed and not yet taken has been resolved (takeDateEdits); a box
    // that holds no number, or a date or time that the check refuses, is
    // told in a message box with this icon and title, the focus back in
    // that box, and the command stops (false). A missing city does not
    // stop it; cityChosen, when given, receives what LeggiTema returned.
    // A chart read marks the date and time boxes as taken.
    bool readChartOrTell(int icon, const QString& title, bool* cityChosen = nullptr);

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

    // Astrolog frame and menu commands (frmMainSelvaneMenu.cpp).
    void wireCommands();
    OpzioniAstrolog opzioniAstrolog() const;
    void Combo1_Click();
    void ChkGEO_Click();
    void mnuFilAvvia_Click();
    void mnuFilSI_Click();
    void mnuFilAvvVek_Click();
    void mnuFilGes_Click();
    void mnuFilImp_Click();
    void mnuFilSalva_Click();
    void mnuZN_Click();
    void mnuZE_Click();
    void mnuFilePath_Click();
    void mnuFilOrdC_Click();
    void mnuFilOrdN_Click();
    void CambiaOrdinamento(const char* ordine);
    void mnuFilEdit_Click();
    void mnuFilDbCt_Click();
    void mnuFilDbPulEst_Click();
    void mnuFilDbPilFusi_Click();
    void mnuFilEsci_Click();
    void MnuQ_Click();
    void mnuAbout_Click();

    FinestraNascita finestra_;
    PlaceChoice luogo_{finestra_};
};

}  // namespace orvandi
