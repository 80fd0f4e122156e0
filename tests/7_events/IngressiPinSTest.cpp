// The ingress search without its window: the help's example against an
// independent ephemeris, stations, the guards, the result chart, and a
// grid of bodies, starts and targets.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "7_events/IngressiPinS.h"
#include "7_events/RicercheRitorni.h"
#include "7_events/TemaDiProva.h"

#include <swephexp.h>

using namespace orvandi;

namespace {

void natale() { orvandi::testing::temaNataleDiProva(); }

// What the search wrote, in order.
struct Registro : UsciteIngressi {
    std::vector<std::pair<CasellaIngressi, double>> scritte;
    std::vector<std::string> stazioni;
    void Scrivi(CasellaIngressi c, double v) override { scritte.emplace_back(c, v); }
    void Stazione(std::string_view moto, std::string_view estremo) override {
        stazioni.push_back(std::string(moto) + " " + std::string(estremo));
    }
};

RisultatoIngressi cerca(std::int16_t codice, double bersaglio, double jd, UsciteIngressi* uscite = nullptr) {
    TabellaPinS tabella;
    UsciteIngressiMute mute;
    RisultatoIngressi r = IngressiPinS({codice, bersaglio, jd}, tabella, uscite ? *uscite : mute);
    EXPECT_FALSE(tabella.Aperta());
    return r;
}

double longitudine(std::int16_t codice, double jd) {
    TipoTema t = vek.Tema;
    TipoCase c;
    TipoPosizioni p;
    PosizioneCorpo(jd, t, c, p, 0, codice);
    return LonPianeta(p, codice, 0);
}

double scarto(double a, double b) {
    const double d = Riduci360(a - b, 1);
    return std::min(d, 360 - d);
}

void stessoTema(const TipoTema& a, const TipoTema& b) {
    EXPECT_EQ(a.Nome.str(), b.Nome.str());
    EXPECT_EQ(a.City.str(), b.City.str());
    EXPECT_EQ(a.Day, b.Day);
    EXPECT_EQ(a.OraL, b.OraL);
    EXPECT_EQ(a.Fuso, b.Fuso);
    EXPECT_EQ(a.Estiva, b.Estiva);
}

constexpr std::int16_t Mercurio = 1;

// The time in which the body's geocentric longitude goes once round: a
// year for Mercury and Venus, the period for the others.
double ciclo(std::int16_t codice) { return codice <= 2 ? 365.25 : PeriodoPianeta(codice); }

}  // namespace

TEST(IngressiPinS, CodesPeriodsAndLongitudesOfTheBodies) {
    const std::int16_t codici[9] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(CodiceCorpoIngressi(i), codici[i]) << i;
    EXPECT_EQ(PeriodoPianeta(1), 88.0);
    EXPECT_EQ(PeriodoPianeta(3), 0);
    EXPECT_EQ(PeriodoPianeta(10), 6574.5);
    EXPECT_EQ(PeriodoPianeta(11), 0);
    TipoPosizioni p;
    for (std::size_t i = 1; i <= 11; ++i) p.Corpi(i).Longitudine = 10.0 * static_cast<double>(i);
    EXPECT_EQ(LonPianeta(p, 1, 0), 30);    // Mercury
    EXPECT_EQ(LonPianeta(p, 2, 0), 40);    // Venus
    EXPECT_EQ(LonPianeta(p, 4, 0), 50);    // Mars
    EXPECT_EQ(LonPianeta(p, 9, 0), 100);   // Pluto
    EXPECT_EQ(LonPianeta(p, 10, 0), 110);  // node
    EXPECT_EQ(LonPianeta(p, 1, 1), 390);   // below 60: 360 more once unwrapped
    EXPECT_EQ(LonPianeta(p, 10, 1), 110);
    EXPECT_EQ(LonPianeta(p, 3, 0), 0);
    EXPECT_EQ(LonPianeta(p, 11, 0), 0);
    EXPECT_EQ(LonPianeta(p, 1, 2), 0);
}

