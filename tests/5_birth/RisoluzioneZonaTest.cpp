// Zone and summer-time resolution on small fixture histories.
#include <gtest/gtest.h>

#include <cmath>

#include "5_birth/RisoluzioneZona.h"
#include "1_calc/Primitive.h"
#include "fixtures/FixtureDb.h"
#include "2_platform/Database.h"
#include "2_platform/Recordset.h"

using namespace orvandi;

namespace {

constexpr double LonRoma = -0.8333;  // hours, East

double ora(int h, int m, int s = 0) { return dateSerial(1899, 12, 30, h, m, s); }
double data(int y, int m, int d, int h = 0, int mi = 0) { return dateSerial(y, m, d, h, mi); }

// Per-nation histories (codes 4 to 10001) and unified histories (above
// 20000) in one database.
class Storie : public ::testing::Test {
protected:
    void SetUp() override {
        f.nazione(1, "Italia");
        f.row("Nazioni", {2, nullptr, " "});
        f.city(1, "Roma", LonRoma, 41.9, 5, 5)
            .city(1, "Bari", -1.1, 41.1, 5, 6)
            .city(1, "MezzaEst", 0, 0, 6, 5)
            .city(1, "MenoSolo", 0, 0, 8, 5)
            .city(1, "Ovest", 0, 0, 9, 5)
            .city(1, "Diecimila", -1, 45, 10000, 10000)
            .city(1, "Diversi", 2, 45, 10001, 5)
            .city(1, "SenzaFusi", 3, 45, 7, 5)
            .city(1, "Unita", 5, 40, 20001, 20001)
            .city(1, "Troppo", 5, 40, 40000, 40000)
            .city(2, "Nessuno", 1, 1, 5, 5);
        // Zones: code 4 before the city's code, changes on 15 June 1940.
        f.fuso(4, 1900, 1, 1, "-04", "00")
            .fuso(5, 1893, 11, 15, "-01", "00")
            .fuso(5, 1940, 6, 15, "-02", "00")
            .fuso(5, 1945, 1, 1, "-01", "00")
            .fuso(6, 1900, 1, 1, "-00", "30")
            .fuso(8, 1900, 1, 1, "-", "30")
            .fuso(9, 1900, 1, 1, "01", "30")
            .fuso(10000, 1900, 1, 1, "-01", "00");
        // Summer time: code 4 before the city's code, code 6 last in the table.
        f.estiva(4, 1978, 1, 1, 0, 0, 0, 0)
            .estiva(5, 1979, 5, 27, 2, 0, 1, 0)
            .estiva(5, 1979, 9, 30, 3, 0, 0, 0)
            .estiva(5, 1980, 4, 6, 2, 0, 1, 0)
            .estiva(5, 1980, 9, 28, 3, 0, 0, 0)
            .estiva(5, 1981, 3, 29, 2, 0, 1, 30)
            .estiva(5, 1981, 9, 27, 3, 0, 0, 0)
            .estiva(5, 1985, 3, 31, 2, 0, 1, 0)
            .estiva(5, 1985, 9, 29, 3, 0, 0, 0)
            .estiva(6, 1990, 3, 25, 2, 0, 1, 0)
            .estiva(6, 1990, 10, 28, 3, 0, 0, 0);

        // Zones of the unified histories.
        f.zona(1, "CET", "Central European Standard Time", ora(1, 0), "+")
            .zona(2, "CEST", "Central European Daylight Time", ora(2, 0), "+")
            .zona(3, "EST", "Eastern Standard Time", ora(5, 0), "-")
            .zona(4, "EDT", "Eastern Daylight Time", ora(4, 0), "-")
            .zona(5, "EWT", "Eastern war time", ora(4, 0), "-")
            .zona(6, "NST", "Newfoundland", ora(3, 30), "")
            .zona(7, "IST", "Irish Summer", ora(0, 30), "- ")
            .zona(8, "HST", "Half Standard", ora(0, 30), "-")
            .zona(138, "-1", "one hour less", ora(0, 0), "-")
            .zona(139, "+1", "one hour more", ora(0, 0), "-")
            .zona(140, "=", "same", ora(0, 0), "-");
        // 20001: plain history.
        f.unita(20001, 0, 1, data(1900, 1, 1)).unita(20001, 0, 2, data(1940, 6, 15)).unita(20001, 0, 1, data(1945, 1, 1));
        // 20002: derived zones after Daylight, Standard and War zones.
        f.unita(20002, 0, 4, data(1900, 1, 1))
            .unita(20002, 0, 139, data(1910, 1, 1))
            .unita(20002, 0, 3, data(1920, 1, 1))
            .unita(20002, 0, 138, data(1930, 1, 1))
            .unita(20002, 0, 5, data(1940, 1, 1))
            .unita(20002, 0, 140, data(1950, 1, 1))
            .unita(20002, 0, 6, data(1960, 1, 1))
            .unita(20002, 0, 139, data(1970, 1, 1))
            .unita(20002, 0, 8, data(1980, 1, 1))
            .unita(20002, 0, 138, data(1990, 1, 1));
        // 20003, 20004, 20005: a derived zone as the first row.
        f.unita(20003, 0, 139, data(1900, 1, 1)).unita(20003, 0, 1, data(2000, 1, 1));
        f.unita(20004, 0, 138, data(1900, 1, 1)).unita(20004, 0, 1, data(2000, 1, 1));
        f.unita(20005, 0, 140, data(1900, 1, 1)).unita(20005, 0, 1, data(2000, 1, 1));
        // 20010: its last row splices forward into 20011, which splices into 20012.
        f.unita(20010, 0, 1, data(1900, 1, 1)).unita(20010, 20011, 2, data(1950, 1, 1));
        f.unita(20011, 0, 3, data(1930, 1, 1))
            .unita(20011, 0, 4, data(1960, 1, 1))
            .unita(20011, 20012, 5, data(1970, 1, 1));
        f.unita(20012, 0, 7, data(1965, 1, 1)).unita(20012, 0, 6, data(1980, 1, 1));
        // 20020: a splice back into 20021, then one forward into 20024.
        f.unita(20020, 0, 1, data(1900, 1, 1))
            .unita(20020, 20021, 2, data(1940, 1, 1))
            .unita(20020, 0, 3, data(1960, 1, 1))
            .unita(20020, 20024, 1, data(1970, 1, 1))
            .unita(20020, 0, 2, data(1990, 1, 1));
        f.unita(20021, 0, 4, data(1920, 1, 1)).unita(20021, 0, 5, data(1930, 1, 1)).unita(20021, 0, 6, data(1950, 1, 1));
        f.unita(20024, 0, 4, data(1965, 1, 1)).unita(20024, 0, 6, data(1975, 1, 1));
        // 20030: a splice back into 20031, which has nothing after the splice.
        f.unita(20030, 0, 1, data(1900, 1, 1)).unita(20030, 20031, 2, data(1940, 1, 1)).unita(20030, 0, 3, data(1960, 1, 1));
        f.unita(20031, 0, 4, data(1920, 1, 1));
        // 20040: splices to codes without rows, backward and forward.
        f.unita(20040, 0, 1, data(1900, 1, 1)).unita(20040, 20041, 2, data(1940, 1, 1)).unita(20040, 0, 3, data(1960, 1, 1))
            .unita(20040, 29999, 2, data(1970, 1, 1));
        // 20050: a zone number missing from ZoneOrarie ends the walk.
        f.unita(20050, 0, 1, data(1900, 1, 1)).unita(20050, 0, 99, data(1950, 1, 1)).unita(20050, 0, 3, data(1960, 1, 1));
        f.close();
    }

