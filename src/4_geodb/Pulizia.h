#pragma once
// The clean-up of the geographic database, free of any window: the zone
// (Fusi) or summer-time (Estive) codes below 10000 that no city uses, found
// through a temporary index on AllCity and deleted with all their rows;
// and the compaction of the database file where it stands.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvandi {

class Database;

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

// Drops the temporary indexes of both modes that a clean-up window left in
// the file when its program was killed before "&Esci" (start-up runs it).
// A file that cannot be changed now (read-only, in use) keeps them: the
// next clean-up reuses and drops them.
void eliminaIndiciTemporaneiRimasti(Database& db);

// "12  Righe esaminate - (1 Codici da Eliminare)" and the mode 2 form.
std::string testoRigheEsaminate(int modo, long righe, std::size_t codici);
// "3  Righe Eliminate da Fusi".
std::string testoRigheEliminate(int modo, long righe);

// ---- compaction ----

// The notice of the compaction mode.
std::string testoDeframmentazione(const std::string& percorsoDB);

enum class EsitoCompattazione {
    Eseguita,
    Fallita,        // the reason in `motivo`; the file as it was
    NonConfermata,  // compacted (or maybe), but the disk did not confirm its last write (`motivo`)
};
struct RisultatoCompattazione {
    EsitoCompattazione esito = EsitoCompattazione::Fallita;
    std::string motivo;
};
// Compacts the database file where it stands (ExclusiveDatabase::Compact),
// holding it for this process alone: refused (3045) while another
// connection uses it, told (3026) when the disk cannot take the journal or
// the temporary folder the working copy (naming that folder). Done only
// once the journal is gone and the file is on the disk: a failure of that
// last step is no success (NonConfermata). The file keeps its place,
// owner, group and permissions, so other processes that have it open,
// idle, go on reading and writing the compacted data. A database path
// that is a link is followed to its file, and the link stays a link. Once
// done, nothing is left beside the file.
RisultatoCompattazione compattaDatabase(const std::string& percorsoDB);

}  // namespace orvandi
