/*
 * A window for managing the chart archives, which are tables of the database at avvio.PercorsoDB.
 * It lists, creates and deletes them, copies one archive into another, saves the main chart,
 * imports birthdays from a separate database and a Solar Fire text file, and exports an archive to
 * a text file. Each handler opens the database itself, shows a DbError through MostraRifiuto, and
 * mostly refreshes the list with ElencaArchivi afterwards. ModoSalvataggio turns the same window
 * into a save-only box. Saving and deleting update avvio.IndiceArchivio and avvio.NomeArchivio.
 */
#include "7_archives/frmGesArchivi.h"

#include <QFile>

#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/ArchivioSolarFire.h"
#include "7_archives/Compleanni.h"
#include "7_archives/EsportaTesto.h"
#include "7_archives/GrigliaArchivio.h"
#include "7_archives/TemiSegnalati.h"
#include "1_calc/FixedText.h"
#include "1_calc/Numbers.h"
#include "2_platform/DbError.h"
#include "2_platform/FileReplace.h"
#include "2_platform/Paths.h"
#include "2_platform/Windows1252.h"

namespace orvandi {

namespace {

// The trailing blank is kept as it stands; this is the title passed to ArchiviPerLista and to
// MostraRifiuto.
const QString TitoloGestione = QStringLiteral("Selvane - Gestione Archivi ");

// QString(59, '-') is a rule of 59 dashes between the Italian lines and the English one.
const QString AiutoTrasporta = QStringLiteral(
    "\r\nTrasporta tutti i Temi Natali contenuti nell'Archivio\r\n\r\nselezionato in Archivi Disponibili\r\n\r\n"
    "dentro l'Archivio selezionato in Trasporta Archivi\r\n") +
    QString(59, '-') + QStringLiteral("\r\nCopy FROM  Archivi Disponibili   TO   Trasporta Archivi\r\n");

// A file fault told: what failed (naming the file), then the system's
// reason in brackets on a line of its own.
QString conMotivo(const QString& testo, const FileError& e) {
    return testo + QStringLiteral("\r\n(") + QString::fromStdString(e.what()) + QStringLiteral(")");
}

// Shown by Command3; the file itself is located by PercorsoCompleanni.
const QString AiutoCompleanni =
    QStringLiteral("\r\nAstDbTmp.mdb  DEVE  essere presente\r\n\r\nnella stessa cartella di Selvane.exe\r\n");

}  // namespace

// Built once, as a static: each row gives the item's name, its caption (& marks the access key),
// its parent item (nullptr at the top) and its handler (nullptr for a submenu heading).
const MenuTable<frmGesArchivi>& frmGesArchivi::tabellaMenu() {
    using F = frmGesArchivi;
    static const MenuTable<F> menus = {
        {"mnFile", "&File", nullptr, nullptr},
        {"mnFileImp", "&Importa Archivio", "mnFile", nullptr},
        {"mnFileImpSFtxt", "&Simple Text Solar Fire", "mnFileImp", &F::mnFileImpSFtxt_Click},
        {"mnFileEsp", "&Esporta Archivio", "mnFile", nullptr},
        {"mnFileTT", "File di &Testo", "mnFileEsp", &F::mnFileTT_Click},
    };
    return menus;
}

frmGesArchivi::frmGesArchivi() {
    setCaption("Selvane - Gestione Archivi Temi Natali");

    buildMenuBar(*this, tabellaMenu());
    setClientSize(7455, 4935);

    using F = frmGesArchivi;
    // Each row binds a member to a control name, a parent frame (nullptr: the form), a caption and
    // a position and size inside its parent. The options set visibility, the default and cancel
    // buttons and Combo1's items.
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Archivi  Disponibili", {0, 240, 2775, 4125}},
        {&F::lstArchivi, "lstArchivi", "Frame1", "", {60, 300, 2655, 3765}},
        // Shown only to save.
        {&F::cmdSalva, "cmdSalva", nullptr, "&Salva  Tema", {0, 4440, 1335, 375},
         {.visible = false, .isDefault = true}},
        {&F::Command4, "Command4", nullptr, "Esc&i", {1440, 4440, 1335, 375}, {.cancel = true}},
        // Shown when the birthdays' database is there.
        {&F::Frame4, "Frame4", nullptr, "Importa Compleanni  da AstDbTmp.mdb", {3480, 240, 3855, 615},
         {.visible = false}},
        {&F::Command2, "Command2", "Frame4", "Importa", {120, 240, 2415, 285}},
        {&F::Command3, "Command3", "Frame4", "?", {2640, 240, 1095, 285}},
        {&F::Frame2, "Frame2", nullptr, "Crea Nuovo Archivio", {3480, 840, 3855, 1095}},
        {&F::Text1, "Text1", "Frame2", "", {120, 360, 1575, 350}},
        {&F::cmdCrea, "cmdCrea", "Frame2", "Ok  &Crea", {1785, 360, 1935, 375}},
        {&F::Combo1, "Combo1", "Frame2", "", {120, 720, 1575, 315},
         {.style = 2, .items = {"AllCity", "Estive", "Fusi", "FusiEstiveUniti", "Nazioni", "ZoneOrarie", "MSys...!"}}},
        {&F::Label1, "Label1", "Frame2", "  Nomi  Non Validi", {2040, 780, 1755, 225}},
        {&F::cmdElimina, "cmdElimina", nullptr, "&Elimina Archivio Selezionato", {3480, 2040, 3855, 375}},
        {&F::Frame3, "Frame3", nullptr, "Trasporta  Archivi", {3480, 2520, 3855, 2295}},
        {&F::cmdTrasporta, "cmdTrasporta", "Frame3", "&Trasporta", {120, 360, 1095, 375}},
        {&F::cmdOkTrasporta, "cmdOkTrasporta", "Frame3", "Ok   --->", {120, 960, 1095, 375}},
        {&F::Command1, "Command1", "Frame3", "?", {120, 1680, 1095, 375}},
        {&F::List1, "List1", "Frame3", "", {1455, 150, 2325, 2010}},
    };
    buildControls(*this, controlli);
    // The transfer's target list and its two buttons stay hidden until Trasporta is pressed.
    mostraTrasporto(false);

