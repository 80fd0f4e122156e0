#include "1_calc/Luna.h"

#include <cmath>
#include <utility>

#include "1_calc/MultipliAngolo.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {

// One term of the lunar series: coefficient (degrees) times the sine (or,
// for the parallax, the cosine) of d D + m M + mp M' + f F. A term with M
// once carries the factor E, with M twice E^2.
struct TermineLunare {
    double coefficiente;
    signed char d, m, mp, f;
};

constexpr TermineLunare Longitudine[50] = {
    {6.288750, 0, 0, 1, 0},
    {1.274018, 2, 0, -1, 0},
    {0.658309, 2, 0, 0, 0},
    {0.213616, 0, 0, 2, 0},
    {-0.185596, 0, 1, 0, 0},
    {-0.114336, 0, 0, 0, 2},
    {0.058793, 2, 0, -2, 0},
    {0.057212, 2, -1, -1, 0},
    {0.053320, 2, 0, 1, 0},
    {0.045874, 2, -1, 0, 0},
    {0.041024, 0, -1, 1, 0},
    {-0.034718, 1, 0, 0, 0},
    {-0.030465, 0, 1, 1, 0},
    {0.015326, 2, 0, 0, -2},
    {-0.012528, 0, 0, 1, 2},
    {-0.010980, 0, 0, -1, 2},
    {0.010674, 4, 0, -1, 0},
    {0.010034, 0, 0, 3, 0},
    {0.008548, 4, 0, -2, 0},
    {-0.007910, 2, 1, -1, 0},
    {-0.006783, 2, 1, 0, 0},
    {0.005162, -1, 0, 1, 0},
    {0.005000, 1, 1, 0, 0},
    {0.004049, 2, -1, 1, 0},
    {0.003996, 2, 0, 2, 0},
    {0.003862, 4, 0, 0, 0},
    {0.003665, 2, 0, -3, 0},
    {0.002695, 0, -1, 2, 0},
    {0.002602, -2, 0, 1, -2},
    {0.002396, 2, -1, -2, 0},
    {-0.002349, 1, 0, 1, 0},
    {0.002249, 2, -2, 0, 0},
    {-0.002125, 0, 1, 2, 0},
    {-0.002079, 0, 2, 0, 0},
    {0.002059, 2, -2, -1, 0},
    {-0.001773, 2, 0, 1, -2},
    {-0.001595, 2, 0, 0, 2},
    {0.001220, 4, -1, -1, 0},
    {-0.001110, 0, 0, 2, 2},
    {0.000892, -3, 0, 1, 0},
    {-0.000811, 2, 1, 1, 0},
    {0.000761, 4, -1, -2, 0},
    {0.000717, 0, -2, 1, 0},
    {0.000704, -2, -2, 1, 0},
    {0.000693, 2, 1, -2, 0},
    {0.000598, 2, -1, 0, -2},
    {0.000550, 4, 0, 1, 0},
    {0.000538, 0, 0, 4, 0},
    {0.000521, 4, -1, 0, 0},
    {0.000486, -1, 0, 2, 0},
};

