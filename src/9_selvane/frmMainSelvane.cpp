#include "9_selvane/frmMainSelvane.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <cmath>

#include "5_birth/BirthFieldBoxes.h"
#include "3_shared/StartupState.h"
#include "1_calc/Numbers.h"
#include "2_platform/DbError.h"

namespace orvandi {

frmMainSelvane::frmMainSelvane() {
    setCaption("Selvane - Main Menu");
    buildMenus();
    buildControls();
    wireEvents();
    wireCommands();

    finestra_.copia = CopiaNascita::Selvane;
    takeControls(*this, finestra_);
    finestra_.tema = &startup.TemaPrincipale;
    finestra_.ordineDB = [] { return ordineDB(); };
    finestra_.rileggiSorgenti = [this] { luogo_.rereadInPlace(); };
    finestra_.MostraTema = [this] { MostraTema(); };
}

frmMainSelvane::~frmMainSelvane() {
    // The grids let go of their sources before these go.
    DBGrid1->setDataSource(nullptr);
    DBGrid2->setDataSource(nullptr);
}

std::string frmMainSelvane::ordineDB() { return startup.ImpostazioniIni.OrdineDB.str(); }

// ---- design ---------------------------------------------------------------

void frmMainSelvane::buildMenus() {
    mnuFile = addMenu("mnuFile", "&File");
    mnuFilAvvia = addMenu("mnuFilAvvia", "A&vvia Astrolog", mnuFile);
    mnuFilSI = addMenu("mnuFilSI", "&Salva Info Astrolog", mnuFile);
    mnuFilSpVek = addMenu("mnuFilSpVek", "-", mnuFile);
    mnuFilAvvVek = addMenu("mnuFilAvvVek", "Avvia &Vek", mnuFile);
    mnuFilSps = addMenu("mnuFilSps", "-", mnuFile);
    mnuFilGes = addMenu("mnuFilGes", "&Gestione Archivi Temi", mnuFile);
    mnuFilImp = addMenu("mnuFilImp", "I&mporta  Tema", mnuFile);
    mnuFilSalva = addMenu("mnuFilSalva", "Sa&lva  Tema", mnuFile);
    mnuFilASp = addMenu("mnuFilASp", "-", mnuFile);
    mnuZN = addMenu("mnuZN", "Zoom N&azione", mnuFile);
    mnuZE = addMenu("mnuZE", "&Zoom Estive", mnuFile);
    mnuZSp = addMenu("mnuZSp", "-", mnuFile);
    mnuFilePath = addMenu("mnuFilePath", "&Default  Selvane", mnuFile);
    mnuFilSpp = addMenu("mnuFilSpp", "-", mnuFile);
    mnuFilOrd = addMenu("mnuFilOrd", "Db O&rdinamento", mnuFile);
    mnuFilOrdC = addMenu("mnuFilOrdC", "&City", mnuFilOrd);
    mnuFilOrdSpc = addMenu("mnuFilOrdSpc", "-", mnuFilOrd);
    mnuFilOrdN = addMenu("mnuFilOrdN", "&Nazioni", mnuFilOrd);
    mnuFilEdit = addMenu("mnuFilEdit", "Db Ed&ita", mnuFile);
    mnuFilDbCt = addMenu("mnuFilDbCt", "Db C&ompact", mnuFile);
    mnuFileDbPul = addMenu("mnuFileDbPul", "Db P&ulizia / Clean", mnuFile);
    mnuFilDbPulEst = addMenu("mnuFilDbPulEst", "&Estive", mnuFileDbPul);
    mnuFilDbPilFusi = addMenu("mnuFilDbPilFusi", "&Fusi", mnuFileDbPul);
    mnuFileSp0 = addMenu("mnuFileSp0", "-", mnuFile);
    mnuFilEsci = addMenu("mnuFilEsci", "&Esci", mnuFile);
    MnuQ = addMenu("MnuQ", "Astro&Query");
    mnuAbout = addMenu("mnuAbout", "&About");
}

void frmMainSelvane::buildControls() {
    PictureBox* c = client();

    // Name and place.
    Frame1 = new Frame(c, "Frame1");
    Frame1->Move(120, 60, 4400, 1380);
    Label2 = new Label(Frame1, "Label2");
    Label2->setCaption("Nome e Cognome");
    Label2->Move(120, 200, 2500, 220);
    Text1 = new TextBox(Frame1, "Text1");
    Text1->Move(120, 420, 4160, 300);
    Label7 = new Label(Frame1, "Label7");
    Label7->setCaption("Nazione e City");
    Label7->Move(120, 770, 2500, 220);
    Text19 = new TextBox(Frame1, "Text19");
    Text19->Move(120, 990, 2000, 300);
    Text2 = new TextBox(Frame1, "Text2");
    Text2->Move(2180, 990, 2100, 300);

    // Date, clock time, summer time and zone.
    Frame2 = new Frame(c, "Frame2");
    Frame2->setCaption("Data di Nascita");
    Frame2->Move(120, 1500, 4400, 1440);
    Label3 = new Label(Frame2, "Label3");
    Label3->setCaption("   Day   Mese   Anno");
    Label3->Move(120, 220, 1900, 220);
    Text3 = new TextBox(Frame2, "Text3");
    Text3->Move(120, 440, 480, 300);
    Text4 = new TextBox(Frame2, "Text4");
    Text4->Move(660, 440, 480, 300);
    Text5 = new TextBox(Frame2, "Text5");
    Text5->Move(1200, 440, 720, 300);
    Label4 = new Label(Frame2, "Label4");
    Label4->setCaption("Ora  Min");
    Label4->Move(2280, 220, 1100, 220);
    Text6 = new TextBox(Frame2, "Text6");
    Text6->Move(2280, 440, 480, 300);
    Text6->setMaxLength(2);
    Text6->setToolTipText("Tempo Locale - quello dell'orologio");
    Text7 = new TextBox(Frame2, "Text7");
    Text7->Move(2820, 440, 480, 300);
    Text7->setMaxLength(2);
    Text7->setToolTipText("Tempo Locale - quello dell'orologio");
    Label5 = new Label(Frame2, "Label5");
    Label5->setCaption("ora Estiva");
    Label5->Move(120, 830, 1100, 220);
    Text22 = new TextBox(Frame2, "Text22");
    Text22->Move(120, 1050, 480, 300);
    Text22->setMaxLength(2);
    Text23 = new TextBox(Frame2, "Text23");
    Text23->Move(660, 1050, 480, 300);
    Text23->setMaxLength(2);
    Label1 = new Label(Frame2, "Label1");
    Label1->setCaption("Compresa nel Fuso se in vigore. Inside  time zone.");
    Label1->setWordWrap(true);
    Label1->Move(120, 1020, 2060, 400);
    Label1->setVisible(false);
    Label6 = new Label(Frame2, "Label6");
    Label6->setCaption("Fuso");
    Label6->setToolTipText("(Fusi da Greenwich. -E / +O. LMT date antecedenti) (Time zone -E/+W)");
    Label6->Move(2280, 830, 1100, 220);
    Text8 = new TextBox(Frame2, "Text8");
    Text8->Move(2280, 1050, 480, 300);
    Text8->setToolTipText("(Fusi da Greenwich. -E / +O )  (Time zone -E/+W)");
    Text18 = new TextBox(Frame2, "Text18");
    Text18->Move(2820, 1050, 480, 300);
    Text18->setToolTipText("(Fusi da Greenwich. -E / +O)  (Time zone -E/+W)");
    chkSolare = new CheckBox(Frame2, "chkSolare");
    chkSolare->setCaption("LMT");
    chkSolare->setToolTipText("Date antecedenti i Fusi Orari. Local Mean Time");
    chkSolare->Move(3420, 1050, 860, 300);

    // Longitude.
    Frame3 = new Frame(c, "Frame3");
    Frame3->setCaption("Longitudine geografica");
    Frame3->Move(120, 3000, 4400, 1440);
    List2 = new ListBox(Frame3, "List2");
    List2->AddItem("EST    di Greenwich");
    List2->AddItem("OVEST di Greenwich");
    List2->Move(120, 260, 2000, 540);
    Text9 = new TextBox(Frame3, "Text9");
    Text9->Move(120, 930, 560, 300);
    Text9->setMaxLength(3);
    Text10 = new TextBox(Frame3, "Text10");
    Text10->Move(740, 930, 480, 300);
    Text10->setMaxLength(2);
    Text11 = new TextBox(Frame3, "Text11");
    Text11->Move(1280, 930, 840, 300);
    Text12 = new TextBox(Frame3, "Text12");
    Text12->Move(120, 930, 2000, 300);
    Text12->setToolTipText("Il separatore decimale \xC3\xA8 la VIRGOLA");
    Text12->setVisible(false);
    List3 = new ListBox(Frame3, "List3");
    List3->AddItem("GRADI Sessagesimali");
    List3->AddItem("ORE    Sessagesimali");
    List3->AddItem("GRADI Decimali     ");
    List3->AddItem("ORE    Decimali     ");
    List3->Move(2240, 260, 2040, 1020);

    // Latitude.
    Frame4 = new Frame(c, "Frame4");
    Frame4->setCaption("Latitudine geografica");
    Frame4->Move(120, 4500, 4400, 1300);
    List4 = new ListBox(Frame4, "List4");
    List4->AddItem("NORD dell'Equatore");
    List4->AddItem("SUD   dell'Equatore");
    List4->Move(120, 260, 2000, 540);
    Text13 = new TextBox(Frame4, "Text13");
    Text13->Move(120, 900, 560, 300);
    Text13->setMaxLength(2);
    Text14 = new TextBox(Frame4, "Text14");
    Text14->Move(740, 900, 480, 300);
    Text14->setMaxLength(2);
    Text15 = new TextBox(Frame4, "Text15");
    Text15->Move(1280, 900, 840, 300);
    Text16 = new TextBox(Frame4, "Text16");
    Text16->Move(120, 900, 2000, 300);
    Text16->setToolTipText("Il separatore decimale \xC3\xA8 la  VIRGOLA");
    Text16->setVisible(false);
    List5 = new ListBox(Frame4, "List5");
    List5->AddItem("GRADI Sessagesimali");
    List5->AddItem("GRADI Decimali     ");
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

    StatusBar1 = new StatusBar(c, "StatusBar1", 3);
    StatusBar1->Panels(1).setWidth(1000);
    StatusBar1->Panels(1).setAlignment(1);
    StatusBar1->Panels(3).setAutoSize(sbrSpring);

    Data1 = new DataSource(this, "Data1");
    Data2 = new DataSource(this, "Data2");
    Data3 = new DataSource(this, "Data3");
    Data4 = new DataSource(this, "Data4");
    Data5 = new DataSource(this, "Data5");
    for (DataSource* d : {Data1, Data2, Data3, Data4, Data5}) d->setVisible(false);
    for (DBGrid* g : {DBGrid1, DBGrid2}) {
        g->setAllowUpdate(false);
        g->setAllowAddNew(false);
        g->setColumnHeaders(true);
    }
    DBGrid1->setDataSource(Data1);
    DBGrid2->setDataSource(Data2);

    setClientSize(9960, 6220);
}

void frmMainSelvane::wireEvents() {
    DBGrid1->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid1_CambioRiga(lastRow, lastCol); };
    DBGrid2->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid2_CambioRiga(lastRow, lastCol); };
    DBGrid1->DblClick = [this] { DBGrid1_SceltaRiga(); };
    ON_EVENT(Command4, Click);
    ON_EVENT(Command5, Click);
    ON_EVENT(Text19, Change);
    ON_EVENT(Text2, Change);
    ON_EVENT(chkSolare, Click);
    ON_EVENT(List3, Click);
    ON_EVENT(List5, Click);
    ON_EVENT(Text3, LostFocus);
    ON_EVENT(Text4, LostFocus);
    ON_EVENT(Text5, LostFocus);
    ON_EVENT(Text6, LostFocus);
    ON_EVENT(Text7, LostFocus);
    for (TextBox* box : {Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16})
        box->LostFocus = [box] { emptyBoxToZero(box); };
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
    luogo_.bindSources(startup.PercorsoDB, "Selvane - DataBase");

    // Status bar.
    StatusBar1->Panels(2).setAutoSize(sbrContents);
    if (perCity) StatusBar1->Panels(1).setText(" City ");
    else if (perNazioni) StatusBar1->Panels(1).setText(" Nazioni ");

    // The chart into the fields: writing its city and nation already
    // moves the grids toward its place.
    MostraTema();

    // The count of cities.
    Frame5->setCaption(" DataBase (" + QString::number(luogo_.cityCount()) + " City) ");

    // The grids on the chart's place, then its city imported.
    QPointer<frmMainSelvane> self(this);
    if (perCity || perNazioni) {
        if (perNazioni && !luogo_.seekChartNation()) {
            flashCityBox();
            return;
        }
        luogo_.seekChartPlace(true);
    }
    if (self) Command4_Click();
}

