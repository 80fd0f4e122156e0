// Chart assembly: houses of points, motion marks (also across 0 degrees),
// partial computations, the single-body position and Lilith.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "1_calc/Case.h"
#include "1_calc/ElementiOrbitali.h"
#include "1_calc/Lilith.h"
#include "1_calc/Luna.h"
#include "1_calc/Pianeti.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "1_calc/TempoSiderale.h"
#include "MessageRecorder.h"

using namespace orvandi;

namespace {

class TemaFixture : public ::testing::Test {
protected:
    orvandi::testing::MessageRecorder recorder;
};

// A chart at the instant jd (universal time), at the given place.
TipoTema temaA(double jd, double lonOre = -0.8, double lat = 44.2) {
    TipoTema t;
    t.Day = std::floor(jd - 0.5) + 0.5;
    t.OraL = (jd - t.Day) * 24;
    t.Lon = lonOre;
    t.Lat = lat;
    return t;
}

TipoCase cuspidi(std::initializer_list<double> longitudini) {
    TipoCase c;
    int i = 1;
    for (double l : longitudini) c(i++).Longitudine = l;
    return c;
}

// A whole chart: houses, then bodies.
TipoPosizioni tema(const TipoTema& t, std::int16_t luna = 1) {
    TipoCase c;
    TipoPosizioni p;
    CalcoloCase(t, c, p, 1);
    CalcolaTema(t, c, p, luna, 0);
    return p;
}

}  // namespace