    struct Risultato {
        EsitoRisoluzione esito;
        TipoTema tema;
    };

    // The city import as a window runs it: rows current, cursors placed,
    // then the resolution.
    Risultato risolvi(const std::string& city, const std::string& g, const std::string& m, const std::string& a,
                      const std::string& h = "12", const std::string& mi = "0",
                      CopiaNascita copia = CopiaNascita::Selvane) {
        Database db(f.path());
        Recordset citta = db.OpenRecordset("AllCity");
        citta.SetIndex("indCity");
        citta.Seek("=", city);
        Recordset nazioni = db.OpenRecordset("Nazioni");
        nazioni.SetIndex("IndCoNazi");
        nazioni.Seek("=", citta.Fields("cCity").toInt());
        Recordset fusi = db.OpenRecordset("Fusi");
        fusi.SetIndex("iFusi");
        Recordset estive = db.OpenRecordset("Estive");
        estive.SetIndex("IndEstiTbEstive");

        IngressoRisoluzione in;
        in.copia = copia;
        in.campi = CampiNascita{"Mario Rossi", {g, m, a}, h, mi};
        in.citta = leggiRigaCitta(citta);
        in.nazione = leggiRigaNazione(nazioni);
        posizionaFusiEstive(fusi, estive, *in.citta, a, m);
        Risultato r;
        r.tema.Nome = "prima";
        r.tema.Fuso = 77;
        r.esito = risolviFusoEstiva(in, fusi, estive, f.path(), r.tema);
        return r;
    }

