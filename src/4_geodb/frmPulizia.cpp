/*
 * Clean-up window driven by avvio.ModoPulizia. Form_Load shows the window first. Modes 1 and 2
 * then scan the table given by tabellaPulizia and list the codes found, each selected. Mode 3
 * shows the compaction text in Text2 where the list stood. "&Procedi" deletes the rows of the
 * codes still selected, or compacts the file after checking that no other loaded window holds it.
 * Form_Unload drops the temporary index of the mode's table and then calls allaChiusura. A
 * database error becomes a critical notice.
 */
#include "4_geodb/frmPulizia.h"

#include <QPointer>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Numbers.h"
#include "4_geodb/Avviso.h"
#include "4_geodb/Pulizia.h"
#include "4_geodb/frmDbEdit.h"
#include "2_platform/DataSource.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"

namespace orvandi {

namespace {

// Read again on each call, so every open uses the current avvio path.
std::string percorso() { return avvio.PercorsoDB.toStdString(); }

// The compaction refused while a window of the program holds the file.
void chiudiPrima(const std::string& finestra) {
    mostraAvviso({"Selvane - Db Compact",
                  lineeMessaggio({"Chiudere prima la finestra " + finestra + ",", "poi ripetere la compattazione."}),
                  vbOKOnly + vbExclamation});
}

void avvisoPulizia(const std::string& motivo) {
    mostraAvviso({"Selvane - Pulizia", lineeMessaggio({"Operazione NON eseguita:", motivo, "Il DataBase e' invariato."}),
                  vbOKOnly + vbCritical});
}

}  // namespace

frmPulizia::frmPulizia() {
    setCaption("Selvane - Pulizia");
    using F = frmPulizia;
    // The codes found and, in their place while compacting, its notice.
    static const ControlTable<F> controlli = {
        {&F::List1, "List1", nullptr, "", {120, 120, 4455, 1635}, {.multiSelect = 1}},
        {&F::Text2, "Text2", nullptr, "", {120, 120, 4455, 1635}, {.visible = false, .locked = true}},
        {&F::Text1, "Text1", nullptr, "", {120, 1800, 4455, 285}, {.locked = true}},
        {&F::Label1, "Label1", nullptr,
         "Le righe selezionate saranno Eliminate dal Db.               Codici < 10000.                               "
         "Non hanno corrispondenza in nessuna City.",
         {360, 2280, 3975, 615}},
        {&F::Command1, "Command1", nullptr, "&Procedi", {120, 3000, 1335, 375}},
        {&F::Command2, "Command2", nullptr, "&Esci", {3240, 3000, 1335, 375}, {.cancel = true}},
    };
    buildControls(*this, controlli);
    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
    setClientSize(4680, 3465);
}

void frmPulizia::Form_Load() {
    Show();
    const int modo = avvio.ModoPulizia;
    if (modo == 1 || modo == 2) {
        setCaption(modo == 1 ? "Selvane - Pulizia Fusi" : "Selvane - Pulizia Estive");
        // DoEvents below lets the window be drawn before the scan holds the hourglass. If that
        // closed and destroyed the window, the QPointer is null and no scan runs.
        QPointer<frmPulizia> self(this);
        DoEvents();
        if (!self) return;
        if (modo == 1) CercaFusiOrfani();
        else CercaEstiveOrfane();
    } else if (modo == 3) {
        setCaption("Selvane - Db Compact");
        Label1->setVisible(false);
        List1->setVisible(false);
        Text2->setVisible(true);
        Text2->setText(QString::fromStdString(testoDeframmentazione(percorso())));
        DoEvents();
    }
}

void frmPulizia::CercaFusiOrfani() { cercaOrfani(1); }
void frmPulizia::CercaEstiveOrfane() { cercaOrfani(2); }

void frmPulizia::cercaOrfani(int modo) {
    HourglassScope hourglass;
    try {
        Database db(percorso());
        const CodiciOrfani trovati = cercaCodiciOrfani(db, *tabellaPulizia(modo));
        List1->Clear();
        for (std::int32_t codice : trovati.codici) {
            // The leading blank is kept through the read-back: eliminaOrfani takes the code from
            // the line's leading number. Example: " 1234" gives 1234.
            List1->AddItem(" " + QString::number(codice));
            // Each code starts selected, so "&Procedi" deletes every code found unless the user
            // deselects some.
            List1->setSelected(List1->ListCount() - 1, true);
        }
        Text1->setText(QString::fromStdString(testoRigheEsaminate(modo, trovati.righeEsaminate, trovati.codici.size())));
    } catch (const DbError& e) {
        avvisoPulizia(e.what());
    }
}

void frmPulizia::Command1_Click() {
    const int modo = avvio.ModoPulizia;
    if (modo == 1 || modo == 2) eliminaOrfani(modo);
    else if (modo == 3) CompattaDatabase();
}

void frmPulizia::eliminaOrfani(int modo) {
    std::vector<std::int32_t> codici;
    for (int i = 0; i < List1->ListCount(); ++i)
        if (List1->Selected(i)) codici.push_back(static_cast<std::int32_t>(roundHalfEven(leadingNumber(List1->List(i).toStdString()))));
    HourglassScope hourglass;
    try {
        Database db(percorso());
        const long eliminate = eliminaRigheOrfane(db, *tabellaPulizia(modo), codici);
        Text1->setText(QString::fromStdString(testoRigheEliminate(modo, eliminate)));
    } catch (const DbError& e) {
        avvisoPulizia(e.what());
    }
}

void frmPulizia::CompattaDatabase() {
    // The editor keeps the file open through its grids.
    if (forms::isLoaded<frmDbEdit>()) {
        chiudiPrima("Db Edita");
        return;
    }
    // So does any other window with a data source on it (the archives of Vek).
    for (Form* f : formsHoldingDatabase(percorso())) {
        if (f != this) {
            chiudiPrima("\"" + f->Caption().toStdString() + "\"");
            return;
        }
    }
    RisultatoCompattazione r;
    {
        HourglassScope hourglass;
        Text1->setText("Attendere... ");
        // Lets "Attendere... " be drawn before the blocking compaction.
        DoEvents();
        r = compattaDatabase(percorso());
    }
    if (r.esito == EsitoCompattazione::Fallita) {
        Text1->setText("");
        avvisoPulizia(r.motivo);
        return;
    }
    if (r.esito == EsitoCompattazione::NonConfermata) {
        // Never told as done: the file holds the compacted data, but the
        // disk did not confirm the last of it.
        Text1->setText("");
        mostraAvviso({"Selvane - Pulizia",
                      lineeMessaggio({"Compattazione NON confermata:", r.motivo,
                                      "Il disco non ha confermato l'ultima scrittura del DataBase:",
                                      "controllarlo prima di continuare a usarlo."}),
                      vbOKOnly + vbCritical});
        return;
    }
    // Gives "Attendere... Fine!", drawn by DoEvents before Command2_Click unloads the window,
    // which runs Form_Unload.
    Text1->setText(Text1->Text() + "Fine!");
    DoEvents();
    Command2_Click();
}

void frmPulizia::Command2_Click() { Unload(); }

void frmPulizia::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Every way out drops the temporary index and brings the main window back.
    if (const auto t = tabellaPulizia(avvio.ModoPulizia)) {
        try {
            Database db(percorso());
            eliminaIndiceTemporaneo(db, *t);
        } catch (const DbError& e) {
            avvisoPulizia(e.what());
        }
    }
    if (allaChiusura) allaChiusura();
}

}  // namespace orvandi
