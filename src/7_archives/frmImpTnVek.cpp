/*
 * Keeps the row under Data1's cursor computed. Each repositioning, each failed archive change and
 * each cell edit through the grid goes through Data1_Reposition. That method reads the row into
 * vek.TemaX, computes houses and positions into vek.PosCorrente, records the outcome in riga_ and
 * draws the wheel preview with the chart's comment. An import copies TemaX and PosCorrente into
 * the Vek slot chosen by the four options, tells the Vek menu which slot it filled, and unloads
 * the window. Delete, move and import each check first that the row is still there.
 */
#include "7_archives/frmImpTnVek.h"

#include "3_shared/StatoAvvio.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/GrigliaArchivio.h"
#include "7_archives/RuotaAnteprima.h"
#include "1_calc/Case.h"
#include "1_calc/Messages.h"
#include "1_calc/Tema.h"
#include "3_shared/Porte.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

const QString TitoloAvviso = QStringLiteral("Vek - Avviso Importa Tema");
const QString TitoloInfoArchivi = QStringLiteral("Vek - Info Archivi");
const QString ArchivioVuoto = QStringLiteral("Archivio vuoto.");

}  // namespace

frmImpTnVek::frmImpTnVek() {
    setCaption("Vek - Importa Temi da Archivio");
    setClientSize(10080, 8280);

    using F = frmImpTnVek;
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Archivi  Disponibili", {120, 120, 2400, 2520}},
        {&F::lstArchivi, "lstArchivi", "Frame1", "", {60, 300, 2280, 2100}},
        {&F::Frame2, "Frame2", nullptr, "Options ", {2640, 120, 2160, 1560}},
        {&F::Option1, "Option1", "Frame2", "Tema Natale", {120, 300, 1920, 255}},
        {&F::Option2, "Option2", "Frame2", "Transito", {120, 600, 1920, 255}},
        {&F::Option3, "Option3", "Frame2", "Rivoluzione", {120, 900, 1920, 255}},
        {&F::Option4, "Option4", "Frame2", "Direzione", {120, 1200, 1920, 255}},
        {&F::cmdImporta, "cmdImporta", nullptr, "&Importa", {2640, 1800, 2160, 375}, {.isDefault = true}},
        {&F::cmdElimina, "cmdElimina", nullptr, "&Elimina Tema", {2640, 2265, 2160, 375}},
        {&F::Label1, "Label1", nullptr, "Cerca >>", {120, 2820, 840, 255}},
        {&F::Text1, "Text1", nullptr, "", {960, 2760, 3840, 315}},
        {&F::cdAvanzata, "cdAvanzata", nullptr, "Es&tesa", {120, 3195, 840, 330}},
        {&F::cbEstesa, "cbEstesa", nullptr, "", {960, 3195, 3840, 330}, {.style = 2}},
        {&F::cmbCambiaA, "cmbCambiaA", nullptr, "", {120, 3660, 2400, 330}, {.style = 2}},
        {&F::cmdCambiaA, "cmdCambiaA", nullptr, "S&posta Tema", {2640, 3637, 2160, 375}},
        {&F::Command1, "Command1", nullptr, GrigliaEditabileApertura, {120, 4140, 4680, 375},
         {.tip = SuggerimentoGrigliaEditabile}},
        {&F::txtCmto, "txtCmto", nullptr, "", {120, 4620, 2400, 1020}, {.locked = true}},
        {&F::Command3, "Command3", nullptr, "E&sci", {2640, 5265, 2160, 375}, {.cancel = true}},
        {&F::DBGrid1, "DBGrid1", nullptr, "", {120, 5760, 9840, 2400}},
    };
    buildControls(*this, controlli);

    Data1 = SorgenteArchivio(this, DBGrid1);

    ON_EVENT(lstArchivi, Click);
    // Assigned directly rather than through ON_EVENT; the destructor clears it again.
    Data1->Reposition = [this] { Data1_Reposition(); };
    ON_EVENT(Text1, Change);
    ON_EVENT(cdAvanzata, Click);
    ON_EVENT(cbEstesa, Click);
    ON_EVENT(Command1, Click);
    ON_EVENT(cmdElimina, Click);
    ON_EVENT(cmdCambiaA, Click);
    ON_EVENT(cmdImporta, Click);
    DBGrid1->DblClick = [this] { DBGrid1_SceltaRiga(); };
    ON_EVENT(DBGrid1, AfterColUpdate);
    ON_EVENT(Option1, DblClick);
    ON_EVENT(Option2, DblClick);
    ON_EVENT(Option3, DblClick);
    ON_EVENT(Option4, DblClick);
    ON_EVENT(Command3, Click);
}