TEST(IngressiPinS, TheScratchTableLogsEachDayOnceAndStopsAtTheThirdRevisit) {
    TabellaPinS t;
    TipoPinS r;
    r.Mv = 1;
    r.Cvg = 2;
    std::int16_t visite = 0, stop = 7;
    CercaPinS(t.rs(), 2451113.5, 231.5, r, visite, stop);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(r.Ges, 2451113.5);
    EXPECT_EQ(r.Les, 231.5);
    AggiungiPinS(t.rs(), TipoPinS{2451110.0, 228.0, 0, 0});
    EXPECT_EQ(t.rs().RecordCount(), 2);
    ASSERT_TRUE(PresentePinS(t.rs(), 2451113.5));
    TipoPinS letta;
    LeggiPinS(t.rs(), letta);
    EXPECT_EQ(letta.Les, 231.5);
    EXPECT_EQ(letta.Mv, 1);
    EXPECT_EQ(letta.Cvg, 2);
    // Revisits of any logged day count together; the third stops.
    CercaPinS(t.rs(), 2451113.5, 999, r, visite, stop);
    CercaPinS(t.rs(), 2451110.0, 999, r, visite, stop);
    EXPECT_EQ(visite, 2);
    EXPECT_EQ(stop, 0);
    CercaPinS(t.rs(), 2451113.5, 999, r, visite, stop);
    EXPECT_EQ(visite, 3);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(t.rs().RecordCount(), 2);
    // The walk goes by Julian day, not by the order rows came in.
    t.rs().MoveFirst();
    LeggiPinS(t.rs(), letta);
    EXPECT_EQ(letta.Ges, 2451110.0);
    t.Chiudi();
    EXPECT_FALSE(t.Aperta());
}

TEST(IngressiPinS, TheHelpsExampleMercuryIntoSagittarius) {
    natale();
    const TipoTema natal = vek.Tema;
    Registro registro;
    RisultatoIngressi r = cerca(Mercurio, 240, 2451113, &registro);
    ASSERT_TRUE(r.trovato);
    EXPECT_FALSE(r.stazione);
    EXPECT_NEAR(r.jd, 2451119.166, 0.002);  // 1 November 1998, 15:58 UT
    EXPECT_EQ(r.bersaglio, 240);
    EXPECT_LT(scarto(longitudine(Mercurio, r.jd), 240), 1e-6);
    EXPECT_TRUE(r.titolo.empty());
    // The natal chart carrying that moment, shown in its zone (UT + 1).
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(1998, 11, 1));
    EXPECT_EQ(std::floor(vek.TemaX.OraL), 16);
    EXPECT_EQ(std::floor((vek.TemaX.OraL - 16) * 60), 58);
    EXPECT_EQ(vek.TemaX.Nome.str(), "Mario Rossi" + std::string(13, ' ') + " Tra  ");
    EXPECT_EQ(vek.TemaX.City.str(), natal.City.str());
    stessoTema(vek.Tema, natal);
    // The progress: the first estimate in Text3, the secant's in Text5.
    ASSERT_FALSE(registro.scritte.empty());
    EXPECT_EQ(registro.scritte.front().first, CasellaIngressi::Text3);
    EXPECT_EQ(registro.scritte.back().first, CasellaIngressi::Text5);
    EXPECT_EQ(registro.scritte.back().second, r.jd);
    EXPECT_TRUE(registro.stazioni.empty());
    // The help's 232.1265 is only its text: the day's longitude is 231.55.
    EXPECT_NEAR(longitudine(Mercurio, 2451113), 231.55, 0.005);
}

