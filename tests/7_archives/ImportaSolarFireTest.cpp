// The reading of a Solar Fire simple text export.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "7_archives/EsportaTesto.h"
#include "7_archives/ImportaSolarFire.h"
#include "1_calc/Primitive.h"

using namespace orvandi;

namespace {

const std::string Mario = "\"Mario Rossi\",\"12 Mar 1951\",\"10:05\",\"PM\",\"CET\",\"-1:00\",\"Padova\",\"Italy\",\"45N24\",\"11E53\"";

// The line of a chart with one item changed.
std::string con(int voce, const std::string& valore) {
    std::vector<std::string> v = {"Mario Rossi", "12 Mar 1951", "10:05", "PM", "CET",
                                  "-1:00",       "Padova",      "Italy", "45N24", "11E53"};
    v[static_cast<std::size_t>(voce)] = valore;
    std::string riga;
    for (const auto& x : v) riga += (riga.empty() ? "" : ",") + ("\"" + x + "\"");
    return riga;
}

}  // namespace

TEST(SolarFire, ReadsTheTenItemsOfAChart) {
    const LetturaSolarFire l = LeggiSolarFire(Mario + "\r\n");
    ASSERT_EQ(l.temi.size(), 1u);
    EXPECT_TRUE(l.log.empty());
    const TipoTema& t = l.temi[0];
    EXPECT_EQ(t.Nome.trimmed(), "Mario Rossi");
    EXPECT_EQ(t.Day, 2433717.5);
    EXPECT_NEAR(t.OraL, 22 + 5 / 60.0, 1e-12);
    EXPECT_EQ(t.SiglaZona.trimmed(), "CET");
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 0);
    EXPECT_EQ(t.City.trimmed(), "Padova");
    EXPECT_EQ(t.Stato.trimmed(), "Italy");
    EXPECT_NEAR(t.Lat, 45.4, 1e-12);
    EXPECT_NEAR(t.Lon, -(11 + 53 / 60.0) / 15, 1e-12);
    EXPECT_EQ(t.Cmto, "");
}

TEST(SolarFire, TimesZonesAndNames) {
    struct Caso {
        int voce;
        std::string valore;
        double ora, fuso;
    };
    for (const Caso& c : {Caso{2, "10:05:30", 22 + 5 / 60.0 + 30 / 3600.0, -1}, Caso{3, "AM", 10 + 5 / 60.0, -1},
                          Caso{2, "12:30", 12.5, -1}, Caso{5, "-0:30", 22 + 5 / 60.0, -0.5},
                          Caso{5, "5:00", 22 + 5 / 60.0, 5}, Caso{5, "+3:30:15", 22 + 5 / 60.0, 3.5 + 15 / 3600.0}}) {
        const LetturaSolarFire l = LeggiSolarFire(con(c.voce, c.valore));
        ASSERT_EQ(l.temi.size(), 1u) << c.valore;
        EXPECT_NEAR(l.temi[0].OraL, c.ora, 1e-12) << c.valore;
        EXPECT_NEAR(l.temi[0].Fuso, c.fuso, 1e-12) << c.valore;
    }
    // Half past midnight and half past noon.
    EXPECT_EQ(LeggiSolarFire(con(2, "12:30").replace(con(2, "12:30").find("\"PM\""), 4, "\"AM\"")).temi.at(0).OraL, 0.5);
    // A quoted name holding a comma; an unquoted line.
    EXPECT_EQ(LeggiSolarFire(con(0, "Rossi, Mario")).temi.at(0).Nome.trimmed(), "Rossi  Mario");
    EXPECT_EQ(LeggiSolarFire("Anna, 1 Jan 2000, 0:00, AM, GMT, 0:00, London, UK, 51N30, 0W07").temi.at(0).Nome.trimmed(),
              "Anna");
    EXPECT_EQ(VociDiRiga("  a , \"b,c\" x ,,d,"), (std::vector<std::string>{"a", "b,c", "", "d", ""}));
    EXPECT_TRUE(VociDiRiga("   ").empty());
    // Two quotes within a quoted item are one quote of its text.
    EXPECT_EQ(VociDiRiga("\"Mario \"\"Il Grande\"\", Rossi\", b, \"\"\"\""),
              (std::vector<std::string>{"Mario \"Il Grande\", Rossi", "b", "\""}));
}

