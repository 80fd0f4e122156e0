/*
 * Computes a planet's orbital elements and mean anomaly at a Julian day from cubic polynomials in
 * T, the centuries given by SecoliDa1900. On request it adds perturbations. Venus gets one sine
 * term. Mars gets a term built from the unperturbed mean anomalies of Mars and Jupiter, found by
 * calling itself with perturbations off, and the Sun's mean anomaly. Jupiter to Neptune get four
 * sums of periodic-term tables. Those sums are unrolled at compile time through somme, somma,
 * sommaTermini and termine. They read sines and cosines that Fattori works out once per call, only
 * for the arguments the planet's mask in ArgomentiEsterni names.
 */
#include "1_calc/ElementiOrbitali.h"

#include <cmath>
#include <utility>

#include "1_calc/MultipliAngolo.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {

// Mean elements: c0 + c1 T + c2 T^2 + c3 T^3 for L, a, e, i, perihelion and
// node, by planet code (index 0 is Mercury; the Earth's row is unused).
struct Polinomio {
    // Coefficients of the constant, linear, square and cubic terms in T.
    double c0, c1, c2, c3;
};

// Indexed as Elementi[codice - 1][k], with k in the order L, a, e, i, perihelion, node. The
// Earth's zero row is never read because code 3 returns before the lookup.
constexpr Polinomio Elementi[8][6] = {
    {   // 1 Mercury
        {178.179078, 149474.07078, 0.0003011, 0},
        {0.3870986, 0, 0, 0},
        {0.20561421, 0.00002046, -0.00000003, 0},
        {7.002881, 0.0018608, -0.0000183, 0},
        {28.753753, 0.3702806, 0.0001208, 0},
        {47.145944, 1.1852083, 0.0001739, 0},
    },
    {   // 2 Venus
        {342.767053, 58519.21191, 0.0003097, 0},
        {0.7233316, 0, 0, 0},
        {0.00682069, -0.00004774, 0.000000091, 0},
        {3.393631, 0.0010058, -0.000001, 0},
        {54.384186, 0.5081861, -0.0013864, 0},
        {75.779647, 0.89985, 0.00041, 0},
    },
    {   // 3 Earth: no elements
        {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    },
    {   // 4 Mars
        {293.737334, 19141.69551, 0.0003107, 0},
        {1.5236883, 0, 0, 0},
        {0.0933129, 0.000092064, -0.000000077, 0},
        {1.850333, -0.000675, 0.0000126, 0},
        {285.431761, 1.0697667, 0.0001313, 0.00000414},
        {48.786442, 0.7709917, -0.0000014, -0.00000533},
    },
    {   // 5 Jupiter
        {238.049257, 3036.301986, 0.0003347, -0.00000165},
        {5.202561, 0, 0, 0},
        {0.04833475, 0.00016418, -0.0000004676, -0.0000000017},
        {1.308736, -0.0056961, 0.0000039, 0},
        {273.277558, 0.5994317, 0.00070405, 0.00000508},
        {99.443414, 1.01053, 0.00035222, -0.00000851},
    },
    {   // 6 Saturn
        {266.564377, 1223.509884, 0.0003245, -0.0000058},
        {9.554747, 0, 0, 0},
        {0.05589232, -0.0003455, -0.000000728, 0.00000000074},
        {2.492519, -0.0039189, -0.00001549, 0.00000004},
        {338.3078, 1.0852207, 0.00097854, 0.00000992},
        {112.790414, 0.8731951, -0.00015218, -0.00000531},
    },
    {   // 7 Uranus
        {244.19747, 429.863546, 0.000316, -0.0000006},
        {19.21814, 0, 0, 0},
        {0.0463444, -0.00002658, 0.000000077, 0},
        {0.772464, 0.0006253, 0.0000395, 0},
        {98.071581, 0.985765, -0.0010745, -0.00000061},
        {73.477111, 0.4986678, 0.0013117, 0},
    },
    {   // 8 Neptune
        {84.457994, 219.885914, 0.0003205, -0.0000006},
        {30.10957, 0, 0, 0},
        {0.00899704, 0.00000633, -0.000000002, 0},
        {1.779242, -0.0095436, -0.0000091, 0},
        {276.045975, 0.3256394, 0.00014095, 0.000004113},
        {130.681389, 1.098935, 0.00024987, -0.000004718},
    },
};

// Takes T² and T³ ready-made so the six polynomials of one planet share them. For example,
// Mercury's semi-major axis row has only c0, so it gives 0.3870986 for any T.
double valuta(const Polinomio& p, double T, double T2, double T3) {
    return p.c0 + p.c1 * T + p.c2 * T2 + p.c3 * T3;
}

// Periodic terms of Jupiter to Neptune: (c0 + c1 nu + c2 nu^2) times up to
// two factors, each the sine or cosine of a whole multiple of an argument.
enum Argomento : unsigned char { V, W, Zeta, Psi, Q, H, NumeroArgomenti };
// Uno appears only in N, the absent second factor, and termine drops such a factor at compile
// time, so the factor table is never consulted for it.
enum Funzione : unsigned char { Uno, Seno, Coseno };

// One factor of a term: the function f, applied to k times the argument a. The tables use
// multiples from 1 to 5.
struct Fattore {
    Funzione f;
    signed char k;
    Argomento a;
};

// A term is (c0 + c1·nu + c2·nu²) times f1, times f2 when f2 is not N. f1 is always a sine or a
// cosine.
struct Termine {
    double c0, c1, c2;
    Fattore f1, f2;
};

// Builders that keep the tables short, so S(2, Zeta) means the sine of twice Zeta. k is narrowed
// to signed char.
constexpr Fattore S(int k, Argomento a) { return {Seno, static_cast<signed char>(k), a}; }
constexpr Fattore C(int k, Argomento a) { return {Coseno, static_cast<signed char>(k), a}; }
// Placeholder second factor; its k and argument are never read.
constexpr Fattore N{Uno, 0, V};

// Jupiter
constexpr Termine GioveA[] = {
    {0.331364, -0.010281, -0.004692, S(1, V), N},
    {0.003228, -0.064436, 0.002075, C(1, V), N},
    {-0.003083, -0.000275, 0.000489, S(2, V), N},
    {0.002472, 0, 0, S(1, W), N},
    {0.013619, 0, 0, S(1, Zeta), N},
    {0.018472, 0, 0, S(2, Zeta), N},
    {0.006717, 0, 0, S(3, Zeta), N},
    {0.002775, 0, 0, S(4, Zeta), N},
    {0.007275, -0.001253, 0, S(1, Zeta), S(1, Q)},
    {0.006417, 0, 0, S(2, Zeta), S(1, Q)},
    {0.002439, 0, 0, S(3, Zeta), S(1, Q)},
    {-0.033839, -0.001125, 0, C(1, Zeta), S(1, Q)},
    {-0.003767, 0, 0, C(2, Zeta), S(1, Q)},
    {-0.035681, -0.001208, 0, S(1, Zeta), C(1, Q)},
    {-0.004261, 0, 0, S(2, Zeta), C(1, Q)},
    {0.002178, 0, 0, C(1, Q), N},
    {-0.006333, 0.001161, 0, C(1, Zeta), C(1, Q)},
    {-0.006675, 0, 0, C(2, Zeta), C(1, Q)},
    {-0.002664, 0, 0, C(3, Zeta), C(1, Q)},
    {-0.002572, 0, 0, S(1, Zeta), S(2, Q)},
    {-0.003567, 0, 0, S(2, Zeta), S(2, Q)},
    {0.002094, 0, 0, C(1, Zeta), C(2, Q)},
    {0.003342, 0, 0, C(2, Zeta), C(2, Q)},
};

// Jupiter's change in eccentricity, added to e after B has been divided by the unperturbed e.
constexpr Termine GioveE[] = {
    {0.0003606, 0.000013, -0.0000043, S(1, V), N},
    {0.0001289, -0.000058, 0, C(1, V), N},
    {-0.0006764, 0, 0, S(1, Zeta), S(1, Q)},
    {-0.000111, 0, 0, S(2, Zeta), S(1, Q)},
    {-0.0000224, 0, 0, S(3, Zeta), S(1, Q)},
    {-0.0000204, 0, 0, S(1, Q), N},
    {0.0001284, 0.0000116, 0, C(1, Zeta), S(1, Q)},
    {0.0000188, 0, 0, C(2, Zeta), S(1, Q)},
    {0.0000146, 0.000013, 0, S(1, Zeta), C(1, Q)},
    {0.0000224, 0, 0, S(2, Zeta), C(1, Q)},
    {-0.0000817, 0, 0, C(1, Q), N},
    {0.0006074, 0, 0, C(1, Zeta), C(1, Q)},
    {0.0000992, 0, 0, C(2, Zeta), C(1, Q)},
    {0.0000508, 0, 0, C(3, Zeta), C(1, Q)},
    {0.000023, 0, 0, C(4, Zeta), C(1, Q)},
    {0.0000108, 0, 0, C(5, Zeta), C(1, Q)},
    {-0.0000956, -0.0000073, 0, S(1, Zeta), S(2, Q)},
    {0.0000448, 0, 0, S(2, Zeta), S(2, Q)},
    {0.0000137, 0, 0, S(3, Zeta), S(2, Q)},
    {-0.0000997, 0.0000108, 0, C(1, Zeta), S(2, Q)},
    {0.000048, 0, 0, C(2, Zeta), S(2, Q)},
    {0.0000148, 0, 0, C(3, Zeta), S(2, Q)},
    {-0.0000956, 0.0000099, 0, S(1, Zeta), C(2, Q)},
    {0.000049, 0, 0, S(2, Zeta), C(2, Q)},
    {0.0000158, 0, 0, S(3, Zeta), C(2, Q)},
    {0.0000179, 0, 0, C(2, Q), N},
    {0.0001024, 0.0000075, 0, C(1, Zeta), C(2, Q)},
    {-0.0000437, 0, 0, C(2, Zeta), C(2, Q)},
    {-0.0000132, 0, 0, C(3, Zeta), C(2, Q)},
};

// Jupiter's B sum, which enters the mean anomaly as −B/e.
constexpr Termine GioveB[] = {
    {0.007192, -0.003147, 0, S(1, V), N},
    {-0.020428, -0.000675, 0.000197, C(1, V), N},
    {0.007269, 0.000672, 0, S(1, Zeta), S(1, Q)},
    {-0.004344, 0, 0, S(1, Q), N},
    {0.034036, 0, 0, C(1, Zeta), S(1, Q)},
    {0.005614, 0, 0, C(2, Zeta), S(1, Q)},
    {0.002964, 0, 0, C(3, Zeta), S(1, Q)},
    {0.037761, 0, 0, S(1, Zeta), C(1, Q)},
    {0.006158, 0, 0, S(2, Zeta), C(1, Q)},
    {-0.006603, 0, 0, C(1, Zeta), C(1, Q)},
    {-0.005356, 0, 0, S(1, Zeta), S(2, Q)},
    {0.002722, 0, 0, S(2, Zeta), S(2, Q)},
    {0.004483, 0, 0, C(1, Zeta), S(2, Q)},
    {-0.002642, 0, 0, C(2, Zeta), S(2, Q)},
    {0.004403, 0, 0, S(1, Zeta), C(2, Q)},
    {-0.002536, 0, 0, S(2, Zeta), C(2, Q)},
    {0.005547, 0, 0, C(1, Zeta), C(2, Q)},
    {-0.002689, 0, 0, C(2, Zeta), C(2, Q)},
};

// Jupiter's change in semi-major axis, added to a.
constexpr Termine GioveDA[] = {
    {-0.000263, 0, 0, C(1, V), N},
    {0.000205, 0, 0, C(1, Zeta), N},
    {0.000693, 0, 0, C(2, Zeta), N},
    {0.000312, 0, 0, C(3, Zeta), N},
    {0.000147, 0, 0, C(4, Zeta), N},
    {0.000299, 0, 0, S(1, Zeta), S(1, Q)},
    {0.000181, 0, 0, C(2, Zeta), S(1, Q)},
    {0.000204, 0, 0, S(2, Zeta), C(1, Q)},
    {0.000111, 0, 0, S(3, Zeta), C(1, Q)},
    {-0.000337, 0, 0, C(1, Zeta), C(1, Q)},
    {-0.000111, 0, 0, C(2, Zeta), C(1, Q)},
};

// Saturn
constexpr Termine SaturnoA[] = {
    {-0.814181, 0.01815, 0.016714, S(1, V), N},
    {-0.010497, 0.160906, -0.0041, C(1, V), N},
    {0.007581, 0, 0, S(2, V), N},
    {-0.007986, 0, 0, S(1, W), N},
    {-0.148811, 0, 0, S(1, Zeta), N},
    {-0.040786, 0, 0, S(2, Zeta), N},
    {-0.015208, 0, 0, S(3, Zeta), N},
    {-0.006339, 0, 0, S(4, Zeta), N},
    {-0.006244, 0, 0, S(1, Q), N},
    {0.008931, 0.002728, 0, S(1, Zeta), S(1, Q)},
    {-0.0165, 0, 0, S(2, Zeta), S(1, Q)},
    {-0.005775, 0, 0, S(3, Zeta), S(1, Q)},
    {0.081344, 0.003206, 0, C(1, Zeta), S(1, Q)},
    {0.015019, 0, 0, C(2, Zeta), S(1, Q)},
    {0.085581, 0.002494, 0, S(1, Zeta), C(1, Q)},
    {0.025328, -0.003117, 0, C(1, Zeta), C(1, Q)},
    {0.014394, 0, 0, C(2, Zeta), C(1, Q)},
    {0.006319, 0, 0, C(3, Zeta), C(1, Q)},
    {0.006369, 0, 0, S(1, Zeta), S(2, Q)},
    {0.009156, 0, 0, S(2, Zeta), S(2, Q)},
    {0.007525, 0, 0, S(3, Psi), S(2, Q)},
    {-0.005236, 0, 0, C(1, Zeta), C(2, Q)},
    {-0.007736, 0, 0, C(2, Zeta), C(2, Q)},
    {-0.007528, 0, 0, C(3, Psi), C(2, Q)},
};

// Saturn's change in eccentricity. With Jupiter's, it is the series that reaches multiple 5 of
// Zeta, the highest in any table, and it is alone in reaching multiples 3 and 4 of Q.
constexpr Termine SaturnoE[] = {
    {-0.0007927, 0.0002548, 0.0000091, S(1, V), N},
    {0.0013381, 0.0001226, -0.0000253, C(1, V), N},
    {0.0000248, -0.0000121, 0, S(2, V), N},
    {-0.0000305, -0.0000091, 0, C(2, V), N},
    {0.0000412, 0, 0, S(2, Zeta), N},
    {0.0012415, 0, 0, S(1, Q), N},
    {0.000039, -0.0000617, 0, S(1, Zeta), S(1, Q)},
    {0.0000165, -0.0000204, 0, S(2, Zeta), S(1, Q)},
    {0.0026599, 0, 0, C(1, Zeta), S(1, Q)},
    {-0.0004687, 0, 0, C(2, Zeta), S(1, Q)},
    {-0.000187, 0, 0, C(3, Zeta), S(1, Q)},
    {-0.0000821, 0, 0, C(4, Zeta), S(1, Q)},
    {-0.0000377, 0, 0, C(5, Zeta), S(1, Q)},
    {0.0000497, 0, 0, C(2, Psi), S(1, Q)},
    {0.0000163, -0.0000611, 0, C(1, Q), N},
    {-0.0012696, 0, 0, S(1, Zeta), C(1, Q)},
    {-0.00042, 0, 0, S(2, Zeta), C(1, Q)},
    {-0.0001503, 0, 0, S(3, Psi), C(1, Q)},
    {-0.0000619, 0, 0, S(4, Zeta), C(1, Q)},
    {-0.0000268, 0, 0, S(5, Zeta), C(1, Q)},
    {-0.0000282, -0.0001306, 0, C(1, Zeta), C(1, Q)},
    {-0.0000086, 0.000023, 0, C(2, Zeta), C(1, Q)},
    {0.0000461, 0, 0, S(2, Psi), C(1, Q)},
    {-0.000035, 0, 0, S(2, Q), N},
    {0.0002211, -0.0000286, 0, S(1, Zeta), S(2, Q)},
    {-0.0002208, 0, 0, S(2, Zeta), S(2, Q)},
    {-0.0000568, 0, 0, S(3, Zeta), S(2, Q)},
    {-0.0000346, 0, 0, S(4, Zeta), S(2, Q)},
    {-0.000278, -0.0000222, 0, C(1, Zeta), S(2, Q)},
    {0.0002022, 0.0000263, 0, C(2, Zeta), S(2, Q)},
    {0.0000248, 0, 0, C(3, Zeta), S(2, Q)},
    {0.0000242, 0, 0, S(3, Psi), S(2, Q)},
    {0.0000467, 0, 0, C(3, Psi), S(2, Q)},
    {-0.000049, 0, 0, C(2, Q), N},
    {-0.0002842, -0.0000279, 0, S(1, Zeta), C(2, Q)},
    {0.0000128, 0.0000226, 0, S(2, Zeta), C(2, Q)},
    {0.0000224, 0, 0, S(3, Zeta), C(2, Q)},
    {-0.0001594, 0.0000282, 0, C(1, Zeta), C(2, Q)},
    {0.0002162, -0.0000207, 0, C(2, Zeta), C(2, Q)},
    {0.0000561, 0, 0, C(3, Zeta), C(2, Q)},
    {0.0000343, 0, 0, C(4, Zeta), C(2, Q)},
    {0.0000469, 0, 0, S(3, Psi), C(2, Q)},
    {-0.0000242, 0, 0, C(3, Psi), C(2, Q)},
    {-0.0000205, 0, 0, S(1, Zeta), S(3, Q)},
    {0.0000262, 0, 0, S(3, Zeta), S(3, Q)},
    {0.0000208, 0, 0, C(1, Zeta), C(3, Q)},
    {-0.0000271, 0, 0, C(3, Zeta), C(3, Q)},
    {-0.0000382, 0, 0, C(3, Zeta), S(4, Q)},
    {-0.0000376, 0, 0, S(3, Zeta), C(4, Q)},
};

// Saturn's B sum, subtracted from M after division by e.
constexpr Termine SaturnoB[] = {
    {0.077108, 0.007186, -0.001533, S(1, V), N},
    {0.045803, -0.014766, -0.000536, C(1, V), N},
    {-0.007075, 0, 0, S(1, Zeta), N},
    {-0.075825, 0, 0, S(1, Zeta), S(1, Q)},
    {-0.024839, 0, 0, S(2, Zeta), S(1, Q)},
    {-0.008631, 0, 0, S(3, Zeta), S(1, Q)},
    {-0.072586, 0, 0, C(1, Q), N},
    {-0.150383, 0, 0, C(1, Zeta), C(1, Q)},
    {0.026897, 0, 0, C(2, Zeta), C(1, Q)},
    {0.010053, 0, 0, C(3, Zeta), C(1, Q)},
    {-0.013597, -0.001719, 0, S(1, Zeta), S(2, Q)},
    {-0.007742, 0.001517, 0, C(1, Zeta), S(2, Q)},
    {0.013586, -0.001375, 0, C(2, Zeta), S(2, Q)},
    {-0.013667, 0.001239, 0, S(1, Zeta), C(2, Q)},
    {0.011981, 0, 0, S(2, Zeta), C(2, Q)},
    {0.014861, 0.001136, 0, C(1, Zeta), C(2, Q)},
    {-0.013064, -0.001628, 0, C(2, Zeta), C(2, Q)},
};

// Saturn's change in semi-major axis.
constexpr Termine SaturnoDA[] = {
    {0, 0.000572, 0, S(1, V), N},
    {0.002933, 0, 0, C(1, V), N},
    {0.033629, 0, 0, C(1, Zeta), N},
    {-0.003081, 0, 0, C(2, Zeta), N},
    {-0.001423, 0, 0, C(3, Zeta), N},
    {-0.000671, 0, 0, C(4, Zeta), N},
    {-0.00032, 0, 0, C(5, Zeta), N},
    {0.001098, 0, 0, S(1, Q), N},
    {-0.002812, 0, 0, S(1, Zeta), S(1, Q)},
    {0.000688, 0, 0, S(2, Zeta), S(1, Q)},
    {-0.000393, 0, 0, S(3, Zeta), S(1, Q)},
    {-0.000228, 0, 0, S(4, Zeta), S(1, Q)},
    {0.002138, 0, 0, C(1, Zeta), S(1, Q)},
    {-0.000999, 0, 0, C(2, Zeta), S(1, Q)},
    {-0.000642, 0, 0, C(3, Zeta), S(1, Q)},
    {-0.000325, 0, 0, C(4, Zeta), S(1, Q)},
    {-0.00089, 0, 0, C(1, Q), N},
    {0.002206, 0, 0, S(1, Zeta), C(1, Q)},
    {-0.00159, 0, 0, S(2, Zeta), C(1, Q)},
    {-0.000647, 0, 0, S(3, Zeta), C(1, Q)},
    {-0.000344, 0, 0, S(4, Zeta), C(1, Q)},
    {0.002885, 0, 0, C(1, Zeta), C(1, Q)},
    {0.002172, 0.000102, 0, C(2, Zeta), C(1, Q)},
    {0.000296, 0, 0, C(3, Zeta), C(1, Q)},
    {-0.000267, 0, 0, S(2, Zeta), S(2, Q)},
    {-0.000778, 0, 0, C(1, Zeta), S(2, Q)},
    {0.000495, 0, 0, C(2, Zeta), S(2, Q)},
    {0.00025, 0, 0, C(3, Zeta), S(2, Q)},
    {-0.000856, 0, 0, S(1, Zeta), C(2, Q)},
    {0.000441, 0, 0, S(2, Zeta), C(2, Q)},
    {0.000296, 0, 0, C(2, Zeta), C(2, Q)},
    {0.000211, 0, 0, C(3, Zeta), C(2, Q)},
    {-0.000427, 0, 0, S(1, Zeta), S(3, Q)},
    {0.000398, 0, 0, S(3, Zeta), S(3, Q)},
    {0.000344, 0, 0, C(1, Zeta), C(3, Q)},
    {-0.000427, 0, 0, C(3, Zeta), C(3, Q)},
};

// Uranus
constexpr Termine UranoA[] = {
    {0.864319, -0.001583, 0, S(1, H), N},
    {0.082222, -0.006833, 0, C(1, H), N},
    {0.036017, 0, 0, S(2, H), N},
    {-0.003019, 0, 0, C(2, H), N},
    {0.008122, 0, 0, S(1, W), N},
};

// Uranus's series use only H and W, matching its mask, and its delta a below is a single term.
constexpr Termine UranoE[] = {
    {-0.0003349, 0.0000163, 0, S(1, H), N},
    {0.0020981, 0, 0, C(1, H), N},
    {0.0001311, 0, 0, C(2, H), N},
};

// Uranus's B sum.
constexpr Termine UranoB[] = {
    {0.120303, 0, 0, S(1, H), N},
    {0.019472, -0.000947, 0, C(1, H), N},
    {0.006197, 0, 0, S(2, H), N},
};

// Uranus's change in semi-major axis: one cosine of H.
constexpr Termine UranoDA[] = {
    {-0.003825, 0, 0, C(1, H), N},
};

// Neptune
constexpr Termine NettunoA[] = {
    {-0.589833, 0.001089, 0, S(1, H), N},
    {-0.056094, 0.004658, 0, C(1, H), N},
    {0.024286, 0, 0, S(2, H), N},
};

// Neptune's series use H alone, the only bit in its mask.
constexpr Termine NettunoE[] = {
    {0.0004389, 0, 0, S(1, H), N},
    {0.0004262, 0, 0, C(1, H), N},
    {0.0001129, 0, 0, S(2, H), N},
    {0.0001089, 0, 0, C(2, H), N},
};

// Neptune's B sum.
constexpr Termine NettunoB[] = {
    {0.024039, 0, 0, S(1, H), N},
    {-0.025303, 0, 0, C(1, H), N},
    {0.006206, 0, 0, S(2, H), N},
    {-0.005992, 0, 0, C(2, H), N},
};

// Neptune's change in semi-major axis.
constexpr Termine NettunoDA[] = {
    {-0.000817, 0, 0, S(1, H), N},
    {0.008189, 0, 0, C(1, H), N},
    {0.000781, 0, 0, C(2, H), N},
};

// One bit per Argomento; the six arguments fit in the low six bits.
constexpr unsigned bit(Argomento a) { return 1u << a; }

// The arguments the series of each outer planet use (codes 5 to 8), one bit
// per argument.
constexpr unsigned ArgomentiEsterni[4] = {
    bit(V) | bit(W) | bit(Zeta) | bit(Q),
    bit(V) | bit(W) | bit(Zeta) | bit(Psi) | bit(Q),
    bit(H) | bit(W),
    bit(H),
};

// The unit vectors of the multiples of the arguments a planet's series use
// (equal, to rounding, to the sine and cosine of each multiple).
class Fattori {
public:
    // Fills only the slots whose bit is set in usati. A series term that names an argument missing
    // from the planet's mask would read a slot this constructor never filled, so a new argument in
    // a table needs its bit added in ArgomentiEsterni.
    Fattori(const double (&argomenti)[NumeroArgomenti], unsigned usati) {
        for (int a = 0; a < NumeroArgomenti; ++a)
            if (usati & (1u << a)) multipli_[a].imposta(argomenti[a]);
    }

    // Looks up multiple k of argument a and returns its sine for Seno, its cosine otherwise.
    double operator()(const Fattore& f) const {
        const Versore u = multipli_[f.a][f.k];
        return f.f == Seno ? u.s : u.c;
    }

private:
    // One set of multiples per argument, indexed by Argomento.
    MultipliAngolo<5> multipli_[NumeroArgomenti];
};

// One term of a series, compiled on its own: a coefficient without its nu
// and nu^2 parts (both 0) is the constant itself, exactly as the sum would
// give it.
template <const auto& serie, std::size_t I>
double termine(double nu, const Fattori& fattori) {
    // A constexpr reference to the table entry, so the tests below on its coefficients and second
    // factor are decided while compiling.
    constexpr const Termine& t = serie[I];
    double coefficiente;
    if constexpr (t.c1 == 0 && t.c2 == 0)
        coefficiente = t.c0;
    else
        coefficiente = t.c0 + t.c1 * nu + t.c2 * (nu * nu);
    // The coefficient is multiplied by the first factor and then by the second, in that order, so
    // the rounding of each term is fixed.
    double v = coefficiente * fattori(t.f1);
    // With N as the second factor the product stops at one factor.
    if constexpr (t.f2.f != Uno) v = v * fattori(t.f2);
    return v;
}

// The fold adds the terms one by one to a total that starts at 0, left to right in index order.
template <const auto& serie, std::size_t... I>
double sommaTermini(double nu, const Fattori& fattori, std::index_sequence<I...>) {
    double totale = 0;
    ((totale += termine<serie, I>(nu, fattori)), ...);
    return totale;
}

// The sum of a series, term by term in the order of the table.
template <const auto& serie>
double somma(double nu, const Fattori& fattori) {
    // Entry count of the table. sizeof works here because serie is bound as a reference to the
    // array itself, not a pointer.
    constexpr std::size_t K = sizeof(serie) / sizeof(serie[0]);
    return sommaTermini<serie>(nu, fattori, std::make_index_sequence<K>{});
}

// The four sums A, delta e, B, delta a of one outer planet.
struct Somme {
    // A goes to L and M, dE to e, B to M as −B/e, and dA to a.
    double A, dE, B, dA;
};

// The four sums share one Fattori, so each sine and cosine is computed once per call.
template <const auto& A, const auto& dE, const auto& B, const auto& dA>
Somme somme(double nu, const Fattori& fattori) {
    return {somma<A>(nu, fattori), somma<dE>(nu, fattori), somma<B>(nu, fattori), somma<dA>(nu, fattori)};
}

}  // namespace