TEST(IngressiPinS, TheHelpsExampleAgreesWithTheReferenceEphemeris) {
    // The reference asked for the same number as a day of terrestrial time,
    // as the ephemeris comparisons do; its crossing by bisection.
    auto lon = [](double jd) {
        double xx[6];
        char err[256];
        swe_calc(jd, SE_MERCURY, SEFLG_MOSEPH, xx, err);
        return xx[0];
    };
    EXPECT_NEAR(lon(2451113), 231.55, 0.01);
    double lo = 2451117, hi = 2451121;
    while (hi - lo > 1e-7) {
        const double mid = (lo + hi) / 2;
        (lon(mid) < 240 ? lo : hi) = mid;
    }
    natale();
    RisultatoIngressi r = cerca(Mercurio, 240, 2451113);
    ASSERT_TRUE(r.trovato);
    // Mercury's tolerance against the reference, 0.035 degree, at its
    // motion of the day: about 35 minutes.
    const double moto = lon(lo + 0.5) - lon(lo - 0.5);
    EXPECT_LT(std::fabs(r.jd - lo), 0.035 / moto);
    EXPECT_LT(std::fabs(r.jd - lo) * 24 * 60, 35);
}

TEST(IngressiPinS, MercuryTurningBeforeTheTargetEndsAtItsStation) {
    // Mercury, retrograde, turns direct at 159.6 degrees near JD 2448152:
    // a target just below it is never reached.
    natale();
    Registro registro;
    RisultatoIngressi r = cerca(Mercurio, 158.7874, 2448153.6, &registro);
    ASSERT_TRUE(r.trovato);
    EXPECT_TRUE(r.stazione);
    EXPECT_NEAR(r.jd, 2448152, 0.5);
    ASSERT_EQ(registro.stazioni.size(), 1u);
    EXPECT_EQ(registro.stazioni[0], "DIRETTO MINIMO");
    // A minimum: a day on either side stands higher.
    const double l = longitudine(Mercurio, r.jd);
    EXPECT_GT(longitudine(Mercurio, r.jd - 1), l);
    EXPECT_GT(longitudine(Mercurio, r.jd + 1), l);
    EXPECT_NEAR(l, 159.6, 0.05);
    EXPECT_EQ(vek.TemaX.giornoGiulianoUT(), vek.TemaX.Day + (vek.TemaX.OraL + vek.TemaX.Fuso) / 24);
    EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), r.jd, 1e-6);
}

