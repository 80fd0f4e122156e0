#include "5_birth/frmInDatiVek.h"

#include "5_birth/BirthFieldBoxes.h"
#include "3_shared/StartupState.h"
#include "3_shared/VekPictures.h"
#include "3_shared/VekState.h"

namespace orvandi {

namespace {

const QString TitoloInput = QStringLiteral("Vek - Input Dati");

}  // namespace

frmInDatiVek::frmInDatiVek() {
    setCaption(TitoloInput);
    buildControls();
    wireEvents();

    finestra_.copia = CopiaNascita::Vek;
    takeControls(*this, finestra_);
    finestra_.tema = &vek.TemaX;
    finestra_.temaNatale = &vek.Tema;
    finestra_.ordineDB = [] { return ordineDB(); };
    finestra_.rileggiSorgenti = [this] { luogo_.rereadInPlace(); };
    finestra_.MostraTema = [this] { MostraTema(); };
    finestra_.parteData = [this] {
        const QString modo = Command4->Tag();
        if (modo == "daRivSol") return ParteData::AnnoRitorno;
        if (modo == "daRivLun") return ParteData::MeseAnnoRitorno;
        return ParteData::Tutta;
    };
}

frmInDatiVek::~frmInDatiVek() {
    // The grids let go of their sources before these go.
    DBGrid1->setDataSource(nullptr);
    DBGrid2->setDataSource(nullptr);
}

std::string frmInDatiVek::ordineDB() { return vek.ImpostazioniVek.OrdineDB.str(); }

// ---- design -----------------------------------------------------------------------

void frmInDatiVek::buildControls() {
    PictureBox* c = client();
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek());

    Image2 = new Image(c, "Image2");
    Image2->Move(120, 120, 1335, 1275);
    Image2->setStretch(true);
    Image2->setPicture(disegnoPianetaVek(twipsToPixels(1335), twipsToPixels(1275)));

    // Name and place.
    Frame1 = new Frame(c, "Frame1");
    Frame1->Move(1560, 60, 3435, 1335);
    Label2 = new Label(Frame1, "Label2");
    Label2->setCaption("Nome e Cognome");
    Label2->Move(120, 150, 2500, 220);
    Text1 = new TextBox(Frame1, "Text1");
    Text1->Move(120, 370, 3195, 300);
    Label7 = new Label(Frame1, "Label7");
    Label7->setCaption("Nazione");
    Label7->Move(120, 720, 1500, 220);
    Text19 = new TextBox(Frame1, "Text19");
    Text19->Move(120, 940, 1560, 300);
    Label8 = new Label(Frame1, "Label8");
    Label8->setCaption("City");
    Label8->Move(1740, 720, 1500, 220);
    Text2 = new TextBox(Frame1, "Text2");
    Text2->Move(1740, 940, 1575, 300);
    Text1->setText("Text1");
    Text19->setText("Text19");
    Text2->setText("Text2");

    // Date, clock time and summer time.
    Frame2 = new Frame(c, "Frame2");
    Frame2->setCaption("Data di Nascita");
    Frame2->Move(120, 1440, 4875, 1095);
    Label3 = new Label(Frame2, "Label3");
    Label3->setCaption("   Day   Mese   Anno");
    Label3->Move(120, 240, 1900, 220);
    Text3 = new TextBox(Frame2, "Text3");
    Text3->Move(120, 480, 480, 300);
    Text4 = new TextBox(Frame2, "Text4");
    Text4->Move(660, 480, 480, 300);
    Text5 = new TextBox(Frame2, "Text5");
    Text5->Move(1200, 480, 720, 300);
    Text3->setText("Text3");
    Text4->setText("Text4");
    Text5->setText("Text5");
    Label4 = new Label(Frame2, "Label4");
    Label4->setCaption("Ora  Min");
    Label4->setToolTipText("Tempo Locale - quello dell'orologio ");
    Label4->Move(2160, 240, 1000, 220);
    Text6 = new TextBox(Frame2, "Text6");
    Text6->Move(2160, 480, 480, 300);
    Text7 = new TextBox(Frame2, "Text7");
    Text7->Move(2700, 480, 480, 300);
    Label5 = new Label(Frame2, "Label5");
    Label5->setCaption("ora Estiva");
    Label5->Move(3540, 240, 1200, 220);
    Text22 = new TextBox(Frame2, "Text22");
    Text22->Move(3540, 480, 480, 300);
    Text22->setMaxLength(2);
    Text23 = new TextBox(Frame2, "Text23");
    Text23->Move(4080, 480, 480, 300);
    Text23->setMaxLength(2);
    Label1 = new Label(Frame2, "Label1");
    Label1->setCaption("Compresa nel Fuso. Inside  time zone.");
    Label1->setWordWrap(true);
    Label1->Move(3420, 420, 1335, 540);
    Label1->setVisible(false);

