#include "9_selvane/modOrvandi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <functional>

#include "9_selvane/FineProgramma.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "9_selvane/frmInputIni.h"
#include "9_selvane/frmMainSelvane.h"
#include "3_shared/frmUrano.h"
#include "4_geodb/Pulizia.h"
#include "2_platform/Clock.h"
#include "2_platform/Controls.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/FileReplace.h"
#include "2_platform/GeoSchema.h"
#include "2_platform/MessageBoxSink.h"
#include "2_platform/Paths.h"
#include "3_shared/Adesso.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

const QString TitoloAvvio = QStringLiteral("Selvane - Avvio");

// Shows the settings dialog in first-time mode, filled by `riempi`; false
// when the user left it (the program ends).
bool dialogoPrimaVolta(const std::function<void(frmInputIni&)>& riempi) {
    avvio.DatiConfermati = true;
    frmInputIni& f = forms::get<frmInputIni>();
    riempi(f);
    f.Show(vbModal);
    if (forms::isLoaded<frmInputIni>()) Unload(forms::get<frmInputIni>());
    if (programmaTerminato()) return false;
    if (avvio.DatiConfermati) {  // closed without Ok nor Esci: nothing to start with
        avvio.DatiConfermati = false;
        TerminaProgramma();
        return false;
    }
    return true;
}

// What the start tells of journals it left as they were.
QString testoGiornaliLasciati(const QStringList& lasciati) {
    return QStringLiteral("All'avvio il programma ha lasciato com'erano questi giornali di scritture interrotte:"
                          "\r\n\r\n") +
           lasciati.join(QStringLiteral("\r\n\r\n")) +
           QStringLiteral("\r\n\r\nUn giornale conserva il contenuto che un file aveva prima di una scrittura "
                          "interrotta; il programma applica solo i propri. Finché c'è, il file accanto "
                          "non può essere riscritto dove sta: se il suo contenuto attuale è quello giusto, "
                          "eliminare il giornale.");
}

void chiudiSplash() {
    if (forms::isLoaded<frmUrano>()) Unload(forms::get<frmUrano>());
}

void avviaProgramma(const QString& cartellaProgramma) {
    // The splash, painted once.
    forms::get<frmUrano>().Show();
    DoEvents();

    // The program folder is the current directory.
    QDir::setCurrent(cartellaProgramma);
    avvio.PercorsoIni = joinPath(QDir::currentPath(), NomeFileIni);
    // What writes killed midway left there (the settings, exports, import
    // logs), and files anywhere whose write in place a kill or a failure
    // interrupted (a page's PDF or bitmaps, a chart-info file with a second
    // name), are put right before anything is read; journals that are not
    // the program's own to apply, or whose file may be another, are told,
    // and left as they are.
    if (const QStringList lasciati = finishKilledWrites(QFile::encodeName(QDir::currentPath()).toStdString());
        !lasciati.isEmpty())
        MsgBox(testoGiornaliLasciati(lasciati), vbExclamation, TitoloAvvio);

    // No settings file yet.
    if (!QFileInfo::exists(avvio.PercorsoIni)) {
        MsgBox("Assente il file Orvandi.ini\r\n\r\nCreazione file  Orvandi.ini\r\n", vbInformation, TitoloAvvio);
        // Ended while the box was up (the session went): nothing created.
        if (programmaTerminato()) {
            chiudiSplash();
            return;
        }
    }

    // Record 1, the file created empty when it was missing. A file that
    // cannot be created now is reported when the dialog writes it.
    creaFileImpostazioni(avvio.PercorsoIni);
    try {
        avvio.ImpostazioniIni = leggiRecordImpostazioni(avvio.PercorsoIni);
    } catch (const FileError& e) {
        MsgBox(testoErroreFileImpostazioni(avvio.PercorsoIni, e), vbCritical, TitoloAvvio);
        avvio.ImpostazioniIni = TipoImpostazioni{};
    }

    // Usable settings give the paths; otherwise the first-time dialog,
    // where only the browse buttons set them, after saying what is wrong
    // with the paths stored (nothing for a file that holds none yet).
    if (impostazioniUsabili(avvio.ImpostazioniIni)) {
        // A database path written relative to the program folder stays
        // valid once Astrolog's folder is the current directory.
        const QString db = QString::fromStdString(avvio.ImpostazioniIni.FileDB.trimmed());
        avvio.PercorsoDB = QDir::isRelativePath(db) ? QDir::current().absoluteFilePath(db) : db;
        avvio.PercorsoAstrolog = QString::fromStdString(avvio.ImpostazioniIni.FileAstrolog.trimmed()) + " ";
    } else {
        if (const QString perche = testoImpostazioniInusabili(avvio.ImpostazioniIni); !perche.isEmpty())
            MsgBox(perche, vbExclamation, TitoloAvvio);
        if (!dialogoPrimaVolta([](frmInputIni& f) { f.RiempiPrimaVolta(); })) {
            chiudiSplash();
            return;
        }
    }

    // Paths that cannot be used: said plainly, and the dialog again.
    for (QString problema = testoPercorsiInusabili(); !problema.isEmpty(); problema = testoPercorsiInusabili()) {
        MsgBox(problema, vbExclamation, TitoloAvvio);
        if (!dialogoPrimaVolta(
                [](frmInputIni& f) { f.Riempi(avvio.PercorsoDB, avvio.PercorsoAstrolog, avvio.ImpostazioniIni); })) {
            chiudiSplash();
            return;
        }
    }

    // The clean-up's temporary index, left in the file by a program killed
    // while its window was open, goes now.
    try {
        Database base(avvio.PercorsoDB.toStdString());
        eliminaIndiciTemporaneiRimasti(base);
    } catch (const DbError&) {
    }

    // The folder of the Astrolog the settings name becomes the current
    // directory, and so the working folder of the processes started later,
    // whether or not Astrolog is installed there (the default settings name
    // /usr/local/bin/astrolog). The program folder stays current only when
    // the settings name no Astrolog, or a folder that does not exist.
    avvio.CartellaAstrolog = cartellaAstrologDi(avvio.PercorsoAstrolog);
    if (!avvio.CartellaAstrolog.isEmpty()) QDir::setCurrent(avvio.CartellaAstrolog);

    // The Selvane chart: now, at the default place. The clock is read
    // once, so that date and time belong to the same moment.
    TipoTema& tema = avvio.TemaPrincipale;
    tema.Nome = "Default Now ";
    tema.City = avvio.ImpostazioniIni.CityDefault.str();
    tema.Stato = avvio.ImpostazioniIni.NazioneDefault.str();
    ImpostaAdesso(tema, currentMoment());
    tema.Lon = 0.1;
    tema.Lat = 0;
    tema.Fuso = 0;
    tema.Estiva = 0;

    // The Vek options.
    vek.JDRivoluzione = -1;
    vek.JDRivLunare2 = -1;
    vek.TipoLuna = 1;
    vek.TipoLilith = 1;

    // The Selvane window, then the splash goes.
    // A Selvane window that gave up while loading leaves nothing to work
    // with: the program ends rather than run on without a window.
    const bool mostrata = forms::get<frmMainSelvane>().Show();
    chiudiSplash();
    if (!mostrata) TerminaProgramma();
}

}  // namespace