// The strict forms still read every text an export writes: seconds,
// three-digit longitudes, blanks around an item, the limits themselves.
TEST(SolarFire, StrictFormsThatRead) {
    struct Caso {
        int voce;
        std::string valore;
        double atteso;  // latitude in degrees, longitude in hours, or local time
    };
    const Caso casi[] = {
        {8, "90N00", 90},
        {8, "90S00", -90},
        {8, "0S01", -1 / 60.0},
        {8, "45N2430", 45 + 24 / 60.0 + 30 / 3600.0},
        {8, " 45N24 ", 45.4},
        {8, "045N24", 45.4},
        {9, "180W00", 12},
        {9, "180E00", -12},
        {9, "011E53", -(11 + 53 / 60.0) / 15},
        {9, "0W07", 7 / 60.0 / 15},
        {9, "12E3015", -(12 + 30 / 60.0 + 15 / 3600.0) / 15},
        {2, " 9:05 ", 21 + 5 / 60.0},
        {2, "09:05:30", 21 + 5 / 60.0 + 30 / 3600.0},
        {2, "0:00", 12},
    };
    for (const Caso& c : casi) {
        const LetturaSolarFire l = LeggiSolarFire(con(c.voce, c.valore));
        ASSERT_EQ(l.temi.size(), 1u) << c.valore << (l.log.empty() ? "" : l.log[0]);
        const TipoTema& t = l.temi[0];
        EXPECT_NEAR(c.voce == 8 ? t.Lat : c.voce == 9 ? t.Lon : t.OraL, c.atteso, 1e-12) << c.valore;
    }
    // The first and last years the program computes come back from the
    // calendar as read, and the export writes them in digits.
    for (const auto& [data, anno, testo] : {std::tuple{"1 Jan -4712", -4712.0f, "01/01/-4712"},
                                            std::tuple{"31 Dec 9999", 9999.0f, "31/12/9999"},
                                            std::tuple{"  12  Mar  1951 ", 1951.0f, "12/03/1951"}}) {
        const LetturaSolarFire l = LeggiSolarFire(con(1, data));
        ASSERT_EQ(l.temi.size(), 1u) << data;
        float a = 0, m = 0, g = 0;
        DataDaGiuliano(l.temi[0].Day, a, m, g);
        EXPECT_EQ(a, anno) << data;
        double secondi = 0;
        EXPECT_TRUE(RigaEsportazione(l.temi[0], secondi).contains(QString(", ") + testo + ", ")) << data;
    }
}

