#include "7_events/frmElaJD.h"

#include <QString>

#include "1_calc/DataOraValida.h"
#include "3_shared/DisegniVek.h"
#include "1_calc/Numbers.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/ElaboraJD.h"
#include "7_events/JDdaTema.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

constexpr VbColor Celeste = 0xFFFFC0;
constexpr VbColor Verdeacqua = 0xC0C000;
const char* const Titolo = "Vek - Elaborazioni JD";

QString testo(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmElaJD::frmElaJD() {
    setCaption("Vek - Elaborazioni di Giorni Giuliani (JD)");
    setClientSize(8295, 4800);
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek(), "IconaUrano");

    Frame1 = nuovaCornice(client(), "Frame1", "[Data di  (JD)]", 120, 360, 6735, 1575);
    Label3 = etichettaSuUnaRiga(Frame1, "Label3", "GG / MM / Anno", 240, 240, 1215, 195);
    Text1 = casellaSenzaGrassetto(Frame1, "Text1", 120, 480, 420);
    Text2 = casellaSenzaGrassetto(Frame1, "Text2", 600, 480, 300);
    Text3 = casellaSenzaGrassetto(Frame1, "Text3", 960, 480, 600);
    Label4 = etichettaSuUnaRiga(Frame1, "Label4", "Ora   Min  Sec", 1800, 240, 1020, 195);
    Label4->setToolTipText("Tempo Locale - quello segnato dall'orologio");
    Text4 = casellaSenzaGrassetto(Frame1, "Text4", 1800, 480, 300);
    Text5 = casellaSenzaGrassetto(Frame1, "Text5", 2160, 480, 300);
    Text11 = casellaSenzaGrassetto(Frame1, "Text11", 2520, 480, 540);
    Label5 = etichettaSuUnaRiga(Frame1, "Label5", "ora Estiva", 3480, 240, 825, 195);
    List1 = new ListBox(Frame1, "List1");
    for (const char* v : {"0", "1", "2", "3"}) List1->AddItem(v);
    List1->Move(3480, 480, 855, 450);
    List1->setToolTipText("anche detta ORA LEGALE");
    Label6 = etichettaSuUnaRiga(Frame1, "Label6", "  Fuso  Orario", 5040, 240, 975, 255);
    Label6->setToolTipText("Fusi da Greenwich. 99 antecedenti  cfr. Aiuto Fusi");
    List2 = new ListBox(Frame1, "List2");
    List2->AddItem(" EST ");
    List2->AddItem(" OVEST");
    List2->Move(5040, 480, 735, 450);
    Text6 = casellaSenzaGrassetto(Frame1, "Text6", 5880, 480, 300);
    Text6->setToolTipText("99  per eliminare il fuso sostituendolo con la Longitudine. ");
    Command12 = pulsanteSuUnaRiga(Frame1, "Command12", "&Aggiorna  (JD) ", 120, 1080, 2415, 340);
    Command15 = pulsanteSuUnaRiga(Frame1, "Command15", "&Memorizza (JD) su Nuovo", 4080, 1080, 2415, 340);

    Frame2 = nuovaCornice(client(), "Frame2", " JD ", 120, 2040, 6735, 1695);
    Label2 = etichettaSuUnaRiga(Frame2, "Label2", QString(12, ' ') + "(JD)", 600, 360, 1335, 195);
    Text7 = casellaSenzaGrassetto(Frame2, "Text7", 180, 620, 2340);
    Command13 = pulsanteSuUnaRiga(Frame2, "Command13", "A&ggiorna [Data di  (JD)]", 120, 1140, 2415, 340);
    Frame3 = nuovaCornice(Frame2, "Frame3", "Somme Algebriche", 2640, 120, 3975, 1480);
    Label7 = etichettaSuUnaRiga(Frame3, "Label7", "+ | -", 120, 255, 255, 195);
    Text8 = casellaSenzaGrassetto(Frame3, "Text8", 120, 495, 255);
    Text9 = casellaSenzaGrassetto(Frame3, "Text9", 480, 495, 1500);
    Label1 = etichettaSuUnaRiga(Frame3, "Label1", "=", 2070, 480, 135, 255);
    Label9 = etichettaSuUnaRiga(Frame3, "Label9", "JD  Risultato", 2520, 255, 1095, 195);
    Label9->setEnabled(false);
    Text10 = casellaSenzaGrassetto(Frame3, "Text10", 2280, 495, 1575);
    Label11 = etichettaSuUnaRiga(Frame3, "Label11",
                        QString(3, ' ') + "il" + QString(29, ' ') + "alle" + QString(9, ' ') + "Estiva" +
                            QString(10, ' ') + "Fuso",
                        120, 800, 3495, 195);
    stringiAllaLarghezza(Label11, 3495);
    Label10 = new Label(Frame3, "Label10");
    Label10->Move(120, 1030, 3735, 345);
    Label10->setBackColor(Verdeacqua);
    Text7->setFontBold(true);
    Text8->setFontBold(true);
    Label10->setFontBold(true);
    fontJD_ = Text7->font();
    fontSomma_ = Text9->font();

    const double colonna[] = {480, 1170, 1860, 2550, 3240};
    Command1 = pulsanteSuUnaRiga(client(), "Command1", "Tema &Natale", 6960, colonna[0], 1215, 375);
    Command2 = pulsanteSuUnaRiga(client(), "Command2", "&Transito", 6960, colonna[1], 1215, 375);
    Command3 = pulsanteSuUnaRiga(client(), "Command3", "&Rivoluzione", 6960, colonna[2], 1215, 375);
    Command4 = pulsanteSuUnaRiga(client(), "Command4", "&Direzione", 6960, colonna[3], 1215, 375);
    Command9 = pulsanteSuUnaRiga(client(), "Command9", "N&uovo - vuoto", 6960, colonna[4], 1215, 375);
    Command5 = pulsanteSuUnaRiga(client(), "Command5", "T&ema Natale", 120, 3840, 1215, 375);
    Command6 = pulsanteSuUnaRiga(client(), "Command6", "Tran&sito", 1440, 3840, 1215, 375);
    Command7 = pulsanteSuUnaRiga(client(), "Command7", "R&ivoluzione", 2760, 3840, 1215, 375);
    Command8 = pulsanteSuUnaRiga(client(), "Command8", "Dire&zione", 4080, 3840, 1215, 375);
    Command10 = pulsanteSuUnaRiga(client(), "Command10", "Nuo&vo", 5400, 3840, 1215, 375);
    for (CommandButton* b : {Command5, Command6, Command7, Command8, Command10}) b->setEnabled(false);
    Text8->setBackColor(Celeste);
    Text9->setBackColor(Celeste);
    Text10->setBackColor(Celeste);
    for (CommandButton* b : {Command5, Command6, Command7, Command8, Command10}) b->setBackColor(Celeste);
    Command11 = pulsanteSuUnaRiga(client(), "Command11",
                         "Es&ci" + QString(39, ' ') + "Es&ci" + QString(43, ' ') + "Es&ci", 120, 4320, 8055, 375);
    Command14 = pulsanteSuUnaRiga(client(), "Command14", "&?", 6960, 3840, 1215, 375);
    Command14->setVisible(false);
    Command11->setCancel(true);

    Command1->Click = [this] { MostraTemaJD(vek.Tema); };
    Command2->Click = [this] { MostraTemaJD(vek.TemaTransito); };
    Command3->Click = [this] { MostraTemaJD(vek.TemaRivoluzione); };
    Command4->Click = [this] { MostraTemaJD(vek.TemaDirezione); };
    Command9->Click = [this] { MostraTemaJD(TemaNuovo); };
    Command5->Click = [this] { PrendiOperando(vek.Tema); };
    Command6->Click = [this] { PrendiOperando(vek.TemaTransito); };
    Command7->Click = [this] { PrendiOperando(vek.TemaRivoluzione); };
    Command8->Click = [this] { PrendiOperando(vek.TemaDirezione); };
    Command10->Click = [this] { PrendiOperando(TemaNuovo); };
    ON_EVENT(Command11, Click);
    ON_EVENT(Command12, Click);
    ON_EVENT(Command13, Click);
    ON_EVENT(Command15, Click);
    ON_EVENT(Text8, Change);
    ON_EVENT(Text9, Change);
}

