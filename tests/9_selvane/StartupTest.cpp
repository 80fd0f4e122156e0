// Start-up (Main) through its branches, with the dialogs scripted: missing,
// empty and usable settings files, the first-time dialog, paths that cannot
// be used (told before the dialog), a settings file that cannot be written,
// a new installation in a folder named in any letters.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "9_selvane/frmInputIni.h"
#include "9_selvane/frmMainSelvane.h"
#include "3_shared/frmUrano.h"
#include "9_selvane/modOrvandi.h"
#include "9_selvane/FineProgramma.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Primitive.h"
#include "fixtures/DbHolder.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/KilledWrite.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/OrdinaryUser.h"
#include "fixtures/TestFiles.h"
#include "2_platform/Clock.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;
using orvandi::testing::readAll;
using orvandi::testing::settingsRecord;
using orvandi::testing::UiCall;
using orvandi::testing::UiCallKind;
using orvandi::testing::unloadAllForms;
using orvandi::testing::writeFile;

namespace {

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        cwd = QDir::currentPath();
        resetStatoAvvio();
        resetStatoVek();
        resetFineProgramma();
        ini = program.filePath("Orvandi.ini");
        db.nazione(380, "Italia").city(380, "Padova", -0.79, 45.4, 380, 380);
        // Zone and summer-time rows, so that the Selvane window imports the
        // default city without asking for its zone history.
        db.fuso(380, 1900, 1, 1, "-01", "00").estiva(380, 1900, 1, 1, 0, 0, 0, 0);
        db.close();
        dbPath = QString::fromStdString(db.path());
        QDir(tools.path()).mkdir("bin");
        astrolog = tools.filePath("bin/astrolog");
        writeFile(astrolog, "#!/bin/sh\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
    void TearDown() override { undoTheStart(); }
    // The windows unloaded, the working folder and the program's state as
    // before a start.
    void undoTheStart() {
        unloadAllForms();
        QDir::setCurrent(cwd);
        resetStatoAvvio();
        resetStatoVek();
        resetFineProgramma();
    }

    void writeIni(const QByteArray& bytes) { writeFile(ini, bytes); }
    // The settings dialog, when it shows, answered by choosing the fixture's
    // database and Ok; every message answered Ok.
    void okWithTheDatabaseChosen(FakeUi& fake, ModalDriver& driver) {
        fake.setAutoOk(true);
        fake.answerOpen(dbPath);
        driver.whenShown<frmInputIni>([](frmInputIni& f) {
            f.CmdDB->click();
            f.CmdOk->click();
        });
    }
    // Start-up went through to the Selvane window.
    void expectStarted() {
        EXPECT_FALSE(programmaTerminato());
        ASSERT_TRUE(forms::isLoaded<frmMainSelvane>());
        EXPECT_TRUE(forms::get<frmMainSelvane>().Visible());
        EXPECT_FALSE(forms::isLoaded<frmUrano>());
        EXPECT_FALSE(forms::isLoaded<frmInputIni>());
        EXPECT_FALSE(avvio.DatiConfermati);
    }
    void expectEnded() {
        EXPECT_TRUE(programmaTerminato());
        EXPECT_FALSE(forms::isLoaded<frmMainSelvane>());
        EXPECT_FALSE(forms::isLoaded<frmUrano>());
        EXPECT_FALSE(forms::isLoaded<frmInputIni>());
    }

    QString cwd;
    QTemporaryDir program;
    QTemporaryDir tools;
    FixtureDb db;
    QString ini, dbPath, astrolog;
};

}  // namespace

