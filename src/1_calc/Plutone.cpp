#include "1_calc/Plutone.h"

#include <cmath>

#include "1_calc/MultipliAngolo.h"
#include "1_calc/Primitive.h"

namespace orvandi {

namespace {

// One row of the series: the argument j J + s S + p P and the sine and
// cosine coefficients of longitude and latitude (degrees) and radius
// vector (AU). A zero is a term the series does not hold.
struct RigaPlutone {
    signed char j, s, p;
    double lonSin, lonCos, latSin, latCos, raggioSin, raggioCos;
};

constexpr RigaPlutone Serie[31] = {
    {0, 0, 1, -19.977972, 19.667536, -5.323113, -15.024245, 6.623876, 6.955990},
    {0, 0, 2, 0.987114, -4.939350, 3.497557, 1.734570, -1.181808, -0.054836},
    {0, 0, 3, 0.577978, 1.226898, -1.059559, 0.299464, 0.163227, -0.139603},
    {0, 0, 4, -0.334695, -0.201966, 0.189102, -0.285383, -0.003644, 0.048144},
    {0, 0, 5, 0.130519, -0.029025, 0.014231, 0.101218, -0.006268, -0.008851},
    {0, 0, 6, -0.039851, 0.028968, -0.029164, -0.027461, 0.003111, -0.000408},
    {0, 1, -1, 0.020387, -0.009832, 0.004935, 0.011282, -0.000621, 0.002223},
    {0, 1, 0, -0.003986, -0.004954, 0.000312, -0.000128, 0.000438, 0.000450},
    {0, 1, 1, -0.005817, -0.003365, 0.002057, -0.000904, -0.000153, 0.000061},
    {0, 1, 2, -0.003903, 0.002895, 0.000019, -0.000674, -0.000003, 0.000079},
    {0, 1, 3, -0.000738, 0.003443, -0.000307, -0.000576, 0.000050, 0.000054},
    {0, 2, -2, 0.001234, 0.000472, -0.000065, 0.000039, -0.000001, -0.000022},
    {0, 2, -1, 0.001101, -0.000894, -0.000097, 0.000208, 0.000084, -0.000048},
    {0, 2, 0, 0.000625, -0.001214, 0, -0.000160, -0.000030, 0.000061},
    {1, -1, 0, 0.002485, -0.000486, -0.000177, 0.000259, 0.000026, -0.000039},
    {1, -1, 1, 0.000852, -0.001407, 0.000015, 0.000235, -0.000019, -0.000040},
    {1, 0, -3, -0.000948, 0.001073, 0.000578, -0.000293, -0.000321, 0.000042},
    {1, 0, -2, -0.002309, -0.001024, -0.000294, 0.000694, 0.000797, -0.000792},
    {1, 0, -1, 0.007047, 0.000770, 0.000156, 0.000201, -0.000004, 0.004564},
    {1, 0, 0, 0.001184, -0.000344, 0.000294, 0.000829, 0.000852, 0.000855},
    {1, 0, 1, 0.000394, -0.000055, -0.000123, -0.000031, -0.000088, -0.000082},
    {1, 0, 2, 0.000119, -0.000264, 0, 0, 0.000021, -0.000012},
    {1, 0, 3, -0.000046, -0.000156, 0, 0, -0.000014, 0.000006},
    {1, 0, 4, -0.000077, -0.000033, 0, 0, 0, 0},
    {1, 1, -3, -0.000034, -0.000026, 0, 0, 0, 0},
    {1, 1, -2, -0.000043, 0, 0, 0, 0, 0},
    {1, 1, -1, -0.000015, 0.000021, 0, 0, 0, 0},
    {2, 0, -3, 0.000010, 0.000022, 0, 0, -0.000006, 0.000001},
    {2, 0, -2, -0.000057, -0.000032, 0, 0, 0.000013, -0.000023},
    {2, 0, -1, 0.000158, -0.000043, 0, 0, 0.000025, 0.000107},
    {2, 0, 0, 0, 0, 0, 0, 0.000025, 0.000016},
};

// The series gives coordinates referred to the mean equinox and ecliptic of
// 1950.0; the chart wants those of the date. Rigorous precession of
// ecliptic coordinates (longitude degrees, latitude radians) from 1950.0 to
// jd. The longitude stays unreduced: only the change is added to it.
void precessioneDal1950(double jd, double& lon, double& lat) {
    constexpr double Epoca1950 = 2433282.4235;
    constexpr double Secondi = 1.0 / 3600;
    const double T = (Epoca1950 - 2451545.0) / 36525;  // from J2000 to 1950.0
    const double t = (jd - Epoca1950) / 36525;          // from 1950.0 to the date
    const double eta = ((47.0029 - 0.06603 * T + 0.000598 * T * T) * t +
                        (-0.03302 + 0.000598 * T) * t * t + 0.000060 * t * t * t) *
                       Secondi;
    const double polo = 174.876384 + (3289.4789 * T + 0.60622 * T * T -
                                      (869.8089 + 0.50491 * T) * t + 0.03536 * t * t) *
                                         Secondi;
    const double p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T) * t +
                      (1.11113 - 0.000042 * T) * t * t - 0.000006 * t * t * t) *
                     Secondi;
    const double e = GradiInRadianti(eta);
    const double d = GradiInRadianti(polo - lon);
    const double A = std::cos(e) * std::cos(lat) * std::sin(d) - std::sin(e) * std::sin(lat);
    const double B = std::cos(lat) * std::cos(d);
    const double C = std::cos(e) * std::sin(lat) + std::sin(e) * std::cos(lat) * std::sin(d);
    const double nuova = p + polo - RadiantiInGradi(std::atan2(A, B));
    double cambio = std::fmod(nuova - lon, 360.0);
    if (cambio > 180) cambio -= 360;
    if (cambio < -180) cambio += 360;
    lon = lon + cambio;
    lat = std::asin(C);
}

