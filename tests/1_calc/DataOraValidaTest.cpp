#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "1_calc/DataOraValida.h"
#include "1_calc/LuogoValido.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"

using namespace orvandi;

// The month lengths agree with the calendar formula itself: the day after
// the last of each month is the first of the next, in the Julian years
// before 1582 and the Gregorian ones after, across the leap-year rules.
TEST(DataOraValida, MonthLengthsFollowTheCalendarTheProgramReads) {
    for (int anno : {-4, -1, 0, 4, 900, 1300, 1500, 1580, 1581, 1582, 1583, 1600, 1700, 1800, 1900, 1990, 2000,
                     2023, 2024, 2100}) {
        for (int mese = 1; mese <= 11; ++mese) {
            const int ultimo = giorniDelMese(anno, mese);
            EXPECT_EQ(GiornoGiuliano(anno, mese, static_cast<float>(ultimo)) + 1, GiornoGiuliano(anno, mese + 1, 1))
                << anno << "/" << mese;
        }
        EXPECT_EQ(giorniDelMese(anno, 12), 31);
    }
    // Julian leap days where the Gregorian calendar has none, and back.
    EXPECT_EQ(giorniDelMese(1500, 2), 29);
    EXPECT_EQ(giorniDelMese(1700, 2), 28);
    EXPECT_EQ(giorniDelMese(2000, 2), 29);
    EXPECT_EQ(giorniDelMese(0, 2), 29);
    EXPECT_EQ(giorniDelMese(1990, 13), 0);
}