    EsitoZonaUnificata cammina(int codice, int y, int m, int d, int h = 0, int mi = 0) {
        Database db(f.path());
        return camminaStoriaUnificata(db, codice, *formaMomento(y, m, d, h, mi), 5, "Unita ", std::string("Italia"));
    }

    FixtureDb f;
};

std::string nonDisponibili(const std::string& data) {
    return "Estive di  ITALIA non disponibili o con inizio posteriore al " + data + " ";
}

}  // namespace

TEST(ZonaDaTesti, SignsOfTheZoneTexts) {
    struct Caso {
        const char* ore;
        const char* minuti;
        double zona;
    };
    const Caso casi[] = {{"01", "00", 1},   {"-01", "00", -1},   {"-01", "30", -1.5}, {"-", "30", -0.5},
                         {"-00", "30", -0.5}, {" -02", "15", -2.25}, {"05", "30", 5.5}, {"", "", 0}};
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(zonaDaTesti(c.ore, c.minuti), c.zona) << c.ore << " " << c.minuti;
}

TEST(ZonaDaTesti, UnifiedCodesAndWholeNumbers) {
    EXPECT_FALSE(codiciUnificati(10000, 10000));
    EXPECT_TRUE(codiciUnificati(10001, 10001));
    EXPECT_FALSE(codiciUnificati(10001, 5));
    EXPECT_FALSE(codiciUnificati(5, 5));
    EXPECT_EQ(interoStretto(" 1998 "), 1998);
    EXPECT_EQ(interoStretto("1998,5"), 1998);  // halves to even
    EXPECT_EQ(interoStretto("1999,5"), 2000);
    EXPECT_FALSE(interoStretto(""));
    EXPECT_FALSE(interoStretto("19a"));
    EXPECT_FALSE(interoStretto("1998.5"));
    EXPECT_FALSE(interoStretto("9999999999"));
}

TEST_F(Storie, PerNationZoneAndSummerTime) {
    struct Caso {
        const char* city;
        const char* g;
        const char* m;
        const char* a;
        const char* h;
        const char* mi;
        double fuso;
        double estiva;
        std::optional<std::string> pannello;
    };
    const std::string vuoto;
    const Caso casi[] = {
        // A zone change takes effect at 0 h of its day, whatever the hour.
        {"Roma", "15", "6", "1940", "0", "0", -2, 0, nonDisponibili("15/6/1940")},
        {"Roma", "15", "6", "1940", "23", "59", -2, 0, nonDisponibili("15/6/1940")},
        {"Roma", "14", "6", "1940", "23", "59", -1, 0, nonDisponibili("14/6/1940")},
        {"Roma", "1", "5", "1940", "12", "0", -1, 0, nonDisponibili("1/5/1940")},
        {"Roma", "15", "11", "1893", "12", "0", -1, 0, nonDisponibili("15/11/1893")},
        // Summer time starting at 02:00: one minute earlier the previous end row.
        {"Roma", "6", "4", "1980", "1", "59", -1, 0, vuoto},
        {"Roma", "6", "4", "1980", "2", "0", -1, 1, vuoto},
        // In the month of the start, before it: back to the previous end row.
        {"Roma", "2", "4", "1980", "10", "0", -1, 0, vuoto},
        // A month between start and end: the end row, back to the start row.
        {"Roma", "15", "7", "1980", "12", "0", -1, 1, vuoto},
        {"Roma", "15", "7", "1981", "12", "0", -1, 1.5, vuoto},
        {"Roma", "15", "10", "1980", "12", "0", -1, 0, vuoto},
        // The end day itself, before and at 03:00.
        {"Roma", "28", "9", "1980", "2", "59", -1, 1, vuoto},
        {"Roma", "28", "9", "1980", "3", "0", -1, 0, vuoto},
        // Before the code's first summer row: stepping back meets code 4.
        {"Roma", "1", "1", "1979", "12", "0", -1, 0, nonDisponibili("1/1/1979")},
        {"Roma", "15", "7", "1970", "12", "0", -1, 0, nonDisponibili("15/7/1970")},
        // A year without rows after years with rows.
        {"Roma", "15", "7", "1983", "12", "0", -1, 0, std::string(" Anno 1983 Estive Vuoto ")},
        // The last code of the table, after its last row.
        {"Bari", "15", "12", "1995", "12", "0", -1, 0, std::string(" Anno 1995 Estive Vuoto ")},
        {"Bari", "15", "7", "1990", "12", "0", -1, 1, vuoto},
        // Zones East of less than one hour, and West.
        {"MezzaEst", "15", "7", "1980", "12", "0", -0.5, 1, vuoto},
        {"MenoSolo", "15", "7", "1980", "12", "0", -0.5, 1, vuoto},
        {"Ovest", "15", "7", "1980", "12", "0", 1.5, 1, vuoto},
        // Code 10000 is still a per-nation code.
        {"Diecimila", "15", "7", "1980", "12", "0", -1, 0, nonDisponibili("15/7/1980")},
        // Leading-number reading of the Selvane boxes.
        {"Roma", "6x", "4 ", "1980", "2.5", "", -1, 1, vuoto},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.city) + " " + c.g + "/" + c.m + "/" + c.a + " " + c.h + ":" + c.mi);
        const Risultato r = risolvi(c.city, c.g, c.m, c.a, c.h, c.mi);
        ASSERT_TRUE(r.esito.temaScritto);
        EXPECT_DOUBLE_EQ(r.tema.Fuso, c.fuso);
        EXPECT_DOUBLE_EQ(r.tema.Estiva, c.estiva);
        EXPECT_EQ(r.esito.pannello2, c.pannello);
        EXPECT_FALSE(r.esito.lmt);
        EXPECT_FALSE(r.esito.fusiMancanti);
        EXPECT_EQ(r.esito.riquadro, RiquadroEstiva::Caselle);
    }
}

