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
// The birth boxes, the place choice (the grids kept in step, the searches,
// the import) and their handlers are those the Vek data-entry window shares
// (FinestraDatiNascita.h, SceltaLuogo.h).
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
// (ConsegnaVek.h), unloads every window and shows the Vek menu; a date or
// time box that reading refuses stops it, and a date or time typed and not
// yet taken is resolved first (or, when the place in the boxes is not the
// one in the grids, read from the boxes as "A&vvia  Astrolog" reads them).
// The commands that read the chart resolve first the date or time box that
// a menu left with the focus in it. Loading and a keystroke in the search
// boxes are timed by bench/BenchSelvane.cpp.
#include <string>

#include "5_birth/ComandoAstrolog.h"
#include "5_birth/FinestraDatiNascita.h"
#include "1_calc/TipiRecord.h"
#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"
#include "3_shared/Porte.h"

namespace orvandi {

class frmMainSelvane : public FinestraDatiNascita, public PortaFinestraSelvane {
public:
    frmMainSelvane();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmMainSelvane>& tabellaMenu();

    // Binds the sources under the current ordering, shows TemaPrincipale and
    // imports the place it names. Also run again by the ordering menu items.
    void Form_Load() override;

    // "Aggiorna DB" (FinestraDatiNascita.h), which the geographic editor calls after
    // it deleted rows.
    void Command5_Click() override { FinestraDatiNascita::Command5_Click(); }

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

    // ---- menus: one table, tabellaMenu; any item by name, menuItem ----
    // The two orderings of "Db O&rdinamento", checked as the settings say.
    MenuItem* mnuFilOrdC;
    MenuItem* mnuFilOrdN;

    // ---- Astrolog ----
    Frame* Frame6;   // "Astrolog"
    ComboBox* Combo1;   // zodiac
    TextBox* Text17;    // user sidereal offset (zodiac index 5 only)
    ComboBox* Combo2;   // house system
    CheckBox* ChkGEO;   // "GEO" / "ELIO"
    CommandButton* Command1;  // "A&vvia  Astrolog"
    CommandButton* Command6;  // "&Salva Info"

    // StatusBar1 (FinestraDatiNascita.h): panel 2 also carries the Astrolog texts.

private:
    void creaMenu();
    void creaControlli();
    void lampeggiaCasellaCitta();
    // LeggiTema into TemaPrincipale for a command, after a date or time
    // typed and not yet taken has been resolved (prendiModificheData); a box
    // that holds no number, or a date or time that the check refuses, is
    // told in a message box with this icon and title, the focus back in
    // that box, and the command stops (false). A missing city does not
    // stop it; cityChosen, when given, receives what LeggiTema returned.
    // A chart read marks the date and time boxes as taken.
    bool leggiTemaOAvvisa(Rifiuto::Icona icon, const QString& title, bool* cityChosen = nullptr);

    // Astrolog frame and menu commands (frmMainSelvaneMenu.cpp).
    void collegaComandi();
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
};

}  // namespace orvandi