TEST(DataOraValida, ImpossibleDatesAreRefusedWithTheirReason) {
    struct Caso {
        double giorno, mese, anno;
        std::optional<CampoDataOra> campo;
        const char* motivo;
    };
    const std::vector<Caso> casi = {
        {3, 3, 1990, std::nullopt, ""},
        {29, 2, 2024, std::nullopt, ""},
        {29, 2, 1500, std::nullopt, ""},
        {10, 10, 1582, std::nullopt, ""},  // read as a Julian date, as it always was
        {1, 1, -44, std::nullopt, ""},
        {31, 2, 1990, CampoDataOra::Giorno, "Il giorno 31 non esiste nel mese 2 dell'anno 1990."},
        {29, 2, 1900, CampoDataOra::Giorno, "Il giorno 29 non esiste nel mese 2 dell'anno 1900."},
        {31, 4, 2020, CampoDataOra::Giorno, "Il giorno 31 non esiste nel mese 4 dell'anno 2020."},
        {0, 5, 2020, CampoDataOra::Giorno, "Il giorno 0 non esiste nel mese 5 dell'anno 2020."},
        {-3, 5, 2020, CampoDataOra::Giorno, "Il giorno -3 non esiste nel mese 5 dell'anno 2020."},
        {15.5, 5, 2020, CampoDataOra::Giorno, "Il giorno deve essere un numero intero, non 15,5."},
        {1, 13, 2020, CampoDataOra::Mese, "Il mese deve essere un numero intero da 1 a 12, non 13."},
        {1, 0, 2020, CampoDataOra::Mese, "Il mese deve essere un numero intero da 1 a 12, non 0."},
        {1, 6.5, 2020, CampoDataOra::Mese, "Il mese deve essere un numero intero da 1 a 12, non 6,5."},
        {1, 1, 1998.5, CampoDataOra::Anno, "L'anno deve essere un numero intero, non 1998,5."},
        // The years the program computes, and no more.
        {1, 1, -4712, std::nullopt, ""},
        {31, 12, 9999, std::nullopt, ""},
        {31, 12, -4713, CampoDataOra::Anno,
         "L'anno -4713 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
        {1, 1, 10000, CampoDataOra::Anno,
         "L'anno 10000 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
        {1, 1, 16777217, CampoDataOra::Anno,
         "L'anno 16777217 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
    };
    for (const Caso& c : casi) {
        const auto r = controllaData(c.giorno, c.mese, c.anno);
        SCOPED_TRACE(std::to_string(c.giorno) + "/" + std::to_string(c.mese) + "/" + std::to_string(c.anno));
        ASSERT_EQ(r.has_value(), c.campo.has_value());
        if (!r) continue;
        EXPECT_EQ(r->campo, *c.campo);
        EXPECT_EQ(r->motivo, c.motivo);
    }
}

// Every date of the years the program computes comes back from the
// calendar as it was typed (the 5th to 14th of October 1582 apart, read
// as the Julian dates they are and shown in the Gregorian calendar); the
// day before the first does not.
TEST(DataOraValida, EveryDateOfTheProgramsYearsComesBackAsTyped) {
    for (double anno = PrimoAnno; anno <= UltimoAnno; ++anno)
        for (int mese = 1; mese <= 12; ++mese)
            for (int giorno = 1; giorno <= giorniDelMese(anno, mese); ++giorno) {
                if (anno == 1582 && mese == 10 && giorno >= 5 && giorno <= 14) continue;
                float a = 0, m = 0, g = 0;
                DataDaGiuliano(GiornoGiuliano(static_cast<float>(anno), static_cast<float>(mese),
                                              static_cast<float>(giorno)),
                               a, m, g);
                ASSERT_TRUE(a == anno && m == mese && g == giorno) << giorno << "/" << mese << "/" << anno;
            }
}

// One box of a date on its own, as it is left for another box of the date:
// what the box alone makes impossible is refused, a day its month lacks
// waits for the whole date.
TEST(DataOraValida, ABoxOfTheDateOnItsOwn) {
    struct Caso {
        CampoDataOra campo;
        double valore;
        ParteData parte;
        const char* motivo;  // "" taken
    };
    const Caso casi[] = {
        {CampoDataOra::Giorno, 30, ParteData::Tutta, ""},
        {CampoDataOra::Giorno, 31, ParteData::Tutta, ""},
        {CampoDataOra::Giorno, 32, ParteData::Tutta, "Il giorno deve essere un numero intero da 1 a 31, non 32."},
        {CampoDataOra::Giorno, 15.5, ParteData::Tutta, "Il giorno deve essere un numero intero, non 15,5."},
        {CampoDataOra::Giorno, 40, ParteData::AnnoRitorno, ""},
        {CampoDataOra::Mese, 13, ParteData::Tutta, "Il mese deve essere un numero intero da 1 a 12, non 13."},
        {CampoDataOra::Mese, 12.5, ParteData::MeseAnnoRitorno, ""},
        {CampoDataOra::Mese, 13, ParteData::MeseAnnoRitorno, "Il mese deve essere da 1 a meno di 13, non 13."},
        {CampoDataOra::Anno, 9999, ParteData::Tutta, ""},
        {CampoDataOra::Anno, 9999.5, ParteData::AnnoRitorno, ""},
        {CampoDataOra::Anno, 10000, ParteData::AnnoRitorno,
         "L'anno 10000 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
        {CampoDataOra::Anno, -4713, ParteData::Tutta,
         "L'anno -4713 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.campo)) + " " + std::to_string(c.valore));
        const auto r = controllaCasellaData(c.campo, c.valore, c.parte);
        EXPECT_EQ(r ? r->motivo : std::string(), c.motivo);
        if (r) {
            EXPECT_EQ(r->campo, c.campo);
        }
    }
}

// A moment the program made itself (a step, a Julian day turned into a
// date) within the years, by its local date and clock time.
TEST(DataOraValida, AMomentWithinTheProgramsYears) {
    const std::string fuori = "La data cade fuori dagli anni che il programma calcola, da -4712 a 9999.";
    struct Caso {
        double day, oraL;
        bool dentro;
    };
    const Caso casi[] = {
        {GiornoGiuliano(-4712, 1, 1), 0, true},
        {GiornoGiuliano(-4712, 1, 1), -0.01, false},
        {GiornoGiuliano(9999, 12, 31), 23.99, true},
        {GiornoGiuliano(9999, 12, 31), 24, false},
        {GiornoGiuliano(10000, 1, 1), -1, true},  // a clock time before midnight of the date after
        {1e300, 0, false},
        {-1e300, 0, false},
        {NAN, 0, false},
        {0, INFINITY, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.oraL));
        const auto r = controllaMomento(c.day, c.oraL);
        EXPECT_EQ(!r, c.dentro);
        if (r) {
            EXPECT_EQ(r->motivo, fuori);
        }
    }
}

TEST(DataOraValida, ReturnSearchesReadOnlyTheirYearOrMonthAndTakeFractions) {
    // The day and month a solar return does not read, the day a lunar one does not.
    EXPECT_FALSE(controllaData(29, 2, 1999, ParteData::AnnoRitorno));
    EXPECT_FALSE(controllaData(29, 2, 1998.5, ParteData::AnnoRitorno));
    EXPECT_FALSE(controllaData(1, 6.5, 1998, ParteData::MeseAnnoRitorno));
    EXPECT_FALSE(controllaData(31, 12.9, 1998.25, ParteData::MeseAnnoRitorno));
    for (double mese : {0.0, 0.5, 13.0, -1.0}) {
        const auto r = controllaData(1, mese, 1998, ParteData::MeseAnnoRitorno);
        ASSERT_TRUE(r) << mese;
        EXPECT_EQ(r->campo, CampoDataOra::Mese);
    }
}

TEST(DataOraValida, ClockTimesOutsideTheDayAreRefused) {
    struct Caso {
        double ore, minuti, secondi;
        std::optional<CampoDataOra> campo;
        const char* motivo;
    };
    const std::vector<Caso> casi = {
        {0, 0, 0, std::nullopt, ""},
        {23, 59, 59.999, std::nullopt, ""},
        {12, 30, 0, std::nullopt, ""},
        {24, 0, 0, CampoDataOra::Ora, "L'ora deve essere un numero intero da 0 a 23, non 24."},
        {-1, 0, 0, CampoDataOra::Ora, "L'ora deve essere un numero intero da 0 a 23, non -1."},
        {12.5, 0, 0, CampoDataOra::Ora, "L'ora deve essere un numero intero da 0 a 23, non 12,5."},
        {23, 61, 0, CampoDataOra::Minuti, "I minuti devono essere un numero intero da 0 a 59, non 61."},
        {23, 60, 0, CampoDataOra::Minuti, "I minuti devono essere un numero intero da 0 a 59, non 60."},
        {23, -5, 0, CampoDataOra::Minuti, "I minuti devono essere un numero intero da 0 a 59, non -5."},
        {23, 5, 60, CampoDataOra::Secondi, "I secondi devono essere da 0 a meno di 60, non 60."},
        {23, 5, -0.5, CampoDataOra::Secondi, "I secondi devono essere da 0 a meno di 60, non -0,5."},
    };
    for (const Caso& c : casi) {
        const auto r = controllaOra(c.ore, c.minuti, c.secondi);
        SCOPED_TRACE(std::to_string(c.ore) + ":" + std::to_string(c.minuti) + ":" + std::to_string(c.secondi));
        ASSERT_EQ(r.has_value(), c.campo.has_value());
        if (!r) continue;
        EXPECT_EQ(r->campo, *c.campo);
        EXPECT_EQ(r->motivo, c.motivo);
    }
}

// A chart's local date and clock time in hours and minutes: a clock time
// past midnight on its own date, a whole minute that came back short
// carried, into the next year at the last minute of one.
TEST(DataOraValida, LocalDateWithHoursAndMinutesCarriesAWholeMinuteIntoItsDate) {
    const double sec = 1.0 / 3600;
    struct Caso {
        const char* nome;
        double day, oraL;
        float anno, mese, giorno;
        double ore, minuti;
    };
    const std::vector<Caso> casi = {
        {"a found return", GiornoGiuliano(2027, 7, 15), 19.2 - 0.0001 * sec, 2027, 7, 15, 19, 12},
        {"real seconds", GiornoGiuliano(2027, 7, 15), 10.5 + 40 * sec, 2027, 7, 15, 10, 30},
        {"the last minute of the year", GiornoGiuliano(2027, 12, 31), 24 - 0.0001 * sec, 2028, 1, 1, 0, 0},
        {"past midnight on the date of universal time", GiornoGiuliano(2027, 12, 31), 24.5, 2028, 1, 1, 0, 30},
        {"before midnight", GiornoGiuliano(2027, 3, 1), -0.5, 2027, 2, 28, 23, 30},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const DataOraMinuti d = dataOraMinutiLocale(c.day, c.oraL);
        EXPECT_EQ(d.anno, c.anno);
        EXPECT_EQ(d.mese, c.mese);
        EXPECT_EQ(d.giorno, c.giorno);
        EXPECT_EQ(d.ore, c.ore);
        EXPECT_EQ(d.minuti, c.minuti);
    }
}

// A record's own numbers typed one by one: the Julian day of its date and
// its clock time in hours, with the place's ranges, taken to their ends
// and refused just beyond, the Julian day by the year it falls in.
TEST(DataOraValida, ARecordsNumbersAreTakenToTheEndsOfTheirRanges) {
    const double primo = GiornoGiuliano(-4712, 1, 1), ultimo = GiornoGiuliano(9999, 12, 31);
    EXPECT_FALSE(controllaGiornoGiuliano(primo));
    EXPECT_FALSE(controllaGiornoGiuliano(ultimo));
    EXPECT_EQ(controllaGiornoGiuliano(primo - 1).value().motivo,
              "L'anno -4713 è fuori dagli anni che il programma calcola, da -4712 a 9999.");
    EXPECT_EQ(controllaGiornoGiuliano(ultimo + 1).value().campo, CampoDataOra::Anno);
    EXPECT_EQ(controllaGiornoGiuliano(1e300).value().motivo,
              "La data cade fuori dagli anni che il programma calcola, da -4712 a 9999.");
    EXPECT_FALSE(controllaOraDecimale(0));
    EXPECT_FALSE(controllaOraDecimale(24 - 1e-9));
    // A record's clock time is decimal hours: its refusal says so.
    for (double ora : {24.0, 25.5, -0.5}) {
        EXPECT_EQ(controllaOraDecimale(ora).value().motivo,
                  "L'ora deve essere un numero da 0 a meno di 24, in ore decimali (23,5 sono le 23:30), non " +
                      generalNumber(ora) + ".");
        EXPECT_EQ(controllaOraDecimale(ora).value().campo, CampoDataOra::Ora);
    }

    struct Caso {
        std::optional<std::string> (*controlla)(double);
        double entro, oltre;
    };
    for (const Caso& c : {Caso{controllaLongitudine, 12, 12.0001}, Caso{controllaLongitudine, -12, -12.0001},
                          Caso{controllaLatitudine, 90, 90.0001}, Caso{controllaLatitudine, -90, -90.0001},
                          Caso{controllaFuso, 14, 14.0001}, Caso{controllaFuso, -14, -14.0001},
                          Caso{controllaEstiva, 25, 25.0001}, Caso{controllaEstiva, 0, -0.0001}}) {
        EXPECT_FALSE(c.controlla(c.entro)) << c.entro;
        EXPECT_TRUE(c.controlla(c.oltre)) << c.oltre;
    }
    EXPECT_EQ(controllaLatitudine(-91).value(), "La latitudine deve essere da -90 a 90 gradi (Sud negativo), non -91.");
}

// A refusal names the value in the unit it was typed in, rounded: a
// longitude typed in degrees or hours with its side, a value worked out
// from sexagesimal boxes; in full where rounding would bring it in range.
TEST(DataOraValida, RefusalsNameTheValueAsTyped) {
    struct Caso {
        std::optional<std::string> motivo;
        const char* atteso;
    };
    const Caso casi[] = {
        {controllaLongitudine(-200.0 / 15, UnitaLongitudine::Gradi),
         "La longitudine deve essere al massimo 180 gradi a Est o a Ovest di Greenwich, non 200 gradi a Est."},
        {controllaLongitudine(180.5 / 15, UnitaLongitudine::Gradi),
         "La longitudine deve essere al massimo 180 gradi a Est o a Ovest di Greenwich, non 180,5 gradi a Ovest."},
        {controllaLongitudine(-13.5, UnitaLongitudine::Ore),
         "La longitudine deve essere al massimo 12 ore a Est o a Ovest di Greenwich, non 13,5 ore a Est."},
        {controllaLongitudine(-200.0 / 15, UnitaLongitudine::OreOvest),
         "La longitudine deve essere da -12 a 12 ore (180° a Est o a Ovest di Greenwich, Est negativo), non "
         "-13,333333."},
        {controllaLongitudine(12.0000001), "La longitudine deve essere da -12 a 12 ore (180° a Est o a Ovest di "
                                           "Greenwich, Est negativo), non 12,0000001."},
        {controllaLatitudine(95 + 20.0 / 60), "La latitudine deve essere da -90 a 90 gradi (Sud negativo), non 95,333333."},
        {controllaFuso(std::numeric_limits<double>::infinity()),
         "Il fuso deve essere da -14 a 14 ore (Est di Greenwich negativo), non un numero fuori misura."},
        {controllaEstiva(std::nan("")), "L'ora estiva deve essere da 0 a 25 ore, non un numero fuori misura."},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.motivo.value_or("<accepted>"), c.atteso);
    EXPECT_FALSE(controllaLongitudine(-180.0 / 15, UnitaLongitudine::Gradi));
    EXPECT_FALSE(controllaLongitudine(12, UnitaLongitudine::Ore));
}