TEST_F(Storie, RecordFieldsFromBoxesAndRows) {
    const Risultato r = risolvi("Roma", "6", "4", "1980", "14", "30");
    EXPECT_EQ(r.tema.Nome.trimmed(), "Mario Rossi");
    EXPECT_EQ(r.tema.City.str(), "Roma" + std::string(26, ' '));
    EXPECT_EQ(r.tema.Stato.str(), "Italia" + std::string(32, ' '));
    EXPECT_EQ(r.tema.cNaz, 1);
    EXPECT_DOUBLE_EQ(r.tema.Day, GiornoGiuliano(1980, 4, 6));
    EXPECT_DOUBLE_EQ(r.tema.OraL, 14.5);
    EXPECT_DOUBLE_EQ(r.tema.Lon, LonRoma);
    EXPECT_DOUBLE_EQ(r.tema.Lat, 41.9);
    EXPECT_EQ(r.tema.cFusi, 5);
    EXPECT_EQ(r.tema.cEst, 5);
    // A null nation name is an empty Stato.
    const Risultato n = risolvi("Nessuno", "6", "4", "1980");
    EXPECT_EQ(n.tema.Stato.trimmed(), "");
    EXPECT_EQ(n.tema.cNaz, 2);
}

TEST_F(Storie, LocalMeanTimeWhereNoZoneIsKnown) {
    // Before the first zone row of the code: local mean time, no question.
    Risultato r = risolvi("Roma", "1", "1", "1890", "12", "0");
    EXPECT_TRUE(r.esito.lmt);
    EXPECT_FALSE(r.esito.fusiMancanti);
    EXPECT_DOUBLE_EQ(r.tema.Fuso, LonRoma);
    // Earlier in the month of the first row: stepping back meets another code.
    r = risolvi("Roma", "10", "11", "1893", "12", "0");
    EXPECT_TRUE(r.esito.lmt);
    EXPECT_FALSE(r.esito.fusiMancanti);
    // A code without zone rows: the question, and local mean time.
    r = risolvi("SenzaFusi", "15", "7", "1980");
    EXPECT_TRUE(r.esito.lmt);
    EXPECT_TRUE(r.esito.fusiMancanti);
    EXPECT_DOUBLE_EQ(r.tema.Fuso, 3);
    EXPECT_DOUBLE_EQ(r.tema.Estiva, 1);
    EXPECT_EQ(r.esito.pannello2, std::string());
    // Codes above 10000 that differ: per-nation tables, where the zone code
    // has no rows; the status panel is not emptied first.
    r = risolvi("Diversi", "15", "7", "1980");
    EXPECT_TRUE(r.esito.fusiMancanti);
    EXPECT_DOUBLE_EQ(r.tema.Fuso, 2);
    EXPECT_EQ(r.esito.pannello2, std::nullopt);
    EXPECT_DOUBLE_EQ(r.tema.Estiva, 1);
}

