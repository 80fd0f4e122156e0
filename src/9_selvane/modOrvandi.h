#pragma once
// The start-up module: Main, the program's only entry point.
//
// Main shows the splash, puts right what writes killed midway left in the
// program folder and the files that failed writes left damaged anywhere
// (FileReplace.h), telling in one message the journals it left as they
// were (another account's, unreadable, of a file changed since), reads
// record 1 of Orvandi.ini there,
// runs the first-time settings dialog when the file does not name a
// database, or names an Astrolog that is not the program (a blank
// Astrolog field is accepted: FileImpostazioni.h), first saying what is wrong
// with the paths it holds (unless it holds none), derives the module paths
// (StatoAvvio.h), drops the clean-up's temporary indexes that a killed
// program left in the database (Pulizia.h), makes Astrolog's folder the
// current directory, gives TemaPrincipale and the Vek options their start
// values and shows the Selvane window.
//
// Database paths that cannot be used (none chosen, a file that is missing,
// is not a database, cannot be opened or lacks the geographic tables) are
// told in a message box, each with its own reason, and the settings dialog
// is offered again, until the path is usable or the user leaves (End). No
// Astrolog chosen is no such problem: the dialog has said that starting it
// will not work.
//
// A missing settings file is created empty and leads to the first-time
// dialog: the program itself never writes default paths (DefaultIni.cpp
// does that for a new installation). Without Astrolog's folder the program
// folder stays current. TemaPrincipale is dated from one reading of the
// clock (3_shared/Adesso.h). Start-up never goes on half started: an
// unexpected fault is told and ends the program.
#include <QString>

#include "2_platform/Database.h"

namespace orvandi {

void Main();

// Main with the program folder given (tests run it on a folder of their own).
void avviaDa(const QString& programFolder);

// Why the module paths cannot be used, in the user's words; empty when
// they can. Opens the database file to look at its tables.
QString testoPercorsiInusabili();

// Astrolog's folder: the text of an Astrolog path before its last separator.
QString cartellaAstrologDi(const QString& percorsoAstrolog);

}  // namespace orvandi
