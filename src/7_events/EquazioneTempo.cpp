/*
 * Computes the equation of time in radians from the Sun's mean longitude, mean anomaly, the
 * Earth's eccentricity and the obliquity, all taken for the same Julian day. CalcolaEqT reads the
 * tool's five boxes as universal time, checks the date and the hour, builds the Julian day and
 * formats the result.
 */
#include "7_events/EquazioneTempo.h"

#include <cmath>
#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

double EquazioneDelTempo(double jd) {
    const double T = SecoliDa1900(jd);
    // L is reduced by Riduci360 before its multiples 2L and 4L are taken.
    const double L = Riduci360(LongMediaSole(jd, T), 1);
    const double e = EccentricitaTerra(jd, T);
    const double M = AnomaliaMediaSole(jd, T);
    const double eps = ObliquitaEclittica(jd);
    // The series is written in y = tan²(ε/2) instead of ε itself.
    const double t = std::tan(GradiInRadianti(eps / 2));
    const double y = t * t;
    return y * std::sin(GradiInRadianti(2 * L)) - 2 * e * std::sin(GradiInRadianti(M)) +
           4 * e * y * std::sin(GradiInRadianti(M)) * std::cos(GradiInRadianti(2 * L)) -
           0.5 * y * y * std::sin(GradiInRadianti(4 * L)) - 1.25 * e * e * std::sin(GradiInRadianti(2 * M));
}

std::string TestoEqT(double radianti) { return "EqT = " + formatNumber(radianti, "#0.######0") + " radianti"; }

const char* nomeCasella(CasellaEqT casella) {
    switch (casella) {
        case CasellaEqT::Giorno: return "Day";
        case CasellaEqT::Mese: return "Mese";
        case CasellaEqT::Anno: return "Anno";
        case CasellaEqT::Ora: return "Ora";
        case CasellaEqT::Minuti: return "Min";
    }
    return "";
}

std::string CalcolaEqT(std::string& giorno, std::string& mese, std::string& anno, std::string& ora,
                       std::string& minuti) {
    using C = CasellaEqT;
    // The boxes are read in the order year, month, day, hour, minutes, which sets which box a
    // refusal names first.
    const LetturaGruppo l = LeggiCaselle<C>(
        {{C::Anno, &anno}, {C::Mese, &mese}, {C::Giorno, &giorno}, {C::Ora, &ora}, {C::Minuti, &minuti}});
    const std::vector<double>& v = l.valori;
    ControllaDataCaselle(C::Giorno, C::Mese, C::Anno, v[2], v[1], v[0]);
    // There is no seconds box, so 0 is checked in its place.
    ControllaOraCaselle(C::Ora, C::Minuti, std::optional<C>(), v[3], v[4], 0);
    // The clock time is turned into decimal hours by GradiDecimali and divided by 24: 12:30 adds
    // about 0.520833 day to the date's Julian day.
    const double jd = GiornoGiuliano(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])) +
                      GradiDecimali(v[3], v[4], 0) / 24;
    return TestoEqT(EquazioneDelTempo(jd));
}

}  // namespace orvandi
