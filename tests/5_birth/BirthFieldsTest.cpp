// The birth-data fields as texts and back: the record shown in the boxes,
// the format lists' conversions with their seconds cleaning, the zone and
// summer-time boxes, the reading of the boxes into a record (locale and
// leading-number readings, local mean time, senses, unreadable boxes, no
// city), the state legend and the date warning.
#include <gtest/gtest.h>

#include <cmath>

#include "5_birth/TestiNascita.h"
#include "1_calc/Primitive.h"

using namespace orvandi;

namespace {

double hoursOfDegrees(double g, double p, double s) { return (g + p / 60 + s / 3600) / 15; }

TestiCaselleNascita padova() {
    TestiCaselleNascita in;
    in.nome = "Prova";
    in.citta = "Padova";
    in.nazione = "Italia";
    in.data.giorno = "15";
    in.data.mese = "3";
    in.data.anno = "1970";
    in.ora = "14";
    in.minuti = "5";
    in.oreEstive = "0";
    in.minutiEstivi = "0";
    in.oreFuso = "-1";
    in.minutiFuso = "0";
    in.formatoLon = 0;
    in.lonG = "11";
    in.lonP = "53";
    in.lonS = "0";
    in.lonEst = true;
    in.formatoLat = 0;
    in.latG = "45";
    in.latP = "24";
    in.latS = "0";
    return in;
}

}  // namespace

TEST(BirthFields, LongitudeFormatsCleanTheirSecondsAndShowMagnitudes) {
    // 10 degrees 29 minutes and a few thousandths below 60 seconds, East.
    const double nearly = -hoursOfDegrees(10, 29, 59.997);
    auto t = testiFormatoLongitudine(nearly, 0);
    ASSERT_TRUE(t && t->sessagesimale);
    EXPECT_EQ(t->gps.g, "10");
    EXPECT_EQ(t->gps.p, "30");
    EXPECT_EQ(t->gps.s, "0");
    // 10 degrees 30 minutes 0.05 seconds: the trace of a second goes.
    t = testiFormatoLongitudine(hoursOfDegrees(10, 30, 0.05), 0);
    EXPECT_EQ(t->gps.g, "10");
    EXPECT_EQ(t->gps.p, "30");
    EXPECT_EQ(t->gps.s, "0");
    // Minutes grown to 60 are carried into the degrees.
    t = testiFormatoLongitudine(hoursOfDegrees(10, 59, 59.995), 0);
    EXPECT_EQ(t->gps.g, "11");
    EXPECT_EQ(t->gps.p, "0");
    EXPECT_EQ(t->gps.s, "0");

    // Hours sexagesimal, degrees and hours decimal, always the magnitude.
    t = testiFormatoLongitudine(-0.75, 1);
    EXPECT_EQ(t->gps.g, "0");
    EXPECT_EQ(t->gps.p, "45");
    EXPECT_EQ(t->gps.s, "0");
    t = testiFormatoLongitudine(-0.75, 2);
    ASSERT_FALSE(t->sessagesimale);
    EXPECT_EQ(t->decimale, "11,25");
    t = testiFormatoLongitudine(-0.75, 3);
    EXPECT_EQ(t->decimale, "0,75");
    EXPECT_FALSE(testiFormatoLongitudine(1, 4));
    EXPECT_FALSE(testiFormatoLongitudine(1, -1));

    auto lat = testiFormatoLatitudine(-(45 + 23 / 60.0 + 59.995 / 3600), 0);
    EXPECT_EQ(lat->gps.g, "45");
    EXPECT_EQ(lat->gps.p, "24");
    EXPECT_EQ(lat->gps.s, "0");
    lat = testiFormatoLatitudine(-45.5, 1);
    EXPECT_EQ(lat->decimale, "45,5");
    EXPECT_FALSE(testiFormatoLatitudine(45, 2));
}

