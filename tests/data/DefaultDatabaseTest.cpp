// The default geographic database, built from the committed CSV sources
// into a temporary folder, and the CSV reading of its builder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "data/DefaultDatabase.h"
#include "platform/Database.h"
#include "platform/DbValue.h"

namespace fs = std::filesystem;
using namespace orvandi;

namespace {

// The zone and summer time in force at a local moment, read from the Fusi
// and Estive rows of a history code as the birth-data windows read them:
// the zone cursor sought "<=" on (code, year, month), the summer cursor
// placed on the change of the birth month or the year's later change or the
// last change before, each stepped back once when its row starts after the
// birth moment.
struct ZoneReading {
    bool localMeanTime = false;
    double fuso = 0;    // hours, West positive
    double estiva = 0;  // hours
};

// The zone of a Fusi row: hours and minutes, East when the hours text
// begins with a minus sign ("-01", "-" alone for less than an hour).
double rowZone(const Recordset& f) {
    std::string h = f.Fields("fH_h").toText();
    h.erase(0, h.find_first_not_of(' '));
    const bool east = !h.empty() && h[0] == '-';
    if (east) h.erase(0, 1);
    const double value = std::fabs(DbValue(h).toDouble()) + std::fabs(f.Fields("fH_m").toDouble()) / 60.0;
    return east ? -value : value;
}

ZoneReading readZone(const Database& db, long code, int y, int mo, int d, int h, int mi) {
    ZoneReading r;
    const double birth = dateSerial(y, mo, d, h, mi);

    Recordset e = db.OpenRecordset("Estive");
    e.SetIndex("IndEstiTbEstive");
    e.Seek("=", code, y, mo);
    if (e.NoMatch()) {
        e.Seek("<=", code, y, mo);
        if (e.NoMatch()) {
            e.MoveFirst();
        } else {
            const std::string mark = e.Bookmark();
            e.MoveNext();
            if (e.Eof()) e.MovePrevious();
            else if (e.Fields("Anno").toInt() != y) e.SetBookmark(mark);
        }
    }
    auto offset = [&]() { return e.Fields("HE_h").toDouble() + e.Fields("HE_m").toDouble() / 60.0; };
    if (!e.Eof() && e.Fields("cEst").toInt() == code) {
        const long anno = e.Fields("Anno").toInt();
        if (anno < y) {
            r.estiva = offset();
        } else if (anno == y) {
            const double start = dateSerial(y, e.Fields("Mese").toInt(), e.Fields("Day").toInt(),
                                            e.Fields("h").toInt(), e.Fields("min").toInt());
            if (start - 0.00001 > birth) {
                e.MovePrevious();
                if (!e.Bof() && e.Fields("cEst").toInt() == code) r.estiva = offset();
            } else {
                r.estiva = offset();
            }
        }
    }

    Recordset f = db.OpenRecordset("Fusi");
    f.SetIndex("iFusi");
    f.Seek("<=", code, y, mo);
    if (f.NoMatch()) f.MoveFirst();
    r.localMeanTime = true;
    if (!f.Eof() && f.Fields("cFusi").toInt() == code) {
        const long anno = f.Fields("Anno").toInt();
        const long mese = f.Fields("Mese").toInt();
        if (anno < y || (anno == y && mese < mo)) {
            r = {false, rowZone(f), r.estiva};
        } else if (anno == y && mese == mo) {
            if (dateSerial(y, mo, f.Fields("Day").toInt()) - 0.00001 > birth) {
                f.MovePrevious();
                if (!f.Bof() && f.Fields("cFusi").toInt() == code) r = {false, rowZone(f), r.estiva};
            } else {
                r = {false, rowZone(f), r.estiva};
            }
        }
    }
    return r;
}

struct City {
    long cNaz = 0;
    double lon = 0, lat = 0;
    long cFusi = 0, cEst = 0;
};

City findCity(const Database& db, const std::string& nation, const std::string& city) {
    Recordset n = db.OpenRecordset("Nazioni");
    n.SetIndex("IndNazioni");
    n.Seek("=", nation);
    if (n.NoMatch()) throw std::runtime_error("no nation " + nation);
    City c;
    c.cNaz = n.Fields("cNaz").toInt();
    Recordset a = db.OpenRecordset("AllCity");
    a.SetIndex("IcCityCity");
    a.Seek("=", c.cNaz, city);
    if (a.NoMatch()) throw std::runtime_error("no city " + city + " in " + nation);
    c.lon = a.Fields("Lon").toDouble();
    c.lat = a.Fields("Lat").toDouble();
    c.cFusi = a.Fields("cFusi").toInt();
    c.cEst = a.Fields("cEst").toInt();
    return c;
}

long long count(const Database& db, const std::string& sql) {
    return db.Query(sql).at(0).at(0).toInt();
}

class DefaultDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new fs::path(fs::temp_directory_path() / ("orvandi-defaultdb-" + std::to_string(::getpid())));
        fs::remove_all(*folder_);
        fs::create_directories(*folder_);
        const std::string path = (*folder_ / "Orvandi.Mdb").string();
        ASSERT_TRUE(geodata::ensureDefaultDatabase(ORVANDI_DATA_DIR, path));
        db_ = new Database(path);
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
        fs::remove_all(*folder_);
        delete folder_;
    }
    static const Database& db() { return *db_; }
    static fs::path* folder_;
    static Database* db_;
};
fs::path* DefaultDatabaseTest::folder_ = nullptr;
Database* DefaultDatabaseTest::db_ = nullptr;

