#pragma once
// One step of the positions window through the current chart archive, in
// the order of its name index: the chart before or after the one shown,
// found by the bookmark of the chart loaded last or, without one, by the
// name of the chart shown. No window: the step reads the archive and says
// what the window loads or tells.
//
// The archive's name comes from the user: it passes the database's check
// of user table names and is opened as a table, never pasted into a
// statement. A fault of any kind (no database file, no such table or index,
// an empty table, a bookmark of another table or of a row deleted since, a
// row with a field that holds no value) is told under the command's title
// and loads nothing.
#include <QString>
#include <optional>
#include <string>

#include "1_calc/TipiRecord.h"

namespace orvandi {

// The bookmark of the archive record loaded last: empty while none was
// loaded, null after the positions window's two Esci commands; a bookmark
// belongs to the table it was taken in.
struct SegnalibroTema {
    enum Stato { Vuoto, Nullo, Segnalibro };
    Stato stato = Vuoto;
    std::string segnalibro;
    std::string tabella;
    bool vuotoONullo() const { return stato != Segnalibro; }
};

enum class VersoArchivio { Precedente, Successivo };

struct EsitoPassoArchivio {
    // The chart read (blank but for the ten fields of the row), when one was.
    std::optional<TipoTema> tema;
    // What the window keeps as its bookmark from now on, when it changes:
    // the row read; the row found unreadable, so that the next step goes past
    // it; empty, when the one kept belonged to another table or to a deleted
    // row, so that the next step goes by the name of the chart shown.
    std::optional<SegnalibroTema> segnalibro;
    // A message to tell, when nothing was loaded: text, style, title.
    QString testo;
    int stile = 0;
    QString titolo;
};

// A step from the chart `corrente` through the archive `nomeArchivio` of
// the database at `percorsoDB`, with the window's bookmark.
EsitoPassoArchivio PassoArchivio(VersoArchivio verso, const std::string& nomeArchivio, const std::string& percorsoDB,
                                 const TipoTema& corrente, const SegnalibroTema& segnalibro);

}  // namespace orvandi
