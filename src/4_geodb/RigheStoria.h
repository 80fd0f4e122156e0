#pragma once
// Single rows of the history tables in the geographic editor, free of any
// window: the locator boxes that move a history grid to a typed code and
// say in their frame's caption whether the code has rows, and the deletion
// of the one row a confirmation shows.
#include <optional>
#include <string>

#include "4_geodb/Avviso.h"

namespace orvandi {

class Recordset;

// A locator box: when the text reads wholly as a whole number, `rs` (whose
// index begins with the code) is sought on that code; any other text moves
// nothing. The caption is `presente` when the current row's code, written
// as text, equals the text as typed ("05" is not 5), otherwise `assente`
// followed by the text; without a current row the recordset goes to its
// first row.
std::string cercaCodice(Recordset& rs, const char* campoCodice, const std::string& testo, const std::string& presente,
                        const std::string& assente);

enum class TabellaStoria { Fusi, Estive, Unificata };

// The current row of `rs` as its confirmation shows it, with its bookmark;
// nothing without a current row.
struct RigaDaEliminare {
    std::string segnalibro;
    Avviso domanda;
};
std::optional<RigaDaEliminare> rigaDaEliminare(const Recordset& rs, TabellaStoria t);

// Deletes the row of the bookmark and makes the row before it current, or
// the first row when it was the first. DbError when it cannot.
void eliminaRiga(Recordset& rs, const std::string& segnalibro);

Avviso avvisoNessunaRigaCorrente(TabellaStoria t);
Avviso avvisoEliminazioneRigaFallita(TabellaStoria t, const std::string& motivo);

}  // namespace orvandi
