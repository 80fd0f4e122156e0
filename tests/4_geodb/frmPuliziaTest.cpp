// The clean-up window offscreen, reached from the Selvane menu as the user
// reaches it: orphan zone and summer-time codes listed and deleted, the
// temporary index gone however the window is left, the compaction refused
// while the editor is open, told on a full disk, and done otherwise, with
// the main window back on the compacted file.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <filesystem>
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "9_selvane/frmMainSelvane.h"
#include "fixtures/DbHolder.h"
#include "fixtures/FailingFlush.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/FullDisk.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/TestFiles.h"
#include "4_geodb/Pulizia.h"
#include "4_geodb/frmDbEdit.h"
#include "4_geodb/frmFusiEstive.h"
#include "4_geodb/frmPulizia.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/frmImpTnVek.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/DbError.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::DbHolder;
using orvandi::testing::FakeUi;
using orvandi::testing::flushDeletes;
using orvandi::testing::ModalDriver;
using orvandi::testing::readAll;
using orvandi::testing::unloadAllForms;

namespace {

class CleanUpWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        db.db().BeginTrans();
        db.nazione(380, "Italia").city(380, "Roma", -0.8323, 41.9028, 380, 380);
        db.fuso(380, 1893, 11, 1, "-01", "00").fuso(7, 1900, 1, 1, "00", "00").fuso(7, 1910, 1, 1, "01", "00");
        db.fuso(7, 1920, 1, 1, "02", "00").fuso(6, 1900, 1, 1, "00", "00").fuso(12000, 1900, 1, 1, "00", "00");
        db.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(9, 1980, 1, 1, 0, 0, 0, 0);
        db.db().CommitTrans();
        db.close();
        avvio.PercorsoDB = QString::fromStdString(db.path());
        avvio.ImpostazioniIni.OrdineDB = "N";
        avvio.TemaPrincipale.Stato = "Italia";
        avvio.TemaPrincipale.City = "Roma";
        ui.setAutoOk(true);
        forms::get<frmMainSelvane>();
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
    }
    bool hasIndex(const char* index) { return Database(db.path()).HasIndex("AllCity", index); }
    long count(const std::string& sql) { return static_cast<long>(Database(db.path()).Query(sql).at(0).at(0).toInt()); }
    FakeUi ui;
    FixtureDb db;
};

TEST_F(CleanUpWindow, ZoneCodesFromTheMenuListedDeletedAndLeft) {
    forms::get<frmMainSelvane>().menuItem("mnuFilDbPilFusi")->click();
    flushDeletes();
    frmPulizia* f = forms::find<frmPulizia>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Selvane - Pulizia Fusi");
    EXPECT_EQ(avvio.ModoPulizia, 1);
    EXPECT_FALSE(forms::isLoaded<frmMainSelvane>());
    ASSERT_EQ(f->List1->ListCount(), 2);
    EXPECT_EQ(f->List1->List(0), " 7");
    EXPECT_EQ(f->List1->List(1), " 6");
    EXPECT_TRUE(f->List1->Selected(0));
    EXPECT_EQ(f->Text1->Text(), "6  Righe esaminate - (2 Codici da Eliminare)");
    EXPECT_TRUE(hasIndex("IndFusi"));
    // Code 6 deselected keeps its row.
    f->List1->setSelected(1, false);
    f->Command1->click();
    EXPECT_EQ(f->Text1->Text(), "3  Righe Eliminate da Fusi");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fusi WHERE cFusi = 6"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fusi WHERE cFusi = 7"), 0);
    f->Command1->click();
    EXPECT_EQ(f->Text1->Text(), "0  Righe Eliminate da Fusi");
    // "&Esci": no index, the main window loaded anew.
    f->Command2->click();
    flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmPulizia>());
    EXPECT_FALSE(hasIndex("IndFusi"));
    ASSERT_TRUE(forms::isLoaded<frmMainSelvane>());
    EXPECT_TRUE(forms::find<frmMainSelvane>()->isVisible());
}

