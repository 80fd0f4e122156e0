// The clock of a place of the bundled atlas around changes of its standard
// zone, as time steps and found moments read it, whatever zone the chart
// carried before: the expected clock times and offsets are those Python's
// zoneinfo gives for the place's IANA zone, written here as it gave them.
// The atlas is built from the committed CSV sources into a temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "1_calc/DataOraValida.h"
#include "1_calc/Primitive.h"
#include "5_birth/RisoluzioneZona.h"
#include "6_output/PassoTempo.h"
#include "7_events/JDdaTema.h"
#include "data/AtlanteTemporaneo.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/TemaDi.h"

using namespace orvandi;

namespace {

// The local date and clock time of a record, "dd/mm/yyyy hh:mm:ss", also
// for a clock time past 24 hours (a found moment keeps the date of UT).
std::string quando(const TipoTema& t) {
    const DataOraMostrata d = dataOraMostrata(t.Day, t.OraL, 0);
    char s[32];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d %02d:%02d:%02d", static_cast<int>(d.giorno), static_cast<int>(d.mese),
                  static_cast<int>(d.anno), static_cast<int>(d.ore), static_cast<int>(d.minuti),
                  static_cast<int>(std::lround(d.secondi)));
    return s;
}

// Hours East of Greenwich the record's clock reads, as zoneinfo counts them.
double avanti(const TipoTema& t) { return t.Estiva - t.Fuso; }

struct Luogo {
    const char* nazione;
    const char* city;
};

// A chart at a place on a local date and clock time, in a zone and summer
// time of its own (hours West, as the records keep them).
TipoTema tema(Luogo l, int g, int m, int a, int h, int mi, int s, double fuso, double estiva) {
    TipoTema t = orvandi::testing::temaDi("Prova", GiornoGiuliano(static_cast<float>(a), static_cast<float>(m),
                                                                  static_cast<float>(g)),
                                          GradiDecimali(h, mi, s), 0, 0, fuso, estiva);
    t.Stato = l.nazione;
    t.City = l.city;
    return t;
}

const Luogo Asuncion{"Paraguay", "Asunción"};
const Luogo Windhoek{"Namibia", "Windhoek"};
const Luogo Casablanca{"Marocco", "Casablanca"};
const Luogo Kathmandu{"Nepal", "Kathmandu"};
const Luogo Apia{"Samoa", "Apia"};
const Luogo Mosca{"Russia", "Mosca"};
const Luogo Kaliningrad{"Russia", "Kaliningrad"};
const Luogo Minsk{"Bielorussia", "Minsk"};
const Luogo Reykjavik{"Islanda", "Reykjavík"};
const Luogo Nuuk{"Groenlandia", "Nuuk (Godthåb)"};
const Luogo Indianapolis{"Stati Uniti", "Indianapolis"};
const Luogo Gerusalemme{"Israele", "Gerusalemme"};
const Luogo PontaDelgada{"Portogallo", "Ponta Delgada"};
const Luogo Lisbona{"Portogallo", "Lisbona"};
const Luogo Singapore{"Singapore", "Singapore"};

class OrologioDelLuogo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlante_ = new orvandi::testing::AtlanteTemporaneo; }
    static void TearDownTestSuite() {
        delete atlante_;
        atlante_ = nullptr;
    }
    static const std::string& atlante() { return atlante_->path(); }
    static orvandi::testing::AtlanteTemporaneo* atlante_;
};
orvandi::testing::AtlanteTemporaneo* OrologioDelLuogo::atlante_ = nullptr;

}  // namespace

