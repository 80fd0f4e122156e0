#include "1_calc/Pianeti.h"

#include <array>
#include <cmath>
#include <utility>

#include "1_calc/MultipliAngolo.h"
#include "1_calc/Primitive.h"
#include "1_calc/Sole.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {

std::int16_t segno(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Mars: coefficient times the cosine of kM M + kM2 M2 + kM4 M4 + kM5 M5 + c
// (degrees), with M the Sun's mean anomaly and M2, M4, M5 those of Venus,
// Mars and Jupiter.
struct TermineMarte {
    double coefficiente;
    signed char kM, kM2, kM4, kM5;
    double costante;
};

constexpr TermineMarte MarteLongitudine[] = {
    {0.00705, 0, 0, -1, 1, -48.958},
    {0.00607, 0, 0, -1, 2, -188.35},
    {0.00445, 0, 0, -2, 2, -191.897},
    {0.00388, 1, 0, -2, 0, 20.495},
    {0.00238, 1, 0, -1, 0, 35.097},
    {0.00204, 2, 0, -3, 0, 158.638},
    {0.00177, 0, -1, 3, 0, -57.602},
    {0.00136, 2, 0, -4, 0, 154.093},
    {0.00104, 0, 0, 0, 1, 17.618},
};

constexpr TermineMarte MarteRaggio[] = {
    {0.000053227, 0, 0, -1, 1, 41.1306},
    {0.000050989, 0, 0, -2, 2, -101.9847},
    {0.000038278, 0, 0, -1, 2, -98.3292},
    {0.000015996, 1, 0, -1, 0, -55.555},
    {0.000014764, 2, 0, -3, 0, 68.622},
    {0.000008966, 0, 0, -2, 1, 43.615},
    {0.000007914, 0, 0, -2, 3, -139.737},
    {0.000007004, 0, 0, -3, 2, -102.888},
    {0.00000662, 1, 0, -2, 0, 113.202},
    {0.00000493, 0, 0, -3, 3, -76.243},
    {0.000004693, 3, 0, -5, 0, 190.603},
    {0.000004571, 2, 0, -4, 0, 244.702},
    {0.000004409, 0, 0, -1, 3, -115.828},
};

// The unit vectors of the terms' constant phases, computed once.
template <std::size_t K>
const Versore* fasi(const TermineMarte (&serie)[K]) {
    static const auto tabella = [&serie] {
        std::array<Versore, K> f;
        for (std::size_t i = 0; i < K; ++i) {
            const double x = GradiInRadianti(serie[i].costante);
            f[i] = Versore{std::cos(x), std::sin(x)};
        }
        return f;
    }();
    return tabella.data();
}

// The cosine of each term's argument from those of the anomalies (equal, to
// rounding, to the cosine of the argument formed in degrees).
// (cos, sin) of kx x + ky y from the multiples of x and y; a product with
// the unit vector of the multiple 0, (1, 0), gives its other factor
// exactly, so it is skipped.
template <class X, class Y>
Versore coppia(const X& x, int kx, const Y& y, int ky) {
    if (ky == 0) return x[kx];
    if (kx == 0) return y[ky];
    return x[kx] * y[ky];
}

// One Mars term, compiled on its own with only the products it needs.
template <const auto& serie, std::size_t I>
double termineMarte(const MultipliAngolo<3>& M, const MultipliAngolo<3>& M2, const MultipliAngolo<5>& M4,
                    const MultipliAngolo<3>& M5, const Versore& fase) {
    constexpr const TermineMarte& t = serie[I];
    Versore x;
    if constexpr (t.kM == 0 && t.kM2 == 0) {
        x = coppia(M4, t.kM4, M5, t.kM5);
    } else if constexpr (t.kM4 == 0 && t.kM5 == 0) {
        x = coppia(M, t.kM, M2, t.kM2);
    } else {
        x = coppia(M, t.kM, M2, t.kM2) * coppia(M4, t.kM4, M5, t.kM5);
    }
    return t.coefficiente * (x.c * fase.c - x.s * fase.s);
}

template <const auto& serie, std::size_t... I>
double sommaMarte(const MultipliAngolo<3>& M, const MultipliAngolo<3>& M2, const MultipliAngolo<5>& M4,
                  const MultipliAngolo<3>& M5, std::index_sequence<I...>) {
    const Versore* fase = fasi(serie);
    double totale = 0;
    ((totale += termineMarte<serie, I>(M, M2, M4, M5, fase[I])), ...);
    return totale;
}

template <const auto& serie>
double sommaMarte(const MultipliAngolo<3>& M, const MultipliAngolo<3>& M2, const MultipliAngolo<5>& M4,
                  const MultipliAngolo<3>& M5) {
    constexpr std::size_t K = sizeof(serie) / sizeof(serie[0]);
    return sommaMarte<serie>(M, M2, M4, M5, std::make_index_sequence<K>{});
}

// Saturn, Uranus and Neptune: one row is the sum of one or more products
// (c0 + c1 nu + c2 nu^2) f1(x1) f2(x2), where each f is a sine, a cosine or
// 1 and each x a combination k a + k' a' (degrees) of the arguments below.
enum Argomento : unsigned char { S, Zeta, Eta, Theta, G, Q, NumeroArgomenti };
enum Funzione : unsigned char { Uno, Seno, Coseno };

struct Fattore {
    Funzione f;
    signed char k1;
    Argomento a1;
    signed char k2;
    Argomento a2;
};

struct Prodotto {
    short riga;
    double c0, c1, c2;
    Fattore f1, f2;
};

constexpr Fattore sn(int k, Argomento a) { return {Seno, static_cast<signed char>(k), a, 0, S}; }
constexpr Fattore cs(int k, Argomento a) { return {Coseno, static_cast<signed char>(k), a, 0, S}; }
constexpr Fattore sn2(int k1, Argomento a1, int k2, Argomento a2) {
    return {Seno, static_cast<signed char>(k1), a1, static_cast<signed char>(k2), a2};
}
constexpr Fattore cs2(int k1, Argomento a1, int k2, Argomento a2) {
    return {Coseno, static_cast<signed char>(k1), a1, static_cast<signed char>(k2), a2};
}
constexpr Fattore uno{Uno, 0, S, 0, S};

// Saturn, latitude (degrees); zeta = Q - P.
constexpr Prodotto SaturnoLatitudine[] = {
    {1, 0.000747, 0, 0, cs(1, Zeta), sn(1, Q)},
    {2, 0.001069, 0, 0, cs(1, Zeta), cs(1, Q)},
    {3, 0.002108, 0, 0, sn(2, Zeta), sn(2, Q)},
    {4, 0.001261, 0, 0, cs(2, Zeta), sn(2, Q)},
    {5, 0.001236, 0, 0, sn(2, Zeta), cs(2, Q)},
    {6, -0.002075, 0, 0, cs(2, Zeta), cs(2, Q)},
};

// Uranus, longitude; zeta = S - P, eta = S - Q, theta = G - S.
constexpr Prodotto UranoLongitudine[] = {
    {1, 0.010122, -0.000988, 0, sn2(1, S, 1, Eta), uno},
    {2, -0.038581, 0.002031, -0.00191, cs2(1, S, 1, Eta), uno},
    {3, 0.034964, -0.001038, 0.000868, cs2(2, S, 1, Eta), uno},
    {4, 0.005594, 0, 0, sn2(1, S, 3, Theta), uno},
    {5, -0.014808, 0, 0, sn(1, Zeta), uno},
    {6, -0.005794, 0, 0, sn(1, Eta), uno},
    {7, 0.002347, 0, 0, cs(1, Eta), uno},
    {8, 0.009872, 0, 0, sn(1, Theta), uno},
    {9, 0.008803, 0, 0, sn(2, Theta), uno},
    {10, -0.004308, 0, 0, sn(3, Theta), uno},
};

// Uranus, radius vector.
constexpr Prodotto UranoRaggio[] = {
    {1, -0.025948, 0, 0, uno, uno},
    {2, 0.004985, 0, 0, cs(1, Zeta), uno},
    {3, -0.00123, 0, 0, cs(1, S), uno},
    {4, 0.003354, 0, 0, cs(1, Eta), uno},
    {5, 0.005975, 0, 0, cs(1, S), sn(1, Eta)},
    {5, -0.001165, 0, 0, sn(1, S), sn(1, Eta)},
    {5, 0.001388, 0, 0, cs(2, S), sn(1, Eta)},
    {6, 0.005702, 0, 0, sn(1, S), cs(1, Eta)},
    {6, 0.001351, 0, 0, cs(1, S), cs(1, Eta)},
    {6, 0.001388, 0, 0, sn(2, S), cs(1, Eta)},
    {7, 0.000904, 0, 0, cs(2, Theta), uno},
    {8, 0.000984, 0, 0, cs(1, Theta), uno},
    {8, -0.000984, 0, 0, cs(3, Theta), uno},
};

// Neptune, longitude; zeta = G - P, eta = G - Q, theta = G - S.
constexpr Prodotto NettunoLongitudine[] = {
    {1, -0.009556, 0, 0, sn(1, Zeta), uno},
    {2, -0.005178, 0, 0, sn(1, Eta), uno},
    {3, 0.002572, 0, 0, sn(2, Theta), uno},
    {4, -0.002972, 0, 0, cs(2, Theta), sn(1, G)},
    {5, -0.002833, 0, 0, sn(2, Theta), cs(1, G)},
};

// Neptune, radius vector; zeta = G - P, eta = G - Q, theta = G - S.
constexpr Prodotto NettunoRaggio[] = {
    {1, -0.040596, 0, 0, uno, uno},
    {2, 0.004992, 0, 0, cs(1, Zeta), uno},
    {3, 0.002744, 0, 0, cs(1, Eta), uno},
    {4, 0.002044, 0, 0, cs(1, Theta), uno},
    {5, 0.001051, 0, 0, cs(2, Theta), uno},
};

// The unit vectors of the multiples of the arguments (degrees) a planet's
// rows use, from which each factor is built (equal, to rounding, to the
// sine or cosine of the combination formed in degrees).
class Fattori {
public:
    Fattori(const double (&argomenti)[NumeroArgomenti], unsigned usati) {
        for (int a = 0; a < NumeroArgomenti; ++a)
            if (usati & (1u << a)) multipli_[a].imposta(GradiInRadianti(argomenti[a]));
    }

    double operator()(const Fattore& f) const {
        if (f.f == Uno) return 1;
        Versore u = multipli_[f.a1][f.k1];
        if (f.k2 != 0) u = u * multipli_[f.a2][f.k2];
        return f.f == Seno ? u.s : u.c;
    }

private:
    MultipliAngolo<3> multipli_[NumeroArgomenti];
};

constexpr unsigned bit(Argomento a) { return 1u << a; }

// One product of a row, compiled on its own: a coefficient without its nu
// and nu^2 parts (both 0) is the constant itself, exactly as the sum would
// give it.
template <const auto& serie, std::size_t I>
double prodotto(double nu, const Fattori& fattore) {
    constexpr const Prodotto& p = serie[I];
    double v;
    if constexpr (p.c1 == 0 && p.c2 == 0)
        v = p.c0;
    else
        v = p.c0 + p.c1 * nu + p.c2 * (nu * nu);
    if constexpr (p.f1.f != Uno) v = v * fattore(p.f1);
    if constexpr (p.f2.f != Uno) v = v * fattore(p.f2);
    return v;
}

// Adds product I to its row; a new row first adds the finished one to the
// total.
template <const auto& serie, std::size_t I>
void aggiungiProdotto(double nu, const Fattori& fattore, double& totale, double& valoreRiga) {
    if constexpr (I > 0 && serie[I].riga != serie[I - 1].riga) {
        totale += valoreRiga;
        valoreRiga = 0;
    }
    valoreRiga += prodotto<serie, I>(nu, fattore);
}

template <const auto& serie, std::size_t... I>
double sommaRighe(double nu, const Fattori& fattore, std::index_sequence<I...>) {
    double totale = 0;
    double valoreRiga = 0;
    (aggiungiProdotto<serie, I>(nu, fattore, totale, valoreRiga), ...);
    return totale + valoreRiga;
}

// Sums the rows in order; the products of one row are added up first.
template <const auto& serie>
double sommaRighe(double nu, const Fattori& fattore) {
    constexpr std::size_t K = sizeof(serie) / sizeof(serie[0]);
    return sommaRighe<serie>(nu, fattore, std::make_index_sequence<K>{});
}

}  // namespace