TEST_F(CleanUpWindow, SummerTimeCodesLeftByTheCloseBox) {
    forms::get<frmMainSelvane>().menuItem("mnuFilDbPulEst")->click();
    flushDeletes();
    frmPulizia* f = forms::find<frmPulizia>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Selvane - Pulizia Estive");
    EXPECT_EQ(f->Text1->Text(), "2  Righe esaminate (1 Codici da eliminare)");
    EXPECT_TRUE(hasIndex("IndEstive"));
    f->close();
    flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmPulizia>());
    EXPECT_FALSE(hasIndex("IndEstive"));
    EXPECT_TRUE(forms::isLoaded<frmMainSelvane>());
}

TEST_F(CleanUpWindow, CompactionRefusedThenDone) {
    const QString path = QString::fromStdString(db.path());
    forms::get<frmMainSelvane>().menuItem("mnuFilDbCt")->click();
    flushDeletes();
    frmPulizia* f = forms::find<frmPulizia>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(forms::isLoaded<frmMainSelvane>());
    EXPECT_FALSE(f->List1->Visible());
    EXPECT_TRUE(f->Text2->Visible());
    EXPECT_TRUE(f->Text2->Text().contains("Deframmentazione del Database"));
    const QByteArray original = readAll(path);

    // The editor open: asked to close it first.
    forms::get<frmDbEdit>();
    ui.clearCalls();
    f->Command1->click();
    EXPECT_EQ(ui.messages().at(0).title, "Selvane - Db Compact");
    Unload(forms::get<frmDbEdit>());
    flushDeletes();
    EXPECT_EQ(readAll(path), original);

    // Done: compacted where it stands, nothing beside it, the window gone,
    // the main window back.
    ui.clearCalls();
    f->Command1->click();
    flushDeletes();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(forms::isLoaded<frmPulizia>());
    EXPECT_EQ(QDir(QString::fromStdString(db.folder())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(path).fileName()});
    ASSERT_TRUE(forms::isLoaded<frmMainSelvane>());
    EXPECT_EQ(forms::find<frmMainSelvane>()->Data1->Recordset().Fields("City").toText(), "Roma");
}

// A window of Vek with the archives in its grid holds the file open: the
// compaction says to close that window, as for the editor, and touches
// nothing; once it is closed, the compaction goes through.
TEST_F(CleanUpWindow, CompactionRefusedWhileAnArchiveWindowHoldsTheFileNamesIt) {
    const QString path = QString::fromStdString(db.path());
    {
        Database archivi(db.path());
        CreaTabellaArchivio(archivi, "Amici");
    }
    forms::get<frmMainSelvane>().menuItem("mnuFilDbCt")->click();
    flushDeletes();
    frmPulizia* f = forms::find<frmPulizia>();
    ASSERT_NE(f, nullptr);
    forms::get<frmImpTnVek>();
    const QByteArray original = readAll(path);
    ui.clearCalls();
    f->Command1->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Selvane - Db Compact");
    EXPECT_EQ(ui.messages()[0].text,
              "Chiudere prima la finestra \"Vek - Importa Temi da Archivio\",\r\npoi ripetere la compattazione.\r\n");
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(forms::isLoaded<frmPulizia>());
    EXPECT_EQ(readAll(path), original);

    Unload(forms::get<frmImpTnVek>());
    flushDeletes();
    ui.clearCalls();
    f->Command1->click();
    flushDeletes();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(forms::isLoaded<frmPulizia>());
}

