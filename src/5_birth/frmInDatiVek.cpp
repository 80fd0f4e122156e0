#include "5_birth/frmInDatiVek.h"

#include "5_birth/CaselleFinestraNascita.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/DisegniVek.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

const QString TitoloImmissione = QStringLiteral("Vek - Input Dati");

}  // namespace

frmInDatiVek::frmInDatiVek() {
    setCaption(TitoloImmissione);
    creaControlli();
    collegaEventi();

    riunisciCampiNascita(
        CopiaNascita::Vek, vek.TemaX, [] { return ordineDB(); }, QStringLiteral("Vek"));
    temaNatale = &vek.Tema;
    parteData = [this] {
        const QString modo = Command4->Tag();
        if (modo == "daRivSol") return ParteData::AnnoRitorno;
        if (modo == "daRivLun") return ParteData::MeseAnnoRitorno;
        return ParteData::Tutta;
    };
}

std::string frmInDatiVek::ordineDB() { return vek.ImpostazioniVek.OrdineDB.str(); }

// ---- design -----------------------------------------------------------------------

void frmInDatiVek::creaControlli() {
    PictureBox* c = client();
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek());

    Image2 = new Image(c, "Image2");
    Image2->Move(120, 120, 1335, 1275);
    Image2->setStretch(true);
    Image2->setPicture(disegnoPianetaVek(twipsToPixels(1335), twipsToPixels(1275)));

    // Name and place.
    creaRiquadroNome(c);
    Frame1->Move(1560, 60, 3435, 1335);
    Label2->Move(120, 150, 2500, 220);
    Text1->Move(120, 370, 3195, 300);
    Label7->setCaption("Nazione");
    Label7->Move(120, 720, 1500, 220);
    Text19->Move(120, 940, 1560, 300);
    Label8 = new Label(Frame1, "Label8");
    Label8->setCaption("City");
    Label8->Move(1740, 720, 1500, 220);
    Text2->Move(1740, 940, 1575, 300);
    Text1->setText("Text1");
    Text19->setText("Text19");
    Text2->setText("Text2");

    // Date, clock time and summer time.
    creaRiquadroData(c);
    Frame2->Move(120, 1440, 4875, 1095);
    Label3->Move(120, 240, 1900, 220);
    Text3->Move(120, 480, 480, 300);
    Text4->Move(660, 480, 480, 300);
    Text5->Move(1200, 480, 720, 300);
    Text3->setText("Text3");
    Text4->setText("Text4");
    Text5->setText("Text5");
    Label4->setToolTipText("Tempo Locale - quello dell'orologio ");
    Label4->Move(2160, 240, 1000, 220);
    Text6->Move(2160, 480, 480, 300);
    Text7->Move(2700, 480, 480, 300);
    Label5->Move(3540, 240, 1200, 220);
    Text22->Move(3540, 480, 480, 300);
    Text23->Move(4080, 480, 480, 300);
    Label1->setCaption("Compresa nel Fuso. Inside  time zone.");
    Label1->Move(3420, 420, 1335, 540);

    // Longitude and zone.
    creaRiquadroLongitudine(c, OrdineFormato::PrimaDelleCaselle);
    Frame3->Move(120, 2580, 4875, 1815);
    List2->Move(120, 260, 2000, 540);
    List3->Move(2640, 260, 2115, 1020);
    Text9->Move(120, 900, 560, 300);
    Text10->Move(740, 900, 480, 300);
    Text11->Move(1280, 900, 840, 300);
    Text12->Move(120, 900, 2000, 300);
    creaCaselleFuso(Frame3);
    Label6->Move(120, 1410, 500, 220);
    Text8->Move(660, 1380, 480, 300);
    Text18->Move(1200, 1380, 480, 300);
    chkSolare->Move(1860, 1380, 860, 300);

    // Latitude.
    creaRiquadroLatitudine(c, OrdineFormato::PrimaDelleCaselle);
    Frame4->Move(120, 4440, 4875, 1335);
    List4->Move(120, 260, 2000, 540);
    List5->Move(2640, 260, 2115, 540);
    Text13->Move(120, 900, 560, 300);
    Text14->Move(740, 900, 480, 300);
    Text15->Move(1280, 900, 840, 300);
    Text16->Move(120, 900, 2000, 300);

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
    for (DBGrid* g : {DBGrid1, DBGrid2}) g->setMarqueeStyle(dbgHighlightRow);

    // Confirmation.
    cmdCalcola = new CommandButton(c, "cmdCalcola");
    cmdCalcola->setCaption("Ca&lcola");
    cmdCalcola->Move(120, 5895, 1455, 420);
    Command2 = new CommandButton(c, "Command2");
    Command2->setCaption("&Annulla");
    Command2->Move(1800, 5895, 1455, 420);
    cmdCalcola->setDefault(true);
    Command2->setCancel(true);

    creaBarraStatoESorgenti(c);

    setClientSize(9675, 6840);
}

void frmInDatiVek::collegaEventi() {
    ON_EVENT(cmdCalcola, Click);
    ON_EVENT(Command2, Click);
}

// ---- opening, refresh, closing ----------------------------------------------------

void frmInDatiVek::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    const std::string ordine = ordineDB();
    const bool perCity = ordine == "C";
    const bool perNazioni = ordine == "N";
    if (perCity) Text19->setEnabled(false);
    else if (perNazioni) Text19->setEnabled(true);

    luogo_.collegaSorgenti(avvio.PercorsoDB, "Vek - DataBase");

    StatusBar1->Panels(2).setAutoSize(sbrContents);
    if (perCity) StatusBar1->Panels(1).setText(" City ");
    else if (perNazioni) StatusBar1->Panels(1).setText(" Nazioni ");

    MostraTema();
    Frame5->setCaption(" DataBase (" + QString::number(luogo_.numeroCitta()) + " City)");

    // The grids on the chart's place; a place that is not there takes no
    // city over: the chart stays as it came.
    if (perNazioni && !luogo_.cercaNazioneTema()) {
        MostraTema();
        return;
    }
    if (perCity || perNazioni) luogo_.cercaLuogoTema(false);
    if (!luogo_.haCittaCorrente()) {
        MostraTema();
        return;
    }
    Command4_Click();
}

void frmInDatiVek::Form_Unload(int& Cancel) {
    FinestraDatiNascita::Form_Unload(Cancel);
    Command4->setTag("");
}

// ---- confirmation ---------------------------------------------------------------------

void frmInDatiVek::cmdCalcola_Click() {
    // The boxes into a record of our own: TemaX, which the boxes and the
    // conversions still show, changes only when the whole reading succeeds.
    TipoTema letto = TemaVuoto;
    try {
        if (!LeggiTema(letto)) return;  // no city: told, the window stays open
    } catch (const CasellaRifiutata<CasellaNascita>& e) {
        avvisaRifiutoNascita(*this, e, TitoloImmissione);
        return;
    }
    vek.TemaX = letto;
    avvio.DatiConfermati = true;
    // The values of the return modes, as that reading found them.
    const auto single = [](const TextBox* box) { return parseLocaleSingle(textOf(box)); };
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
