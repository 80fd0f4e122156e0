/*
 * Builds and runs the settings dialog. The constructor lays out the controls from one static table
 * and wires the four buttons. The browse handlers put a chosen file straight into avvio and into
 * the matching box. Ok checks both paths, writes the five fields through scriviImpostazioni and
 * unloads. Ok saves the paths held in avvio, not the text of the two disabled boxes, which only
 * show them. Whether leaving ends the program depends on avvio.DatiConfermati: Ok lowers it, and
 * Esci and the close box read it.
 */
#include "9_selvane/frmInputIni.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "9_selvane/FineProgramma.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "2_platform/Paths.h"
#include "2_platform/ControlTable.h"

namespace orvandi {

namespace {

// Where a browse starts: the folder of the path in use when it still
// exists, else the given folder.
QString cartellaIniziale(const QString& percorso, const QString& altrimenti) {
    // The path is trimmed first because PercorsoAstrolog carries a trailing blank. Without the
    // trim that blank would stay in the last name, and the folder test could fail for a path that
    // exists.
    const QString cartella = folderOf(percorso.trimmed());
    if (!cartella.isEmpty() && QFileInfo(cartella).isDir()) return cartella;
    return altrimenti;
}

}  // namespace

frmInputIni::frmInputIni() {
    setCaption("Selvane - Confgurazione prima volta/First time");
    // Only a title and a close box: there is no minimise or maximise, as a modal dialog needs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSize(9030, 3120);

    using F = frmInputIni;
    // The table is static, so it is built once and shared by every instance. Each entry gives the
    // member it fills, the name, the parent frame (nullptr is the form itself), the caption and
    // the position in twips. The two path boxes are disabled, so a path can change only by
    // browsing.
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Percorsi / Path", {120, 60, 7440, 1380}},
        {&F::Label1, "Label1", "Frame1", " Database ", {120, 390, 1200, 255}},
        {&F::TextDB, "TextDB", "Frame1", "", {1380, 330, 4560, 315}, {.enabled = false}},
        {&F::CmdDB, "CmdDB", "Frame1", "&Sfoglia/Search", {6060, 300, 1260, 375}},
        {&F::Label2, "Label2", "Frame1", " Astrolog.Exe", {120, 900, 1200, 255}},
        {&F::TextExe, "TextExe", "Frame1", "", {1380, 840, 4560, 315}, {.enabled = false}},
        {&F::CmdExe, "CmdExe", "Frame1", "S&foglia/Search", {6060, 810, 1260, 375}},
        {&F::Frame3, "Frame3", nullptr, "Località Default ", {120, 1560, 4440, 1380}},
        {&F::Label3, "Label3", "Frame3", "Nazione  ", {120, 420, 900, 255}},
        {&F::TextNaz, "TextNaz", "Frame3", "", {1080, 360, 3180, 315}},
        {&F::Label4, "Label4", "Frame3", "City     ", {120, 900, 900, 255}},
        {&F::TextCity, "TextCity", "Frame3", "", {1080, 840, 3180, 315}},
        {&F::Frame2, "Frame2", nullptr, "Ordinamento Database", {4680, 1560, 2880, 1380}},
        {&F::OptNazioni, "OptNazioni", "Frame2", "per Nazioni", {240, 390, 2400, 315}},
        {&F::OptCity, "OptCity", "Frame2", "per City", {240, 870, 2400, 315}},
        {&F::CmdOk, "CmdOk", nullptr, "&Ok", {7740, 180, 1140, 495}, {.isDefault = true}},
        {&F::cmdEsci, "cmdEsci", nullptr, "&Esci", {7740, 840, 1140, 495}, {.cancel = true}},
    };
    // buildControls fills the member pointers, so the handlers wired below must come after it.
    buildControls(*this, controlli);

    ON_EVENT(CmdDB, Click);
    ON_EVENT(CmdExe, Click);
    ON_EVENT(CmdOk, Click);
    ON_EVENT(cmdEsci, Click);
}

void frmInputIni::CmdDB_Click() {
    FileDialogRequest richiesta;
    richiesta.title = "Selvane - Cerca DataBase";
    richiesta.filter = "DataBase formato Access (*.mdb)|*.mdb|Tutti i file (*.*)|*.*";
    richiesta.filterIndex = 1;
    // This starts in the folder of the current database, or in the program folder when that folder
    // no longer exists.
    richiesta.initialDir = cartellaIniziale(avvio.PercorsoDB, programFolder());
    const FileDialogResult scelta = ui().openFile(richiesta);
    if (scelta.cancelled) return;
    // The path and the file must exist.
    if (!QFileInfo(scelta.fileName).isFile()) return;
    avvio.PercorsoDB = scelta.fileName;
    TextDB->setText(avvio.PercorsoDB);
}

void frmInputIni::CmdExe_Click() {
    FileDialogRequest richiesta;
    richiesta.title = "Selvane - Cerca Astrolog.Exe";
    richiesta.filter = "File Eseguibili (*.Exe)|*.Exe";
    richiesta.filterIndex = 1;
    // The Astrolog browse falls back to the home folder instead of the program folder.
    richiesta.initialDir = cartellaIniziale(avvio.PercorsoAstrolog, QDir::homePath());
    const FileDialogResult scelta = ui().openFile(richiesta);
    if (scelta.cancelled) return;
    const QFileInfo file(scelta.fileName);
    if (!file.isFile()) return;
    // An existing file without execute permission is refused with a message, so it never reaches
    // the settings.
    if (!file.isExecutable()) {
        MsgBox("Il file scelto non è un programma eseguibile:\r\n" + scelta.fileName,
               vbExclamation, "Selvane - Cerca Astrolog.Exe");
        return;
    }
    // The trailing blank keeps the form of TextExePrimaVolta. Ok and cartellaIniziale both strip
    // it again.
    avvio.PercorsoAstrolog = scelta.fileName + " ";
    TextExe->setText(avvio.PercorsoAstrolog);
}

