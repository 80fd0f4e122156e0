// The arithmetic of the five tools without their windows: Julian days,
// DeltaT, the equation of time, the ecliptic-equatorial conversion and the
// numeric formats, with the cases their windows are known by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "7_events/ConversioneEclEqu.h"
#include "7_events/DeltaT.h"
#include "7_events/ElaboraJD.h"
#include "7_events/EquazioneTempo.h"
#include "7_events/FormatiNumerici.h"
#include "7_events/JDdaTema.h"
#include "fixtures/LargestError.h"
#include "fixtures/RifiutoDi.h"

#include <swephexp.h>

using namespace orvandi;
using orvandi::testing::LargestError;

namespace {

TipoTema tema(float anno, float mese, float giorno, double oraL, double fuso = 0, double estiva = 0) {
    TipoTema t;
    t.Day = GiornoGiuliano(anno, mese, giorno);
    t.OraL = oraL;
    t.Fuso = fuso;
    t.Estiva = estiva;
    return t;
}

std::string dataOra(const CampiDataJD& c) {
    return c.data.giorno + "/" + c.data.mese + "/" + c.data.anno + " " + c.ore + " " + c.minuti + " " + c.secondi;
}

}  // namespace

TEST(ElaboraJD, ADateAndTimeToTheJulianDayAndBack) {
    // 26/10/1998 0:00:00 in zone 0.
    CampiDataJD c{"26", "10", "1998", "0", "0", "0", 0, "0", false};
    TipoTema x;
    AggiornaJD(x, LeggiCampiDataJD(c));
    EXPECT_EQ(generalNumber(JDdaTema(x)), "2451112,5");
    TipoTema y;
    DataDaJD(y, 2451112.5);
    EXPECT_EQ(dataOra(CampiDaTema(y)), "26/10/1998 0 0 0,0");
    // Empty boxes read as 0.
    CampiDataJD vuoti{"26", "10", "1998", "", "", "", 0, "", false};
    EXPECT_EQ(LeggiCampiDataJD(vuoti).ore, 0);
}

// A moment found by a search keeps the date of universal time and a clock
// time past midnight: it shows on its local date, which reading the boxes
// back accepts and turns into the same Julian day.
TEST(ElaboraJD, TimesOutsideTheDayShowOnTheirLocalDate) {
    TipoTema a = tema(2004, 2, 29, 24.5);
    CampiDataJD c = CampiDaTema(a);
    EXPECT_EQ(dataOra(c), "1/3/2004 0 30 0,0");
    TipoTema x = a;
    AggiornaJD(x, LeggiCampiDataJD(c));
    EXPECT_EQ(JDdaTema(x), JDdaTema(a));
    EXPECT_EQ(dataOra(CampiDaTema(tema(2004, 3, 1, -0.5))), "29/2/2004 23 30 0,0");
    EXPECT_EQ(dataOra(CampiDaTema(tema(2004, 12, 31, 49))), "2/1/2005 1 0 0,0");
    // The result line likewise.
    EXPECT_EQ(RigaRisultato(a).substr(0, 9), "1/3/2004 ");
}

