#pragma once
// Planet positions: periodic corrections of Mars, Saturn, Uranus and Neptune,
// heliocentric coordinates from the orbital elements, and the conversion of
// heliocentric coordinates into geocentric ones.
//
// Between these routines longitudes travel in degrees and latitudes in
// radians. No light-time correction is applied.
//
// Accuracy of the geocentric places the chart makes with these routines
// (the elements of ElementiOrbitali.h with their perturbations, the Sun of
// Sole.h), against the Swiss Ephemeris from 1800 to 2100
// (tests/1_calc/SwissEphTest.cpp), longitude / latitude in degrees:
//     Mercury 0.022 / 0.0022    Venus 0.047 / 0.0035    Mars 0.126 / 0.0064
//     Jupiter 0.031 / 0.0027    Saturn 0.054 / 0.0029   Uranus 0.021 / 0.0023
//     Neptune 0.046 / 0.0014
// Mars is worst near opposition, where the geocentric conversion enlarges
// the heliocentric error about three times; the neglected light-time
// accounts for a few thousandths of a degree of each.
#include <cstdint>

#include "1_calc/ElementiOrbitali.h"

namespace orvandi {

// An ecliptic position of one body.
struct TipoCoordinate {
    double LongEcl = 0;  // longitude, degrees
    double LatEcl = 0;   // latitude, radians
    double Raggio = 0;   // heliocentric radius vector or geocentric distance, AU
};

// Periodic corrections of heliocentric longitude (degrees), latitude
// (radians) and radius vector (AU) of planet `codice` at jd: Mars (4),
// Saturn (6, latitude only), Uranus (7) and Neptune (8); every other code
// gives three zeros.
void PerturbazioniPianeta(double jd, std::int16_t codice, double& dLong, double& dLat,
                          double& dRaggio);

// Heliocentric position of a planet from its elements and mean anomaly
// (degrees), both from one ElementiOrbitali call at jd. With `perturbazioni`
// not 0 the corrections of PerturbazioniPianeta are added; the longitude is
// not reduced again after them.
void CoordinateEliocentriche(double jd, std::int16_t codice, std::int16_t perturbazioni,
                             const TipoElementi& elementi, double anomaliaMedia,
                             TipoCoordinate& eliocentriche);

// Geocentric position of a body from its heliocentric position at jd, with
// the Sun of `Sole`(jd, apparente); `elongazione` is the angular distance
// from the Sun in radians. `codice` is not read. The ephemeris calls
// geocentricoDalSole below instead, with the Sun computed once an instant.
void Geocentriche(double jd, std::int16_t codice, std::int16_t apparente,
                  const TipoCoordinate& eliocentriche, TipoCoordinate& geocentriche,
                  double& elongazione);

// The same conversion with the Sun's longitude (degrees) and radius vector
// (AU) already at hand, so that a caller converting several bodies at one
// instant computes the Sun once. Same results as Geocentriche; the
// elongation is computed only when asked for (not null).
void geocentricoDalSole(double lonSole, double raggioSole, const TipoCoordinate& eliocentriche,
                        TipoCoordinate& geocentriche, double* elongazione);
// The geocentric longitude alone, the same value as geocentricoDalSole's.
double longitudineGeocentricaDalSole(double lonSole, double raggioSole, const TipoCoordinate& eliocentriche);

}  // namespace orvandi