// Adds c x to the sum when the series holds the term.
void aggiungi(double& somma, double c, double x) {
    if (c != 0) somma += c * x;
}

}  // namespace

void Plutone(double jd, TipoCoordinate& eliocentriche) {
    const double T = SecoliDa1900(jd);
    const double J = Riduci360(238.74 + 3034.9057 * T, 1);
    const double S = Riduci360(267.26 + 1222.1138 * T, 1);
    const double P = Riduci360(93.48 + 144.96 * T, 1);

    // The sine and cosine of each row's argument from those of J, S and P
    // (equal, to rounding, to those of the argument reduced into 0..360).
    const MultipliAngolo<2> multipliJ(GradiInRadianti(J));
    const MultipliAngolo<2> multipliS(GradiInRadianti(S));
    const MultipliAngolo<6> multipliP(GradiInRadianti(P));
    double sommaL = 0, sommaB = 0, sommaR = 0;
    for (const RigaPlutone& r : Serie) {
        const Versore alfa = multipliJ[r.j] * multipliS[r.s] * multipliP[r.p];
        const double s = alfa.s;
        const double c = alfa.c;
        aggiungi(sommaL, r.lonSin, s);
        aggiungi(sommaL, r.lonCos, c);
        aggiungi(sommaB, r.latSin, s);
        aggiungi(sommaB, r.latCos, c);
        aggiungi(sommaR, r.raggioSin, s);
        aggiungi(sommaR, r.raggioCos, c);
    }

    double lon = 93.297471 + 144.96 * T + sommaL;
    double lat = GradiInRadianti(sommaB - 3.909434);
    precessioneDal1950(jd, lon, lat);
    eliocentriche.LongEcl = lon;
    eliocentriche.LatEcl = lat;
    eliocentriche.Raggio = 40.724725 + sommaR;
}

}  // namespace orvandi
