/*
 * Reads and writes the fixed-length settings record at the start of the settings file.
 * readWholeFile loads the file, empty when missing, and the first RecordLength bytes become a
 * TipoImpostazioni. writeSettingsFile applies a caller's change and overwrites only those bytes,
 * keeping any that follow. writeSettings does this on the startup path and keeps the result in
 * startup.ImpostazioniIni. Read and write failures leave as FileError 75.
 */
#include "8_selvane/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "3_shared/StartupState.h"
#include "2_platform/Paths.h"
#include "2_platform/SystemErrorText.h"

namespace orvandi {

namespace {

constexpr int Lunghezza = TipoImpostazioni::RecordLength;

// The whole file as it is now; empty for a missing file.
QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(75, "impossibile leggere " + path.toStdString() + ": " +
                                italianSystemText(file.errorString()).toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(75, "impossibile leggere " + path.toStdString() + ": " +
                                italianSystemText(file.errorString()).toStdString());
    return bytes;
}

}  // namespace

TipoImpostazioni readSettingsRecord(const QString& path) {
    // A missing or short file gives fromRecord fewer bytes than RecordLength, since left returns
    // the whole array when it is shorter.
    return TipoImpostazioni::fromRecord(RecordBuffer(readWholeFile(path).left(Lunghezza)));
}

bool createSettingsFile(const QString& path) {
    QFile file(path);
    if (file.exists()) return true;
    // NewOnly fails if the file appeared after the check; exists then still reports success, the
    // file being there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.exists();
    file.close();
    return true;
}

TipoImpostazioni writeSettingsFile(const QString& path, const std::function<void(TipoImpostazioni&)>& change) {
    QByteArray bytes = readWholeFile(path);
    TipoImpostazioni record = TipoImpostazioni::fromRecord(RecordBuffer(bytes.left(Lunghezza)));
    change(record);
    const QByteArray recordBytes = record.toRecord().bytes();
    // Padding a short or empty file to RecordLength lets replace overwrite exactly the record's
    // bytes; a longer file keeps its bytes past the record.
    if (bytes.size() < Lunghezza) bytes.resize(Lunghezza);
    bytes.replace(0, Lunghezza, recordBytes);

    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open, short write or commit leaves
    // the old file; the error text is taken before cancelWriting.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString why = italianSystemText(file.errorString());
        file.cancelWriting();
        throw FileError(75, "impossibile scrivere " + path.toStdString() + ": " + why.toStdString());
    }
    return record;
}

void writeSettings(const std::function<void(TipoImpostazioni&)>& change) {
    startup.ImpostazioniIni = writeSettingsFile(startup.PercorsoIni, change);
}

bool settingsUsable(const TipoImpostazioni& settings) {
    const QString db = QString::fromStdString(settings.FileDB.str());
    const QString astrolog = QString::fromStdString(settings.FileAstrolog.str());
    // A blank Astrolog field is Astrolog not installed: everything else works.
    return db.contains(QStringLiteral("Orvandi.Mdb"), Qt::CaseInsensitive) &&
           (astrolog.trimmed().isEmpty() || pathNamesExecutable(astrolog, QStringLiteral("Astrolog.Exe")));
}

QString settingsFileErrorText(const QString& path, const FileError& error) {
    return QStringLiteral("Impossibile leggere o scrivere il file delle impostazioni:\r\n%1\r\n\r\n(%2)")
        .arg(path, QString::fromStdString(error.what()));
}

bool writeDefaultSettings(const QString& path, const QString& database, const QString& astrolog) {
    TipoImpostazioni record;
    record.FileDB = database.toStdString();
    record.FileAstrolog = astrolog.toStdString();
    record.NazioneDefault = NazionePrimaVolta;
    record.CityDefault = CityPrimaVolta;
    record.OrdineDB = "N";
    const QByteArray bytes = record.toRecord().bytes();

    QFile file(path);
    // NewOnly makes this refuse, returning false, rather than overwrite an existing file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        // A record not wholly written is removed, so no partial file is left behind.
        file.remove();
        return false;
    }
    return true;
}

}  // namespace orvandi
