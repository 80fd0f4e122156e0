#pragma once
// The history listings of the geographic editor, free of any window: the
// lines of one code's zone rows (Fusi), summer-time rows (Estive) and
// unified history (FusiEstiveUniti with its linked codes spliced in), and
// the entries of the zone list that goes with a unified listing. Each
// function reads an open database through its own table readers and
// closes them before it returns; faults of the database come out as
// DbError.
//
// Codes are held in 32 bits. A unified history is walked only for codes up
// to MassimoCodiceUnificato: the caller refuses a larger one, and a link
// row naming a larger code stops the walk as a missing zone row does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "2_platform/DbValue.h"

namespace orvandi {

class Database;

// Per-nation codes go up to this one (itself included); unified codes lie
// above it.
inline constexpr std::int32_t MassimoCodiceNazione = 10000;
// The largest unified code whose history is walked.
inline constexpr std::int32_t MassimoCodiceUnificato = 32767;

// Headers of the listings.
extern const char* const IntestazioneFusi;       // "Cod         Dal                          Fusi"
extern const char* const IntestazioneEstiveIniziale;  // "Cod         Dal                h:m     Estive"
extern const char* const IntestazioneUnificata;  // "Cod $ ExtraCod , ZZonenNummer * Data [ZonaOraria]"

// One row of Fusi: code, date from which it is in force, hours as text
// ("-01", "05", "-" alone for an East zone of minutes only) and minutes.
struct RigaFusi {
    DbValue cFusi, Day, Mese, Anno, fH_h, fH_m;
};
// One row of Estive: code, date and clock time of the change, offset.
struct RigaEstive {
    DbValue cEst, Day, Mese, Anno, h, min, HE_h, HE_m;
};

// "005     01/04/1893               -01:00": the code with 3 digits, the
// date day/month/year, the hours with 2 digits (a text that is no number,
// such as "-" alone, as it stands) and the minutes with 2. An empty field
// shows as an empty text.
std::string lineaFusi(const RigaFusi& r);
// "012     30/03/1980    02:00     1:0": the offset without leading zeros.
std::string lineaEstive(const RigaEstive& r);

// The lines of one code, in index order; empty when it has no row.
std::vector<std::string> elencoFusi(const Database& db, std::int32_t codice);
std::vector<std::string> elencoEstive(const Database& db, std::int32_t codice);

// The lines of the history window of one code: " 005", 20 blanks, the
// date, 25 blanks and the hours and minutes as stored; " 012", 15 blanks,
// the date, 25 blanks, the change time, 25 blanks and the offset as stored.
std::string lineaFusiFinestra(const RigaFusi& r);
std::string lineaEstiveFinestra(const RigaEstive& r);
struct ElencoStoria {
    std::vector<std::string> righe;
    bool righeDalCodice = false;  // some row has a code at or above the one listed
};
ElencoStoria elencoFusiFinestra(const Database& db, std::int32_t codice);
ElencoStoria elencoEstiveFinestra(const Database& db, std::int32_t codice);

// The ways the zoom of the unified codes walks differently from the
// listing of the zone tab.
struct OpzioniCammino {
    // A later row of a linked code that links on hands the splice over to
    // that code from its moment, as long as such links follow.
    bool legamiInAvanti = false;
    // A derived zone (138, 139, 140) whose previous zone has no row takes a
    // previous "Standard" zone of one hour instead of stopping the walk.
    bool zonaPrecedenteMancanteUnOra = false;
};

struct EsitoCammino {
    std::vector<std::string> righe;  // one unified listing line per row listed
    // The walk stopped early: a zone row it needed is missing, or a link
    // names a code above MassimoCodiceUnificato. The lines so far stay.
    bool fermato = false;
};

// The unified history of `codice` with its linked codes spliced in: a link
// row that ends the code is listed and followed by the linked code's later
// rows; a link row that further rows follow is preceded by the linked
// code's rows up to its moment (and listed when the linked code goes on
// after it). Links are followed one level deep unless the options say
// otherwise. Each line's sign and offset come from ZoneOrarie; zones 138,
// 139 and 140 derive theirs from the line before.
EsitoCammino camminoUnificato(const Database& db, std::int32_t codice, const OpzioniCammino& opzioni = {});

// "10234 $ 0 , 007 * 23/03/1980 02:00:00 [ - 01:00:00] ".
std::string lineaUnificata(const DbValue& TTN, const DbValue& TTV, const DbValue& ZZo, const DbValue& wdata,
                           const std::string& segno, std::int64_t scartoSecondi);

// The zone list of a unified listing: for the zone number of each line
// (the number after its first comma), in order of first use, one entry per
// ZoneOrarie row of that number: "7 $ CET , Central European ( - ) 01:00:00".
// A number that ZoneOrarie lacks adds nothing.
std::vector<std::string> vociZoneOrarie(const Database& db, const std::vector<std::string>& righe);

// The zone number that a listing line carries.
std::int64_t numeroZonaDellaRiga(const std::string& riga);

// A number rounded to the nearest whole number (halves to even), beyond
// 32 bits the nearest end of their range.
std::int32_t interoEntro32(double x);

// A combo box's text as a whole number: digits with an optional sign and
// blanks around them; nothing for any other text or one beyond 32 bits.
std::optional<std::int32_t> codiceIntero(const std::string& testo);

}  // namespace orvandi