    ON_EVENT(cmdCrea, Click);
    ON_EVENT(cmdElimina, Click);
    ON_EVENT(cmdTrasporta, Click);
    ON_EVENT(cmdOkTrasporta, Click);
    ON_EVENT(Command1, Click);
    ON_EVENT(cmdSalva, Click);
    ON_EVENT(lstArchivi, DblClick);
    ON_EVENT(Command2, Click);
    ON_EVENT(Command3, Click);
    ON_EVENT(Command4, Click);
}

void frmGesArchivi::Form_Load() {
    // The first archive is selected. The birthday frame appears only when the file at
    // PercorsoCompleanni exists.
    ElencaArchivi(0);
    Combo1->setListIndex(0);
    if (QFile::exists(PercorsoCompleanni())) Frame4->setVisible(true);
}

void frmGesArchivi::ModoSalvataggio() {
    // modoSalvataggio_ is what inModoSalvataggio reports, so ApriGestioneArchivi knows to unload
    // this window. The width of 3000 keeps only the archive list and the two buttons at its left,
    // which end at 2775.
    modoSalvataggio_ = true;
    Frame2->setVisible(false);
    Frame3->setVisible(false);
    cmdElimina->setVisible(false);
    setCaption("Selvane - Salvo");
    cmdSalva->setVisible(true);
    setWidth(3000);
}

void frmGesArchivi::ElencaArchivi(std::int32_t modo) {
    // modo 0 fills the main list and 1 the transfer target list; any other value does nothing.
    // Both lists get the same names, and their first entry is selected when there is one.
    if (modo != 0 && modo != 1) return;
    ListBox* lista = modo == 0 ? lstArchivi : List1;
    lista->Clear();
    for (const QString& nome : ArchiviPerLista(TitoloGestione)) lista->AddItem(nome);
    if (lista->ListCount() > 0) lista->setListIndex(0);
}