void frmMainSelvane::flashCityBox() {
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

void frmMainSelvane::Command5_Click() { luogo_.refresh(); }

void frmMainSelvane::Form_Unload(int& Cancel) {
    (void)Cancel;
    for (DataSource* d : {Data1, Data2, Data3, Data4, Data5}) d->Close();
}

// ---- place choice (PlaceChoice.h) --------------------------------------------

void frmMainSelvane::DBGrid1_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.cityRowChanged();
}

void frmMainSelvane::DBGrid2_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.nationRowChanged();
}

void frmMainSelvane::DBGrid1_SceltaRiga() { Command4_Click(); }

void frmMainSelvane::Text19_Change() { luogo_.nationTyped(); }

void frmMainSelvane::Text2_Change() { luogo_.cityTyped(); }

void frmMainSelvane::Command4_Click() { luogo_.importCity(); }

bool frmMainSelvane::CaricaTemaDaDB(TipoTema& tema) { return orvandi::CaricaTemaDaDB(finestra_, tema); }

void frmMainSelvane::AggiornaDataOra() { orvandi::AggiornaDataOra(finestra_); }

void frmMainSelvane::PosizionaEstive(std::int32_t codice, std::int32_t anno, std::int32_t mese) {
    orvandi::PosizionaEstive(finestra_, codice, anno, mese);
}