    // Longitude and zone.
    Frame3 = new Frame(c, "Frame3");
    Frame3->setCaption("Longitudine geografica");
    Frame3->Move(120, 2580, 4875, 1815);
    List2 = new ListBox(Frame3, "List2");
    List2->AddItem("EST    di Greenwich");
    List2->AddItem("OVEST di Greenwich");
    List2->Move(120, 260, 2000, 540);
    List3 = new ListBox(Frame3, "List3");
    List3->AddItem("GRADI Sessagesimali");
    List3->AddItem("ORE    Sessagesimali");
    List3->AddItem("GRADI Decimali     ");
    List3->AddItem("ORE    Decimali     ");
    List3->Move(2640, 260, 2115, 1020);
    Text9 = new TextBox(Frame3, "Text9");
    Text9->Move(120, 900, 560, 300);
    Text9->setMaxLength(3);
    Text10 = new TextBox(Frame3, "Text10");
    Text10->Move(740, 900, 480, 300);
    Text10->setMaxLength(2);
    Text11 = new TextBox(Frame3, "Text11");
    Text11->Move(1280, 900, 840, 300);
    Text12 = new TextBox(Frame3, "Text12");
    Text12->Move(120, 900, 2000, 300);
    Text12->setToolTipText("Il separatore decimale \xC3\xA8 la VIRGOLA");
    Text12->setVisible(false);
    Label6 = new Label(Frame3, "Label6");
    Label6->setCaption("Fuso");
    Label6->setToolTipText("(Fusi da Greenwich. -E / +O. LMT date antecedenti) (Time zone -E/+W)");
    Label6->Move(120, 1410, 500, 220);
    Text8 = new TextBox(Frame3, "Text8");
    Text8->Move(660, 1380, 480, 300);
    Text8->setToolTipText("(Fusi da Greenwich. -E / +O )  (Time zone -E/+W)");
    Text18 = new TextBox(Frame3, "Text18");
    Text18->Move(1200, 1380, 480, 300);
    Text18->setToolTipText("(Fusi da Greenwich. -E / +O)  (Time zone -E/+W)");
    chkSolare = new CheckBox(Frame3, "chkSolare");
    chkSolare->setCaption("LMT");
    chkSolare->setToolTipText("Date antecedenti i Fusi Orari. Local Mean Time");
    chkSolare->Move(1860, 1380, 860, 300);

    // Latitude.
    Frame4 = new Frame(c, "Frame4");
    Frame4->setCaption("Latitudine geografica");
    Frame4->Move(120, 4440, 4875, 1335);
    List4 = new ListBox(Frame4, "List4");
    List4->AddItem("NORD dell'Equatore");
    List4->AddItem("SUD   dell'Equatore");
    List4->Move(120, 260, 2000, 540);
    List5 = new ListBox(Frame4, "List5");
    List5->AddItem("GRADI Sessagesimali");
    List5->AddItem("GRADI Decimali     ");
    List5->Move(2640, 260, 2115, 540);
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

