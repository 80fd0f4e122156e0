// The return searches without a window: the secant on functions of our own
// making, and the three searches on the ephemeris (their agreement with an
// independent ephemeris is in RitorniSwissEphTest.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "1_calc/Primitive.h"
#include "7_events/RicercheRitorni.h"

using namespace orvandi;

namespace {

// The Moon moves 13 degrees a day: a Julian day near 2.45 million carries
// about 6e-9 degrees of it in its last bit.
constexpr double kPrecisioneLuna = 1e-7;
const FinestraRicerca kLarga{-1e6, 1e6};

double distanza(double a, double b) { return std::fabs(RiduciDifferenza(a - b)); }

double faseGeocentrica(double jd) {
    return Riduci360(LongitudineSole(jd) - LongitudineLuna(jd, LunaRicerca{}), 1);
}

}  // namespace

TEST(RiduciDifferenza, TheShortWayAcrossZero) {
    const struct {
        double x, atteso;
    } casi[] = {{0, 0},       {12.5, 12.5},   {-12.5, -12.5}, {180, 180},     {-180, 180},
                {359.5, -0.5}, {-359.5, 0.5}, {190, -170},    {-190, 170},    {540, 180},
                {720.25, 0.25}};
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(RiduciDifferenza(c.x), c.atteso) << c.x;
    // Within (-180, 180] the value comes back bit for bit.
    EXPECT_EQ(RiduciDifferenza(-179.99999999999997), -179.99999999999997);
}

TEST(Secante, FindsTheCrossingOfAnyLongitudeFunctionAlsoAcrossZero) {
    // A longitude running one degree a day that passes 360/0 at jd 1000.
    const FunzioneAngolo lon = [](double jd) { return Riduci360(jd - 1000 + 0.1 * std::sin(jd), 1); };
    for (double bersaglio : {0.0, 359.5, 0.5, 200.0}) {
        const double jd = 995, jd2 = 990;
        const RisultatoRicerca r = Secante(lon, bersaglio, jd, lon(jd), jd2, lon(jd2), kLarga);
        ASSERT_TRUE(r.trovato()) << bersaglio;
        EXPECT_LT(distanza(lon(r.JD), bersaglio), 1e-9) << bersaglio;
        EXPECT_LT(std::fabs(r.JD - 1000 - RiduciDifferenza(bersaglio)), 0.2) << bersaglio;
    }
}

TEST(Secante, GivesUpOnAFlatOrOscillatingFunctionOrARunaway) {
    const FunzioneAngolo piatta = [](double) { return 50.0; };
    RisultatoRicerca r = Secante(piatta, 10, 100, 50, 101, 50, kLarga);
    EXPECT_EQ(r.Esito, EsitoRicerca::DenominatoreNullo);

    // Around 100 but never settling: alternately a hundredth above and below.
    int chiamate = 0;
    const FunzioneAngolo oscillante = [&chiamate](double jd) {
        return (jd - 100) + (chiamate++ % 2 ? 0.01 : -0.01);
    };
    r = Secante(oscillante, 0, 103, oscillante(103), 105, oscillante(105), kLarga);
    EXPECT_EQ(r.Esito, EsitoRicerca::TroppeIterazioni);
    EXPECT_EQ(r.Iterazioni, IterazioniMassime);

    // An estimate thrown out of the window is never evaluated.
    std::vector<double> visitati;
    const FunzioneAngolo fuga = [&visitati](double jd) {
        visitati.push_back(jd);
        return 10 * std::atan(jd - 100);
    };
    const FinestraRicerca finestra{50, 150};
    r = Secante(fuga, 0, 120, fuga(120), 125, fuga(125), finestra);
    EXPECT_EQ(r.Esito, EsitoRicerca::FuoriFinestra);
    for (double jd : visitati) EXPECT_TRUE(finestra.contiene(jd)) << jd;
}