TEST(IngressiPinS, AStationIsTheExtremumOfTheLongitudeWithinAMinute) {
    // Bodies that turn before their target, forward (a maximum) or backward
    // (a minimum). The extremum is found here by a scan of the longitude
    // (hundredths of a day, then seconds around the best) within 15 days of
    // the moment reported; it must lie inside that window and within a
    // minute of the moment. Mercury's first case and the Mars and Neptune
    // ones have rows of the log more than a loop apart around the turn.
    natale();
    struct Caso {
        std::int16_t codice;
        double bersaglio, jd0;
        const char* parole;
    };
    const Caso casi[] = {
        {1, 210, 2443356.480070, "RETROGRADO MASSIMO"},     // Mercury, 54 hours before the maximum
        {1, 158.7874, 2448153.6, "DIRETTO MINIMO"},         // Mercury
        {2, 27.1167, 2440295.985278, "RETROGRADO MASSIMO"}, // Venus
        {4, 341.8715, 2441073.688113, "RETROGRADO MASSIMO"}, // Mars
        {5, 0, 2450966.7, "RETROGRADO MASSIMO"},            // Jupiter, across 0 Aries
        {6, 31.7689, 2440550.381065, "DIRETTO MINIMO"},     // Saturn
        {8, 235.6101, 2440420.967708, "DIRETTO MINIMO"},    // Neptune
        {9, 204.6487, 2444590.908345, "RETROGRADO MASSIMO"}, // Pluto
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << "code " << c.codice << " target " << c.bersaglio);
        const bool massimo = std::string(c.parole).ends_with("MASSIMO");
        Registro registro;
        RisultatoIngressi r = cerca(c.codice, c.bersaglio, c.jd0, &registro);
        ASSERT_TRUE(r.trovato);
        ASSERT_TRUE(r.stazione);
        EXPECT_EQ(registro.stazioni, std::vector<std::string>{c.parole});
        // Heights: the longitude's way from the moment's, up for a maximum.
        const double l = longitudine(c.codice, r.jd);
        auto altezza = [&](double jd) {
            const double d = RiduciDifferenza(longitudine(c.codice, jd) - l);
            return massimo ? d : -d;
        };
        double vero = r.jd - 15, migliore = altezza(vero);
        for (double jd = vero; jd <= r.jd + 15; jd += 0.01) {
            if (const double h = altezza(jd); h > migliore) migliore = h, vero = jd;
        }
        ASSERT_GT(vero, r.jd - 14.9);
        ASSERT_LT(vero, r.jd + 14.9);
        const double grossolano = vero;
        for (double jd = grossolano - 0.011; jd <= grossolano + 0.011; jd += 1.0 / 86400) {
            if (const double h = altezza(jd); h > migliore) migliore = h, vero = jd;
        }
        EXPECT_LT(std::fabs(r.jd - vero) * 24 * 60, 1.0) << "reported " << r.jd << ", extremum " << vero;
        // The result chart and the centre box carry that moment.
        EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), r.jd, 1e-6);
        std::optional<double> text5;
        for (const auto& [casella, valore] : registro.scritte)
            if (casella == CasellaIngressi::Text5) text5 = valore;
        ASSERT_TRUE(text5);
        EXPECT_EQ(*text5, r.jd);
    }
}

TEST(IngressiPinS, ASecantThatStopsAwayFromTheTargetIsNoResult) {
    // The secant settles where Mercury stands at 60 degrees (the unwrap's
    // seam), years from the start: that is not an ingress.
    natale();
    const TipoTema natal = vek.Tema;
    RisultatoIngressi r = cerca(Mercurio, 139.7874, 2448153.6);
    EXPECT_FALSE(r.trovato);
    EXPECT_EQ(r.titolo, TitoloLoopInfinito);
    EXPECT_EQ(r.testo,
              " ENTRATO IN UN LOOP SENZA FINE \r\n\r\n Ripetere Ingressi nei Segni con altri valori di partenza  ");
    EXPECT_LE(r.valutazioni, MassimoValutazioni);
    stessoTema(vek.Tema, natal);
    // The current chart is the natal one at the last evaluation's moment.
    EXPECT_EQ(vek.TemaX.Nome.str(), natal.Nome.str());
    EXPECT_NE(vek.TemaX.Day, natal.Day);
}

TEST(IngressiPinS, AnEstimateAsFarAsTheStartEndsTheApproach) {
    // A target a ten-billionth of a degree ahead: the first estimate falls on
    // the start itself, exactly as far from the target. The approach takes
    // it once and hands over to the secant, which meets two equal longitudes.
    natale();
    const double jd0 = 2451113;
    const double bersaglio = longitudine(Mercurio, jd0) + 1e-10;
    Registro registro;
    RisultatoIngressi r = cerca(Mercurio, bersaglio, jd0, &registro);
    EXPECT_FALSE(r.trovato);
    EXPECT_EQ(r.titolo, "Vek - Divisione per zero");
    EXPECT_EQ(r.valutazioni, 2);
    ASSERT_EQ(registro.scritte.size(), 1u);
    EXPECT_EQ(registro.scritte[0].first, CasellaIngressi::Text3);
    EXPECT_EQ(registro.scritte[0].second, jd0);
}

