#include "7_events/frmFormatiNum.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/FormatiNumerici.h"

namespace orvandi {

frmFormatiNum::frmFormatiNum() {
    setCaption("Vek - Formati Numerici Coordinate");
    setClientSize(8280, 2400);
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek(), "IconaUrano");

    auto cornice = [this](const char* nome, const char* caption, double l, double w) {
        return nuovaCornice(client(), nome, caption, l, 360, w, 855);
    };
    auto nuova = [](Frame* f, const char* nome, double l, double w) { return casellaSenzaGrassetto(f, nome, l, 360, w); };
    Frame1 = cornice("Frame1", "Gradi Sessagesimali", 240, 1695);
    Frame2 = cornice("Frame2", "Ore Sessagesimali", 2040, 1695);
    Frame3 = cornice("Frame3", "Gradi Decimali", 3840, 1335);
    Frame4 = cornice("Frame4", "Ore Decimali", 5280, 1335);
    Frame5 = cornice("Frame5", "Radianti", 6720, 1335);
    Text1 = nuova(Frame1, "Text1", 200, 420);
    Text2 = nuova(Frame1, "Text2", 680, 300);
    Text3 = nuova(Frame1, "Text3", 1040, 420);
    Text4 = nuova(Frame2, "Text4", 200, 420);
    Text5 = nuova(Frame2, "Text5", 680, 300);
    Text6 = nuova(Frame2, "Text6", 1040, 420);
    Text2->setMaxLength(2);
    Text5->setMaxLength(2);
    Text7 = nuova(Frame3, "Text7", 240, 855);
    Text8 = nuova(Frame4, "Text8", 240, 855);
    Text9 = nuova(Frame5, "Text9", 240, 855);
    for (TextBox* b : {Text7, Text8, Text9}) b->setToolTipText("Il separatore decimale è la VIRGOLA");
    fontCaselle_ = Text1->font();

    CommandOK = pulsanteSuUnaRiga(client(), "CommandOK", " &Ok  >>", 240, 1800, 1695, 375);
    Command2 = pulsanteSuUnaRiga(client(), "Command2", "&Esci", 6360, 1800, 1695, 375);
    CommandOK->setDefault(true);
    Command2->setCancel(true);

    for (int k = 1; k <= 9; ++k) casella(k)->Change = [this, k] { marca(k); };
    ON_EVENT(CommandOK, Click);
    ON_EVENT(Command2, Click);
}

void frmFormatiNum::Form_Load() { setIcon(ImageList1->ListImage("IconaUrano")); }

TextBox* frmFormatiNum::casella(int k) const {
    TextBox* const caselle[9] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9};
    return caselle[k - 1];
}

void frmFormatiNum::marca(int k) {
    if (InConversione) return;
    CasellaModificata.fill(0);
    CasellaModificata[static_cast<std::size_t>(k)] = -1;
}

void frmFormatiNum::CommandOK_Click() {
    int marcata = 0;
    for (int k = 1; k <= 9; ++k)
        if (CasellaModificata[static_cast<std::size_t>(k)]) marcata = k;
    if (marcata == 0) return;
    CaselleFormati testi;
    for (int k = 1; k <= 9; ++k) testi[static_cast<std::size_t>(k - 1)] = textOf(casella(k));
    CaselleFormati convertite;
    try {
        convertite = ConvertiFormati(testi, GruppoFormati(marcata));
    } catch (const CasellaRifiutata<CasellaFormati>& r) {
        AvvisaRifiuto(r.sotto("Vek - Formati Numerici Coordinate"), [this](CasellaFormati c) -> TextBox* {
            switch (c) {
                case CasellaFormati::GradiSessagesimali: return Text1;
                case CasellaFormati::PrimiGradi: return Text2;
                case CasellaFormati::SecondiGradi: return Text3;
                case CasellaFormati::OreSessagesimali: return Text4;
                case CasellaFormati::MinutiOre: return Text5;
                case CasellaFormati::SecondiOre: return Text6;
                case CasellaFormati::GradiDecimali: return Text7;
                case CasellaFormati::OreDecimali: return Text8;
                case CasellaFormati::Radianti: return Text9;
            }
            return nullptr;
        });
        return;
    }
    InConversione = -1;
    // A long value (a negative angle, many decimals) is condensed to stand
    // whole in its small box.
    for (int k = 1; k <= 9; ++k)
        scriviIntero(casella(k), QString::fromStdString(convertite[static_cast<std::size_t>(k - 1)]),
                     fontCaselle_);
    CasellaModificata.fill(0);
    InConversione = 0;
}

void frmFormatiNum::Command2_Click() { Unload(*this); }

}  // namespace orvandi
