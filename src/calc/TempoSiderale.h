#pragma once
// Time arguments of the ephemeris (1900.0 epoch): mean obliquity of the
// ecliptic, mean longitudes and anomalies of the Sun and the Moon, the
// Moon's mean node, the eccentricity of the Earth's orbit, nutation, and
// Greenwich and local sidereal time.
//
// jd is a Julian day (days), T the Julian centuries of the same jd from
// 1900 January 0.5. Angles in degrees, nutation in seconds of arc, sidereal
// time, universal time and geographic longitude (West positive) in hours.
#include <cstdint>

namespace orvandi {

// Mean obliquity of the ecliptic, degrees, without nutation, not reduced.
double ObliquitaEclittica(double jd);
// Mean longitude of the Sun, degrees, not reduced (only T is read).
double LongMediaSole(double jd, double T);
// Mean longitude of the Moon, degrees, reduced into 0..360.
double LongMediaLuna(double jd);
// Mean anomaly of the Sun, degrees, reduced (only T is read).
double AnomaliaMediaSole(double jd, double T);
// Mean anomaly of the Moon, degrees, reduced.
double AnomaliaMediaLuna(double jd);
// Longitude of the Moon's mean ascending node, degrees, not reduced.
double NodoMedioLuna(double jd);
// Eccentricity of the Earth's orbit (only T is read).
double EccentricitaTerra(double jd, double T);
// Nutation in longitude (deltaPsi) and in obliquity (deltaEps), seconds of arc.
void Nutazione(double jd, double& deltaPsi, double& deltaEps);
// Plumbing: the nutation in obliquity alone, the same value as the second
// output of Nutazione, for callers that do not need the nutation in
// longitude.
double nutationInObliquity(double jd);
// Greenwich sidereal time in hours from the Julian day of 0 h of the date and
// the universal time in hours; apparent when apparente is not 0. Not reduced:
// between 0 and about 48 for ut in 0..24.
double TempoSiderale(double jd, double ut, std::int16_t apparente);
// Local sidereal time in hours: ut1 + ut2 is the universal time, lon the
// geographic longitude in hours (West positive). Brought towards 0..24 by
// one subtraction and one addition of 24 at most.
double TempoSideraleLocale(double ut1, double ut2, double jd, std::int16_t apparente, double lon);

}  // namespace orvandi