// ---- birth-data fields (BirthFieldBoxes.h) ---------------------------------

void frmMainSelvane::MostraTema() {
    showChart(finestra_);
    luogo_.followChart();
}

bool frmMainSelvane::LeggiTema(TipoTema& tema) { return readChart(finestra_, tema, "Selvane"); }

void frmMainSelvane::ConvertiFormatoLon(std::int16_t indice) { showLongitudeFormat(finestra_, indice); }

void frmMainSelvane::ConvertiFormatoLat(std::int16_t indice) { showLatitudeFormat(finestra_, indice); }

void frmMainSelvane::List3_Click() {
    std::int16_t indice = static_cast<std::int16_t>(List3->ListIndex());
    ConvertiFormatoLon(indice);
    showLongitudeBoxes(finestra_, indice);
}

void frmMainSelvane::List5_Click() {
    std::int16_t indice = static_cast<std::int16_t>(List5->ListIndex());
    ConvertiFormatoLat(indice);
    showLatitudeBoxes(finestra_, indice);
}

void frmMainSelvane::chkSolare_Click() { showZoneBoxes(finestra_); }

void frmMainSelvane::ControllaData(std::int16_t tipo) { orvandi::ControllaData(tipo); }

void frmMainSelvane::Text3_LostFocus() { dateBoxLeft(finestra_, Text3, 1); }
void frmMainSelvane::Text4_LostFocus() { dateBoxLeft(finestra_, Text4, 2); }
void frmMainSelvane::Text5_LostFocus() { timeBoxLeft(finestra_, Text5); }
void frmMainSelvane::Text6_LostFocus() { timeBoxLeft(finestra_, Text6); }
void frmMainSelvane::Text7_LostFocus() { timeBoxLeft(finestra_, Text7); }

}  // namespace orvandi