TEST_F(Startup, MissingFileIsAnnouncedCreatedAndTheFirstTimeDialogWritesAWholeRecord) {
    FakeUi fake;
    fake.answerMessage(vbOK).answerOpen(dbPath).answerOpen(astrolog);
    ModalDriver driver;
    driver.whenShown<frmInputIni>([&](frmInputIni& f) {
        // The dialog starts from its first-time texts, nation ordering selected.
        EXPECT_EQ(f.TextDB->Text(), "/.../Orvandi.Mdb");
        EXPECT_EQ(f.TextExe->Text(), "/.../astrolog ");
        EXPECT_EQ(f.TextNaz->Text(), "Italia");
        EXPECT_EQ(f.TextCity->Text(), "Padova");
        EXPECT_TRUE(f.OptNazioni->Value());
        EXPECT_TRUE(avvio.DatiConfermati);
        // The empty settings file already exists while the dialog runs.
        EXPECT_EQ(readAll(ini), QByteArray());
        f.CmdDB->click();
        f.CmdExe->click();
        f.OptCity->setValue(true);
        f.CmdOk->click();
    });
    avviaDa(program.path());

    ASSERT_GE(fake.calls().size(), 1u);
    const auto& first = fake.calls()[0];
    EXPECT_EQ(first.kind, UiCallKind::MessageBox);
    EXPECT_EQ(first.title, "Selvane - Avvio");
    EXPECT_EQ(first.text, "Assente il file Orvandi.ini\r\n\r\nCreazione file  Orvandi.ini\r\n");
    EXPECT_EQ(first.icon, MsgIcon::Information);
    EXPECT_EQ(fake.messages().size(), 1u);

    EXPECT_EQ(readAll(ini), settingsRecord(dbPath, astrolog, "Italia", "Padova", "C"));
    expectStarted();
    EXPECT_EQ(avvio.PercorsoIni, ini);
    EXPECT_EQ(avvio.PercorsoDB, dbPath);
    EXPECT_EQ(avvio.PercorsoAstrolog, astrolog + " ");
    EXPECT_EQ(avvio.CartellaAstrolog, tools.filePath("bin"));
    EXPECT_EQ(QDir::currentPath(), QDir(tools.filePath("bin")).canonicalPath());
    EXPECT_EQ(avvio.ImpostazioniIni.OrdineDB.str(), "C");
}

TEST_F(Startup, UsableSettingsStartWithoutDialogAndGiveTheStartValues) {
    // Names in other letter case, padded paths, default place of the file.
    const QString upperDb = QString::fromStdString(db.folder()) + "/ORVANDI.MDB";
    ASSERT_TRUE(QFile::rename(dbPath, upperDb));
    writeIni(settingsRecord("  " + upperDb, astrolog, "Italia", "Padova", "N"));
    FakeUi fake;
    // A winter afternoon, whenever the test runs.
    const ScopedMoment orologio([] { return QDateTime(QDate(2021, 1, 14), QTime(16, 45)); });

    avviaDa(program.path());
    expectStarted();
    EXPECT_TRUE(fake.calls().empty());

    EXPECT_EQ(avvio.PercorsoDB, upperDb);
    EXPECT_EQ(avvio.PercorsoAstrolog, astrolog + " ");
    EXPECT_EQ(avvio.CartellaAstrolog, tools.filePath("bin"));
    EXPECT_EQ(readAll(ini), settingsRecord("  " + upperDb, astrolog));  // start-up only reads

    const TipoTema& t = avvio.TemaPrincipale;
    EXPECT_EQ(t.Nome.str(), "Default Now " + std::string(18, ' '));
    EXPECT_EQ(t.Stato.trimmed(), "Italia");
    EXPECT_EQ(t.Stato.str().size(), 38u);
    EXPECT_EQ(t.City.trimmed(), "Padova");
    // The Selvane window imported the default city when it loaded: its
    // place, and its zone and summer time at this moment.
    EXPECT_DOUBLE_EQ(t.Lon, -0.79);
    EXPECT_DOUBLE_EQ(t.Lat, 45.4);
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 0);
    // The date and time of the clock.
    EXPECT_EQ(t.Day, GiornoGiuliano(2021, 1, 14));
    EXPECT_DOUBLE_EQ(t.OraL, 16.75);

    EXPECT_EQ(vek.JDRivoluzione, -1);
    EXPECT_EQ(vek.JDRivLunare2, -1);
    EXPECT_EQ(vek.TipoLuna, 1);
    EXPECT_EQ(vek.TipoLilith, 1);
}

TEST_F(Startup, EmptyFileOpensTheDialogSilentlyAndEsciEndsWithoutWriting) {
    writeIni(QByteArray());
    FakeUi fake;
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& f) { f.cmdEsci->click(); });
    avviaDa(program.path());
    EXPECT_TRUE(fake.calls().empty());
    expectEnded();
    EXPECT_EQ(readAll(ini), QByteArray());
}

TEST_F(Startup, CloseBoxOfTheFirstTimeDialogEndsTheProgramToo) {
    writeIni(QByteArray());
    FakeUi fake;
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& f) { f.close(); });
    avviaDa(program.path());
    expectEnded();
    EXPECT_EQ(readAll(ini), QByteArray());
}