TEST_F(Storie, VekCopyReadsTheBoxesStrictly) {
    // A fractional year makes day and month 1; the history comparisons
    // still use the leading number 1980.
    Risultato r = risolvi("Roma", "15", "7", "1980,5", "12", "0", CopiaNascita::Vek);
    ASSERT_TRUE(r.esito.temaScritto);
    EXPECT_DOUBLE_EQ(r.tema.Day, GiornoGiuliano(1980.5f, 1, 1));
    EXPECT_DOUBLE_EQ(r.tema.Estiva, 1);
    // A fractional month makes the day 1.
    r = risolvi("Roma", "15", "7,5", "1980", "12", "0", CopiaNascita::Vek);
    EXPECT_DOUBLE_EQ(r.tema.Day, GiornoGiuliano(1980, 7.5f, 1));
    r = risolvi("Roma", "15", "7", "1980", "12,5", "0", CopiaNascita::Vek);
    EXPECT_DOUBLE_EQ(r.tema.OraL, 12.5);
    // The Selvane copy reads the same box by its leading number.
    r = risolvi("Roma", "15", "7", "1980", "12,5", "0", CopiaNascita::Selvane);
    EXPECT_DOUBLE_EQ(r.tema.OraL, 12);
}

TEST_F(Storie, BadInputLeavesTheRecordAsItWas) {
    struct Caso {
        const char* city;
        const char* g;
        const char* m;
        const char* a;
        const char* h;
        CopiaNascita copia;
    };
    const Caso casi[] = {
        {"Roma", "15", "7", "abc", "12", CopiaNascita::Selvane},
        {"Roma", "15", "7", "", "12", CopiaNascita::Selvane},
        {"Roma", "12a", "7", "1980", "12", CopiaNascita::Vek},
        {"Roma", "15", "7", "1980", "", CopiaNascita::Vek},
        // A unified history needs a real moment.
        {"Unita", "31", "4", "1980", "12", CopiaNascita::Selvane},
        {"Unita", "15", "7", "1980", "24", CopiaNascita::Selvane},
        {"Unita", "15", "7", "1980", "12.5", CopiaNascita::Selvane},
        // A unified code above 32767.
        {"Troppo", "15", "7", "1980", "12", CopiaNascita::Selvane},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.city) + " " + c.g + "/" + c.m + "/" + c.a + " " + c.h);
        const Risultato r = risolvi(c.city, c.g, c.m, c.a, c.h, "0", c.copia);
        EXPECT_FALSE(r.esito.temaScritto);
        EXPECT_EQ(r.tema.Nome.trimmed(), "prima");
        EXPECT_DOUBLE_EQ(r.tema.Fuso, 77);
        ASSERT_TRUE(r.esito.pannello2);
        EXPECT_NE(r.esito.pannello2->find("tema non aggiornato"), std::string::npos);
        EXPECT_EQ(r.esito.riquadro, RiquadroEstiva::Invariato);
        EXPECT_FALSE(r.esito.lmt);
    }
    // No current city.
    TipoTema t;
    t.Fuso = 77;
    Database db(f.path());
    Recordset fusi = db.OpenRecordset("Fusi");
    Recordset estive = db.OpenRecordset("Estive");
    const EsitoRisoluzione e = risolviFusoEstiva(IngressoRisoluzione{}, fusi, estive, f.path(), t);
    EXPECT_FALSE(e.temaScritto);
    EXPECT_DOUBLE_EQ(t.Fuso, 77);
}

