/*
 * Builds and loads the Selvane main window. The constructor makes the menu bar from one static
 * table and the controls from a second. The birth fields come through controlloNascita, and the
 * Astrolog frame is spelled out. It then adds the status bar and five hidden sources, wires the
 * commands, and gives the shared birth-data code TemaPrincipale and a getter of the ordering.
 * Form_Load reads the ordering once and applies it to the menu checks, the nation search box and
 * status panel 1. It then binds the sources, shows the chart, moves the grids to its place and
 * imports the city through Command4_Click.
 */
#include "9_selvane/frmMainSelvane.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "2_platform/ControlTable.h"
#include "3_shared/StatoAvvio.h"

namespace orvandi {

frmMainSelvane::frmMainSelvane() {
    setCaption("Selvane - Main Menu");
    creaMenu();
    creaControlli();
    collegaComandi();

    // The ordering goes in as a lambda, not a value, so the shared code reads it from
    // ImpostazioniIni each time. It therefore sees a change that CambiaOrdinamento has written.
    riunisciCampiNascita(
        CopiaNascita::Selvane, avvio.TemaPrincipale, [] { return ordineDB(); }, QStringLiteral("Selvane"));
}

// This returns a copy of the stored text: "C", "N" or whatever the settings file held.
std::string frmMainSelvane::ordineDB() { return avvio.ImpostazioniIni.OrdineDB.str(); }

// ---- design ---------------------------------------------------------------

const MenuTable<frmMainSelvane>& frmMainSelvane::tabellaMenu() {
    using F = frmMainSelvane;
    // Each row gives name, caption, parent and handler. Rows with a nullptr handler are either "-"
    // separators or submenu heads ("mnuFile", "mnuFilOrd", "mnuFileDbPul") whose children name
    // them as parent. Only the two ordering items carry a fifth field, the member that
    // buildMenuBar fills so Form_Load can check them.
    static const MenuTable<F> menus = {
        {"mnuFile", "&File", nullptr, nullptr},
        {"mnuFilAvvia", "A&vvia Astrolog", "mnuFile", &F::mnuFilAvvia_Click},
        {"mnuFilSI", "&Salva Info Astrolog", "mnuFile", &F::mnuFilSI_Click},
        {"mnuFilSpVek", "-", "mnuFile", nullptr},
        {"mnuFilAvvVek", "Avvia &Vek", "mnuFile", &F::mnuFilAvvVek_Click},
        {"mnuFilSps", "-", "mnuFile", nullptr},
        {"mnuFilGes", "&Gestione Archivi Temi", "mnuFile", &F::mnuFilGes_Click},
        {"mnuFilImp", "I&mporta  Tema", "mnuFile", &F::mnuFilImp_Click},
        {"mnuFilSalva", "Sa&lva  Tema", "mnuFile", &F::mnuFilSalva_Click},
        {"mnuFilASp", "-", "mnuFile", nullptr},
        {"mnuZN", "Zoom N&azione", "mnuFile", &F::mnuZN_Click},
        {"mnuZE", "&Zoom Estive", "mnuFile", &F::mnuZE_Click},
        {"mnuZSp", "-", "mnuFile", nullptr},
        {"mnuFilePath", "&Default  Selvane", "mnuFile", &F::mnuFilePath_Click},
        {"mnuFilSpp", "-", "mnuFile", nullptr},
        {"mnuFilOrd", "Db O&rdinamento", "mnuFile", nullptr},
        {"mnuFilOrdC", "&City", "mnuFilOrd", &F::mnuFilOrdC_Click, &F::mnuFilOrdC},
        {"mnuFilOrdSpc", "-", "mnuFilOrd", nullptr},
        {"mnuFilOrdN", "&Nazioni", "mnuFilOrd", &F::mnuFilOrdN_Click, &F::mnuFilOrdN},
        {"mnuFilEdit", "Db Ed&ita", "mnuFile", &F::mnuFilEdit_Click},
        {"mnuFilDbCt", "Db C&ompact", "mnuFile", &F::mnuFilDbCt_Click},
        {"mnuFileDbPul", "Db P&ulizia / Clean", "mnuFile", nullptr},
        {"mnuFilDbPulEst", "&Estive", "mnuFileDbPul", &F::mnuFilDbPulEst_Click},
        {"mnuFilDbPilFusi", "&Fusi", "mnuFileDbPul", &F::mnuFilDbPilFusi_Click},
        {"mnuFileSp0", "-", "mnuFile", nullptr},
        {"mnuFilEsci", "&Esci", "mnuFile", &F::mnuFilEsci_Click},
        {"MnuQ", "Astro&Query", nullptr, &F::MnuQ_Click},
        {"mnuAbout", "&About", nullptr, &F::mnuAbout_Click},
    };
    return menus;
}

void frmMainSelvane::creaMenu() {
    buildMenuBar(*this, tabellaMenu());
}

void frmMainSelvane::creaControlli() {
    using F = frmMainSelvane;
    // These properties are shared by the two clock-time boxes, Text6 and Text7: a tooltip and at
    // most two characters each.
    static const ControlProps OraLocale{.tip = "Tempo Locale - quello dell'orologio", .maxLength = 2};
    // Several rectangles overlap on purpose. Text12 covers the span of Text9 to Text11, Text16
    // that of Text13 to Text15, and Label1 sits across Text22 and Text23. Which of each set shows
    // is left to the shared birth-field code.
    static const ControlTable<F> controlli = {
        // Name and place.
        controlloNascita<F>("Frame1", nullptr, {120, 60, 4400, 1380}),
        controlloNascita<F>("Label2", "Frame1", {120, 200, 2500, 220}),
        controlloNascita<F>("Text1", "Frame1", {120, 420, 4160, 300}),
        controlloNascita<F>("Label7", "Frame1", {120, 770, 2500, 220}, "Nazione e City"),
        controlloNascita<F>("Text19", "Frame1", {120, 990, 2000, 300}),
        controlloNascita<F>("Text2", "Frame1", {2180, 990, 2100, 300}),
        // Date, clock time, summer time and zone.
        controlloNascita<F>("Frame2", nullptr, {120, 1500, 4400, 1440}),
        controlloNascita<F>("Label3", "Frame2", {120, 220, 1900, 220}),
        controlloNascita<F>("Text3", "Frame2", {120, 440, 480, 300}),
        controlloNascita<F>("Text4", "Frame2", {660, 440, 480, 300}),
        controlloNascita<F>("Text5", "Frame2", {1200, 440, 720, 300}),
        controlloNascita<F>("Label4", "Frame2", {2280, 220, 1100, 220}),
        controlloNascita<F>("Text6", "Frame2", {2280, 440, 480, 300}, "", OraLocale),
        controlloNascita<F>("Text7", "Frame2", {2820, 440, 480, 300}, "", OraLocale),
        controlloNascita<F>("Label5", "Frame2", {120, 830, 1100, 220}),
        controlloNascita<F>("Text22", "Frame2", {120, 1050, 480, 300}),
        controlloNascita<F>("Text23", "Frame2", {660, 1050, 480, 300}),
        controlloNascita<F>("Label1", "Frame2", {120, 1020, 2060, 400},
                            "Compresa nel Fuso se in vigore. Inside  time zone."),
        controlloNascita<F>("Label6", "Frame2", {2280, 830, 1100, 220}),
        controlloNascita<F>("Text8", "Frame2", {2280, 1050, 480, 300}),
        controlloNascita<F>("Text18", "Frame2", {2820, 1050, 480, 300}),
        controlloNascita<F>("chkSolare", "Frame2", {3420, 1050, 860, 300}),
        // Longitude.
        controlloNascita<F>("Frame3", nullptr, {120, 3000, 4400, 1440}),
        controlloNascita<F>("List2", "Frame3", {120, 260, 2000, 540}),
        controlloNascita<F>("Text9", "Frame3", {120, 930, 560, 300}),
        controlloNascita<F>("Text10", "Frame3", {740, 930, 480, 300}),
        controlloNascita<F>("Text11", "Frame3", {1280, 930, 840, 300}),
        controlloNascita<F>("Text12", "Frame3", {120, 930, 2000, 300}),
        controlloNascita<F>("List3", "Frame3", {2240, 260, 2040, 1020}),
        // Latitude.
        controlloNascita<F>("Frame4", nullptr, {120, 4500, 4400, 1300}),
        controlloNascita<F>("List4", "Frame4", {120, 260, 2000, 540}),
        controlloNascita<F>("Text13", "Frame4", {120, 900, 560, 300}),
        controlloNascita<F>("Text14", "Frame4", {740, 900, 480, 300}),
        controlloNascita<F>("Text15", "Frame4", {1280, 900, 840, 300}),
        controlloNascita<F>("Text16", "Frame4", {120, 900, 2000, 300}),
        controlloNascita<F>("List5", "Frame4", {2240, 260, 2040, 540}),
        // The database: nations above, cities below.
        controlloNascita<F>("Frame5", nullptr, {4640, 60, 5200, 4320}),
        controlloNascita<F>("DBGrid2", "Frame5", {120, 260, 4960, 1440}),
        controlloNascita<F>("DBGrid1", "Frame5", {120, 1780, 4960, 1940}),
        controlloNascita<F>("Command4", "Frame5", {120, 3800, 2000, 400}),
        controlloNascita<F>("Command5", "Frame5", {2200, 3800, 2000, 400}),
        // Astrolog.
        {&F::Frame6, "Frame6", nullptr, "Astrolog", {4640, 4440, 5200, 1360}},
        {&F::Combo1, "Combo1", "Frame6", "", {120, 300, 2600, 330},
         {.style = 2,
          .items = {"TROPICO", "Fagan Bradley (Sideral)", "N.C. Lahiri", "Krishnamurti", "B.V. Raman",
                    "Siderale Non default"}}},
        {&F::Text17, "Text17", "Frame6", "", {2800, 300, 700, 300},
         {.visible = false,
          .tip = " Esempio:   2,5    ruota gli elementi della carta di un angolo pari a (Sideral - 2,5) "}},
        {&F::Combo2, "Combo2", "Frame6", "", {120, 800, 2600, 330},
         {.style = 2,
          .items = {" PLACIDO ", " Koch", " Eguali", " Campanus", " Meridiane", " Regiomontanus ", " Porfirio",
                    " Morinus", " Topocentriche", " Alcabitius", " Eguali (MC)", " Neo - Porfirio", " Whole",
                    " Vediche", " Nessuna"}}},
        {&F::ChkGEO, "ChkGEO", "Frame6", "GEO", {2800, 800, 700, 300}},
        {&F::Command1, "Command1", "Frame6", "A&vvia  Astrolog", {3600, 260, 1480, 420}},
        {&F::Command6, "Command6", "Frame6", "&Salva Info", {3600, 760, 1480, 420}},
    };
    // Every member pointer in the table, Frame5 and the grids included, is valid only after this
    // call. The status bar and sources are created next because they are not in the table.
    buildControls(*this, controlli);

    creaBarraStatoESorgenti(client());
    // The sources hold data for the grids and are never shown themselves.
    for (DataSource* d : {Data1, Data2, Data3, Data4, Data5}) d->setVisible(false);

    // The client size is set last, once every control is in place.
    setClientSize(9960, 6220);
}

// ---- loading, refresh, closing --------------------------------------------

void frmMainSelvane::Form_Load() {
    // The ordering is read once here. A value other than "C" or "N" leaves the menu checks, Text19
    // and status panel 1 as they were, skips the searches below and goes straight to the import.
    const std::string ordine = ordineDB();
    const bool perCity = ordine == "C";
    const bool perNazioni = ordine == "N";

    // First entries of the side and format lists (List3 and List5 run
    // their click handlers).
    for (ListBox* list : {List2, List3, List4, List5}) list->setListIndex(0);

    // The ordering's check mark and the nation search box.
    if (perCity) {
        mnuFilOrdC->setChecked(true);
        mnuFilOrdN->setChecked(false);
        Text19->setEnabled(false);
    } else if (perNazioni) {
        mnuFilOrdC->setChecked(false);
        mnuFilOrdN->setChecked(true);
        Text19->setEnabled(true);
    }

    // Zodiac and house system.
    Combo1->setListIndex(0);
    // Index 0 is "TROPICO" and " PLACIDO ", the first entries of the two item lists. Text17 starts
    // hidden, matching index 0.
    Combo2->setListIndex(0);

    // The five sources.
    luogo_.collegaSorgenti(avvio.PercorsoDB, "Selvane - DataBase");

    // Status bar.
    StatusBar1->Panels(2).setAutoSize(sbrContents);
    // Panel 2 sizes to its contents because it also carries the Astrolog command texts.
    if (perCity) StatusBar1->Panels(1).setText(" City ");
    else if (perNazioni) StatusBar1->Panels(1).setText(" Nazioni ");

    // The chart into the fields: writing its city and nation already
    // moves the grids toward its place.
    MostraTema();

    // The count of cities.
    Frame5->setCaption(" DataBase (" + QString::number(luogo_.numeroCitta()) + " City) ");

    // The grids on the chart's place, then its city imported.
    QPointer<frmMainSelvane> self(this);
    // The QPointer goes null if the window is deleted during the searches. The final import is
    // then skipped instead of touching a destroyed form.
    if (perCity || perNazioni) {
        // In nation ordering a failed nation search ends loading with no import, so TemaPrincipale
        // keeps its own place.
        if (perNazioni && !luogo_.cercaNazioneTema()) {
            lampeggiaCasellaCitta();
            return;
        }
        luogo_.cercaLuogoTema(true);
    }
    if (self) Command4_Click();
}

void frmMainSelvane::lampeggiaCasellaCitta() {
    // No nation sorts at or before the chart's: the city box flashes red for
    // a fifth of a second while the window goes on with its events.
    QPointer<frmMainSelvane> self(this);
    // Show comes first so that the flash is visible even when loading runs before the window has
    // appeared.
    Show();
    const VbColor before = Text2->BackColor();
    // 255 is pure red in the 0x00BBGGRR form of VbColor: red byte 255, green and blue 0.
    Text2->setBackColor(255);
    QEventLoop wait;
    // The timer is parented to the local loop, so only that loop quits, after 200 ms. Meanwhile
    // the window paints and handles events.
    QTimer::singleShot(200, &wait, &QEventLoop::quit);
    wait.exec();
    // The colour is restored only if the window survived the nested loop, since it could have been
    // closed during those 200 ms.
    if (self) Text2->setBackColor(before);
}

}  // namespace orvandi