// Every number of a chart is read strictly: a chart with any item out of
// its form is refused with one line naming the fault, the item and the
// chart, and the charts around it are stored.
TEST(SolarFire, EachRefusedChartGivesOneLogLine) {
    struct Caso {
        int voce;
        std::string valore, motivo;
    };
    const Caso casi[] = {
        // The date: the month name, day and year in digits apart from it by
        // blanks, the day within its month, the year within the calendar.
        {1, "12 mar 1951", "Mese"},
        {1, "31 Feb 1950", "Numero"},
        {1, "29 Feb 1900", "Numero"},
        {1, "0 Mar 1951", "Numero"},
        {1, "x2 Mar 1951", "Numero"},
        {1, "+12 Mar 1951", "Numero"},
        {1, "12Mar 1951", "Numero"},
        {1, "12 Mar1951", "Numero"},
        {1, "12 Mar-1951", "Numero"},
        {1, "12 Mar 19 51", "Numero"},
        {1, "12 Mar 1951x", "Numero"},
        {1, "12 Mar 1e3", "Numero"},
        {1, "12 Mar ", "Numero"},
        {1, "12 Mar 999999999", "Anno"},
        {1, "12 Mar 10000000", "Anno"},
        {1, "1 Jan 10000", "Anno"},
        {1, "12 Mar -4713", "Anno"},
        // The clock time: hours in digits, two digits of minutes and of seconds.
        {2, "1005", "Ora"},
        {2, "24:00", "Numero"},
        {2, "10:6x", "Numero"},
        {2, "10:05:61", "Numero"},
        {2, "10:60", "Numero"},
        {2, "10:5", "Numero"},
        {2, "10:05x", "Numero"},
        {2, "10:0530", "Numero"},
        {2, "10:05:3", "Numero"},
        {2, "10:05:30:00", "Numero"},
        {2, "10 :05", "Numero"},
        {2, "1 0:05", "Numero"},
        {2, "-10:05", "Numero"},
        {2, ":05", "Numero"},
        // The zone: the same, with a sign allowed.
        {5, "-100", "TimeZone"},
        {5, "-1:75", "Numero"},
        {5, "-1:0", "Numero"},
        {5, "-1:00x", "Numero"},
        {5, "--1:00", "Numero"},
        {5, "- 1:00", "Numero"},
        {5, "+-1:00", "Numero"},
        // The latitude: degrees in digits up to 90, one letter N or S, two
        // digits of minutes below 60, maybe two of seconds.
        {8, "45X24", "Latitudine"},
        {8, "95N00", "Latitudine"},
        {8, "90N01", "Latitudine"},
        {8, "45N75", "Latitudine"},
        {8, "abcN24", "Latitudine"},
        {8, "-45N24", "Latitudine"},
        {8, "+45N24", "Latitudine"},
        {8, "45N7x", "Latitudine"},
        {8, "45.9N24", "Latitudine"},
        {8, "1e999N00", "Latitudine"},
        {8, "45N", "Latitudine"},
        {8, "45N2", "Latitudine"},
        {8, "45N245", "Latitudine"},
        {8, "45N2460", "Latitudine"},
        {8, "45N24S", "Latitudine"},
        {8, "45NS24", "Latitudine"},
        {8, "45 N24", "Latitudine"},
        {8, "N24", "Latitudine"},
        {8, "45n24", "Latitudine"},
        {8, "45E24", "Latitudine"},
        {8, "", "Latitudine"},
        // The longitude: up to 180 degrees, one letter E or W.
        {9, "11X53", "Longitudine"},
        {9, "190E00", "Longitudine"},
        {9, "180E01", "Longitudine"},
        {9, "abcE53", "Longitudine"},
        {9, "-11E53", "Longitudine"},
        {9, "11E99", "Longitudine"},
        {9, "11E", "Longitudine"},
        {9, "11E5", "Longitudine"},
        {9, "11E53W", "Longitudine"},
        {9, "11N53", "Longitudine"},
        {9, "99999E00", "Longitudine"},
    };
    for (const Caso& c : casi) {
        const LetturaSolarFire l = LeggiSolarFire(Mario + "\n" + con(c.voce, c.valore) + "\n" + Mario);
        EXPECT_EQ(l.temi.size(), 2u) << c.valore;
        EXPECT_EQ(l.log, std::vector<std::string>{"  [Errore  " + c.motivo + " SF: " + c.valore + "  Tema: Mario Rossi ]"});
    }
    // Only the first fault of a chart.
    std::string due = con(1, "1 mar 2000");
    due.replace(due.find("\"10:05\""), 7, "\"1005\"");
    EXPECT_EQ(LeggiSolarFire(due).log, std::vector<std::string>{"  [Errore  Mese SF: 1 mar 2000  Tema: Mario Rossi ]"});
}