constexpr TermineLunare Latitudine[45] = {
    {5.128189, 0, 0, 0, 1},
    {0.280606, 0, 0, 1, 1},
    {0.277693, 0, 0, 1, -1},
    {0.173238, 2, 0, 0, -1},
    {0.055413, 2, 0, -1, 1},
    {0.046272, 2, 0, -1, -1},
    {0.032573, 2, 0, 0, 1},
    {0.017198, 0, 0, 2, 1},
    {0.009267, 2, 0, 1, -1},
    {0.008823, 0, 0, 2, -1},
    {0.008247, 2, -1, 0, -1},
    {0.004323, 2, 0, -2, -1},
    {0.004200, 2, 0, 1, 1},
    {0.003372, -2, -1, 0, 1},
    {0.002472, 2, -1, -1, 1},
    {0.002222, 2, -1, 0, 1},
    {0.002072, 2, -1, -1, -1},
    {0.001877, 0, -1, 1, 1},
    {0.001828, 4, 0, -1, -1},
    {-0.001803, 0, 1, 0, 1},
    {-0.001750, 0, 0, 0, 3},
    {0.001570, 0, -1, 1, -1},
    {-0.001487, 1, 0, 0, 1},
    {-0.001481, 0, 1, 1, 1},
    {0.001417, 0, -1, -1, 1},
    {0.001350, 0, -1, 0, 1},
    {0.001330, -1, 0, 0, 1},
    {0.001106, 0, 0, 3, 1},
    {0.001020, 4, 0, 0, -1},
    {0.000833, 4, 0, -1, 1},
    {0.000781, 0, 0, 1, -3},
    {0.000670, 4, 0, -2, 1},
    {0.000606, 2, 0, 0, -3},
    {0.000597, 2, 0, 2, -1},
    {0.000492, 2, -1, 1, -1},
    {0.000450, -2, 0, 2, -1},
    {0.000439, 0, 0, 3, -1},
    {0.000423, 2, 0, 2, 1},
    {0.000422, 2, 0, -3, -1},
    {-0.000367, 2, 1, -1, 1},
    {-0.000353, 2, 1, 0, 1},
    {0.000331, 4, 0, 0, 1},
    {0.000317, 2, -1, 1, 1},
    {0.000306, 2, -2, 0, -1},
    {-0.000283, 0, 0, 1, 3},
};

// Row 1 is the constant term (every multiplier 0: the cosine is 1).
constexpr TermineLunare Parallasse[31] = {
    {0.950724, 0, 0, 0, 0},
    {0.051818, 0, 0, 1, 0},
    {0.009531, 2, 0, -1, 0},
    {0.007843, 2, 0, 0, 0},
    {0.002824, 0, 0, 2, 0},
    {0.000857, 2, 0, 1, 0},
    {0.000533, 2, -1, 0, 0},
    {0.000401, 2, -1, -1, 0},
    {0.000320, 0, -1, 1, 0},
    {-0.000271, 1, 0, 0, 0},
    {-0.000264, 0, 1, 1, 0},
    {-0.000198, 0, 0, -1, 2},
    {0.000173, 0, 0, 3, 0},
    {0.000167, 4, 0, -1, 0},
    {-0.000111, 0, 1, 0, 0},
    {0.000103, 4, 0, -2, 0},
    {-0.000084, -2, 0, 2, 0},
    {-0.000083, 2, 1, 0, 0},
    {0.000079, 2, 0, 2, 0},
    {0.000072, 4, 0, 0, 0},
    {0.000064, 2, -1, 1, 0},
    {-0.000063, 2, 1, -1, 0},
    {0.000041, 1, 1, 0, 0},
    {0.000035, 0, -1, 2, 0},
    {-0.000033, -2, 0, 3, 0},
    {-0.000030, 1, 0, 1, 0},
    {-0.000029, -2, 0, 0, 2},
    {-0.000029, 0, 1, 2, 0},
    {0.000026, 2, -2, 0, 0},
    {-0.000023, -2, 0, 1, 2},
    {0.000019, 4, -1, -1, 0},
};

// The fundamental arguments after their additive terms: L' in degrees,
// Omega in degrees, E the eccentricity factor, and the unit vectors of the
// multiples of M, M', D and F, from which the sine or cosine of every
// combination of a term is built.
struct ArgomentiLunari {
    double T;
    double Lp;
    double Omega;
    double E, E2;
    MultipliAngolo<4> D, M, Mp, F;
};

// The fundamental arguments in degrees: the polynomials, then the arguments
// (radians) of the four additive terms, whose sines the caller supplies.
struct AngoliLunari {
    double T, Lp, M, Mp, D, F, Omega;
    double xa, xv, xo, xw;
};

