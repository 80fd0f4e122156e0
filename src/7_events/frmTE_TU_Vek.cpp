#include "7_events/frmTE_TU_Vek.h"

#include "3_shared/frmUrano.h"
#include "3_shared/ControlliFinestre.h"
#include "7_events/AvvisoCasella.h"
#include "7_events/DeltaT.h"

namespace orvandi {

namespace {

QString righe(std::initializer_list<const char*> rr) {
    QString t;
    for (const char* r : rr) t += QString::fromUtf8(r) + "\r\n";
    return t;
}

}  // namespace

QString TestoSpiegazioneDeltaT() {
    return righe({
        "TE, tempo delle effemeridi, è un tempo uniforme basato sui moti planetari.",
        "In TU è invece presente L'irregolarità della rotazione terrestre.",
        "",
        "DeltaT = TE - TU si può dedurre precisamente solo da osservazioni.",
        "",
        "La tabella seguente dà il valore di DeltaT, in minuti di tempo, per alcuni anni.",
        "La lettera E indica che il dato non è verificato ma solamente estrapolato.",
        "Il TDT, Tempo Dinamico Terrestre sostituisce dal 1984 il TE.",
        "Può essere considerato, per molti aspetti, la continuazione del TE.",
        "",
        "Il pulsante OK >> calcola DeltaT interpolando la tabella per le date comprese nella stessa.",
        "La tabella interna al computer è più estesa. Per le altre date usa una formula approssimata.",
        "",
    });
}

QString TestoTabellaDeltaT() {
    return righe({
        "----------------|----------------------|----------------------",
        " Anno   DeltaT   |  Anno   DeltaT       |   Anno   DeltaT",
        "----------------|----------------------|----------------------",
        " 1710   -0,2     |  1895    -0,1        |   1977    +0,8",
        " 1730   -0,1     |  1903    +0,0        |   1987    +1,0",
        " 1750   +0,0     |  1912    +0,2        |   1992    +0,9718",
        " 1770   +0,1     |  1927    +0,4        |   1993    +0,985",
        " 1800   +0,1     |  1940    +0,4        |   1994    +0,996",
        " 1840   +0,0     |  1950    +0,5        |   1995    +1,013",
        " 1870   +0,0     |  1965    +0,6        | E 1996    +1,033",
        " 1880   -0,1     |  1971    +0,7        | E 1997    +1,05",
        "                 |                      | E 1998    +1,066",
    });
}

frmTE_TU_Vek::frmTE_TU_Vek() {
    setCaption("Vek - Tempo delle Effemeridi, Tempo Universale");
    setClientSize(7785, 7140);
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(disegnoUrano(32), "IconaUrano");

    Label2 = nuovaEtichetta(client(), "Label2", "", 120, 120, 7500, 2295);
    Label6 = nuovaEtichetta(client(), "Label6", "", 120, 2520, 7500, 2295);
    Label6->setFontName("Courier New");

    Frame2 = nuovaCornice(client(), "Frame2", "Data del Calcolo", 0, 5040, 2295, 855);
    Label3 = nuovaEtichetta(Frame2, "Label3", "   Day   Mese   Anno", 240, 240, 1935, 195);
    Text3 = nuovaCasella(Frame2, "Text3", 360, 450, 300);
    Text4 = nuovaCasella(Frame2, "Text4", 840, 450, 300);
    Text5 = nuovaCasella(Frame2, "Text5", 1320, 450, 600);

    Label1 = nuovaEtichetta(client(), "Label1", "Label1", 2520, 5520, 1000, 255, true);
    Label4 = nuovaEtichetta(client(), "Label4", "TU = TE - DeltaT", 120, 6120, 2175, 375);
    Label5 = nuovaEtichetta(client(), "Label5", "TE = TU + DeltaT", 4080, 6120, 2295, 375);

    CommandOK = nuovoPulsante(client(), "CommandOK", " &Ok  >>", 0, 6720, 1695, 375);
    Command2 = nuovoPulsante(client(), "Command2", "&Esci", 4320, 6720, 1695, 375);
    ON_EVENT(CommandOK, Click);
    ON_EVENT(Command2, Click);
}

void frmTE_TU_Vek::Form_Load() {
    Move(50, 50);
    setIcon(ImageList1->ListImage("IconaUrano"));
    Label2->setCaption(TestoSpiegazioneDeltaT());
    Label6->setCaption(TestoTabellaDeltaT());
}

void frmTE_TU_Vek::CommandOK_Click() {
    std::string giorno = Text3->Text().toStdString();
    std::string mese = Text4->Text().toStdString();
    std::string anno = Text5->Text().toStdString();
    const EsitoDeltaT esito = CalcolaDeltaT(giorno, mese, anno);
    Text3->setTextFromStart(giorno);
    Text4->setTextFromStart(mese);
    Text5->setTextFromStart(anno);
    if (esito.illeggibile) {
        AvvisaRifiuto(*esito.illeggibile, "Vek - TE, TU", {{"Day", Text3}, {"Mese", Text4}, {"Anno", Text5}});
        return;
    }
    Label1->setCaption(QString::fromStdString(*esito.testo));
}

void frmTE_TU_Vek::Command2_Click() { Unload(*this); }

}  // namespace orvandi
