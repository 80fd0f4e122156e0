// The reading of a Solar Fire simple text export.
#include <gtest/gtest.h>

#include <random>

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
}

TEST(SolarFire, EachRefusedChartGivesOneLogLine) {
    struct Caso {
        int voce;
        std::string valore, riga;
    };
    for (const Caso& c :
         {Caso{1, "12 mar 1951", "  [Errore  Mese SF: 12 mar 1951 ]"},
          Caso{1, "31 Feb 1950", "  [Errore  Numero SF: 31 Feb 1950 ]"},
          Caso{1, "x2 Mar 1951", "  [Errore  Numero SF: x2 Mar 1951 ]"},
          Caso{2, "1005", "  [Errore  Ora SF: 1005 ]"}, Caso{2, "24:00", "  [Errore  Numero SF: 24:00 ]"},
          Caso{2, "10:6x", "  [Errore  Numero SF: 10:6x ]"}, Caso{2, "10:05:61", "  [Errore  Numero SF: 10:05:61 ]"},
          Caso{5, "-100", "  [Errore  TimeZone SF: -100 ]"}, Caso{5, "-1:75", "  [Errore  Numero SF: -1:75 ]"},
          Caso{8, "45X24", "  [Errore  Latitudine SF: 45X24 ]"}, Caso{8, "95N00", "  [Errore  Latitudine SF: 95N00 ]"},
          Caso{9, "11X53", "  [Errore  Longitudine SF: 11X53 ]"},
          Caso{9, "190E00", "  [Errore  Longitudine SF: 190E00 ]"}}) {
        const LetturaSolarFire l = LeggiSolarFire(Mario + "\n" + con(c.voce, c.valore) + "\n" + Mario);
        EXPECT_EQ(l.temi.size(), 2u) << c.valore;
        EXPECT_EQ(l.log, std::vector<std::string>{c.riga});
    }
    // Only the first fault of a chart.
    std::string due = con(1, "1 mar 2000");
    due.replace(due.find("\"10:05\""), 7, "\"1005\"");
    EXPECT_EQ(LeggiSolarFire(due).log, std::vector<std::string>{"  [Errore  Mese SF: 1 mar 2000 ]"});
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
