#include "5_birth/FinestraDatiNascita.h"

#include <utility>

#include "3_shared/ControlliFinestre.h"
#include "5_birth/CaselleFinestraNascita.h"

namespace orvandi {

FinestraDatiNascita::~FinestraDatiNascita() {
    // The grids let go of their sources before these go.
    DBGrid1->setDataSource(nullptr);
    DBGrid2->setDataSource(nullptr);
}

// ---- the controls ---------------------------------------------------------------

void FinestraDatiNascita::creaRiquadroNome(PictureBox* client) {
    Frame1 = new Frame(client, "Frame1");
    Label2 = new Label(Frame1, "Label2");
    Label2->setCaption("Nome e Cognome");
    Text1 = new TextBox(Frame1, "Text1");
    Label7 = new Label(Frame1, "Label7");
    Text19 = new TextBox(Frame1, "Text19");
    Text2 = new TextBox(Frame1, "Text2");
}

void FinestraDatiNascita::creaRiquadroData(PictureBox* client) {
    Frame2 = new Frame(client, "Frame2");
    Frame2->setCaption("Data di Nascita");
    Label3 = new Label(Frame2, "Label3");
    Label3->setCaption("   Day   Mese   Anno");
    Text3 = new TextBox(Frame2, "Text3");
    Text4 = new TextBox(Frame2, "Text4");
    Text5 = new TextBox(Frame2, "Text5");
    Label4 = new Label(Frame2, "Label4");
    Label4->setCaption("Ora  Min");
    Text6 = new TextBox(Frame2, "Text6");
    Text7 = new TextBox(Frame2, "Text7");
    Label5 = new Label(Frame2, "Label5");
    Label5->setCaption("ora Estiva");
    Text22 = new TextBox(Frame2, "Text22");
    Text22->setMaxLength(2);
    Text23 = new TextBox(Frame2, "Text23");
    Text23->setMaxLength(2);
    Label1 = new Label(Frame2, "Label1");
    Label1->setWordWrap(true);
    Label1->setVisible(false);
}

void FinestraDatiNascita::creaCaselleFuso(QWidget* frame) {
    Label6 = new Label(frame, "Label6");
    Label6->setCaption("Fuso");
    Label6->setToolTipText("(Fusi da Greenwich. -E / +O. LMT date antecedenti) (Time zone -E/+W)");
    Text8 = new TextBox(frame, "Text8");
    Text8->setToolTipText("(Fusi da Greenwich. -E / +O )  (Time zone -E/+W)");
    Text18 = new TextBox(frame, "Text18");
    Text18->setToolTipText("(Fusi da Greenwich. -E / +O)  (Time zone -E/+W)");
    chkSolare = new CheckBox(frame, "chkSolare");
    chkSolare->setCaption("LMT");
    chkSolare->setToolTipText("Date antecedenti i Fusi Orari. Local Mean Time");
}

void FinestraDatiNascita::creaRiquadroLongitudine(PictureBox* client, OrdineFormato order) {
    Frame3 = new Frame(client, "Frame3");
    Frame3->setCaption("Longitudine geografica");
    List2 = nuovoElenco(Frame3, "List2", {"EST    di Greenwich", "OVEST di Greenwich"});
    const auto formats = [&] {
        List3 = nuovoElenco(Frame3, "List3",
                       {"GRADI Sessagesimali", "ORE    Sessagesimali", "GRADI Decimali     ", "ORE    Decimali     "});
    };
    if (order == OrdineFormato::PrimaDelleCaselle) formats();
    Text9 = new TextBox(Frame3, "Text9");
    Text9->setMaxLength(3);
    Text10 = new TextBox(Frame3, "Text10");
    Text10->setMaxLength(2);
    Text11 = new TextBox(Frame3, "Text11");
    Text12 = new TextBox(Frame3, "Text12");
    Text12->setToolTipText("Il separatore decimale è la VIRGOLA");
    Text12->setVisible(false);
    if (order == OrdineFormato::DopoLeCaselle) formats();
}

void FinestraDatiNascita::creaRiquadroLatitudine(PictureBox* client, OrdineFormato order) {
    Frame4 = new Frame(client, "Frame4");
    Frame4->setCaption("Latitudine geografica");
    List4 = nuovoElenco(Frame4, "List4", {"NORD dell'Equatore", "SUD   dell'Equatore"});
    const auto formats = [&] { List5 = nuovoElenco(Frame4, "List5", {"GRADI Sessagesimali", "GRADI Decimali     "}); };
    if (order == OrdineFormato::PrimaDelleCaselle) formats();
    Text13 = new TextBox(Frame4, "Text13");
    Text13->setMaxLength(2);
    Text14 = new TextBox(Frame4, "Text14");
    Text14->setMaxLength(2);
    Text15 = new TextBox(Frame4, "Text15");
    Text16 = new TextBox(Frame4, "Text16");
    Text16->setToolTipText("Il separatore decimale è la  VIRGOLA");
    Text16->setVisible(false);
    if (order == OrdineFormato::DopoLeCaselle) formats();
}

void FinestraDatiNascita::creaBarraStatoESorgenti(PictureBox* client) {
    StatusBar1 = new StatusBar(client, "StatusBar1", 3);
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
    }
    DBGrid1->setDataSource(Data1);
    DBGrid2->setDataSource(Data2);
}

