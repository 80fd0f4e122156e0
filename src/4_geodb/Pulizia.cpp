#include "4_geodb/Pulizia.h"

#include <algorithm>
#include <filesystem>

#include "4_geodb/Avviso.h"
#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/FileReplace.h"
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
    if (!db.HasIndex("AllCity", t.indice)) db.CreateIndex("AllCity", IndexDef{t.indice, {t.campo}});
    Recordset storia = db.OpenRecordset(t.storia);
    Recordset citta = db.OpenRecordset("AllCity");
    citta.SetIndex(t.indice);
    CodiciOrfani c;
    std::int64_t precedente = 0;
    if (storia.RecordCount() == 0) return c;
    storia.MoveFirst();
    while (!storia.Eof()) {
        ++c.righeEsaminate;
        const std::int64_t codice = storia.Fields(t.campo).toInt();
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
    const std::string sql = "DELETE FROM " + quoteTableName(t.storia) + " WHERE " + campo + " = ?1 AND NOT EXISTS " +
                            "(SELECT 1 FROM " + quoteTableName("AllCity") + " WHERE " + campo + " = ?1)";
    long eliminate = 0;
    Transaction transazione(db);
    for (std::int32_t codice : codici) eliminate += static_cast<long>(db.Execute(sql, {codice}));
    transazione.Commit();
    return eliminate;
}

void eliminaIndiceTemporaneo(Database& db, const TabellaPulizia& t) {
    if (db.HasIndex("AllCity", t.indice)) db.DropIndex("AllCity", t.indice);
}

std::string testoRigheEsaminate(int modo, long righe, std::size_t codici) {
    return std::to_string(righe) + (modo == 1 ? "  Righe esaminate - " : "  Righe esaminate ") + "(" +
           std::to_string(codici) + (modo == 1 ? " Codici da Eliminare)" : " Codici da eliminare)");
}

std::string testoRigheEliminate(int modo, long righe) {
    return std::to_string(righe) + (modo == 1 ? "  Righe Eliminate da Fusi" : "  Righe Eliminate da Estive");
}

std::string percorsoCopiaCompattata(const std::string& percorsoDB) {
    const std::size_t separatore = percorsoDB.find_last_of("/\\");
    const std::string cartella = separatore == std::string::npos ? std::string() : percorsoDB.substr(0, separatore + 1);
    return cartella + "Neo_Orvandi.mdb";
}

std::string testoDeframmentazione(const std::string& percorsoDB) {
    return CrLf + std::string(10, ' ') + "Deframmentazione del Database" + CrLf + CrLf + std::string(5, ' ') + percorsoDB +
           CrLf;
}

OperazioniCompattazione operazioniCompattazione() {
    return {[](ExclusiveDatabase& db, const std::string& a) { db.CompactInto(a); }, flushFile, replaceFile};
}

RisultatoCompattazione compattaDatabase(const std::string& percorsoDB, bool sostituisciCopia,
                                        const OperazioniCompattazione& operazioni) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The file itself, whatever links lead to it: the copy is made in its
    // folder and takes its name there.
    const fs::path file = percorsoDB.empty() ? fs::path() : fs::canonical(percorsoDB, ec);
    if (percorsoDB.empty() || ec)
        return {EsitoCompattazione::Fallita, dbErrorText(dberr::FileNotFound, percorsoDB), {}};
    const std::string db = file.string();
    const std::string copia = percorsoCopiaCompattata(db);
    if (fs::exists(fs::symlink_status(copia, ec))) {
        if (!sostituisciCopia) return {EsitoCompattazione::CopiaPresente, {}, copia};
        // A link there goes, not what it names.
        if (!fs::remove(copia, ec) || ec)
            return {EsitoCompattazione::Fallita, "Impossibile eliminare " + copia + ": " + ec.message(), copia};
    }
    bool copiaCreata = false;
    try {
        ExclusiveDatabase esclusivo(db);
        createNewFile(copia);
        copiaCreata = true;
        operazioni.compatta(esclusivo, copia);
        operazioni.scriviSuDisco(copia);
        esclusivo.RemoveLogFiles();
        operazioni.sostituisci(copia, db);
    } catch (const std::exception& e) {
        if (copiaCreata) fs::remove(copia, ec);
        return {EsitoCompattazione::Fallita, e.what(), copia};
    }
    return {EsitoCompattazione::Eseguita, {}, copia};
}

}  // namespace orvandi