TEST(ElaboraJD, ZonesSummerHoursAndLocalMeanTime) {
    // A zone of 5.5 hours East shows 99 and EST; Aggiorna then takes the
    // working record's longitude, made negative.
    TipoTema india = tema(2000, 1, 1, 12, -5.5, 0);
    india.Lon = -5.1;
    CampiDataJD c = CampiDaTema(india);
    EXPECT_EQ(c.fuso, "99");
    EXPECT_TRUE(c.est);
    EXPECT_EQ(c.estiva, 0);
    TipoTema x = india;
    AggiornaJD(x, LeggiCampiDataJD(c));
    EXPECT_EQ(x.Fuso, -5.1);

    // 99 with EST at 0.5 hours West: -0.5 for Aggiorna, 0.5 for Memorizza.
    TipoTema ovest = tema(2000, 1, 1, 12);
    ovest.Lon = 0.5;
    ovest.Lat = 45;
    CampiDataJD z{"1", "1", "2000", "12", "0", "0", 1, "99", true};
    TipoTema agg = ovest;
    AggiornaJD(agg, LeggiCampiDataJD(z));
    EXPECT_EQ(agg.Fuso, -0.5);
    EXPECT_EQ(agg.Estiva, 1);
    TipoTema nuovo;
    MemorizzaNuovo(nuovo, ovest, LeggiCampiDataJD(z));
    EXPECT_EQ(nuovo.Fuso, 0.5);
    EXPECT_EQ(nuovo.Nome.str(), "Nuovo JD" + std::string(22, ' '));
    EXPECT_EQ(nuovo.City.str(), "City di Nuovo" + std::string(17, ' '));
    EXPECT_EQ(nuovo.Lat, 45);
    EXPECT_EQ(nuovo.Day, agg.Day);
    // A typed -1 with EST: -1 for Aggiorna, +1 for Memorizza.
    z.fuso = "-1";
    AggiornaJD(agg, LeggiCampiDataJD(z));
    EXPECT_EQ(agg.Fuso, -1);
    MemorizzaNuovo(nuovo, ovest, LeggiCampiDataJD(z));
    EXPECT_EQ(nuovo.Fuso, 1);

    // No summer hour chosen: the record keeps its own.
    z.estiva = -1;
    z.fuso = "1";
    agg.Estiva = 2;
    AggiornaJD(agg, LeggiCampiDataJD(z));
    EXPECT_EQ(agg.Estiva, 2);
    // A summer hour outside the list chooses nothing.
    EXPECT_EQ(CampiDaTema(tema(2000, 1, 1, 0, 0, 4)).estiva, -1);
    EXPECT_EQ(CampiDaTema(tema(2000, 1, 1, 0, 0, 0.5)).estiva, 0);  // halves to even
}

TEST(ElaboraJD, TheSumAndItsResultLine) {
    EXPECT_EQ(SommaAlgebrica(10, 4, "+"), 14);
    EXPECT_EQ(SommaAlgebrica(10, 4, "-"), 6);
    EXPECT_EQ(SommaAlgebrica(10, 4, ""), 0);
    EXPECT_EQ(SommaAlgebrica(10, 4, "+ "), 0);
    TipoTema t = tema(1998, 10, 26, 0, -1);
    DataDaJD(t, 2451112.5 + 10.25 + 0.4 / 86400);
    EXPECT_EQ(RigaRisultato(t), "5/11/1998       7:0:0        0       1    E");
    t.Fuso = 0;
    DataDaJD(t, 2451112.5);
    const std::string riga = RigaRisultato(t);
    EXPECT_EQ(riga.substr(riga.size() - 5), "0    ");
    // A slot never filled: Julian day 0, noon of 1 January 4713 BC.
    EXPECT_EQ(JDdaTema(TipoTema{}), 0);
    EXPECT_EQ(dataOra(CampiDaTema(TipoTema{})), "1/1/-4712 12 0 0,0");
}

TEST(ElaboraJD, SecondsThatRoundTo60CarryIntoTheMinutesHoursAndDate) {
    // JD 2451545,3 at zone 0: 1/1/2000 19:12 UT, carried a hair below.
    TipoTema t;
    DataDaJD(t, 2451545.3);
    EXPECT_EQ(dataOra(CampiDaTema(t)), "1/1/2000 19 12 0,0");
    DataDaJD(t, SommaAlgebrica(2451545.3, 10, "+"));
    EXPECT_EQ(RigaRisultato(t).substr(0, 24), "11/1/2000       19:12:0 ");
    // Local midnight in a zone East, through the Julian day and back.
    TipoTema mezzanotte = tema(2000, 1, 12, 0, -1);
    TipoTema y = mezzanotte;
    DataDaJD(y, JDdaTema(mezzanotte));
    EXPECT_EQ(dataOra(CampiDaTema(y)), "12/1/2000 0 0 0,0");
    EXPECT_EQ(RigaRisultato(y).substr(0, 22), "12/1/2000       0:0:0 ");
    // Every whole minute of a day, in zones West and East, reads as it
    // was typed once taken through its Julian day (mid-month, where the
    // day number moved across midnight is a date of its own).
    for (double fuso : {-1.0, 0.0, 5.0}) {
        for (int minuto = 0; minuto < 24 * 60; minuto += 7) {
            const TipoTema a = tema(2000, 1, 12, minuto / 60.0, fuso);
            TipoTema b = a;
            DataDaJD(b, JDdaTema(a));
            ASSERT_EQ(dataOra(CampiDaTema(b)), dataOra(CampiDaTema(a))) << fuso << " " << minuto;
        }
    }
}

