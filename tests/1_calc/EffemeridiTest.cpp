// The ephemeris routines against values computed independently from the
// published coefficient tables, at 1900 January 0.5 (T = 0) and at a second
// epoch, and their edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "1_calc/ElementiOrbitali.h"
#include "1_calc/Luna.h"
#include "1_calc/Pianeti.h"
#include "1_calc/Plutone.h"
#include "1_calc/Primitive.h"
#include "1_calc/Sole.h"
#include "1_calc/TempoSiderale.h"

using namespace orvandi;

namespace {

constexpr double kJD1900 = 2415020.0;  // T = 0
constexpr double kJD2000 = 2451545.0;  // T = 0.99997...

double radianti(double gradi) { return GradiInRadianti(gradi); }

}  // namespace

TEST(Keplero, CircularOrbitAndKnownSolution) {
    EXPECT_EQ(EquazioneKeplero(0, 1.25), 1.25);
    // E - e sin E = M
    for (double e : {0.0167, 0.2056, 0.5, 0.9}) {
        for (double M : {0.1, 1.0, 3.0, 5.5}) {
            const double E = EquazioneKeplero(e, M);
            EXPECT_NEAR(E - e * std::sin(E), M, 1e-12) << e << " " << M;
        }
    }
    EXPECT_NEAR(AnomaliaVera(0, 1.0), RadiantiInGradi(1.0), 1e-12);
    // e = 0.5, E = 90 degrees: tan(v/2) = sqrt(3), v = 120 degrees.
    EXPECT_NEAR(AnomaliaVera(0.5, Pi / 2), 120.0, 1e-10);
    // An eccentric anomaly past a half-turn gives a true anomaly in 180..360.
    const double v = AnomaliaVera(0.2, radianti(300));
    EXPECT_GT(v, 180);
    EXPECT_LT(v, 360);
}

TEST(Keplero, EndsWhereNewtonsMethodDoesNotSettle) {
    // The Earth's eccentricity polynomial passes -1 some 300,000 years
    // away; there Newton's method can wander for ever (this pair did).
    const double E = EquazioneKeplero(-1.0380957659533696, 3.0839967882739767);
    EXPECT_TRUE(std::isfinite(E));
    // Every date of the theory's range still settles to 1e-11.
    for (double M : {0.1, 3.0, 6.2}) {
        const double e = 0.0175;
        const double Ek = EquazioneKeplero(e, M);
        EXPECT_NEAR(Ek - e * std::sin(Ek), M, 1e-12);
    }
}

TEST(Sole, ApparentPlaceDiffersByAberrationAndNutationOnly) {
    double lonA, rA, arA, decA, lonM, rM, arM, decM;
    for (double jd : {kJD1900, kJD2000, 2460000.5}) {
        Sole(jd, 1, lonA, rA, arA, decA);
        Sole(jd, 0, lonM, rM, arM, decM);
        const double omega = Riduci360(NodoMedioLuna(jd), 1);
        EXPECT_NEAR(lonM - lonA, 0.00569 + 0.00479 * std::sin(radianti(omega)), 1e-9);
        EXPECT_EQ(rA, rM);
        EXPECT_NE(arA, arM);
        EXPECT_GE(lonA, 0);
        EXPECT_LT(lonA, 360);
        EXPECT_GE(arA, 0);
        EXPECT_LT(arA, 360);
    }
    // 2000 January 1.5: apparent longitude 280.37 degrees, distance 0.98333 AU.
    Sole(kJD2000, 1, lonA, rA, arA, decA);
    EXPECT_NEAR(lonA, 280.37, 0.01);
    EXPECT_NEAR(rA, 0.98333, 0.00002);
    EXPECT_NEAR(RadiantiInGradi(decA), -23.03, 0.01);
}

TEST(Luna, SeriesAtTwoEpochs) {
    struct Caso {
        double jd, lon, lat, parallasse;
    };
    // Values computed from the published tables outside this code.
    const Caso casi[] = {
        {kJD1900, 265.293419674403, 0.008044825756349, 0.986413476885},
        {kJD2000, 223.317708006120, 0.090255992825786, 0.908125243435},
    };
    for (const Caso& c : casi) {
        double lon, lat, par;
        Luna(c.jd, lon, lat, par);
        EXPECT_NEAR(lon, c.lon, 1e-9);
        EXPECT_NEAR(lat, c.lat, 1e-12);  // radians
        EXPECT_NEAR(par, c.parallasse, 1e-11);
        EXPECT_EQ(ParallasseLuna(c.jd), par);
    }
}

