// Locator boxes and single history rows: the caption of a typed code, the
// confirmations, and the deletion of exactly the row shown.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "4_geodb/RigheStoria.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

class HistoryRows : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().BeginTrans();
        f.fuso(5, 1893, 11, 1, "-01", "00").fuso(12, 1900, 1, 1, "01", "00").fuso(12, 1940, 1, 1, "02", "00");
        f.estiva(12, 1980, 3, 30, 2, 0, 1, 0).estiva(12, 1980, 9, 28, 3, 0, 0, 0);
        f.unita(10001, 0, 7, dateSerial(1980, 3, 23, 2));
        f.db().CommitTrans();
        fusi = f.db().OpenRecordset("Fusi");
        fusi.SetIndex("iFusi");
    }
    FixtureDb f;
    Recordset fusi;
};

TEST_F(HistoryRows, LocatorCaptions) {
    EXPECT_EQ(cercaCodice(fusi, "cFusi", "12", "cFusi", "cFusi - Assente "), "cFusi");
    EXPECT_EQ(fusi.Fields("Anno").toInt(), 1900);
    // A leading zero moves the grid but is not the code's text.
    EXPECT_EQ(cercaCodice(fusi, "cFusi", "05", "cFusi", "cFusi - Assente "), "cFusi - Assente 05");
    EXPECT_EQ(fusi.Fields("cFusi").toInt(), 5);
    // A code without rows: the next code; beyond every code: the first row.
    EXPECT_EQ(cercaCodice(fusi, "cFusi", "6", "cFusi (from)", "cFusi (from) - Assente "), "cFusi (from) - Assente 6");
    EXPECT_EQ(fusi.Fields("cFusi").toInt(), 12);
    EXPECT_EQ(cercaCodice(fusi, "cFusi", "99", "cFusi", "cFusi - Assente "), "cFusi - Assente 99");
    EXPECT_EQ(fusi.Fields("cFusi").toInt(), 5);
    // Text that is no number moves nothing; an empty box reads "Assente ".
    fusi.Seek(">=", 12);
    EXPECT_EQ(cercaCodice(fusi, "cFusi", "1 OR 1=1", "cFusi", "cFusi - Assente "), "cFusi - Assente 1 OR 1=1");
    EXPECT_EQ(fusi.Fields("cFusi").toInt(), 12);
    EXPECT_EQ(cercaCodice(fusi, "cFusi", "", "cFusi", "cFusi - Assente "), "cFusi - Assente ");
}

TEST_F(HistoryRows, ConfirmationsShowTheRow) {
    Recordset estive = f.db().OpenRecordset("Estive");
    estive.SetIndex("IndEstiTbEstive");
    const auto e = rigaDaEliminare(estive, TabellaStoria::Estive);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->domanda.titolo, "Selvane - Elimina Una riga Estive");
    EXPECT_EQ(e->domanda.testo,
              "Elimino la riga  12\r\nDa 30/3/1980 Alle 2:0  Estive 1:0 ?\r\n\r\n"
              "ATTENZIONE! Eliminare successivamente anche\r\nl'eventuale seconda riga dell' anno 1980\r\n\r\n"
              "Procedo?\r\n" + std::string(30, '-') + "\r\nDelete row 12\r\n"
              "From 30/3/1980 Hour 2:0  Summer time 1:0 ?\r\n\r\nContinue?\r\n");
    EXPECT_EQ(rigaDaEliminare(fusi, TabellaStoria::Fusi)->domanda.testo,
              "Elimino la riga   5\r\nDa 1/11/1893     Fuso -01:00 ?\r\n");
    Recordset uniti = f.db().OpenRecordset("FusiEstiveUniti");
    EXPECT_EQ(rigaDaEliminare(uniti, TabellaStoria::Unificata)->domanda.testo,
              "Elimino la riga.  Delete row. \r\n\r\n10001 ; 0 ; 7 ; 23/03/1980 02:00:00\r\n\r\n" +
                  std::string(30, '-') + "\r\n\r\nContinue?\r\n");
    fusi.Seek(">=", 99);
    EXPECT_FALSE(rigaDaEliminare(fusi, TabellaStoria::Fusi));
}

TEST_F(HistoryRows, DeletesTheRowShownAndStandsOnTheOneBefore) {
    fusi.Seek(">=", 12);
    fusi.MoveNext();  // 12, 1940
    const std::string bookmark = rigaDaEliminare(fusi, TabellaStoria::Fusi)->segnalibro;
    fusi.MoveFirst();  // the grid moved meanwhile
    eliminaRiga(fusi, bookmark);
    EXPECT_EQ(fusi.RecordCount(), 2);
    EXPECT_EQ(fusi.Fields("Anno").toInt(), 1900);
    EXPECT_EQ(f.db().Query("SELECT COUNT(*) FROM Fusi WHERE Anno = 1940").at(0).at(0).toInt(), 0);
    // The first row: the new first row.
    fusi.MoveFirst();
    eliminaRiga(fusi, fusi.Bookmark());
    EXPECT_EQ(fusi.Fields("cFusi").toInt(), 12);
    // A row gone already.
    EXPECT_EQ(errorOf([&] { eliminaRiga(fusi, bookmark); }), 3167);
}

}  // namespace