TEST(IngressiPinS, TheHalvedEstimateIsEvaluatedBeforeTheSecant) {
    // Mercury at 223,3 degrees toward 200: the estimates 5,7 and 2,8 days back
    // are farther from the target than the start; halved once more the
    // estimate is within two days, which ends the approach. It is evaluated
    // (shown in Text3) and the secant starts from its own longitude.
    natale();
    const double jd0 = 2449298.0, bersaglio = 200;
    const double l0 = longitudine(Mercurio, jd0);
    ASSERT_NEAR(l0, 223.265, 0.001);
    const double d0 = std::fabs(bersaglio - l0);
    const double e1 = jd0 + (bersaglio - l0) * PeriodoPianeta(Mercurio) / 360;
    const double e2 = (jd0 + e1) / 2;
    const double e3 = (jd0 + e2) / 2;
    ASSERT_GT(std::fabs(bersaglio - longitudine(Mercurio, e1)), d0);
    ASSERT_GT(std::fabs(bersaglio - longitudine(Mercurio, e2)), d0);
    ASSERT_GT(std::fabs(e2 - jd0), 2.0);
    ASSERT_LE(std::fabs(e3 - jd0), 2.0);
    Registro registro;
    RisultatoIngressi r = cerca(Mercurio, bersaglio, jd0, &registro);
    std::vector<double> text3;
    std::optional<double> primoText5;
    for (const auto& [casella, valore] : registro.scritte) {
        if (casella == CasellaIngressi::Text3 && !primoText5) text3.push_back(valore);
        if (casella == CasellaIngressi::Text5 && !primoText5) primoText5 = valore;
    }
    EXPECT_EQ(text3, (std::vector<double>{e1, e2, e3}));
    const double l3 = longitudine(Mercurio, e3);
    ASSERT_TRUE(primoText5);
    EXPECT_EQ(*primoText5, e3 - (l3 - bersaglio) * (e3 - jd0) / (l3 - l0));
    ASSERT_TRUE(r.trovato);
    EXPECT_LT(scarto(longitudine(Mercurio, r.jd), bersaglio), 1e-6);
}

TEST(IngressiPinS, TheStepsOfAScan) {
    // The pass away from point a takes 1,3 days; the pass toward it a
    // sixth of the way (a day at least). A scan centred on point a itself
    // keeps the step before, and the first such scan takes 1,3 days.
    struct Caso {
        double jda, jdc, prima;
        double avanti, indietro;
    };
    const Caso casi[] = {
        {100, 161, 0, 1.3, 10},    // a before the centre
        {100, 103, 0, 1.3, 1},     // near: a day at least
        {161, 100, 0, 10, 1.3},    // a after the centre
        {100, 100, 2.5, 2.5, 2.5}, // centred on a: the step before
        {100, 100, 0, 1.3, 1.3},   // centred on a, no step yet
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.jda << " " << c.jdc << " " << c.prima);
        const double avanti = PassoScansione(c.jda, c.jdc, c.prima, true);
        EXPECT_EQ(avanti, c.avanti);
        EXPECT_EQ(PassoScansione(c.jda, c.jdc, avanti, false), c.indietro);
    }
}

TEST(IngressiPinS, ATargetReachedForwardAcrossAriesIsRaisedAfterTheScan) {
    // Mercury at 88,6 degrees toward 5: the search goes back to the ingress
    // of three months earlier. Its scan logs the crossing from above 330 to
    // below 60: from then on those longitudes read 360 more (Text4 shows
    // them so) and the target is 365.
    natale();
    const double jd0 = 2448069.7;
    ASSERT_NEAR(longitudine(Mercurio, jd0), 88.58, 0.01);
    Registro registro;
    RisultatoIngressi r = cerca(Mercurio, 5, jd0, &registro);
    ASSERT_TRUE(r.trovato);
    EXPECT_FALSE(r.stazione);
    EXPECT_EQ(r.bersaglio, 365);
    EXPECT_NEAR(r.jd, 2447972.997, 0.002);
    EXPECT_LT(scarto(longitudine(Mercurio, r.jd), 5), 1e-6);
    bool svolta = false;
    for (const auto& [casella, valore] : registro.scritte)
        if (casella == CasellaIngressi::Text4 && valore > 360 && valore < 420) svolta = true;
    EXPECT_TRUE(svolta);
}

