// The settings dialog in settings mode (opened from the Selvane window),
// its browse buttons and its Ok; the first-time mode runs in StartupTest.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "9_selvane/frmInputIni.h"
#include "9_selvane/ProgramEnd.h"
#include "9_selvane/SettingsFile.h"
#include "3_shared/StartupState.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/TestFiles.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/Paths.h"

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;
using orvandi::testing::readAll;
using orvandi::testing::settingsRecord;
using orvandi::testing::unloadAllForms;
using orvandi::testing::writeFile;

namespace {

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        resetStartupState();
        resetProgramEnd();
        startup.PercorsoIni = dir.filePath("Orvandi.ini");
        startup.PercorsoDB = "/srv/geo/Orvandi.Mdb";
        startup.PercorsoAstrolog = "/opt/astro/astrolog ";
        stored = settingsRecord("/srv/geo/Orvandi.Mdb", "/opt/astro/astrolog", "Italy", "Padova", "C");
        writeFile(startup.PercorsoIni, stored);
        startup.ImpostazioniIni = readSettingsRecord(startup.PercorsoIni);

        other = dir.filePath("other.mdb");
        writeFile(other);
        exe = dir.filePath("astrolog");
        writeFile(exe, {}, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        plain = dir.filePath("notes.txt");
        writeFile(plain, {}, QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override {
        unloadAllForms();
        resetStartupState();
        resetProgramEnd();
    }

    QTemporaryDir dir;
    QByteArray stored;
    QString other, exe, plain;
};

}  // namespace

TEST_F(SettingsDialog, OpensFilledFromTheSettingsInUseAndOkStoresAllFiveFields) {
    FakeUi fake;
    fake.answerOpen(other).answerOpen(exe);
    ModalDriver driver;
    driver.whenShown<frmInputIni>([&](frmInputIni& f) {
        EXPECT_EQ(f.Caption(), "Selvane - Confgurazione prima volta/First time");
        EXPECT_EQ(f.TextDB->Text(), "/srv/geo/Orvandi.Mdb");
        EXPECT_EQ(f.TextExe->Text(), "/opt/astro/astrolog ");
        EXPECT_EQ(f.TextNaz->Text(), "Italy" + QString(33, ' '));  // all 38 characters
        EXPECT_EQ(f.TextCity->Text(), "Padova" + QString(24, ' '));
        EXPECT_TRUE(f.OptCity->Value());
        EXPECT_FALSE(f.TextDB->Enabled());
        EXPECT_FALSE(f.TextExe->Enabled());
        f.CmdDB->click();
        f.CmdExe->click();
        EXPECT_EQ(f.TextDB->Text(), other);
        EXPECT_EQ(f.TextExe->Text(), exe + " ");
        f.TextNaz->setText("Repubblica Democratica Popolare di Corea del Nord");  // 49 characters
        f.TextCity->setText("Llanfairpwllgwyngyllgogerychwyrndrobwll");
        f.OptNazioni->setValue(true);
        f.CmdOk->click();
    });
    openSettingsDialog();
    EXPECT_FALSE(forms::isLoaded<frmInputIni>());
    EXPECT_FALSE(programEnded());
    EXPECT_EQ(readAll(startup.PercorsoIni),
              settingsRecord(other, exe, "Repubblica Democratica Popolare di Cor", "Llanfairpwllgwyngyllgogerychwy", "N"));
    EXPECT_EQ(startup.ImpostazioniIni.OrdineDB.str(), "N");

    // The browse dialogs: titles, filters (the executable's in its Linux form).
    ASSERT_EQ(fake.calls().size(), 2u);
    EXPECT_EQ(fake.calls()[0].title, "Selvane - Cerca DataBase");
    EXPECT_EQ(qtFileFilter(fake.calls()[0].filter), "DataBase formato Access (*.mdb);;Tutti i file (*)");
    // The folders in use are gone: the program folder and the home folder.
    EXPECT_EQ(fake.calls()[0].initialDir, programFolder());
    EXPECT_EQ(fake.calls()[1].initialDir, QDir::homePath());
    EXPECT_EQ(fake.calls()[1].title, "Selvane - Cerca Astrolog.Exe");
    EXPECT_EQ(qtFileFilter(fake.calls()[1].filter), "File Eseguibili (*)");
}

TEST_F(SettingsDialog, BrowsedPathHoldsUntilTheEndButEsciStoresNothing) {
    FakeUi fake;
    fake.answerOpen(other).cancelOpen();
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& f) {
        f.CmdDB->click();
        f.CmdDB->click();  // starts in the folder of the file just chosen
        f.cmdEsci->click();
    });
    openSettingsDialog();
    EXPECT_EQ(fake.calls()[1].initialDir, dir.path());
    EXPECT_EQ(startup.PercorsoDB, other);
    EXPECT_EQ(readAll(startup.PercorsoIni), stored);
    EXPECT_FALSE(programEnded());  // settings mode: Esci only closes
    EXPECT_FALSE(forms::isLoaded<frmInputIni>());
}