TEST(SolarFire, AMissingOrExtraItemCostsOnlyItsChart) {
    const std::string nove = "\"Nove\",\"1 Jan 2000\",\"0:00\",\"AM\",\"GMT\",\"0:00\",\"London\",\"UK\",\"51N30\"";
    // A nine-item chart between two good ones; a chart wrapped over two
    // lines; a line of eleven items; items left at the end.
    const std::string testo = Mario + "\n" + nove + "\n" + Mario + "\n\"Diviso\",\"2 Feb 1960\",\"1:00\",\"AM\",\"X\"\n" +
                              "\"0:00\",\"Roma\",\"Italy\",\"41N54\",\"12E29\"\n" + Mario + ",\"undici\"\n" + Mario + "\n" +
                              "\"Resto\",\"1 Jan 2000\"";
    const LetturaSolarFire l = LeggiSolarFire(testo);
    ASSERT_EQ(l.temi.size(), 4u);
    EXPECT_EQ(l.temi[2].Nome.trimmed(), "Diviso");
    EXPECT_EQ(l.temi[3].Nome.trimmed(), "Mario Rossi");
    ASSERT_EQ(l.log.size(), 3u);
    EXPECT_EQ(l.log[0], "  [Errore  Tema incompleto SF: Nove, 1 Jan 2000, 0:00, AM, GMT, 0:00, London, UK, 51N30 ]");
    EXPECT_TRUE(l.log[1].find("undici") != std::string::npos);
    EXPECT_EQ(l.log[2], "  [Errore  Tema incompleto SF: Resto, 1 Jan 2000 ]");
    EXPECT_TRUE(LeggiSolarFire("").temi.empty());
    EXPECT_TRUE(LeggiSolarFire("\r\n\r\n").log.empty());
}