// Astrolog is not installed: Ok with only the database chosen is accepted,
// saying that starting Astrolog will not work, and the program starts; so
// does every later start from the file written.
TEST_F(Startup, OkWithoutAstrologIsAcceptedSaysSoAndTheProgramStarts) {
    writeIni(QByteArray());
    FakeUi fake;
    ModalDriver driver;
    okWithTheDatabaseChosen(fake, driver);
    avviaDa(program.path());
    EXPECT_EQ(readAll(ini), settingsRecord(dbPath, ""));
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Selvane - Impostazioni");
    EXPECT_EQ(fake.messages()[0].text, TestoSenzaAstrolog());
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Information);
    expectStarted();
    EXPECT_EQ(avvio.CartellaAstrolog, "");
    EXPECT_EQ(QDir::currentPath(), QDir(program.path()).canonicalPath());

    // The next start: no dialog, no message.
    undoTheStart();
    fake.clearCalls();
    avviaDa(program.path());
    EXPECT_TRUE(fake.messages().empty());
    expectStarted();
    EXPECT_EQ(avvio.PercorsoDB, dbPath);
}

TEST_F(Startup, OkWithoutBrowsingStoresBlankPathsAndAsksAgainUntilThePathsAreChosen) {
    writeIni(QByteArray());
    FakeUi fake;
    fake.setAutoOk(true);
    fake.answerOpen(dbPath).answerOpen(astrolog);
    ModalDriver driver;
    driver.whenShown<frmInputIni>([](frmInputIni& f) { f.CmdOk->click(); });
    driver.whenShown<frmInputIni>([&](frmInputIni& f) {
        EXPECT_EQ(readAll(ini), settingsRecord("", ""));
        f.CmdDB->click();
        f.CmdExe->click();
        f.CmdOk->click();
    });
    avviaDa(program.path());
    // Ok says that Astrolog will not start, start-up that the database is missing.
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[0].text, TestoSenzaAstrolog());
    EXPECT_TRUE(fake.messages()[1].text.contains("Non è stato scelto il file del database"));
    EXPECT_FALSE(fake.messages()[1].text.contains("Astrolog"));
    EXPECT_EQ(fake.messages()[1].icon, MsgIcon::Warning);
    EXPECT_EQ(readAll(ini), settingsRecord(dbPath, astrolog));
    expectStarted();
}

TEST_F(Startup, DatabasesThatCannotBeUsedAreToldAndTheDialogOffered) {
    // A text file under the database's name, and a database without the
    // geographic tables.
    const QString notADb = program.filePath("Orvandi.Mdb");
    writeFile(notADb, "these are not the tables you are looking for\n");
    FixtureDb bare(FixtureDb::Tables::None, "Orvandi.Mdb");
    bare.close();
    struct Case {
        QString path;
        QString says;
    };
    const Case cases[] = {
        {program.filePath("gone/Orvandi.Mdb"), "non esiste"},
        {notADb, "non è un database"},
        {QString::fromStdString(bare.path()), "mancano le tabelle geografiche"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        writeIni(settingsRecord(c.path, astrolog, "Italia", "Roma", "C"));
        FakeUi fake;
        fake.setAutoOk(true);
        fake.answerOpen(dbPath);
        ModalDriver driver;
        driver.whenShown<frmInputIni>([&](frmInputIni& f) {
            // The paths in use and the stored place and ordering.
            EXPECT_EQ(f.TextDB->Text(), c.path);
            EXPECT_EQ(f.TextExe->Text(), astrolog + " ");
            EXPECT_EQ(f.TextNaz->Text().trimmed(), "Italia");
            EXPECT_EQ(f.TextCity->Text().trimmed(), "Roma");
            EXPECT_TRUE(f.OptCity->Value());
            f.CmdDB->click();
            f.CmdOk->click();
        });
        avviaDa(program.path());
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_TRUE(fake.messages()[0].text.contains(c.says)) << fake.messages()[0].text.toStdString();
        EXPECT_TRUE(fake.messages()[0].text.contains(c.path));
        expectStarted();
        EXPECT_EQ(readAll(ini), settingsRecord(dbPath, astrolog, "Italia", "Roma", "C"));
        undoTheStart();
    }
}

// A write killed midway leaves its journal beside the database, and the
// file is then made read-only: the start tells that, naming the journal,
// rather than calling the file no database of ours.
TEST_F(Startup, AHotJournalBesideAReadOnlyDatabaseIsToldAsSuch) {
    // The superuser may write any file: run as an ordinary user.
    if (orvandi::testing::ranAsOrdinaryUser()) return;
    FixtureDb killed;
    killed.db().Execute("CREATE TABLE Pesante (x BLOB)");
    killed.db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                        "INSERT INTO Pesante SELECT randomblob(1000) FROM n");
    killed.close();
    {
        // A cache too small for the change: pages go to the file, the old
        // ones to the journal, before the process is killed.
        orvandi::testing::DbHolder writer(killed.path());
        ASSERT_TRUE(writer.run("PRAGMA cache_size = 2; BEGIN; UPDATE Pesante SET x = randomblob(1000)").ok);
        writer.kill();
    }
    const QString path = QString::fromStdString(killed.path());
    ASSERT_GT(QFileInfo(path + "-journal").size(), 0);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    writeIni(settingsRecord(path, astrolog, "Italia", "Padova", "C"));
    FakeUi fake;
    ModalDriver driver;
    okWithTheDatabaseChosen(fake, driver);
    avviaDa(program.path());
    ASSERT_EQ(fake.messages().size(), 1u);
    const QString told = fake.messages()[0].text;
    EXPECT_FALSE(told.contains("non è un database")) << told.toStdString();
    EXPECT_TRUE(told.contains("sola lettura")) << told.toStdString();
    EXPECT_TRUE(told.contains(path + "-journal")) << told.toStdString();
    expectStarted();
}

