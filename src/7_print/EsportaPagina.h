#pragma once
// What the bitmap export of the printed page needs besides drawing: the
// folder it writes to, the texts of its dialogs and the check of the name
// the user types.
#include <QString>

namespace orvandi {

// The title of the export's input box and of its refusals.
inline const QString TitoloEsportazione = QStringLiteral("Vek - Salva in 2 file per invio in Internet");

// The folder the two bitmaps go to: the user's pictures folder when it
// exists, else the home folder. Never a folder shared with other users.
QString CartellaEsportazione();

// The input box's prompt, naming that folder.
QString RichiestaEsportazione(const QString& cartella);

// The stem of the file names in the answer: the answer without its leading
// and trailing blanks.
QString RadiceFile(const QString& risposta);
// A stem is one or more of the letters A to Z, a to z and the digits 0 to 9.
bool RadiceValida(const QString& radice);
// The stem the input box proposes for a chart's name: its letters and
// digits, accents dropped ("Forlì 1987" gives "Forli1987"), the rest left
// out; "Tema" when nothing remains. Always a valid stem.
QString RadiceProposta(const QString& nome);

// The two files of a stem in a folder: "<stem>_1.bmp" (upper half) and
// "<stem>_2.bmp" (lower half).
QString FileMeta(const QString& cartella, const QString& radice, int meta);

// The closing message naming the two files.
QString TestoSalvataggio(const QString& primo, const QString& secondo);

}  // namespace orvandi