// A moment found by a search (a return, an ingress, a Julian day typed)
// keeps its instant and takes the clock of the place then, from the
// minute before each change to the change itself, for charts that carry a
// zone of another era: an earlier standard zone, local mean time, a summer
// offset stored as the zone.
TEST_F(OrologioDelLuogo, AFoundMomentReadsThePlacesClockAtItsInstant) {
    struct Caso {
        const char* nome;
        TipoTema tema;
        int a, m, g, h, mi;  // the instant found, UT
        const char* quando;
        double avanti;
    } const casi[] = {
        {"Windhoek, zone of 1955, the night 02:00 was skipped", tema(Windhoek, 4, 3, 1955, 12, 0, 0, -2, 0), 1994, 9,
         4, 0, 15, "04/09/1994 01:15:00", 1},
        {"Windhoek, the minute before", tema(Windhoek, 4, 3, 1955, 12, 0, 0, -2, 0), 1994, 9, 4, 0, 59,
         "04/09/1994 01:59:00", 1},
        {"Windhoek, the change", tema(Windhoek, 4, 3, 1955, 12, 0, 0, -2, 0), 1994, 9, 4, 1, 0, "04/09/1994 03:00:00",
         2},
        {"Apia, the minute before the skipped day", tema(Apia, 1, 6, 1960, 12, 0, 0, 11, 0), 2011, 12, 30, 9, 59,
         "29/12/2011 23:59:00", -10},
        {"Apia, after the skipped day", tema(Apia, 1, 6, 1960, 12, 0, 0, 11, 0), 2011, 12, 30, 12, 0,
         "31/12/2011 02:00:00", 14},
        {"Asunción, local mean time, before the zone goes forward", tema(Asuncion, 1, 1, 1890, 12, 0, 0, 3.8431333, 0),
         1972, 10, 1, 3, 59, "30/09/1972 23:59:00", -4},
        {"Asunción, local mean time, the change", tema(Asuncion, 1, 1, 1890, 12, 0, 0, 3.8431333, 0), 1972, 10, 1, 4,
         0, "01/10/1972 01:00:00", -3},
        {"Moscow 2011, zone of 1950", tema(Mosca, 1, 6, 1950, 12, 0, 0, -3, 0), 2011, 3, 26, 22, 59,
         "27/03/2011 01:59:00", 3},
        {"Moscow 2011, the change", tema(Mosca, 1, 6, 1950, 12, 0, 0, -3, 0), 2011, 3, 26, 23, 0,
         "27/03/2011 03:00:00", 4},
        {"Moscow 1992, the zone goes back to +2 and forward", tema(Mosca, 1, 6, 1950, 12, 0, 0, -3, 0), 1992, 1, 18,
         23, 59, "19/01/1992 01:59:00", 2},
        {"Moscow 1992, the change", tema(Mosca, 1, 6, 1950, 12, 0, 0, -3, 0), 1992, 1, 19, 0, 0, "19/01/1992 03:00:00",
         3},
        {"Kaliningrad 2011, zone of 1990", tema(Kaliningrad, 1, 1, 1990, 12, 0, 0, -2, 0), 2011, 3, 27, 0, 0,
         "27/03/2011 03:00:00", 3},
        {"Minsk 2011, zone of 1990", tema(Minsk, 1, 1, 1990, 12, 0, 0, -2, 0), 2011, 3, 26, 23, 59,
         "27/03/2011 01:59:00", 2},
        {"Reykjavík 1968, zone of 1950", tema(Reykjavik, 1, 1, 1950, 12, 0, 0, 1, 0), 1968, 4, 7, 1, 59,
         "07/04/1968 00:59:00", -1},
        {"Reykjavík 1968, the change", tema(Reykjavik, 1, 1, 1950, 12, 0, 0, 1, 0), 1968, 4, 7, 2, 0,
         "07/04/1968 02:00:00", 0},
        {"Nuuk 2023, zone of 1990", tema(Nuuk, 1, 1, 1990, 12, 0, 0, 3, 0), 2023, 3, 26, 0, 59,
         "25/03/2023 21:59:00", -3},
        {"Nuuk 2023, the change", tema(Nuuk, 1, 1, 1990, 12, 0, 0, 3, 0), 2023, 3, 26, 1, 0, "25/03/2023 23:00:00",
         -2},
        {"Indianapolis 1955, zone of 1950", tema(Indianapolis, 1, 1, 1950, 12, 0, 0, 6, 0), 1955, 4, 24, 7, 59,
         "24/04/1955 01:59:00", -6},
        {"Indianapolis 1955, the change", tema(Indianapolis, 1, 1, 1950, 12, 0, 0, 6, 0), 1955, 4, 24, 8, 0,
         "24/04/1955 03:00:00", -5},
        {"Jerusalem 1950, summer hour stored as the zone", tema(Gerusalemme, 1, 7, 1950, 12, 0, 0, -3, 0), 1950, 9,
         14, 23, 59, "15/09/1950 02:59:00", 3},
        {"Jerusalem 1950, the change", tema(Gerusalemme, 1, 7, 1950, 12, 0, 0, -3, 0), 1950, 9, 15, 0, 0,
         "15/09/1950 02:00:00", 2},
        {"Azores 1992, zone of 1990", tema(PontaDelgada, 1, 1, 1990, 12, 0, 0, 1, 0), 1992, 12, 27, 1, 59,
         "27/12/1992 00:59:00", -1},
        {"Azores 1992, the change", tema(PontaDelgada, 1, 1, 1990, 12, 0, 0, 1, 0), 1992, 12, 27, 2, 0,
         "27/12/1992 02:00:00", 0},
        {"Casablanca 2025, Ramadan hour", tema(Casablanca, 1, 1, 1990, 12, 0, 0, 0, 0), 2025, 2, 23, 1, 59,
         "23/02/2025 02:59:00", 1},
        {"Casablanca 2025, the clock goes back", tema(Casablanca, 1, 1, 1990, 12, 0, 0, 0, 0), 2025, 2, 23, 2, 0,
         "23/02/2025 02:00:00", 0},
        {"Casablanca 2025, the clock goes forward", tema(Casablanca, 1, 1, 1990, 12, 0, 0, 0, 0), 2025, 4, 6, 2, 0,
         "06/04/2025 03:00:00", 1},
        {"Lisbon 1976, the zone goes back at 01:00", tema(Lisbona, 1, 1, 1990, 12, 0, 0, 0, 0), 1976, 9, 25, 23, 59,
         "26/09/1976 00:59:00", 1},
        {"Lisbon 1976, the change", tema(Lisbona, 1, 1, 1990, 12, 0, 0, 0, 0), 1976, 9, 26, 0, 0,
         "26/09/1976 00:00:00", 0},
        {"Singapore 1981, +7:30 until 23:30", tema(Singapore, 1, 1, 1990, 12, 0, 0, -8, 0), 1981, 12, 31, 15, 59,
         "31/12/1981 23:29:00", 7.5},
        {"Singapore 1981, the change", tema(Singapore, 1, 1, 1990, 12, 0, 0, -8, 0), 1981, 12, 31, 16, 0,
         "01/01/1982 00:00:00", 8},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TipoTema t = c.tema;
        const double jd = GiornoGiuliano(static_cast<float>(c.a), static_cast<float>(c.m), static_cast<float>(c.g)) +
                          GradiDecimali(c.h, c.mi, 0) / 24;
        DataDaJDNelLuogo(t, jd, atlante());
        EXPECT_EQ(quando(t), c.quando);
        EXPECT_NEAR(avanti(t), c.avanti, 1e-9);
        EXPECT_NEAR(JDdaTema(t), jd, 1e-9);
    }
}