TEST(ElaboraJD, ABoxThatHoldsNoNumberIsNamed) {
    CampiDataJD c{"26", "10", "1998", "0", "0", "0", 0, "1x", false};
    auto r = rifiutoDi<CasellaElaJD>([&] { LeggiCampiDataJD(c); });
    ASSERT_TRUE(r);
    EXPECT_EQ(std::string(nomeCasella(r->casella())), "Fuso Orario");
    EXPECT_EQ(r->testo(),
              "La casella \"Fuso Orario\" non contiene un numero: \"1x\".\r\nIl separatore decimale è la VIRGOLA.");
    c.fuso = "1";
    c.data.giorno = "2,5,";
    EXPECT_EQ(rifiutoDi<CasellaElaJD>([&] { LeggiCampiDataJD(c); })->casella(), CasellaElaJD::Giorno);
}

TEST(ElaboraJD, ADateItsMonthLacksOrATimeOutsideTheDayIsRefused) {
    struct Caso {
        CampiDataJD campi;
        const char* nome;
        const char* motivo;
    } casi[] = {
        {{"31", "2", "2020", "0", "0", "0", 0, "0", false}, "Giorno",
         "Il giorno 31 non esiste nel mese 2 dell'anno 2020."},
        {{"", "2", "2020", "0", "0", "0", 0, "0", false}, "Giorno",
         "Il giorno 0 non esiste nel mese 2 dell'anno 2020."},
        {{"1", "13", "2020", "0", "0", "0", 0, "0", false}, "Mese",
         "Il mese deve essere un numero intero da 1 a 12, non 13."},
        {{"1", "2", "2020", "24", "0", "0", 0, "0", false}, "Ora",
         "L'ora deve essere un numero intero da 0 a 23, non 24."},
        {{"1", "2", "2020", "23", "61", "0", 0, "0", false}, "Min",
         "I minuti devono essere un numero intero da 0 a 59, non 61."},
        {{"1", "2", "2020", "23", "5", "60", 0, "0", false}, "Sec",
         "I secondi devono essere da 0 a meno di 60, non 60."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = rifiutoDi<CasellaElaJD>([&] { LeggiCampiDataJD(c.campi); });
        ASSERT_TRUE(r);
        EXPECT_EQ(std::string(nomeCasella(r->casella())), c.nome);
        EXPECT_EQ(r->testo(), c.motivo);
    }
}

TEST(DeltaT, YearAloneFullDateAndTheResultLine) {
    // Inside 1710..1998 the year alone, at its start.
    std::string g, m, a = "1710";
    EXPECT_EQ(CalcolaDeltaT(g, m, a), TestoDeltaT(DeltaTSecondi(1710) / 60));
    a = "1998";
    EXPECT_EQ(CalcolaDeltaT(g, m, a), "DeltaT = 62,95s  = 1,0491m  = 0,0175h");
    EXPECT_NEAR(*DeltaTDaAnno(1985), DeltaTSecondi(1985) / 60, 1e-12);
    EXPECT_NEAR(*DeltaTDaAnno(1995.5f), DeltaTSecondi(1995.5) / 60, 1e-12);
    EXPECT_FALSE(DeltaTDaAnno(1709.9f));
    EXPECT_FALSE(DeltaTDaAnno(1998.1f));
    // Inside it the day and month are not read.
    g = "pippo";
    m = "";
    a = "1985";
    EXPECT_EQ(CalcolaDeltaT(g, m, a), "DeltaT = 54,34s  = 0,9057m  = 0,0151h");
    EXPECT_EQ(g, "pippo");
    // Outside it the full date: 1 January 2000, a little under 64 seconds;
    // the start of 2026, a little over 69.
    g = "1";
    m = "1";
    a = "2000";
    EXPECT_EQ(CalcolaDeltaT(g, m, a), "DeltaT = 63,86s  = 1,0643m  = 0,0177h");
    a = "2026";
    EXPECT_EQ(CalcolaDeltaT(g, m, a), TestoDeltaT(DeltaTFormula(GiornoGiuliano(2026, 1, 1))));
    EXPECT_NEAR(DeltaTFormula(GiornoGiuliano(2026, 1, 1)) * 60, 69.1, 0.2);
}

// The estimate has no step from one year to the next (the old table and
// formula jumped by 7.5 s between 1709 and 1710 and doubled between 1998
// and 1999): year by year from 1620 past the forecast's end in 2050 it
// changes by no more than the Earth's rotation does (at most 2 s a year),
// and at a hundredth of a year by no more than the
// steepest stretch of the long-term curve allows, from 1000 BC to AD 2500.
TEST(DeltaT, NoStepBetweenConsecutiveYears) {
    for (int anno = 1620; anno < 2052; ++anno) {
        const double passo = DeltaTSecondi(anno + 1) - DeltaTSecondi(anno);
        EXPECT_LT(std::fabs(passo), 2.1) << anno;
    }
    for (int k = -100000; k < 250000; ++k) {
        const double y = k / 100.0;
        ASSERT_LT(std::fabs(DeltaTSecondi(y + 0.01) - DeltaTSecondi(y)), 0.25) << y;
    }
    // The Julian day and the year agree.
    EXPECT_NEAR(AnnoDelGiorno(GiornoGiuliano(2000, 1, 1.5f)), 2000, 1e-9);
    EXPECT_NEAR(AnnoDelGiorno(GiornoGiuliano(1900, 7, 2)), 1900.5, 0.01);
}

// Against the reference library's DeltaT, four times a year: within 2 s
// from 1900 to 2026 (observed values and the polynomials fitted to them),
// within 10 s from 1620 to 1900 (the reconstructions of the telescopic
// era differ by some seconds among themselves).
TEST(DeltaT, AgreesWithTheReferenceFrom1620To2026) {
    LargestError moderno("DeltaT 1900-2026", 2.0, "seconds");
    LargestError telescopico("DeltaT 1620-1900", 10.0, "seconds");
    for (double y = 1620; y <= 2026.75; y += 0.25) {
        const double jd = 2451545.0 + (y - 2000) * 365.25;
        const double nostro = DeltaTFormula(jd) * 60;
        const double riferimento = swe_deltat(jd) * 86400;
        LargestError& errore = y >= 1900 ? moderno : telescopico;
        EXPECT_LT(std::fabs(errore.see(nostro - riferimento)), errore.tolerance())
            << y << ": " << nostro << " against " << riferimento;
    }
}

// Against published values of ΔT from observation, which owe nothing to the
// reference library: at the start of 1970, 1980, 1990 and 2000, +40.18,
// +50.54, +56.86 and +63.83 seconds, as the U.S. Naval Observatory's tables
// of ΔT give them from the measurements of the Earth's rotation. The
// estimate's polynomials were fitted to such observations and keep within a
// tenth of a second of them; the tool shows hundredths.
TEST(DeltaT, AgreesWithThePublishedYearlyValues) {
    LargestError pubblicato("DeltaT against the published yearly values", 0.1, "seconds");
    const std::pair<double, double> valori[] = {{1970, 40.18}, {1980, 50.54}, {1990, 56.86}, {2000, 63.83}};
    for (const auto& [anno, secondi] : valori)
        EXPECT_LT(std::fabs(pubblicato.see(DeltaTSecondi(anno) - secondi)), pubblicato.tolerance())
            << anno << ": " << DeltaTSecondi(anno);
}

// Empty boxes become "0" (day 0 of month 0 is then no date, and is
// refused); any other box that holds no number, or a date its month lacks,
// stops it with the box named and nothing else changed.
TEST(DeltaT, EmptyBoxesAreRepairedOthersStopIt) {
    struct Caso {
        const char *giorno, *mese, *anno;
        const char* nome;                              // the box refused
        const char *giornoDopo, *meseDopo, *annoDopo;  // the boxes after
        const char* motivo;                            // the reason told, where it is the date's
    } casi[] = {
        {"", "", "", "Mese", "0", "0", "0", nullptr},
        // Outside the table a date its month lacks is refused, not moved on.
        {"31", "2", "2010", "Day", "31", "2", "2010", "Il giorno 31 non esiste nel mese 2 dell'anno 2010."},
        // A text that is no number is not taken as 0.
        {"x", "1", "2010", "Day", "x", "1", "2010", nullptr},
        // "19x8" is not 0 to the leading reading: no result from a Julian day 0.
        {"1", "1", "19x8", "Anno", "1", "1", "19x8", nullptr},
        // Outside the table a bad day stops it too, after the repair of the rest.
        {"1o", "", "1999", "Day", "1o", "0", "1999", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.giorno) + "/" + c.mese + "/" + c.anno);
        std::string g = c.giorno, m = c.mese, a = c.anno;
        const auto r = rifiutoDi<CasellaDeltaT>([&] { CalcolaDeltaT(g, m, a); });
        ASSERT_TRUE(r);
        EXPECT_EQ(std::string(nomeCasella(r->casella())), c.nome);
        if (c.motivo) {
            EXPECT_EQ(r->testo(), c.motivo);
        }
        EXPECT_EQ(g, c.giornoDopo);
        EXPECT_EQ(m, c.meseDopo);
        EXPECT_EQ(a, c.annoDopo);
    }
}

