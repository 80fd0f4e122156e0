#pragma once
// The Solar Fire import of the archive window (frmGesArchivi), free of any
// window: the export file read into charts, the new archive written with
// them, and the log of the charts refused. The window keeps the dialogs
// (the file, another name for the archive) and tells the outcome.
#include <QString>
#include <string>
#include <vector>

#include "7_archives/ImportaSolarFire.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

// The charts of an export file (ImportaSolarFire.h): only a regular file of
// at most 1 GB is read (RegularFile.h), as UTF-8 when it is well-formed
// UTF-8, else as Windows-1252. FileError when it cannot be read.
LetturaSolarFire LeggiFileSolarFire(const QString& percorso);

// A new archive `nome` in the database at `percorsoDB` with the charts, in
// the file's order: the archive and its charts in one transaction, or
// nothing. The name is looked up within that transaction among the
// archives of the file itself, where no other writer comes between: false,
// nothing written, when an archive of that name is there already. DbError
// when the database refuses.
bool CreaArchivioSolarFire(const std::string& percorsoDB, const std::string& nome,
                           const std::vector<TipoTema>& temi);

// The log of the charts refused at `percorso`: an old one removed, then,
// when there are lines, the file written whole or not at all
// (FileReplace.h), one line each in Windows-1252 ending in CR LF.
// FileError when it cannot be written (3026 for a full disk).
void ScriviLogSolarFire(const QString& percorso, const std::vector<std::string>& righe);

}  // namespace orvandi