// Places as the database keeps them (longitude in hours, latitude in
// degrees): their seconds read as they were entered, without the trace that
// the split into degrees, minutes and seconds leaves in the last binary
// digits, both in the record's texts and in every sexagesimal format.
TEST(BirthFields, SecondsOfStoredPlacesShowAsEntered) {
    struct Caso {
        const char* luogo;
        double lon, lat;
        const char* lonGradi;  // degrees, minutes, seconds of the longitude
        const char* lonOre;    // hours, minutes, seconds
        const char* latGradi;
    };
    const Caso casi[] = {
        {"Padova", -0.7932, 45.4064, "11 53 52,8", "0 47 35,52", "45 24 23,04"},
        {"Parigi", -0.15645, 48.8566, "2 20 48,3", "0 9 23,22", "48 51 23,76"},
        {"Austin", 6.5163, 30.2672, "97 44 40,2", "6 30 58,68", "30 16 1,92"},
    };
    auto unite = [](const TestiSessagesimali& t) { return t.g + " " + t.p + " " + t.s; };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.luogo);
        EXPECT_EQ(unite(testiFormatoLongitudine(c.lon, 0)->gps), c.lonGradi);
        EXPECT_EQ(unite(testiFormatoLongitudine(c.lon, 1)->gps), c.lonOre);
        EXPECT_EQ(unite(testiFormatoLatitudine(c.lat, 0)->gps), c.latGradi);
        TipoTema t;
        t.Lon = c.lon;
        t.Lat = c.lat;
        const TestiCampiTema x = testiCampiTema(t);
        EXPECT_EQ(unite(x.lon), c.lonGradi);
        EXPECT_EQ(unite(x.lat), c.latGradi);
    }
}

TEST(BirthFields, RecordTextsRoundCoordinatesButDropTheClockSeconds) {
    TipoTema t;
    t.Day = GiornoGiuliano(1970, 3, 15);
    t.OraL = 11 - 0.00003;  // a hair below 11
    t.Lon = hoursOfDegrees(10, 30, 0.05);
    t.Lat = -(45 + 24 / 60.0);
    t.Estiva = 1 + 59.0 / 60 + 40.0 / 3600;  // seconds above 30: minutes + 1, no carry
    const TestiCampiTema x = testiCampiTema(t);
    EXPECT_EQ(x.data.giorno, "15");
    EXPECT_EQ(x.data.mese, "3");
    EXPECT_EQ(x.data.anno, "1970");
    EXPECT_EQ(x.ora, "10");
    EXPECT_EQ(x.minuti, "59");
    EXPECT_EQ(x.oreEstive, "1");
    EXPECT_EQ(x.minutiEstivi, "60");
    EXPECT_EQ(x.lon.g, "10");
    EXPECT_EQ(x.lon.p, "30");
    // The display rounding only touches fractions below 0.01 or above 0.99.
    EXPECT_NEAR(parseLocaleNumber(x.lon.s), 0.05, 1e-6);
    EXPECT_EQ(x.lat.g, "45");
    EXPECT_EQ(x.lat.p, "24");
    EXPECT_EQ(x.lat.s, "0");
}

TEST(BirthFields, ZoneBoxesRoundSecondsIntoMinutesBothWays) {
    TestiFuso z = testiFuso(-1.5, 1);
    EXPECT_EQ(z.oreFuso, "-1");
    EXPECT_EQ(z.minutiFuso, "30");
    EXPECT_EQ(z.oreEstive, "1");
    EXPECT_EQ(z.minutiEstivi, "0");
    // Under an hour East the sign is on the minutes; -29'45" rounds to -30.
    z = testiFuso(-(29 * 60 + 45) / 3600.0, 0);
    EXPECT_EQ(z.oreFuso, "0");
    EXPECT_EQ(z.minutiFuso, "-30");
    z = testiFuso(5 + 10 / 60.0 + 40 / 3600.0, 0.5);
    EXPECT_EQ(z.oreFuso, "5");
    EXPECT_EQ(z.minutiFuso, "11");
    EXPECT_EQ(z.minutiEstivi, "30");
}