TEST(EquazioneTempo, ValuesAndTheRepairOfEmptyBoxes) {
    std::string g = "3", m = "11", a = "2004", h = "0", mn = "0";
    EXPECT_EQ(CalcolaEqT(g, m, a, h, mn), "EqT = 0,0718773 radianti");
    g = "11";
    m = "2";
    EXPECT_EQ(CalcolaEqT(g, m, a, h, mn), "EqT = -0,0622299 radianti");
    // A minute of 30 is half an hour.
    mn = "30";
    EXPECT_EQ(CalcolaEqT(g, m, a, h, mn), TestoEqT(EquazioneDelTempo(GiornoGiuliano(2004, 2, 11) + 0.5 / 24)));
    // Four zeros a year, magnitude below about 16.5 minutes (0.072 rad).
    int zeri = 0;
    double prima = EquazioneDelTempo(GiornoGiuliano(2004, 1, 1));
    for (int d = 1; d <= 366; ++d) {
        const double e = EquazioneDelTempo(GiornoGiuliano(2004, 1, 1) + d);
        zeri += (e > 0) != (prima > 0);
        EXPECT_LT(std::fabs(e), 16.6 * 2 * Pi / 1440);
        prima = e;
    }
    EXPECT_EQ(zeri, 4);
    // Empty boxes become "0", and day 0 of month 0 is refused.
    std::string v1, v2, v3, v4, v5;
    EXPECT_TRUE(rifiutoDi<CasellaEqT>([&] { CalcolaEqT(v1, v2, v3, v4, v5); }));
    for (const std::string* s : {&v1, &v2, &v3, &v4, &v5}) EXPECT_EQ(*s, "0");
    // A day "x" is no number, not day 0; 31 February and 24:61 are no moment.
    struct Caso {
        const char *g, *m, *a, *h, *mn;
        const char* nome;
    } casi[] = {
        {"x", "2", "2020", "0", "0", "Day"},  {"31", "2", "2020", "0", "0", "Day"},
        {"1", "2", "2020", "24", "0", "Ora"}, {"1", "2", "2020", "23", "61", "Min"},
    };
    for (const Caso& c : casi) {
        std::string g = c.g, m = c.m, a = c.a, h = c.h, mn = c.mn;
        const auto r = rifiutoDi<CasellaEqT>([&] { CalcolaEqT(g, m, a, h, mn); });
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(std::string(nomeCasella(r->casella())), c.nome);
        EXPECT_EQ(g, c.g);
    }
    v3 = "2004x";
    const auto r = rifiutoDi<CasellaEqT>([&] { CalcolaEqT(v1, v2, v3, v4, v5); });
    ASSERT_TRUE(r);
    EXPECT_EQ(std::string(nomeCasella(r->casella())), "Anno");
}