TEST(RitornoSolare, EveryTargetInTheTypedYear) {
    for (float anno = 1900; anno <= 2100; anno += 20) {
        const double inizio = GiornoGiuliano(anno, 1, 1), fine = GiornoGiuliano(anno + 1, 1, 1);
        for (double bersaglio : {0.0, 0.5, 100.0, 200.0, 279.0, 359.5, 359.999999}) {
            const RisultatoRicerca r = RitornoSolare(anno, bersaglio);
            ASSERT_TRUE(r.trovato()) << anno << " " << bersaglio;
            EXPECT_LT(distanza(LongitudineSole(r.JD), bersaglio), 1e-9) << anno << " " << bersaglio;
            EXPECT_GE(r.JD, inizio) << anno << " " << bersaglio;
            EXPECT_LT(r.JD, fine) << anno << " " << bersaglio;
            EXPECT_LE(r.Iterazioni, IterazioniEsatte) << anno << " " << bersaglio;
        }
    }
}

TEST(RitornoSolare, TheSunsOwnPlaceAtTheStartIsTheStart) {
    const double jd0 = GiornoGiuliano(2000, 1, 1);
    const RisultatoRicerca r = RitornoSolare(2000, LongitudineSole(jd0));
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.JD, jd0);
    EXPECT_EQ(r.Iterazioni, 0);
}

TEST(RitornoSolare, AFractionOfAYearMovesTheStart) {
    // 1998,5 starts in July 1998: the Sun at 90 degrees comes back in 1999.
    const RisultatoRicerca r = RitornoSolare(1998.5f, 90);
    ASSERT_TRUE(r.trovato());
    float anno, mese, giorno;
    DataDaGiuliano(r.JD, anno, mese, giorno);
    EXPECT_EQ(anno, 1999);
    EXPECT_EQ(mese, 6);
}

TEST(RitorniLunariTropici, TargetsNearZeroAriesEndInTheirMonth) {
    // Targets within a few degrees of 0 Aries, where the unreduced
    // differences once ran away, every fifth month of a century.
    int ricerche = 0;
    for (int k = 0; k < 1200; k += 5) {
        const float anno = 1950 + k / 12, mese = 1 + k % 12;
        const double inizio = GiornoGiuliano(anno, mese, 1);
        for (double bersaglio : {0.0, 0.3, 5.0, 350.0, 359.5, 359.99}) {
            for (std::int16_t tipo : {1, 0}) {
                const LunaRicerca luna{tipo, -0.8, 45.4};
                const RitorniTropici r = RitorniLunariTropici(anno, mese, 1, bersaglio, luna);
                ASSERT_TRUE(r.trovato()) << anno << "/" << mese << " " << bersaglio << " " << tipo;
                EXPECT_LT(distanza(LongitudineLuna(r.JDPrimo, luna), bersaglio), kPrecisioneLuna);
                // The estimate is geocentric: a topocentric Moon up to a
                // degree away may meet the target shortly before the start.
                EXPECT_GE(r.JDPrimo, inizio - (tipo == 1 ? 0 : 0.1));
                EXPECT_LT(r.JDPrimo, inizio + 28.5);
                if (r.SecondaRicerca) {
                    EXPECT_LT(distanza(LongitudineLuna(r.JDSecondo, luna), bersaglio), kPrecisioneLuna);
                    EXPECT_NEAR(r.JDSecondo - r.JDPrimo, MeseTropico, 0.5);
                }
                ++ricerche;
            }
        }
    }
    EXPECT_GT(ricerche, 2800);
}