TEST_F(DefaultDatabaseTest, FirstTimeDefaultsPadovaInItaly) {
    const City padova = findCity(db(), "Italy", "Padova");
    EXPECT_EQ(padova.cNaz, 380);
    EXPECT_NEAR(padova.lon, -11.886 / 15.0, 0.001);  // hours, East negative
    EXPECT_NEAR(padova.lat, 45.408, 0.01);
    // The nation's main zone shares the nation's code.
    EXPECT_EQ(padova.cFusi, 380);
    EXPECT_EQ(padova.cEst, 380);

    const ZoneReading r = readZone(db(), padova.cFusi, 1975, 8, 1, 10, 0);
    EXPECT_FALSE(r.localMeanTime);
    EXPECT_DOUBLE_EQ(r.fuso, -1.0);
    EXPECT_DOUBLE_EQ(r.estiva, 1.0);
}

TEST_F(DefaultDatabaseTest, ZonesAndSummerTimesOfSomeCities) {
    struct Case {
        const char* nation;
        const char* city;
        int y, mo, d, h, mi;
        double fuso, estiva;
    };
    const Case cases[] = {
        {"Italy", "Padova", 1975, 1, 15, 12, 0, -1, 0},
        {"Italy", "Padova", 1975, 5, 31, 23, 59, -1, 0},  // a minute before summer time of 1975
        {"Italy", "Padova", 1975, 6, 1, 0, 0, -1, 1},     // at its start
        {"Italy", "Padova", 1975, 9, 28, 1, 0, -1, 0},    // at its end
        {"United States", "New York", 2000, 7, 1, 12, 0, 5, 1},
        {"United States", "New York", 2000, 12, 1, 12, 0, 5, 0},
        {"United Kingdom", "London", 1941, 6, 1, 12, 0, 0, 2},  // double summer time
        {"United Kingdom", "London", 1990, 1, 1, 12, 0, 0, 0},
        {"Russian Federation", "Moscow", 2012, 6, 1, 12, 0, -4, 0},
        {"India", "Kolkata", 1960, 3, 1, 12, 0, -5.5, 0},
        {"Nepal", "Kathmandu", 1990, 3, 1, 12, 0, -5.75, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.city) + " " + std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" +
                     std::to_string(c.d) + " " + std::to_string(c.h) + ":" + std::to_string(c.mi));
        const City city = findCity(db(), c.nation, c.city);
        const ZoneReading r = readZone(db(), city.cFusi, c.y, c.mo, c.d, c.h, c.mi);
        EXPECT_FALSE(r.localMeanTime);
        EXPECT_NEAR(r.fuso, c.fuso, 1e-9);
        EXPECT_NEAR(r.estiva, c.estiva, 1e-9);
    }
    // Before 1900 the histories give no zone: local mean time.
    const City padova = findCity(db(), "Italy", "Padova");
    EXPECT_TRUE(readZone(db(), padova.cFusi, 1850, 6, 1, 12, 0).localMeanTime);
}

