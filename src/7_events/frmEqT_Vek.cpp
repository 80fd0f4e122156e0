/*
 * Builds the equation-of-time window from a table of controls and computes the result when Ok is
 * pressed. CommandOK_Click reads the five date and time boxes and passes them to CalcolaEqT. The
 * returned text goes into Label1. A refusal thrown as CasellaRifiutata becomes a warning pointing
 * at the matching text box. Esci unloads the window.
 */
#include "7_events/frmEqT_Vek.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/EquazioneTempo.h"

namespace orvandi {

frmEqT_Vek::frmEqT_Vek() {
    setCaption("Vek - Equazione del Tempo");
    setClientSize(5670, 3195);
    ImageList1 = listaIconaVek(this, "IconaUrano");

    using F = frmEqT_Vek;
    // The table is static, so it is built once and shared by every instance. Each row gives the
    // member it fills, the control's name, its parent frame by name (nullptr for the window
    // itself), the caption, the rectangle and the properties.
    static const ControlTable<F> controlli = {
        {&F::Frame2, "Frame2", nullptr, "Data del Calcolo (TU)", {0, 120, 3495, 855}},
        {&F::Label3, "Label3", "Frame2", "   Day   Mese   Anno", {240, 240, 1935, 195}, EtichettaSuUnaRiga},
        {&F::Label4, "Label4", "Frame2", "Ora  Min", {2400, 240, 735, 195},
         {.bold = false, .tip = "Tempo Locale - quello dell'orologio ", .wordWrap = false, .autoSize = true}},
        {&F::Text3, "Text3", "Frame2", "", {360, 450, 300, 285}, SenzaGrassetto},
        {&F::Text4, "Text4", "Frame2", "", {840, 450, 300, 285}, SenzaGrassetto},
        {&F::Text5, "Text5", "Frame2", "", {1320, 450, 600, 285}, SenzaGrassetto},
        {&F::Text6, "Text6", "Frame2", "", {2400, 450, 300, 285}, SenzaGrassetto},
        {&F::Text7, "Text7", "Frame2", "", {2700, 450, 300, 285}, SenzaGrassetto},

        {&F::Label1, "Label1", nullptr, "Eqt = ", {120, 1200, 1000, 255}, EtichettaSuUnaRigaInGrassetto},
        {&F::Label2, "Label2", nullptr, "Opzione Formati Numerici per trasformare i Radianti", {120, 1680, 3600, 195},
         EtichettaSuUnaRiga},

        {&F::CommandOK, "CommandOK", nullptr, " &Ok  >>", {0, 2760, 1695, 375}, {.bold = false, .isDefault = true}},
        {&F::Command2, "Command2", nullptr, "&Esci", {3960, 2760, 1695, 375}, {.bold = false, .cancel = true}},
    };
    buildControls(*this, controlli);
    pulsanteSuUnaRiga(CommandOK);
    pulsanteSuUnaRiga(Command2);

    ON_EVENT(CommandOK, Click);
    ON_EVENT(Command2, Click);
}

void frmEqT_Vek::Form_Load() {
    Move(50, 50);
    setIcon(ImageList1->ListImage("IconaUrano"));
}

void frmEqT_Vek::CommandOK_Click() {
    // The order day, month, year, hour, minute matches both the arguments of CalcolaEqT and the
    // switch below.
    TextBox* const boxes[5] = {Text3, Text4, Text5, Text6, Text7};
    std::string caselle[5];
    for (int i = 0; i < 5; ++i) caselle[i] = textOf(boxes[i]);
    // The boxes show their repair, refused or not.
    const auto mostraCaselle = [&] {
        for (int i = 0; i < 5; ++i) boxes[i]->setTextFromStart(caselle[i]);
    };
    try {
        const std::string testo = CalcolaEqT(caselle[0], caselle[1], caselle[2], caselle[3], caselle[4]);
        // The strings are written back in both branches, before the result and before the warning.
        mostraCaselle();
        Label1->setCaption(QString::fromStdString(testo));
    } catch (const CasellaRifiutata<CasellaEqT>& r) {
        mostraCaselle();
        // The lambda turns the refused box into its text box. The final nullptr only answers a
        // value outside the five cases of CasellaEqT.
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