TEST(Luna, RangesOverManyDates) {
    for (int i = 0; i < 400; ++i) {
        const double jd = 2378496.5 + i * 273.7;
        double lon, lat, par;
        Luna(jd, lon, lat, par);
        EXPECT_GE(lon, 0);
        EXPECT_LT(lon, 360);
        EXPECT_LT(std::fabs(lat), radianti(5.4));  // radians, never degrees
        EXPECT_GT(par, 0.89);
        EXPECT_LT(par, 1.03);
    }
}

// The apogee search decides its comparisons on the quick parallax when two
// values are further apart than twice its stated error: that error must
// hold at every instant the search can ask for, across the arguments'
// turns through 0 (dates spread over four centuries, offsets up to two days
// either way, the halving steps among them).
TEST(Luna, ParallaxNearAnInstantAgreesWithTheExactOne) {
    double largest = 0;
    for (int i = 0; i < 300; ++i) {
        const double jd0 = 2341972.5 + i * 487.3 + 0.37 * (i % 11);
        const ParallasseVicina quick(jd0);
        for (double h : {-2.0, -1.999, -1.5, -1.0, -0.25, -1e-6, 0.0, 3e-7, 0.125, 0.77, 1.0, 1.75, 2.0}) {
            const double diff = std::fabs(quick(jd0 + h) - ParallasseLuna(jd0 + h));
            largest = std::max(largest, diff);
            ASSERT_LE(diff, ParallasseVicina::Scarto) << jd0 << " " << h;
        }
        // Beyond two days it is the exact value.
        EXPECT_EQ(quick(jd0 + 2.5), ParallasseLuna(jd0 + 2.5));
    }
    // Rounding only: a few units in the last place, well inside the bound.
    EXPECT_LT(largest, ParallasseVicina::Scarto / 5);
}

TEST(LunaTopocentrica, ParallaxShiftAndPoles) {
    const TipoCoordinate geo{120, radianti(2), 0};
    double lon, lat;
    // At the Earth's centre direction (parallax 0) nothing moves.
    LunaTopocentrica(2451544.5, 12, 0, 45, geo, 0, lon, lat);
    EXPECT_NEAR(lon, 120, 1e-9);
    EXPECT_NEAR(lat, radianti(2), 1e-12);
    // The shift stays within the parallax.
    for (double ut : {0.0, 6.0, 13.5, 20.0, -1.5, 25.0}) {
        LunaTopocentrica(2451544.5, ut, -0.8, 45.4, geo, 0.95, lon, lat);
        EXPECT_LT(std::fabs(lon - 120), 1.4);
        EXPECT_LT(std::fabs(RadiantiInGradi(lat) - 2), 1.0);
    }
    // At the pole the sidereal time drops out (only the slow change of the
    // obliquity within the day remains).
    double lon1, lat1, lon2, lat2;
    LunaTopocentrica(2451544.5, 3, 0, 90, geo, 0.95, lon1, lat1);
    LunaTopocentrica(2451544.5, 17, 5, 90, geo, 0.95, lon2, lat2);
    EXPECT_NEAR(lon1, lon2, 1e-7);
    EXPECT_NEAR(lat1, lat2, 1e-9);
    // Seen from the North the Moon is pushed south.
    EXPECT_LT(lat1, radianti(2));
}