// A disk that refuses a flush of the compaction, one at a time, the last
// (after the engine's commit) included: never "Fine!"; told as not done,
// or, after the commit, as not confirmed; the window stays.
TEST_F(CleanUpWindow, CompactionWhoseFlushFailsIsNeverToldDone) {
    forms::get<frmMainSelvane>().menuItem("mnuFilDbCt")->click();
    flushDeletes();
    frmPulizia* f = forms::find<frmPulizia>();
    ASSERT_NE(f, nullptr);
    QStringList told;
    orvandi::testing::eachFlushFailing(
        49,
        [&] {
            ui.clearCalls();
            f->Command1->click();
            flushDeletes();
        },
        [&](bool failed) {
            if (!failed) return;
            ASSERT_TRUE(forms::isLoaded<frmPulizia>());
            EXPECT_FALSE(f->Text1->Text().contains("Fine!"));
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Critical);
            told << ui.messages()[0].text.section("\r\n", 0, 0);
        });
    if (HasFatalFailure()) return;
    EXPECT_FALSE(forms::isLoaded<frmPulizia>());
    EXPECT_TRUE(told.contains("Operazione NON eseguita:"));
    EXPECT_EQ(told.last(), "Compattazione NON confermata:");
}

// A disk too full for the compaction: told in Italian as a full disk,
// naming the file; the file as it was and nothing beside it; the window
// stays.
TEST_F(CleanUpWindow, CompactionOnAFullDiskIsToldAndLeavesNothing) {
    const QString path = QString::fromStdString(db.path());
    forms::get<frmMainSelvane>().menuItem("mnuFilDbCt")->click();
    flushDeletes();
    frmPulizia* f = forms::find<frmPulizia>();
    ASSERT_NE(f, nullptr);
    const QByteArray original = readAll(path);
    ui.clearCalls();
    {
        orvandi::testing::FullDisk full(static_cast<rlim_t>(original.size() / 4));
        f->Command1->click();
    }
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Selvane - Pulizia");
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(ui.messages()[0].text.contains(QString::fromStdString(
        dbErrorText(dberr::DiskFull, std::filesystem::canonical(db.path()).string()))))
        << ui.messages()[0].text.toStdString();
    EXPECT_FALSE(ui.messages()[0].text.contains("disk is full"));
    EXPECT_TRUE(forms::isLoaded<frmPulizia>());
    EXPECT_EQ(readAll(path), original);
    EXPECT_EQ(QDir(QString::fromStdString(db.folder())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(path).fileName()});
}

// Another process in a transaction on the file: the compaction is refused
// with the in-use message, the window stays, the file is untouched; once
// the other process has finished, the compaction goes through.
TEST_F(CleanUpWindow, CompactionRefusedWhileAnotherProcessHoldsTheFile) {
    const QString path = QString::fromStdString(db.path());
    forms::get<frmMainSelvane>().menuItem("mnuFilDbCt")->click();
    flushDeletes();
    frmPulizia* f = forms::find<frmPulizia>();
    ASSERT_NE(f, nullptr);
    DbHolder other(db.path());
    ASSERT_TRUE(other.run("BEGIN; SELECT count(*) FROM Fusi").ok);
    const QByteArray original = readAll(path);
    ui.clearCalls();
    f->Command1->click();
    flushDeletes();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Selvane - Pulizia");
    EXPECT_TRUE(ui.messages()[0].text.contains("Operazione NON eseguita:"));
    EXPECT_TRUE(ui.messages()[0].text.contains(QString::fromStdString(
        dbErrorText(dberr::FileInUse, std::filesystem::canonical(db.path()).string()))));
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(forms::isLoaded<frmPulizia>());
    EXPECT_EQ(f->Text1->Text(), "");
    EXPECT_EQ(readAll(path), original);
    EXPECT_TRUE(other.run("COMMIT").ok);
    other.close();

    f->Command1->click();
    flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmPulizia>());
    ASSERT_TRUE(forms::isLoaded<frmMainSelvane>());
    EXPECT_EQ(forms::find<frmMainSelvane>()->Data1->Recordset().Fields("City").toText(), "Roma");
}

