#include "1_calc/Sole.h"

#include <cmath>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {

// Arguments of the Sun's periodic terms: c0 + c1 T + c2 T^2 degrees.
struct ArgomentoSole {
    double c0, c1, c2;
};

constexpr ArgomentoSole ArgomentoA{153.23, 22518.7541, 0};
constexpr ArgomentoSole ArgomentoB{216.57, 45037.5082, 0};
constexpr ArgomentoSole ArgomentoC{312.69, 32964.3577, 0};
constexpr ArgomentoSole ArgomentoD{350.74, 445267.1142, -0.00144};
constexpr ArgomentoSole ArgomentoE{231.19, 20.2, 0};
constexpr ArgomentoSole ArgomentoH{353.4, 65928.7155, 0};

// The argument reduced into 0..360 degrees and converted to radians.
double argomento(const ArgomentoSole& a, double T) {
    return GradiInRadianti(Riduci360(a.c0 + a.c1 * T + a.c2 * (T * T), 1));
}

}  // namespace

double EquazioneKeplero(double e, double M) {
    // Newton's method settles in a few steps for any eccentricity the
    // theory's dates give; far outside them (an eccentricity of 1 or more)
    // it may wander for ever, so it stops after a fixed number of steps and
    // gives the last value.
    constexpr int MassimoPassi = 100;
    double E = M;
    for (int passo = 0; passo < MassimoPassi; ++passo) {
        const double prossimo = E + (M + e * std::sin(E) - E) / (1 - e * std::cos(E));
        if (std::fabs(prossimo - E) > 1e-11) {
            E = prossimo;
        } else {
            return prossimo;
        }
    }
    return E;
}

double AnomaliaVera(double e, double E) {
    const double gradi = Riduci360(E, 0);
    const double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(GradiInRadianti(gradi) / 2));
    return Riduci360(v, 0);
}

namespace {

// The geometric longitude (degrees, 0..360) and the radius vector: the mean
// elements, Kepler's equation, then the periodic terms.
void soleGeometrico(double jd, double T, double& lambda, double& R) {
    const double L = Riduci360(LongMediaSole(jd, T), 1);
    const double M = AnomaliaMediaSole(jd, T);
    const double e = EccentricitaTerra(jd, T);

    const double E = EquazioneKeplero(e, GradiInRadianti(M));
    const double v = AnomaliaVera(e, E);
    lambda = L + v - M;
    R = 1.00000023 * (1 - e * std::cos(E));

    const double A = argomento(ArgomentoA, T);
    const double B = argomento(ArgomentoB, T);
    const double C = argomento(ArgomentoC, T);
    const double D = argomento(ArgomentoD, T);
    const double E1 = argomento(ArgomentoE, T);
    const double H = argomento(ArgomentoH, T);

    lambda = Riduci360(lambda + 0.00134 * std::cos(A) + 0.00154 * std::cos(B) + 0.002 * std::cos(C) +
                           0.00179 * std::sin(D) + 0.00178 * std::sin(E1),
                       1);
    R = R + 0.00000543 * std::sin(A) + 0.00001575 * std::sin(B) + 0.00001627 * std::sin(C) +
        0.00003076 * std::cos(D) + 0.00000927 * std::sin(H);
}

// The apparent longitude: the geometric one with aberration and nutation.
double longitudineApparente(double jd, double lambda) {
    const double omega = Riduci360(NodoMedioLuna(jd), 1);
    return Riduci360(lambda - 0.00569 - 0.00479 * std::sin(GradiInRadianti(omega)), 1);
}

}  // namespace

void Sole(double jd, std::int16_t apparente, double& longitudine, double& raggio,
          double& ascensioneRetta, double& declinazione) {
    const double T = SecoliDa1900(jd);
    double lambda, R;
    soleGeometrico(jd, T, lambda, R);

    double epsilon;
    if (apparente != 0) {
        epsilon = ObliquitaEclittica(jd) + nutazioneInObliquita(jd) / 3600;
        lambda = longitudineApparente(jd, lambda);
    } else {
        epsilon = ObliquitaEclittica(jd);
    }

    longitudine = lambda;
    raggio = R;
    EclitticaInEquatoriale(GradiInRadianti(lambda), 0, GradiInRadianti(epsilon), ascensioneRetta,
                           declinazione);
}

void longitudineERaggioSole(double jd, std::int16_t apparente, double& longitudine, double& raggio) {
    double lambda, R;
    soleGeometrico(jd, SecoliDa1900(jd), lambda, R);
    longitudine = apparente != 0 ? longitudineApparente(jd, lambda) : lambda;
    raggio = R;
}

}  // namespace orvandi
