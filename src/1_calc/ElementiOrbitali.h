#pragma once
// Orbital elements of the planets Mercury to Neptune: mean elements of the
// date from polynomials in time counted from 1900 January 0.5, and on request
// the main periodic perturbations of Venus, Mars and Jupiter to Neptune.
// The accuracy of the places made from them is stated in Pianeti.h.
#include <cstdint>

namespace orvandi {

// The six elements of one planet's orbit.
struct TipoElementi {
    double LongMedia = 0;     // mean longitude L, degrees
    double SemiAsse = 0;      // semi-major axis a, astronomical units
    double Eccentricita = 0;  // eccentricity e
    double Inclinazione = 0;  // inclination i, degrees
    double ArgPerielio = 0;   // argument of perihelion, degrees
    double LongNodo = 0;      // longitude of the ascending node, degrees
};

// Elements of planet `codice` (1 Mercury, 2 Venus, 3 Earth, 4 Mars,
// 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune) at Julian day jd, and its mean
// anomaly in degrees. L and the mean anomaly are reduced to 0..360 before
// any perturbation and not after; i, the perihelion and the node are
// returned as their polynomials give them. With `perturbazioni` not 0 the
// periodic perturbations are added. Code 3 gives six zero elements and
// leaves `anomaliaMedia` untouched; other codes leave everything untouched.
void ElementiOrbitali(double jd, std::int16_t codice, std::int16_t perturbazioni,
                      TipoElementi& elementi, double& anomaliaMedia);

// Time factor nu = T/5 + 0.1 and the mean longitudes of Jupiter, Saturn,
// Uranus and Neptune (degrees, 0..360) at T Julian centuries from 1900.0:
// the arguments of the perturbations of the outer planets.
void LongMediePianeti(double T, double& nu, double& lonGiove, double& lonSaturno,
                      double& lonUrano, double& lonNettuno);

}  // namespace orvandi