// Steps of seconds and minutes keep the instant across a change of the
// standard zone, whichever side's zone the chart carries; steps of days keep
// the clock time: a time the zone's change skips is the instant the clock
// before it names, read on the clock after it.
TEST_F(OrologioDelLuogo, StepsAcrossAChangeOfTheStandardZone) {
    struct Caso {
        const char* nome;
        TipoTema tema;
        const char* chiave;
        double n;
        const char* quando;
        double avanti;
    } const casi[] = {
        {"Asunción 1972, new zone, a minute back to the change", tema(Asuncion, 1, 10, 1972, 1, 1, 0, 3, 0), "UnMin",
         -1, "01/10/1972 01:00:00", -3},
        {"Asunción 1972, new zone, back before the change", tema(Asuncion, 1, 10, 1972, 1, 1, 0, 3, 0), "UnMin", -2,
         "30/09/1972 23:59:00", -4},
        {"Asunción 1972, old zone, a second forward", tema(Asuncion, 30, 9, 1972, 23, 59, 59, 4, 0), "UnSec", 1,
         "01/10/1972 01:00:00", -3},
        {"Asunción 1974, old zone, a minute into the repeated hour", tema(Asuncion, 31, 3, 1974, 23, 59, 0, 3, 0),
         "UnMin", 1, "31/03/1974 23:00:00", -4},
        {"Casablanca 1984, new zone, back before the change", tema(Casablanca, 16, 3, 1984, 0, 59, 0, -1, 0), "UnMin",
         -1, "15/03/1984 23:58:00", 0},
        {"Casablanca 1985, old zone, into the repeated hour", tema(Casablanca, 31, 12, 1985, 23, 59, 0, -1, 0),
         "UnMin", 1, "31/12/1985 23:00:00", 0},
        {"Kathmandu 1986, new zone, a minute back to the change", tema(Kathmandu, 1, 1, 1986, 0, 16, 0, -5.75, 0),
         "UnMin", -1, "01/01/1986 00:15:00", 5.75},
        {"Kathmandu 1986, new zone, back before the change", tema(Kathmandu, 1, 1, 1986, 0, 16, 0, -5.75, 0), "UnMin",
         -2, "31/12/1985 23:59:00", 5.5},
        {"Asunción 1972, a day into the skipped hour", tema(Asuncion, 30, 9, 1972, 0, 30, 0, 4, 0), "UnDay", 1,
         "01/10/1972 01:30:00", -3},
        {"Asunción 1974, a day to just after the clock went back", tema(Asuncion, 31, 3, 1974, 0, 30, 0, 3, 0),
         "UnDay", 1, "01/04/1974 00:30:00", -4},
        {"Kathmandu 1986, a day into the skipped quarter", tema(Kathmandu, 31, 12, 1985, 0, 10, 0, -5.5, 0), "UnDay",
         1, "01/01/1986 00:25:00", 5.75},
        {"Windhoek 1994, a day into the skipped hour", tema(Windhoek, 3, 9, 1994, 2, 30, 0, -1, 0), "UnDay", 1,
         "04/09/1994 03:30:00", 2},
        {"Apia 2011, a day into the skipped day", tema(Apia, 29, 12, 2011, 12, 0, 0, 11, 1), "UnDay", 1,
         "31/12/2011 12:00:00", 14},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TipoTema t = c.tema;
        const double prima = t.giornoGiulianoUT();
        ASSERT_EQ(PassoTempoNelLuogo(t, c.chiave, c.n, atlante()), EsitoPasso::Fatto);
        EXPECT_EQ(TestoQuando(t), c.quando);
        EXPECT_NEAR(avanti(t), c.avanti, 1e-9);
        const std::string chiave = c.chiave;
        if (chiave == "UnMin") {
            EXPECT_NEAR((t.giornoGiulianoUT() - prima) * 24 * 60, c.n, 1e-5);
        }
        if (chiave == "UnSec") {
            EXPECT_NEAR((t.giornoGiulianoUT() - prima) * 24 * 3600, c.n, 1e-4);
        }
    }
}

