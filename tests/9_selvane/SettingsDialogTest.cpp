// The settings dialog in settings mode (opened from the Selvane window),
// its browse buttons and its Ok; the first-time mode runs in StartupTest.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "9_selvane/frmInputIni.h"
#include "9_selvane/FineProgramma.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/TestFiles.h"
#include "fixtures/UserClick.h"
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
        resetStatoAvvio();
        resetFineProgramma();
        avvio.PercorsoIni = dir.filePath("Orvandi.ini");
        avvio.PercorsoDB = "/srv/geo/Orvandi.Mdb";
        avvio.PercorsoAstrolog = "/opt/astro/astrolog ";
        stored = settingsRecord("/srv/geo/Orvandi.Mdb", "/opt/astro/astrolog", "Italy", "Padova", "C");
        writeFile(avvio.PercorsoIni, stored);
        avvio.ImpostazioniIni = leggiRecordImpostazioni(avvio.PercorsoIni);

        other = dir.filePath("other.mdb");
        writeFile(other);
        exe = dir.filePath("astrolog");
        writeFile(exe, {}, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        plain = dir.filePath("notes.txt");
        writeFile(plain, {}, QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetFineProgramma();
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
    apriFinestraImpostazioni();
    EXPECT_FALSE(forms::isLoaded<frmInputIni>());
    EXPECT_FALSE(programmaTerminato());
    EXPECT_EQ(readAll(avvio.PercorsoIni), settingsRecord(other, exe, "Repubblica Democratica Popolare di Cor",
                                                         "Llanfairpwllgwyngyllgogerychwy", "N"));
    EXPECT_EQ(avvio.ImpostazioniIni.OrdineDB.str(), "N");

    // The browse dialogs: titles, filters (the executable's in its Linux form).
    ASSERT_EQ(fake.calls().size(), 2u);
    EXPECT_EQ(fake.calls()[0].title, "Selvane - Cerca DataBase");
    EXPECT_EQ(qtFileFilters(fake.calls()[0].filter),
              QStringList({"DataBase formato Access (*.mdb)", "Tutti i file (*)"}));
    // The folders in use are gone: the program folder and the home folder.
    EXPECT_EQ(fake.calls()[0].initialDir, programFolder());
    EXPECT_EQ(fake.calls()[1].initialDir, QDir::homePath());
    EXPECT_EQ(fake.calls()[1].title, "Selvane - Cerca Astrolog.Exe");
    EXPECT_EQ(qtFileFilters(fake.calls()[1].filter), QStringList{"File Eseguibili (*)"});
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
    apriFinestraImpostazioni();
    EXPECT_EQ(fake.calls()[1].initialDir, dir.path());
    EXPECT_EQ(avvio.PercorsoDB, other);
    EXPECT_EQ(readAll(avvio.PercorsoIni), stored);
    EXPECT_FALSE(programmaTerminato());  // settings mode: Esci only closes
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
    apriFinestraImpostazioni();
    EXPECT_EQ(avvio.PercorsoDB, "/srv/geo/Orvandi.Mdb");
    EXPECT_EQ(avvio.PercorsoAstrolog, "/opt/astro/astrolog ");
    const auto messages = fake.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("non è un programma eseguibile"));
    EXPECT_TRUE(messages[0].text.contains(plain));
}

TEST_F(SettingsDialog, AnOrderingOtherThanCOrNIsKeptWhenNoOptionIsChosen) {
    avvio.ImpostazioniIni.OrdineDB = "X";
    QFile f(avvio.PercorsoIni);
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
    apriFinestraImpostazioni();
    EXPECT_EQ(readAll(avvio.PercorsoIni).at(324), 'X');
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
    apriFinestraImpostazioni();
    EXPECT_EQ(avvio.PercorsoAstrolog, tool + " ");
    EXPECT_EQ(leggiRecordImpostazioni(avvio.PercorsoIni).FileAstrolog.trimmed(), tool.toStdString());
    EXPECT_FALSE(impostazioniUsabili(leggiRecordImpostazioni(avvio.PercorsoIni)));
}

