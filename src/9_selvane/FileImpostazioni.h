#pragma once
// The settings file Orvandi.ini: record 1 of 325 bytes (TipoImpostazioni),
// read at start-up and written by the settings dialog and the ordering
// menu items, always through scriviImpostazioni (read record 1, change the
// writer's own fields, write it back).
//
// The record keeps its paths in 128 characters of the old single-byte code
// page: a path it cannot hold as it stands (a letter the code page lacks,
// as in Greek, Japanese, Polish "ł" or Turkish "ş"; more than 128
// characters; blanks at either end) would come back as another path, so
// every writer refuses it with its reason (problemaPercorsoImpostazioni), and
// start-up says why settings it read cannot be used. A database beside the
// program may be stored by its path relative to the program folder, which
// start-up reads it against: so the record holds it wherever the folder is.
//
// A write never leaves half a record behind: the new file is written
// beside the old one and moved over it in one step (FileReplace.h), so a
// failure (a full disk, a folder that cannot be written) leaves the old
// file as it was. Only a regular file is read, and only its record (a pipe
// or a device at the name is refused, never waited on or read without end).
// A write holds the file's lock from its read of record 1 to its commit, so
// that copies of the program writing at once take turns and none loses
// another's change. The start and every write read the file under one
// rule, the writer's (FileReplace.h): what is read is what a write
// replaces. A link at the name that the writer does not follow (another
// account's link) is refused by both, naming it; a record that cannot be
// read (the link, a file that may not be read, a file held past the wait)
// refuses the write, which never writes a record it did not read.
#include <QString>
#include <functional>

#include "3_shared/TipoImpostazioni.h"
#include "2_platform/FileError.h"

namespace orvandi {

// The name of the settings file in the program folder.
inline constexpr const char* NomeFileIni = "Orvandi.ini";
// The name of the bundled database beside the program.
inline constexpr const char* NomeDatabase = "Orvandi.Mdb";

// The place of a new installation, as the bundled database names it: the
// nation and city of the first-time dialog and of the default settings file.
inline constexpr const char* NazionePrimaVolta = "Italia";
inline constexpr const char* CittaPrimaVolta = "Padova";

// Record 1 of the file at `path`, read as a write reads it. A missing file
// reads as blank fields, and so do the bytes past the end of a short one.
// FileError 75 when the file exists but cannot be read, is no regular file,
// or stands behind a link the writer does not follow.
TipoImpostazioni leggiRecordImpostazioni(const QString& path);

// Creates an empty settings file when there is none (as the old program's
// opening of the file did); false when it cannot be created.
bool creaFileImpostazioni(const QString& path);

// The write protocol on the file avvio.PercorsoIni: record 1 is read into
// a copy of the record, `change` sets the writer's fields, the record is
// written back as record 1 (the rest of the file kept) and, once written,
// becomes avvio.ImpostazioniIni. FileError when the file cannot be read
// or written (3026 for a full disk, 75 otherwise); the file and
// ImpostazioniIni are then unchanged.
void scriviImpostazioni(const std::function<void(TipoImpostazioni&)>& change);

// The same protocol on a file of one's own choosing (tools and tests).
TipoImpostazioni scriviFileImpostazioni(const QString& path, const std::function<void(TipoImpostazioni&)>& change);

// The start-up test: the database field names "Orvandi.Mdb" and the Astrolog
// field names "Astrolog.Exe" or the Linux executable "astrolog", each sought
// anywhere in the whole field without regard to letter case; a blank
// Astrolog field is usable too (Astrolog not installed: only starting it
// does not work).
bool impostazioniUsabili(const TipoImpostazioni& settings);

// Why start-up cannot use settings it read (a path that names no database
// or no Astrolog, saying when it fills its whole field and so was likely
// cut), in the user's words; empty for usable settings and for a record
// that holds no path at all (a new, empty file).
QString testoImpostazioniInusabili(const TipoImpostazioni& settings);

// The user's text for a settings file that could not be read or written.
QString testoErroreFileImpostazioni(const QString& path, const FileError& error);

// Why the record cannot hold `path` as it stands, naming it `quale` ("del
// database", "di Astrolog"): the first character the code page lacks, or a
// length over the field's, or blanks at either end. Empty when it can.
QString problemaPercorsoImpostazioni(const QString& path, const QString& quale);

// The database path as a writer stores it: as it stands when the record can
// hold it; otherwise, for a file in the program folder `programFolder` or
// below it, its path relative to that folder when the record can hold that.
QString percorsoDatabaseMemorizzato(const QString& path, const QString& programFolder);

// A first settings file for a new installation: the database and Astrolog
// paths given, the place of a new installation, grids ordered by nation. It is
// written only when no file exists at `path` (false then, and on failure:
// nothing is left behind). A path the record cannot hold is refused: false,
// nothing written, and the reason in `refused` when given.
bool scriviImpostazioniPredefinite(const QString& path, const QString& database, const QString& astrolog,
                                   QString* refused = nullptr);

// The settings file of a new installation in the program folder `folder`:
// the database beside the program by its name alone (NomeDatabase), and
// the Astrolog found, `astrolog`, when the record can hold its path, else
// none (chosen later in the settings dialog) with the reason in `note`.
// Written only when there is no settings file; false then and on failure.
bool scriviImpostazioniNuovaInstallazione(const QString& folder, const QString& astrolog, QString* note);

}  // namespace orvandi