    // The place chooser.
    Frame5 = new Frame(c, "Frame5");
    Frame5->setCaption("DataBase ");
    Frame5->Move(5100, 60, 4455, 6375);
    Command4 = new CommandButton(Frame5, "Command4");
    Command4->setCaption("Importa &City");
    Command4->Move(120, 240, 1935, 375);
    Command5 = new CommandButton(Frame5, "Command5");
    Command5->setCaption("Aggiorna DB");
    Command5->Move(2400, 240, 1935, 375);
    DBGrid1 = new DBGrid(Frame5, "DBGrid1");
    DBGrid1->Move(120, 720, 4215, 3495);
    DBGrid2 = new DBGrid(Frame5, "DBGrid2");
    DBGrid2->Move(120, 4320, 4215, 1935);

    // Confirmation.
    cmdCalcola = new CommandButton(c, "cmdCalcola");
    cmdCalcola->setCaption("Ca&lcola");
    cmdCalcola->Move(120, 5895, 1455, 420);
    Command2 = new CommandButton(c, "Command2");
    Command2->setCaption("&Annulla");
    Command2->Move(1800, 5895, 1455, 420);
    cmdCalcola->setDefault(true);
    Command2->setCancel(true);

    StatusBar1 = new StatusBar(c, "StatusBar1", 3);
    StatusBar1->Panels(1).setWidth(1000);
    StatusBar1->Panels(1).setAlignment(1);
    StatusBar1->Panels(3).setAutoSize(sbrSpring);

    Data1 = new DataSource(this, "Data1");
    Data2 = new DataSource(this, "Data2");
    Data3 = new DataSource(this, "Data3");
    Data4 = new DataSource(this, "Data4");
    Data5 = new DataSource(this, "Data5");
    for (DBGrid* g : {DBGrid1, DBGrid2}) {
        g->setAllowUpdate(false);
        g->setAllowAddNew(false);
        g->setColumnHeaders(true);
        g->setMarqueeStyle(dbgHighlightRow);
    }
    DBGrid1->setDataSource(Data1);
    DBGrid2->setDataSource(Data2);

    setClientSize(9675, 6840);
}

void frmInDatiVek::wireEvents() {
    DBGrid1->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid1_CambioRiga(lastRow, lastCol); };
    DBGrid2->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid2_CambioRiga(lastRow, lastCol); };
    DBGrid1->DblClick = [this] { DBGrid1_SceltaRiga(); };
    ON_EVENT(Command4, Click);
    ON_EVENT(Command5, Click);
    ON_EVENT(cmdCalcola, Click);
    ON_EVENT(Command2, Click);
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

// ---- opening, refresh, closing ----------------------------------------------------

void frmInDatiVek::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    const std::string ordine = ordineDB();
    const bool perCity = ordine == "C";
    const bool perNazioni = ordine == "N";
    if (perCity) Text19->setEnabled(false);
    else if (perNazioni) Text19->setEnabled(true);

    luogo_.bindSources(startup.PercorsoDB, "Vek - DataBase");

    StatusBar1->Panels(2).setAutoSize(sbrContents);
    if (perCity) StatusBar1->Panels(1).setText(" City ");
    else if (perNazioni) StatusBar1->Panels(1).setText(" Nazioni ");

    MostraTema();
    Frame5->setCaption(" DataBase (" + QString::number(luogo_.cityCount()) + " City)");

    // The grids on the chart's place; a place that is not there takes no
    // city over: the chart stays as it came.
    if (perNazioni && !luogo_.seekChartNation()) {
        MostraTema();
        return;
    }
    if (perCity || perNazioni) luogo_.seekChartPlace(false);
    if (!luogo_.hasCurrentCity()) {
        MostraTema();
        return;
    }
    Command4_Click();
}

void frmInDatiVek::Command5_Click() { luogo_.refresh(); }

void frmInDatiVek::Form_Unload(int& Cancel) {
    (void)Cancel;
    for (DataSource* d : {Data1, Data2, Data3, Data4, Data5}) d->Close();
    Command4->setTag("");
}

// ---- place choice (PlaceChoice.h) ---------------------------------------------------

