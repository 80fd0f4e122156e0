/*
 * Shows one archive at a time in a grid bound to the hidden data source Data1, with the archive
 * list choosing the table and the search box moving the cursor by the typed name. Double-clicking
 * the grid and pressing Importa both go through cmdImporta_Click. That method reads the row under
 * the cursor into a local chart and copies it into avvio.TemaPrincipale only when the read is
 * complete, then unloads the window. FinestraCaricata is set only at the end of Form_Load, so list
 * clicks raised while the list is filled and selected do not reload the grid.
 */
#include "7_archives/frmImpTSelvane.h"

#include "3_shared/StatoAvvio.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/GrigliaArchivio.h"

namespace orvandi {

namespace {

const QString TitoloInfo = QStringLiteral("Selvane - Info Archivi");

}  // namespace

frmImpTSelvane::frmImpTSelvane() {
    setCaption("Selvane - Importa Temi da Archivio");
    setClientSize(9720, 5535);

    using F = frmImpTSelvane;
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Archivi  Disponibili", {120, 120, 2655, 3000}},
        {&F::lstArchivi, "lstArchivi", "Frame1", "", {60, 300, 2535, 2580}},
        {&F::Frame3, "Frame3", nullptr, "Cerca >>", {120, 3240, 2655, 735}},
        {&F::Text1, "Text1", "Frame3", "", {120, 300, 2415, 315}},
        {&F::cmdImporta, "cmdImporta", nullptr, "&Importa", {120, 4080, 2655, 375}, {.isDefault = true}},
        {&F::cmdElimina, "cmdElimina", nullptr, "&Elimina Tema", {120, 4560, 2655, 375}},
        {&F::Command3, "Command3", nullptr, "E&sci                        E&sci", {120, 5040, 2655, 375},
         {.cancel = true}},
        {&F::DBGrid1, "DBGrid1", nullptr, "", {2880, 120, 6720, 4800}},
        {&F::Command1, "Command1", nullptr, GrigliaEditabileApertura, {2880, 5040, 6720, 375},
         {.tip = SuggerimentoGrigliaEditabile}},
    };
    // The control pointers are used from here on, by Data1's construction and by every ON_EVENT
    // below, so the table is built first.
    buildControls(*this, controlli);

    Data1 = SorgenteArchivio(this, DBGrid1);

    ON_EVENT(lstArchivi, Click);
    ON_EVENT(Text1, Change);
    ON_EVENT(Command1, Click);
    ON_EVENT(cmdElimina, Click);
    ON_EVENT(cmdImporta, Click);
    DBGrid1->DblClick = [this] { DBGrid1_SceltaRiga(); };
    ON_EVENT(Command3, Click);
}

// The grid is detached from Data1 as the window is destroyed, so it no longer reads from that data
// source.
frmImpTSelvane::~frmImpTSelvane() { DBGrid1->setDataSource(nullptr); }

void frmImpTSelvane::Form_Load() {
    ElencaArchivi();
    DBGrid1->setAllowUpdate(false);
    // Without an archive (or with a table that is none) the window opens
    // with an empty grid, without a message.
    if (lstArchivi->ListIndex() >= 0) MostraArchivioInGriglia(Data1, DBGrid1, lstArchivi->Text());
    Command1->setCaption(GrigliaEditabileApertura);
    // Set last: Form_Load has already shown the remembered archive, and a click raised while
    // selecting it is ignored.
    FinestraCaricata = true;
}

// Cancel is left as it comes, so the unload always goes ahead.
void frmImpTSelvane::Form_Unload(int& /*Cancel*/) { FinestraCaricata = false; }

void frmImpTSelvane::ElencaArchivi() {
    lstArchivi->Clear();
    for (const QString& nome : ArchiviPerLista(QString())) lstArchivi->AddItem(nome);
    SelezionaArchivioRicordato(lstArchivi);
}

void frmImpTSelvane::lstArchivi_Click() {
    if (FinestraCaricata) ScegliArchivio(lstArchivi, Data1, DBGrid1);
}

void frmImpTSelvane::Text1_Change() { CercaNomeDigitato(Data1, Text1->Text()); }

void frmImpTSelvane::Command1_Click() { CommutaGrigliaEditabile(Command1, DBGrid1); }

void frmImpTSelvane::cmdElimina_Click() {
    if (!TemaDaUsare(Data1, DBGrid1, QStringLiteral("Archivio vuoto."), TitoloInfo)) return;
    EliminaTemaCorrente(Data1, DBGrid1, QStringLiteral("Selvane - Elimina Temi"));
}

void frmImpTSelvane::cmdImporta_Click() {
    if (!TemaDaUsare(Data1, DBGrid1, QStringLiteral("Archivio vuoto"), TitoloInfo)) return;
    // The chart comes whole from the row, or not at all.
    TipoTema letto;
    bool completo = false;
    try {
        // A refused read leaves completo false and jumps to the handler, so letto is never copied
        // half-filled.
        completo = LeggiTemaDaRiga(Data1->Recordset(), letto);
    } catch (const DbError& e) {
        MostraRifiutoSullaRiga(e, TitoloInfo, Data1, DBGrid1);
        return;
    }
    if (!completo) {
        MsgBox(TestoTemaIncompleto(), vbOKOnly + vbInformation, TitoloInfo);
        return;
    }
    // The whole chart replaces the Selvane chart in one assignment.
    avvio.TemaPrincipale = letto;
    // Closing is part of a successful import.
    Command3_Click();
}

void frmImpTSelvane::DBGrid1_SceltaRiga() { cmdImporta_Click(); }

void frmImpTSelvane::Command3_Click() { Unload(*this); }

}  // namespace orvandi
