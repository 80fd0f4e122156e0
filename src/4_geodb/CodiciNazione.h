#pragma once
// The code help of the geographic editor, free of any window: the first
// code free everywhere for a new nation, and the zone and summer-time
// codes that the cities of an existing nation use. Both read an open
// database through their own readers; faults come out as DbError.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvandi {

class Database;

// The first code not below the number typed in the nation-code box (a
// text that is no number starts at 1, and so does anything below 1) that
// is no nation's code, no code of a Fusi or Estive row, and no code that a
// city carries as its nation, zone or summer-time code. Only per-nation
// codes are proposed: nothing when every code up to 9999 is taken.
std::optional<std::int32_t> codiceLibero(const Database& db, const std::string& testoCodice);

// The codes of a nation's cities, each once, in order of first appearance
// in name order, with the bookmark (in AllCity) of the first city carrying
// each code. Empty lists for a nation without cities.
struct CodiciNazione {
    std::vector<std::int32_t> CodiciFusi;
    std::vector<std::string> SegnalibriFusi;
    std::vector<std::int32_t> CodiciEstive;
    std::vector<std::string> SegnalibriEstive;
};
CodiciNazione raccogliCodici(const Database& db, std::int32_t cNaz);

}  // namespace orvandi