TEST(IngressiPinS, ABodyAlreadyAtTheTargetIsFoundAtTheStart) {
    natale();
    // 23:30 UT for a chart one hour East without summer time: 24.5 hours
    // on the UT date.
    const double jd0 = GiornoGiuliano(2004, 2, 29) + 23.5 / 24;
    RisultatoIngressi r = cerca(Mercurio, longitudine(Mercurio, jd0), jd0);
    ASSERT_TRUE(r.trovato);
    EXPECT_EQ(r.jd, jd0);
    EXPECT_EQ(r.valutazioni, 1);
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(2004, 2, 29));
    EXPECT_NEAR(vek.TemaX.OraL, 24.5, 1e-6);
}

TEST(IngressiPinS, WithATransitPresentOnlyItsMomentAndSuffixChange) {
    natale();
    TipoTema transito;
    transito.Nome = std::string(30, 'T');
    transito.Stato = "Francia";
    transito.City = "Parigi";
    transito.Day = GiornoGiuliano(2001, 1, 1);
    transito.OraL = 3;
    transito.Lon = -0.15;
    transito.Lat = 48.9;
    transito.Fuso = -1;
    transito.Estiva = 1;
    transito.Cmto = "nota";
    vek.TemaTransito = transito;
    vek.TransitoPresente = true;
    RisultatoIngressi r = cerca(Mercurio, 240, 2451113);
    ASSERT_TRUE(r.trovato);
    const TipoTema& x = vek.TemaX;
    EXPECT_EQ(x.Nome.str(), std::string(24, 'T') + " TraTT");
    EXPECT_EQ(x.City.str(), transito.City.str());
    EXPECT_EQ(x.Stato.str(), transito.Stato.str());
    EXPECT_EQ(x.Lon, transito.Lon);
    EXPECT_EQ(x.Lat, transito.Lat);
    EXPECT_EQ(x.Fuso, transito.Fuso);
    EXPECT_EQ(x.Estiva, transito.Estiva);
    EXPECT_EQ(x.Cmto, transito.Cmto);
    EXPECT_EQ(x.Day, GiornoGiuliano(1998, 11, 1));
    EXPECT_NEAR(x.OraL, (r.jd - x.Day) * 24 + 2, 1e-9);  // summer hour and zone East
}

TEST(IngressiPinS, EveryIngressFoundHasTheBodyAtTheTargetWithinTheBound) {
    // Bodies, starts over twenty years and targets from 20 degrees behind to
    // 25 ahead: what is found is an ingress (or a station), and every search
    // ends within the bound.
    natale();
    int trovati = 0;
    for (int i = 0; i < 9; ++i) {
        const std::int16_t codice = CodiceCorpoIngressi(i);
        for (double jd = 2448000.5 + 61 * i; jd < 2455300; jd += 2411.3) {
            const double l0 = longitudine(codice, jd);
            for (double passo : {-20.0, -3.0, 7.5, 25.0}) {
                const double bersaglio = Riduci360(l0 + passo, 1);
                SCOPED_TRACE(::testing::Message() << "code " << codice << " JD " << jd << " target " << bersaglio);
                RisultatoIngressi r = cerca(codice, bersaglio, jd);
                EXPECT_LE(r.valutazioni, MassimoValutazioni);
                if (!r.trovato) {
                    EXPECT_FALSE(r.titolo.empty());
                    continue;
                }
                EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), r.jd, 1e-6);
                EXPECT_LE(std::fabs(r.jd - jd), ciclo(codice));
                if (r.stazione) continue;
                ++trovati;
                EXPECT_LT(scarto(longitudine(codice, r.jd), bersaglio), 1e-6);
                EXPECT_NEAR(Riduci360(r.bersaglio, 1), bersaglio, 1e-9);
            }
        }
    }
    EXPECT_GT(trovati, 100);
}