// A program killed while its clean-up window was open left the window's
// temporary index in the file: the next start drops it.
TEST_F(Startup, AnIndexLeftByAKilledCleanUpIsDroppedAtTheNextStart) {
    {
        Database base(dbPath.toStdString());
        base.CreateIndex("AllCity", IndexDef{"IndFusi", {"cFusi"}});
        base.CreateIndex("AllCity", IndexDef{"IndEstive", {"cEst"}});
    }
    writeIni(settingsRecord(dbPath, astrolog));
    FakeUi fake;
    avviaDa(program.path());
    expectStarted();
    EXPECT_TRUE(fake.calls().empty());
    unloadAllForms();
    Database base(dbPath.toStdString());
    EXPECT_FALSE(base.HasIndex("AllCity", "IndFusi"));
    EXPECT_FALSE(base.HasIndex("AllCity", "IndEstive"));
    EXPECT_TRUE(base.HasIndex("AllCity", "IcCityCity"));
}

// Writes killed midway in the program folder: an export killed while its
// lines were written, and a rewrite of the settings file, which has a
// second name and so is written where it stands, killed halfway through.
// The next start finds the settings whole again and nothing left beside.
TEST_F(Startup, WritesKilledMidwayAreUndoneAtTheNextStart) {
    const QByteArray record = settingsRecord(dbPath, astrolog);
    writeIni(record);
    ASSERT_TRUE(orvandi::testing::hardLink(ini, tools.filePath("Orvandi.ini")));
    const QString export_ = program.filePath("Grande.txt");
    writeFile(export_, "vecchio");
    using orvandi::testing::KilledWhile;
    ASSERT_TRUE(orvandi::testing::killWriteMidway(export_, 1 << 20, 512 << 10, KilledWhile::Writing));
    ASSERT_TRUE(orvandi::testing::killWriteMidway(ini, 128 << 10, 4 << 10, KilledWhile::PuttingInPlace));
    ASSERT_NE(readAll(ini), record);  // half written

    FakeUi fake;
    avviaDa(program.path());
    expectStarted();
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_EQ(readAll(ini), record);
    EXPECT_EQ(readAll(tools.filePath("Orvandi.ini")), record);
    EXPECT_EQ(readAll(export_), "vecchio");
    EXPECT_EQ(orvandi::testing::entries(program.path()), QStringList({"Grande.txt", "Orvandi.ini"}));
}