// A user's round: the summer-time history of the current city with a new
// row, orphan codes cleaned, the file compacted, the main window back.
TEST_F(CleanUpWindow, FromTheMenuAHistoryRowThenCleanUpAndCompaction) {
    frmMainSelvane& main = forms::get<frmMainSelvane>();
    main.Text5->setText("1981");
    ModalDriver driver;
    driver.whenShown<frmFusiEstive>([](frmFusiEstive& h) {
        EXPECT_EQ(h.Caption(), "Selvane - Estive di   Italia - Roma");
        h.Text17->setText("29");
        h.Text8->setText("3");
        h.Text6->setText("2");
        h.Text22->setText("1");
        h.Command1->click();
        EXPECT_EQ(h.List1->ListCount(), 2);
        h.Command2->click();
    });
    main.menuItem("mnuZE")->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Estive WHERE cEst = 380 AND Anno = 1981"), 1);

    forms::get<frmMainSelvane>().menuItem("mnuFilDbPilFusi")->click();
    flushDeletes();
    forms::find<frmPulizia>()->Command1->click();
    forms::find<frmPulizia>()->Command2->click();
    flushDeletes();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fusi"), 2);

    forms::get<frmMainSelvane>().menuItem("mnuFilDbCt")->click();
    flushDeletes();
    forms::find<frmPulizia>()->Command1->click();
    flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmPulizia>());
    ASSERT_TRUE(forms::isLoaded<frmMainSelvane>());
    EXPECT_EQ(forms::find<frmMainSelvane>()->Data1->Recordset().Fields("City").toText(), "Roma");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Estive"), 3);
}

// How the window looks in the orphan-code mode and in the compaction mode:
// the controls of the mode shown, inside the window and clear of one
// another, and their texts whole (the status line, the wrapped note, the
// compaction's report without scrolling).
TEST_F(CleanUpWindow, EachModeShowsItsControlsWholeAndApart) {
    for (const char* voce : {"mnuFilDbPilFusi", "mnuFilDbCt"}) {
        forms::get<frmMainSelvane>().menuItem(voce)->click();
        flushDeletes();
        frmPulizia* f = forms::find<frmPulizia>();
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->Caption().toStdString());
        QCoreApplication::processEvents();
        keepShot(f->grab(), QString("frmPulizia_%1.png").arg(avvio.ModoPulizia));

        const bool compatta = avvio.ModoPulizia == 3;
        const std::vector<QWidget*> attesi =
            compatta ? std::vector<QWidget*>{f->Text2, f->Text1, f->Command1, f->Command2}
                     : std::vector<QWidget*>{f->List1, f->Text1, f->Label1, f->Command1, f->Command2};
        std::vector<QWidget*> visti;
        for (QWidget* w : {static_cast<QWidget*>(f->List1), static_cast<QWidget*>(f->Text2),
                           static_cast<QWidget*>(f->Text1), static_cast<QWidget*>(f->Label1),
                           static_cast<QWidget*>(f->Command1), static_cast<QWidget*>(f->Command2)})
            if (w->isVisible()) visti.push_back(w);
        EXPECT_EQ(visti, attesi);
        for (QWidget* w : visti) {
            EXPECT_TRUE(f->client()->rect().contains(w->geometry())) << w->objectName().toStdString();
            for (QWidget* altro : visti) {
                if (altro != w) {
                    EXPECT_FALSE(w->geometry().intersects(altro->geometry()))
                        << w->objectName().toStdString() << " over " << altro->objectName().toStdString();
                }
            }
        }
        EXPECT_LE(f->Text1->fontMetrics().horizontalAdvance(f->Text1->Text()), f->Text1->width())
            << f->Text1->Text().toStdString();
        if (compatta) {
            EXPECT_FALSE(f->Text2->toPlainText().trimmed().isEmpty());
            EXPECT_EQ(f->Text2->verticalScrollBar()->maximum(), 0);
        } else {
            EXPECT_LE(f->Label1->heightForWidth(f->Label1->width()), f->Label1->height());
        }
        f->Command2->click();
        flushDeletes();
    }
}

}  // namespace
