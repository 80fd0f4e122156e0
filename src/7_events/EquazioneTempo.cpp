#include "7_events/EquazioneTempo.h"

#include <cmath>
#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

double EquazioneDelTempo(double jd) {
    const double T = SecoliDa1900(jd);
    const double L = Riduci360(LongMediaSole(jd, T), 1);
    const double e = EccentricitaTerra(jd, T);
    const double M = AnomaliaMediaSole(jd, T);
    const double eps = ObliquitaEclittica(jd);
    const double t = std::tan(GradiInRadianti(eps / 2));
    const double y = t * t;
    return y * std::sin(GradiInRadianti(2 * L)) - 2 * e * std::sin(GradiInRadianti(M)) +
           4 * e * y * std::sin(GradiInRadianti(M)) * std::cos(GradiInRadianti(2 * L)) -
           0.5 * y * y * std::sin(GradiInRadianti(4 * L)) - 1.25 * e * e * std::sin(GradiInRadianti(2 * M));
}

std::string TestoEqT(double radianti) { return "EqT = " + formatNumber(radianti, "#0.######0") + " radianti"; }

EsitoEqT CalcolaEqT(std::string& giorno, std::string& mese, std::string& anno, std::string& ora,
                    std::string& minuti) {
    std::vector<CasellaGruppo> caselle{
        {"Anno", anno}, {"Mese", mese}, {"Day", giorno}, {"Ora", ora}, {"Min", minuti}};
    LetturaGruppo l = LeggiGruppo(caselle);
    anno = caselle[0].testo;
    mese = caselle[1].testo;
    giorno = caselle[2].testo;
    ora = caselle[3].testo;
    minuti = caselle[4].testo;
    if (l.illeggibile) return {std::nullopt, l.illeggibile};
    const std::vector<double>& v = l.valori;
    if (auto r = DataRifiutata(caselle[2], caselle[1], caselle[0], v[2], v[1], v[0])) return {std::nullopt, r};
    if (auto r = OraRifiutata(caselle[3], caselle[4], nullptr, v[3], v[4], 0)) return {std::nullopt, r};
    const double jd = GiornoGiuliano(static_cast<float>(l.valori[0]), static_cast<float>(l.valori[1]),
                                     static_cast<float>(l.valori[2])) +
                      GradiDecimali(l.valori[3], l.valori[4], 0) / 24;
    return {TestoEqT(EquazioneDelTempo(jd)), std::nullopt};
}

}  // namespace orvandi
