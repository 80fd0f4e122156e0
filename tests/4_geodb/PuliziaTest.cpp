// The clean-up without a window: orphan codes found through the temporary
// index and deleted together; and the compaction that replaces the file
// only with a complete copy written to the disk.
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

#include "fixtures/DbFaults.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/TestFiles.h"
#include "4_geodb/Pulizia.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"

using namespace orvandi;
using orvandi::testing::DbHolder;
using orvandi::testing::readAll;
using orvandi::testing::readFromFile;

namespace {

class OrphanCodes : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().BeginTrans();
        // Code 7: three rows, no city; 8: used; 7 again later (not
        // consecutive); 12000: never listed; 9: summer time only.
        f.fuso(7, 1900, 1, 1, "00", "00").fuso(7, 1910, 1, 1, "01", "00").fuso(8, 1900, 1, 1, "00", "00");
        f.fuso(7, 1920, 1, 1, "02", "00").fuso(12000, 1900, 1, 1, "00", "00").fuso(6, 1900, 1, 1, "00", "00");
        f.estiva(9, 1980, 1, 1, 0, 0, 0, 0).estiva(8, 1980, 1, 1, 0, 0, 0, 0);
        f.city(1, "Usata", 0, 0, 8, 8);
        f.db().CommitTrans();
    }
    FixtureDb f;
};

TEST_F(OrphanCodes, FoundOnceEachThroughTheTemporaryIndex) {
    const TabellaPulizia fusi = *tabellaPulizia(1);
    const CodiciOrfani c = cercaCodiciOrfani(f.db(), fusi);
    EXPECT_EQ(c.righeEsaminate, 6);
    EXPECT_EQ(c.codici, (std::vector<std::int32_t>{7, 6}));
    EXPECT_TRUE(f.db().HasIndex("AllCity", "IndFusi"));
    EXPECT_EQ(testoRigheEsaminate(1, c.righeEsaminate, c.codici.size()), "6  Righe esaminate - (2 Codici da Eliminare)");
    // An index left there is used again.
    EXPECT_EQ(cercaCodiciOrfani(f.db(), fusi).codici.size(), 2u);
    eliminaIndiceTemporaneo(f.db(), fusi);
    EXPECT_FALSE(f.db().HasIndex("AllCity", "IndFusi"));
    const CodiciOrfani e = cercaCodiciOrfani(f.db(), *tabellaPulizia(2));
    EXPECT_EQ(e.codici, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(testoRigheEsaminate(2, e.righeEsaminate, 1), "2  Righe esaminate (1 Codici da eliminare)");
    EXPECT_FALSE(tabellaPulizia(3));
}

TEST_F(OrphanCodes, DeletedTogetherSkippingACodeACityTookMeanwhile) {
    const TabellaPulizia fusi = *tabellaPulizia(1);
    f.city(1, "Nuova", 0, 0, 6, 6);
    EXPECT_EQ(eliminaRigheOrfane(f.db(), fusi, {7, 6}), 3);
    EXPECT_EQ(testoRigheEliminate(1, 3), "3  Righe Eliminate da Fusi");
    EXPECT_EQ(f.db().Query("SELECT COUNT(*) FROM Fusi").at(0).at(0).toInt(), 3);
    // A failure half-way leaves every row.
    f.db().Execute("CREATE TRIGGER keep BEFORE DELETE ON Estive WHEN OLD.cEst = 8 BEGIN SELECT RAISE(ABORT, 'no'); END");
    f.db().Execute("DELETE FROM AllCity");
    EXPECT_NE(errorOf([&] { eliminaRigheOrfane(f.db(), *tabellaPulizia(2), {9, 8}); }), 0);
    EXPECT_EQ(f.db().Query("SELECT COUNT(*) FROM Estive").at(0).at(0).toInt(), 2);
}

TEST_F(OrphanCodes, ADeletionThatCannotCommitKeepsEveryRowAndTheNextReachesTheFile) {
    const TabellaPulizia fusi = *tabellaPulizia(1);
    {
        // Another process reads the file: the commit stays busy.
        DbHolder lettore(f.path(), DbHolder::Hold::Read);
        EXPECT_EQ(errorOf([&] { eliminaRigheOrfane(f.db(), fusi, {7, 6}); }), dberr::FileInUse);
    }
    EXPECT_EQ(f.db().Query("SELECT COUNT(*) FROM Fusi").at(0).at(0).toInt(), 6);
    EXPECT_EQ(eliminaRigheOrfane(f.db(), fusi, {7, 6}), 4);
    f.close();
    EXPECT_EQ(readFromFile(f.path(), "SELECT cFusi FROM Fusi ORDER BY cFusi"),
              (std::vector<std::string>{"8", "12000"}));
}

TEST(OrphanCodesEmpty, AnEmptyHistoryGivesNothing) {
    FixtureDb f;
    const CodiciOrfani c = cercaCodiciOrfani(f.db(), *tabellaPulizia(2));
    EXPECT_EQ(c.righeEsaminate, 0);
    EXPECT_TRUE(c.codici.empty());
}

TEST(Compaction, CopyPath) {
    EXPECT_EQ(percorsoCopiaCompattata("/a/b/Orvandi.mdb"), "/a/b/Neo_Orvandi.mdb");
    EXPECT_EQ(percorsoCopiaCompattata("Orvandi.mdb"), "Neo_Orvandi.mdb");
    EXPECT_EQ(percorsoCopiaCompattata("C:\\Dati\\Orvandi.Mdb"), "C:\\Dati\\Neo_Orvandi.mdb");
    EXPECT_EQ(testoDeframmentazione("/d/O.mdb"), "\r\n" + std::string(10, ' ') + "Deframmentazione del Database\r\n\r\n" +
                                                     std::string(5, ' ') + "/d/O.mdb\r\n");
}

class CompactFile : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().BeginTrans();
        for (int i = 0; i < 600; ++i)
            f.db().Execute("INSERT INTO AllCity VALUES (1, ?, 0, 0, ?, 1)", {"Citta " + std::to_string(i), i % 2});
        f.db().CommitTrans();
        f.db().Execute("DELETE FROM AllCity WHERE cFusi = 0");
        f.close();
        copy = percorsoCopiaCompattata(f.path());
    }
    QByteArray bytes() const { return readAll(QString::fromStdString(f.path())); }
    FixtureDb f;
    std::string copy;
};

