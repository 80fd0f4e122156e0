/*
 * Reads box texts as numbers with the locale reading. A blank text holds only spaces and tabs, and
 * a failed parse gives no value. A group's reading stops at its first unreadable text, and a blank
 * text can be repaired to "0".
 */
#include "7_events/CaselleNumeriche.h"

#include "1_calc/Numbers.h"

namespace orvandi {

bool CasellaVuota(std::string_view testo) { return testo.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<double> LeggiNumero(std::string_view testo, bool vuotaZero) {
    // Only with vuotaZero does a blank box skip the parser; otherwise blank text goes to
    // parseLocaleNumber and comes back as no value.
    if (vuotaZero && CasellaVuota(testo)) return 0.0;
    try {
        return parseLocaleNumber(testo);
    } catch (const TypeMismatch&) {
        return std::nullopt;
    }
}

LetturaTesti LeggiTesti(const std::vector<std::string_view>& testi) {
    LetturaTesti l;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        const std::optional<double> v = LeggiNumero(testi[i], false);
        if (!v) {
            // valori keeps only the values before the bad index, and LeggiGruppo replaces them on
            // its next pass.
            l.illeggibile = i;
            return l;
        }
        l.valori.push_back(*v);
    }
    return l;
}

void RiparaVuote(std::string& testo) {
    if (CasellaVuota(testo)) testo.assign(1, '0');
}

}  // namespace orvandi
