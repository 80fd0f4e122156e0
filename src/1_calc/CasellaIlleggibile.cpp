/*
 * Builds the user's message for an unreadable box: the stored reason when there is one, otherwise
 * a fixed text quoting the box name and typed text.
 */
#include "1_calc/CasellaIlleggibile.h"

namespace orvandi {

CasellaIlleggibile::CasellaIlleggibile(std::string nome, const std::string& testo, std::string motivo)
    : TypeMismatch(testo), nome_(std::move(nome)), motivo_(std::move(motivo)) {}

std::string CasellaIlleggibile::messaggio() const {
    if (!motivo_.empty()) return motivo_;
    return "La casella \"" + nome_ + "\" non contiene un numero: \"" + testo() +
           "\".\r\nIl separatore decimale \xC3\xA8 la VIRGOLA.";
}

}  // namespace orvandi