// A write killed midway in the program folder left a journal that is not
// the program's own to apply (another account's): the start leaves it and
// the file as they are, tells it naming it and why, and goes on.
TEST_F(Startup, AJournalThatIsNotTheProgramsOwnIsToldAtTheStartAndLeftAsItIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a journal to another account";
    writeIni(settingsRecord(dbPath, astrolog));
    const QString export_ = program.filePath("Grande.txt");
    writeFile(export_, QByteArray(128 * 1024, 'o'));
    ASSERT_TRUE(orvandi::testing::hardLink(export_, tools.filePath("Grande.txt")));
    ASSERT_TRUE(orvandi::testing::killWriteMidway(export_, 1 << 20, 512 << 10,
                                                  orvandi::testing::KilledWhile::PuttingInPlace));
    const QString journal = program.filePath(".Grande.txt.journal");
    ASSERT_EQ(::chown(QFile::encodeName(journal).constData(), 4321, 4321), 0);
    const QByteArray kept = readAll(journal);

    FakeUi fake;
    fake.setAutoOk(true);
    avviaDa(program.path());
    expectStarted();
    ASSERT_EQ(fake.messages().size(), 1u);
    const UiCall& told = fake.messages()[0];
    EXPECT_EQ(told.title, "Selvane - Avvio");
    EXPECT_EQ(told.icon, MsgIcon::Warning);
    EXPECT_TRUE(told.text.contains(journal)) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains("appartiene a un altro utente")) << told.text.toStdString();
    EXPECT_EQ(readAll(journal), kept);
    EXPECT_EQ(readAll(export_), QByteArray(512 * 1024, 'n'));
}

// Settings read that cannot be used are told, with the reason, before the
// first-time dialog: a path cut at its field's width (an older writer cut
// it), a path that names another program, none at all; a stored path with
// "?" where an older writer lost its letters is told with that hint.
TEST_F(Startup, SettingsReadThatCannotBeUsedAreToldWithTheReason) {
    const QString cut = "/" + QString(125, 'd') + "/O";  // 128 characters
    const QString lostLetters = program.filePath(QString(10, '?') + "/Orvandi.Mdb");
    struct Case {
        QString db, exe;
        std::vector<QString> says;
    };
    const Case cases[] = {
        {cut, astrolog, {"non nomina un file Orvandi.Mdb:\r\n" + cut, "occupa tutti i 128 caratteri"}},
        {dbPath, "/opt/astro/astrolog-gui", {"non nomina il programma astrolog:\r\n/opt/astro/astrolog-gui"}},
        {"", astrolog, {"manca il percorso del database"}},
        {lostLetters, astrolog, {"non esiste:\r\n" + lostLetters, "forse al posto di lettere"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.db.toStdString() + " | " + c.exe.toStdString());
        writeIni(settingsRecord(c.db, c.exe));
        FakeUi fake;
        ModalDriver driver;
        okWithTheDatabaseChosen(fake, driver);
        avviaDa(program.path());
        ASSERT_GE(fake.messages().size(), 1u);
        const UiCall& told = fake.messages()[0];
        EXPECT_EQ(told.title, "Selvane - Avvio");
        EXPECT_EQ(told.icon, MsgIcon::Warning);
        for (const QString& text : c.says) EXPECT_TRUE(told.text.contains(text)) << told.text.toStdString();
        expectStarted();
        undoTheStart();
    }
}

// A new installation in a folder named in Greek, Japanese, Polish or
// Turkish letters: its settings name the database beside the program by its
// name alone, the program starts from them without a word, and the
// settings dialog stores them again unchanged.
TEST_F(Startup, ANewInstallationStartsFromAFolderNamedInAnyLetters) {
    for (const char* name : {"Αστρολογία", "占星術 ü", "Łódź", "Kırşehir"}) {
        SCOPED_TRACE(name);
        const QString folder = program.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(dbPath, folder + "/Orvandi.Mdb"));
        QString note;
        ASSERT_TRUE(scriviImpostazioniNuovaInstallazione(folder, astrolog, &note));
        EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        FakeUi fake;
        avviaDa(folder);
        expectStarted();
        EXPECT_TRUE(fake.messages().empty());
        EXPECT_EQ(avvio.PercorsoDB, QDir(folder).canonicalPath() + "/Orvandi.Mdb");

        ModalDriver driver;
        driver.whenShown<frmInputIni>([](frmInputIni& f) { f.CmdOk->click(); });
        apriFinestraImpostazioni();
        EXPECT_TRUE(fake.messages().empty());
        EXPECT_FALSE(forms::isLoaded<frmInputIni>());
        EXPECT_EQ(readAll(folder + "/Orvandi.ini"), settingsRecord("Orvandi.Mdb", astrolog));
        undoTheStart();
    }
}

