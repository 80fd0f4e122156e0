#include "7_events/CaselleNumeriche.h"

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"

namespace orvandi {

namespace {

CasellaIlleggibile rifiutata(const CasellaGruppo& c, const DataOraNonValida& d) { return {c.nome, c.testo, d.motivo}; }

}  // namespace

std::optional<CasellaIlleggibile> DataRifiutata(const CasellaGruppo& giorno, const CasellaGruppo& mese,
                                               const CasellaGruppo& anno, double g, double m, double a) {
    const std::optional<DataOraNonValida> d = controllaData(g, m, a);
    if (!d) return std::nullopt;
    switch (d->campo) {
        case CampoDataOra::Mese: return rifiutata(mese, *d);
        case CampoDataOra::Anno: return rifiutata(anno, *d);
        default: return rifiutata(giorno, *d);
    }
}

std::optional<CasellaIlleggibile> OraRifiutata(const CasellaGruppo& ore, const CasellaGruppo& minuti,
                                              const CasellaGruppo* secondi, double h, double mi, double s) {
    const std::optional<DataOraNonValida> d = controllaOra(h, mi, secondi ? s : 0);
    if (!d) return std::nullopt;
    switch (d->campo) {
        case CampoDataOra::Minuti: return rifiutata(minuti, *d);
        case CampoDataOra::Secondi: return rifiutata(secondi ? *secondi : minuti, *d);
        default: return rifiutata(ore, *d);
    }
}

bool CasellaVuota(std::string_view testo) { return testo.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<double> LeggiNumero(std::string_view testo, bool vuotaZero) {
    if (vuotaZero && CasellaVuota(testo)) return 0.0;
    try {
        return parseLocaleNumber(testo);
    } catch (const TypeMismatch&) {
        return std::nullopt;
    }
}

namespace {

void ripara(std::vector<CasellaGruppo>& caselle) {
    for (CasellaGruppo& c : caselle)
        if (CasellaVuota(c.testo)) c.testo.assign(1, '0');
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
                esito.illeggibile = CasellaIlleggibile{c.nome, c.testo};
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
