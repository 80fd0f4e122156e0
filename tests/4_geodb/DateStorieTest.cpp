// The dates of new history rows typed in the geographic editor and refused
// on its buttons' clicks: every refusal says why, a year outside the
// program's years naming them, as the other date boxes of the program do;
// nothing is written.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "1_calc/DataOraValida.h"
#include "3_shared/StatoAvvio.h"
#include "4_geodb/frmDbEdit.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using orvandi::testing::clickAsUser;
using orvandi::testing::FakeUi;
using orvandi::testing::retype;
using orvandi::testing::unloadAllForms;

namespace {

// Each test opens frmDbEdit on a fixture database holding one nation, its city, one Fusi and one
// Estive row for code 578, and zone 7. avvio.PercorsoDB points the form at that file. TearDown
// unloads every form and resets avvio so the next test starts from the same state.
class DateStorie : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        db.nazione(578, "Norvegia").city(578, "Oslo", -0.717, 59.91, 578, 578);
        db.fuso(578, 1895, 1, 1, "-01", "00").estiva(578, 1980, 4, 6, 2, 0, 1, 0);
        db.zona(7, "CET", "Central European Standard Time", 1 / 24.0, "+");
        avvio.PercorsoDB = QString::fromStdString(db.path());
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
    }
    // Shows the form and processes pending events, so its loading finishes before boxes are typed
    // into.
    frmDbEdit& open() {
        frmDbEdit& f = forms::get<frmDbEdit>();
        f.Show();
        QCoreApplication::processEvents();
        return f;
    }
    // Row count of a table, used to show that a refused click wrote nothing.
    long rows(const char* table) {
        return static_cast<long>(db.db().Query(std::string("SELECT COUNT(*) FROM ") + table).at(0).at(0).toInt());
    }
    FixtureDb db;
};

// The expected sentence for year 10000. It is built from anniCalcolati(), so it follows the
// program's range of years.
const std::string FuoriDagliAnni = "L'anno 10000 è fuori dagli anni che il programma calcola, " + anniCalcolati() + ".";

}  // namespace

// On tab 5 each case types code, zone and a date, then clicks Command5. Exactly one Info Codici
// message with the full expected text is expected, and no unified row is added.
TEST_F(DateStorie, AUnifiedRowOfAYearBeyondTheProgramsSaysItsYears) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.SSTabDB->setTab(5);
    struct Caso {
        const char* giorno;
        const char* mese;
        const char* anno;
        std::string testo;
    };
    // Three causes of refusal: a year beyond the program's years, a day missing from its month,
    // and a year below 100.
    const Caso casi[] = {
        {"1", "1", "10000",
         "Data non valida: 1/1/10000 0:0\r\n" + FuoriDagliAnni + "\r\n\r\nNessuna Azione\r\n"},
        {"31", "2", "1990",
         "Data non valida: 31/2/1990 0:0\r\nIl giorno 31 non esiste nel mese 2 dell'anno 1990.\r\n\r\nNessuna "
         "Azione\r\n"},
        {"1", "1", "50",
         "Data non valida: 1/1/50 0:0\r\nLe storie dei fusi e delle estive tengono solo date degli anni da 100 a "
         "9999 del calendario gregoriano.\r\n\r\nNessuna Azione\r\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno);
        retype(f.Text44, "10234");
        retype(f.Text46, "7");
        retype(f.Text39, c.giorno);
        retype(f.Text40, c.mese);
        retype(f.Text41, c.anno);
        // Earlier calls are cleared and an OK answer queued before each click, so only this
        // click's message is counted.
        ui.clearCalls();
        ui.answerMessage(vbOK);
        clickAsUser(f.Command5);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].title, "Info Codici");
        EXPECT_EQ(ui.messages()[0].text.toStdString(), c.testo);
        EXPECT_EQ(rows("FusiEstiveUniti"), 0);
    }
}

// The zone and summer-time rows of the zone tab say the same.
TEST_F(DateStorie, ZoneAndSummerTimeRowsOfAYearBeyondTheProgramsSayItsYears) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.SSTabDB->setTab(2);
    // Option2 selects Estive and Option1 selects Fusi. The code is typed into Text34 or Text33 to
    // match.
    for (OptionButton* tabella : {f.Option2, f.Option1}) {
        const bool fuso = tabella == f.Option1;
        SCOPED_TRACE(fuso ? "Fusi" : "Estive");
        clickAsUser(tabella);
        retype(fuso ? f.Text33 : f.Text34, "578");
        retype(f.Text17, "1");
        retype(f.Text8, "1");
        retype(f.Text5, "10000");
        ui.clearCalls();
        ui.answerMessage(vbOK);
        clickAsUser(f.Command7);
        ASSERT_EQ(ui.messages().size(), 1u);
        // Both tables give the same title and end with "Nessuna riga aggiunta.".
        EXPECT_EQ(ui.messages()[0].title, "Selvane - Errore Estive");
        EXPECT_EQ(ui.messages()[0].text.toStdString(), FuoriDagliAnni + "\r\nNessuna riga aggiunta.");
    }
    // Only the SetUp rows remain in each table.
    EXPECT_EQ(rows("Fusi"), 1);
    EXPECT_EQ(rows("Estive"), 1);
}