void polinomi(double jd, bool conLongitudineMedia, AngoliLunari& g) {
    const double T = SecoliDa1900(jd);
    const double T2 = T * T;
    const double T3 = T2 * T;
    g.T = T;
    g.Lp = conLongitudineMedia ? LongMediaLuna(jd) : 0;
    g.M = AnomaliaMediaSole(jd, T);
    g.Mp = AnomaliaMediaLuna(jd);
    g.D = Riduci360(350.737486 + 445267.1142 * T - 0.001436 * T2 + 0.0000019 * T3, 1);
    g.F = Riduci360(11.250889 + 483202.0251 * T - 0.003211 * T2 - 0.0000003 * T3, 1);
    g.Omega = Riduci360(NodoMedioLuna(jd), 1);
    g.xa = GradiInRadianti(51.2 + 20.2 * T);
    g.xv = GradiInRadianti(346.56 + 132.87 * T - 0.0091731 * T2);
    g.xo = GradiInRadianti(g.Omega);
    g.xw = GradiInRadianti(g.Omega + 275.05 - 2.3 * T);
}

// The additive terms with the sines of their arguments: L', M, M', D and F
// as the series take them (degrees).
void additivi(AngoliLunari& g, double sa, double sv, double so, double sw) {
    g.Lp = g.Lp + 0.000233 * sa + 0.003964 * sv + 0.001964 * so;
    g.M = g.M - 0.001778 * sa;
    g.Mp = g.Mp + 0.000817 * sa + 0.003964 * sv + 0.002541 * so;
    g.D = g.D + 0.002011 * sa + 0.003964 * sv + 0.001964 * so;
    g.F = g.F + 0.003964 * sv - 0.024691 * so - 0.004328 * sw;
}

void scalari(const AngoliLunari& g, ArgomentiLunari& a) {
    a.T = g.T;
    a.Lp = g.Lp;
    a.Omega = g.Omega;
    a.E = 1 - 0.002495 * g.T - 0.00000752 * (g.T * g.T);
    a.E2 = a.E * a.E;
}

void argomenti(double jd, bool conLongitudineMedia, ArgomentiLunari& a) {
    AngoliLunari g;
    polinomi(jd, conLongitudineMedia, g);
    additivi(g, std::sin(g.xa), std::sin(g.xv), std::sin(g.xo), std::sin(g.xw));
    scalari(g, a);
    a.D.imposta(GradiInRadianti(g.D));
    a.M.imposta(GradiInRadianti(g.M));
    a.Mp.imposta(GradiInRadianti(g.Mp));
    a.F.imposta(GradiInRadianti(g.F));
}

// (cos, sin) of d D + m M + mp M' + f F, the multiples multiplied in pairs
// (D with M, M' with F, then the two products). A product with the unit
// vector of the multiple 0, (1, 0), gives its other factor exactly, so it
// is skipped.
template <class X, class Y>
Versore coppia(const X& x, int kx, const Y& y, int ky) {
    if (ky == 0) return x[kx];
    if (kx == 0) return y[ky];
    return x[kx] * y[ky];
}

// The series' coefficients, their factors E and their combinations are
// known when the library is built: each term is compiled on its own, with
// only the products and the component it needs, summed in the order of the
// table. Seno picks the sine of the combination, else its cosine.
template <const auto& serie, std::size_t I, bool Seno, class Argomenti>
double termine(const Argomenti& a) {
    constexpr const TermineLunare& t = serie[I];
    const Versore x = coppia(a.D, t.d, a.M, t.m);
    const Versore y = coppia(a.Mp, t.mp, a.F, t.f);
    double v;
    if constexpr (t.mp == 0 && t.f == 0) {
        v = Seno ? x.s : x.c;
    } else if constexpr (t.d == 0 && t.m == 0) {
        v = Seno ? y.s : y.c;
    } else {
        v = Seno ? x.c * y.s + x.s * y.c : x.c * y.c - x.s * y.s;
    }
    if constexpr (t.m == 1 || t.m == -1) return t.coefficiente * a.E * v;
    if constexpr (t.m == 2 || t.m == -2) return t.coefficiente * a.E2 * v;
    if constexpr (t.d == 0 && t.m == 0 && t.mp == 0 && t.f == 0) return t.coefficiente;
    return t.coefficiente * v;
}

template <const auto& serie, bool Seno, class Argomenti, std::size_t... I>
double sommaTermini(const Argomenti& a, std::index_sequence<I...>) {
    double totale = 0;
    ((totale += termine<serie, I, Seno>(a)), ...);
    return totale;
}

