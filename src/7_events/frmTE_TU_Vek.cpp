/*
 * Builds the DeltaT window and fills it. The constructor lays out the controls from a static table
 * and wires the two buttons. Form_Load writes the fixed explanation and the printed table into
 * their labels. The OK button passes the three date boxes to CalcolaDeltaT and shows its text. A
 * refused box is reported through AvvisaRifiuto, which is given a map from the refused field to
 * its text box.
 */
#include "7_events/frmTE_TU_Vek.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/DeltaT.h"
#include "1_calc/Numbers.h"

namespace orvandi {

namespace {

// Converts each line from UTF-8 and ends it with CR LF. An empty entry gives a lone CR LF, so
// blank lines in the texts stay blank.
QString righe(std::initializer_list<const char*> rr) {
    QString t;
    for (const char* r : rr) t += QString::fromUtf8(r) + "\r\n";
    return t;
}

}  // namespace

QString TestoSpiegazioneDeltaT() {
    // The final empty entry leaves one blank line after the last sentence.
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
        "Il pulsante OK >> calcola DeltaT per la data indicata; dal 1710 al 1998 basta l'anno.",
        "Il valore è una stima: osservato dal 2005 al 2025, altrimenti da formule approssimate.",
        "",
    });
}

namespace {

// One cell of the printed table: the year, marked E when forecast, and
// DeltaT in minutes with its sign.
QString cella(int anno, bool stimato) {
    const double minuti = DeltaTSecondi(anno) / 60;
    // Only non-negative minutes get a '+', so 0 prints as +0.000. For example, 3900 seconds give
    // 65 minutes, shown as +65.000.
    return QStringLiteral(" %1 %2   %3")
        .arg(stimato ? QStringLiteral("E") : QStringLiteral(" "))
        .arg(anno)
        .arg(QString::fromStdString((minuti < 0 ? "" : "+") + formatNumber(minuti, "0.000")));
}

}  // namespace

// There are three columns of nine rows. Each column lists its years from top to bottom, and a 0
// marks an empty slot.
QString TestoTabellaDeltaT() {
    // The values are the tool's own, at the start of each year.
    const int colonne[3][9] = {
        {1710, 1730, 1750, 1770, 1800, 1840, 1870, 1880, 0},
        {1895, 1903, 1912, 1927, 1940, 1950, 1965, 1971, 0},
        {1977, 1990, 2000, 2005, 2010, 2015, 2020, 2025, 2030},
    };
    QString t = righe({
        "-----------------|-----------------|-----------------",
        "   Anno   DeltaT |   Anno   DeltaT |   Anno   DeltaT",
        "-----------------|-----------------|-----------------",
    });
    // A cell such as " E 1710   +0.000" is 16 characters long, so a blank slot of 16 spaces keeps
    // the bars aligned.
    const QString vuota(16, QLatin1Char(' '));
    // Row r takes the r-th year of every column, so the years read downward in each column, not
    // across.
    for (int r = 0; r < 9; ++r) {
        QStringList celle;
        for (const auto& colonna : colonne) {
            const int anno = colonna[r];
            // A year is marked E only when it is later than UltimoAnnoOsservato; that year itself
            // is not marked.
            celle << (anno == 0 ? vuota : cella(anno, anno > UltimoAnnoOsservato));
        }
        // The blank before each bar plus a 16-character cell makes 17 characters. This matches the
        // 17 dashes before each bar in the header rules.
        t += celle.join(QStringLiteral(" |")) + QStringLiteral("\r\n");
    }
    return t;
}

frmTE_TU_Vek::frmTE_TU_Vek() {
    setCaption("Vek - Tempo delle Effemeridi, Tempo Universale");
    setClientSize(7785, 7140);
    ImageList1 = listaIconaVek(this, "IconaUrano");

    // The explanation and the table of DeltaT are written when the window
    // loads.
    using F = frmTE_TU_Vek;
    static const ControlTable<F> controlli = {
        {&F::Label2, "Label2", nullptr, "", {120, 120, 7500, 2295}, EtichettaSuUnaRiga},
        {&F::Label6, "Label6", nullptr, "", {120, 2520, 7500, 2295},
         {.fontName = "Courier New", .bold = false, .wordWrap = false, .autoSize = true}},

        {&F::Frame2, "Frame2", nullptr, "Data del Calcolo", {0, 5040, 2295, 855}},
        {&F::Label3, "Label3", "Frame2", "   Day   Mese   Anno", {240, 240, 1935, 195}, EtichettaSuUnaRiga},
        {&F::Text3, "Text3", "Frame2", "", {360, 450, 300, 285}, SenzaGrassetto},
        {&F::Text4, "Text4", "Frame2", "", {840, 450, 300, 285}, SenzaGrassetto},
        {&F::Text5, "Text5", "Frame2", "", {1320, 450, 600, 285}, SenzaGrassetto},

        {&F::Label1, "Label1", nullptr, "Label1", {2520, 5520, 1000, 255}, EtichettaSuUnaRigaInGrassetto},
        {&F::Label4, "Label4", nullptr, "TU = TE - DeltaT", {120, 6120, 2175, 375}, EtichettaSuUnaRiga},
        {&F::Label5, "Label5", nullptr, "TE = TU + DeltaT", {4080, 6120, 2295, 375}, EtichettaSuUnaRiga},

        {&F::CommandOK, "CommandOK", nullptr, " &Ok  >>", {0, 6720, 1695, 375}, {.bold = false, .isDefault = true}},
        {&F::Command2, "Command2", nullptr, "&Esci", {4320, 6720, 1695, 375}, {.bold = false, .cancel = true}},
    };
    buildControls(*this, controlli);
    // These calls use the button pointers that buildControls has just set, so they must come after
    // it.
    pulsanteSuUnaRiga(CommandOK);
    pulsanteSuUnaRiga(Command2);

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
    // The three texts are kept in variables because the boxes are refilled from them after the
    // call, both on success and on a refusal.
    std::string giorno = textOf(Text3);
    std::string mese = textOf(Text4);
    std::string anno = textOf(Text5);
    // The boxes show their repair, refused or not.
    const auto mostraCaselle = [&] {
        Text3->setTextFromStart(giorno);
        Text4->setTextFromStart(mese);
        Text5->setTextFromStart(anno);
    };
    try {
        const std::string testo = CalcolaDeltaT(giorno, mese, anno);
        mostraCaselle();
        // On success the result goes to Label1. On a refusal Label1 keeps whatever it showed
        // before.
        Label1->setCaption(QString::fromStdString(testo));
    } catch (const CasellaRifiutata<CasellaDeltaT>& r) {
        mostraCaselle();
        // r.sotto gives the refusal this window's title. The lambda maps each CasellaDeltaT to its
        // box and returns nullptr for any value outside the three cases.
        AvvisaRifiuto(r.sotto("Vek - TE, TU"), [this](CasellaDeltaT c) -> TextBox* {
            switch (c) {
                case CasellaDeltaT::Giorno: return Text3;
                case CasellaDeltaT::Mese: return Text4;
                case CasellaDeltaT::Anno: return Text5;
            }
            return nullptr;
        });
    }
}

void frmTE_TU_Vek::Command2_Click() { Unload(*this); }

}  // namespace orvandi
