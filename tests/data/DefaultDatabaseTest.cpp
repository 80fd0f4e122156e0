// The default geographic database, built from the committed CSV sources
// into a temporary folder, and the CSV reading of its builder; its Italian
// names as a new user finds them in the Selvane window.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "9_selvane/FineProgramma.h"
#include "5_birth/RisoluzioneZona.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "9_selvane/frmMainSelvane.h"
#include "9_selvane/modOrvandi.h"
#include "data/AtlanteTemporaneo.h"
#include "data/DefaultDatabase.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "fixtures/LargestError.h"
#include "fixtures/TestFiles.h"
#include "2_platform/Database.h"
#include "2_platform/DbValue.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;
using orvandi::testing::LargestError;

namespace fs = std::filesystem;
using namespace orvandi;

namespace {

// The zone and summer time in force at a local moment at a city, found by
// the birth-data windows' own resolution: the zone and summer-time cursors
// placed as the windows place them, then the resolution of the city import.
struct ZoneReading {
    bool resolved = false;
    bool localMeanTime = false;
    double fuso = 0;    // hours, West positive
    double estiva = 0;  // hours
};

ZoneReading resolve(Recordset& fusi, Recordset& estive, const std::string& path, const RigaCitta& city,
                    const RigaNazione& nation, int y, int mo, int d, int h, int mi) {
    IngressoRisoluzione in;
    in.copia = CopiaNascita::Selvane;
    in.campi = {"Prova", std::to_string(d), std::to_string(mo), std::to_string(y), std::to_string(h),
                std::to_string(mi)};
    in.citta = city;
    in.nazione = nation;
    posizionaFusiEstive(fusi, estive, city, in.campi.data.anno, in.campi.data.mese);
    TipoTema tema;
    const EsitoRisoluzione e = risolviFusoEstiva(in, fusi, estive, path, tema);
    return {e.temaScritto, e.lmt, tema.Fuso, tema.Estiva};
}

struct City {
    RigaNazione nation;
    RigaCitta city;
};

RigaNazione findNation(const Database& db, long cNaz) {
    Recordset n = db.OpenRecordset("Nazioni");
    n.SetIndex("IndCoNazi");
    n.Seek("=", cNaz);
    if (n.NoMatch()) throw std::runtime_error("no nation " + std::to_string(cNaz));
    return *leggiRigaNazione(n);
}

City findCity(const Database& db, const std::string& nation, const std::string& city) {
    Recordset n = db.OpenRecordset("Nazioni");
    n.SetIndex("IndNazioni");
    n.Seek("=", nation);
    if (n.NoMatch()) throw std::runtime_error("no nation " + nation);
    City c;
    c.nation = *leggiRigaNazione(n);
    Recordset a = db.OpenRecordset("AllCity");
    a.SetIndex("IcCityCity");
    a.Seek("=", c.nation.cNaz, city);
    if (a.NoMatch()) throw std::runtime_error("no city " + city + " in " + nation);
    c.city = *leggiRigaCitta(a);
    return c;
}

long long count(const Database& db, const std::string& sql) {
    return db.Query(sql).at(0).at(0).toInt();
}

class DefaultDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlante_ = new orvandi::testing::AtlanteTemporaneo;
        path_ = &atlante_->path();
        db_ = new Database(*path_);
        fusi_ = new Recordset(db_->OpenRecordset("Fusi"));
        fusi_->SetIndex("iFusi");
        estive_ = new Recordset(db_->OpenRecordset("Estive"));
        estive_->SetIndex("IndEstiTbEstive");
    }
    static void TearDownTestSuite() {
        delete fusi_;
        delete estive_;
        delete db_;
        db_ = nullptr;
        delete atlante_;
        atlante_ = nullptr;
    }
    static const Database& db() { return *db_; }
    static ZoneReading resolveAt(const City& c, int y, int mo, int d, int h, int mi) {
        return resolve(*fusi_, *estive_, *path_, c.city, c.nation, y, mo, d, h, mi);
    }
    static orvandi::testing::AtlanteTemporaneo* atlante_;
    static const std::string* path_;
    static Database* db_;
    static Recordset* fusi_;
    static Recordset* estive_;
};
Recordset* DefaultDatabaseTest::fusi_ = nullptr;
Recordset* DefaultDatabaseTest::estive_ = nullptr;
orvandi::testing::AtlanteTemporaneo* DefaultDatabaseTest::atlante_ = nullptr;
const std::string* DefaultDatabaseTest::path_ = nullptr;
Database* DefaultDatabaseTest::db_ = nullptr;

