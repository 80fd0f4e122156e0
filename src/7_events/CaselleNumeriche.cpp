#include "7_events/CaselleNumeriche.h"

#include "1_calc/Numbers.h"

namespace orvandi {

std::string TestoNonNumero(const CasellaIllegibile& casella) {
    return "La casella " + casella.nome + " non contiene un numero: \"" + casella.testo +
           "\".\r\nIl separatore decimale è la VIRGOLA.";
}

std::optional<double> LeggiNumero(std::string_view testo, bool vuotaZero) {
    if (vuotaZero && testo.find_first_not_of(" \t") == std::string_view::npos) return 0.0;
    try {
        return parseLocaleNumber(testo);
    } catch (const TypeMismatch&) {
        return std::nullopt;
    }
}

namespace {

void ripara(std::vector<CasellaGruppo>& caselle) {
    for (CasellaGruppo& c : caselle)
        if (leadingNumber(c.testo) == 0) c.testo.assign(1, '0');
}

}  // namespace

LetturaGruppo LeggiGruppo(std::vector<CasellaGruppo>& caselle, bool riparaPrima) {
    LetturaGruppo esito;
    if (riparaPrima) {
        ripara(caselle);
        esito.riparato = true;
    }
    for (int prova = 0; prova < 2; ++prova) {
        esito.valori.clear();
        esito.illeggibile.reset();
        for (const CasellaGruppo& c : caselle) {
            std::optional<double> v = LeggiNumero(c.testo, false);
            if (!v) {
                esito.illeggibile = CasellaIllegibile{c.nome, c.testo};
                break;
            }
            esito.valori.push_back(*v);
        }
        if (!esito.illeggibile || esito.riparato) break;
        ripara(caselle);
        esito.riparato = true;
    }
    if (esito.illeggibile) esito.valori.clear();
    return esito;
}

}  // namespace orvandi