TEST(CasaDelPunto, CuspsAndThePassageAcrossZero) {
    const TipoCase ordinate = cuspidi({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    struct Caso {
        double lon;
        int casa;
    };
    for (const Caso& c : {Caso{10, 1}, Caso{39.999, 1}, Caso{40, 2}, Caso{339.999, 11}, Caso{340, 12},
                          Caso{359.9, 12}, Caso{0, 12}, Caso{9.999, 12}}) {
        EXPECT_EQ(CasaDelPunto(c.lon, ordinate), c.casa) << c.lon;
    }
    // The Ascendant itself lies across 0 degrees.
    const TipoCase attraverso = cuspidi({350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320});
    for (const Caso& c : {Caso{350, 1}, Caso{355, 1}, Caso{0, 1}, Caso{19.9, 1}, Caso{20, 2},
                          Caso{349.99, 12}, Caso{320, 12}, Caso{319.99, 11}}) {
        EXPECT_EQ(CasaDelPunto(c.lon, attraverso), c.casa) << c.lon;
    }
    // Two cusps share the largest value: the first one is the house that
    // crosses 0 degrees, and as its next cusp is equal it holds every point
    // the houses before it do not (charts whose cusps are undefined).
    const TipoCase pari = cuspidi({300, 330, 330, 0, 30, 60, 120, 150, 150, 180, 210, 240});
    EXPECT_EQ(CasaDelPunto(335, pari), 2);
    EXPECT_EQ(CasaDelPunto(10, pari), 2);
    EXPECT_EQ(CasaDelPunto(310, pari), 1);
}

TEST(CalcolaTema, MotionMarksAcrossZeroDegrees) {
    struct Caso {
        double jd;
        int corpo;  // index in the chart's body list
        bool retrogrado;
    };
    const Caso casi[] = {
        {2434451.50, 3, true},   // Mercury from 0.67 to 359.90 degrees
        {2460968.50, 9, true},   // Neptune from 0.021 to 359.997
        {2460918.50, 7, true},   // Saturn from 0.053 to 359.984
        {2434078.75, 3, false},  // Mercury from 359.15 to 0.98
        {2439552.50, 7, false},  // Saturn from 359.89 to 0.016
    };
    for (const Caso& c : casi) {
        const TipoPosizioni p = tema(temaA(c.jd));
        EXPECT_EQ(p.Corpi(c.corpo).Retrogrado, c.retrogrado ? VeroVB : FalsoVB) << c.jd;
    }
    // The mean node from 0.053 to 359.9996 degrees moves backwards.
    const TipoPosizioni p = tema(temaA(2433510.25));
    EXPECT_LT(p.Corpi(11).Longitudine, 0.06);
    EXPECT_EQ(p.Corpi(11).Retrogrado, VeroVB);
    // Elsewhere too the node is always retrograde, the Sun and the Moon never.
    for (double jd : {2378496.5, 2415020.0, 2451545.0, 2488069.5}) {
        const TipoPosizioni q = tema(temaA(jd));
        EXPECT_EQ(q.Corpi(11).Retrogrado, VeroVB);
        EXPECT_EQ(q.Corpi(1).Retrogrado, FalsoVB);
        EXPECT_EQ(q.Corpi(2).Retrogrado, FalsoVB);
    }
}

// The motion mark of every planet against the chain of the ephemeris run at
// the instant and one day later, over six centuries every few days: the
// chart may decide a clear motion from the first day's perturbations, and
// the stations (and the turns through 0 degrees) must come out the same.
TEST(CalcolaTema, MotionMarksAgreeWithTheSecondDaysPosition) {
    const TipoCase caseArr = cuspidi({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    auto longitudine = [](double jd, std::int16_t codice) {
        TipoElementi elementi;
        double anomalia = 0;
        ElementiOrbitali(jd, codice, 1, elementi, anomalia);
        TipoCoordinate eliocentriche, geocentriche;
        CoordinateEliocentriche(jd, codice, 1, elementi, anomalia, eliocentriche);
        double elongazione = 0;
        Geocentriche(jd, codice, 1, eliocentriche, geocentriche, elongazione);
        return geocentriche.LongEcl;
    };
    int stazionari = 0;
    for (double jd = 2305447.5 + 0.37; jd < 2524593.5; jd += 7.31) {
        for (std::int16_t codice : {4, 5, 6, 7, 8}) {
            TipoPosizioni p;
            CalcolaTema(temaA(jd), caseArr, p, 1, codice);
            const double l1 = longitudine(jd, codice);
            double moto = longitudine(jd + 1, codice) - l1;
            if (moto > 180) moto -= 360;
            if (moto < -180) moto += 360;
            if (std::fabs(moto) < 0.02) ++stazionari;
            const std::int16_t atteso = moto < 0 ? VeroVB : FalsoVB;
            const int posto = codice == 4 ? 5 : codice + 1;
            ASSERT_EQ(p.Corpi(static_cast<std::size_t>(posto)).Longitudine, l1) << jd << " " << codice;
            ASSERT_EQ(p.Corpi(static_cast<std::size_t>(posto)).Retrogrado, atteso) << jd << " " << codice;
        }
    }
    EXPECT_GT(stazionari, 1000);  // the slow cases were met often
}

TEST(CalcolaTema, WholeChartOnABlankRecord) {
    const TipoTema t = temaA(2446896.3);
    TipoCase c;
    TipoPosizioni p;
    CalcoloCase(t, c, p, 1);
    CalcolaTema(t, c, p, 1, 0);
    EXPECT_EQ(p.Corpi(1).Latitudine, 0);   // the Sun
    EXPECT_EQ(p.Corpi(11).Latitudine, 0);  // the node
    EXPECT_EQ(p.Corpi(11).NodoPianeta, 0);
    EXPECT_EQ(p.Corpi(10).NodoPianeta, 0);  // Pluto has no elements
    EXPECT_FALSE(p.LunaNeraMedia.AR.isNumber());
    EXPECT_EQ(p.LunaNeraMedia.Decl, 0);
    EXPECT_GE(p.LunaNeraMedia.Casa, 1);
    const std::int16_t codici[] = {1, 2, 4, 5, 6, 7, 8};
    for (int k = 0; k < 7; ++k) {
        TipoElementi el;
        double M = 0;
        ElementiOrbitali(t.giornoGiulianoUT(), codici[k], 1, el, M);
        EXPECT_EQ(p.Corpi(3 + k).NodoPianeta, el.LongNodo);
    }
    for (int i = 1; i <= 11; ++i) {
        const TipoCorpo& b = p.Corpi(i);
        EXPECT_GE(b.Longitudine, 0) << i;
        EXPECT_LT(b.Longitudine, 360) << i;
        EXPECT_TRUE(b.AR.isNumber()) << i;
        EXPECT_GE(b.AR.number(), 0);
        EXPECT_LT(b.AR.number(), 24);
        EXPECT_EQ(b.Casa, CasaDelPunto(b.Longitudine, c)) << i;
    }
    // Latitudes are stored in degrees.
    EXPECT_LT(std::fabs(p.Corpi(2).Latitudine), 5.4);
    EXPECT_GT(std::fabs(p.Corpi(2).Latitudine), 0.01);
    EXPECT_LT(std::fabs(p.LunaNeraVera.Latitudine), 0.6);
    EXPECT_TRUE(p.LunaNeraVera.AR.isNumber());
}

TEST(CalcolaTema, TopocentricMoonAndOtherMoonOptions) {
    const TipoTema t = temaA(2446896.3);
    const TipoPosizioni geo = tema(t, 1);
    const TipoPosizioni topo = tema(t, 0);
    const double spostamento = std::fabs(geo.Corpi(2).Longitudine - topo.Corpi(2).Longitudine);
    EXPECT_GT(spostamento, 0.01);
    EXPECT_LT(spostamento, 1.2);
    EXPECT_EQ(geo.Corpi(1).Longitudine, topo.Corpi(1).Longitudine);

    // Any other option leaves the Moon's record as it was.
    TipoCase c;
    TipoPosizioni p;
    CalcoloCase(t, c, p, 1);
    p.Corpi(2).Longitudine = 123.25;
    CalcolaTema(t, c, p, 7, 0);
    EXPECT_EQ(p.Corpi(2).Longitudine, 123.25);
    EXPECT_FALSE(p.Corpi(2).AR.isNumber());
}

TEST(CalcolaTema, SingleBodyCodes) {
    const TipoTema t = temaA(2451545.0);
    TipoCase c;
    TipoPosizioni intero;
    CalcoloCase(t, c, intero, 1);
    CalcolaTema(t, c, intero, 1, 0);

    TipoPosizioni p = intero;
    CalcolaTema(t, c, p, 1, 5);  // the Sun and Jupiter
    EXPECT_EQ(p.Corpi(6).Longitudine, intero.Corpi(6).Longitudine);
    EXPECT_EQ(p.Corpi(6).Retrogrado, intero.Corpi(6).Retrogrado);
    for (int i : {3, 4, 5, 7, 8, 9, 10}) {
        EXPECT_EQ(p.Corpi(i).Longitudine, 0) << i;
        EXPECT_FALSE(p.Corpi(i).AR.isNumber()) << i;
    }
    EXPECT_EQ(p.Corpi(2).Longitudine, intero.Corpi(2).Longitudine);  // untouched
    EXPECT_EQ(p.Corpi(11).Longitudine, intero.Corpi(11).Longitudine);

    p = intero;
    p.Corpi(11) = TipoCorpo{};
    CalcolaTema(t, c, p, 1, 10);  // the Sun and the node
    EXPECT_EQ(p.Corpi(11).Longitudine, intero.Corpi(11).Longitudine);
    for (int i = 3; i <= 10; ++i) EXPECT_EQ(p.Corpi(i).Longitudine, 0) << i;

    p = intero;
    CalcolaTema(t, c, p, 1, 3);  // the Earth: only the Sun
    for (int i = 3; i <= 10; ++i) EXPECT_EQ(p.Corpi(i).Longitudine, 0) << i;
    EXPECT_EQ(p.Corpi(1).Longitudine, intero.Corpi(1).Longitudine);
}

TEST(PosizioneCorpo, RewritesTheChartTimeAndComputesOneBody) {
    TipoCase c = cuspidi({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    TipoTema t;
    t.Fuso = -1;
    TipoPosizioni p;
    const double jd = 2451545.25;  // 2000 January 1, 18 h UT
    PosizioneCorpo(jd, t, c, p, 0, 7);
    EXPECT_EQ(t.Day, 2451544.5);
    EXPECT_NEAR(t.OraL, 19, 1e-9);
    EXPECT_NEAR(t.giornoGiulianoUT(), jd, 1e-9);
    const TipoTema riferimento = temaA(jd);
    TipoCase c2 = c;
    TipoPosizioni intero;
    CalcolaTema(riferimento, c2, intero, 1, 0);
    EXPECT_EQ(p.Corpi(8).Longitudine, intero.Corpi(8).Longitudine);
    EXPECT_EQ(p.Corpi(8).Decl, intero.Corpi(8).Decl);
    EXPECT_EQ(p.Corpi(8).Casa, intero.Corpi(8).Casa);
    EXPECT_FALSE(p.Corpi(8).AR.isNumber());
    EXPECT_EQ(p.Corpi(8).Latitudine, 0);
    EXPECT_EQ(p.Corpi(5).Longitudine, 0);

    t.Fuso = 8;
    PosizioneCorpo(jd, t, c, p, 1, 0);
    EXPECT_NEAR(t.OraL, 10, 1e-9);
    EXPECT_EQ(p.Corpi(8).Longitudine, intero.Corpi(8).Longitudine);  // untouched by code 0

    // The node crossing 0 degrees backwards.
    PosizioneCorpo(2433510.25, t, c, p, 0, 10);
    EXPECT_EQ(p.Corpi(11).Retrogrado, VeroVB);
    EXPECT_LT(p.Corpi(11).Longitudine, 0.06);
    EXPECT_EQ(p.Corpi(11).Casa, 12);
}

TEST(PosizioneCorpo, TheEarthBlanksEveryPlanetRecord) {
    const TipoCase c = cuspidi({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    const double jd = 2451545.25;
    TipoTema t = temaA(jd);
    TipoPosizioni p = tema(t);
    const TipoPosizioni prima = p;
    PosizioneCorpo(jd + 0.5, t, c, p, 0, 3);
    EXPECT_NEAR(t.giornoGiulianoUT(), jd + 0.5, 1e-9);
    for (int i = 3; i <= 10; ++i) {
        EXPECT_EQ(p.Corpi(i).Longitudine, 0) << i;
        EXPECT_EQ(p.Corpi(i).Decl, 0) << i;
        EXPECT_EQ(p.Corpi(i).Casa, 0) << i;
        EXPECT_TRUE(p.Corpi(i).AR.isEmpty()) << i;
    }
    // Sun, Moon and node are not computed here.
    for (int i : {1, 2, 11}) EXPECT_EQ(p.Corpi(i).Longitudine, prima.Corpi(i).Longitudine) << i;
}

TEST(Lilith, MeanLilith) {
    EXPECT_NEAR(LilithMedia(2415020.0), 154.383, 1e-12);
    // One revolution in 55151 / 6144.03 * 360 days.
    const double giro = 360.0 * 55151 / 6144.03;
    EXPECT_NEAR(LilithMedia(2415020.0 + giro), 154.383, 1e-8);
    EXPECT_NEAR(LilithMedia(2415020.0 + giro / 4), 244.383, 1e-8);
}

TEST(Lilith, TrueLilithStaysNearTheMeanOneAlsoAcrossZero) {
    // Dates whose apogees lie on both sides of 0 degrees.
    for (double jd : {2381286.56, 2381312.84, 2381315.03, 2381318.68, 2451545.0, 2460000.5}) {
        double lon, lat, par;
        Luna(jd, lon, lat, par);
        const double media = LilithMedia(jd);
        double vLon = -1, vLat = -1;
        ASSERT_TRUE(LilithVera(jd, media, lon, vLon, vLat));
        double d = std::fabs(vLon - media);
        if (d > 180) d = 360 - d;
        EXPECT_LT(d, 35) << jd;
        EXPECT_LT(std::fabs(vLat), GradiInRadianti(0.104 * 5.4));
    }
}

TEST_F(TemaFixture, TrueLilithSearchEndsFarFromTheEpoch) {
    // A direction by a billion years or more: no instant between the ends
    // of the search's bracket once it is narrower than the spacing of the
    // numbers there; the search ends all the same, with a point the wheel
    // can draw (a longitude within the circle; the latitude a number, though
    // the lunar theory means nothing so far away) or with the failure told
    // once and both values left as they were.
    for (double jd : {1000002436834.9791, 2451545.0 + 1e12, 2451545.0 - 1e12}) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << jd);
        recorder.messages.clear();
        double lon, lat, par;
        Luna(jd, lon, lat, par);
        double vLon = -1, vLat = -1;
        if (LilithVera(jd, LilithMedia(jd), lon, vLon, vLat)) {
            EXPECT_GE(vLon, 0);
            EXPECT_LT(vLon, 360);
            EXPECT_TRUE(std::isfinite(vLat));
            EXPECT_TRUE(recorder.messages.empty());
        } else {
            EXPECT_EQ(vLon, -1);
            EXPECT_EQ(vLat, -1);
            EXPECT_EQ(recorder.messages.size(), 1u);
        }
    }
}

TEST_F(TemaFixture, FailedTrueLilithSearch) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double lon = 12.5, lat = 0.25;
    EXPECT_FALSE(LilithVera(nan, 10, 20, lon, lat));
    EXPECT_EQ(lon, 12.5);
    EXPECT_EQ(lat, 0.25);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].title, "LilithVera - errore 'JDxQuesto' LilithVera.Modulo1");
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Critical);
    const std::string& testo = recorder.messages[0].text;
    EXPECT_EQ(testo.rfind("Lilith Vera del\r\nGiul = ", 0), 0u);
    EXPECT_NE(testo.find("\r\nNON è compresa nei giusti Apogei\r\nImpossibile Calcolo. Rivedere il sorgente."),
              std::string::npos);

    // In a chart the true Lilith then keeps exactly what it held.
    TipoTema t = temaA(2451545.0);
    t.OraL = nan;
    TipoCase c = cuspidi({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    TipoPosizioni p;
    p.LunaNeraVera.Longitudine = 200.5;
    p.LunaNeraVera.Latitudine = 0.3;  // degrees, as stored
    p.LunaNeraVera.AR = 13.25;
    p.LunaNeraVera.Decl = -0.1;
    p.LunaNeraVera.AO = 13.5;
    p.LunaNeraVera.Casa = 7;
    const TipoCorpo prima = p.LunaNeraVera;
    recorder.messages.clear();
    CalcolaTema(t, c, p, 1, 0);
    EXPECT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(p.LunaNeraVera.Longitudine, prima.Longitudine);
    EXPECT_EQ(p.LunaNeraVera.Latitudine, prima.Latitudine);
    EXPECT_EQ(p.LunaNeraVera.AR, prima.AR);
    EXPECT_EQ(p.LunaNeraVera.Decl, prima.Decl);
    EXPECT_EQ(p.LunaNeraVera.AO, prima.AO);
    EXPECT_EQ(p.LunaNeraVera.Casa, prima.Casa);
}
