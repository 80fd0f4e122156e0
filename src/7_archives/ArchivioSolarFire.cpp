/*
 * Reads a Solar Fire export file into charts, writes those charts as a new archive, and writes the
 * log of the charts that were refused. The three calls share no state: each opens its own file or
 * database, so the window may call them in any order.
 */
#include "7_archives/ArchivioSolarFire.h"

#include <QFile>

#include "3_shared/ArchivioTemi.h"
#include "2_platform/Database.h"
#include "2_platform/FileReplace.h"
#include "2_platform/RegularFile.h"
#include "2_platform/Windows1252.h"

namespace orvandi {

namespace {

// The largest file an import reads: far beyond any archive of charts, and
// still one that fits in memory.
constexpr qint64 MassimoFileImportato = qint64(1) << 30;

}  // namespace

LetturaSolarFire LeggiFileSolarFire(const QString& percorso) {
    // The file is read whole, up to the 1 GB cap, and decoded to text before the parser gets it as
    // a std::string.
    return LeggiSolarFire(textOfFile(readRegularFile(percorso, MassimoFileImportato)).toStdString());
}

bool CreaArchivioSolarFire(const std::string& percorsoDB, const std::string& nome,
                           const std::vector<TipoTema>& temi) {
    Database db(percorsoDB);
    bool preso = false;
    InTransazione(db, [&] {
        // The name is checked inside the transaction, so no other write can come between the check
        // and the table's creation; an early return writes nothing.
        preso = ArchivioPresente(db, nome);
        if (preso) return;
        CreaTabellaArchivio(db, nome);
        Recordset rs = db.OpenRecordset(nome);
        for (const TipoTema& tema : temi) ScriviTemaInArchivio(rs, tema, true, false);
    });
    return !preso;
}

void ScriviLogSolarFire(const QString& percorso, const std::vector<std::string>& righe) {
    // The old log goes first, so an import with no refusals leaves no log behind.
    QFile::remove(percorso);
    if (righe.empty()) return;
    ReplacingFile scritto(percorso);
    // Each line gets its CR LF before encoding, and nothing reaches the final file until commit.
    for (const auto& riga : righe) scritto.write(toWindows1252(QString::fromStdString(riga) + QStringLiteral("\r\n")));
    scritto.commit();
}

}  // namespace orvandi