TEST(ConversioneEclEqu, BothWaysOnTheFirstOfJanuary2000) {
    CaselleEclEqu c{"1", "1", "2000", "0", "0", 0, "0", "0", "0", "0", "0", "", "", "", "", ""};
    ConversioneEclEqu r = EclitticheInEquatoriali(c);
    ASSERT_EQ(r.esito, EsitoEclEqu::Convertito);
    EXPECT_EQ(r.caselle.arOre + " " + r.caselle.arMinuti + " " + r.caselle.arSec, "0 0 0");
    EXPECT_EQ(r.caselle.decGradi + " " + r.caselle.decPrimi, "0 0");
    // 0 degrees of Cancer: 6 hours, and the obliquity to the minute.
    c.segno = 3;
    r = EclitticheInEquatoriali(c);
    EXPECT_EQ(r.caselle.arOre + " " + r.caselle.arMinuti + " " + r.caselle.arSec, "6 0 0");
    EXPECT_EQ(r.caselle.decGradi + " " + r.caselle.decPrimi, "23 26");
    // Back: the right ascension of 6 hours on the ecliptic is 0 Cancer.
    ConversioneEclEqu back = EquatorialiInEclittiche(r.caselle);
    ASSERT_EQ(back.esito, EsitoEclEqu::Convertito);
    EXPECT_EQ(back.caselle.segno, 3);
    EXPECT_EQ(back.caselle.lonGradi, "0");
    EXPECT_EQ(back.caselle.latGradi + " " + back.caselle.latPrimi, "0 0");
    // 45 degrees typed in Aries are 45 degrees: Taurus 15.
    c.segno = 0;
    c.lonGradi = "45";
    const CaselleEclEqu taurus = EquatorialiInEclittiche(EclitticheInEquatoriali(c).caselle).caselle;
    EXPECT_EQ(taurus.segno, 1);
    EXPECT_NEAR(GradiDecimali(parseLocaleNumber(taurus.lonGradi), parseLocaleNumber(taurus.lonPrimi),
                              parseLocaleNumber(taurus.lonSec)),
                15, 1.0 / 60);  // the declination goes back in whole minutes
}