TEST_F(DefaultDatabaseTest, FirstTimeDefaultsPadovaInItalia) {
    const City padova = findCity(db(), NazionePrimaVolta, CittaPrimaVolta);
    EXPECT_EQ(padova.nation.cNaz, 380);
    EXPECT_EQ(padova.city.cCity, 380);
    EXPECT_NEAR(padova.city.Lon, -11.886 / 15.0, 0.001);  // hours, East negative
    EXPECT_NEAR(padova.city.Lat, 45.408, 0.01);
    // The nation's main zone shares the nation's code.
    EXPECT_EQ(padova.city.cFusi, 380);
    EXPECT_EQ(padova.city.cEst, 380);

    const ZoneReading r = resolveAt(padova, 1975, 8, 1, 10, 0);
    EXPECT_TRUE(r.resolved);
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
        {"Italia", "Padova", 1975, 1, 15, 12, 0, -1, 0},
        {"Italia", "Padova", 1975, 5, 31, 23, 59, -1, 0},  // a minute before summer time of 1975
        {"Italia", "Padova", 1975, 6, 1, 0, 0, -1, 1},     // at its start
        {"Italia", "Padova", 1975, 9, 28, 1, 0, -1, 0},    // at its end
        {"Stati Uniti", "New York", 2000, 7, 1, 12, 0, 5, 1},
        {"Stati Uniti", "New York", 2000, 12, 1, 12, 0, 5, 0},
        {"Regno Unito", "Londra", 1941, 6, 1, 12, 0, 0, 2},  // double summer time
        {"Regno Unito", "Londra", 1990, 1, 1, 12, 0, 0, 0},
        {"Russia", "Mosca", 2012, 6, 1, 12, 0, -4, 0},
        {"India", "Calcutta", 1960, 3, 1, 12, 0, -5.5, 0},
        {"Nepal", "Kathmandu", 1990, 3, 1, 12, 0, -5.75, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.city) + " " + std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" +
                     std::to_string(c.d) + " " + std::to_string(c.h) + ":" + std::to_string(c.mi));
        const City city = findCity(db(), c.nation, c.city);
        const ZoneReading r = resolveAt(city, c.y, c.mo, c.d, c.h, c.mi);
        EXPECT_TRUE(r.resolved);
        EXPECT_FALSE(r.localMeanTime);
        EXPECT_NEAR(r.fuso, c.fuso, 1e-9);
        EXPECT_NEAR(r.estiva, c.estiva, 1e-9);
    }
    // Before 1900 the histories give no zone: local mean time.
    const City padova = findCity(db(), "Italia", "Padova");
    EXPECT_TRUE(resolveAt(padova, 1850, 6, 1, 12, 0).localMeanTime);
}