template <const auto& serie, bool Seno, class Argomenti>
double somma(const Argomenti& a) {
    constexpr std::size_t K = sizeof(serie) / sizeof(serie[0]);
    return sommaTermini<serie, Seno>(a, std::make_index_sequence<K>{});
}

}  // namespace

namespace {

// The longitude and latitude series on the arguments with their additive
// terms.
void longitudineLatitudine(const ArgomentiLunari& a, double& longitudine, double& latitudine) {
    const double sommaLongitudine = somma<Longitudine, true>(a);
    longitudine = Riduci360(a.Lp + sommaLongitudine, 1);

    const double B = somma<Latitudine, true>(a);
    const double omega1 = 0.0004664 * std::cos(GradiInRadianti(a.Omega));
    const double omega2 = 0.0000754 * std::cos(GradiInRadianti(a.Omega + 275.05 - 2.3 * a.T));
    const double beta = ((1 - omega1) - omega2) * B;
    latitudine = GradiInRadianti(beta);
}

}  // namespace

void Luna(double jd, double& longitudine, double& latitudine, double& parallasse) {
    ArgomentiLunari a;
    argomenti(jd, true, a);
    longitudineLatitudine(a, longitudine, latitudine);
    parallasse = somma<Parallasse, false>(a);
}

void longitudineLatitudineLuna(double jd, double& longitudine, double& latitudine) {
    ArgomentiLunari a;
    argomenti(jd, true, a);
    longitudineLatitudine(a, longitudine, latitudine);
}

double ParallasseLuna(double jd) {
    ArgomentiLunari a;
    argomenti(jd, false, a);
    return somma<Parallasse, false>(a);
}

namespace {

// The arguments' polynomials before their reduction, and the arguments of
// the additive terms in degrees, each evaluated as ParallasseLuna evaluates
// it: the same double for the same jd. Their changes between two near
// instants are then exact differences (no turn through 0 to mend).
struct PolinomiLunari {
    double T, M, Mp, D, F, Omega, a, v, w;
};

PolinomiLunari polinomiGrezzi(double jd) {
    const double T = SecoliDa1900(jd);
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double Omega = NodoMedioLuna(jd);
    return {T,
            358.475833 + 35999.04975 * T + -0.00015 * (T * T) + -0.0000033 * (T * T * T),
            296.104608 + 477198.8491 * T + 0.009192 * (T * T) + 0.0000144 * (T * T * T),
            350.737486 + 445267.1142 * T - 0.001436 * T2 + 0.0000019 * T3,
            11.250889 + 483202.0251 * T - 0.003211 * T2 - 0.0000003 * T3,
            Omega,
            51.2 + 20.2 * T,
            346.56 + 132.87 * T - 0.0091731 * T2,
            Omega + 275.05 - 2.3 * T};
}

constexpr double RadiantiPerGrado = Pi / 180;

// What the parallax series reads of the arguments: D up to 4, M and F up to
// 2, M' up to 3.
struct ArgomentiParallasse {
    double E, E2;
    MultipliAngolo<4> D;
    MultipliAngolo<2> M;
    MultipliAngolo<3> Mp;
    MultipliAngolo<2> F;
};

// sin(x0 + d) - sin(x0) from sin and cos of x0, for |d| within 0.002
// radians (the terms left out of the series are below 1e-18).
double cambioSeno(double d, double s0, double c0) {
    const double q = d * d;
    const double seno = d + d * q * (-1.0 / 6 + q * (1.0 / 120));
    const double cosenoMenoUno = q * (-0.5 + q * (1.0 / 24));
    return s0 * cosenoMenoUno + c0 * seno;
}

}  // namespace

