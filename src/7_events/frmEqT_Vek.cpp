#include "7_events/frmEqT_Vek.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/EquazioneTempo.h"

namespace orvandi {

frmEqT_Vek::frmEqT_Vek() {
    setCaption("Vek - Equazione del Tempo");
    setClientSize(5670, 3195);
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek(), "IconaUrano");

    Frame2 = nuovaCornice(client(), "Frame2", "Data del Calcolo (TU)", 0, 120, 3495, 855);
    Label3 = etichettaSuUnaRiga(Frame2, "Label3", "   Day   Mese   Anno", 240, 240, 1935, 195);
    Label4 = etichettaSuUnaRiga(Frame2, "Label4", "Ora  Min", 2400, 240, 735, 195);
    Label4->setToolTipText("Tempo Locale - quello dell'orologio ");
    Text3 = casellaSenzaGrassetto(Frame2, "Text3", 360, 450, 300);
    Text4 = casellaSenzaGrassetto(Frame2, "Text4", 840, 450, 300);
    Text5 = casellaSenzaGrassetto(Frame2, "Text5", 1320, 450, 600);
    Text6 = casellaSenzaGrassetto(Frame2, "Text6", 2400, 450, 300);
    Text7 = casellaSenzaGrassetto(Frame2, "Text7", 2700, 450, 300);

    Label1 = etichettaSuUnaRiga(client(), "Label1", "Eqt = ", 120, 1200, 1000, 255, true);
    Label2 = etichettaSuUnaRiga(client(), "Label2", "Opzione Formati Numerici per trasformare i Radianti", 120, 1680, 3600,
                            195);

    CommandOK = pulsanteSuUnaRiga(client(), "CommandOK", " &Ok  >>", 0, 2760, 1695, 375);
    Command2 = pulsanteSuUnaRiga(client(), "Command2", "&Esci", 3960, 2760, 1695, 375);
    CommandOK->setDefault(true);
    Command2->setCancel(true);
    ON_EVENT(CommandOK, Click);
    ON_EVENT(Command2, Click);
}

void frmEqT_Vek::Form_Load() {
    Move(50, 50);
    setIcon(ImageList1->ListImage("IconaUrano"));
}

void frmEqT_Vek::CommandOK_Click() {
    TextBox* const boxes[5] = {Text3, Text4, Text5, Text6, Text7};
    std::string caselle[5];
    for (int i = 0; i < 5; ++i) caselle[i] = textOf(boxes[i]);
    // The boxes show their repair, refused or not.
    const auto mostraCaselle = [&] {
        for (int i = 0; i < 5; ++i) boxes[i]->setTextFromStart(caselle[i]);
    };
    try {
        const std::string testo = CalcolaEqT(caselle[0], caselle[1], caselle[2], caselle[3], caselle[4]);
        mostraCaselle();
        Label1->setCaption(QString::fromStdString(testo));
    } catch (const CasellaRifiutata<CasellaEqT>& r) {
        mostraCaselle();
        AvvisaRifiuto(r.sotto("Vek - Equazione del Tempo"), [this](CasellaEqT c) -> TextBox* {
            switch (c) {
                case CasellaEqT::Giorno: return Text3;
                case CasellaEqT::Mese: return Text4;
                case CasellaEqT::Anno: return Text5;
                case CasellaEqT::Ora: return Text6;
                case CasellaEqT::Minuti: return Text7;
            }
            return nullptr;
        });
    }
}

void frmEqT_Vek::Command2_Click() { Unload(*this); }

}  // namespace orvandi