// A sample of cities and local moments from 1900 to 2030, written by the
// generator with the offset that the IANA database gives for each (both
// offsets of a repeated clock time): the resolution on the built database
// finds the same total offset, or local mean time where IANA has it too.
// Moments near a change that the per-month rows cannot express are counted
// apart; offsets of whole seconds are rounded to the minute in the rows, so
// they agree within half a minute.
TEST_F(DefaultDatabaseTest, ResolutionAgreesWithIanaOnASample) {
    const geodata::CsvTable sample = geodata::readCsv(std::string(ORVANDI_DATA_DIR) + "/iana_sample.csv");
    const std::vector<std::vector<std::string>>& rows = sample.rows;
    ASSERT_GT(rows.size(), 1000u);
    int compared = 0, equal = 0, lmt = 0, inexpressible = 0, different = 0;
    // How far the offsets that agree are apart at most (whole seconds of
    // IANA against whole minutes of the rows).
    LargestError scartoMassimo("IANA sample offset", 0.5, "minutes");
    // Only reads: the file is locked once for the whole sample, not again
    // for each statement of each resolution.
    const ReadLock lettura(db());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& r = rows[i];
        ASSERT_EQ(r.size(), 12u);
        const long cNaz = std::stol(r[0]);
        City c;
        c.nation = findNation(db(), cNaz);
        Recordset a = db().OpenRecordset("AllCity");
        a.SetIndex("IcCityCity");
        a.Seek("=", cNaz, r[1]);
        ASSERT_FALSE(a.NoMatch()) << r[1];
        c.city = *leggiRigaCitta(a);
        const int y = std::stoi(r[2]), mo = std::stoi(r[3]), d = std::stoi(r[4]), h = std::stoi(r[5]),
                  mi = std::stoi(r[6]);
        const double west0 = std::stod(r[7]), west1 = std::stod(r[8]);
        const bool ianaLmt = r[9] == "1", nearInexpressible = r[10] == "1";
        const ZoneReading z = resolveAt(c, y, mo, d, h, mi);
        ASSERT_TRUE(z.resolved) << r[1] << " " << y << "-" << mo << "-" << d;
        ++compared;
        const double west = z.fuso - z.estiva;
        const double tolerance = 0.5 / 60 + 1e-9;
        const double scarto = std::min(std::fabs(west - west0), std::fabs(west - west1));
        if (z.localMeanTime && ianaLmt) {
            ++lmt;
        } else if (!z.localMeanTime && scarto <= tolerance) {
            scartoMassimo.see(scarto * 60);
            ++equal;
        } else if (nearInexpressible) {
            ++inexpressible;
        } else {
            ++different;
            ADD_FAILURE() << r[1] << " " << y << "-" << mo << "-" << d << " " << h << ":" << mi << ": found "
                          << (z.localMeanTime ? std::string("LMT") : std::to_string(west)) << ", IANA "
                          << west0 << "/" << west1;
        }
    }
    RecordProperty("compared", compared);
    RecordProperty("equal", equal);
    RecordProperty("lmt", lmt);
    RecordProperty("inexpressible", inexpressible);
    std::printf("IANA sample: %d compared, %d equal, %d local mean time on both sides, %d near a counted "
                "inexpressible change, %d different\n", compared, equal, lmt, inexpressible, different);
    EXPECT_EQ(different, 0);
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

// A new installation as a new user meets it: the default settings file next
// to the program, naming the bundled database, opens the Selvane window on
// the first-time place; names typed in Italian into the nation and city
// boxes (nation ordering, the default) land on that nation and place.
TEST_F(DefaultDatabaseTest, ItalianNamesAreFoundByTheSelvaneSearches) {
    // Start-up makes Astrolog's folder current and leaves its state behind.
    struct Restore {
        QString cwd = QDir::currentPath();
        Restore() { reset(); }
        ~Restore() {
            orvandi::testing::unloadAllForms();
            QDir::setCurrent(cwd);
            reset();
        }
        static void reset() {
            resetStatoAvvio();
            resetStatoVek();
            resetFineProgramma();
        }
    } restore;
    QTemporaryDir program, tools;
    const QString astrolog = tools.filePath("astrolog");
    orvandi::testing::writeFile(astrolog, "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(scriviImpostazioniPredefinite(program.filePath(NomeFileIni), QString::fromStdString(*path_), astrolog));
    avviaDa(program.path());
    ASSERT_FALSE(programmaTerminato());
    ASSERT_TRUE(forms::isLoaded<frmMainSelvane>());
    frmMainSelvane& f = forms::get<frmMainSelvane>();
    const auto nation = [&f] { return f.Data2->Recordset().Fields("Nazione").toText(); };
    const auto city = [&f] { return f.Data1->Recordset().Fields("City").toText(); };
    EXPECT_EQ(nation(), "Italia");
    EXPECT_EQ(city(), "Padova");

    struct Case {
        const char* nation;  // typed into the nation box; nullptr: the nation stays
        const char* city;    // typed into the city box
    };
    const Case cases[] = {
        {nullptr, "Milano"},
        {nullptr, "Roma"},
        {"Regno Unito", "Londra"},
        {"Germania", "Monaco di Baviera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nation ? c.nation : "") + " / " + c.city);
        if (c.nation) {
            f.Text19->setText("");
            orvandi::testing::typeText(f.Text19, QString::fromUtf8(c.nation));
            EXPECT_EQ(nation(), c.nation);
        }
        const std::string inNation = nation();
        f.Text2->setText("");
        orvandi::testing::typeText(f.Text2, QString::fromUtf8(c.city));
        EXPECT_EQ(city(), c.city);
        EXPECT_EQ(nation(), inNation);
        // The place imported into the chart, as the button does.
        f.Command4->click();
        EXPECT_EQ(avvio.TemaPrincipale.City.trimmed(), c.city);
        EXPECT_EQ(avvio.TemaPrincipale.Stato.trimmed(), inNation);
    }
    keepShot(f.grab(), "data_frmMainSelvane_italiano.png");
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