TEST_F(CompactFile, KeepsEveryRowAndShrinks) {
    const auto before = std::filesystem::file_size(f.path());
    const RisultatoCompattazione r = compattaDatabase(f.path(), false);
    ASSERT_EQ(r.esito, EsitoCompattazione::Eseguita) << r.motivo;
    EXPECT_LT(std::filesystem::file_size(f.path()), before);
    EXPECT_FALSE(std::filesystem::exists(copy));
    Database db(f.path());
    EXPECT_EQ(db.OpenRecordset("AllCity").RecordCount(), 300);
    EXPECT_TRUE(db.HasIndex("AllCity", "IcCityCity"));
}

TEST_F(CompactFile, AFailureLeavesTheFileAsItWasAndNoCopy) {
    const QByteArray original = bytes();
    OperazioniCompattazione ops = operazioniCompattazione();
    ops.sostituisci = [](const std::string&, const std::string&) { throw std::runtime_error("rename refused"); };
    RisultatoCompattazione r = compattaDatabase(f.path(), false, ops);
    EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
    EXPECT_EQ(r.motivo, "rename refused");
    EXPECT_EQ(bytes(), original);
    EXPECT_FALSE(std::filesystem::exists(copy));

    ops = operazioniCompattazione();
    ops.compatta = [](const std::string&, const std::string& to) {
        QFile half(QString::fromStdString(to));
        half.open(QIODevice::WriteOnly);
        half.write("SQLite format 3");
        throw std::runtime_error("disk full");
    };
    EXPECT_EQ(compattaDatabase(f.path(), false, ops).esito, EsitoCompattazione::Fallita);
    EXPECT_EQ(bytes(), original);
    EXPECT_FALSE(std::filesystem::exists(copy));

    // The file open in this program: refused by the engine.
    {
        Database open(f.path());
        r = compattaDatabase(f.path(), false);
        EXPECT_EQ(r.esito, EsitoCompattazione::Fallita);
    }
    EXPECT_EQ(bytes(), original);
}

TEST_F(CompactFile, ALeftoverCopyIsReplacedOnlyWhenAsked) {
    const QByteArray original = bytes();
    orvandi::testing::writeFile(QString::fromStdString(copy), "left over");
    EXPECT_EQ(compattaDatabase(f.path(), false).esito, EsitoCompattazione::CopiaPresente);
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(readAll(QString::fromStdString(copy)), "left over");
    EXPECT_EQ(compattaDatabase(f.path(), true).esito, EsitoCompattazione::Eseguita);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

}  // namespace