TEST_F(SettingsDialog, CancelledOrUnsuitableChoicesChangeNothing) {
    FakeUi fake;
    fake.cancelOpen().cancelOpen().answerOpen(plain).answerMessage(vbOK).answerOpen(dir.filePath("gone.mdb"));
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& f) {
        f.CmdDB->click();
        f.CmdExe->click();
        f.CmdExe->click();  // a file that is not executable
        f.CmdDB->click();   // a file that does not exist
        EXPECT_EQ(f.TextDB->Text(), "/srv/geo/Orvandi.Mdb");
        EXPECT_EQ(f.TextExe->Text(), "/opt/astro/astrolog ");
        f.cmdEsci->click();
    });
    openSettingsDialog();
    EXPECT_EQ(startup.PercorsoDB, "/srv/geo/Orvandi.Mdb");
    EXPECT_EQ(startup.PercorsoAstrolog, "/opt/astro/astrolog ");
    const auto messages = fake.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("non è un programma eseguibile"));
    EXPECT_TRUE(messages[0].text.contains(plain));
}

TEST_F(SettingsDialog, AnOrderingOtherThanCOrNIsKeptWhenNoOptionIsChosen) {
    startup.ImpostazioniIni.OrdineDB = "X";
    QFile f(startup.PercorsoIni);
    f.open(QIODevice::ReadWrite);
    f.seek(324);
    f.write("X");
    f.close();
    FakeUi fake;
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& w) {
        EXPECT_FALSE(w.OptCity->Value());
        EXPECT_FALSE(w.OptNazioni->Value());
        w.CmdOk->click();
    });
    openSettingsDialog();
    EXPECT_EQ(readAll(startup.PercorsoIni).at(324), 'X');
}

TEST_F(SettingsDialog, ChoosingAnotherExecutableIsStoredAndMakesTheNextStartAsk) {
    const QString tool = dir.filePath("astrolog-gui");
    writeFile(tool, {}, QFile::ReadOwner | QFile::ExeOwner);
    FakeUi fake;
    fake.answerOpen(tool);
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& f) {
        f.CmdExe->click();
        f.CmdOk->click();
    });
    openSettingsDialog();
    EXPECT_EQ(startup.PercorsoAstrolog, tool + " ");
    EXPECT_EQ(readSettingsRecord(startup.PercorsoIni).FileAstrolog.trimmed(), tool.toStdString());
    EXPECT_FALSE(settingsUsable(readSettingsRecord(startup.PercorsoIni)));
}

TEST_F(SettingsDialog, APathLongerThanItsFieldIsStoredCutAndUsedWholeUntilTheEnd) {
    const QString folder = dir.filePath(QString(120, 'p'));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString longDb = folder + "/Orvandi.Mdb";
    writeFile(longDb);
    ASSERT_GT(longDb.size(), 128);
    FakeUi fake;
    fake.answerOpen(longDb);
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& w) {
        w.CmdDB->click();
        w.CmdOk->click();
    });
    openSettingsDialog();
    EXPECT_EQ(startup.PercorsoDB, longDb);
    const QByteArray bytes = readAll(startup.PercorsoIni);
    ASSERT_EQ(bytes.size(), 325);
    EXPECT_EQ(bytes.left(128), longDb.left(128).toUtf8());
    EXPECT_FALSE(settingsUsable(readSettingsRecord(startup.PercorsoIni)));  // the next start asks again
}

// A path holding a character that the record's code page lacks would be
// stored as another path: Ok refuses it, naming the character, and the
// dialog stays open with the file as it was. Characters the code page has
// ("à", "€") are stored as they stand.
TEST_F(SettingsDialog, APathWithACharacterTheRecordCannotHoldIsRefused) {
    struct Case {
        const char* folder;
        bool database;      // the database's path, else Astrolog's
        const char* names;  // the character told; empty: stored
    } cases[] = {
        {"Документы", true, "\"Д\" (U+0414)"},
        {"數據", true, "\"數\" (U+6578)"},
        {"astro 🜁", false, "\"🜁\" (U+1F701)"},
        {"Città €", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = dir.filePath(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString chosen = folder + (c.database ? "/Orvandi.Mdb" : "/astrolog");
        writeFile(chosen, {}, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(startup.PercorsoIni, stored);
        FakeUi fake;
        fake.setAutoOk(true);
        fake.answerOpen(chosen);
        ModalDriver driver;
        bool stillOpen = false;
        driver.whenShown<frmInputIni>([&](frmInputIni& f) {
            (c.database ? f.CmdDB : f.CmdExe)->click();
            f.CmdOk->click();
            stillOpen = f.Visible();
            if (stillOpen) f.cmdEsci->click();
        });
        openSettingsDialog();
        if (*c.names) {
            EXPECT_TRUE(stillOpen);
            ASSERT_EQ(fake.messages().size(), 1u);
            EXPECT_EQ(fake.messages()[0].title, "Selvane - Impostazioni");
            EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Warning);
            EXPECT_TRUE(fake.messages()[0].text.contains(QString::fromUtf8(c.names))) << fake.messages()[0].text.toStdString();
            EXPECT_TRUE(fake.messages()[0].text.contains(chosen));
            EXPECT_EQ(readAll(startup.PercorsoIni), stored);
        } else {
            EXPECT_FALSE(stillOpen);
            EXPECT_TRUE(fake.messages().empty());
            EXPECT_EQ(QString::fromStdString(readSettingsRecord(startup.PercorsoIni).FileDB.trimmed()), chosen);
        }
        startup.PercorsoDB = "/srv/geo/Orvandi.Mdb";
        startup.PercorsoAstrolog = "/opt/astro/astrolog ";
    }
}