TEST(ConversioneEclEqu, RoundingsAtTheMinuteAndAtTheHour) {
    // 0 Cancer with latitude 0 33' in 1960: 23 59' 40" shows as 24 0'.
    CaselleEclEqu c{{"1", "1", "1960"}, "0", "0", 3, "0", "0", "0", "0", "33", "", "", "", "", ""};
    ConversioneEclEqu r = EclitticheInEquatoriali(c);
    EXPECT_EQ(r.caselle.decGradi + " " + r.caselle.decPrimi, "24 0");
    c.data.anno = "2000";  // 23 59' 21": no rounding
    EXPECT_EQ(EclitticheInEquatoriali(c).caselle.decPrimi, "59");
    // Seconds: above 59 with a fraction above 0.99 carry into the hour.
    double h = 5, m = 59, s = 59.995;
    ArrotondaSecondiMostrati(h, m, s);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 0);
    h = 1, m = 10, s = 45.995;
    ArrotondaSecondiMostrati(h, m, s);
    EXPECT_EQ(s, 46);
    h = 0, m = -10, s = -45.995;  // negative seconds are never rounded
    ArrotondaSecondiMostrati(h, m, s);
    EXPECT_EQ(s, -45.995);
    h = -3, m = 59, s = 59.995;  // 60 minutes carry away from zero
    ArrotondaSecondiMostrati(h, m, s);
    EXPECT_EQ(h, -4);
}

