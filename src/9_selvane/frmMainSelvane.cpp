#include "9_selvane/frmMainSelvane.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "3_shared/StatoAvvio.h"

namespace orvandi {

frmMainSelvane::frmMainSelvane() {
    setCaption("Selvane - Main Menu");
    creaMenu();
    creaControlli();
    collegaComandi();

    riunisciCampiNascita(
        CopiaNascita::Selvane, avvio.TemaPrincipale, [] { return ordineDB(); }, QStringLiteral("Selvane"));
}

std::string frmMainSelvane::ordineDB() { return avvio.ImpostazioniIni.OrdineDB.str(); }

// ---- design ---------------------------------------------------------------

const MenuTable<frmMainSelvane>& frmMainSelvane::tabellaMenu() {
    using F = frmMainSelvane;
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
    PictureBox* c = client();

    // Name and place.
    creaRiquadroNome(c);
    Frame1->Move(120, 60, 4400, 1380);
    Label2->Move(120, 200, 2500, 220);
    Text1->Move(120, 420, 4160, 300);
    Label7->setCaption("Nazione e City");
    Label7->Move(120, 770, 2500, 220);
    Text19->Move(120, 990, 2000, 300);
    Text2->Move(2180, 990, 2100, 300);

    // Date, clock time, summer time and zone.
    creaRiquadroData(c);
    Frame2->Move(120, 1500, 4400, 1440);
    Label3->Move(120, 220, 1900, 220);
    Text3->Move(120, 440, 480, 300);
    Text4->Move(660, 440, 480, 300);
    Text5->Move(1200, 440, 720, 300);
    Label4->Move(2280, 220, 1100, 220);
    for (TextBox* box : {Text6, Text7}) {
        box->setMaxLength(2);
        box->setToolTipText("Tempo Locale - quello dell'orologio");
    }
    Text6->Move(2280, 440, 480, 300);
    Text7->Move(2820, 440, 480, 300);
    Label5->Move(120, 830, 1100, 220);
    Text22->Move(120, 1050, 480, 300);
    Text23->Move(660, 1050, 480, 300);
    Label1->setCaption("Compresa nel Fuso se in vigore. Inside  time zone.");
    Label1->Move(120, 1020, 2060, 400);
    creaCaselleFuso(Frame2);
    Label6->Move(2280, 830, 1100, 220);
    Text8->Move(2280, 1050, 480, 300);
    Text18->Move(2820, 1050, 480, 300);
    chkSolare->Move(3420, 1050, 860, 300);

    // Longitude.
    creaRiquadroLongitudine(c, OrdineFormato::DopoLeCaselle);
    Frame3->Move(120, 3000, 4400, 1440);
    List2->Move(120, 260, 2000, 540);
    Text9->Move(120, 930, 560, 300);
    Text10->Move(740, 930, 480, 300);
    Text11->Move(1280, 930, 840, 300);
    Text12->Move(120, 930, 2000, 300);
    List3->Move(2240, 260, 2040, 1020);

    // Latitude.
    creaRiquadroLatitudine(c, OrdineFormato::DopoLeCaselle);
    Frame4->Move(120, 4500, 4400, 1300);
    List4->Move(120, 260, 2000, 540);
    Text13->Move(120, 900, 560, 300);
    Text14->Move(740, 900, 480, 300);
    Text15->Move(1280, 900, 840, 300);
    Text16->Move(120, 900, 2000, 300);
    List5->Move(2240, 260, 2040, 540);

    // The database: nations above, cities below.
    Frame5 = new Frame(c, "Frame5");
    Frame5->setCaption("DataBase ");
    Frame5->Move(4640, 60, 5200, 4320);
    DBGrid2 = new DBGrid(Frame5, "DBGrid2");
    DBGrid2->Move(120, 260, 4960, 1440);
    DBGrid1 = new DBGrid(Frame5, "DBGrid1");
    DBGrid1->Move(120, 1780, 4960, 1940);
    Command4 = new CommandButton(Frame5, "Command4");
    Command4->setCaption("Importa &City");
    Command4->Move(120, 3800, 2000, 400);
    Command5 = new CommandButton(Frame5, "Command5");
    Command5->setCaption("Aggiorna DB");
    Command5->Move(2200, 3800, 2000, 400);

    // Astrolog.
    Frame6 = new Frame(c, "Frame6");
    Frame6->setCaption("Astrolog");
    Frame6->Move(4640, 4440, 5200, 1360);
    Combo1 = new ComboBox(Frame6, "Combo1", 2);
    for (const char* item : {"TROPICO", "Fagan Bradley (Sideral)", "N.C. Lahiri", "Krishnamurti", "B.V. Raman",
                             "Siderale Non default"})
        Combo1->AddItem(item);
    Combo1->Move(120, 300, 2600, 330);
    Text17 = new TextBox(Frame6, "Text17");
    Text17->Move(2800, 300, 700, 300);
    Text17->setToolTipText(
        " Esempio:   2,5    ruota gli elementi della carta di un angolo pari a (Sideral - 2,5) ");
    Text17->setVisible(false);
    Combo2 = new ComboBox(Frame6, "Combo2", 2);
    for (const char* item : {" PLACIDO ", " Koch", " Eguali", " Campanus", " Meridiane", " Regiomontanus ",
                             " Porfirio", " Morinus", " Topocentriche", " Alcabitius", " Eguali (MC)",
                             " Neo - Porfirio", " Whole", " Vediche", " Nessuna"})
        Combo2->AddItem(item);
    Combo2->Move(120, 800, 2600, 330);
    ChkGEO = new CheckBox(Frame6, "ChkGEO");
    ChkGEO->setCaption("GEO");
    ChkGEO->Move(2800, 800, 700, 300);
    Command1 = new CommandButton(Frame6, "Command1");
    Command1->setCaption("A&vvia  Astrolog");
    Command1->Move(3600, 260, 1480, 420);
    Command6 = new CommandButton(Frame6, "Command6");
    Command6->setCaption("&Salva Info");
    Command6->Move(3600, 760, 1480, 420);

    creaBarraStatoESorgenti(c);
    for (DataSource* d : {Data1, Data2, Data3, Data4, Data5}) d->setVisible(false);

    setClientSize(9960, 6220);
}

// ---- loading, refresh, closing --------------------------------------------

void frmMainSelvane::Form_Load() {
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
    Combo2->setListIndex(0);

    // The five sources.
    DBGrid1->setMarqueeStyle(dbgHighlightRow);
    DBGrid2->setMarqueeStyle(dbgHighlightRow);
    luogo_.collegaSorgenti(avvio.PercorsoDB, "Selvane - DataBase");

    // Status bar.
    StatusBar1->Panels(2).setAutoSize(sbrContents);
    if (perCity) StatusBar1->Panels(1).setText(" City ");
    else if (perNazioni) StatusBar1->Panels(1).setText(" Nazioni ");

    // The chart into the fields: writing its city and nation already
    // moves the grids toward its place.
    MostraTema();

    // The count of cities.
    Frame5->setCaption(" DataBase (" + QString::number(luogo_.numeroCitta()) + " City) ");

    // The grids on the chart's place, then its city imported.
    QPointer<frmMainSelvane> self(this);
    if (perCity || perNazioni) {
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
    Show();
    const VbColor before = Text2->BackColor();
    Text2->setBackColor(255);
    QEventLoop wait;
    QTimer::singleShot(200, &wait, &QEventLoop::quit);
    wait.exec();
    if (self) Text2->setBackColor(before);
}

}  // namespace orvandi