TEST(BirthFields, ReadingTheBoxesFillsTheRecord) {
    TipoTema t;
    t.cNaz = 380;
    t.SiglaZona = "CET";
    t.Cmto = "old comment";
    ASSERT_EQ(leggiCampiTema(padova(), t), EsitoLettura::Letto);
    EXPECT_EQ(t.Nome.str(), "Prova" + std::string(25, ' '));
    EXPECT_EQ(t.City.trimmed(), "Padova");
    EXPECT_EQ(t.Stato.str().size(), 38u);
    EXPECT_EQ(t.Day, GiornoGiuliano(1970, 3, 15));
    EXPECT_DOUBLE_EQ(t.OraL, 14 + 5 / 60.0);
    EXPECT_NEAR(t.Lon, -hoursOfDegrees(11, 53, 0), 1e-12);  // East is negative
    EXPECT_NEAR(t.Lat, 45.4, 1e-12);
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 0);
    EXPECT_TRUE(t.Cmto.empty());
    EXPECT_EQ(t.cNaz, 380);  // untouched
    EXPECT_EQ(t.SiglaZona.str(), "CET    ");

    // Formats and senses: hours sexagesimal West, decimal degrees South.
    TestiCaselleNascita in = padova();
    in.formatoLon = 1;
    in.lonG = "0";
    in.lonP = "47";
    in.lonS = "32";
    in.lonEst = false;
    in.formatoLat = 1;
    in.latDecimale = "45,4";
    in.latSud = true;
    ASSERT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
    EXPECT_NEAR(t.Lon, 47 / 60.0 + 32 / 3600.0, 1e-12);
    EXPECT_NEAR(t.Lat, -45.4, 1e-12);
    in.formatoLon = 2;
    in.lonDecimale = "11,88";
    in.lonEst = true;
    ASSERT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
    EXPECT_NEAR(t.Lon, -11.88 / 15, 1e-12);
    in.formatoLon = 3;
    in.lonDecimale = "0,792";
    ASSERT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
    EXPECT_NEAR(t.Lon, -0.792, 1e-12);
    // Nothing chosen: 0.
    in.formatoLon = -1;
    in.formatoLat = -1;
    ASSERT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
    EXPECT_EQ(t.Lon, 0);
    EXPECT_EQ(t.Lat, 0);
}

TEST(BirthFields, ZoneBoxesReadTheirLeadingNumberAndNinetyNineIsLocalMeanTime) {
    struct Case {
        const char* hours;
        const char* minutes;
        bool lmt;
        double fuso;
    } cases[] = {
        {"99", "", true, 0},      {"-99", "", true, 0},   {"99,5", "", true, 0},
        {"1,5", "", false, 1},    {"1,5", "30", false, 1.5}, {"-1", "30", false, -1.5},
        {"abc", "x", false, 0},   {"", "", false, 0},     {"5.5", "", false, 5.5},
        {"99", "30", false, 99.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + " / " + c.minutes);
        TestiCaselleNascita in = padova();
        in.oreFuso = c.hours;
        in.minutiFuso = c.minutes;
        in.oreEstive = "1";
        TipoTema t;
        ASSERT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
        if (c.lmt) EXPECT_EQ(t.Fuso, t.Lon);
        else EXPECT_DOUBLE_EQ(t.Fuso, c.fuso);
        EXPECT_EQ(t.Estiva, 1);
    }
}

