#pragma once
// The Moon: geocentric ecliptic longitude, latitude and equatorial
// horizontal parallax, and the topocentric Moon.
//
// Accuracy, against the Swiss Ephemeris from 1800 to 2100
// (tests/1_calc/SwissEphTest.cpp): longitude within 0.011 degrees (up to
// 0.005 of it the nutation, which the series leaves out), latitude within
// 0.0026, parallax within 0.00021. The topocentric Moon, at places from the
// equator to the polar circles, within 0.014 degrees in longitude and
// 0.0055 in latitude. Against a textbook's worked example (1992,
// EsempiPubblicatiTest.cpp): longitude within 0.0013, latitude 0.00019,
// parallax 0.000021 degrees.

#include "1_calc/MultipliAngolo.h"
#include "1_calc/Pianeti.h"

namespace orvandi {

// The Moon at Julian day jd: longitude (degrees, 0..360, no nutation),
// latitude (radians) and equatorial horizontal parallax (degrees).
void Luna(double jd, double& longitudine, double& latitudine, double& parallasse);

// Plumbing: the longitude and latitude of Luna alone (the same values), for
// callers that do not read the parallax.
void longitudineLatitudineLuna(double jd, double& longitudine, double& latitudine);

// The Moon's equatorial horizontal parallax in degrees at jd: the same value
// that Luna writes for the same jd.
double ParallasseLuna(double jd);

// The parallax of ParallasseLuna at instants within two days of a fixed
// one, for the searches that compare many nearby instants: each polynomial
// and reduction is taken as ParallasseLuna takes it, but the sines and
// cosines come from those of the fixed instant turned by the small change of
// their arguments. The value differs from ParallasseLuna's by rounding only,
// never by more than Scarto degrees; a comparison of two values further
// apart than twice that has the same outcome as one of the exact values.
class ParallasseVicina {
public:
    static constexpr double Scarto = 1e-14;

    explicit ParallasseVicina(double jd0);
    // About ParallasseLuna(jd); exact (by ParallasseLuna) beyond two days.
    double operator()(double jd) const;

private:
    double jd0_;
    // Polynomials (degrees, unreduced) and the additive terms' arguments
    // (degrees) at jd0, their sines and cosines, and the unit vectors of D,
    // M, M', F as ParallasseLuna forms them at jd0.
    double M0_, Mp0_, D0_, F0_, Omega0_, a0_, v0_, w0_;
    double sa_, ca_, sv_, cv_, so_, co_, sw_, cw_;
    Versore D_, M_, Mp_, F_;
};

// The Moon seen from the observer's place. `day` is the Julian day of 0 h of
// the date and `ut` the universal time in hours from it (any value);
// `lonLuogo` in hours West positive, `latLuogo` in degrees; `posizione` the
// geocentric Moon (longitude degrees, latitude radians; the distance is not
// read); `parallasse` in degrees. Writes the topocentric longitude (degrees,
// 0..360) and latitude (radians).
void LunaTopocentrica(double day, double ut, double lonLuogo, double latLuogo,
                      const TipoCoordinate& posizione, double parallasse,
                      double& lonTopocentrica, double& latTopocentrica);

}  // namespace orvandi