void frmInDatiVek::DBGrid1_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.cityRowChanged();
}

void frmInDatiVek::DBGrid2_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.nationRowChanged();
}

void frmInDatiVek::DBGrid1_SceltaRiga() { Command4_Click(); }

void frmInDatiVek::Text19_Change() { luogo_.nationTyped(); }

void frmInDatiVek::Text2_Change() { luogo_.cityTyped(); }

void frmInDatiVek::Command4_Click() { luogo_.importCity(); }

bool frmInDatiVek::CaricaTemaDaDB(TipoTema& tema) { return orvandi::CaricaTemaDaDB(finestra_, tema); }

void frmInDatiVek::AggiornaDataOra() { orvandi::AggiornaDataOra(finestra_); }

void frmInDatiVek::PosizionaEstive(std::int32_t codice, std::int32_t anno, std::int32_t mese) {
    orvandi::PosizionaEstive(finestra_, codice, anno, mese);
}

// ---- birth-data fields (BirthFieldBoxes.h) --------------------------------------------

void frmInDatiVek::MostraTema() {
    showChart(finestra_);
    luogo_.followChart();
}

bool frmInDatiVek::LeggiTema(TipoTema& tema) { return readChart(finestra_, tema, "Vek"); }

void frmInDatiVek::ConvertiFormatoLon(std::int16_t indice) { showLongitudeFormat(finestra_, indice); }

void frmInDatiVek::ConvertiFormatoLat(std::int16_t indice) { showLatitudeFormat(finestra_, indice); }

void frmInDatiVek::List3_Click() {
    std::int16_t indice = static_cast<std::int16_t>(List3->ListIndex());
    ConvertiFormatoLon(indice);
    showLongitudeBoxes(finestra_, indice);
}

void frmInDatiVek::List5_Click() {
    std::int16_t indice = static_cast<std::int16_t>(List5->ListIndex());
    ConvertiFormatoLat(indice);
    showLatitudeBoxes(finestra_, indice);
}

void frmInDatiVek::chkSolare_Click() { showZoneBoxes(finestra_); }

void frmInDatiVek::ControllaData(std::int16_t tipo) { orvandi::ControllaData(tipo); }

void frmInDatiVek::Text3_LostFocus() { dateBoxLeft(finestra_, Text3, 1); }
void frmInDatiVek::Text4_LostFocus() { dateBoxLeft(finestra_, Text4, 2); }
void frmInDatiVek::Text5_LostFocus() { timeBoxLeft(finestra_, Text5); }
void frmInDatiVek::Text6_LostFocus() { timeBoxLeft(finestra_, Text6); }
void frmInDatiVek::Text7_LostFocus() { timeBoxLeft(finestra_, Text7); }

// ---- confirmation ---------------------------------------------------------------------

void frmInDatiVek::cmdCalcola_Click() {
    // The boxes into a record of our own: TemaX, which the boxes and the
    // conversions still show, changes only when the whole reading succeeds.
    TipoTema letto = TemaVuoto;
    try {
        if (!LeggiTema(letto)) return;  // no city: told, the window stays open
    } catch (const CasellaIlleggibile& e) {
        AvvisaRifiuto(e, TitoloInput, caselleNascita(finestra_), vbExclamation, TemaNonAggiornato);
        return;
    }
    vek.TemaX = letto;
    startup.DatiConfermati = true;
    // The values of the return modes, as that reading found them.
    const auto single = [](const TextBox* box) { return parseLocaleSingle(box->Text().toStdString()); };
    const QString modo = Command4->Tag();
    if (modo == "daRivSol") {
        vek.AnnoRivoluzione = single(Text5);
    } else if (modo == "daRivLun") {
        vek.MeseRivoluzione = single(Text4);
        vek.AnnoRivoluzione = single(Text5);
        vek.GiornoRivoluzione = single(Text3);
    }
    Command2_Click();
}

void frmInDatiVek::Command2_Click() { Unload(*this); }

}  // namespace orvandi
