/*
 * Builds refusals: the short constructor uses the message as the TypeMismatch text, while
 * senzaNumero uses the typed text; the protected helpers fill in a missing title or append a line.
 */
#include "1_calc/CasellaRifiutata.h"

namespace orvandi {

Rifiuto::Rifiuto(std::string testo, std::string titolo, Icona icona)
    : Rifiuto(testo, std::move(titolo), icona, testo) {}

Rifiuto::Rifiuto(std::string testo, std::string titolo, Icona icona, const std::string& digitato)
    : TypeMismatch(digitato), testo_(std::move(testo)), titolo_(std::move(titolo)), icona_(icona) {}

Rifiuto Rifiuto::senzaNumero(const std::string& nome, const std::string& digitato, std::string titolo) {
    return {"La casella \"" + nome + "\" non contiene un numero: \"" + digitato +
                "\".\r\nIl separatore decimale è la VIRGOLA.",
            std::move(titolo), Icona::Esclamativo, digitato};
}

void Rifiuto::metteSotto(std::string titolo, Icona icona) {
    // A title already set wins, and the window's title and icon are then ignored.
    if (!titolo_.empty()) return;
    titolo_ = std::move(titolo);
    icona_ = icona;
}

void Rifiuto::aggiungeRiga(const std::string& riga) {
    // Inserts a line break unless the text already ends with one; an empty text also gets one.
    if (testo_.size() < 2 || testo_.compare(testo_.size() - 2, 2, "\r\n") != 0) testo_ += "\r\n";
    testo_ += riga;
}

}  // namespace orvandi
