#pragma once
// The Moon: geocentric ecliptic longitude, latitude and equatorial
// horizontal parallax, and the topocentric Moon.

#include "calc/Pianeti.h"

namespace orvandi {

// The Moon at Julian day jd: longitude (degrees, 0..360, no nutation),
// latitude (radians) and equatorial horizontal parallax (degrees).
void Luna(double jd, double& longitudine, double& latitudine, double& parallasse);

// The Moon's equatorial horizontal parallax in degrees at jd: the same value
// that Luna writes for the same jd.
double ParallasseLuna(double jd);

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
