#pragma once
// The comment window "Vek - Commenti  su   ", modeless: the comment (Cmto)
// of one chart slot edited in Text1. "&Salvo Cmto" stores it into the slot
// that Label1 names and marks the slot's frame in the menu "(salva Cmto)";
// "&Esci" closes without storing. One window: a "C&mto" item chosen while
// it is open re-targets it (unsaved edits are lost). The chart commands of
// the menu close it before they replace a chart.
#include <QString>

#include "2_platform/Controls.h"

namespace orvandi {

class frmMemo : public Form {
public:
    frmMemo();

    MultiLineTextBox* Text1;  // the comment
    Label* Label1;            // the kind of chart: "Tema N.", "Transito", "Rivoluzione", "Direzione"
    CommandButton* Command1;  // "&Salvo Cmto"
    CommandButton* Command2;  // "&Esci"

    void Command1_Click();
    void Command2_Click();
};

// The base title of the window.
inline const QString TitoloMemo = QStringLiteral("Vek - Commenti  su   ");

// A "C&mto" item of the menu for slot k (0 natal, 1 transit, 2 return,
// 3 direction): the window loaded (or the open one reused), titled with the
// slot's 30-character name, the slot's comment in Text1, the kind in
// Label1, shown modeless. A slot without a computed chart is refused by
// name (RifiutaSlotSenzaTema, SlotVek.h) and nothing is opened.
void ApriCommento(int k);

}  // namespace orvandi