TEST(IngressiPinS, ASearchThatWandersStopsAtTheBound) {
    // The node at 162 degrees toward 350: the log never brackets the target
    // and the search is stopped at the bound.
    natale();
    const double jd = 2416856.9;
    ASSERT_NEAR(longitudine(10, jd), 161.91, 0.01);
    RisultatoIngressi r = cerca(10, 350, jd);
    EXPECT_FALSE(r.trovato);
    EXPECT_EQ(r.valutazioni, MassimoValutazioni);
    EXPECT_EQ(r.titolo, TitoloLoopInfinito);
}

TEST(IngressiPinS, TargetsAcrossAriesAreFoundNearTheStart) {
    // A body a few degrees before 0 Aries and a target a few degrees after it
    // (or the other way round): the target is a few degrees away across 0,
    // not almost a whole round back. Each case is the first time the body
    // meets the target after the start (or the station before it), with the
    // target raised by 360 when it lies past 0 for a body before it.
    natale();
    struct Caso {
        std::int16_t codice;
        double jd0, lon0, bersaglio;
        double jd;  // the moment found
        bool stazione;
        double bersaglioFinale;
    };
    const Caso casi[] = {
        {5, 2450966.7, 354.87, 2, 2451231.446, false, 362},    // Jupiter into Aries, February 1999
        {5, 2450966.7, 354.87, 362, 2451231.446, false, 362},  // the same, typed raised
        {5, 2450966.7, 354.87, 0, 2451012.566, true, 360},     // Jupiter turns at 358,08 first
        {4, 2441828.2, 342.24, 2, 2441857.485, false, 362},    // Mars, 29 days ahead
        {1, 2459657.6, 344.95, 10, 2459670.893, false, 370},   // Mercury, 13 days ahead
        {10, 2453833.0, 3.885, 358, 2453944.136, false, 358},  // the node, backwards across 0
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << "code " << c.codice << " target " << c.bersaglio);
        ASSERT_NEAR(longitudine(c.codice, c.jd0), c.lon0, 0.01);
        Registro registro;
        RisultatoIngressi r = cerca(c.codice, c.bersaglio, c.jd0, &registro);
        ASSERT_TRUE(r.trovato);
        EXPECT_EQ(r.stazione, c.stazione);
        EXPECT_NEAR(r.jd, c.jd, 0.002);
        EXPECT_EQ(r.bersaglio, c.bersaglioFinale);
        EXPECT_LE(r.valutazioni, 100);
        EXPECT_EQ(registro.stazioni.size(), c.stazione ? 1u : 0u);
        if (c.stazione) {
            EXPECT_EQ(registro.stazioni[0], "RETROGRADO MASSIMO");
            const double l = longitudine(c.codice, r.jd);
            EXPECT_LT(longitudine(c.codice, r.jd - 1), l);
            EXPECT_LT(longitudine(c.codice, r.jd + 1), l);
        } else {
            EXPECT_LT(scarto(longitudine(c.codice, r.jd), c.bersaglio), 1e-6);
        }
        // Nowhere between the start and the moment found did the body pass
        // the target.
        const double verso = r.jd > c.jd0 ? 1 : -1;
        double prima = RiduciDifferenza(longitudine(c.codice, c.jd0) - c.bersaglio);
        for (double jd = c.jd0 + verso; verso * (r.jd - 0.5 - jd) > 0; jd += verso) {
            const double ora = RiduciDifferenza(longitudine(c.codice, jd) - c.bersaglio);
            EXPECT_FALSE(prima * ora < 0 && std::fabs(prima - ora) < 90) << "crossed at JD " << jd;
            prima = ora;
        }
    }
}