TEST(BirthFields, AnUnreadableBoxStopsTheReadingBeforeTheCityTestWithNothingWritten) {
    struct Case {
        std::string& (*field)(TestiCaselleNascita&);
        const char* text;
        CasellaNascita box;
    };
    using In = TestiCaselleNascita;
    const Case cases[] = {
        {[](In& i) -> std::string& { return i.data.giorno; }, "abc", CasellaNascita::Giorno},
        {[](In& i) -> std::string& { return i.data.mese; }, "", CasellaNascita::Mese},
        {[](In& i) -> std::string& { return i.data.anno; }, "1970.5", CasellaNascita::Anno},
        {[](In& i) -> std::string& { return i.ora; }, "1 4", CasellaNascita::Ora},
        {[](In& i) -> std::string& { return i.minuti; }, "x", CasellaNascita::Minuti},
        {[](In& i) -> std::string& { return i.lonG; }, "", CasellaNascita::LonGradi},
        {[](In& i) -> std::string& { return i.lonP; }, "5o", CasellaNascita::LonPrimi},
        {[](In& i) -> std::string& { return i.lonS; }, " ", CasellaNascita::LonSecondi},
        {[](In& i) -> std::string& { return i.latG; }, "N45", CasellaNascita::LatGradi},
        {[](In& i) -> std::string& { return i.latS; }, "", CasellaNascita::LatSecondi},
        {[](In& i) -> std::string& { return i.oreEstive; }, "", CasellaNascita::OreEstive},
        {[](In& i) -> std::string& { return i.minutiEstivi; }, "--", CasellaNascita::MinutiEstivi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nomeCasella(c.box));
        TestiCaselleNascita in = padova();
        c.field(in) = c.text;
        in.citta = "";  // the fault comes before the missing city
        TipoTema t;
        t.Nome = "Before";
        t.Lon = 0.5;
        const TipoTema before = t;
        try {
            leggiCampiTema(in, t);
            ADD_FAILURE() << "no fault";
        } catch (const CasellaRifiutata<CasellaNascita>& e) {
            EXPECT_EQ(e.casella(), c.box);
            EXPECT_EQ(e.number(), 13);
            EXPECT_EQ(e.text(), c.text);
            EXPECT_EQ(e.testo(), "La casella \"" + std::string(nomeCasella(e.casella())) +
                                     "\" non contiene un numero: \"" + c.text +
                                     "\".\r\nIl separatore decimale è la VIRGOLA.");
        }
        EXPECT_EQ(t.Nome, before.Nome);
        EXPECT_EQ(t.Lon, before.Lon);
    }
    // The boxes of a format not chosen are not read.
    TestiCaselleNascita in = padova();
    in.lonDecimale = "abc";
    in.latDecimale = "";
    TipoTema t;
    EXPECT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
}

TEST(BirthFields, ADateItsMonthLacksOrATimeOutsideTheDayIsRefusedWithNothingWritten) {
    struct Case {
        const char *giorno, *mese, *anno, *ora, *minuti;
        CasellaNascita box;
        const char* reason;
    } cases[] = {
        {"31", "2", "1990", "14", "5", CasellaNascita::Giorno, "Il giorno 31 non esiste nel mese 2 dell'anno 1990."},
        {"29", "2", "2023", "14", "5", CasellaNascita::Giorno, "Il giorno 29 non esiste nel mese 2 dell'anno 2023."},
        {"0", "3", "1970", "14", "5", CasellaNascita::Giorno, "Il giorno 0 non esiste nel mese 3 dell'anno 1970."},
        {"15", "13", "1970", "14", "5", CasellaNascita::Mese,
         "Il mese deve essere un numero intero da 1 a 12, non 13."},
        {"15", "3", "1970,5", "14", "5", CasellaNascita::Anno, "L'anno deve essere un numero intero, non 1970,5."},
        {"15", "3", "1970", "24", "61", CasellaNascita::Ora, "L'ora deve essere un numero intero da 0 a 23, non 24."},
        {"15", "3", "1970", "23", "61", CasellaNascita::Minuti,
         "I minuti devono essere un numero intero da 0 a 59, non 61."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nomeCasella(c.box));
        TestiCaselleNascita in = padova();
        in.data.giorno = c.giorno;
        in.data.mese = c.mese;
        in.data.anno = c.anno;
        in.ora = c.ora;
        in.minuti = c.minuti;
        in.citta = "";  // the refusal comes before the missing city
        TipoTema t;
        t.Day = 2440000.5;
        try {
            leggiCampiTema(in, t);
            ADD_FAILURE() << "no refusal";
        } catch (const CasellaRifiutata<CasellaNascita>& e) {
            EXPECT_EQ(e.casella(), c.box);
            EXPECT_EQ(e.testo(), c.reason);
        }
        EXPECT_EQ(t.Day, 2440000.5);
    }
    // A leap day of the Julian calendar before 1582 is a day.
    TestiCaselleNascita in = padova();
    in.data.giorno = "29";
    in.data.mese = "2";
    in.data.anno = "1500";
    TipoTema t;
    ASSERT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
    EXPECT_EQ(t.Day, GiornoGiuliano(1500, 2, 29));

    // A return search reads only its year (solar) or month and year (lunar),
    // fractions included; the natal 29 February stays in its closed box.
    in.data.giorno = "29";
    in.data.mese = "2";
    in.data.anno = "1999,5";
    in.dataLetta = ParteData::AnnoRitorno;
    EXPECT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
    in.data.giorno = "1";
    in.data.mese = "6,5";
    in.data.anno = "1999";
    in.dataLetta = ParteData::MeseAnnoRitorno;
    EXPECT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
    in.data.mese = "13";
    EXPECT_THROW(leggiCampiTema(in, t), CasellaRifiutata<CasellaNascita>);
}