TEST_F(Storie, UnifiedHistoryThroughTheImport) {
    Risultato r = risolvi("Unita", "15", "6", "1940", "0", "0");
    ASSERT_TRUE(r.esito.temaScritto);
    EXPECT_DOUBLE_EQ(r.tema.Fuso, -2);  // on the row's wdata: that row
    EXPECT_DOUBLE_EQ(r.tema.Estiva, 0);
    EXPECT_EQ(r.esito.riquadro, RiquadroEstiva::CompresaNelFuso);
    EXPECT_EQ(r.esito.pannello2, std::nullopt);
    EXPECT_EQ(r.esito.colpi, 1);
    EXPECT_EQ(r.tema.City.trimmed(), "Unita");
    EXPECT_DOUBLE_EQ(r.tema.Day, GiornoGiuliano(1940, 6, 15));
    EXPECT_DOUBLE_EQ(r.tema.Lon, 5);

    r = risolvi("Unita", "14", "6", "1940", "23", "59");
    EXPECT_DOUBLE_EQ(r.tema.Fuso, -1);

    r = risolvi("Unita", "31", "12", "1899", "23", "0");
    EXPECT_TRUE(r.esito.lmt);
    EXPECT_DOUBLE_EQ(r.tema.Fuso, 5);
    EXPECT_EQ(r.esito.pannello2,
              std::string("Fusi/Estive di  Unita   Posteriori al 31/12/1899 23:00:00     LMT Impostata"));

    r = risolvi("Unita", "2", "3", "1950", "0", "0");
    EXPECT_DOUBLE_EQ(r.tema.Fuso, -1);
    EXPECT_EQ(r.esito.pannello2,
              std::string("Unita  -  Italia.  Ultimo dato in DB: 01/01/1945. [ Zona Oraria  - 01:00:00]  "));
}

TEST_F(Storie, UnifiedWalkZonesInForce) {
    struct Caso {
        int codice, y, m, d, h, mi;
        double fuso;
        int colpi;
    };
    const Caso casi[] = {
        // Derived zones: 139 after a Daylight zone of 4 hours is 5; 138
        // after a Standard zone of 5 hours is 4; 140 after a War zone of 4
        // hours is 4; after a zone of none of these words both keep the
        // distance; 138 after a Standard zone of half an hour keeps the
        // magnitude.
        {20002, 1905, 1, 1, 0, 0, 4, 1},
        {20002, 1915, 1, 1, 0, 0, 5, 1},
        {20002, 1925, 1, 1, 0, 0, 5, 1},
        {20002, 1935, 1, 1, 0, 0, 4, 1},
        {20002, 1945, 1, 1, 0, 0, 4, 1},
        {20002, 1955, 1, 1, 0, 0, 4, 1},
        {20002, 1965, 1, 1, 0, 0, 3.5, 1},
        {20002, 1975, 1, 1, 0, 0, 3.5, 1},
        {20002, 1985, 1, 1, 0, 0, 0.5, 1},
        // A derived zone as the first row: 139 one hour, 138 and 140 zero.
        {20003, 1950, 1, 1, 0, 0, 1, 1},
        {20004, 1950, 1, 1, 0, 0, 0, 1},
        {20005, 1950, 1, 1, 0, 0, 0, 1},
        // A last row that splices forward, through a further splice.
        {20010, 1920, 1, 1, 0, 0, -1, 1},
        {20010, 1955, 1, 1, 0, 0, -2, 1},
        {20010, 1962, 1, 1, 0, 0, 4, 1},
        {20010, 1975, 1, 1, 0, 0, 4, 1},
        {20010, 1990, 1, 1, 0, 0, 3.5, 0},
        // A splice that is not the last row: the other code's rows up to
        // it, then the splice row, then the code's own rows; the next
        // splice row is followed forward.
        {20020, 1910, 1, 1, 0, 0, -1, 1},
        {20020, 1925, 1, 1, 0, 0, 4, 1},
        {20020, 1935, 1, 1, 0, 0, 4, 1},
        {20020, 1945, 1, 1, 0, 0, -2, 1},
        {20020, 1965, 1, 1, 0, 0, 5, 1},
        {20020, 1972, 1, 1, 0, 0, -1, 1},
        {20020, 1980, 1, 1, 0, 0, 3.5, 1},
        {20020, 1995, 1, 1, 0, 0, -2, 0},
        // The other code ends before the splice moment: the splice row is
        // not taken.
        {20030, 1945, 1, 1, 0, 0, 4, 1},
        {20030, 1965, 1, 1, 0, 0, 5, 0},
        // Splices to codes without rows hand over nothing.
        {20040, 1945, 1, 1, 0, 0, -1, 1},
        {20040, 1965, 1, 1, 0, 0, 5, 1},
        {20040, 1975, 1, 1, 0, 0, -2, 0},
        // A moment exactly on a row's wdata, and one second before it.
        {20001, 1945, 1, 1, 0, 0, -1, 0},
        {20001, 1944, 12, 31, 23, 59, -2, 1},
        // A zone missing from ZoneOrarie ends the walk: the last zone
        // taken stands.
        {20050, 1970, 1, 1, 0, 0, -1, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + " " + std::to_string(c.y) + "-" + std::to_string(c.m) + "-" +
                     std::to_string(c.d));
        const EsitoZonaUnificata e = cammina(c.codice, c.y, c.m, c.d, c.h, c.mi);
        EXPECT_DOUBLE_EQ(e.Fuso, c.fuso);
        EXPECT_EQ(e.colpi, c.colpi);
        EXPECT_FALSE(e.lmt);
        EXPECT_EQ(e.stato.has_value(), c.colpi != 1);
    }
}

