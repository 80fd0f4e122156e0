/*
 * Finds the zone or summer-time codes in a history table that no city in AllCity carries, deletes
 * their rows, and compacts the database file. tabellaPulizia maps a mode to its table, code field
 * and index name. cercaCodiciOrfani creates that index on AllCity when it is missing, and
 * eliminaRigheOrfane deletes the listed codes. eliminaIndiceTemporaneo drops the index afterwards,
 * and eliminaIndiciTemporaneiRimasti drops any index a killed run left behind. compattaDatabase
 * works on the file separately.
 */
#include "4_geodb/Pulizia.h"

#include <algorithm>
#include <filesystem>

#include "4_geodb/Avviso.h"
#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "2_platform/TableName.h"
#include "2_platform/ExclusiveDatabase.h"

namespace orvandi {

std::optional<TabellaPulizia> tabellaPulizia(int modo) {
    if (modo == 1) return TabellaPulizia{"Fusi", "cFusi", "IndFusi"};
    if (modo == 2) return TabellaPulizia{"Estive", "cEst", "IndEstive"};
    return std::nullopt;
}

CodiciOrfani cercaCodiciOrfani(Database& db, const TabellaPulizia& t) {
    // Seek below needs an index on AllCity's code field. It is created once and reused by later
    // calls.
    if (!db.HasIndex("AllCity", t.indice)) db.CreateIndex("AllCity", IndexDef{t.indice, {t.campo}});
    Recordset storia = db.OpenRecordset(t.storia);
    Recordset citta = db.OpenRecordset("AllCity");
    citta.SetIndex(t.indice);
    CodiciOrfani c;
    // Because this starts at 0, rows whose code is 0 are never looked up.
    std::int64_t precedente = 0;
    // For an empty table the result comes back before MoveFirst, with 0 rows counted.
    if (storia.RecordCount() == 0) return c;
    storia.MoveFirst();
    while (!storia.Eof()) {
        ++c.righeEsaminate;
        const std::int64_t codice = storia.Fields(t.campo).toInt();
        // A code is sought once per run of equal codes. With codes 5,5,7,5 and 5 an orphan, 5 is
        // sought and listed, 7 is sought, and the last 5 is skipped by the find.
        if (codice != precedente) {
            precedente = codice;
            if (codice < MassimoCodiceNazione &&
                std::find(c.codici.begin(), c.codici.end(), codice) == c.codici.end()) {
                citta.Seek("=", static_cast<long long>(codice));
                if (citta.NoMatch()) c.codici.push_back(static_cast<std::int32_t>(codice));
            }
        }
        storia.MoveNext();
    }
    return c;
}

long eliminaRigheOrfane(Database& db, const TabellaPulizia& t, const std::vector<std::int32_t>& codici) {
    const std::string campo = quoteIdentifier(t.campo);
    // NOT EXISTS re-checks AllCity at delete time, so a code a city has gained since the scan
    // keeps its rows. ?1 binds the one value twice.
    const std::string sql = "DELETE FROM " + quoteTableName(t.storia) + " WHERE " + campo + " = ?1 AND NOT EXISTS " +
                            "(SELECT 1 FROM " + quoteTableName("AllCity") + " WHERE " + campo + " = ?1)";
    long eliminate = 0;
    Transaction transazione(db);
    // Execute's affected-row counts are summed over all codes, all within one transaction.
    for (std::int32_t codice : codici) eliminate += static_cast<long>(db.Execute(sql, {codice}));
    transazione.Commit();
    return eliminate;
}

void eliminaIndiceTemporaneo(Database& db, const TabellaPulizia& t) {
    if (db.HasIndex("AllCity", t.indice)) db.DropIndex("AllCity", t.indice);
}

void eliminaIndiciTemporaneiRimasti(Database& db) {
    // Each mode is tried on its own: a DbError on one index is swallowed, and the other mode is
    // still tried. Modes 1 and 2 always map to a table, so the dereference holds.
    for (int modo : {1, 2}) {
        try {
            eliminaIndiceTemporaneo(db, *tabellaPulizia(modo));
        } catch (const DbError&) {
        }
    }
}

std::string testoRigheEsaminate(int modo, long righe, std::size_t codici) {
    // The two modes differ only in the dash and in the capital E.
    return std::to_string(righe) + (modo == 1 ? "  Righe esaminate - " : "  Righe esaminate ") + "(" +
           std::to_string(codici) + (modo == 1 ? " Codici da Eliminare)" : " Codici da eliminare)");
}

std::string testoRigheEliminate(int modo, long righe) {
    return std::to_string(righe) + (modo == 1 ? "  Righe Eliminate da Fusi" : "  Righe Eliminate da Estive");
}

std::string testoDeframmentazione(const std::string& percorsoDB) {
    return CrLf + std::string(10, ' ') + "Deframmentazione del Database" + CrLf + CrLf + std::string(5, ' ') + percorsoDB +
           CrLf;
}

RisultatoCompattazione compattaDatabase(const std::string& percorsoDB) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The file itself, whatever links lead to it.
    const fs::path file = percorsoDB.empty() ? fs::path() : fs::canonical(percorsoDB, ec);
    if (percorsoDB.empty() || ec) return {EsitoCompattazione::Fallita, dbErrorText(dberr::FileNotFound, percorsoDB)};
    try {
        // The exclusive hold lasts only for this block, so it is released before any result is
        // returned.
        ExclusiveDatabase esclusivo(file.string());
        esclusivo.Compact();
    } catch (const CompactionUnconfirmed& e) {
        return {EsitoCompattazione::NonConfermata, e.what()};
    } catch (const std::exception& e) {
        return {EsitoCompattazione::Fallita, e.what()};
    }
    return {EsitoCompattazione::Eseguita, {}};
}

}  // namespace orvandi
