#pragma once
// Lilith, the black moon: the apogee of the Moon's orbit, mean and true.

namespace orvandi {

// Mean Lilith at Julian day jd, degrees 0..360: linear in time, within
// 0.2 degrees of the Swiss Ephemeris's mean apogee from 1800 to 2100
// (tests/1_calc/SwissEphTest.cpp), the error largest at 1800.
double LilithMedia(double jd);

// True Lilith at jd: the Moon's longitude and latitude at the apogees before
// and after jd, interpolated linearly in time (the latitude scaled by
// 0.104). `lilithMedia` is the mean Lilith at jd and `lonLuna` the Moon's
// longitude at jd (degrees), used for the first estimate of the apogee.
// Writes the longitude (degrees, 0..360) and latitude (radians) and returns
// true; when the search fails it shows the failure message, leaves both
// outputs as they were and returns false. The apogee search halves a bracket
// of two days; it also ends when no double lies between the bracket's ends
// (dates so far away that the tolerance is finer than their spacing). Its
// trial instants are evaluated by ParallasseVicina, and two parallaxes too close
// for its error are compared by the exact distances: the apogees are those
// of the exact computation.
// The construction is the program's own, not the osculating apogee (which
// swings some 35 degrees away within a month): from 1800 to 2100 it lies
// within 1.6 degrees in longitude of the Swiss Ephemeris's interpolated
// apogee, its latitude within 0.016 degrees of 0.104 times that apogee's
// (tests/1_calc/SwissEphTest.cpp).
bool LilithVera(double jd, double lilithMedia, double lonLuna, double& longitudine,
                double& latitudine);

}  // namespace orvandi
