#pragma once
// The clean-up of the geographic database, free of any window: the zone
// (Fusi) or summer-time (Estive) codes below 10000 that no city uses, found
// through a temporary index on AllCity and deleted with all their rows;
// and the compaction of the database file into a copy that replaces it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvandi {

class Database;
class ExclusiveDatabase;

// The table of a clean-up mode: 1 Fusi (cFusi, index IndFusi on AllCity),
// 2 Estive (cEst, IndEstive). Nothing for any other mode.
struct TabellaPulizia {
    const char* storia;
    const char* campo;
    const char* indice;
};
std::optional<TabellaPulizia> tabellaPulizia(int modo);

struct CodiciOrfani {
    long righeEsaminate = 0;
    std::vector<std::int32_t> codici;  // in order of first appearance
};
// One pass over the history table in stored order: each run of rows of one
// code is looked up once, by a seek through the temporary index of
// AllCity (created when missing, reused when present); codes below 10000
// that no city carries are listed once.
CodiciOrfani cercaCodiciOrfani(Database& db, const TabellaPulizia& t);

// Deletes every row of the codes, in one transaction, skipping a code that
// a city carries by now; the number of rows deleted. DbError after rolling
// back.
long eliminaRigheOrfane(Database& db, const TabellaPulizia& t, const std::vector<std::int32_t>& codici);

// Drops the temporary index when the table has it.
void eliminaIndiceTemporaneo(Database& db, const TabellaPulizia& t);

// "12  Righe esaminate - (1 Codici da Eliminare)" and the mode 2 form.
std::string testoRigheEsaminate(int modo, long righe, std::size_t codici);
// "3  Righe Eliminate da Fusi".
std::string testoRigheEliminate(int modo, long righe);

// ---- compaction ----

// The copy's path: the database path up to and including its last
// separator of either kind, then "Neo_Orvandi.mdb".
std::string percorsoCopiaCompattata(const std::string& percorsoDB);
// The notice of the compaction mode.
std::string testoDeframmentazione(const std::string& percorsoDB);

// The steps of a compaction (tests put failing ones in): the compacted
// copy written into the new, empty file `a` from the database held by this
// process alone, the copy written to the disk, the copy renamed over the
// database file.
struct OperazioniCompattazione {
    std::function<void(ExclusiveDatabase& db, const std::string& a)> compatta;
    std::function<void(const std::string& file)> scriviSuDisco;
    std::function<void(const std::string& nuovo, const std::string& vecchio)> sostituisci;
};
// ExclusiveDatabase::CompactInto, flushFile, replaceFile.
OperazioniCompattazione operazioniCompattazione();

enum class EsitoCompattazione {
    Eseguita,
    CopiaPresente,  // something stands at the copy's name and was not to be replaced
    Fallita,        // the reason in `motivo`; the file untouched, no copy left
};
struct RisultatoCompattazione {
    EsitoCompattazione esito = EsitoCompattazione::Fallita;
    std::string motivo;
    std::string copia;  // the copy's path, beside the file itself
};
// Compacts the database file into its copy and renames the copy over it,
// all the while holding the file for this process alone: refused (3045)
// while another connection uses it. A database path that is a link is
// followed to its file, which is compacted in its own folder, so that the
// link stays a link. The copy is created new, never through a link; what
// already stands at its name (a copy left over, a link) is removed first
// only when `sostituisciCopia`. The database file itself is never deleted.
RisultatoCompattazione compattaDatabase(const std::string& percorsoDB, bool sostituisciCopia,
                                        const OperazioniCompattazione& operazioni = operazioniCompattazione());

}  // namespace orvandi