frmImpTnVek::~frmImpTnVek() {
    // Cleared before the grid is detached, so that no later repositioning of Data1 calls into this
    // window while it is being destroyed.
    Data1->Reposition = nullptr;
    DBGrid1->setDataSource(nullptr);
}

void frmImpTnVek::Form_Load() {
    ElencaArchivi();
    DBGrid1->setAllowUpdate(false);
    // The natal slot is the default target, so opzioneScelta gives 1 unless the user picks another
    // option.
    Option1->setValue(true);
    // A table that is no archive may have shown a row before it failed:
    // the row change forgets it.
    if (lstArchivi->ListIndex() >= 0 && !MostraArchivioInGriglia(Data1, DBGrid1, lstArchivi->Text()))
        Data1_Reposition();
    Command1->setCaption(GrigliaEditabileApertura);
    // The cursor on the natal chart's own entry, when the archive has it.
    if (Data1->IsOpen()) {
        Recordset& rs = Data1->Recordset();
        try {
            // Finds the first name not less than the natal chart's name. With the names "Anna" and
            // "Carlo", the name "Bruno" lands on "Carlo". "Zeno" finds nothing, and MoveLast puts
            // the cursor on "Carlo".
            rs.Seek(">=", vek.Tema.Nome);
            if (rs.NoMatch()) rs.MoveLast();
        } catch (const DbError&) {
            // An empty archive: no row to show.
        }
    }
    // Set last, so list clicks raised by ElencaArchivi's selection do not reload the archive that
    // Form_Load has just shown.
    FinestraCaricata = true;
}

void frmImpTnVek::Form_Unload(int& /*Cancel*/) { FinestraCaricata = false; }

void frmImpTnVek::ElencaArchivi() {
    lstArchivi->Clear();
    // The move target list is refilled with the same names as the archive list.
    cmbCambiaA->Clear();
    for (const QString& nome : ArchiviPerLista(QString())) {
        lstArchivi->AddItem(nome);
        cmbCambiaA->AddItem(nome);
    }
    SelezionaArchivioRicordato(lstArchivi);
    // Selecting the first target leaves cmbCambiaA->Text() filled whenever any archive exists.
    if (cmbCambiaA->ListCount() > 0) cmbCambiaA->setListIndex(0);
}

void frmImpTnVek::lstArchivi_Click() {
    // When the archive cannot be shown, the repositioning blanks TemaX, the preview and the
    // comment, as Form_Load does.
    if (FinestraCaricata && !ScegliArchivio(lstArchivi, Data1, DBGrid1)) Data1_Reposition();
}

// ---- the row under the cursor ------------------------------------------------

void frmImpTnVek::Data1_Reposition() {
    // Moving past either end stays on the first or last row rather than leaving no current row.
    Data1->setBOFAction(vbBOFActionMoveFirst);
    Data1->setEOFAction(vbEOFActionMoveLast);
    // Blanked before reading, so that every early exit below leaves no chart from the previous row
    // and riga_ Assente.
    vek.TemaX = TemaVuoto;
    vek.PosCorrente = PosVuoto;
    riga_ = StatoRiga::Assente;
    TipoTema letto;
    bool completo = false;
    if (Data1->IsOpen()) {
        try {
            completo = LeggiTemaDaRiga(Data1->Recordset(), letto);
            // Incompleta, unlike Assente, makes the import answer with the incomplete-chart text
            // rather than "Archivio vuoto".
            if (!completo) riga_ = StatoRiga::Incompleta;
        } catch (const DbError& e) {
            if (e.number() == dberr::RecordDeleted) {
                // Deleted meanwhile: the first row is read instead.
                try {
                    Data1->Recordset().MoveFirst();
                    // This return leaves TemaX blank and riga_ Assente. If MoveFirst fails too,
                    // the code falls through and clears the preview.
                    return;
                } catch (const DbError&) {
                }
            }
        }
    }
    if (!completo) {
        // Nothing to show: no stale wheel stays beside a row that has none.
        canvas().Cls();
        txtCmto->setText(QString());
        return;
    }
    // TemaX must hold the row before the two calculations, which read it.
    vek.TemaX = letto;
    {
        // Browsing stops at no chart: the preview says itself that the
        // houses are undefined, and the library's other notices of a row
        // (the two Ascendants apart, no true black moon, which the preview
        // does not draw) are let go.
        MessageCollector browsing;
        TipoCase cuspidi;
        // The cusps are computed first, and CalcolaTema then uses them. Any notices raised here go
        // into the collector and end with this block.
        CalcoloCase(vek.TemaX, cuspidi, vek.PosCorrente, 1);
        CalcolaTema(vek.TemaX, cuspidi, vek.PosCorrente, vek.TipoLuna, 0);
    }
    // Reached only when both calculations returned without throwing, so only a fully computed row
    // can be imported.
    riga_ = StatoRiga::Calcolata;
    DisegnaRuotaAnteprima();
}

