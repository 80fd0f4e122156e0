#pragma once
// The cities of a nation that use one zone or summer-time code, free of
// any window: one line per city (name, coordinates, both codes) and the
// westernmost, easternmost, northernmost and southernmost of them.
#include <string>
#include <vector>

namespace orvandi {

class Database;

struct ElencoCittaPerCodice {
    std::vector<std::string> righe;  // one per city, in name order
    std::vector<std::string> massimiMinimi;  // the five entries of the extremes list
};

// From the city of `segnalibro` (a bookmark of AllCity, the first city of
// its nation with the code) through the following cities of its nation,
// those whose cFusi (`perFusi`) or cEst equals that city's. DbError when
// the bookmark finds no city any more or the file cannot be read.
ElencoCittaPerCodice cittaPerCodice(const Database& db, const std::string& segnalibro, bool perFusi);

// "Borgo Nuovo       12E29 41N53 3  3": the trimmed name in 30 columns with
// the coordinates written over its end, up to column 29, then the codes.
std::string lineaCittaPerCodice(const std::string& city, double lon, double lat, const std::string& cFusi,
                                const std::string& cEst);

// The header over the list.
extern const char* const IntestazioneCittaPerCodice;

}  // namespace orvandi