TEST_F(Storie, UnifiedWalkStatusTexts) {
    // Before the history: local mean time.
    EsitoZonaUnificata e = cammina(20001, 1899, 12, 31, 0, 0);
    EXPECT_TRUE(e.lmt);
    EXPECT_DOUBLE_EQ(e.Fuso, 5);
    EXPECT_EQ(e.colpi, 1);
    EXPECT_EQ(e.stato, std::string("Fusi/Estive di  Unita   Posteriori al 31/12/1899     LMT Impostata"));
    // After the last row: the last zone, West sign.
    e = cammina(20002, 2000, 1, 1, 0, 0);
    EXPECT_EQ(e.stato, std::string("Unita  -  Italia.  Ultimo dato in DB: 01/01/1990. [ Zona Oraria  + 00:30:00]  "));
    EXPECT_DOUBLE_EQ(e.Fuso, 0.5);
    // A code without rows: zero date, no sign, zero distance.
    e = cammina(20099, 2000, 1, 1, 0, 0);
    EXPECT_EQ(e.stato, std::string("Unita  -  Italia.  Ultimo dato in DB: 00:00:00. [ Zona Oraria 00:00:00]  "));
    EXPECT_DOUBLE_EQ(e.Fuso, 0);
    EXPECT_EQ(e.colpi, 0);
    // A code beyond every code of the table.
    e = cammina(30000, 2000, 1, 1, 0, 0);
    EXPECT_DOUBLE_EQ(e.Fuso, 0);
    EXPECT_EQ(e.colpi, 0);
}

TEST(StoriaUnificata, PlusMinSigns) {
    // "+" anywhere marks East (negative), anything else West.
    FixtureDb g;
    const char* segni[] = {"+", "-", "", " +", "+-", "x"};
    const double attesi[] = {-2, 2, 2, -2, -2, 2};
    for (int i = 0; i < 6; ++i) {
        g.zona(i + 1, "Z", "Zone", ora(2, 0), segni[i]);
        g.unita(20001 + i, 0, i + 1, data(1900, 1, 1)).unita(20001 + i, 0, i + 1, data(2000, 1, 1));
    }
    g.close();
    Database db(g.path());
    for (int i = 0; i < 6; ++i) {
        const EsitoZonaUnificata e = camminaStoriaUnificata(db, 20001 + i, *formaMomento(1950, 1, 1, 0, 0), 0, "C",
                                                            std::nullopt);
        EXPECT_DOUBLE_EQ(e.Fuso, attesi[i]) << "plusmin \"" << segni[i] << "\"";
    }
}

TEST_F(Storie, PosizionaEstivePlacesTheCursor) {
    Database db(f.path());
    Recordset estive = db.OpenRecordset("Estive");
    estive.SetIndex("IndEstiTbEstive");
    struct Caso {
        int codice, anno, mese;
        int cEst, annoRiga, meseRiga;
    };
    const Caso casi[] = {
        {5, 1980, 4, 5, 1980, 4},   // the row of the month
        {5, 1980, 7, 5, 1980, 9},   // the later change of the year
        {5, 1980, 10, 5, 1980, 9},  // the last change of the year
        {5, 1983, 7, 5, 1981, 9},   // a year without rows: the last change before
        {5, 1979, 1, 5, 1979, 5},   // before the code's first change that year
        {6, 1995, 12, 6, 1990, 10}, // past the end of the table
        {3, 1980, 1, 4, 1978, 1},   // nothing at or before: the table's first row
    };
    for (const auto& c : casi) {
        PosizionaEstive(estive, c.codice, c.anno, c.mese);
        EXPECT_EQ(estive.Fields("cEst").toInt(), c.cEst) << c.codice << " " << c.anno << " " << c.mese;
        EXPECT_EQ(estive.Fields("Anno").toInt(), c.annoRiga) << c.codice << " " << c.anno << " " << c.mese;
        EXPECT_EQ(estive.Fields("Mese").toInt(), c.meseRiga) << c.codice << " " << c.anno << " " << c.mese;
    }
}