QString cartellaAstrologDi(const QString& percorsoAstrolog) { return folderOf(percorsoAstrolog); }

QString testoPercorsiInusabili() {
    const QString db = avvio.PercorsoDB.trimmed();
    QString problema;
    if (db.isEmpty()) {
        problema = QStringLiteral("Non è stato scelto il file del database (Orvandi.Mdb).");
    } else if (!QFileInfo(db).isFile()) {
        problema = QStringLiteral("Il file del database non esiste:\r\n%1").arg(db);
        // Settings written before paths were checked may hold "?" where
        // the path had letters the record cannot keep.
        if (db.contains(QLatin1Char('?')))
            problema += QStringLiteral("\r\n(Il percorso contiene \"?\": forse al posto di lettere che il file "
                                       "delle impostazioni non può conservare.)");
    } else {
        try {
            Database base(db.toStdString());
            QStringList mancanti;
            for (const TableDef& t : geo::geographicTables())
                if (!base.HasTable(t.name)) mancanti << QString::fromStdString(t.name);
            if (!mancanti.isEmpty())
                problema = QStringLiteral("Nel database mancano le tabelle geografiche %1:\r\n%2")
                               .arg(mancanti.join(", "), db);
        } catch (const DbError& e) {
            // Only a file of another kind, or a damaged one, is "not a
            // database"; any other reason (a file that may not be written
            // while it must be, one in use) is told as it is.
            if (e.number() == dberr::UnrecognisedFormat || e.number() == dberr::CannotOpenDatabase)
                problema = QStringLiteral("Il file scelto non è un database di Orvandi:\r\n%1").arg(db);
            else
                problema = QStringLiteral("Impossibile aprire il database:\r\n%1\r\n\r\n(%2)")
                               .arg(db, QString::fromUtf8(e.what()));
        }
    }
    // No Astrolog is no problem here: the settings dialog has said that
    // starting it will not work.
    if (!problema.isEmpty())
        problema += QStringLiteral("\r\n\r\nScegliere i percorsi nelle impostazioni.");
    return problema;
}

void avviaDa(const QString& programFolder) {
    try {
        avviaProgramma(programFolder);
    } catch (const std::exception& e) {
        // Nothing of start-up is meant to fail; should it, the user is told
        // and the program ends instead of going on half started.
        MsgBox(QStringLiteral("Errore all'avvio:\r\n%1").arg(QString::fromUtf8(e.what())),
               vbCritical, TitoloAvvio);
        avvio.DatiConfermati = false;
        forms::unloadAll();
        TerminaProgramma();
    }
}

void Main() {
    installMessageBoxSink();
    avviaDa(programFolder());
}

}  // namespace orvandi
