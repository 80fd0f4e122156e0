// Accuracy of the ephemeris against the independent Swiss Ephemeris in its
// analytical Moshier mode (no data files), 1800 to 2100.
//
// The formulae here apply no DeltaT and no light-time correction: the chart
// computation takes its Julian day of universal time as the time argument of
// every series. The reference is therefore asked for the same number as a
// Julian day of terrestrial time (the same "UT-as-TT" instant), so that the
// comparison measures the formulae and not DeltaT. What remains besides the
// truncation of the series is the neglected light-time of the planets
// (a few thousandths of a degree) and, for the Moon and Lilith, the missing
// nutation in longitude (under 0.005 degrees). The largest errors told here
// are those the calculation headers state.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <iostream>
#include <optional>
#include <string>

#include "1_calc/Case.h"
#include "1_calc/Luna.h"
#include "1_calc/Primitive.h"
#include "1_calc/Sole.h"
#include "1_calc/Tema.h"
#include "fixtures/LargestError.h"

using namespace orvandi;
using orvandi::testing::LargestError;

namespace {

double differenza(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d);
}

struct Corpo {
    const char* nome;
    int corpo;        // index in the chart's body list (0: mean Lilith, -1: true Lilith)
    int swe;
    double tolLon;    // degrees
    double tolLat;    // degrees, < 0 when the latitude is not compared
    const char* perche;
};

// Tolerances: about 1.5 times the largest error of the formulae over the
// dates below, so that a slip in any but the smallest coefficients fails.
// The figures in the reasons are the largest errors over a hundred times
// as many dates, which the calculation headers state.
const Corpo kCorpi[] = {
    {"Sun", 1, SE_SUN, 0.008, -1, "six periodic terms; largest error 0.0045"},
    {"Moon", 2, SE_MOON, 0.015, 0.004, "truncated series, no nutation; 0.011 / 0.0026"},
    {"Mercury", 3, SE_MERCURY, 0.035, 0.004, "mean elements; 0.022 / 0.0022"},
    {"Venus", 4, SE_VENUS, 0.07, 0.005, "mean elements, one term; 0.047 / 0.0035"},
    {"Mars", 5, SE_MARS, 0.2, 0.01, "heliocentric error ~0.04 tripled near opposition; 0.126 / 0.0064"},
    {"Jupiter", 6, SE_JUPITER, 0.05, 0.004, "0.031 / 0.0027"},
    {"Saturn", 7, SE_SATURN, 0.08, 0.005, "0.054 / 0.0029"},
    {"Uranus", 8, SE_URANUS, 0.035, 0.004, "0.021 / 0.0023"},
    {"Neptune", 9, SE_NEPTUNE, 0.07, 0.003, "0.046 / 0.0014"},
    {"MeanNode", 11, SE_MEAN_NODE, 0.012, -1, "linear polynomial; 0.0077"},
    {"MeanLilith", 0, SE_MEAN_APOG, 0.3, -1, "linear in time, reference has higher terms; 0.19 at 1800"},
    {"TrueLilith", -1, SE_INTP_APOG, 2.5, 0.03,
     "own construction (apogee passages interpolated linearly, latitude times 0.104) "
     "against the interpolated apogee; 1.6 / 0.016 against 0.104 times the reference latitude"},
};

// Places of the topocentric Moon: degrees East and North, from the equator
// to the polar circles of both hemispheres.
struct Luogo {
    double lonEst, lat;
};
const Luogo kLuoghi[] = {{11.9, 45.4},  {-99.1, 19.4}, {151.2, -33.9}, {18.9, 69.6},
                         {-68.1, -66.5}, {37.6, 0.0},   {139.7, 35.7},  {-46.6, -23.5}};

double swe(double jd, int ipl, double* lat = nullptr, int flags = SEFLG_MOSEPH, double* distanza = nullptr) {
    double xx[6];
    char errore[256];
    swe_calc(jd, ipl, flags, xx, errore);
    if (lat) *lat = xx[1];
    if (distanza) *distanza = xx[2];
    return xx[0];
}

TipoPosizioni temaA(double jd) {
    TipoTema t;
    t.Day = std::floor(jd - 0.5) + 0.5;
    t.OraL = (jd - t.Day) * 24;
    t.Lon = -0.8;
    t.Lat = 45;
    TipoCase c;
    TipoPosizioni p;
    CalcoloCase(t, c, p, 1);
    CalcolaTema(t, c, p, 1, 0);
    return p;
}

}  // namespace