// ---- create and delete ------------------------------------------------------

void frmGesArchivi::cmdCrea_Click() {
    // Blanks are trimmed, and an empty name does nothing.
    QString nome = QString::fromStdString(trimBlanks(textOf(Text1)));
    if (nome.isEmpty()) return;
    // A name equal to a listed one, letter case aside, is asked again: "temi" against a listed
    // "Temi" asks. After each answer the scan restarts from entry 0, so the new name is checked
    // against all of them. An empty answer stops.
    for (int i = 0; i < lstArchivi->ListCount();) {
        if (lstArchivi->List(i).compare(nome, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        nome = InputBox(QStringLiteral("L'Archivio  ") + nome + QStringLiteral("  Esiste già\r\n") +
                            QStringLiteral("Digitare un nome diverso o annullare "),
                        QStringLiteral("frmGesArchivi.cmdCrea: Nome Doppio"));
        if (nome.isEmpty()) return;
        i = 0;
    }
    // On a refusal the box is shown and the list is not refreshed.
    try {
        Database db(avvio.PercorsoDB.toStdString());
        CreaTabellaArchivio(db, nome.toStdString());
    } catch (const DbError& e) {
        MostraRifiuto(e, TitoloGestione);
        return;
    }
    ElencaArchivi(0);
}

void frmGesArchivi::cmdElimina_Click() {
    const QString nome = lstArchivi->Text();
    // Only a non-empty selection confirmed with Yes is deleted.
    if (!nome.isEmpty() &&
        MsgBox(QStringLiteral("L' Archivio  ") + nome +
                   QStringLiteral("\r\n\r\nSarà eliminato senza possibilità di recupero.\r\n\r\nContinuo?\r\n"),
               vbYesNo + vbInformation, QStringLiteral("Vek - Gestione Archivi")) == vbYes) {
        try {
            EliminaArchivio(nome.toStdString());
        } catch (const DbError& e) {
            MostraRifiuto(e, TitoloGestione);
        }
    }
    // Runs even when nothing was deleted or the deletion was refused. The current archive becomes
    // the list's first entry, or empty when the list is empty.
    ElencaArchivi(0);
    avvio.IndiceArchivio = 0;
    avvio.NomeArchivio = lstArchivi->ListCount() > 0 ? lstArchivi->List(0) : QString();
}

// ---- transfer -----------------------------------------------------------------

void frmGesArchivi::mostraTrasporto(bool aperto) {
    List1->setVisible(aperto);
    cmdOkTrasporta->setVisible(aperto);
    Command1->setVisible(aperto);
}

void frmGesArchivi::cmdTrasporta_Click() {
    // Only fills and shows the target list; the copy waits for cmdOkTrasporta.
    ElencaArchivi(1);
    mostraTrasporto(true);
}

void frmGesArchivi::cmdOkTrasporta_Click() {
    const QString sorgente = lstArchivi->Text();
    const QString destinazione = List1->Text();
    // With either selection empty, nothing is copied and the panel is just hidden. Source and
    // target naming the same table are refused and the panel stays open, as it does after a
    // DbError.
    if (!sorgente.isEmpty() && !destinazione.isEmpty()) {
        if (stessaTabella(sorgente.toStdString(), destinazione.toStdString())) {
            MsgBox(TestoArchiviUguali(sorgente, destinazione,
                                      QStringLiteral("Selezionare un altro Archivio in Trasporta Archivi")),
                   vbOKOnly + vbExclamation, QStringLiteral("Selvane - Operazione Abortita"));
            return;
        }
        try {
            HourglassScope clessidra;
            TrasportaArchivio(sorgente.toStdString(), destinazione.toStdString());
        } catch (const DbError& e) {
            MostraRifiuto(e, TitoloGestione);
            return;
        }
    }
    mostraTrasporto(false);
}

void frmGesArchivi::Command1_Click() {
    OpzioniAiuto opzioni;
    opzioni.MostraTitolo = true;
    MostraAiuto(QStringLiteral("Help - Trasporta Temi"), AiutoTrasporta, opzioni);
}

// ---- save -------------------------------------------------------------------

void frmGesArchivi::cmdSalva_Click() {
    // With no archive selected, nothing is saved and the window stays open.
    const int i = lstArchivi->ListIndex();
    if (i < 0) {
        MsgBox(TestoMancaArchivio(), vbOKOnly + vbExclamation, TitoloGestione);
        return;
    }
    const QString archivio = lstArchivi->List(i);
    try {
        // The Selvane half has no comment box: an overwrite keeps the
        // comment stored with the chart.
        SalvaTemaInArchivio(archivio.toStdString(), avvio.TemaPrincipale, true);
    } catch (const DbError& e) {
        MostraRifiuto(e, TitoloGestione);
        return;
    }
    // The current archive changes only after a successful save; the window then closes.
    avvio.IndiceArchivio = i;
    avvio.NomeArchivio = archivio;
    Command4_Click();
}

// A double click saves into the archive in either mode, even while cmdSalva is hidden.
void frmGesArchivi::lstArchivi_DblClick() { cmdSalva_Click(); }

// ---- birthday import ------------------------------------------------------------

bool frmGesArchivi::DupeTableName(const Database& db, const std::string& nome) {
    // Returns true when the name must not be used: the table exists and the answer was not Yes to
    // dropping it. Returns false when the name is free or its replacement was accepted.
    if (!db.HasTable(nome)) return false;
    return MsgBox(QStringLiteral("La tabella esiste già. Eliminarla?"), vbYesNo + vbQuestion,
                  QStringLiteral("Selvane")) != vbYes;
}

void frmGesArchivi::Command2_Click() {
    const QString sorgente = PercorsoCompleanni();
    try {
        Database db(avvio.PercorsoDB.toStdString());
        // Told before any question about the names.
        RifiutaDatabaseStesso(db, sorgente.toStdString());
        std::string nome = "Compleanni";
        // Names tried are Compleanni, Compleanni1, Compleanni2 and so on, until one is free or its
        // replacement is accepted.
        for (int n = 1; DupeTableName(db, nome); ++n) nome = "Compleanni" + std::to_string(n);
        // The table still exists here only when the user agreed to drop it, so CopiaCompleanni is
        // told to replace it.
        const bool sostituisci = db.HasTable(nome);
        long long righe = 0;
        {
            HourglassScope clessidra;
            righe = CopiaCompleanni(db, sorgente.toStdString(), nome, sostituisci);
        }
        // The number of rows imported becomes the button's caption.
        Command2->setCaption(QString::number(righe) + QStringLiteral("  Importati"));
    } catch (const DbError& e) {
        // Any refusal, including the same database as source, gets the birthday message. The list
        // is refreshed either way.
        MsgBox(TestoRifiutoCompleanni(e, sorgente), vbOKOnly + vbExclamation,
               QStringLiteral("Selvane - Importa Compleanni"));
    }
    ElencaArchivi(0);
}

void frmGesArchivi::Command3_Click() {
    OpzioniAiuto opzioni;
    opzioni.MostraTitolo = true;
    MostraAiuto(QStringLiteral("Help - Importa Compleanni"), AiutoCompleanni, opzioni);
}

// ---- menu -------------------------------------------------------------------------

void frmGesArchivi::mnFileImpSFtxt_Click() {
    FileDialogRequest richiesta;
    richiesta.title = QStringLiteral("Import Archivio Solar Fire");
    // Label|pattern pairs; filterIndex 1 preselects the text files.
    richiesta.filter = QStringLiteral("File di Testo (*.txt)|*.txt|File Documento (*.doc)|*.doc|Tutti i file (*.*)|*.*");
    richiesta.filterIndex = 1;
    richiesta.initialDir = programFolder();
    const FileDialogResult scelta = ui().openFile(richiesta);
    if (scelta.cancelled) return;

    // The archive is named after the file, and differs from every listed one.
    QString nome = NomeArchivioDaFile(scelta.fileName);
    // Asks for another name; an empty answer returns false and aborts the import.
    auto altroNome = [&] {
        nome = InputBox(QStringLiteral("L'Archivio  ") + nome +
                            QStringLiteral("  Esiste già\r\nDigitare un nome diverso o annullare \r\nL'import del file  ") +
                            scelta.fileName,
                        QStringLiteral("Import File - Nome Doppio"));
        return !nome.isEmpty();
    };
    // The same rescan from entry 0 after each new name as in cmdCrea_Click.
    for (int i = 0; i < lstArchivi->ListCount();) {
        if (lstArchivi->List(i).compare(nome, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        if (!altroNome()) return;
        i = 0;
    }

    const QString titolo = QStringLiteral("Selvane - frmGesArchivi.mnFileImpSFtxt");
    LetturaSolarFire lettura;
    try {
        HourglassScope clessidra;
        lettura = LeggiFileSolarFire(scelta.fileName);
    } catch (const FileError& e) {
        MsgBox(conMotivo(QStringLiteral("Impossibile leggere il file\r\n") + scelta.fileName, e),
               vbOKOnly + vbCritical, titolo);
        return;
    }
    // A file that gives no chart creates no archive. The list may not hold
    // every archive (it could not be read, or another copy of the program
    // has created one since): a name taken in the file is asked about as a
    // listed one is.
    for (bool preso = !lettura.temi.empty(); preso;) {
        // preso starts true only when the file gave charts. A false return from
        // CreaArchivioSolarFire means the name was taken, so another is asked for and tried. On
        // success the name is added to the list and the loop ends.
        try {
            HourglassScope clessidra;
            preso = !CreaArchivioSolarFire(avvio.PercorsoDB.toStdString(), nome.toStdString(), lettura.temi);
            if (!preso) lstArchivi->AddItem(nome);
        } catch (const DbError& e) {
            MostraRifiuto(e, titolo);
            return;
        }
        if (preso && !altroNome()) return;
    }
    // The log is written whether or not any chart was read. A failure to write it ends the command
    // before any other message.
    const QString log = FileDellArchivio(nome, QStringLiteral(".log"));
    try {
        ScriviLogSolarFire(log, lettura.log);
    } catch (const FileError& e) {
        MsgBox(conMotivo(QStringLiteral("Errori! Il file degli errori non si può scrivere:\r\n\r\n") + log, e),
               vbOKOnly + vbCritical, titolo);
        return;
    }
    // With an empty log, only the no-chart notice is shown, when it is due. Otherwise the error
    // box names the log and adds the notice.
    const QString nessunTema = lettura.temi.empty()
                                   ? QStringLiteral("Nessun Tema letto dal file: l'Archivio  ") + nome +
                                         QStringLiteral("  non è stato creato.")
                                   : QString();
    if (lettura.log.empty()) {
        if (!nessunTema.isEmpty()) MsgBox(nessunTema, vbOKOnly + vbInformation, titolo);
        return;
    }
    MsgBox(QStringLiteral("Errori! Esamina il file di testo\r\n\r\n") + log +
               (nessunTema.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + nessunTema),
           vbOKOnly + vbCritical, titolo);
}

void frmGesArchivi::mnFileTT_Click() {
    const QString titoloExport = QStringLiteral("Selvane - Export Archivi");
    const QString tabella = lstArchivi->Text();
    if (tabella.isEmpty()) {
        MsgBox(QStringLiteral("Nessun Archivio selezionato: nessun file scritto."), vbOKOnly + vbInformation,
               titoloExport);
        return;
    }
    const QString percorso = FileDellArchivio(tabella, QStringLiteral(".txt"));
    // Nothing is written unless the user confirms with OK.
    if (MsgBox(QStringLiteral("Scrittura del file ") + percorso, vbOKCancel + vbQuestion, titoloExport) != vbOK) return;

    long righe = 0;
    TemiSegnalati nonScrivibili;  // charts with letters the code page lacks
    {
        HourglassScope clessidra;
        try {
            // Written line by line beside the old file, and moved over it
            // only once whole: never half a file.
            ReplacingFile file(percorso);
            Database db(avvio.PercorsoDB.toStdString());
            Recordset rs = db.OpenRecordset(tabella.toStdString());
            // Rows are read in the order of the name index.
            rs.SetIndex(IndiceNome);
            if (rs.RecordCount() > 0) {
                for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                    TipoTema tema;
                    // A row with a field without a value stops the export with no commit, so the
                    // old file stays as it was.
                    if (!LeggiTemaDaRiga(rs, tema)) {
                        // Inside the HourglassScope block the hourglass is turned off by hand
                        // before each box, since the scope ends only when the block is left.
                        ui().setHourglass(false);
                        MsgBox(QStringLiteral("Il Tema  ") + QString::fromStdString(rs.Fields("Nome").toText()) +
                                   QStringLiteral("  ha un campo senza valore: nessun file scritto."),
                               vbOKOnly + vbExclamation, titoloExport);
                        return;
                    }
                    double secondi = 0;
                    // A nonzero secondi is warned about for that chart. The line is still written
                    // and the export goes on.
                    const QString riga = RigaEsportazione(tema, secondi);
                    // The chart is only counted here; its line is written all the same through
                    // toWindows1252.
                    if (firstCharOutsideWindows1252(riga)) nonScrivibili.aggiungi(tema.Nome.trimmed());
                    file.write(toWindows1252(riga + QStringLiteral("\r\n")));
                    ++righe;
                    if (secondi != 0)
                        MsgBox(QStringLiteral("Errore TimeZone con secondi!!! ") + QString::fromStdString(tema.Nome.str()) +
                                   QStringLiteral(", ") + QString::fromStdString(generalNumber(secondi)),
                               vbOKOnly + vbCritical, QStringLiteral("AVVISO frmGesArchivi.mnFileTT"));
                }
            }
            // An empty archive writes nothing: the return skips the commit.
            if (righe == 0) {
                ui().setHourglass(false);
                MsgBox(QStringLiteral("L'Archivio  ") + tabella + QStringLiteral("  è vuoto: nessun file scritto."),
                       vbOKOnly + vbInformation, titoloExport);
                return;
            }
            // Only here does the new file replace the old one.
            file.commit();
        } catch (const DbError& e) {
            ui().setHourglass(false);
            MostraRifiuto(e, titoloExport);
            return;
        } catch (const FileError& e) {
            ui().setHourglass(false);
            MsgBox(conMotivo(QStringLiteral("Impossibile scrivere il file\r\n") + percorso, e), vbOKOnly + vbCritical,
                   titoloExport);
            return;
        }
    }
    // The file keeps its code page; the names it could not hold are told.
    if (nonScrivibili.quanti > 0)
        MsgBox(TestoTemiSegnalati(QStringLiteral("Lettere che il file (Windows-1252) non ha, scritte come \"?\","),
                                  nonScrivibili),
               vbOKOnly + vbExclamation, titoloExport);
    // Shown after any code-page notice, with the count of lines written.
    MsgBox(QStringLiteral("Tabella  ") + tabella + QStringLiteral("\r\n\r\nScritta nel File  \r\n") + percorso +
               QStringLiteral("\r\nNumero di Records: ") + QString::number(righe),
           vbOKOnly + vbInformation, QStringLiteral("Selvane - Info File GesArchivi"));
}

// Also the last step of a successful save.
void frmGesArchivi::Command4_Click() { Unload(*this); }

void ApriGestioneArchivi() {
    // An open window in save mode is unloaded first, so the full window comes up with all its
    // frames.
    if (frmGesArchivi* aperta = forms::find<frmGesArchivi>(); aperta && aperta->inModoSalvataggio()) Unload(*aperta);
    forms::get<frmGesArchivi>().Show();
}

void ApriSalvataggioArchivi() {
    // Save mode is set before Show, so the window appears already narrowed.
    frmGesArchivi& f = forms::get<frmGesArchivi>();
    f.ModoSalvataggio();
    f.Show();
}

}  // namespace orvandi