void frmImpTnVek::DisegnaRuotaAnteprima() {
    // Draws from the shared state vek, so it shows whatever chart Data1_Reposition last left in
    // TemaX.
    DisegnaAnteprima(canvas(), vek.TemaX, vek.PosCorrente);
    txtCmto->setText(QString::fromStdString(vek.TemaX.Cmto));
}

// ---- searches -------------------------------------------------------------------

void frmImpTnVek::Text1_Change() { CercaNomeDigitato(Data1, Text1->Text()); }

void frmImpTnVek::cdAvanzata_Click() {
    // With no open archive there is no table to search.
    if (!Data1->IsOpen()) {
        archivioVuoto();
        return;
    }
    std::vector<std::string> nomi;
    {
        // The hourglass lasts for this block.
        HourglassScope clessidra;
        // Cleared before the search, so a failed or empty search leaves no names from an earlier
        // one.
        cbEstesa->Clear();
        try {
            // Searches the table the grid is showing, for names containing the trimmed search
            // text.
            nomi = NomiContenenti(Data1->RecordSource().toStdString(), trimBlanks(textOf(Text1)));
        } catch (const DbError& e) {
            // The hourglass is dropped before the message box, because the scope would end only
            // when the function returns, after the box is closed.
            ui().setHourglass(false);
            MostraRifiuto(e, Caption());
            return;
        }
    }
    // No match leaves the combo empty, with no message.
    if (nomi.empty()) return;
    for (const auto& nome : nomi) cbEstesa->AddItem(QString::fromStdString(nome));
    cbEstesa->setListIndex(0);
}

void frmImpTnVek::cbEstesa_Click() {
    // Writing the name into Text1 raises its Change handler, which moves the grid's cursor to that
    // name.
    if (cbEstesa->ListIndex() >= 0) Text1->setText(cbEstesa->Text());
}

void frmImpTnVek::Command1_Click() { CommutaGrigliaEditabile(Command1, DBGrid1); }

// A cell of the current row written through the grid: the chart, its
// preview and its comment show the row as it now stands, and an import
// takes it so.
void frmImpTnVek::DBGrid1_AfterColUpdate(int /*ColIndex*/) { Data1_Reposition(); }

// ---- delete and move ---------------------------------------------------------------

void frmImpTnVek::archivioVuoto() { MsgBox(ArchivioVuoto, vbOKOnly + vbInformation, TitoloInfoArchivi); }

void frmImpTnVek::cmdElimina_Click() {
    if (!TemaDaUsare(Data1, DBGrid1, ArchivioVuoto, TitoloInfoArchivi)) return;
    EliminaTemaCorrente(Data1, DBGrid1, QStringLiteral("Vek - Elimina Temi"));
}

void frmImpTnVek::cmdCambiaA_Click() {
    // Takes the row under the cursor only after TemaDaUsare has accepted it.
    if (!TemaDaUsare(Data1, DBGrid1, ArchivioVuoto, TitoloInfoArchivi)) return;
    const QString sorgente = Data1->RecordSource();
    const QString destinazione = cmbCambiaA->Text();
    // Compared exactly as listed, so a move into the archive being shown is refused before any
    // question.
    if (sorgente == destinazione) {
        MsgBox(TestoArchiviUguali(sorgente, destinazione,
                                  QStringLiteral("Selezionare un altro Archivio sulla lista a scomparsa")),
               vbOKOnly + vbExclamation, QStringLiteral("Vek - Operazione Abortita"));
        return;
    }
    Recordset& rs = Data1->Recordset();
    // The name is read before the row is deleted, for the message shown afterwards.
    const std::string nome = rs.Fields("Nome").toText();
    const QString testo = QString::fromStdString(nome + "\r\n" + rs.Fields("City").toText()) +
                          QStringLiteral("\r\n\r\nTrasferire da  ") + sorgente + QStringLiteral("  a  ") +
                          destinazione + QStringLiteral(" ?\r\n");
    if (MsgBox(testo, vbYesNo + vbQuestion, QStringLiteral("Vek - Trasferimenti Tn")) != vbYes) return;
    // The copy and the delete go together or not at all.
    try {
        // The target is opened through a second Database on the program's file, within the same
        // transaction as the delete on Data1's recordset.
        Database db(avvio.PercorsoDB.toStdString());
        InTransazione(db, [&] {
            Recordset destinazioneRs = db.OpenRecordset(destinazione.toStdString());
            CopiaTemaInArchivio(rs, destinazioneRs);
            rs.Delete();
        });
    } catch (const DbError& e) {
        // A refusal shows the reason on the current row, and neither the copy nor the delete is
        // kept.
        MostraRifiutoSullaRiga(e, QStringLiteral("Vek - Trasferimenti Tn"), Data1, DBGrid1);
        return;
    }
    MsgBox(QString::fromStdString(trimBlanks(nome)) + QStringLiteral("   Trasferito\r\n\r\ndall' Archivio   ") +
               sorgente + QStringLiteral("\r\nall' Archivio     ") + destinazione,
           vbOKOnly + vbInformation, QStringLiteral("Vek - Info Trasferimenti"));
    // The moved row is gone from this archive, so the cursor is placed as after a delete.
    CursoreDopoEliminazione(Data1, DBGrid1);
}

