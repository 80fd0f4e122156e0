// The return searches against the independent Swiss Ephemeris in its
// analytical Moshier mode: the instants of the Sun's and the Moon's
// crossings of a longitude, and the Moon-Sun angle at a synodic return.
//
// As in tests/1_calc/SwissEphTest.cpp the reference is given the Julian day
// of universal time as a Julian day of terrestrial time, so that what is
// measured is our ephemeris and search, not DeltaT. The tolerances are the
// ephemeris' own (the Sun 0.008 degrees, the Moon 0.015) turned into time by
// the mean motions, with the search's exactness on top.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>

#include "1_calc/Primitive.h"
#include "7_events/RicercheRitorni.h"
#include "fixtures/LargestError.h"

using namespace orvandi;
using orvandi::testing::LargestError;

namespace {

constexpr double kMinuto = 1.0 / 1440;

double distanza(double a, double b) { return std::fabs(RiduciDifferenza(a - b)); }

double longitudine(double jd, int corpo) {
    double xx[6];
    char errore[256];
    swe_calc(jd, corpo, SEFLG_MOSEPH, xx, errore);
    return xx[0];
}

}  // namespace

TEST(RitorniSwissEph, SolarReturnsOverTwoCenturies) {
    LargestError massimo("solar return instant", 15, "minutes");
    for (float anno = 1900; anno < 2100; anno += 1) {
        const double inizio = GiornoGiuliano(anno, 1, 1), fine = GiornoGiuliano(anno + 1, 1, 1);
        for (double bersaglio : {0.0, 0.5, 100.0, 200.0, 359.5}) {
            const RisultatoRicerca r = RitornoSolare(anno, bersaglio);
            ASSERT_TRUE(r.trovato()) << anno << " " << bersaglio;
            EXPECT_GE(r.JD, inizio) << anno << " " << bersaglio;
            EXPECT_LT(r.JD, fine) << anno << " " << bersaglio;
            char errore[256];
            // The reference's crossing nearest to ours: the first after half a year before.
            const double riferimento = swe_solcross(bersaglio, r.JD - 180, SEFLG_MOSEPH, errore);
            const double scarto = (r.JD - riferimento) / kMinuto;
            EXPECT_LT(std::fabs(massimo.see(scarto)), massimo.tolerance()) << anno << " " << bersaglio;
        }
    }
}

TEST(RitorniSwissEph, TropicalLunarReturnsOverTwoCenturies) {
    LargestError massimo("tropical lunar return instant", 2, "minutes");
    // Every 23rd month: the reference's crossing takes its time.
    for (int k = 0; k < 2400; k += 23) {
        const float anno = 1900 + k / 12, mese = 1 + k % 12;
        for (double bersaglio : {0.0, 0.5, 100.0, 200.0, 359.5}) {
            const RitorniTropici r = RitorniLunariTropici(anno, mese, 1, bersaglio, LunaRicerca{});
            ASSERT_TRUE(r.trovato()) << anno << "/" << mese << " " << bersaglio;
            for (double jd : {r.JDPrimo, r.SecondaRicerca ? r.JDSecondo : r.JDPrimo}) {
                char errore[256];
                const double riferimento = swe_mooncross(bersaglio, jd - 13, SEFLG_MOSEPH, errore);
                const double scarto = (jd - riferimento) / kMinuto;
                EXPECT_LT(std::fabs(massimo.see(scarto)), massimo.tolerance())
                    << anno << "/" << mese << " " << bersaglio;
            }
        }
    }
}

TEST(RitorniSwissEph, SynodicReturnsMeetTheAngle) {
    LargestError massimo("synodic lunar return Moon-Sun angle", 0.025, "degrees");
    for (int k = 0; k < 2400; k += 7) {
        const float anno = 1900 + k / 12, mese = 1 + k % 12;
        for (double angolo : {0.0, 0.5, 90.0, 180.0, 270.0, 355.0, 359.5}) {
            const RisultatoRicerca r = RitornoLunareSinodico(anno, mese, 1, angolo, LunaRicerca{});
            ASSERT_TRUE(r.trovato()) << anno << "/" << mese << " " << angolo;
            const double fase = Riduci360(longitudine(r.JD, SE_SUN) - longitudine(r.JD, SE_MOON), 1);
            EXPECT_LT(massimo.see(distanza(fase, angolo)), massimo.tolerance())
                << anno << "/" << mese << " " << angolo;
        }
    }
}