TEST(ElementiOrbitali, MeanElementsAtEpochAndReductions) {
    struct Caso {
        std::int16_t codice;
        double L, a, e, i, w, nodo;
    };
    const Caso casi[] = {
        {1, 178.179078, 0.3870986, 0.20561421, 7.002881, 28.753753, 47.145944},
        {2, 342.767053, 0.7233316, 0.00682069, 3.393631, 54.384186, 75.779647},
        {4, 293.737334, 1.5236883, 0.0933129, 1.850333, 285.431761, 48.786442},
        {5, 238.049257, 5.202561, 0.04833475, 1.308736, 273.277558, 99.443414},
        {6, 266.564377, 9.554747, 0.05589232, 2.492519, 338.3078, 112.790414},
        {7, 244.19747, 19.21814, 0.0463444, 0.772464, 98.071581, 73.477111},
        {8, 84.457994, 30.10957, 0.00899704, 1.779242, 276.045975, 130.681389},
    };
    for (const Caso& c : casi) {
        TipoElementi el;
        double M = -1;
        ElementiOrbitali(kJD1900, c.codice, 0, el, M);
        EXPECT_DOUBLE_EQ(el.LongMedia, c.L) << c.codice;
        EXPECT_EQ(el.SemiAsse, c.a);
        EXPECT_EQ(el.Eccentricita, c.e);
        EXPECT_EQ(el.Inclinazione, c.i);
        EXPECT_EQ(el.ArgPerielio, c.w);
        EXPECT_EQ(el.LongNodo, c.nodo);
        EXPECT_NEAR(M, Riduci360(c.L - c.w - c.nodo, 1), 1e-12);
        // With perturbations the inclination, perihelion and node stay.
        TipoElementi p;
        double Mp = 0;
        ElementiOrbitali(kJD1900, c.codice, 1, p, Mp);
        EXPECT_EQ(p.Inclinazione, el.Inclinazione);
        EXPECT_EQ(p.ArgPerielio, el.ArgPerielio);
        EXPECT_EQ(p.LongNodo, el.LongNodo);
    }
    // Mercury at T = 1: more than four hundred turns, reduced.
    TipoElementi m;
    double M = 0;
    ElementiOrbitali(kJD1900 + 36525, 1, 0, m, M);
    EXPECT_NEAR(m.LongMedia, std::fmod(178.179078 + 149474.07078 + 0.0003011, 360.0), 1e-8);
    // The Earth: six zeros and the mean anomaly untouched.
    TipoElementi terra{1, 2, 3, 4, 5, 6};
    double Mterra = 42;
    ElementiOrbitali(kJD2000, 3, 1, terra, Mterra);
    EXPECT_EQ(terra.LongMedia, 0);
    EXPECT_EQ(terra.LongNodo, 0);
    EXPECT_EQ(Mterra, 42);
}

TEST(ElementiOrbitali, InnerPerturbationsMoveLongitudeAndAnomalyAlike) {
    for (double jd : {kJD1900, kJD2000}) {
        TipoElementi m0, m1;
        double M0 = 0, M1 = 0;
        ElementiOrbitali(jd, 1, 0, m0, M0);
        ElementiOrbitali(jd, 1, 1, m1, M1);
        EXPECT_EQ(m0.LongMedia, m1.LongMedia);
        EXPECT_EQ(M0, M1);
        for (std::int16_t codice : {2, 4}) {
            ElementiOrbitali(jd, codice, 0, m0, M0);
            ElementiOrbitali(jd, codice, 1, m1, M1);
            const double c = m1.LongMedia - m0.LongMedia;
            EXPECT_NE(c, 0);
            EXPECT_NEAR(M1 - M0, c, 1e-12);
            EXPECT_EQ(m1.Eccentricita, m0.Eccentricita);
            EXPECT_EQ(m1.SemiAsse, m0.SemiAsse);
        }
        // Venus: 0.00077 sin(237.24 + 150.27 T).
        ElementiOrbitali(jd, 2, 0, m0, M0);
        ElementiOrbitali(jd, 2, 1, m1, M1);
        EXPECT_NEAR(m1.LongMedia - m0.LongMedia,
                    0.00077 * std::sin(radianti(237.24 + 150.27 * SecoliDa1900(jd))), 1e-12);
    }
}

TEST(ElementiOrbitali, OuterPlanetSeriesAtTwoEpochs) {
    struct Caso {
        double jd;
        std::int16_t codice;
        double A, dE, B, dA;
    };
    // Sums computed from the published series outside this code.
    const Caso casi[] = {
        {kJD1900, 5, 2.887510184060e-01, 3.647619839499e-04, -1.727803875395e-02, 4.745595931067e-04},
        {kJD1900, 6, -7.628132587736e-01, -4.674662090698e-03, 8.943416271595e-02, 2.503313404617e-02},
        {kJD1900, 7, -8.369870958616e-01, 7.159623913002e-04, -1.149373045954e-01, -9.267263777923e-04},
        {kJD1900, 8, 5.472587190397e-01, -4.717553637989e-04, -2.708229351769e-02, 2.087390588200e-03},
        {kJD2000, 5, 2.291213336570e-02, 2.111104896868e-04, 5.516401148851e-02, 1.351990175150e-03},
        {kJD2000, 6, -6.674074260576e-02, 2.014052311882e-04, -1.918193021241e-01, 2.782574708130e-02},
        {kJD2000, 7, -7.915897183595e-01, 1.016271697872e-03, -1.081521283724e-01, -1.465844244607e-03},
        {kJD2000, 8, 5.063456728197e-01, -3.988998288317e-04, -3.206199594023e-02, 3.341273573469e-03},
    };
    for (const Caso& c : casi) {
        TipoElementi m0, m1;
        double M0 = 0, M1 = 0;
        ElementiOrbitali(c.jd, c.codice, 0, m0, M0);
        ElementiOrbitali(c.jd, c.codice, 1, m1, M1);
        SCOPED_TRACE(testing::Message() << "planet " << c.codice << " jd " << c.jd);
        EXPECT_NEAR(m1.LongMedia - m0.LongMedia, c.A, 1e-11);
        EXPECT_NEAR(m1.Eccentricita - m0.Eccentricita, c.dE, 1e-14);
        EXPECT_NEAR(m1.SemiAsse - m0.SemiAsse, c.dA, 1e-12);
        // M moves by A - B / e with the mean eccentricity.
        EXPECT_NEAR((M1 - M0 - c.A) * -m0.Eccentricita, c.B, 1e-11);
    }
}