TEST_F(Startup, DatabasePathRelativeToTheProgramFolderStaysValidInAstrologsFolder) {
    ASSERT_TRUE(QFile::copy(dbPath, program.filePath("Orvandi.Mdb")));
    writeIni(settingsRecord("Orvandi.Mdb", astrolog));
    FakeUi fake;
    avviaDa(program.path());
    expectStarted();
    EXPECT_EQ(avvio.PercorsoDB, QDir(program.path()).canonicalPath() + "/Orvandi.Mdb");
    EXPECT_EQ(QDir::currentPath(), QDir(tools.filePath("bin")).canonicalPath());
    EXPECT_TRUE(QFile::exists(avvio.PercorsoDB));
}

TEST_F(Startup, WithoutAstrologInstalledTheProgramStillStartsInItsOwnFolder) {
    writeIni(settingsRecord(dbPath, "/nowhere/at/all/astrolog"));
    FakeUi fake;
    avviaDa(program.path());
    expectStarted();
    EXPECT_EQ(avvio.PercorsoAstrolog, "/nowhere/at/all/astrolog ");
    EXPECT_EQ(avvio.CartellaAstrolog, "/nowhere/at/all");
    EXPECT_EQ(QDir::currentPath(), QDir(program.path()).canonicalPath());
}

// Something other than a file at the settings file's name: read at start,
// it is told, naming the file, rather than waited on (a pipe) or read
// without end (a device); the dialog's Ok, which would have to read it too,
// is refused and the dialog stays open.
TEST_F(Startup, SettingsFileThatCannotBeWrittenIsToldAndTheDialogStaysOpen) {
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* says;
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir(program.path()).mkdir("Orvandi.ini")); }, "cartella"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0); },
         "non è un file ordinario"},
        {"a link to /dev/zero",
         [&] { ASSERT_TRUE(QFile::link("/dev/zero", ini)); }, "non è un file ordinario"},
        // Usable settings of the superuser's, behind another account's link:
        // read by neither the start nor the Ok, never written from a blank
        // record over the link.
        {"another account's link to a file",
         [&] {
             writeFile(tools.filePath("suo.ini"), settingsRecord(dbPath, astrolog));
             ASSERT_TRUE(QFile::link(tools.filePath("suo.ini"), ini));
             ASSERT_EQ(::lchown(QFile::encodeName(ini).constData(), 4321, 4321), 0);
         },
         "collegamento di 4321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "another account's link to a file" && ::geteuid() != 0) continue;
        QDir(program.path()).removeRecursively();
        QDir().mkpath(program.path());
        c.plant();
        FakeUi fake;
        fake.setAutoOk(true);
        fake.answerOpen(dbPath).answerOpen(astrolog);
        ModalDriver driver;
        driver.whenShown<frmInputIni>([](frmInputIni& f) {
            f.CmdDB->click();
            f.CmdExe->click();
            f.CmdOk->click();  // refused: the dialog stays
            EXPECT_TRUE(f.Visible());
            EXPECT_TRUE(avvio.DatiConfermati);
            f.cmdEsci->click();
        });
        avviaDa(program.path());
        const auto messages = fake.messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].title, "Selvane - Avvio");  // reading at start
        EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(messages[0].text.contains(ini)) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.says))) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[1].text.contains("Orvandi.ini"));  // writing at Ok
        EXPECT_EQ(messages[1].icon, MsgIcon::Critical);
        expectEnded();
        undoTheStart();
    }
    if (::geteuid() == 0) {
        EXPECT_TRUE(QFileInfo(ini).isSymLink());
        EXPECT_EQ(readAll(tools.filePath("suo.ini")), settingsRecord(dbPath, astrolog));
    }
}

TEST_F(Startup, SplashIsOnScreenWhileTheSettingsAreRead) {
    writeIni(QByteArray());
    FakeUi fake;
    ModalDriver driver;
    bool splash = false;
    driver.whenShown<frmInputIni>([&](frmInputIni& f) {
        splash = forms::isLoaded<frmUrano>() && forms::get<frmUrano>().Visible();
        f.cmdEsci->click();
    });
    avviaDa(program.path());
    EXPECT_TRUE(splash);
    EXPECT_GE(fake.doEventsCount(), 1);
}