TEST(SwissEph, EveryBodyFrom1800To2100) {
    constexpr int kDate = 1200;
    const double inizio = 2378496.5;  // 1800 January 1
    const double fine = 2488069.5;    // 2100 January 1
    // The largest errors, told beside their tolerances even when all pass.
    std::deque<LargestError> erroriLon;
    std::deque<std::optional<LargestError>> erroriLat;
    for (const Corpo& c : kCorpi) {
        erroriLon.emplace_back(std::string(c.nome) + " longitude", c.tolLon, "degrees");
        erroriLat.emplace_back();
        if (c.tolLat >= 0) erroriLat.back().emplace(std::string(c.nome) + " latitude", c.tolLat, "degrees");
    }
    LargestError plutoneLon("Pluto longitude 1885-2100", 0.02, "degrees");
    LargestError plutoneLat("Pluto latitude 1885-2100", 0.005, "degrees");
    LargestError plutonePrimaLon("Pluto longitude 1800-1885", 0.9, "degrees");
    LargestError plutonePrimaLat("Pluto latitude 1800-1885", 0.2, "degrees");
    LargestError oscuLon("true Lilith from the osculating apogee", 40, "degrees");
    LargestError raggioSole("Sun radius vector", 0.00004, "AU");
    LargestError parallasse("Moon parallax", 0.0003, "degrees");
    LargestError topoLon("topocentric Moon longitude", 0.02, "degrees");
    LargestError topoLat("topocentric Moon latitude", 0.008, "degrees");
    for (int k = 0; k < kDate; ++k) {
        const double jd = inizio + (fine - inizio) * k / (kDate - 1) + 0.137 * (k % 7);
        const TipoPosizioni p = temaA(jd);
        for (std::size_t i = 0; i < std::size(kCorpi); ++i) {
            const Corpo& c = kCorpi[i];
            const TipoCorpo& nostro = c.corpo > 0    ? p.Corpi(c.corpo)
                                      : c.corpo == 0 ? p.LunaNeraMedia
                                                     : p.LunaNeraVera;
            double lat = 0;
            const double lon = swe(jd, c.swe, &lat);
            const double dLon = differenza(nostro.Longitudine, lon);
            EXPECT_LT(erroriLon[i].see(dLon), c.tolLon) << c.nome << " at jd " << jd;
            if (c.tolLat >= 0) {
                const double riferimento = c.corpo < 0 ? 0.104 * lat : lat;
                const double dLat = std::fabs(nostro.Latitudine - riferimento);
                EXPECT_LT(erroriLat[i]->see(dLat), c.tolLat) << c.nome << " at jd " << jd;
            }
        }
        // Pluto's series holds from about 1885: before it the error grows
        // to about half a degree at 1800.
        double lat = 0;
        const double lon = swe(jd, SE_PLUTO, &lat);
        const double dLon = differenza(p.Corpi(10).Longitudine, lon);
        const double dLat = std::fabs(p.Corpi(10).Latitudine - lat);
        if (jd >= 2409542.5) {  // 1885 January 1
            EXPECT_LT(plutoneLon.see(dLon), plutoneLon.tolerance()) << "Pluto at jd " << jd;
            EXPECT_LT(plutoneLat.see(dLat), plutoneLat.tolerance()) << "Pluto at jd " << jd;
        } else {
            EXPECT_LT(plutonePrimaLon.see(dLon), plutonePrimaLon.tolerance()) << "Pluto at jd " << jd;
            EXPECT_LT(plutonePrimaLat.see(dLat), plutonePrimaLat.tolerance()) << "Pluto at jd " << jd;
        }
        // The osculating apogee swings some 30 degrees around the mean one
        // within a month; the true Lilith here follows the apogee passages,
        // so it is only bound loosely to it.
        const double dOscu = differenza(p.LunaNeraVera.Longitudine, swe(jd, SE_OSCU_APOG));
        EXPECT_LT(oscuLon.see(dOscu), oscuLon.tolerance()) << "osculating apogee at jd " << jd;

        double lonSole, raggio, au = 0;
        longitudineERaggioSole(jd, 1, lonSole, raggio);
        swe(jd, SE_SUN, nullptr, SEFLG_MOSEPH, &au);
        EXPECT_LT(std::fabs(raggioSole.see(raggio - au)), raggioSole.tolerance()) << "Sun radius vector at jd " << jd;

        // The parallax against the reference's distance (the Earth's radius
        // of the theory), and the Moon seen from a place on the surface.
        double lonLuna, latLuna, par;
        Luna(jd, lonLuna, latLuna, par);
        swe(jd, SE_MOON, nullptr, SEFLG_MOSEPH, &au);
        const double riferimento = RadiantiInGradi(std::asin(6378.14 / (au * 149597870.7)));
        EXPECT_LT(std::fabs(parallasse.see(par - riferimento)), parallasse.tolerance()) << "Moon parallax at jd " << jd;
        const Luogo& l = kLuoghi[k % std::size(kLuoghi)];
        swe_set_topo(l.lonEst, l.lat, 0);
        double latTopo = 0;
        const double lonTopo = swe(jd, SE_MOON, &latTopo, SEFLG_MOSEPH | SEFLG_TOPOCTR);
        const double giorno = std::floor(jd - 0.5) + 0.5;
        double lonNostra, latNostra;
        LunaTopocentrica(giorno, (jd - giorno) * 24, -l.lonEst / 15, l.lat, TipoCoordinate{lonLuna, latLuna, 0}, par,
                         lonNostra, latNostra);
        EXPECT_LT(topoLon.see(differenza(lonNostra, lonTopo)), topoLon.tolerance())
            << "topocentric Moon at jd " << jd << " lat " << l.lat;
        EXPECT_LT(std::fabs(topoLat.see(RadiantiInGradi(latNostra) - latTopo)), topoLat.tolerance())
            << "topocentric Moon at jd " << jd << " lat " << l.lat;
    }
    for (std::size_t i = 0; i < std::size(kCorpi); ++i) {
        erroriLon[i].tell();
        if (erroriLat[i]) erroriLat[i]->tell();
        std::printf("    (%s)\n", kCorpi[i].perche);
    }
}