void PerturbazioniPianeta(double jd, std::int16_t codice, double& dLong, double& dLat,
                          double& dRaggio) {
    dLong = 0;
    dLat = 0;
    dRaggio = 0;
    if (codice == 4) {
        const double T = SecoliDa1900(jd);
        const double M = AnomaliaMediaSole(jd, T);
        TipoElementi scarto;
        double M2 = 0, M4 = 0, M5 = 0;
        ElementiOrbitali(jd, 2, 0, scarto, M2);
        ElementiOrbitali(jd, 4, 0, scarto, M4);
        ElementiOrbitali(jd, 5, 0, scarto, M5);
        const MultipliAngolo<3> multipliM(GradiInRadianti(M));
        const MultipliAngolo<3> multipliM2(GradiInRadianti(M2));
        const MultipliAngolo<5> multipliM4(GradiInRadianti(M4));
        const MultipliAngolo<3> multipliM5(GradiInRadianti(M5));
        dLong = sommaMarte<MarteLongitudine>(multipliM, multipliM2, multipliM4, multipliM5);
        dRaggio = sommaMarte<MarteRaggio>(multipliM, multipliM2, multipliM4, multipliM5);
        return;
    }
    if (codice != 6 && codice != 7 && codice != 8) return;

    // The arguments of the date (not of 1900 January 0.5 whatever the date).
    double nu, P, Qs, Ss, Gs;
    LongMediePianeti(SecoliDa1900(jd), nu, P, Qs, Ss, Gs);
    double argomenti[NumeroArgomenti];
    argomenti[S] = Ss;
    argomenti[G] = Gs;
    argomenti[Q] = Qs;
    if (codice == 6) {
        argomenti[Zeta] = Qs - P;
        argomenti[Eta] = 0;
        argomenti[Theta] = 0;
        // The series is in degrees; the latitude travels in radians.
        const Fattori fattori(argomenti, bit(Zeta) | bit(Q));
        dLat = GradiInRadianti(sommaRighe<SaturnoLatitudine>(nu, fattori));
        return;
    }
    argomenti[Theta] = Gs - Ss;
    if (codice == 7) {
        // Uranus and the planets that perturb it: Jupiter, Saturn, Neptune.
        argomenti[Zeta] = Ss - P;
        argomenti[Eta] = Ss - Qs;
        const Fattori fattori(argomenti, bit(S) | bit(Zeta) | bit(Eta) | bit(Theta));
        dLong = sommaRighe<UranoLongitudine>(nu, fattori);
        dRaggio = sommaRighe<UranoRaggio>(nu, fattori);
    } else {
        // Neptune and the planets that perturb it: Jupiter, Saturn, Uranus.
        argomenti[Zeta] = Gs - P;
        argomenti[Eta] = Gs - Qs;
        const Fattori fattori(argomenti, bit(Zeta) | bit(Eta) | bit(Theta) | bit(G));
        dLong = sommaRighe<NettunoLongitudine>(nu, fattori);
        dRaggio = sommaRighe<NettunoRaggio>(nu, fattori);
    }
}

