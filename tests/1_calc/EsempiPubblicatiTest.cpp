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
// Tolerances: the ones the reference tests hold the same quantities to
// (SwissEphTest.cpp, TempoSideraleTest.cpp), except for the Sun's
// example, which follows the book's own method of a hundredth of a degree.
// Each largest error is told beside its tolerance.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace

// Example 25.a: the Sun on 1992 October 13.0 TD (JDE 2448908.5), apparent
// place: longitude 199°.90895, radius vector 0.99766 AU, right ascension
// 13h13m31s.4, declination -7°47'06".
TEST(EsempiPubblicati, SoleEsempio25a) {
    double lon, raggio, ascensione, declinazione;
    Sole(2448908.5, 1, lon, raggio, ascensione, declinazione);
    LargestError posto("Sun apparent place, Meeus example 25.a", 0.01, "degrees");
    EXPECT_LT(std::fabs(posto.see(differenzaGradi(lon, 199.90895))), posto.tolerance()) << lon;
    EXPECT_LT(std::fabs(posto.see(differenzaGradi(ascensione, 15 * sessagesimale(13, 13, 31.4)))), posto.tolerance())
        << ascensione;
    EXPECT_LT(std::fabs(posto.see(RadiantiInGradi(declinazione) - sessagesimale(-7, 47, 6))), posto.tolerance())
        << RadiantiInGradi(declinazione);
    LargestError distanza("Sun radius vector, Meeus example 25.a", 0.0001, "AU");
    EXPECT_LT(std::fabs(distanza.see(raggio - 0.99766)), distanza.tolerance()) << raggio;
}

// Example 47.a: the Moon on 1992 April 12 at 0h TD (JDE 2448724.5):
// longitude 133°.162655 (before the nutation, which the book then adds
// and the chart does not), latitude -3°.229126, equatorial horizontal
// parallax 0°.991990.
TEST(EsempiPubblicati, LunaEsempio47a) {
    double lon, lat, parallasse;
    Luna(2448724.5, lon, lat, parallasse);
    LargestError longitudine("Moon longitude, Meeus example 47.a", 0.015, "degrees");
    LargestError latitudine("Moon latitude, Meeus example 47.a", 0.004, "degrees");
    LargestError par("Moon parallax, Meeus example 47.a", 0.001, "degrees");
    EXPECT_LT(std::fabs(longitudine.see(differenzaGradi(lon, 133.162655))), longitudine.tolerance()) << lon;
    EXPECT_LT(std::fabs(latitudine.see(RadiantiInGradi(lat) - -3.229126)), latitudine.tolerance())
        << RadiantiInGradi(lat);
    EXPECT_LT(std::fabs(par.see(parallasse - 0.991990)), par.tolerance()) << parallasse;
}

// Example 22.a: the nutation on 1987 April 10 at 0h TD (JDE 2446895.5):
// in longitude -3".788, in obliquity +9".443; mean obliquity 23°26'27".407.
TEST(EsempiPubblicati, NutazioneEsempio22a) {
    const double jd = 2446895.5;
    double deltaPsi, deltaEps;
    Nutazione(jd, deltaPsi, deltaEps);
    LargestError longitudine("nutation in longitude, Meeus example 22.a", 0.5, "arcsec");
    LargestError obliquita("nutation in obliquity and mean obliquity, Meeus example 22.a", 0.3, "arcsec");
    EXPECT_LT(std::fabs(longitudine.see(deltaPsi - -3.788)), longitudine.tolerance()) << deltaPsi;
    EXPECT_LT(std::fabs(obliquita.see(deltaEps - 9.443)), obliquita.tolerance()) << deltaEps;
    EXPECT_LT(std::fabs(obliquita.see(3600 * (ObliquitaEclittica(jd) - sessagesimale(23, 26, 27.407)))),
              obliquita.tolerance())
        << ObliquitaEclittica(jd);
}

// Examples 12.a and 12.b: the sidereal time at Greenwich on 1987 April 10
// (JD 2446895.5 at 0h UT): mean 13h10m46s.3668, apparent 13h10m46s.1351
// (the nutation in right ascension -0s.2317); at 19h21m00s UT, mean
// 128°.7378734. The book's expression is the one of 1982; the 1900 one the
// chart uses gives some 0.07 seconds less at these dates.
TEST(EsempiPubblicati, TempoSideraleEsempi12a12b) {
    const double jd = 2446895.5;
    LargestError siderale("sidereal time, Meeus examples 12.a and 12.b", 0.2, "seconds of time");
    const auto secondi = [](double ore, double atteso) { return 3600 * (std::fmod(ore, 24.0) - atteso); };
    const double medio = TempoSiderale(jd, 0, 0);
    const double apparente = TempoSiderale(jd, 0, 1);
    EXPECT_LT(std::fabs(siderale.see(secondi(medio, sessagesimale(13, 10, 46.3668)))), siderale.tolerance());
    EXPECT_LT(std::fabs(siderale.see(secondi(apparente, sessagesimale(13, 10, 46.1351)))), siderale.tolerance());
    EXPECT_LT(std::fabs(siderale.see(secondi(TempoSiderale(jd, sessagesimale(19, 21, 0), 0), 128.7378734 / 15))),
              siderale.tolerance());
    // The nutation in right ascension alone, to a few thousandths of a second.
    EXPECT_NEAR(3600 * (apparente - medio), -0.2317, 0.005);
}