// What stops a conversion either way, with nothing converted and every
// box as it was: a date or time box left empty, text that is no number
// (named, not read as 0), a date its month lacks.
TEST(ConversioneEclEqu, MissingDateOrTimeAndUnreadableBoxes) {
    const CaselleEclEqu buone{{"1", "1", "2000"}, "0", "0", 0, "0", "0", "0", "0", "0", "6", "30", "", "23", "26"};
    // Every box, to compare them all at once.
    auto tutte = [](const CaselleEclEqu& x) {
        return std::vector<std::string>{
            x.data.giorno, x.data.mese, x.data.anno, x.ore,      x.minuti,   std::to_string(x.segno),
            x.lonGradi,    x.lonPrimi,  x.lonSec,    x.latGradi, x.latPrimi, x.arOre,
            x.arMinuti,    x.arSec,     x.decGradi,  x.decPrimi};
    };
    struct Caso {
        const char* cosa;
        std::function<void(CaselleEclEqu&)> scrivi;
        bool daEclittiche;  // "---> Equatoriali", else the way back
        std::optional<EsitoEclEqu> esito;  // none when a box is refused
        const char* nome;    // the box refused, if any
        const char* motivo;  // the reason told, where it is the date's
    } casi[] = {
        {"no month", [](CaselleEclEqu& c) { c.data.mese = ""; }, true, EsitoEclEqu::NecessariaData, nullptr, nullptr},
        {"no minutes", [](CaselleEclEqu& c) { c.minuti = ""; }, false, EsitoEclEqu::NecessariaOra, nullptr, nullptr},
        {"minutes x", [](CaselleEclEqu& c) { c.minuti = "x"; }, false, std::nullopt, "Min", nullptr},
        {"31 April",
         [](CaselleEclEqu& c) {
             c.data.giorno = "31";
             c.data.mese = "4";
         },
         true, std::nullopt, "Day", "Il giorno 31 non esiste nel mese 4 dell'anno 2000."},
        // Ecliptic degrees "abc" are no number, not 0 degrees.
        {"longitude abc", [](CaselleEclEqu& c) { c.lonGradi = "abc"; }, true, std::nullopt, "Longitudine - Gradi",
         nullptr},
        // A box that begins with a number but is none: nothing converted
        // or written, not even the empty seconds repaired.
        {"declination 12abc", [](CaselleEclEqu& c) { c.decGradi = "12abc"; }, false, std::nullopt,
         "Declinazione - Gradi", nullptr},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.cosa);
        CaselleEclEqu c = buone;
        k.scrivi(c);
        ConversioneEclEqu r;
        const auto rifiuto = rifiutoDi<CasellaEclEqu>(
            [&] { r = k.daEclittiche ? EclitticheInEquatoriali(c) : EquatorialiInEclittiche(c); });
        EXPECT_EQ(rifiuto ? std::string(nomeCasella(rifiuto->casella())) : std::string(), k.nome ? k.nome : "");
        if (k.esito) {
            EXPECT_EQ(r.esito, *k.esito);
            EXPECT_EQ(tutte(r.caselle), tutte(c));
        }
        if (k.motivo) {
            ASSERT_TRUE(rifiuto);
            EXPECT_EQ(rifiuto->testo(), k.motivo);
        }
    }

    // An empty seconds box (6h 30m, 23 26') is repaired to "0"; hours and
    // minutes keep their text.
    CaselleEclEqu c = buone;
    ASSERT_EQ(c.arSec, "");
    ConversioneEclEqu r = EquatorialiInEclittiche(c);
    ASSERT_EQ(r.esito, EsitoEclEqu::Convertito);
    EXPECT_EQ(r.caselle.arSec, "0");
    EXPECT_EQ(r.caselle.arOre, "6");
    EXPECT_EQ(r.caselle.arMinuti, "30");
    // Once a group was repaired, later groups are too, but only their empty
    // boxes: "0,5" is half a minute and stays.
    c.decPrimi = "0,5";
    EXPECT_EQ(EquatorialiInEclittiche(c).caselle.decPrimi, "0,5");
}