TEST(ElementiOrbitali, PerturbedLongitudeIsNotReducedAgain) {
    // Mean longitudes a hair inside 0..360 that the correction carries
    // across 0: the perturbed value is returned as it is.
    struct Caso {
        double jd;
        std::int16_t codice;
        bool sotto;  // below 0, else 360 or more
    };
    for (const Caso& c : {Caso{2381838.75, 5, false}, Caso{2385568.5, 6, true}, Caso{2394271.0, 7, true},
                          Caso{2400897.75, 8, false}}) {
        TipoElementi m0, m1;
        double M0 = 0, M1 = 0;
        ElementiOrbitali(c.jd, c.codice, 0, m0, M0);
        ElementiOrbitali(c.jd, c.codice, 1, m1, M1);
        SCOPED_TRACE(testing::Message() << "planet " << c.codice << " jd " << c.jd);
        EXPECT_GE(m0.LongMedia, 0);
        EXPECT_LT(m0.LongMedia, 360);
        if (c.sotto)
            EXPECT_LT(m1.LongMedia, 0);
        else
            EXPECT_GE(m1.LongMedia, 360);
    }
}

TEST(ElementiOrbitali, MeanLongitudesOfThePerturbingPlanets) {
    double nu, P, Q, S, G;
    LongMediePianeti(0, nu, P, Q, S, G);
    EXPECT_DOUBLE_EQ(nu, 0.1);
    EXPECT_DOUBLE_EQ(P, 237.47555);
    EXPECT_DOUBLE_EQ(Q, 265.9165);
    EXPECT_DOUBLE_EQ(S, 243.51721);
    EXPECT_DOUBLE_EQ(G, 83.76922);
    LongMediePianeti(1, nu, P, Q, S, G);
    EXPECT_DOUBLE_EQ(nu, 0.3);
    LongMediePianeti(-1, nu, P, Q, S, G);
    EXPECT_NEAR(nu, -0.1, 1e-15);
    EXPECT_NEAR(P, std::fmod(237.47555 - 3034.9061, 360.0) + 360, 1e-9);
    for (double x : {P, Q, S, G}) {
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 360);
    }
}

TEST(PerturbazioniPianeta, SeriesAtTwoEpochs) {
    struct Caso {
        double jd;
        std::int16_t codice;
        double dLong, dLat, dRaggio;
    };
    // Sums computed from the published tables outside this code; the Saturn
    // latitude in radians. The rows of 2000 differ from those of 1900 in
    // every term: the series' arguments are those of the date.
    const Caso casi[] = {
        {kJD1900, 4, 4.014942835464e-03, 0, 9.109791650175e-05},
        {kJD1900, 6, 0, -4.815745170588e-06, 0},
        {kJD1900, 7, 2.702642780440e-02, 0, -2.041103105439e-02},
        {kJD1900, 8, 3.263400775109e-03, 0, -4.893207729184e-02},
        {kJD2000, 4, 2.524208034377e-03, 0, 5.781624425569e-05},
        {kJD2000, 6, 0, 6.113933284918e-05, 0},
        {kJD2000, 7, 3.314716225698e-03, 0, -2.952352551224e-02},
        {kJD2000, 8, 1.655591313675e-02, 0, -3.834682376399e-02},
    };
    for (const Caso& c : casi) {
        double dl = 1, db = 1, dr = 1;
        PerturbazioniPianeta(c.jd, c.codice, dl, db, dr);
        SCOPED_TRACE(testing::Message() << "planet " << c.codice << " jd " << c.jd);
        EXPECT_NEAR(dl, c.dLong, 1e-12);
        EXPECT_NEAR(db, c.dLat, 1e-15);
        EXPECT_NEAR(dr, c.dRaggio, 1e-13);
    }
    for (std::int16_t codice : {1, 2, 3, 5, 9, 0}) {
        double dl = 1, db = 1, dr = 1;
        PerturbazioniPianeta(kJD2000, codice, dl, db, dr);
        EXPECT_EQ(dl, 0);
        EXPECT_EQ(db, 0);
        EXPECT_EQ(dr, 0);
    }
}

