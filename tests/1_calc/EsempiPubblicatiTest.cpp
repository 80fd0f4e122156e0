// Worked examples of a textbook, as a reference that owes nothing to the
// Swiss Ephemeris, which the other reference tests compare with (a fault
// shared with that library would hide there): J. Meeus, Astronomical
// Algorithms, second edition (Willmann-Bell, 1998). Every expected value is
// the one the book prints, in its own units; the examples are named by
// their numbers.
//
// Time scales. The book's examples of the Sun, the Moon and the nutation
// are at instants of dynamical time (JDE). The formulae here take their
// Julian day as the time argument of every series, in whatever scale the
// caller gives it (the chart gives universal time and applies no ΔT), so
// they are given the example's JDE itself: what is compared is the
// formulae, not ΔT. The sidereal-time examples are in universal time, as
// the program's sidereal time is.
//
// Tolerances: about three times the error each quantity shows (told beside
// its tolerance on every run), so that leaving out one of the formulae's
// corrections fails: the Sun's aberration and nutation, its periodic terms
// in longitude or in distance, the Moon's additive terms, a term of the
// nutation, the nutation in right ascension, the square term of the
// sidereal time. Each error is what separates the 1900 theories here from
// the book's at that instant; the compiler's rounding is some ten orders of
// magnitude smaller. A correction that is the same size as that error at
// the instant is compared by itself where the book prints it (the Sun's
// aberration and nutation, the nutation in right ascension). Smaller ones
// (the Moon's eccentricity factor and latitude factor, the nutation in
// obliquity of the Sun's place) cannot show against a worked example: the
// series are held term by term at two epochs (EffemeridiTest.cpp) and whole
// charts are frozen (TemiCongelatiTest.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "1_calc/Luna.h"
#include "1_calc/Primitive.h"
#include "1_calc/Sole.h"
#include "1_calc/TempoSiderale.h"
#include "fixtures/LargestError.h"

using namespace orvandi;
using orvandi::testing::LargestError;

