#include "9_selvane/SettingsFile.h"

#include <QFileInfo>
#include <optional>

#include "3_shared/StartupState.h"
#include "2_platform/FileReplace.h"
#include "2_platform/Paths.h"
#include "2_platform/RegularFile.h"

namespace orvandi {

namespace {

constexpr int Lunghezza = TipoImpostazioni::RecordLength;

// The rest of an old file, past record 1, is copied in pieces of this size.
constexpr qint64 Pezzo = 64 * 1024;

// The settings file, when there is one (a link to nowhere is none): only
// a regular file is read.
std::optional<RegularFile> apri(const QString& path) {
    if (!QFileInfo::exists(path)) return std::nullopt;
    return std::optional<RegularFile>(std::in_place, path);
}

}  // namespace

TipoImpostazioni readSettingsRecord(const QString& path) {
    std::optional<RegularFile> file = apri(path);
    return TipoImpostazioni::fromRecord(RecordBuffer(file ? file->read(Lunghezza) : QByteArray()));
}

bool createSettingsFile(const QString& path) {
    if (QFileInfo::exists(path)) return true;
    try {
        ReplacingFile file(path);
        file.commitNew();
    } catch (const FileError&) {
        return QFileInfo::exists(path);
    }
    return true;
}

TipoImpostazioni writeSettingsFile(const QString& path, const std::function<void(TipoImpostazioni&)>& change) {
    std::optional<RegularFile> vecchio = apri(path);
    const QByteArray primo = vecchio ? vecchio->read(Lunghezza) : QByteArray();
    TipoImpostazioni record = TipoImpostazioni::fromRecord(RecordBuffer(primo));
    change(record);

    // Record 1 anew, then whatever followed it in the old file.
    ReplacingFile file(path);
    file.write(record.toRecord().bytes());
    if (vecchio)
        for (QByteArray resto = vecchio->read(Pezzo); !resto.isEmpty(); resto = vecchio->read(Pezzo)) file.write(resto);
    file.commit();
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
    try {
        ReplacingFile file(path);
        file.write(record.toRecord().bytes());
        file.commitNew();
    } catch (const FileError&) {
        return false;
    }
    return true;
}

}  // namespace orvandi