// For example, T = 0.5 gives nu = 0.2. At T = 0 Jupiter's longitude is 237.47555 before reduction.
void LongMediePianeti(double T, double& nu, double& lonGiove, double& lonSaturno,
                      double& lonUrano, double& lonNettuno) {
    // nu is the time variable of the periodic-term coefficients.
    nu = T / 5 + 0.1;
    lonGiove = Riduci360(237.47555 + 3034.9061 * T, 1);
    lonSaturno = Riduci360(265.9165 + 1222.1139 * T, 1);
    lonUrano = Riduci360(243.51721 + 428.4677 * T, 1);
    lonNettuno = Riduci360(83.76922 + 218.4901 * T, 1);
}

void ElementiOrbitali(double jd, std::int16_t codice, std::int16_t perturbazioni,
                      TipoElementi& elementi, double& anomaliaMedia) {
    // A code outside 1..8 leaves both outputs as the caller had them.
    if (codice < 1 || codice > 8) return;
    const double T = SecoliDa1900(jd);
    // The Earth gets zeroed elements, and anomaliaMedia is not written.
    if (codice == 3) {
        elementi = TipoElementi{};
        return;
    }
    const double T2 = T * T;
    const double T3 = T2 * T;
    // The planet's row of six polynomials. The name p is reused further down for the sums.
    const Polinomio (&p)[6] = Elementi[codice - 1];
    double L = valuta(p[0], T, T2, T3);
    double a = valuta(p[1], T, T2, T3);
    double e = valuta(p[2], T, T2, T3);
    const double i = valuta(p[3], T, T2, T3);
    const double w = valuta(p[4], T, T2, T3);
    const double nodo = valuta(p[5], T, T2, T3);

    // The mean anomaly is L minus the perihelion and node values. For Mercury at T = 0 that is
    // 178.179078 − 28.753753 − 47.145944 = 102.279381 degrees.
    L = Riduci360(L, 1);
    double M = Riduci360(L - w - nodo, 1);

    // Only codes 2, 4 and 5 to 8 have perturbations, so Mercury's elements stay as the polynomials
    // give them.
    if (perturbazioni != 0) {
        if (codice == 2) {
            // The same correction moves L and M together. It is not reduced again, so the results
            // can step just past 0 or 360.
            const double c = 0.00077 * std::sin(GradiInRadianti(237.24 + 150.27 * T));
            L = L + c;
            M = M + c;
        } else if (codice == 4) {
            TipoElementi scarto;
            double M4 = 0;
            double M5 = 0;
            // Perturbations are off in these calls, so the recursion stops after one level. Only
            // the mean anomalies are kept; the elements land in scarto and are discarded.
            ElementiOrbitali(jd, 4, 0, scarto, M4);
            ElementiOrbitali(jd, 5, 0, scarto, M5);
            // The Sun's mean anomaly, reduced to one turn like M4 and M5.
            const double M0 = Riduci360(AnomaliaMediaSole(jd, T), 1);
            // The combination is formed in degrees, then turned into radians for sin and cos.
            const double x = GradiInRadianti(3 * M5 - 8 * M4 + 4 * M0);
            const double c = 0.01133 * std::sin(x) + 0.00933 * std::cos(x);
            L = L + c;
            M = M + c;
        } else if (codice >= 5) {
            // P, Qs, S and G are the mean longitudes of Jupiter, Saturn, Uranus and Neptune, in
            // the order LongMediePianeti returns them. Qs is the longitude, distinct from the
            // argument index Q.
            double nu, P, Qs, S, G;
            LongMediePianeti(T, nu, P, Qs, S, G);
            double argomenti[NumeroArgomenti];
            // Each argument is a whole-number combination of those longitudes in degrees, stored
            // in radians at its Argomento index. The argument Q is Saturn's own longitude.
            argomenti[V] = GradiInRadianti(5 * Qs - 2 * P);
            argomenti[W] = GradiInRadianti(2 * P - 6 * Qs + 3 * S);
            argomenti[Zeta] = GradiInRadianti(Qs - P);
            argomenti[Psi] = GradiInRadianti(S - Qs);
            argomenti[Q] = GradiInRadianti(Qs);
            argomenti[H] = GradiInRadianti(2 * G - S);
            // Codes 5 to 8 map to mask rows 0 to 3.
            const unsigned usati = ArgomentiEsterni[codice - 5];
            const Fattori fattori(argomenti, usati);
            Somme p{};
            switch (codice) {
            case 5: p = somme<GioveA, GioveE, GioveB, GioveDA>(nu, fattori); break;
            case 6: p = somme<SaturnoA, SaturnoE, SaturnoB, SaturnoDA>(nu, fattori); break;
            case 7: p = somme<UranoA, UranoE, UranoB, UranoDA>(nu, fattori); break;
            // The default case is reached only by code 8, since codes 5 to 7 have their own cases.
            default: p = somme<NettunoA, NettunoE, NettunoB, NettunoDA>(nu, fattori); break;
            }
            const double A = p.A;
            const double dE = p.dE;
            const double B = p.B;
            const double dA = p.dA;
            L = L + A;
            // B is divided by e before dE is added on the next line, so the mean anomaly uses the
            // eccentricity from the polynomial alone.
            M = M + A - B / e;
            e = e + dE;
            a = a + dA;
        }
    }

    // The outputs are written only here, after every correction. i, the perihelion and the node
    // are never perturbed.
    elementi.LongMedia = L;
    elementi.SemiAsse = a;
    elementi.Eccentricita = e;
    elementi.Inclinazione = i;
    elementi.ArgPerielio = w;
    elementi.LongNodo = nodo;
    anomaliaMedia = M;
}

}  // namespace orvandi