TEST_F(Storie, MessageTexts) {
    EXPECT_EQ(testoFusiMancanti("Roma  ", std::string(" Italia ")),
              "Non ci sono Fusi disponibili per la\r\nCity Roma di Italia\r\n\r\nLMT impostata\r\n\r\n"
              "Controllo / Aggiunta alla Tabella Fusi?\r\n");
    EXPECT_EQ(titoloStoriaFusi(std::string("Italia ")), "Selvane - Fuso di   Italia");

    TipoTema tema, natale;
    tema.cNaz = 3;
    natale.City = "Roma";
    natale.Stato = "Italia";
    RigaCitta citta;
    citta.City = "Parigi";
    citta.cCity = 7;
    const std::optional<RigaNazione> nazione = RigaNazione{3, std::string("Italia")};
    auto c = messaggioNazioneDiversa(CopiaNascita::Selvane, "C", tema, citta, nazione, natale);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->titolo, "Selvane - Errori");
    // No made-up contact address: the line ends where the address would stand.
    EXPECT_EQ(c->testo, "Errore Importa City \r\n\r\nCNaz <> cCity ");
    auto n = messaggioNazioneDiversa(CopiaNascita::Selvane, "N", tema, citta, nazione, natale);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->testo,
              "Errore Importa Città\r\n\r\nCNaz <> cCity\r\n\r\nOrdinamento per Nazioni\r\nImpostare PRIMA la "
              "Nazione\r\n--------------------------\r\nError: Import City\r\n\r\nCNaz <> cCity\r\n\r\nSet Order "
              "by nation\r\nSet Nation, please\r\n");
    auto vc = messaggioNazioneDiversa(CopiaNascita::Vek, "C", tema, citta, nazione, natale);
    EXPECT_EQ(vc->titolo, "Selvane - Errori [frmInDatiVek.CaricaTemaDaDB]");
    EXPECT_EQ(vc->testo, c->testo);
    auto vn = messaggioNazioneDiversa(CopiaNascita::Vek, "N", tema, citta, nazione, natale);
    EXPECT_EQ(vn->titolo, "Selvane - Errori  [frmInDatiVek.CaricaTemaDaDB]");
    EXPECT_EQ(vn->testo.substr(0, vn->testo.find("Ordinamento")),
              "Errore Importa Città\r\n\r\nTema.City = Roma" + std::string(26, ' ') +
                  "\r\nTema.Stato = Italia" + std::string(32, ' ') +
                  "\r\nDb City = Parigi\r\nDB Stato = Italia\r\nTemaX.cNaz = 3 <> Data1.Recordset!cCity = 7\r\n\r\n");
    EXPECT_FALSE(messaggioNazioneDiversa(CopiaNascita::Selvane, " ", tema, citta, nazione, natale));
}

TEST(StoriePerNazione, EmptyHistoryTablesCountAsNoRow) {
    FixtureDb g;
    g.nazione(1, "Italia").city(1, "Roma", LonRoma, 41.9, 5, 5);
    g.close();
    Database db(g.path());
    Recordset citta = db.OpenRecordset("AllCity");
    Recordset nazioni = db.OpenRecordset("Nazioni");
    Recordset fusi = db.OpenRecordset("Fusi");
    fusi.SetIndex("iFusi");
    Recordset estive = db.OpenRecordset("Estive");
    estive.SetIndex("IndEstiTbEstive");
    IngressoRisoluzione in;
    in.campi = CampiNascita{"X", {"15", "7", "1980"}, "12", "0"};
    in.citta = leggiRigaCitta(citta);
    in.nazione = leggiRigaNazione(nazioni);
    ASSERT_TRUE(posizionaFusiEstive(fusi, estive, *in.citta, "1980", "7"));
    TipoTema t;
    const EsitoRisoluzione e = risolviFusoEstiva(in, fusi, estive, g.path(), t);
    ASSERT_TRUE(e.temaScritto);
    EXPECT_TRUE(e.fusiMancanti);
    EXPECT_TRUE(e.lmt);
    EXPECT_DOUBLE_EQ(t.Fuso, LonRoma);
    EXPECT_DOUBLE_EQ(t.Estiva, 0);
    EXPECT_EQ(e.pannello2, nonDisponibili("15/7/1980"));
}
