#pragma once
// The fields of the geographic tables that the editor writes, each checked
// in this one place for every input that writes it: a cell typed in the
// editor's grids (CelleDbEdit.h), the new zone and summer-time rows of the
// editor's zone tab and of the history window (NuoveRighe.h), the new
// unified rows (CodiciUnificati.h), the codes of a copied history
// (CopiaStoria.h), the new city (NuovaCitta.h). What one input takes, the
// others take, and the grid can edit again every row the panels write. The ranges of a place and of a
// clock are LuogoValido.h's; the dates and change times of the histories
// are NuoveRighe.h's (motivoDataStoria).
//
// A refusal of a clock throws CasellaRifiutata of the part at fault (its
// hours or its minutes, ParteOrario), with the reason, one Italian
// sentence, under the title of the table's own messages; the caller names
// the box or the cell that holds that part (a panel's box, CellaRifiutata
// of a grid's cell).
#include <cstdint>
#include <optional>
#include <string>

#include "1_calc/CasellaRifiutata.h"

namespace orvandi {

inline const char* const TitoloFusi = "Selvane - Fusi";
inline const char* const TitoloEstive = "Selvane - Estive";
// The editor's notes on codes, and the unified rows' messages.
inline const char* const TitoloCodici = "Info Codici";

// The two parts of a zone's or a summer time's clock.
enum class ParteOrario { Ore, Minuti };

// A code (cCity, cNaz, cFusi, cEst, a zone's number): a whole number that
// a field of 32 bits holds. Else why ("Il codice cFusi deve essere un
// numero intero da -2147483648 a 2147483647, non 5,5."): a fraction is not
// rounded into another code.
std::optional<std::string> controllaCodice(const std::string& campo, double codice);

// A code typed in a box that is read by its leading number (the point as
// decimal sign, blanks skipped, what follows the number left aside), as
// the code it is: 0 for an empty box; a text that starts with no number or
// with one that no double holds ("abc", "nan", "1e999", which the leading
// number reads as 0) is refused as a box that holds no number
// (CasellaRifiutata::senzaNumero), a fraction or a number beyond 32 bits
// as controllaCodice refuses it for `campo`. Refused under `titolo` with
// `icona`, of the box `casella` (named by its enumeration's nomeCasella).
std::optional<double> numeroCodice(const std::string& testo);
template <typename Casella>
std::int32_t codiceCasella(const std::string& testo, Casella casella, const std::string& campo,
                           const std::string& titolo, Rifiuto::Icona icona) {
    const std::optional<double> x = numeroCodice(testo);
    if (!x) throw CasellaRifiutata<Casella>::senzaNumero(casella, testo, titolo);
    if (const auto m = controllaCodice(campo, *x)) throw CasellaRifiutata(casella, *m, titolo, icona);
    return static_cast<std::int32_t>(*x);
}

// The zone of a Fusi row from its hours and minutes as the table keeps them
// (texts): the hours a whole number in digits with or without its sign, or
// "-" alone (less than an hour East of Greenwich); the minutes a whole
// number 0 to 59 in digits; the zone within its range (controllaFuso).
// Refused under TitoloFusi.
void controllaTestiFuso(const std::string& fH_h, const std::string& fH_m);

// A new zone row's hours as its box takes them: nothing (00) or digits
// alone, the side of Greenwich being chosen apart (EST or OVEST); a sign
// or a letter is refused under TitoloFusi (the hours).
void controllaOreFusoDigitate(const std::string& ore);

// The summer time of an Estive row, HE_h hours and HE_m minutes: whole
// hours, whole minutes 0 to 59, together within the range of summer time
// (controllaEstiva). Refused under TitoloEstive.
void controllaOraEstiva(double HE_h, double HE_m);

// A box of a new row's hours or minutes as a number: 0 when it is empty,
// else its whole text read with the decimal comma; a text that is no
// number (a letter, "nan", "1e999") is refused under `titolo`, as a box
// that holds no number is told (CasellaRifiutata::senzaNumero, by the
// name its enumeration gives the box).
std::optional<double> numeroOrario(const std::string& testo);
template <typename Casella>
double numeroCasellaOrario(const std::string& testo, Casella casella, const char* titolo) {
    if (const std::optional<double> x = numeroOrario(testo)) return *x;
    throw CasellaRifiutata<Casella>::senzaNumero(casella, testo, titolo);
}

}  // namespace orvandi