void CoordinateEliocentriche(double jd, std::int16_t codice, std::int16_t perturbazioni,
                             const TipoElementi& elementi, double anomaliaMedia,
                             TipoCoordinate& eliocentriche) {
    const double e = elementi.Eccentricita;
    const double E = EquazioneKeplero(e, GradiInRadianti(anomaliaMedia));
    const double v = AnomaliaVera(e, E);
    const double u = Riduci360(v + elementi.LongMedia - anomaliaMedia - elementi.LongNodo, 1);
    const double uRad = GradiInRadianti(u);
    const double iRad = GradiInRadianti(elementi.Inclinazione);
    const double Y = std::cos(iRad) * std::sin(uRad);
    const double X = std::cos(uRad);
    const double angolo = Riduci360(Quadrante(segno(Y), segno(X), std::atan(Y / X)), 0);
    double lon = Riduci360(angolo + elementi.LongNodo, 1);
    double lat = ArcoSeno(std::sin(uRad) * std::sin(iRad));
    double r = elementi.SemiAsse * (1 - e * std::cos(E));
    if (perturbazioni != 0) {
        double dLong, dLat, dRaggio;
        PerturbazioniPianeta(jd, codice, dLong, dLat, dRaggio);
        lon += dLong;
        lat += dLat;
        r += dRaggio;
    }
    eliocentriche.LongEcl = lon;
    eliocentriche.LatEcl = lat;
    eliocentriche.Raggio = r;
}

