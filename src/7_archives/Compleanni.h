#pragma once
// The birthday import: the table Compleanni of a second database file
// ("AstDbTmp.mdb" in the program's folder) copied whole into the program's
// database as a new table, which the archive windows then list.
#include <QString>
#include <string>

#include "2_platform/Database.h"
#include "2_platform/DbError.h"

namespace orvandi {

// The birthday file: "AstDbTmp.mdb" in the program's folder.
QString PercorsoCompleanni();

// Refuses a birthday file that is the program's own database `db`, by its
// name or through a link: DbError 3045 with the text that says so.
void RifiutaDatabaseStesso(const Database& db, const std::string& sorgente);

// Copies the table Compleanni of the database file `sorgente` into `db` as
// `destinazione`, with its fields, rows and indexes. The file is read
// through a connection of its own, so that its faults name it (3049
// damaged, 3045 locked by another process); it must be in the program's
// own database format (DbError 3343 otherwise) and must not be the
// database's own file (DbError 3045, nothing done). With `sostituisci` the
// table of that name already in `db` is replaced only once the copy is
// complete: the rows are copied under a hidden name first, then, in one
// transaction, the old table is dropped and the copy takes its name.
// Without it the name must be free.
// The number of rows copied; on any refusal DbError and `db` as it was.
long long CopiaCompleanni(Database& db, const std::string& sorgente, const std::string& destinazione,
                          bool sostituisci);

// The text that tells why the import failed: the refusal, and for a file
// that is not a database of this program, that.
QString TestoRifiutoCompleanni(const DbError& e, const QString& sorgente);

}  // namespace orvandi