TEST(RitorniLunariTropici, ASecondReturnInTheMonthOffersTheChoice) {
    // Targets that the Moon reaches at noon of a chosen day of the month.
    const auto bersaglioIl = [](float anno, float mese, float giorno) {
        return LongitudineLuna(GiornoGiuliano(anno, mese, giorno + 0.5f), LunaRicerca{});
    };
    const auto cerca = [&](float anno, float mese, float giorno) {
        return RitorniLunariTropici(anno, mese, 1, bersaglioIl(anno, mese, giorno), LunaRicerca{});
    };
    // Day 5: no second search.
    RitorniTropici r = cerca(2001, 3, 5);
    ASSERT_TRUE(r.trovato());
    EXPECT_FALSE(r.SecondaRicerca);
    EXPECT_NEAR(r.JDPrimo, GiornoGiuliano(2001, 3, 5.5f), 1e-6);
    // Day 4 of a 31-day month: the second on day 31, the choice.
    r = cerca(2001, 3, 4);
    ASSERT_TRUE(r.trovato());
    EXPECT_TRUE(r.SecondaRicerca);
    EXPECT_TRUE(r.DueNelMese);
    float anno, mese, giorno;
    DataDaGiuliano(r.JDSecondo, anno, mese, giorno);
    EXPECT_EQ(mese, 3);
    EXPECT_EQ(std::floor(giorno), 31);
    // Day 2: the second near day 29, the choice.
    r = cerca(2001, 3, 2);
    EXPECT_TRUE(r.DueNelMese);
    // Day 4 of a 30-day month: the second falls on day 1 of the next month,
    // so the first stands alone.
    r = cerca(2001, 4, 4);
    ASSERT_TRUE(r.trovato());
    EXPECT_TRUE(r.SecondaRicerca);
    EXPECT_FALSE(r.DueNelMese);
    DataDaGiuliano(r.JDSecondo, anno, mese, giorno);
    EXPECT_EQ(mese, 5);
    EXPECT_EQ(std::floor(giorno), 1);
}

TEST(RitornoLunareSinodico, EveryAngleInEveryMonthGeocentricAndTopocentric) {
    // Angles near 0 and 360, where folded distances once met 360 - A or
    // ran away, and the quarters; every seventh month of a century.
    int ricerche = 0;
    for (int k = 0; k < 1200; k += 7) {
        const float anno = 1950 + k / 12, mese = 1 + k % 12;
        const double inizio = GiornoGiuliano(anno, mese, 1);
        for (double angolo : {0.0, 0.3, 1.5, 90.0, 180.0, 270.0, 340.0, 355.0, 359.5}) {
            for (std::int16_t tipo : {1, 0}) {
                const LunaRicerca luna{tipo, -0.8, 45.4};
                const RisultatoRicerca r = RitornoLunareSinodico(anno, mese, 1, angolo, luna);
                ASSERT_TRUE(r.trovato()) << anno << "/" << mese << " " << angolo << " " << tipo;
                const double fase = Riduci360(LongitudineSole(r.JD) - LongitudineLuna(r.JD, luna), 1);
                EXPECT_LT(distanza(fase, angolo), kPrecisioneLuna) << anno << "/" << mese << " " << angolo;
                EXPECT_GE(r.JD, inizio - 1.5);
                EXPECT_LT(r.JD, inizio + 31);
                EXPECT_LE(r.Iterazioni, IterazioniEsatte);
                ++ricerche;
            }
        }
    }
    EXPECT_GT(ricerche, 3000);
}

TEST(RitornoLunareSinodico, AnEmptyAngleFindsTheFirstNewMoonAndHalfTurnTheFullMoon) {
    const double inizio = GiornoGiuliano(2024, 1, 1);
    const RisultatoRicerca nuova = RitornoLunareSinodico(2024, 1, 1, 0, LunaRicerca{});
    const RisultatoRicerca piena = RitornoLunareSinodico(2024, 1, 1, 180, LunaRicerca{});
    ASSERT_TRUE(nuova.trovato());
    ASSERT_TRUE(piena.trovato());
    // January 2024: new Moon on the 11th, full Moon on the 25th.
    EXPECT_NEAR(nuova.JD, inizio + 10.5, 0.6);
    EXPECT_NEAR(piena.JD, inizio + 24.7, 0.6);
    EXPECT_LT(distanza(faseGeocentrica(nuova.JD), 0), kPrecisioneLuna);
}