void frmInputIni::CmdOk_Click() {
    // A path the record cannot hold would come back as another path: it is
    // refused, saying why. A database in the program folder whose full
    // path cannot be held is stored relative to that folder.
    const QString db = percorsoDatabaseMemorizzato(avvio.PercorsoDB, folderOf(avvio.PercorsoIni));
    QString astrolog = avvio.PercorsoAstrolog;
    if (astrolog.endsWith(QLatin1Char(' '))) astrolog.chop(1);  // the blank the command line follows
    // Both paths are checked before anything is written, the database first. The first problem
    // found is shown, and the dialog stays open with the settings file untouched.
    for (const auto& [quale, percorso] :
         {std::pair{QStringLiteral("del database"), db}, std::pair{QStringLiteral("di Astrolog"), astrolog}}) {
        if (const QString problema = problemaPercorsoImpostazioni(percorso, quale); !problema.isEmpty()) {
            MsgBox(problema, vbExclamation, "Selvane - Impostazioni");
            return;
        }
    }
    // The values are read before the write so that the lambda only copies locals into the record
    // that scriviImpostazioni hands it.
    const QString naz = TextNaz->Text();
    const QString city = TextCity->Text();
    const bool perCity = OptCity->Value();
    const bool perNazioni = OptNazioni->Value();
    try {
        scriviImpostazioni([&](TipoImpostazioni& s) {
            s.FileDB = db.toStdString();
            s.FileAstrolog = astrolog.toStdString();
            s.NazioneDefault = naz.toStdString();
            s.CityDefault = city.toStdString();
            // With neither option set, as Riempi leaves them for an ordering other than "C" or
            // "N", OrdineDB keeps the value already in the file.
            if (perCity)
                s.OrdineDB = "C";
            else if (perNazioni)
                s.OrdineDB = "N";
        });
    } catch (const FileError& e) {
        // Nothing was written: the dialog stays open, to try again or leave.
        MsgBox(testoErroreFileImpostazioni(avvio.PercorsoIni, e), vbCritical, "Selvane - Impostazioni");
        return;
    }
    // This tests the path as chosen, not the chopped copy. A path made only of the appended blank
    // therefore also counts as no Astrolog.
    if (avvio.PercorsoAstrolog.trimmed().isEmpty())
        MsgBox(TestoSenzaAstrolog(), vbInformation, "Selvane - Impostazioni");
    // Lowering this before Unload stops Form_Unload and a later Esci from ending the program once
    // settings exist.
    avvio.DatiConfermati = false;
    Unload(*this);
}

QString TestoSenzaAstrolog() {
    return QStringLiteral(
        "Non è stato scelto il programma Astrolog.\r\n"
        "Tutto il resto funziona; \"Avvia Astrolog\" non potrà avviarlo finché non lo si sceglie "
        "con File > Default Selvane.");
}

// The order matters: the dialog is unloaded first, then the program ends only in first-time mode,
// while DatiConfermati is still raised.
void frmInputIni::cmdEsci_Click() {
    Unload(*this);
    if (avvio.DatiConfermati) TerminaProgramma();
}

void frmInputIni::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)Cancel;
    // This is set on every query, so a close box used on an earlier showing does not linger. An
    // Unload from code, as Ok and Esci do, leaves it false.
    chiusoDaUtente_ = UnloadMode == vbFormControlMenu;
}

void frmInputIni::Form_Unload(int& Cancel) {
    (void)Cancel;
    // The close box in first-time mode is Esci: start-up cannot go on
    // without settings.
    if (chiusoDaUtente_ && avvio.DatiConfermati) TerminaProgramma();
}

void frmInputIni::Riempi(const QString& db, const QString& exe, const TipoImpostazioni& impostazioni) {
    TextDB->setText(db);
    TextExe->setText(exe);
    TextNaz->setText(impostazioni.NazioneDefault);
    TextCity->setText(impostazioni.CityDefault);
    // OrdineDB holds its value as a string. Any value other than "C" or "N", empty included,
    // leaves both options off.
    const std::string& ordine = impostazioni.OrdineDB.str();
    OptCity->setValue(ordine == "C");
    OptNazioni->setValue(ordine == "N");
}

void frmInputIni::RiempiPrimaVolta() {
    TextDB->setText(TextDBPrimaVolta);
    TextExe->setText(TextExePrimaVolta);
    TextNaz->setText(NazionePrimaVolta);
    TextCity->setText(CittaPrimaVolta);
    OptCity->setValue(false);
    OptNazioni->setValue(true);
}

void apriFinestraImpostazioni() {
    // The dialog is filled from the module state each time it is opened. Show with vbModal keeps
    // the caller waiting until Ok or Esci unloads it.
    frmInputIni& f = forms::get<frmInputIni>();
    f.Riempi(avvio.PercorsoDB, avvio.PercorsoAstrolog, avvio.ImpostazioniIni);
    f.Show(vbModal);
}

}  // namespace orvandi
