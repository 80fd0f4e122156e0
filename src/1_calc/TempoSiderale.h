#pragma once
// Time arguments of the ephemeris (1900.0 epoch): mean obliquity of the
// ecliptic, mean longitudes and anomalies of the Sun and the Moon, the
// Moon's mean node, the eccentricity of the Earth's orbit, nutation, and
// Greenwich and local sidereal time.
//
// jd is a Julian day (days), T the Julian centuries of the same jd from
// 1900 January 0.5. Angles in degrees, nutation in seconds of arc, sidereal
// time, universal time and geographic longitude (West positive) in hours.
//
// Accuracy, against a modern reference (the Swiss Ephemeris) from 1800 to
// 2100 (tests/1_calc/TempoSideraleTest.cpp, SwissEphTest.cpp, which tell
// the largest errors on every run): apparent sidereal time within 0.12
// seconds of time; nutation within 0.16" in longitude and 0.05" in
// obliquity (series of 13 and 9 terms); mean obliquity within 0.04"; the
// Moon's mean node within 0.008 degrees. The polynomials are those of
// 1900: outside those years nothing is measured, and their errors grow
// with the distance from 1900.
#include <cstdint>

#include "1_calc/Primitive.h"

namespace orvandi {

// The polynomials are inline: the ephemeris evaluates them some hundreds of
// times per chart.
//
// ObliquitaEclittica: mean obliquity of the ecliptic, degrees, without
// nutation, not reduced. LongMediaSole: mean longitude of the Sun, degrees,
// not reduced (only T is read). LongMediaLuna: mean longitude of the Moon,
// degrees, reduced into 0..360. AnomaliaMediaSole: mean anomaly of the Sun,
// degrees, reduced (only T is read). AnomaliaMediaLuna: mean anomaly of the
// Moon, degrees, reduced. NodoMedioLuna: longitude of the Moon's mean
// ascending node, degrees, not reduced. EccentricitaTerra: eccentricity of
// the Earth's orbit (only T is read).
inline double ObliquitaEclittica(double jd) {
    const double t = SecoliDa1900(jd);
    return 23.452294 + -0.0130125 * t + -0.00000164 * (t * t) + 0.000000503 * (t * t * t);
}

inline double LongMediaSole(double /*jd*/, double T) {
    return 279.69668 + 36000.76892 * T + 0.0003025 * (T * T);
}

inline double LongMediaLuna(double jd) {
    const double t = SecoliDa1900(jd);
    return Riduci360(270.434164 + 481267.8831 * t + -0.001133 * (t * t) + 0.0000019 * (t * t * t), 1);
}

inline double AnomaliaMediaSole(double /*jd*/, double T) {
    return Riduci360(358.475833 + 35999.04975 * T + -0.00015 * (T * T) + -0.0000033 * (T * T * T), 1);
}

inline double AnomaliaMediaLuna(double jd) {
    const double t = SecoliDa1900(jd);
    return Riduci360(296.104608 + 477198.8491 * t + 0.009192 * (t * t) + 0.0000144 * (t * t * t), 1);
}

inline double NodoMedioLuna(double jd) {
    const double t = SecoliDa1900(jd);
    return 259.183275 + -1934.142 * t + 0.002078 * (t * t) + 0.0000022 * (t * t * t);
}

inline double EccentricitaTerra(double /*jd*/, double T) {
    return 0.01675104 + -0.0000418 * T + -0.000000126 * (T * T);
}

// Nutation in longitude (deltaPsi) and in obliquity (deltaEps), seconds of arc.
// The program takes each term where it needs it instead: nutazioneInObliquita
// below, and TempoSiderale its own nutation in longitude.
void Nutazione(double jd, double& deltaPsi, double& deltaEps);
// Plumbing: the nutation in obliquity alone, the same value as the second
// output of Nutazione, for callers that do not need the nutation in
// longitude.
double nutazioneInObliquita(double jd);
// Greenwich sidereal time in hours from the Julian day of 0 h of the date and
// the universal time in hours; apparent when apparente is not 0. Not reduced:
// between 0 and about 48 for ut in 0..24.
double TempoSiderale(double jd, double ut, std::int16_t apparente);
// Local sidereal time in hours: ut1 + ut2 is the universal time, lon the
// geographic longitude in hours (West positive). Brought towards 0..24 by
// one subtraction and one addition of 24 at most.
double TempoSideraleLocale(double ut1, double ut2, double jd, std::int16_t apparente, double lon);

}  // namespace orvandi
