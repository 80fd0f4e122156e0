#pragma once
// Pluto's heliocentric position from a trigonometric series in the mean
// longitudes of Jupiter, Saturn and Pluto.

#include "1_calc/Pianeti.h"

namespace orvandi {

// Pluto at Julian day jd: heliocentric longitude in degrees (not reduced:
// it passes 360 in the second half of the twenty-first century), latitude
// in radians, radius vector in AU, referred to the mean equinox and ecliptic
// of the date. The series holds from about 1885 to 2100: the geocentric
// place the chart makes from it lies within 0.014 degrees in longitude and
// 0.0025 in latitude of the Swiss Ephemeris's (tests/1_calc/SwissEphTest.cpp).
// Before 1885 its error grows, to 0.58 degrees in longitude and 0.14 in
// latitude at 1800.
void Plutone(double jd, TipoCoordinate& eliocentriche);

}  // namespace orvandi