void frmElaJD::Form_Load() {
    setIcon(ImageList1->ListImage("IconaUrano"));
    TemaNuovo = TemaVuoto;
    MostraTemaJD(vek.Tema);
}

void frmElaJD::mostraDataOra(const TipoTema& tema) {
    const CampiDataJD c = CampiDaTema(tema);
    Text1->setTextFromStart(c.data.giorno);
    Text2->setTextFromStart(c.data.mese);
    Text3->setTextFromStart(c.data.anno);
    Text4->setTextFromStart(c.ore);
    Text5->setTextFromStart(c.minuti);
    Text11->setTextFromStart(c.secondi);
}

void frmElaJD::MostraTemaJD(const TipoTema& tema) {
    // A copy first: the record shown may be the working record itself.
    const TipoTema mostrato = tema;
    mostraDataOra(mostrato);
    const CampiDataJD c = CampiDaTema(mostrato);
    List1->setListIndex(c.estiva);
    Text6->setTextFromStart(c.fuso);
    List2->setListIndex(c.est ? 0 : 1);
    scriviIntero(Text7, testo(generalNumber(JDdaTema(mostrato))), fontJD_);
    vek.TemaX = TemaVuoto;
    vek.TemaX = mostrato;
}

// A Julian day of fifteen digits does not stand in the sum's small boxes in
// this system's font: written by the window, it is condensed to stand whole.
void frmElaJD::PrendiOperando(const TipoTema& tema) {
    scriviIntero(Text9, testo(generalNumber(JDdaTema(tema))), fontSomma_);
}