TEST_F(DefaultDatabaseTest, TablesHoldWhatTheWindowsRelyOn) {
    EXPECT_GE(count(db(), "SELECT count(*) FROM Nazioni"), 249);
    EXPECT_GT(count(db(), "SELECT count(*) FROM AllCity"), 24000);
    // Every nation has a city, every city a nation and zone rows for its codes.
    EXPECT_EQ(count(db(), "SELECT count(*) FROM Nazioni WHERE cNaz NOT IN (SELECT cCity FROM AllCity)"), 0);
    EXPECT_EQ(count(db(), "SELECT count(*) FROM AllCity WHERE cCity NOT IN (SELECT cNaz FROM Nazioni)"), 0);
    EXPECT_EQ(count(db(), "SELECT count(*) FROM AllCity WHERE cFusi NOT IN (SELECT cFusi FROM Fusi)"), 0);
    EXPECT_EQ(count(db(), "SELECT count(*) FROM AllCity WHERE cEst NOT IN (SELECT cEst FROM Estive)"), 0);
    // Per-nation codes only, one change per code and month.
    EXPECT_EQ(count(db(), "SELECT count(*) FROM AllCity WHERE cFusi > 10000 OR cEst > 10000 OR cFusi <> cEst"), 0);
    EXPECT_EQ(count(db(), "SELECT count(*) FROM (SELECT 1 FROM Fusi GROUP BY cFusi, Anno, Mese HAVING count(*) > 1)"),
              0);
    EXPECT_EQ(count(db(), "SELECT count(*) FROM (SELECT 1 FROM Estive GROUP BY cEst, Anno, Mese HAVING count(*) > 1)"),
              0);
    // Names fit the chart record, and a name is not repeated within a nation.
    EXPECT_EQ(count(db(), "SELECT max(length(City)) FROM AllCity") <= 30, true);
    EXPECT_EQ(count(db(), "SELECT max(length(Nazione)) FROM Nazioni") <= 38, true);
    EXPECT_EQ(count(db(), "SELECT count(*) FROM (SELECT 1 FROM AllCity GROUP BY cCity, City HAVING count(*) > 1)"), 0);
    EXPECT_GT(count(db(), "SELECT count(*) FROM ZoneOrarie"), 0);
}

TEST(DefaultDatabaseFile, AnExistingFileIsNeverReplaced) {
    const fs::path dir = fs::temp_directory_path() / ("orvandi-keepdb-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "Orvandi.Mdb";
    { std::ofstream(file) << "the user's own database"; }
    EXPECT_FALSE(geodata::ensureDefaultDatabase(ORVANDI_DATA_DIR, file.string()));
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "the user's own database");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no leftovers
    fs::remove_all(dir);
}

TEST(DefaultDatabaseCsv, QuotedFieldsAndLineEnds) {
    const auto t = geodata::parseCsv("a,b,c\r\n1,\"x, \"\"y\"\"\",\n\n2,\"two\nlines\",z");
    ASSERT_EQ(t.header, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"1", "x, \"y\"", ""}));
    EXPECT_EQ(t.rows[1], (std::vector<std::string>{"2", "two\nlines", "z"}));

    EXPECT_THROW(geodata::parseCsv("a,b\n1,2,3\n"), std::runtime_error);
    EXPECT_THROW(geodata::parseCsv("a,b\n1,\"open\n"), std::runtime_error);
}

}  // namespace
