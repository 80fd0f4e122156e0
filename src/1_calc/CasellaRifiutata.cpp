#include "1_calc/CasellaRifiutata.h"

namespace orvandi {

CasellaRifiutata::CasellaRifiutata(std::string casella, std::string testo, std::string titolo, Icona icona)
    : CasellaRifiutata(std::move(casella), testo, std::move(titolo), icona, testo) {}

CasellaRifiutata::CasellaRifiutata(std::string casella, std::string testo, std::string titolo, Icona icona,
                                   const std::string& digitato)
    : TypeMismatch(digitato),
      casella_(std::move(casella)),
      testo_(std::move(testo)),
      titolo_(std::move(titolo)),
      icona_(icona) {}

CasellaRifiutata CasellaRifiutata::senzaNumero(const std::string& casella, const std::string& digitato,
                                               std::string titolo) {
    return {casella,
            "La casella \"" + casella + "\" non contiene un numero: \"" + digitato +
                "\".\r\nIl separatore decimale è la VIRGOLA.",
            std::move(titolo), Icona::Esclamativo, digitato};
}

CasellaRifiutata CasellaRifiutata::sotto(std::string titolo, Icona icona) const {
    if (!titolo_.empty()) return *this;
    CasellaRifiutata r = *this;
    r.titolo_ = std::move(titolo);
    r.icona_ = icona;
    return r;
}

CasellaRifiutata CasellaRifiutata::seguita(const std::string& riga) const {
    CasellaRifiutata r = *this;
    if (r.testo_.size() < 2 || r.testo_.compare(r.testo_.size() - 2, 2, "\r\n") != 0) r.testo_ += "\r\n";
    r.testo_ += riga;
    return r;
}

}  // namespace orvandi