// ---- the birth fields joined ---------------------------------------------------------

void FinestraDatiNascita::riunisciCampiNascita(CopiaNascita copia, TipoTema& tema,
                                               std::function<std::string()> ordineDB, const QString& titolo) {
    titolo_ = titolo;

    this->copia = copia;
    this->tema = &tema;
    leggiOrdineDB = std::move(ordineDB);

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
        box->LostFocus = [box] { casellaVuotaAZero(box); };
}

void FinestraDatiNascita::Form_Unload(int& Cancel) {
    (void)Cancel;
    for (DataSource* d : {Data1, Data2, Data3, Data4, Data5}) d->Close();
}

void FinestraDatiNascita::Command5_Click() { luogo_.aggiorna(); }

// ---- place choice (SceltaLuogo.h) ---------------------------------------------

void FinestraDatiNascita::DBGrid1_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.cambioRigaCitta();
}

void FinestraDatiNascita::DBGrid2_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.cambioRigaNazione();
}

void FinestraDatiNascita::DBGrid1_SceltaRiga() { Command4_Click(); }

void FinestraDatiNascita::Text19_Change() { luogo_.nazioneDigitata(); }

void FinestraDatiNascita::Text2_Change() { luogo_.cittaDigitata(); }

void FinestraDatiNascita::Command4_Click() { luogo_.importaCitta(); }

TextBox* FinestraDatiNascita::casella(CasellaNascita c) const {
    switch (c) {
        case CasellaNascita::Giorno: return Text3;
        case CasellaNascita::Mese: return Text4;
        case CasellaNascita::Anno: return Text5;
        case CasellaNascita::Ora: return Text6;
        case CasellaNascita::Minuti: return Text7;
        case CasellaNascita::LonGradi: return Text9;
        case CasellaNascita::LonPrimi: return Text10;
        case CasellaNascita::LonSecondi: return Text11;
        case CasellaNascita::LonDecimale: return Text12;
        case CasellaNascita::LatGradi: return Text13;
        case CasellaNascita::LatPrimi: return Text14;
        case CasellaNascita::LatSecondi: return Text15;
        case CasellaNascita::LatDecimale: return Text16;
        case CasellaNascita::OreEstive: return Text22;
        case CasellaNascita::MinutiEstivi: return Text23;
    }
    return nullptr;
}

// ---- birth-data fields (CaselleFinestraNascita.h) --------------------------------------

void FinestraDatiNascita::MostraTema() {
    mostraTemaNelleCaselle(*this);
    luogo_.seguiTema();
}

bool FinestraDatiNascita::LeggiTema(TipoTema& tema) { return leggiTemaDalleCaselle(*this, tema, titolo_); }

void FinestraDatiNascita::ConvertiFormatoLon(std::int16_t indice) { mostraFormatoLon(*this, indice); }

void FinestraDatiNascita::ConvertiFormatoLat(std::int16_t indice) { mostraFormatoLat(*this, indice); }

void FinestraDatiNascita::List3_Click() {
    std::int16_t indice = static_cast<std::int16_t>(List3->ListIndex());
    ConvertiFormatoLon(indice);
    mostraCaselleLon(*this, indice);
}

void FinestraDatiNascita::List5_Click() {
    std::int16_t indice = static_cast<std::int16_t>(List5->ListIndex());
    ConvertiFormatoLat(indice);
    mostraCaselleLat(*this, indice);
}

void FinestraDatiNascita::chkSolare_Click() { mostraCaselleFuso(*this); }

void FinestraDatiNascita::Text3_LostFocus() { casellaDataLasciata(*this, Text3, 1); }
void FinestraDatiNascita::Text4_LostFocus() { casellaDataLasciata(*this, Text4, 2); }
void FinestraDatiNascita::Text5_LostFocus() { casellaOraLasciata(*this, Text5); }
void FinestraDatiNascita::Text6_LostFocus() { casellaOraLasciata(*this, Text6); }
void FinestraDatiNascita::Text7_LostFocus() { casellaOraLasciata(*this, Text7); }

}  // namespace orvandi
