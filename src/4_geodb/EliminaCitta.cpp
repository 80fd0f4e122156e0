/*
 * Answers the two questions asked before deleting a city, then deletes it and builds the bilingual
 * message boxes. Each check reads through its own query or recordset. eliminaCitta finds each row
 * again by the bookmark taken at the click and confirms that it still holds the expected codes.
 * Only then is the row deleted, inside one transaction.
 */
#include "4_geodb/EliminaCitta.h"

#include "1_calc/FixedText.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

// The row of a bookmark, refused unless `conferma` finds it still the one
// taken.
Recordset rigaDi(const Database& db, const char* tabella, const std::string& segnalibro,
                 const std::function<bool(const Recordset&)>& conferma) {
    Recordset rs = db.OpenRecordset(tabella);
    rs.SetBookmark(segnalibro);
    // If the bookmarked row no longer matches, the refusal is thrown as a RecordDeleted DbError.
    // The caller then handles it like a row deleted meanwhile.
    if (!conferma(rs))
        throw DbError(dberr::RecordDeleted, tabella,
                      std::string("La riga di ") + tabella +
                          " non e' piu' quella scelta.");
    return rs;
}

}  // namespace

bool unicaCittaDellaNazione(const Database& db, const CittaDaEliminare& c) {
    const auto n = db.Query("SELECT COUNT(*) FROM AllCity WHERE cCity = ?", {c.cCity});
    // The count includes the city itself. A result of 1 means it is alone, and 0 (already gone)
    // also counts as alone.
    return n.at(0).at(0).toInt() <= 1;
}

bool altraCittaConGliStessiCodici(const Database& db, const CittaDaEliminare& c,
                                  const std::function<void(long)>& ogni100Righe) {
    Recordset rs = db.OpenRecordset("AllCity");
    rs.SetIndex("IcCityCity");
    // The index orders by nation, then name. Seeking the nation with " " lands on that nation's
    // first city by name.
    rs.Seek(">=", c.cCity, " ");
    long contatore = 0;
    try {
        while (!rs.NoMatch() && !rs.Eof()) {
            if (rs.Fields("cFusi").toInt() == c.cFusi && rs.Fields("cEst").toInt() == c.cEst &&
                rs.Fields("City").toText() != c.City)
                return true;
            rs.MoveNext();
            ++contatore;
            // The callback fires at 100, 200 and so on, and only when one was given.
            if (contatore % 100 == 0 && ogni100Righe) ogni100Righe(contatore);
            // After MoveNext, the walk stops at the table's end or at the first row of another
            // nation.
            if (rs.Eof() || rs.Fields("cCity").toInt() != c.cCity) break;
        }
    } catch (const DbError& e) {
        // A row gone meanwhile ends the scan like the nation's end.
        if (e.number() != dberr::NoCurrentRecord && e.number() != dberr::RecordDeleted) throw;
    }
    return false;
}

void eliminaCitta(Database& db, const CittaDaEliminare& c, const std::optional<std::string>& segnalibroNazione) {
    // If either rigaDi check or a Delete throws, the transaction is left uncommitted and
    // everything is rolled back. This includes the city deleted before the nation's check.
    Transaction transazione(db);
    Recordset citta = rigaDi(db, "AllCity", c.segnalibro, [&c](const Recordset& rs) {
        return rs.Fields("cCity").toInt() == c.cCity && rs.Fields("City").toText() == c.City;
    });
    citta.Delete();
    if (segnalibroNazione) {
        Recordset nazione = rigaDi(db, "Nazioni", *segnalibroNazione, [&c](const Recordset& rs) {
            // The nation row must still carry the city's nation code in cNaz.
            return rs.Fields("cNaz").toInt() == c.cCity;
        });
        nazione.Delete();
    }
    transazione.Commit();
}

Avviso avvisoAccessoErrato() {
    return {"Selvane - Accesso Errato",
            lineeMessaggio({"Errore Elimina City", "", "CNaz <> cCity", "", "Ordinamento per Nazioni", "Impostare PRIMA la Nazione",
                   std::string(26, '-'), "Error: Delete City", "", "CNaz <> cCity", "", "Set Order by nation",
                   "Set Nation, please"}),
            vbOKOnly + vbInformation};
}

// The city name is trimmed, while the nation is shown as passed.
Avviso domandaUnicaCitta(const std::string& city, const std::string& nazione) {
    return {"Selvane - Unica City",
            lineeMessaggio({trimBlanks(city) + "  è l'unica City di  " + nazione, "", "La sua Eliminazione comporterà anche ",
                   "l'Eliminazione di  " + nazione, "", "Procedo?", std::string(29, '-'), "Deleting this City means...",
                   "Deleting the Nation", "", "Continue?"}),
            vbYesNo + vbInformation};
}

Avviso avvisoCittaENazioneEliminate() {
    return {"Selvane - Elimina City",
            lineeMessaggio({"Operazione eseguita", "", "Facoltative:", "Pulizia Fusi e Pulizia Estive", Trattini30, "Done"}),
            vbOKOnly + vbInformation};
}

Avviso domandaUniciFusiEstive(std::int32_t cFusi, std::int32_t cEst, const std::string& nazione) {
    return {"Selvane - Unici Fusi ed Estive",
            lineeMessaggio({"cFusi = " + std::to_string(cFusi) + "   e/o " + "   cEst = " + std::to_string(cEst),
                   "in copia unica per la Nazione ", nazione, "", "Procedo?"},
                  false),
            vbYesNo + vbInformation};
}

// The database path appears in both languages so the user sees which file is touched.
Avviso domandaEliminaCitta(const std::string& percorsoDB, const std::string& city) {
    const std::string nome = trimBlanks(city);
    return {"Selvane - Delete City",
            lineeMessaggio({"Elimino dal DataBase ", percorsoDB, "", "City ", nome + " ?", Trattini30,
                   "Delete from database ", percorsoDB, "", "City ", nome + " ?"}),
            vbYesNo + vbQuestion};
}

Avviso avvisoEliminazioneFallita(const std::string& motivo) {
    return {"Selvane - Delete City",
            lineeMessaggio({"Eliminazione NON eseguita:", motivo, "Nulla e' stato eliminato."}),
            vbOKOnly + vbCritical};
}

}  // namespace orvandi