TEST(FormatiNumerici, FifteenDegreesAndTwelveHoursAndAHalf) {
    CaselleFormati c{};
    c[6] = "15";
    CaselleFormati e = ConvertiFormati(c, 3);
    const CaselleFormati atteso{"15", "0", "0,0", "1", "0", "0,0", "15", "1,0", "0,2618"};
    EXPECT_EQ(e, atteso);
    CaselleFormati ore{};
    ore[3] = "12";
    ore[4] = "30";
    ore[5] = "0";
    e = ConvertiFormati(ore, 2);
    EXPECT_EQ(e[0], "187");
    EXPECT_EQ(e[1], "30");
    EXPECT_EQ(e[2], "0,0");
    EXPECT_EQ(e[3], "12");  // the source keeps its text
    EXPECT_EQ(e[4], "30");
    EXPECT_EQ(e[6], "187,5");
    EXPECT_EQ(e[7], "12,5");
    EXPECT_EQ(e[8], "3,27249");
    EXPECT_EQ(GruppoFormati(1), 1);
    EXPECT_EQ(GruppoFormati(6), 2);
    EXPECT_EQ(GruppoFormati(9), 5);
}

TEST(FormatiNumerici, SecondsRoundingTheRepairAndRefusals) {
    CaselleFormati c{};
    c[6] = "10,1999986";  // 10 11' 59.99496"
    CaselleFormati e = ConvertiFormati(c, 3);
    EXPECT_EQ(e[0] + " " + e[1] + " " + e[2], "10 12 0,0");
    c[6] = "10,01277775";  // 10 0' 45.9999"
    e = ConvertiFormati(c, 3);
    EXPECT_EQ(e[2], "46,0");
    // Seconds that round to 60,0 carry into the minutes and the degrees.
    const std::pair<const char*, const char*> sessanta[] = {
        {"10,016658", "10 1 0,0"},          // 10 0' 59.969"
        {"10,0166486", "10 0 59,9"},        // 10 0' 59.935"
        {"10,999988", "11 0 0,0"},          // 10 59' 59.957"
        {"-0,999988", "-1 0 0,0"},          // an angle below one degree turns whole
        {"-0,0166658", "0 -1 0,0"},
    };
    for (const auto& [gradi, atteso] : sessanta) {
        c[6] = gradi;
        e = ConvertiFormati(c, 3);
        EXPECT_EQ(e[0] + " " + e[1] + " " + e[2], atteso) << gradi;
    }
    // Empty boxes of the source are repaired to "0".
    CaselleFormati g{};
    g[0] = "30";
    e = ConvertiFormati(g, 1);
    EXPECT_EQ(e[1], "0");
    EXPECT_EQ(e[2], "0");
    EXPECT_EQ(e[6], "30,0");
    // Text that begins with a number and is none: nothing written.
    CaselleFormati x{};
    x[6] = "12abc";
    const auto r = rifiutoDi<CasellaFormati>([&] { ConvertiFormati(x, 3); });
    ASSERT_TRUE(r);
    EXPECT_EQ(std::string(nomeCasella(r->casella())), "Gradi Decimali");
}