// Lord Howe Island (no place of the atlas): its zone went from +10 to
// +10:30 at midnight of 1 March 1981. A month's step into the skipped half
// hour lands on the instant the clock before the change names, whatever
// zone and summer time the chart carried.
TEST(OrologioDelLuogoFuoriAtlante, AHalfHourChangeOfTheZone) {
    FixtureDb db;
    db.nazione(36, "Australia").city(36, "Lord Howe Island", -10.6047, -31.5553, 1010, 1010);
    db.fuso(1010, 1895, 2, 1, "-10", "00").fuso(1010, 1981, 3, 1, "-10", "30");
    db.estiva(1010, 1981, 10, 25, 2, 0, 1, 0).estiva(1010, 1982, 3, 7, 2, 0, 0, 0);
    const Luogo lordHowe{"Australia", "Lord Howe Island"};
    struct Caso {
        const char* nome;
        TipoTema tema;
        double n;
    } const casi[] = {
        {"from the zone before", tema(lordHowe, 1, 2, 1981, 0, 15, 0, -10, 0), 1},
        {"from the summer time after", tema(lordHowe, 1, 11, 1981, 0, 15, 0, -10.5, 1), -8},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TipoTema t = c.tema;
        ASSERT_EQ(PassoTempoNelLuogo(t, "UnMese", c.n, db.path()), EsitoPasso::Fatto);
        EXPECT_EQ(TestoQuando(t), "01/03/1981 00:45:00");
        EXPECT_NEAR(avanti(t), 10.5, 1e-9);
    }
}
