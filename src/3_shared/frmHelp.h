#pragma once
// The help window: one text window used by every help command of both
// halves and by the About box. It has no loading code of its own: a caller
// follows the help protocol (MostraAiuto below, or the same steps by hand):
// load it, set its caption, optionally its size, the title line and the
// short line beside it, put the text into lbHelpFuso, optionally move
// Command1, and show it modally. "&Esci" and the close box unload it, so
// every use starts from the design state (title and short line hidden).
#include <QString>

#include "2_platform/Controls.h"

namespace orvandi {

class frmHelp : public Form {
public:
    frmHelp();

    Label* Label1;      // the program's name in large type, hidden at design
    Label* lbData;      // a short line beside the title (the version), hidden
    Label* lbHelpFuso;  // the text of the window
    CommandButton* Command1;  // "&Esci"

    // Puts lbData beside Label1 (after Label1's text changed).
    void collocaDati();

private:
    void Command1_Click();
};

// What a caller may change besides the title and the text.
struct OpzioniAiuto {
    double Altezza = 0;         // window height in twips; 0 keeps the design height
    double Larghezza = 0;       // window width in twips; 0 keeps the design width
    bool MostraTitolo = false;  // show Label1 (the program's name)
    QString Intestazione;  // Label1's text when shown; empty keeps "Selvane"
    QString Data;          // lbData's text; shown when not empty
    double EsciSinistra = -1;  // Command1 moved here (twips) when both are >= 0
    double EsciCima = -1;
};

// The help protocol: loads frmHelp, sets its caption, size, title lines and
// text (CR LF line breaks), moves its button, and shows it modally; returns
// when the user has closed it. A text whose lines would pass the window's
// edge (the texts were written for a narrower screen font) is drawn in the
// condensed face of its font.
void MostraAiuto(const QString& Titolo, const QString& Testo, const OpzioniAiuto& opzioni = {});

}  // namespace orvandi