TEST(IngressiPinS, NearAriesEveryResultIsAtTheTargetAndNearTheStart) {
    // Starts with the body within 25 degrees of 0 Aries, targets on both
    // sides of it: whatever is found is the body at the target (or a
    // station) within a cycle of the start; nearly every search finds it.
    natale();
    int ricerche = 0, trovate = 0;
    for (int i = 0; i < 9; ++i) {
        const std::int16_t codice = CodiceCorpoIngressi(i);
        int partenze = 0;
        for (double jd = 2433282.5 + 37 * i; jd < 2469807.5 && partenze < 4; jd += 9.7 + 3.1 * i) {
            const double l0 = longitudine(codice, jd);
            if (l0 > 25 && l0 < 335) continue;
            ++partenze;
            for (double bersaglio : {0.0, 3.5, 20.0, 345.0, 359.9}) {
                SCOPED_TRACE(::testing::Message() << "code " << codice << " JD " << jd << " target " << bersaglio);
                ++ricerche;
                RisultatoIngressi r = cerca(codice, bersaglio, jd);
                if (!r.trovato) {
                    EXPECT_EQ(r.titolo, TitoloLoopInfinito);
                    continue;
                }
                ++trovate;
                EXPECT_LE(std::fabs(r.jd - jd), ciclo(codice));
                // Past 0 for a body before it: the target raised by 360.
                if (l0 > 330 && bersaglio < 60) {
                    EXPECT_EQ(r.bersaglio, bersaglio + 360);
                }
                EXPECT_NEAR(Riduci360(r.bersaglio, 1), bersaglio, 1e-9);
                if (!r.stazione) {
                    EXPECT_LT(scarto(longitudine(codice, r.jd), bersaglio), 1e-6);
                }
            }
        }
        EXPECT_EQ(partenze, 4) << "code " << codice;
    }
    EXPECT_GE(trovate, ricerche * 95 / 100);
}

TEST(IngressiPinS, TheNodeNeverEndsAtAStation) {
    // The mean node moves steadily backward. From 246,5 degrees toward 10
    // the log recedes from the target as a turning body's would; no station
    // is offered (it would be eight years back, 18 degrees off the target).
    natale();
    ASSERT_NEAR(longitudine(CodiceNodo, 2415258.8), 246.54, 0.01);
    ASSERT_LT(longitudine(CodiceNodo, 2415259.8), longitudine(CodiceNodo, 2415258.8));
    Registro registro;
    RisultatoIngressi r = cerca(CodiceNodo, 10, 2415258.8, &registro);
    EXPECT_FALSE(r.trovato);
    EXPECT_EQ(r.titolo, TitoloLoopInfinito);
    EXPECT_TRUE(registro.stazioni.empty());
}

TEST(IngressiPinS, AMomentFoundFartherThanACycleIsRefused) {
    // Mercury at 260 degrees on 1 January 1900 toward 30: the phases end on
    // a real ingress six and a half years earlier, which is no answer near
    // the start. The search says so with the loop message.
    natale();
    const TipoTema natal = vek.Tema;
    ASSERT_NEAR(longitudine(Mercurio, 2415021.5), 260.29, 0.01);
    RisultatoIngressi r = cerca(Mercurio, 30, 2415021.5);
    EXPECT_FALSE(r.trovato);
    EXPECT_EQ(r.titolo, TitoloLoopInfinito);
    EXPECT_EQ(r.testo, MessaggioLoopInfinito());
    EXPECT_EQ(vek.TemaX.Nome.str(), natal.Nome.str());
    stessoTema(vek.Tema, natal);
    EXPECT_EQ(CicloGeocentrico(Mercurio), 365.25);
    EXPECT_EQ(CicloGeocentrico(2), 365.25);
    EXPECT_EQ(CicloGeocentrico(5), 4331.865);
    EXPECT_EQ(CicloGeocentrico(10), 6574.5);
    EXPECT_EQ(CicloGeocentrico(3), 0);
}