ParallasseVicina::ParallasseVicina(double jd0) : jd0_(jd0) {
    const PolinomiLunari p = polinomiGrezzi(jd0);
    M0_ = p.M;
    Mp0_ = p.Mp;
    D0_ = p.D;
    F0_ = p.F;
    Omega0_ = p.Omega;
    a0_ = p.a;
    v0_ = p.v;
    w0_ = p.w;
    // The fixed instant exactly as ParallasseLuna takes it.
    AngoliLunari g;
    polinomi(jd0, false, g);
    sa_ = std::sin(g.xa);
    ca_ = std::cos(g.xa);
    sv_ = std::sin(g.xv);
    cv_ = std::cos(g.xv);
    so_ = std::sin(g.xo);
    co_ = std::cos(g.xo);
    sw_ = std::sin(g.xw);
    cw_ = std::cos(g.xw);
    additivi(g, sa_, sv_, so_, sw_);
    const double xD = GradiInRadianti(g.D);
    const double xM = GradiInRadianti(g.M);
    const double xMp = GradiInRadianti(g.Mp);
    const double xF = GradiInRadianti(g.F);
    D_ = Versore{std::cos(xD), std::sin(xD)};
    M_ = Versore{std::cos(xM), std::sin(xM)};
    Mp_ = Versore{std::cos(xMp), std::sin(xMp)};
    F_ = Versore{std::cos(xF), std::sin(xF)};
}

double ParallasseVicina::operator()(double jd) const {
    if (!(std::fabs(jd - jd0_) <= 2)) return ParallasseLuna(jd);
    const PolinomiLunari p = polinomiGrezzi(jd);
    // The changes of the additive terms' sines, then of the arguments
    // (degrees), each polynomial's change an exact difference.
    const double da = cambioSeno((p.a - a0_) * RadiantiPerGrado, sa_, ca_);
    const double dv = cambioSeno((p.v - v0_) * RadiantiPerGrado, sv_, cv_);
    const double dOmega = (p.Omega - Omega0_) * RadiantiPerGrado;
    const double dO = cambioSeno(dOmega, so_, co_);
    const double dW = cambioSeno((p.w - w0_) * RadiantiPerGrado, sw_, cw_);
    const double dM = (p.M - M0_) - 0.001778 * da;
    const double dMp = (p.Mp - Mp0_) + (0.000817 * da + 0.003964 * dv + 0.002541 * dO);
    const double dD = (p.D - D0_) + (0.002011 * da + 0.003964 * dv + 0.001964 * dO);
    const double dF = (p.F - F0_) + (0.003964 * dv - 0.024691 * dO - 0.004328 * dW);
    // In two days no argument moves by more than 0.47 radians.
    const double rD = dD * RadiantiPerGrado;
    const double rM = dM * RadiantiPerGrado;
    const double rMp = dMp * RadiantiPerGrado;
    const double rF = dF * RadiantiPerGrado;
    if (!(std::fabs(rD) <= 0.5 && std::fabs(rM) <= 0.5 && std::fabs(rMp) <= 0.5 && std::fabs(rF) <= 0.5))
        return ParallasseLuna(jd);
    ArgomentiParallasse a;
    a.E = 1 - 0.002495 * p.T - 0.00000752 * (p.T * p.T);
    a.E2 = a.E * a.E;
    // (cos d, sin d) of the four changes by their series, side by side (the
    // terms left out are below 3e-17 for |d| <= 0.5).
    const double d[4] = {rD, rM, rMp, rF};
    double sn[4], cs[4];
    for (int i = 0; i < 4; ++i) {
        const double q = d[i] * d[i];
        sn[i] = d[i] + d[i] * q *
                           (-1.0 / 6 +
                            q * (1.0 / 120 +
                                 q * (-1.0 / 5040 +
                                      q * (1.0 / 362880 +
                                           q * (-1.0 / 39916800 +
                                                q * (1.0 / 6227020800.0 + q * (-1.0 / 1307674368000.0)))))));
        cs[i] = 1 + q * (-0.5 +
                         q * (1.0 / 24 +
                              q * (-1.0 / 720 +
                                   q * (1.0 / 40320 +
                                        q * (-1.0 / 3628800 +
                                             q * (1.0 / 479001600 +
                                                  q * (-1.0 / 87178291200.0 + q * (1.0 / 20922789888000.0))))))));
    }
    a.D.imposta(D_ * Versore{cs[0], sn[0]});
    a.M.imposta(M_ * Versore{cs[1], sn[1]});
    a.Mp.imposta(Mp_ * Versore{cs[2], sn[2]});
    a.F.imposta(F_ * Versore{cs[3], sn[3]});
    return somma<Parallasse, false>(a);
}

}  // namespace orvandi