namespace {

// A box of the date frame, the Julian day or the sum refused: told, the
// focus back in it.
void rifiuta(const frmElaJD& f, const CasellaRifiutata<CasellaElaJD>& c) {
    AvvisaRifiuto(c.sotto(Titolo), [&f](CasellaElaJD casella) -> TextBox* {
        switch (casella) {
            case CasellaElaJD::Giorno: return f.Text1;
            case CasellaElaJD::Mese: return f.Text2;
            case CasellaElaJD::Anno: return f.Text3;
            case CasellaElaJD::Ora: return f.Text4;
            case CasellaElaJD::Minuti: return f.Text5;
            case CasellaElaJD::Secondi: return f.Text11;
            case CasellaElaJD::FusoOrario: return f.Text6;
            case CasellaElaJD::JD: return f.Text7;
            case CasellaElaJD::Operando: return f.Text9;
        }
        return nullptr;
    });
}

CampiDataJD campiDi(const frmElaJD& f) {
    CampiDataJD c;
    c.data.giorno = textOf(f.Text1);
    c.data.mese = textOf(f.Text2);
    c.data.anno = textOf(f.Text3);
    c.ore = textOf(f.Text4);
    c.minuti = textOf(f.Text5);
    c.secondi = textOf(f.Text11);
    c.estiva = f.List1->ListIndex();
    c.fuso = textOf(f.Text6);
    c.est = f.List2->ListIndex() == 0;
    return c;
}

}  // namespace

void frmElaJD::Command12_Click() {
    try {
        AggiornaJD(vek.TemaX, LeggiCampiDataJD(campiDi(*this)));
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        return rifiuta(*this, r);
    }
    scriviIntero(Text7, testo(generalNumber(JDdaTema(vek.TemaX))), fontJD_);
}

void frmElaJD::Command13_Click() {
    // A Julian day whose local date leaves the program's years is refused,
    // the working record as it was.
    TipoTema x = vek.TemaX;
    try {
        DataDaJD(x, LeggiCasella(CasellaElaJD::JD, textOf(Text7), true));
        ControllaMomentoCasella(CasellaElaJD::JD, x.Day, x.OraL);
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        return rifiuta(*this, r);
    }
    vek.TemaX = x;
    mostraDataOra(vek.TemaX);
}

void frmElaJD::Command15_Click() {
    ValoriDataJD valori;
    try {
        valori = LeggiCampiDataJD(campiDi(*this));
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        return rifiuta(*this, r);
    }
    Command9->setCaption("N&uovo");
    MemorizzaNuovo(TemaNuovo, vek.TemaX, valori);
}

void frmElaJD::Text8_Change() {
    if (Text8->Text() != "+" && Text8->Text() != "-") return;
    for (CommandButton* b : {Command5, Command6, Command7, Command8, Command10}) b->setEnabled(true);
    Label9->setEnabled(true);
}

void frmElaJD::Text9_Change() {
    double a = 0, b = 0;
    try {
        a = LeggiCasella(CasellaElaJD::JD, textOf(Text7), true);
        b = LeggiCasella(CasellaElaJD::Operando, textOf(Text9), true);
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        // A sign or a comma typed first is a number still being typed. A box
        // that holds no number is told once, when the sum stops reading it,
        // not at every key that follows; the result stays as it was.
        if (textOf(r.casella() == CasellaElaJD::JD ? Text7 : Text9).find_first_of("0123456789") == std::string::npos) {
            sommaIlleggibile_.reset();
        } else if (sommaIlleggibile_ != r.casella()) {
            sommaIlleggibile_ = r.casella();
            rifiuta(*this, r);
        }
        return;
    }
    sommaIlleggibile_.reset();
    const double r = SommaAlgebrica(a, b, textOf(Text8));
    scriviIntero(Text10, testo(generalNumber(r)), fontSomma_);
    vek.TemaAspetti = vek.TemaX;
    DataDaJD(vek.TemaAspetti, r);
    // A sum whose date leaves the program's years shows no date.
    Label10->setCaption(testo(controllaMomento(vek.TemaAspetti.Day, vek.TemaAspetti.OraL)
                                  ? "fuori dagli anni " + anniCalcolati()
                                  : RigaRisultato(vek.TemaAspetti)));
}

void frmElaJD::Command11_Click() { Unload(*this); }

}  // namespace orvandi
