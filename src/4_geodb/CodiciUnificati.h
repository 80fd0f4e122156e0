#pragma once
// The unified zone codes of the geographic editor's "Zone Orarie" tab, free
// of any window: a new row of FusiEstiveUniti read from the boxes and
// checked (a code from 10000, codes as their fields take them and within
// 32767, a date and time that exist, a refused one told with its reason as
// the other histories tell it; then a zone that ZoneOrarie has) and
// written; the code of the zoom checked. The notes are titled "Info
// Codici" (TitoloCodici).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "1_calc/CasellaRifiutata.h"
#include "3_shared/Momento.h"
#include "4_geodb/Avviso.h"

namespace orvandi {

class Database;

// The boxes of the new row, as typed.
struct CaselleRigaUnificata {
    std::string Text44;  // Cod (TTN)
    std::string Text45;  // ExtraCod (TTV)
    std::string Text46;  // ZZonenNummer (ZZo)
    std::string Text39, Text40, Text41;  // day, month, year
    std::string Text42, Text43;          // hour, minute
};

struct RigaUnificataNuova {
    std::int32_t TTN = 0;
    std::int32_t TTV = 0;
    std::int32_t ZZo = 0;
    Momento wdata;
};

struct EsitoRigaUnificata {
    bool chiediExtraCod = false;  // ExtraCod not 0: ask before writing
    RigaUnificataNuova riga;
};
// The tab's boxes that reading refuses: the new row's and the zoom's code.
enum class CasellaCodiciUnificati { Text44, Text45, Text46, Text39, Text40, Text41, Text42, Text43, Text37 };
// The name a refusal gives the box ("Cod", "ExtraCod", "ZZonenNummer",
// "Day", "Mese", "Anno", "Ora", "Minuti").
const char* nomeCasella(CasellaCodiciUnificati casella);

// Reads and checks the boxes before any database is opened. A code below
// 10000 is told with its note, whatever the box holds (a text that is no
// number too: "Codice  abc < 10000"); then each code is read as
// codiceCasella reads it (CampiGeografici.h: an empty box 0, a text or a
// number that no double holds refused as no number, a fraction or a number
// beyond 32 bits refused, never rounded into another code), TTN and TTV
// within 32767; the hour and minute as numeroCasellaOrario reads them (an
// empty box 0, a text refused); the date by the boxes' leading numbers;
// the date and time must make a moment that the histories hold ("Data non
// valida" with the reasons). A box refused throws
// CasellaRifiutata<CasellaCodiciUnificati> under "Info Codici" (the notes
// with the information icon); nothing is written.
EsitoRigaUnificata leggiRigaUnificata(const CaselleRigaUnificata& c);
// The note for a zone number that ZoneOrarie lacks; nullopt when it has it.
std::optional<Avviso> zonaAssente(const Database& db, std::int32_t ZZo);
// Writes the row: DbError when the table refuses it.
void scriviRigaUnificata(Database& db, const RigaUnificataNuova& r);

Avviso domandaExtraCod();
Avviso avvisoRigaUnificataRifiutata(const std::string& motivo);

// The code typed for the zoom (Text37), rounded (it only lists); refused
// with a note (CasellaRifiutata of Text37) when it is below 10000 or above
// 32767.
std::int32_t codiceZoom(const std::string& testo);

// The note of a unified code beyond the walk's range (also for the zone
// tab's listing and the history window).
Avviso avvisoCodiceOltre32767(std::int64_t codice);
// The same note as the refusal of the box that holds the code.
Rifiuto rifiutoCodiceOltre32767(std::int64_t codice);

}  // namespace orvandi
