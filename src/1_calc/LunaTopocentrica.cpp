/*
 * Shifts the geocentric Moon to the observer's place: sidereal time, obliquity and a corrected
 * latitude fix the observer's offset, which is scaled by the sine of the parallax and taken off
 * the Moon's ecliptic direction.
 */
#include <cmath>

#include "1_calc/Luna.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {
std::int16_t segno(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
}  // namespace

void LunaTopocentrica(double day, double ut, double lonLuogo, double latLuogo,
                      const TipoCoordinate& posizione, double parallasse,
                      double& lonTopocentrica, double& latTopocentrica) {
    const double S = TempoSiderale(day, ut, 1);
    // Local sidereal angle: the hours West are subtracted, then the result is turned into degrees
    // at 15 per hour; S of 5 h at 1 h East (lonLuogo -1) gives 90 degrees.
    const double theta = GradiInRadianti((S - lonLuogo) * 15);
    const double jd = ut / 24 + day;
    const double epsilon = GradiInRadianti(ObliquitaEclittica(jd));
    const double pi = GradiInRadianti(parallasse);
    const double phi1 = GradiInRadianti(latLuogo - 0.193 * std::sin(GradiInRadianti(2 * latLuogo)));
    const double lambda = GradiInRadianti(posizione.LongEcl);
    const double beta = posizione.LatEcl;

    const double N = std::cos(lambda) * std::cos(beta) - std::cos(phi1) * std::sin(pi) * std::cos(theta);
    const double Y = std::sin(lambda) * std::cos(beta) -
                     (std::cos(epsilon) * std::cos(phi1) * std::sin(theta) +
                      std::sin(epsilon) * std::sin(phi1)) *
                         std::sin(pi);
    // The signs of Y and N go to Quadrante with atan(Y/N) so that it can place the longitude in
    // its quadrant.
    const double lambda1 = Quadrante(segno(Y), segno(N), std::atan(Y / N));
    const double beta1 =
        std::atan(std::cos(lambda1) *
                  (std::sin(beta) - (std::cos(epsilon) * std::sin(phi1) -
                                     std::sin(epsilon) * std::cos(phi1) * std::sin(theta)) *
                                        std::sin(pi)) /
                  N);
    latTopocentrica = beta1;
    lonTopocentrica = Riduci360(lambda1, 0);
}

}  // namespace orvandi
