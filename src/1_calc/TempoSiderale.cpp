/*
 * Computes nutation and Greenwich and local sidereal time from five mean arguments of the Sun and
 * the Moon. argomentiNutazione builds those arguments once per instant, and two series sum terms
 * over them. Nutazione returns both series and nutazioneInObliquita only the obliquity.
 * TempoSiderale adds only the longitude term when apparent, and TempoSideraleLocale shifts its
 * result by the longitude.
 */
#include "1_calc/TempoSiderale.h"

#include <cmath>

#include "1_calc/Primitive.h"

namespace orvandi {

namespace {

// The arguments of the nutation series: T, and L, L', M, M', Omega in
// radians (L and Omega unreduced).
struct ArgomentiNutazione {
    double t, l, l1, m, m1, om;
};

// T is computed once here and shared by the Sun's two arguments; the Moon's arguments read jd
// themselves.
ArgomentiNutazione argomentiNutazione(double jd) {
    const double t = SecoliDa1900(jd);
    return {t,
            GradiInRadianti(LongMediaSole(jd, t)),
            GradiInRadianti(LongMediaLuna(jd)),
            GradiInRadianti(AnomaliaMediaSole(jd, t)),
            GradiInRadianti(AnomaliaMediaLuna(jd)),
            GradiInRadianti(NodoMedioLuna(jd))};
}

// Seconds of arc; only the two largest terms carry a T correction.
double nutazioneObliquita(const ArgomentiNutazione& a) {
    const double t = a.t, l = a.l, l1 = a.l1, m = a.m, m1 = a.m1, om = a.om;
    double eps = (9.21 + 0.00091 * t) * std::cos(om);
    eps += (0.5522 - 0.00029 * t) * std::cos(2 * l);
    eps += -0.0904 * std::cos(2 * om);
    eps += 0.0884 * std::cos(2 * l1);
    eps += 0.0216 * std::cos(2 * l + m);
    eps += 0.0183 * std::cos(2 * l1 - om);
    eps += 0.0113 * std::cos(2 * l1 + m1);
    eps += -0.0093 * std::cos(2 * l - m);
    eps += -0.0066 * std::cos(2 * l - om);
    return eps;
}

}  // namespace

namespace {

// Seconds of arc, summing the thirteen terms the header counts.
double nutazioneLongitudine(const ArgomentiNutazione& a) {
    const double t = a.t, l = a.l, l1 = a.l1, m = a.m, m1 = a.m1, om = a.om;
    double psi = -(17.2327 + 0.01737 * t) * std::sin(om);
    psi += -(1.2729 + 0.00013 * t) * std::sin(2 * l);
    psi += 0.2088 * std::sin(2 * om);
    psi += -0.2037 * std::sin(2 * l1);
    psi += (0.1261 - 0.00031 * t) * std::sin(m);
    psi += 0.0675 * std::sin(m1);
    psi += -(0.0497 - 0.00012 * t) * std::sin(2 * l + m);
    psi += -0.0342 * std::sin(2 * l1 - om);
    psi += -0.0261 * std::sin(2 * l1 + m1);
    psi += 0.0214 * std::sin(2 * l - m);
    psi += -0.0149 * std::sin(2 * l - 2 * l1 + m1);
    psi += 0.0124 * std::sin(2 * l - om);
    psi += 0.0114 * std::sin(2 * l1 - m1);
    return psi;
}

}  // namespace

void Nutazione(double jd, double& deltaPsi, double& deltaEps) {
    const ArgomentiNutazione a = argomentiNutazione(jd);
    deltaPsi = nutazioneLongitudine(a);
    deltaEps = nutazioneObliquita(a);
}

double nutazioneInObliquita(double jd) { return nutazioneObliquita(argomentiNutazione(jd)); }

double TempoSiderale(double jd, double ut, std::int16_t apparente) {
    const double t = SecoliDa1900(jd);
    // Mean sidereal time at 0 h of the date, in hours; T of about 1 gives roughly 2406.7, which
    // fmod brings to about 6.7.
    double s0 = 6.6460656 + 2400.051262 * t + 0.00002581 * (t * t);
    // Into [0, 24) by whole multiples of 24 (fmod is exact).
    s0 = std::fmod(s0, 24.0);
    if (s0 < 0) s0 = s0 + 24;
    if (s0 >= 24) s0 = 0;  // a tiny negative value rounded up to 24
    const double s = s0 + 1.002737908 * ut;
    if (apparente == 0) return s;
    // Only the nutation in longitude enters.
    const double deltaPsi = nutazioneLongitudine(argomentiNutazione(jd + ut / 24));
    const double eps0 = ObliquitaEclittica(jd);
    // deltaPsi in seconds of arc times cos(eps) gives the equation of the equinoxes; 54000 = 3600
    // × 15 turns it into hours. For example, -17" times 0.917 gives about -0.00029 h.
    return s + deltaPsi * std::cos(GradiInRadianti(eps0)) / 54000;
}

double TempoSideraleLocale(double ut1, double ut2, double jd, std::int16_t apparente, double lon) {
    const double ut = ut1 + ut2;
    // Longitude is West positive, so subtracting it moves east. For example, s = 5 and lon = -2
    // gives 7.
    double x = TempoSiderale(jd, ut, apparente) - lon;
    if (x >= 24) x = x - 24;
    if (x < 0) x = x + 24;
    return x;
}

}  // namespace orvandi