// A line that ends within a quoted item: the item may be cut short, so
// its chart is refused and the charts before and after it are stored.
TEST(SolarFire, AQuoteLeftOpenCostsOnlyItsChart) {
    struct Caso {
        std::string riga, voci;
    };
    const std::string nove = "\"Anna\",\"1 Jan 2000\",\"0:00\",\"AM\",\"GMT\",\"0:00\",\"London\",\"UK\",\"51N30\",";
    const Caso casi[] = {
        // A file cut in its last item: "11E" would read as 11°00' E.
        {nove + "\"0W", "Anna, 1 Jan 2000, 0:00, AM, GMT, 0:00, London, UK, 51N30, 0W"},
        // Cut before the closing quote only: the values look whole.
        {nove + "\"0W07", "Anna, 1 Jan 2000, 0:00, AM, GMT, 0:00, London, UK, 51N30, 0W07"},
        {nove + "\"", "Anna, 1 Jan 2000, 0:00, AM, GMT, 0:00, London, UK, 51N30, "},
        // A quote left open early swallows the rest of its line.
        {"\"Anna\",\"1 Jan 2000\",\"0:00,AM,GMT", "Anna, 1 Jan 2000, 0:00 AM GMT"},
    };
    for (const Caso& c : casi) {
        // In the middle of a file, and at its very end.
        for (const std::string& testo : {Mario + "\r\n" + c.riga + "\r\n" + Mario + "\r\n", Mario + "\r\n" + Mario + "\r\n" + c.riga}) {
            const LetturaSolarFire l = LeggiSolarFire(testo);
            EXPECT_EQ(l.temi.size(), 2u) << c.riga;
            EXPECT_EQ(l.log, std::vector<std::string>{"  [Errore  Virgolette SF: " + c.voci + " ]"}) << c.riga;
        }
    }
    // A chart wrapped over two lines, the second cut: both lines go.
    const LetturaSolarFire l =
        LeggiSolarFire(Mario + "\n\"Anna\",\"1 Jan 2000\",\"0:00\",\"AM\"\n\"GMT\",\"0:00\",\"London\",\"UK\",\"51N30\",\"0W0");
    EXPECT_EQ(l.temi.size(), 1u);
    EXPECT_EQ(l.log, std::vector<std::string>{"  [Errore  Virgolette SF: Anna, 1 Jan 2000, 0:00, AM, GMT, 0:00, London, UK, 51N30, 0W0 ]"});
    bool aperta = false;
    EXPECT_EQ(VociDiRiga("\"a\", \"b", &aperta), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(aperta);
    EXPECT_EQ(VociDiRiga("\"a\", b\"", &aperta), (std::vector<std::string>{"a", "b\""}));
    EXPECT_FALSE(aperta);
}

// Random and mutated files: nothing breaks, every chart stored is whole and
// valid, every refusal is one line of the log.
TEST(SolarFire, MutatedFilesNeverGiveAHalfReadChart) {
    std::mt19937 gen(20240611);
    auto caso = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    const char* mesi[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int file = 0; file < 200; ++file) {
        std::string testo;
        const int temi = 1 + caso(12);
        for (int k = 0; k < temi; ++k) {
            std::vector<std::string> v = {"Nome " + std::to_string(caso(1000)),
                                          std::to_string(1 + caso(28)) + " " + mesi[caso(12)] + " " +
                                              std::to_string(1800 + caso(300)),
                                          std::to_string(caso(13)) + ":" + std::to_string(10 + caso(50)),
                                          caso(2) ? "AM" : "PM",
                                          "Z" + std::to_string(caso(9)),
                                          (caso(2) ? "-" : "") + std::to_string(caso(12)) + ":00",
                                          "City, " + std::to_string(caso(50)),
                                          "Nation",
                                          std::to_string(caso(90)) + (caso(2) ? "N" : "S") + std::to_string(10 + caso(50)),
                                          std::to_string(caso(180)) + (caso(2) ? "E" : "W") + std::to_string(10 + caso(50))};
            // Mutations: an item dropped or doubled, a quote or comma moved,
            // a digit made a letter, a line cut.
            switch (caso(8)) {
            case 0: v.erase(v.begin() + caso(10)); break;
            case 1: v.insert(v.begin() + caso(10), v[static_cast<std::size_t>(caso(10))]); break;
            case 2: {
                std::string& x = v[static_cast<std::size_t>(caso(10))];
                if (!x.empty()) x[static_cast<std::size_t>(caso(static_cast<int>(x.size())))] = 'q';
                break;
            }
            case 3: v[static_cast<std::size_t>(caso(10))] += ","; break;
            default: break;
            }
            std::string riga;
            for (const auto& x : v) riga += (riga.empty() ? "" : ",") + (caso(5) ? "\"" + x + "\"" : x);
            if (caso(10) == 0) riga.insert(static_cast<std::size_t>(caso(static_cast<int>(riga.size()))), "\"");
            if (caso(10) == 0) riga.insert(static_cast<std::size_t>(caso(static_cast<int>(riga.size()))), "\r\n");
            testo += riga + (caso(2) ? "\r\n" : "\n");
        }
        const LetturaSolarFire l = LeggiSolarFire(testo);
        EXPECT_LE(l.temi.size(), static_cast<std::size_t>(temi) + 1);
        for (const TipoTema& t : l.temi) {
            EXPECT_TRUE(std::isfinite(t.Day)) << testo;
            EXPECT_TRUE(t.OraL >= 0 && t.OraL < 24) << testo;
            EXPECT_TRUE(std::fabs(t.Lat) <= 90) << testo;
            EXPECT_TRUE(std::fabs(t.Lon) <= 12) << testo;
            EXPECT_TRUE(std::fabs(t.Fuso) < 24) << testo;
            EXPECT_EQ(t.Estiva, 0);
        }
        for (const std::string& riga : l.log) {
            EXPECT_EQ(riga.rfind("  [Errore  ", 0), 0u) << riga;
            EXPECT_EQ(riga.substr(riga.size() - 2), " ]") << riga;
        }
    }
}
