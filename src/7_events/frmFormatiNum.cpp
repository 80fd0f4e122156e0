/*
 * Shows one angle in nine boxes across five frames and converts all of them from the box edited
 * last. Every box's Change handler calls marca, which records that box in CasellaModificata unless
 * InConversione is set. CommandOK_Click finds the marked box, passes all nine texts and that box's
 * group to ConvertiFormati, and writes the nine results back. InConversione is raised while the
 * results are written, so any Change events those writes fire mark nothing. The marks are then
 * cleared, so pressing Ok again without an edit does nothing.
 */
#include "7_events/frmFormatiNum.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/FormatiNumerici.h"

namespace orvandi {

frmFormatiNum::frmFormatiNum() {
    setCaption("Vek - Formati Numerici Coordinate");
    setClientSize(8280, 2400);
    ImageList1 = listaIconaVek(this, "IconaUrano");

    using F = frmFormatiNum;
    static const ControlProps decimale{.bold = false, .tip = "Il separatore decimale è la VIRGOLA"};
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Gradi Sessagesimali", {240, 360, 1695, 855}},
        {&F::Text1, "Text1", "Frame1", "", {200, 360, 420, 285}, SenzaGrassetto},
        {&F::Text2, "Text2", "Frame1", "", {680, 360, 300, 285}, {.bold = false, .maxLength = 2}},
        {&F::Text3, "Text3", "Frame1", "", {1040, 360, 420, 285}, SenzaGrassetto},
        {&F::Frame2, "Frame2", nullptr, "Ore Sessagesimali", {2040, 360, 1695, 855}},
        {&F::Text4, "Text4", "Frame2", "", {200, 360, 420, 285}, SenzaGrassetto},
        {&F::Text5, "Text5", "Frame2", "", {680, 360, 300, 285}, {.bold = false, .maxLength = 2}},
        {&F::Text6, "Text6", "Frame2", "", {1040, 360, 420, 285}, SenzaGrassetto},
        {&F::Frame3, "Frame3", nullptr, "Gradi Decimali", {3840, 360, 1335, 855}},
        {&F::Text7, "Text7", "Frame3", "", {240, 360, 855, 285}, decimale},
        {&F::Frame4, "Frame4", nullptr, "Ore Decimali", {5280, 360, 1335, 855}},
        {&F::Text8, "Text8", "Frame4", "", {240, 360, 855, 285}, decimale},
        {&F::Frame5, "Frame5", nullptr, "Radianti", {6720, 360, 1335, 855}},
        {&F::Text9, "Text9", "Frame5", "", {240, 360, 855, 285}, decimale},

        {&F::CommandOK, "CommandOK", nullptr, " &Ok  >>", {240, 1800, 1695, 375}, {.bold = false, .isDefault = true}},
        {&F::Command2, "Command2", nullptr, "&Esci", {6360, 1800, 1695, 375}, {.bold = false, .cancel = true}},
    };
    buildControls(*this, controlli);
    pulsanteSuUnaRiga(CommandOK);
    pulsanteSuUnaRiga(Command2);
    // Taken from Text1, whose design font every box shares, and passed to each write-back in
    // CommandOK_Click.
    fontCaselle_ = Text1->font();

    // k is captured by value, so each box's handler marks its own number, 1 to 9, the range
    // casella expects.
    for (int k = 1; k <= 9; ++k) casella(k)->Change = [this, k] { marca(k); };
    ON_EVENT(CommandOK, Click);
    ON_EVENT(Command2, Click);
}

void frmFormatiNum::Form_Load() { setIcon(ImageList1->ListImage("IconaUrano")); }

// k must be 1 to 9: casella(1) is Text1 and casella(9) is Text9. Index 0 of CasellaModificata is
// never used.
TextBox* frmFormatiNum::casella(int k) const {
    TextBox* const caselle[9] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9};
    return caselle[k - 1];
}

// At most one mark survives: all ten entries are cleared, then k is set to -1. Editing Text2 and
// then Text8 leaves only entry 8 set.
void frmFormatiNum::marca(int k) {
    if (InConversione) return;
    CasellaModificata.fill(0);
    CasellaModificata[static_cast<std::size_t>(k)] = -1;
}

void frmFormatiNum::CommandOK_Click() {
    // The loop keeps the highest k that is set, and since marca leaves at most one, that is the
    // box edited last. With no mark, as right after a conversion, Ok returns without touching
    // anything.
    int marcata = 0;
    for (int k = 1; k <= 9; ++k)
        if (CasellaModificata[static_cast<std::size_t>(k)]) marcata = k;
    if (marcata == 0) return;
    CaselleFormati testi;
    for (int k = 1; k <= 9; ++k) testi[static_cast<std::size_t>(k - 1)] = textOf(casella(k));
    CaselleFormati convertite;
    try {
        // On success the nine texts come back in box order, so entry k - 1 belongs to casella(k).
        convertite = ConvertiFormati(testi, GruppoFormati(marcata));
    } catch (const CasellaRifiutata<CasellaFormati>& r) {
        // After a refusal the boxes and the mark are left as they were, so Ok can be pressed again
        // once the box is corrected.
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
    // The marks are cleared while InConversione is still set, so the next Ok needs a fresh edit.
    CasellaModificata.fill(0);
    InConversione = 0;
}

void frmFormatiNum::Command2_Click() { Unload(*this); }

}  // namespace orvandi