namespace {

// Degrees (or hours), minutes and seconds as the book writes them; a
// negative value carries its sign on the first of them.
double sessagesimale(double g, double m, double s) {
    const double valore = std::fabs(g) + m / 60 + s / 3600;
    return g < 0 ? -valore : valore;
}

// The difference of two angles in degrees, across 0 and 360.
double differenzaGradi(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// One quantity against the book: its error is told, and checked against
// the tolerance.
void confronta(const std::string& cosa, double errore, double tolleranza, const char* unita) {
    LargestError e(cosa, tolleranza, unita);
    EXPECT_LT(std::fabs(e.see(errore)), tolleranza) << cosa << ": " << errore << " " << unita;
}

}  // namespace

// Example 25.a: the Sun on 1992 October 13.0 TD (JDE 2448908.5) by the
// book's method of a hundredth of a degree: true (geometric) longitude
// 199°.90988, apparent longitude 199°.90895. Example 25.b: the same
// instant by the complete theory: radius vector 0.99760775 AU, right
// ascension 13h13m30s.749, declination -7°47'01".74.
TEST(EsempiPubblicati, SoleEsempi25a25b) {
    const double jde = 2448908.5;
    double vera, apparente, raggio, ascensione, declinazione, r0, ar0, dec0;
    Sole(jde, 0, vera, r0, ar0, dec0);
    Sole(jde, 1, apparente, raggio, ascensione, declinazione);
    // The book's method has no periodic terms; the five here move the
    // longitude by -0.0033 degrees at this instant (the complete theory's
    // declination below holds them).
    confronta("Sun geometric longitude, Meeus example 25.a", differenzaGradi(vera, 199.90988), 0.01, "degrees");
    // Aberration and nutation: -0.00093 degrees here, each figure of the
    // book rounded to 0.000005.
    confronta("Sun aberration and nutation in longitude, Meeus example 25.a",
              differenzaGradi(apparente, vera) - (199.90895 - 199.90988), 0.00004, "degrees");
    confronta("Sun radius vector, Meeus example 25.b", raggio - 0.99760775, 0.000025, "AU");
    confronta("Sun apparent right ascension, Meeus example 25.b",
              differenzaGradi(ascensione, 15 * sessagesimale(13, 13, 30.749)), 0.003, "degrees");
    confronta("Sun apparent declination, Meeus example 25.b",
              RadiantiInGradi(declinazione) - sessagesimale(-7, 47, 1.74), 0.0006, "degrees");
}

// Example 47.a: the Moon on 1992 April 12 at 0h TD (JDE 2448724.5):
// longitude 133°.162655 (before the nutation, which the book then adds
// and the chart does not), latitude -3°.229126, equatorial horizontal
// parallax 0°.991990.
TEST(EsempiPubblicati, LunaEsempio47a) {
    double lon, lat, parallasse;
    Luna(2448724.5, lon, lat, parallasse);
    confronta("Moon longitude, Meeus example 47.a", differenzaGradi(lon, 133.162655), 0.004, "degrees");
    confronta("Moon latitude, Meeus example 47.a", RadiantiInGradi(lat) - -3.229126, 0.0006, "degrees");
    confronta("Moon parallax, Meeus example 47.a", parallasse - 0.991990, 0.00006, "degrees");
}

// Example 22.a: the nutation on 1987 April 10 at 0h TD (JDE 2446895.5):
// in longitude -3".788, in obliquity +9".443; mean obliquity 23°26'27".407.
TEST(EsempiPubblicati, NutazioneEsempio22a) {
    const double jd = 2446895.5;
    double deltaPsi, deltaEps;
    Nutazione(jd, deltaPsi, deltaEps);
    confronta("nutation in longitude, Meeus example 22.a", deltaPsi - -3.788, 0.01, "arcsec");
    confronta("nutation in obliquity, Meeus example 22.a", deltaEps - 9.443, 0.04, "arcsec");
    confronta("mean obliquity, Meeus example 22.a", 3600 * (ObliquitaEclittica(jd) - sessagesimale(23, 26, 27.407)),
              0.1, "arcsec");
}

// Examples 12.a and 12.b: the sidereal time at Greenwich on 1987 April 10
// (JD 2446895.5 at 0h UT): mean 13h10m46s.3668, apparent 13h10m46s.1351
// (the nutation in right ascension -0s.2317); at 19h21m00s UT, mean
// 128°.7378734. The book's expression is the one of 1982; the 1900 one the
// chart uses gives 0.065 seconds less at all three instants: the tolerance
// of 0.1 seconds is just above that difference, so that the square term
// of the 1900 expression (0.07 seconds here) cannot be left out.
TEST(EsempiPubblicati, TempoSideraleEsempi12a12b) {
    const double jd = 2446895.5;
    const auto secondi = [](double ore, double atteso) { return 3600 * (std::fmod(ore, 24.0) - atteso); };
    const double medio = TempoSiderale(jd, 0, 0);
    const double apparente = TempoSiderale(jd, 0, 1);
    LargestError siderale("sidereal time, Meeus examples 12.a and 12.b", 0.1, "seconds of time");
    EXPECT_LT(std::fabs(siderale.see(secondi(medio, sessagesimale(13, 10, 46.3668)))), siderale.tolerance());
    EXPECT_LT(std::fabs(siderale.see(secondi(apparente, sessagesimale(13, 10, 46.1351)))), siderale.tolerance());
    EXPECT_LT(std::fabs(siderale.see(secondi(TempoSiderale(jd, sessagesimale(19, 21, 0), 0), 128.7378734 / 15))),
              siderale.tolerance());
    // The nutation in right ascension alone, the book's figure rounded to
    // 0.0001 seconds.
    confronta("nutation in right ascension, Meeus example 12.a", 3600 * (apparente - medio) - -0.2317, 0.001,
              "seconds of time");
}