// ---- import --------------------------------------------------------------------------

int frmImpTnVek::opzioneScelta() const {
    // The first checked option wins. Form_Load checks Option1, so 0 comes back only if no option
    // is set.
    if (Option1->Value()) return 1;
    if (Option2->Value()) return 2;
    if (Option3->Value()) return 3;
    if (Option4->Value()) return 4;
    return 0;
}

void frmImpTnVek::cmdImporta_Click() {
    const int opzione = opzioneScelta();
    if (opzione == 0) {
        MsgBox(QStringLiteral("Selezionare Option"), vbOKOnly + vbInformation, TitoloAvviso);
        return;
    }
    // A chart that another program deleted since it was shown is not
    // imported: the grid goes to the nearest chart and says so.
    if (TemaCorrente(Data1, DBGrid1) == TemaSottoCursore::Sparito) return;
    // A row is importable only after Data1_Reposition has computed it in full.
    if (riga_ != StatoRiga::Calcolata) {
        // No slot takes a chart that was not read whole.
        MsgBox(riga_ == StatoRiga::Incompleta ? TestoTemaIncompleto() : QStringLiteral("Archivio vuoto"),
               vbOKOnly + vbInformation, TitoloAvviso);
        return;
    }
    switch (opzione) {
    case 1:
        vek.Tema = vek.TemaX;
        vek.PosTema = vek.PosCorrente;
        break;
    case 2:
        vek.TemaTransito = vek.TemaX;
        vek.PosTransito = vek.PosCorrente;
        vek.TransitoPresente = true;
        break;
    case 3:
        vek.TemaRivoluzione = vek.TemaX;
        vek.PosRivoluzione = vek.PosCorrente;
        vek.RivoluzionePresente = true;
        // The revolution's Julian day in UT comes from the imported chart itself.
        vek.JDRivoluzione = vek.TemaX.giornoGiulianoUT();
        break;
    // Option 4, the only value left after the checks above.
    default:
        vek.TemaDirezione = vek.TemaX;
        vek.PosDirezione = vek.PosCorrente;
        vek.DirezionePresente = true;
        break;
    }
    // The Vek menu refreshes the one frame marked when this closes.
    if (PortaMenuVek* menu = forms::findAs<PortaMenuVek>()) menu->TemaImportato(opzione - 1);
    Command3_Click();
}

void frmImpTnVek::DBGrid1_SceltaRiga() {
    if (opzioneScelta() == 0) {
        MsgBox(QStringLiteral("Selezionare Option"), vbOKOnly + vbInformation, TitoloAvviso);
        return;
    }
    // The same checks as the Importa button then apply.
    cmdImporta_Click();
}

void frmImpTnVek::Option1_DblClick() {
    // Double-clicking an option selects that slot and imports at once; each of the four does the
    // same for its own slot.
    Option1->setValue(true);
    cmdImporta_Click();
}

void frmImpTnVek::Option2_DblClick() {
    Option2->setValue(true);
    cmdImporta_Click();
}

void frmImpTnVek::Option3_DblClick() {
    Option3->setValue(true);
    cmdImporta_Click();
}

void frmImpTnVek::Option4_DblClick() {
    Option4->setValue(true);
    cmdImporta_Click();
}

void frmImpTnVek::Command3_Click() { Unload(*this); }

}  // namespace orvandi
