#pragma once
// Equatorial conversions and Placidus houses: ecliptic <-> equatorial
// coordinates, the direct Ascendant, the Placidus cusps by iteration, the
// opposite cusps and oblique ascensions.
//
// Angles passed to the conversions are in radians; right ascensions come
// back in degrees (0..360) and are stored in hours in the records;
// declinations are radians; ecliptic longitudes come back in degrees
// (0..360). The house array holds the cusp of house i in element i.
//
// Accuracy, against the Swiss Ephemeris's Placidus (tests/1_calc/CaseTest.cpp):
// given the same sidereal time and obliquity, the cusps agree within 1e-6
// degrees up to latitude 64 and 1e-5 at 66, where the iteration converges
// slowly (the largest seen 2.2e-7 and 4.9e-7), and the Ascendant inside the
// polar circles within 1e-7. From the chart's instant, with the 1900
// sidereal time and the mean obliquity the houses take, the cusps lie
// within 0.014 degrees of the reference's at latitudes up to 60, 1800 to
// 2100, and a polar Ascendant within 0.006.
#include <cstdint>
#include <string>

#include "1_calc/TipiRecord.h"
#include "1_calc/Variant.h"

namespace orvandi {

// The declination that asks EquatorialeInEclittica for the point of the
// ecliptic with the given right ascension (compared exactly).
constexpr double DeclinazioneEclittica = 6.4;

// Ecliptic (lon, lat, radians) to equatorial: ar in degrees 0..360, dec in
// radians; eps the obliquity in radians.
void EclitticaInEquatoriale(double lon, double lat, double eps, double& ar, double& dec);
// Equatorial (ar, dec, radians) to ecliptic: lon in degrees 0..360, lat in
// radians. dec = DeclinazioneEclittica gives the ecliptic point of that
// right ascension (lat 0).
void EquatorialeInEclittica(double ar, double dec, double& lon, double& lat, double eps);
// Direct Ascendant (degrees 0..360) and the angle between ecliptic and
// horizon (radians) from the obliquity, the geographic latitude and the
// right ascension of the meridian (all radians). The Ascendant is the
// meeting point of ecliptic and horizon in the east, at every latitude
// (inside the polar circles too, where the rising point can be the western
// one). The angle's arc cosine can set ErroreArcoCoseno.
void LonAsce(double eps, double lat, double ramc, double& asc, double& angolo);
// The texts of the two house messages, as a command that collects the
// messages of many charts tells them apart.
inline constexpr const char* TestoCaseNonDefinite = "Latitudine estrema. Case di Placido non definite";
inline constexpr const char* TestoLoopCase = "Loop in Calcolo Case.";

// Right ascension (degrees, not reduced) of the Placidus cusp of house
// casa (1, 2, 3, 11 or 12) by fixed-point iteration; ramc in degrees, lat
// and eps in radians. 0 for other houses and when the cusp is undefined
// (ErroreArcoCoseno set). When the iteration does not settle within 10000
// steps it shows the critical message, sets ErroreArcoCoseno so that the
// house computation records the cusps as undefined, and returns 0. Where the
// step contracts strongly (|k| <= 0.9 f) the fixed point is found by Halley's
// method and confirmed by the plain step; the cusp then differs from the
// plain iteration's by less than 1e-10 degree.
double CuspidePlacido(double ramc, double lat, double eps, std::int16_t casa);
// Oblique ascension in hours (not reduced) of a point of right ascension ar
// (hours) and declination dec (radians) at geographic latitude lat
// (radians), or the text "Indefinita" where the point never rises or sets
// or ar holds no number. The chart code calls ascensioneObliqua below with
// the chart's TrigonometriaTema instead, for the same value.
Variant SemiArco(const Variant& ar, double dec, double lat);
// Fills cusps IV to IX as the opposites of X, XI, XII, I, II, III with their
// right ascension, declination and oblique ascension.
void CompletaCase(TipoCase& caseArr, double eps, double lat);
// The twelve Placidus cusps of a chart into caseArr (longitude, AR, Decl,
// AO of each element), the six kept cusps and CaseIndefinite into blocco.
// apparente is handed to TempoSiderale (callers pass 1). Cusps that cannot
// be computed (extreme latitude, or an iteration that does not settle) take
// the direct Ascendant and the Midheaven and set CaseIndefinite, with one
// information message. ErroreArcoCoseno is clear when it returns.
void CalcoloCase(const TipoTema& tema, TipoCase& caseArr, TipoPosizioni& blocco, std::int16_t apparente);

// Plumbing for the callers that convert many points of one chart: the sine
// and cosine of its obliquity and the tangent of its latitude, computed
// once. The routines below give the same values as EclitticaInEquatoriale,
// EquatorialeInEclittica (with the marker declination) and SemiArco.
struct TrigonometriaTema {
    double sinEps, cosEps;
    double tanLat;
};
TrigonometriaTema trigonometriaTema(double eps, double lat);
// tanDec, when given, receives the tangent of the declination as the arc
// sine forms it (equal, to rounding, to the tangent of dec), and
// ascensioneObliquaDaTangente takes it in place of the declination: the chart
// saves a tangent per point.
void eclitticaAEquatoriale(double lon, double lat, const TrigonometriaTema& k, double& ar, double& dec,
                           double* tanDec = nullptr);
double puntoEclitticaDaAscensioneRetta(double ar, const TrigonometriaTema& k);
Variant ascensioneObliqua(const Variant& ar, double dec, const TrigonometriaTema& k);
Variant ascensioneObliquaDaTangente(const Variant& ar, double tanDec, const TrigonometriaTema& k);
// The tangent of ArcoSeno(x): x / sqrt(1 - x^2), the quotient whose arc
// tangent ArcoSeno takes, inside -1..1; tan(ArcoSeno(x)) elsewhere.
double arcosenoTangente(double x);

// Text of the warning shown when the direct and the iterative Ascendant
// disagree.
std::string testoAscendenteDiverso(double direct, double iterative);

}  // namespace orvandi