// A path that the record cannot hold as it stands would be stored as
// another path: a character its code page lacks (stored as "?"), more than
// its 128 characters (stored cut). Ok refuses it, saying why, and the dialog
// stays open with the file as it was; the path browsed is in use all the
// same until the program ends. Characters the code page has ("à", "€") and
// a path of exactly 128 characters are stored as they stand.
TEST_F(SettingsDialog, APathTheRecordCannotHoldIsRefusedSayingWhy) {
    struct Case {
        const char* folder;  // the chosen file's folder; with `length`, filled with "p" up to it
        int length;          // the whole path's length in characters; 0: as it comes
        bool database;       // the database's path, else Astrolog's
        const char* says;    // in the message; empty: stored
    } cases[] = {
        {"Документы", 0, true, "il carattere \"Д\" (U+0414)"},
        {"數據", 0, true, "il carattere \"數\" (U+6578)"},
        {"astro 🜁", 0, false, "il carattere \"🜁\" (U+1F701)"},
        {"Łódź", 0, true, "il carattere \"Ł\" (U+0141)"},
        {"Kırşehir", 0, false, "il carattere \"ı\" (U+0131)"},
        {"Città €", 0, true, ""},
        {"", 129, true, "è lungo 129 caratteri, ma il file delle impostazioni ne conserva al massimo 128"},
        {"", 129, false, "è lungo 129 caratteri"},
        {"", 128, true, ""},
    };
    // The long paths lie outside the program folder, where none is stored
    // relative to it.
    QTemporaryDir outside;
    for (const Case& c : cases) {
        const QString file = c.database ? "/Orvandi.Mdb" : "/astrolog";
        QString folder = c.length > 0 ? outside.filePath(QString::fromUtf8(c.folder) + "p")
                                      : dir.filePath(QString::fromUtf8(c.folder));
        if (c.length > 0) folder += QString(c.length - static_cast<int>(folder.size() + file.size()), 'p');
        const QString chosen = folder + file;
        SCOPED_TRACE(chosen.toStdString());
        if (c.length > 0) {
            ASSERT_EQ(chosen.size(), c.length);
        }
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(chosen, {}, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(avvio.PercorsoIni, stored);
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
        apriFinestraImpostazioni();
        EXPECT_EQ(c.database ? avvio.PercorsoDB : avvio.PercorsoAstrolog, chosen + (c.database ? "" : " "));
        if (*c.says) {
            EXPECT_TRUE(stillOpen);
            ASSERT_EQ(fake.messages().size(), 1u);
            EXPECT_EQ(fake.messages()[0].title, "Selvane - Impostazioni");
            EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Warning);
            EXPECT_TRUE(fake.messages()[0].text.contains(QString::fromUtf8(c.says))) << fake.messages()[0].text.toStdString();
            EXPECT_TRUE(fake.messages()[0].text.contains(c.database ? "percorso del database" : "percorso di Astrolog"));
            EXPECT_TRUE(fake.messages()[0].text.contains(chosen));
            EXPECT_EQ(readAll(avvio.PercorsoIni), stored);
        } else {
            EXPECT_FALSE(stillOpen);
            EXPECT_TRUE(fake.messages().empty());
            EXPECT_EQ(QString::fromStdString(leggiRecordImpostazioni(avvio.PercorsoIni).FileDB.trimmed()), chosen);
        }
        avvio.PercorsoDB = "/srv/geo/Orvandi.Mdb";
        avvio.PercorsoAstrolog = "/opt/astro/astrolog ";
    }
}

// A database in the program folder, whose name the record cannot hold
// whole, is stored by its path relative to that folder, which start-up
// reads it against; one outside the program folder is refused.
TEST_F(SettingsDialog, ADatabaseInAProgramFolderOfAnyNameIsStoredRelativeToIt) {
    const QString program = dir.filePath(QString::fromUtf8("Αστρολογία"));
    ASSERT_TRUE(QDir().mkpath(program + "/dati"));
    avvio.PercorsoIni = program + "/Orvandi.ini";
    writeFile(avvio.PercorsoIni, stored);
    const QString inside = program + "/dati/Orvandi.Mdb";
    const QString outside = dir.filePath(QString::fromUtf8("Αστρο/Orvandi.Mdb"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QString::fromUtf8("Αστρο"))));
    writeFile(inside);
    writeFile(outside);
    FakeUi fake;
    fake.setAutoOk(true);
    fake.answerOpen(outside).answerOpen(inside);
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& f) {
        f.CmdDB->click();
        f.CmdOk->click();  // refused: outside the program folder
        f.CmdDB->click();
        f.CmdOk->click();
    });
    apriFinestraImpostazioni();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.contains(outside));
    EXPECT_FALSE(forms::isLoaded<frmInputIni>());
    EXPECT_EQ(leggiRecordImpostazioni(avvio.PercorsoIni).FileDB.trimmed(), "dati/Orvandi.Mdb");
    EXPECT_EQ(avvio.PercorsoDB, inside);
}

// By keys alone: Enter in a box is Ok and stores what was typed, Escape is
// Esci and stores nothing.
TEST_F(SettingsDialog, EnterIsOkAndEscapeIsEsci) {
    for (Qt::Key tasto : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(tasto == Qt::Key_Escape ? "Escape" : "Enter");
        ModalDriver driver;
        driver.whenShown<frmInputIni>([tasto](frmInputIni& f) {
            orvandi::testing::retype(f.TextCity, "Venezia");
            QTest::keyClick(f.TextCity, tasto);
        });
        apriFinestraImpostazioni();
        EXPECT_FALSE(forms::isLoaded<frmInputIni>());
        EXPECT_FALSE(programmaTerminato());
        EXPECT_EQ(readAll(avvio.PercorsoIni),
                  tasto == Qt::Key_Escape
                      ? stored
                      : settingsRecord("/srv/geo/Orvandi.Mdb", "/opt/astro/astrolog", "Italy", "Venezia", "C"));
    }
}
