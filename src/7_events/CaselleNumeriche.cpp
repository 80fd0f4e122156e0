#include "7_events/CaselleNumeriche.h"

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"

namespace orvandi {

namespace {

[[noreturn]] void rifiuta(const std::string& casella, const DataOraNonValida& d) {
    throw CasellaRifiutata(casella, d.motivo);
}

}  // namespace

void ControllaDataCaselle(const std::string& giorno, const std::string& mese, const std::string& anno, double g,
                          double m, double a) {
    const std::optional<DataOraNonValida> d = controllaData(g, m, a);
    if (!d) return;
    switch (d->campo) {
        case CampoDataOra::Mese: rifiuta(mese, *d);
        case CampoDataOra::Anno: rifiuta(anno, *d);
        default: rifiuta(giorno, *d);
    }
}

void ControllaOraCaselle(const std::string& ore, const std::string& minuti, const std::string* secondi, double h,
                         double mi, double s) {
    const std::optional<DataOraNonValida> d = controllaOra(h, mi, secondi ? s : 0);
    if (!d) return;
    switch (d->campo) {
        case CampoDataOra::Minuti: rifiuta(minuti, *d);
        case CampoDataOra::Secondi: rifiuta(secondi ? *secondi : minuti, *d);
        default: rifiuta(ore, *d);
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

double LeggiCasella(const std::string& nome, std::string_view testo, bool vuotaZero) {
    const std::optional<double> v = LeggiNumero(testo, vuotaZero);
    if (!v) throw CasellaRifiutata::senzaNumero(nome, std::string(testo));
    return *v;
}

void ControllaMomentoCasella(const std::string& nome, double giorno, double ora) {
    if (const std::optional<DataOraNonValida> d = controllaMomento(giorno, ora)) rifiuta(nome, *d);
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
    for (;;) {
        esito.valori.clear();
        const CasellaGruppo* illeggibile = nullptr;
        for (const CasellaGruppo& c : caselle) {
            std::optional<double> v = LeggiNumero(c.testo, false);
            if (!v) {
                illeggibile = &c;
                break;
            }
            esito.valori.push_back(*v);
        }
        if (!illeggibile) return esito;
        if (esito.riparato) throw CasellaRifiutata::senzaNumero(illeggibile->nome, illeggibile->testo);
        ripara(caselle);
        esito.riparato = true;
    }
}

LetturaGruppo LeggiCaselle(std::initializer_list<CasellaDi> caselle) {
    std::vector<CasellaGruppo> gruppo;
    for (const CasellaDi& c : caselle) gruppo.push_back({c.nome, *c.testo});
    const auto riporta = [&] {
        std::size_t i = 0;
        for (const CasellaDi& c : caselle) *c.testo = gruppo[i++].testo;
    };
    try {
        const LetturaGruppo l = LeggiGruppo(gruppo);
        riporta();
        return l;
    } catch (const CasellaRifiutata&) {
        riporta();
        throw;
    }
}

}  // namespace orvandi
