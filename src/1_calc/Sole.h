#pragma once
// The Sun: Kepler's equation, the true anomaly, and the Sun's geocentric
// longitude, radius vector, right ascension and declination, by the 1900
// theory: the elliptic orbit with periodic terms of six arguments, five in
// longitude and five in distance.
//
// Accuracy, against the Swiss Ephemeris from 1800 to 2100
// (tests/1_calc/SwissEphTest.cpp): apparent longitude within 0.0045
// degrees, radius vector within 0.000025 AU. Against the complete theory of
// a textbook's worked example (1992, EsempiPubblicatiTest.cpp): right
// ascension within 0.001 degrees, declination 0.0002. The apparent place
// takes aberration and nutation together as one constant and one sine of
// the node; it matches the textbook's own figure to 0.00001 degrees.
#include <cstdint>

namespace orvandi {

// Eccentric anomaly (radians) for eccentricity e and mean anomaly M
// (radians), by Newton's method to 1e-11; after 100 steps without
// settling (eccentricities far outside the theory's dates) the last value.
double EquazioneKeplero(double e, double M);

// True anomaly in degrees (0..360) for eccentricity e and eccentric anomaly
// E (radians).
double AnomaliaVera(double e, double E);

// The Sun at Julian day jd: longitude (degrees, 0..360), radius vector (AU),
// right ascension (degrees, 0..360, not hours) and declination (radians).
// With `apparente` not 0 the longitude carries aberration and nutation and
// the obliquity the nutation in obliquity.
void Sole(double jd, std::int16_t apparente, double& longitudine, double& raggio,
          double& ascensioneRetta, double& declinazione);

// Plumbing: the Sun's longitude and radius vector alone, the same values
// that Sole writes, for callers that need no right ascension or declination
// (the geocentric planets).
void longitudineERaggioSole(double jd, std::int16_t apparente, double& longitudine, double& raggio);

}  // namespace orvandi