TEST(BirthFields, AClockTimePastMidnightShowsOnItsLocalDate) {
    // A moment found by a search keeps the date of universal time and a
    // clock time past 24 or below 0; the boxes show the local date.
    struct Case {
        double oraL;
        const char *giorno, *mese, *anno, *ora, *minuti;
    } cases[] = {
        {30.5, "1", "3", "2024", "6", "30"},   {-1.25, "28", "2", "2024", "22", "45"},
        {0, "29", "2", "2024", "0", "0"},      {23.5, "29", "2", "2024", "23", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oraL);
        TipoTema t;
        t.Day = GiornoGiuliano(2024, 2, 29);
        t.OraL = c.oraL;
        const TestiCampiTema x = testiCampiTema(t);
        EXPECT_EQ(x.data.giorno, c.giorno);
        EXPECT_EQ(x.data.mese, c.mese);
        EXPECT_EQ(x.data.anno, c.anno);
        EXPECT_EQ(x.ora, c.ora);
        EXPECT_EQ(x.minuti, c.minuti);
    }
    // A day number with a fraction (a direction by 25,5 years) shows the
    // fraction in the clock time: 12 hours after 15 March at 10:00.
    TipoTema t;
    t.Day = GiornoGiuliano(1995, 3, 15) + 0.5;
    t.OraL = 10;
    const TestiCampiTema x = testiCampiTema(t);
    EXPECT_EQ(x.data.giorno, "15");
    EXPECT_EQ(x.ora, "22");
    EXPECT_EQ(x.minuti, "0");
}

TEST(BirthFields, AnEmptyCityLeavesTheRecordUntouched) {
    TestiCaselleNascita in = padova();
    in.citta = "";
    TipoTema t;
    t.Nome = "Kept";
    t.Day = 2440000.5;
    t.Cmto = "kept";
    EXPECT_EQ(leggiCampiTema(in, t), EsitoLettura::SenzaCitta);
    EXPECT_EQ(t.Nome.trimmed(), "Kept");
    EXPECT_EQ(t.Day, 2440000.5);
    EXPECT_EQ(t.Cmto, "kept");
    // A city of blanks is a city.
    in.citta = " ";
    EXPECT_EQ(leggiCampiTema(in, t), EsitoLettura::Letto);
}

TEST(BirthFields, StateLegendForCanadianAndAustralianCities) {
    struct Case {
        const char* stato;
        const char* citta;
        const char* legend;
    } cases[] = {
        {"Canada", "Halifax NS ON", "(NS) = Nova Scotia "},  // earlier in the order
        {"CANADA", "Toronto ON", "(ON) = Ontario "},
        {"Canada", "Goose Bay (L)", "(L) = Labrador "},
        {"Canada", "Toronto on", ""},  // the code's case counts
        {"Australia", "Sydney (NS)", "(NS) = New South Wales "},
        {"australia", "Perth (W)", "(W) = Western "},
        {"Australia", "Darwin NT", ""},
        {"Italia", "Roma NS", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(legendaStato(c.stato, c.citta), c.legend) << c.stato << " " << c.citta;
}

TEST(BirthFields, DateWarningText) {
    const std::string line(30, '-');
    EXPECT_EQ(testoControllaData(1),
              "ATTENZIONE, avete inserito un  DAY  Nullo o Negativo\r\n" + line + "\r\nJust positive numbers\r\n");
    EXPECT_EQ(testoControllaData(2),
              "ATTENZIONE, avete inserito un  MESE  Nullo o Negativo\r\n" + line + "\r\nJust positive numbers\r\n");
    EXPECT_EQ(testoControllaData(0),
              "ATTENZIONE, avete inserito un    Nullo o Negativo\r\n" + line + "\r\nJust positive numbers\r\n");
}
