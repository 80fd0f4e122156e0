/*
 * Finds codes in the geographic tables. codiceLibero returns the lowest code at or above a typed
 * number that no code column uses. raccogliCodici walks one nation's cities, keeping each distinct
 * zone and summer-time code with the bookmark of the first city that has it.
 */
#include "4_geodb/CodiciNazione.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "1_calc/Numbers.h"
#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {

std::optional<std::int32_t> codiceLibero(const Database& db, const std::string& testoCodice) {
    double inizio = 1;
    try {
        // The typed number is rounded half-even, with the subtraction and addition of 1 around the
        // rounding. For example, "2,5" gives roundHalfEven(1.5) + 1 = 3. Unreadable text keeps 1.
        inizio = roundHalfEven(parseLocaleNumber(testoCodice) - 1) + 1;
    } catch (const TypeMismatch&) {
    }
    // This also resets NaN, since a comparison with NaN is false.
    if (!(inizio >= 1)) inizio = 1;
    if (inizio >= MassimoCodiceNazione) return std::nullopt;

    // Every code in use below 10000, from one reading of the tables.
    const auto usati = db.Query(
        "SELECT cNaz FROM Nazioni WHERE cNaz >= ?1 AND cNaz < ?2 "
        "UNION SELECT cFusi FROM Fusi WHERE cFusi >= ?1 AND cFusi < ?2 "
        "UNION SELECT cEst FROM Estive WHERE cEst >= ?1 AND cEst < ?2 "
        "UNION SELECT cCity FROM AllCity WHERE cCity >= ?1 AND cCity < ?2 "
        "UNION SELECT cFusi FROM AllCity WHERE cFusi >= ?1 AND cFusi < ?2 "
        "UNION SELECT cEst FROM AllCity WHERE cEst >= ?1 AND cEst < ?2",
        {static_cast<long long>(inizio), MassimoCodiceNazione});
    std::set<std::int64_t> presi;
    for (const auto& riga : usati) presi.insert(riga.at(0).toInt());
    // The first number missing from the set is the answer. When every code up to the limit is
    // taken, the result is nullopt.
    for (std::int64_t c = static_cast<std::int64_t>(inizio); c < MassimoCodiceNazione; ++c)
        if (!presi.count(c)) return static_cast<std::int32_t>(c);
    return std::nullopt;
}

CodiciNazione raccogliCodici(const Database& db, std::int32_t cNaz) {
    Recordset rs = db.OpenRecordset("AllCity");
    rs.SetIndex("IcCityCity");
    CodiciNazione c;
    auto aggiungi = [&rs](std::vector<std::int32_t>& codici, std::vector<std::string>& segnalibri, const char* campo) {
        const auto codice = static_cast<std::int32_t>(rs.Fields(campo).toInt());
        // A code already seen is skipped, so each code keeps the bookmark of its first city. The
        // two vectors stay in step, index by index.
        if (std::find(codici.begin(), codici.end(), codice) != codici.end()) return;
        codici.push_back(codice);
        segnalibri.push_back(rs.Bookmark());
    };
    // The search goes to the first key at or after (cNaz, " "), that nation's first city in index
    // order. The loop stops on NoMatch, at the end, or at another nation.
    rs.Seek(">=", cNaz, " ");
    while (!rs.NoMatch() && !rs.Eof()) {
        if (rs.Fields("cCity").toInt() != cNaz) break;
        aggiungi(c.CodiciFusi, c.SegnalibriFusi, "cFusi");
        aggiungi(c.CodiciEstive, c.SegnalibriEstive, "cEst");
        rs.MoveNext();
    }
    return c;
}

}  // namespace orvandi