double longitudineGeocentricaDalSole(double lonSole, double raggioSole, const TipoCoordinate& eliocentriche) {
    const double l = eliocentriche.LongEcl;
    const double b = eliocentriche.LatEcl;
    const double r = eliocentriche.Raggio;
    const double differenza = GradiInRadianti(l - lonSole);
    const double N = r * std::cos(b) * std::sin(differenza);
    const double D = r * std::cos(b) * std::cos(differenza) + raggioSole;
    const double angolo = Riduci360(Quadrante(segno(N), segno(D), std::atan(N / D)), 0);
    return Riduci360(angolo + lonSole, 1);
}

void geocentricoDalSole(double lonSole, double raggioSole, const TipoCoordinate& eliocentriche,
                        TipoCoordinate& geocentriche, double* elongazione) {
    const double l = eliocentriche.LongEcl;
    const double b = eliocentriche.LatEcl;
    const double r = eliocentriche.Raggio;
    const double differenza = GradiInRadianti(l - lonSole);
    const double N = r * std::cos(b) * std::sin(differenza);
    const double D = r * std::cos(b) * std::cos(differenza) + raggioSole;
    const double z = r * std::sin(b);
    const double angolo = Riduci360(Quadrante(segno(N), segno(D), std::atan(N / D)), 0);
    const double lon = Riduci360(angolo + lonSole, 1);
    const double delta = std::sqrt(N * N + D * D + z * z);
    const double lat = ArcoSeno(z / delta);
    geocentriche.LongEcl = lon;
    geocentriche.Raggio = delta;
    geocentriche.LatEcl = lat;
    if (elongazione)
        *elongazione = DistanzaAngolare(GradiInRadianti(lonSole), 0, GradiInRadianti(lon), lat);
}

void Geocentriche(double jd, std::int16_t /*codice*/, std::int16_t apparente,
                  const TipoCoordinate& eliocentriche, TipoCoordinate& geocentriche,
                  double& elongazione) {
    double lonSole, raggioSole;
    longitudineERaggioSole(jd, apparente, lonSole, raggioSole);
    geocentricoDalSole(lonSole, raggioSole, eliocentriche, geocentriche, &elongazione);
}

}  // namespace orvandi
