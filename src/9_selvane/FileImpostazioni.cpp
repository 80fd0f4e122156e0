/*
 * Reads and writes record 1 of the settings file and checks the paths it holds. Every write
 * follows one sequence: take the lock, read the old record, let the caller change it, write it
 * back followed by the rest of the old file, then commit. scriviImpostazioni runs that sequence on
 * avvio.PercorsoIni and keeps the result in avvio.ImpostazioniIni. Before anything is stored,
 * problemaPercorsoImpostazioni screens each path, which both the default-file writers and
 * percorsoDatabaseMemorizzato rely on. The remaining functions turn unusable settings or file
 * errors into text for the user.
 */
#include "9_selvane/FileImpostazioni.h"

#include <QDir>
#include <QFileInfo>

#include "3_shared/StatoAvvio.h"
#include "2_platform/FileReplace.h"
#include "2_platform/Paths.h"
#include "2_platform/Windows1252.h"

namespace orvandi {

namespace {

// The byte length of record 1; every read of the record asks for exactly this much.
constexpr int Lunghezza = TipoImpostazioni::LunghezzaRecord;

// The rest of an old file, past record 1, is copied in pieces of this size.
constexpr qint64 Pezzo = 64 * 1024;

}  // namespace

TipoImpostazioni leggiRecordImpostazioni(const QString& path) {
    return TipoImpostazioni::daRecord(RecordBuffer(readAsReplaced(path, Lunghezza)));
}

bool creaFileImpostazioni(const QString& path) {
    // An existing file is kept as it is, whatever it holds; true only says that a file is there.
    if (QFileInfo::exists(path)) return true;
    try {
        ReplacingFile file(path);
        file.commitNew();
    } catch (const FileError&) {
        // A failure still counts as success when a file now stands at the path, for example one
        // created at that moment by another copy of the program.
        return QFileInfo::exists(path);
    }
    return true;
}

TipoImpostazioni scriviFileImpostazioni(const QString& path, const std::function<void(TipoImpostazioni&)>& change) {
    // The file's lock from the read of record 1 to the commit: another copy
    // writing meanwhile waits, and its change is read before this one.
    ReplacingFile file(path, ReplacingFile::Lock::FromNow);
    TipoImpostazioni record = TipoImpostazioni::daRecord(RecordBuffer(file.readOld(Lunghezza)));
    // change works on the record just read under the lock, not on avvio.ImpostazioniIni, so fields
    // that another copy wrote in the meantime are kept.
    change(record);

    // Record 1 anew, then whatever followed it in the old file.
    file.write(record.aRecord().bytes());
    // readOld carries on past record 1 until it returns empty. For an old file of 325 + 100000
    // bytes the pieces are 65536 and 34464 bytes, then an empty one ends the loop.
    for (QByteArray resto = file.readOld(Pezzo); !resto.isEmpty(); resto = file.readOld(Pezzo)) file.write(resto);
    // commit is reached only when every write succeeded; a FileError thrown earlier leaves it out
    // and goes to the caller.
    file.commit();
    return record;
}

void scriviImpostazioni(const std::function<void(TipoImpostazioni&)>& change) {
    // The assignment runs only after the write returns, so a thrown FileError leaves
    // ImpostazioniIni as it was.
    avvio.ImpostazioniIni = scriviFileImpostazioni(avvio.PercorsoIni, change);
}

bool impostazioniUsabili(const TipoImpostazioni& settings) {
    const QString db = QString::fromStdString(settings.FileDB.str());
    const QString astrolog = QString::fromStdString(settings.FileAstrolog.str());
    // A blank Astrolog field is Astrolog not installed: everything else works.
    return db.contains(QStringLiteral("Orvandi.Mdb"), Qt::CaseInsensitive) &&
           (astrolog.trimmed().isEmpty() || pathNamesExecutable(astrolog, QStringLiteral("Astrolog.Exe")));
}

QString testoImpostazioniInusabili(const TipoImpostazioni& settings) {
    const QString db = QString::fromStdString(settings.FileDB.trimmed());
    const QString astrolog = QString::fromStdString(settings.FileAstrolog.trimmed());
    if (db.isEmpty() && astrolog.isEmpty()) return QString();  // nothing stored yet
    // A path that fills its whole field was likely longer, and cut.
    auto forseTagliato = [](const std::string& campo) {
        // campo is the untrimmed field, and it is only called for a field that trims to non-empty,
        // so back() has a character to read. A trailing blank means the path ended before the
        // field did.
        return campo.back() == ' '
                   ? QString()
                   : QStringLiteral("\r\n(Il percorso occupa tutti i %1 caratteri del suo campo: era forse più "
                                    "lungo, e il file delle impostazioni non ne conserva di più.)")
                         .arg(utf8Length(campo));  // characters, not bytes
    };
    QStringList motivi;
    if (db.isEmpty())
        motivi << QStringLiteral("Nel file delle impostazioni manca il percorso del database.");
    else if (!db.contains(QLatin1String(NomeDatabase), Qt::CaseInsensitive))
        motivi << QStringLiteral("Il percorso del database nel file delle impostazioni non nomina un file %1:\r\n%2")
                          .arg(QLatin1String(NomeDatabase), db) +
                      forseTagliato(settings.FileDB.str());
    // A blank Astrolog field gives no reason, just as impostazioniUsabili accepts it.
    if (!astrolog.isEmpty() && !pathNamesExecutable(astrolog, QStringLiteral("Astrolog.Exe")))
        motivi << QStringLiteral("Il percorso di Astrolog nel file delle impostazioni non nomina il programma "
                                 "astrolog:\r\n%1")
                          .arg(astrolog) +
                      forseTagliato(settings.FileAstrolog.str());
    if (motivi.isEmpty()) return QString();
    return motivi.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\nScegliere i percorsi nelle impostazioni.");
}

QString problemaPercorsoImpostazioni(const QString& path, const QString& quale) {
    // A character the code page lacks is reported ahead of length and blanks. Its code is padded
    // to four uppercase hex digits: "ł" gives "0142".
    if (const std::optional<char32_t> c = firstCharOutsideWindows1252(path))
        return QStringLiteral("Il percorso %1 contiene il carattere \"%2\" (U+%3), che il file delle impostazioni "
                              "non può conservare:\r\n%4\r\n\r\nScegliere un file in una cartella il cui nome "
                              "non contenga caratteri come questo.")
            .arg(quale, QString::fromUcs4(&*c, 1),
                 QStringLiteral("%1").arg(static_cast<uint>(*c), 4, 16, QChar('0')).toUpper(), path);
    constexpr int larghezza = static_cast<int>(decltype(TipoImpostazioni::FileDB)::width);
    // Both fields must share one width, so changing the width of one alone fails to compile.
    static_assert(decltype(TipoImpostazioni::FileAstrolog)::width == larghezza);
    // The length is counted after encoding, one byte per character. With a width of 128, a path of
    // 130 characters is refused with 130 and 128 in the text.
    if (const int lunghezza = static_cast<int>(toWindows1252(path).size()); lunghezza > larghezza)
        return QStringLiteral("Il percorso %1 è lungo %2 caratteri, ma il file delle impostazioni ne conserva "
                              "al massimo %3:\r\n%4\r\n\r\nScegliere un file dal percorso più breve.")
            .arg(quale)
            .arg(lunghezza)
            .arg(larghezza)
            .arg(path);
    // Any difference from the trimmed form means blanks at either end, which the fixed field would
    // not give back.
    if (path != QString::fromStdString(trimBlanks(path.toStdString())))
        return QStringLiteral("Il percorso %1 inizia o finisce con uno spazio, che il file delle impostazioni non "
                              "conserva:\r\n\"%2\"\r\n\r\nScegliere un file il cui percorso non inizi né "
                              "finisca con uno spazio.")
            .arg(quale, path);
    return QString();
}

QString percorsoDatabaseMemorizzato(const QString& path, const QString& programFolder) {
    // An empty quale is enough here, because only whether a message comes back matters.
    if (problemaPercorsoImpostazioni(path, QString()).isEmpty() || programFolder.isEmpty()) return path;
    const QString relativo = QDir(programFolder).relativeFilePath(path);
    // Keeps the full path when the file lies outside programFolder. With folder /opt/orv, the path
    // /opt/orv/dati/Orvandi.Mdb becomes "dati/Orvandi.Mdb", while /opt/x.Mdb gives "../x.Mdb" and
    // stays whole.
    if (QDir::isAbsolutePath(relativo) || relativo == QLatin1String("..") || relativo.startsWith(QLatin1String("../")))
        return path;
    // The relative form is used only when the record can hold it. Otherwise the full path is
    // returned, and the writer then refuses it.
    return problemaPercorsoImpostazioni(relativo, QString()).isEmpty() ? relativo : path;
}

QString testoErroreFileImpostazioni(const QString& path, const FileError& error) {
    return QStringLiteral("Impossibile leggere o scrivere il file delle impostazioni:\r\n%1\r\n\r\n(%2)")
        .arg(path, QString::fromStdString(error.what()));
}

bool scriviImpostazioniPredefinite(const QString& path, const QString& database, const QString& astrolog,
                                   QString* refused) {
    // The database is checked first, so when both paths fail, refused carries the database's
    // reason.
    for (const auto& [quale, percorso] : {std::pair{QStringLiteral("del database"), database},
                                          std::pair{QStringLiteral("di Astrolog"), astrolog}}) {
        const QString problema = problemaPercorsoImpostazioni(percorso, quale);
        if (problema.isEmpty()) continue;
        if (refused) *refused = problema;
        return false;
    }
    // Fields left unset here keep the values of a fresh TipoImpostazioni.
    TipoImpostazioni record;
    record.FileDB = database.toStdString();
    record.FileAstrolog = astrolog.toStdString();
    record.NazioneDefault = NazionePrimaVolta;
    record.CityDefault = CittaPrimaVolta;
    record.OrdineDB = "N";
    try {
        ReplacingFile file(path);
        file.write(record.aRecord().bytes());
        file.commitNew();
    } catch (const FileError&) {
        return false;
    }
    return true;
}

bool scriviImpostazioniNuovaInstallazione(const QString& folder, const QString& astrolog, QString* note) {
    QString scelto = astrolog;
    // An Astrolog path the record cannot hold does not stop the installation: it is cleared, and
    // the blank field is accepted as Astrolog not installed.
    if (const QString problema = problemaPercorsoImpostazioni(astrolog, QStringLiteral("di Astrolog"));
        !problema.isEmpty()) {
        if (note) *note = problema + QStringLiteral("\r\nAstrolog si sceglie poi nelle impostazioni.");
        scelto.clear();
    }
    // The database is stored by its bare name, which start-up reads relative to the program
    // folder.
    return scriviImpostazioniPredefinite(joinPath(folder, QLatin1String(NomeFileIni)), QLatin1String(NomeDatabase),
                                         scelto);
}

}  // namespace orvandi