TEST(CoordinateEliocentriche, MarsCorrectionsLeaveTheLatitude) {
    TipoElementi el;
    double M = 0;
    ElementiOrbitali(kJD2000, 4, 1, el, M);
    TipoCoordinate senza, con;
    CoordinateEliocentriche(kJD2000, 4, 0, el, M, senza);
    CoordinateEliocentriche(kJD2000, 4, 1, el, M, con);
    double dl, db, dr;
    PerturbazioniPianeta(kJD2000, 4, dl, db, dr);
    EXPECT_NEAR(con.LongEcl - senza.LongEcl, dl, 1e-12);
    EXPECT_NEAR(con.Raggio - senza.Raggio, dr, 1e-14);
    EXPECT_EQ(con.LatEcl, senza.LatEcl);
}

TEST(Geocentriche, BodyInTheSunsDirection) {
    double lonSole, raggio, ar, dec;
    Sole(kJD2000, 1, lonSole, raggio, ar, dec);
    const TipoCoordinate elio{lonSole, 0, 0.7};
    TipoCoordinate geo;
    double elongazione = -1;
    Geocentriche(kJD2000, 2, 1, elio, geo, elongazione);
    EXPECT_NEAR(geo.LongEcl, lonSole, 1e-9);
    EXPECT_NEAR(geo.LatEcl, 0, 1e-15);
    EXPECT_NEAR(geo.Raggio, raggio + 0.7, 1e-12);
    EXPECT_NEAR(elongazione, 0, 1e-9);
    // A heliocentric longitude past 360 (Pluto's) gives the same place.
    const TipoCoordinate oltre{lonSole + 360 + 40, 0.1, 30};
    const TipoCoordinate dentro{lonSole + 40, 0.1, 30};
    TipoCoordinate g1, g2;
    Geocentriche(kJD2000, 9, 1, oltre, g1, elongazione);
    Geocentriche(kJD2000, 9, 1, dentro, g2, elongazione);
    EXPECT_NEAR(g1.LongEcl, g2.LongEcl, 1e-9);
    EXPECT_NEAR(g1.LatEcl, g2.LatEcl, 1e-15);
}

TEST(Plutone, SeriesAtItsOwnEquinoxAndAfterTheTurn) {
    // At 1950.0 the series' own equinox is that of the date.
    TipoCoordinate p;
    Plutone(2433282.4235, p);
    EXPECT_NEAR(p.LongEcl, 136.835475946454, 1e-8);
    EXPECT_NEAR(p.LatEcl, 0.140068931709237, 1e-12);
    EXPECT_NEAR(p.Raggio, 36.325412318538, 1e-10);
    // Fifty years later precession has added about 0.7 degrees.
    TipoCoordinate q;
    Plutone(kJD2000, q);
    EXPECT_GT(q.LongEcl, 250);
    EXPECT_LT(q.LongEcl, 252);
    // At T = 2 the longitude lies above 360 and is left there.
    Plutone(kJD1900 + 2 * 36525, q);
    EXPECT_GT(q.LongEcl, 360);
}

TEST(Riduci360, SameAsTheRemainderOfTheWholePart) {
    // The reduction is computed without fmod; it must give fmod's values.
    auto riferimento = [](double x) {
        if (x == 0 || x == 360) return 0.0;
        const double i = std::trunc(x);
        const double f = x - i;
        const double n = std::fmod(i, 360);
        if (n > 0) return f + n;
        if (n < 0) return f + n + 360;
        if (f > 0) return f;
        if (f < 0) return f + 360;
        return 0.0;
    };
    double x = -2147483000.5;
    for (int k = 0; k < 200000; ++k) {
        x = x + 21474.83 + k * 0.000173;
        ASSERT_EQ(Riduci360(x, 1), riferimento(x)) << x;
        ASSERT_EQ(Riduci360(-x / 7, 1), riferimento(-x / 7)) << x;
        ASSERT_EQ(Riduci360(std::trunc(x / 1000) * 360, 1), riferimento(std::trunc(x / 1000) * 360)) << x;
    }
}
