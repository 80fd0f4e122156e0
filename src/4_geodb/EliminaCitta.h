#pragma once
// Deleting a city from the geographic editor, free of any window: whether
// the city is its nation's only one, whether another city of the nation
// keeps its pair of codes, and the deletion itself (the city, with its
// nation when it was the only city) in one transaction, by the bookmarks
// taken when the click began. The texts of the operation's message boxes
// are here too.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "4_geodb/Avviso.h"

namespace orvandi {

class Database;

// The city as the click found it in the cities grid.
struct CittaDaEliminare {
    std::string segnalibro;  // its row in AllCity
    std::int32_t cCity = 0;
    std::string City;  // as stored
    std::int32_t cFusi = 0;
    std::int32_t cEst = 0;
};

// True when no other city carries the city's nation code.
bool unicaCittaDellaNazione(const Database& db, const CittaDaEliminare& c);

// Walks the nation's cities in name order on a reader of its own: true at
// the first one that shares both codes under another name (compared
// exactly). `ogni100Righe` runs with the count of rows passed every 100
// rows (the window shows it and lets events run).
bool altraCittaConGliStessiCodici(const Database& db, const CittaDaEliminare& c,
                                  const std::function<void(long)>& ogni100Righe);

// Deletes the city's row, checked to hold the same nation code and name,
// and, when `segnalibroNazione` is given, that row of Nazioni, checked to
// hold the city's nation code: all in one transaction. Any fault rolls
// back and is thrown as DbError.
void eliminaCitta(Database& db, const CittaDaEliminare& c, const std::optional<std::string>& segnalibroNazione);

// The message boxes.
Avviso avvisoAccessoErrato();
Avviso domandaUnicaCitta(const std::string& city, const std::string& nazione);
Avviso avvisoCittaENazioneEliminate();
Avviso domandaUniciFusiEstive(std::int32_t cFusi, std::int32_t cEst, const std::string& nazione);
Avviso domandaEliminaCitta(const std::string& percorsoDB, const std::string& city);
Avviso avvisoEliminazioneFallita(const std::string& motivo);

}  // namespace orvandi
