// The settings file Orvandi.ini: record 1 byte for byte, the write
// protocol (several copies writing at once among them), the start-up test
// of the two paths, the default file of a new installation.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "fixtures/ChildMode.h"
#include "fixtures/OrdinaryUser.h"
#include "fixtures/TestFiles.h"

using namespace orvandi;
using orvandi::testing::readAll;
using orvandi::testing::settingsRecord;
using orvandi::testing::writeFile;

namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        ini = dir.filePath("Orvandi.ini");
        avvio.PercorsoIni = ini;
    }
    void TearDown() override { resetStatoAvvio(); }

    QTemporaryDir dir;
    QString ini;
};

}  // namespace

TEST_F(SettingsFile, WriteProtocolOnAMissingFileWritesOneBlankPaddedRecord) {
    scriviImpostazioni([](TipoImpostazioni& s) {
        s.FileDB = "/home/ugo/Orvandi.Mdb";
        s.FileAstrolog = "/opt/astro/astrolog ";
        s.NazioneDefault = "Città del Vaticano";
        s.CityDefault = "Forlì";
        s.OrdineDB = "C";
    });
    const QByteArray bytes = readAll(ini);
    ASSERT_EQ(bytes.size(), TipoImpostazioni::LunghezzaRecord);
    EXPECT_EQ(bytes, settingsRecord("/home/ugo/Orvandi.Mdb", "/opt/astro/astrolog", "Citt\xE0 del Vaticano", "Forl\xEC", "C"));
    // The record in memory is the one written.
    EXPECT_EQ(avvio.ImpostazioniIni.CityDefault.trimmed(), "Forlì");
    EXPECT_EQ(leggiRecordImpostazioni(ini).NazioneDefault.trimmed(), "Città del Vaticano");
}

TEST_F(SettingsFile, WriterChangesOnlyItsFieldsAndKeepsTheRestOfTheFile) {
    // A file written by hand: record 1 and some bytes after it.
    writeFile(ini, settingsRecord("/d/Orvandi.Mdb", "/a/astrolog", "Italy", "Padova", "C") + "TAIL");
    avvio.ImpostazioniIni.NazioneDefault = "in memory only";
    scriviImpostazioni([](TipoImpostazioni& s) { s.OrdineDB = "N"; });
    EXPECT_EQ(readAll(ini), settingsRecord("/d/Orvandi.Mdb", "/a/astrolog", "Italy", "Padova", "N") + "TAIL");
    // Memory was replaced by the file's record.
    EXPECT_EQ(avvio.ImpostazioniIni.NazioneDefault.trimmed(), "Italy");
}

TEST_F(SettingsFile, ShortAndEmptyFilesReadAsBlankFieldsAndBecomeWholeRecords) {
    writeFile(ini, QByteArray());
    TipoImpostazioni empty = leggiRecordImpostazioni(ini);
    EXPECT_EQ(empty.FileDB.str(), std::string(128, ' '));
    EXPECT_EQ(empty.OrdineDB.str(), " ");

    writeFile(ini, "/x/Orvandi.Mdb");
    EXPECT_EQ(leggiRecordImpostazioni(ini).FileDB.trimmed(), "/x/Orvandi.Mdb");
    EXPECT_EQ(leggiRecordImpostazioni(ini).FileAstrolog.trimmed(), "");
    scriviImpostazioni([](TipoImpostazioni& s) { s.CityDefault = "Roma"; });
    EXPECT_EQ(readAll(ini), settingsRecord("/x/Orvandi.Mdb", "", "", "Roma", ""));

    // A missing file reads blank and is not created by reading.
    const QString none = dir.filePath("none.ini");
    EXPECT_EQ(leggiRecordImpostazioni(none).FileDB.trimmed(), "");
    EXPECT_FALSE(QFile::exists(none));
}

TEST_F(SettingsFile, LongTextsAreCutToTheirFields) {
    const std::string longDb = "/" + std::string(130, 'd') + "/Orvandi.Mdb";
    const std::string nation(45, 'n');
    const std::string city(35, 'c');
    scriviImpostazioni([&](TipoImpostazioni& s) {
        s.FileDB = longDb;
        s.FileAstrolog = "/usr/bin/astrolog";
        s.NazioneDefault = nation;
        s.CityDefault = city;
        s.OrdineDB = "NC";
    });
    const QByteArray bytes = readAll(ini);
    ASSERT_EQ(bytes.size(), TipoImpostazioni::LunghezzaRecord);
    EXPECT_EQ(bytes.left(128), QByteArray::fromStdString(longDb.substr(0, 128)));
    EXPECT_EQ(bytes.mid(256, 38), QByteArray(38, 'n'));
    EXPECT_EQ(bytes.mid(294, 30), QByteArray(30, 'c'));
    EXPECT_EQ(bytes.mid(324), QByteArray("N"));
    // The cut took "Orvandi.Mdb" away: the next start would ask again.
    EXPECT_FALSE(impostazioniUsabili(leggiRecordImpostazioni(ini)));
}

TEST_F(SettingsFile, AFailedWriteLeavesFileAndMemoryAsTheyWere) {
    // The settings path names a folder: it can be neither read nor written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Orvandi.ini"));
    avvio.ImpostazioniIni.CityDefault = "Padova";
    EXPECT_THROW(scriviImpostazioni([](TipoImpostazioni& s) { s.CityDefault = "Roma"; }), FileError);
    EXPECT_EQ(avvio.ImpostazioniIni.CityDefault.trimmed(), "Padova");

    // A folder that does not exist: nothing is created anywhere.
    avvio.PercorsoIni = dir.filePath("none/Orvandi.ini");
    try {
        scriviImpostazioni([](TipoImpostazioni& s) { s.CityDefault = "Roma"; });
        FAIL() << "the write should fail";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_TRUE(testoErroreFileImpostazioni(avvio.PercorsoIni, e).contains(avvio.PercorsoIni));
    }
    EXPECT_FALSE(QFile::exists(avvio.PercorsoIni));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// The start and a change read the record under one rule, the writer's:
// behind another account's link the record is read by neither (the link
// is named), and a change is refused rather than written from a blank
// record over the link; the link and the file it leads to stay as they
// were. Behind a link of one's own, both read and write the file it leads to.
TEST_F(SettingsFile, AChangeNeverWritesARecordItCouldNotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make another account's link";
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath("Orvandi.ini");
    const QByteArray record = settingsRecord("/srv/Orvandi.Mdb", "/usr/bin/astrolog", "Italia", "Padova", "N");
    writeFile(theirs, record);
    ASSERT_TRUE(QFile::link(theirs, ini));
    ASSERT_EQ(::lchown(QFile::encodeName(ini).constData(), 4321, 4321), 0);
    auto refusal = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), 75);
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QString atStart = refusal([&] { leggiRecordImpostazioni(ini); });
    const QString atChange = refusal([&] { scriviImpostazioni([](TipoImpostazioni& s) { s.OrdineDB = "C"; }); });
    for (const QString& text : {atStart, atChange}) {
        EXPECT_TRUE(text.contains(ini)) << text.toStdString();
        EXPECT_TRUE(text.contains("collegamento di 4321")) << text.toStdString();
        EXPECT_TRUE(text.contains(theirs)) << text.toStdString();
    }
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_EQ(readAll(theirs), record);
    EXPECT_EQ(orvandi::testing::entries(dir.path()), QStringList{"Orvandi.ini"});

    // The superuser's own link: followed by both.
    ASSERT_EQ(::lchown(QFile::encodeName(ini).constData(), 0, 0), 0);
    EXPECT_EQ(leggiRecordImpostazioni(ini).FileDB.trimmed(), "/srv/Orvandi.Mdb");
    scriviImpostazioni([](TipoImpostazioni& s) { s.OrdineDB = "C"; });
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_EQ(readAll(theirs), settingsRecord("/srv/Orvandi.Mdb", "/usr/bin/astrolog", "Italia", "Padova", "C"));
}

// A settings file the user may write but not read: the start and a change
// say that it cannot be read, and the file stays as it was.
TEST_F(SettingsFile, AFileThatMayBeWrittenButNotReadIsToldSo) {
    if (orvandi::testing::ranAsOrdinaryUser()) return;
    const QByteArray record = settingsRecord("/srv/Orvandi.Mdb", "/usr/bin/astrolog", "Italia", "Padova", "N");
    writeFile(ini, record);
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0200), 0);
    for (const std::function<void()>& f : std::initializer_list<std::function<void()>>{
             [&] { leggiRecordImpostazioni(ini); },
             [&] { scriviImpostazioni([](TipoImpostazioni& s) { s.OrdineDB = "C"; }); }}) {
        try {
            f();
            ADD_FAILURE() << "read a file that may not be read";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Impossibile leggere " + ini.toStdString() + ": Permesso negato");
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0600), 0);
    EXPECT_EQ(readAll(ini), record);
}

// The text a copy writes into its own field (0 database, 1 Astrolog,
// 2 nation, 3 city) at its n-th write.
std::string ownValue(int field, int n) { return "copia " + std::to_string(field) + " n. " + std::to_string(n); }

// Changes its own field of the settings file of its arguments (the file,
// the field, how many times) through the write protocol, over and over; a
// write refused because another copy held the file longer than the writer
// waits (a slow disk) is tried again, as its message asks; on any other
// fault, prints it and gives 1.
ORVANDI_CHILD(changeOwnField, [](const QStringList& args) {
    const int field = args.at(1).toInt();
    for (int n = 1; n <= args.at(2).toInt(); ++n) {
        for (int attempt = 1;; ++attempt) {
            try {
                scriviFileImpostazioni(args.at(0), [&](TipoImpostazioni& s) {
                    const std::string value = ownValue(field, n);
                    if (field == 0) s.FileDB = value;
                    if (field == 1) s.FileAstrolog = value;
                    if (field == 2) s.NazioneDefault = value;
                    if (field == 3) s.CityDefault = value;
                });
                break;
            } catch (const FileError& e) {
                if (attempt < 20 && QString::fromUtf8(e.what()).contains("riprovare tra poco")) continue;
                std::printf("%s\n", e.what());
                return 1;
            }
        }
    }
    return 0;
});

// Four copies of the program, each changing its own field of one settings
// file a hundred times at once: every change is kept, whether the file is
// replaced by a new one or, having a second name, written where it stands.
TEST_F(SettingsFile, FourCopiesChangingTheirOwnFieldsAtOnceLoseNothing) {
    constexpr int kTimes = 100;
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written where it stands" : "replaced");
        QTemporaryDir folder;
        const QString path = folder.filePath("Orvandi.ini");
        writeFile(path, settingsRecord("", "", "", "", "N"));
        if (secondName) {
            ASSERT_TRUE(orvandi::testing::hardLink(path, folder.filePath("Copia.ini")));
        }
        QProcess copies[4];
        for (int field = 0; field < 4; ++field)
            orvandi::testing::startChild(copies[field], "changeOwnField",
                                         {path, QString::number(field), QString::number(kTimes)});
        for (QProcess& copy : copies) {
            ASSERT_TRUE(copy.waitForFinished(120'000));
            EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardOutput().toStdString();
        }
        const TipoImpostazioni s = leggiRecordImpostazioni(path);
        EXPECT_EQ(s.FileDB.trimmed(), ownValue(0, kTimes));
        EXPECT_EQ(s.FileAstrolog.trimmed(), ownValue(1, kTimes));
        EXPECT_EQ(s.NazioneDefault.trimmed(), ownValue(2, kTimes));
        EXPECT_EQ(s.CityDefault.trimmed(), ownValue(3, kTimes));
        EXPECT_EQ(s.OrdineDB.str(), "N");
        const QStringList names = secondName ? QStringList({"Copia.ini", "Orvandi.ini"}) : QStringList{"Orvandi.ini"};
        EXPECT_EQ(orvandi::testing::entries(folder.path()), names);
        if (secondName) {
            EXPECT_EQ(readAll(folder.filePath("Copia.ini")), readAll(path));
        }
    }
}

TEST(SettingsUsable, BothNamesAnywhereInTheirFieldsWithoutRegardToCase) {
    struct Case {
        const char* db;
        const char* exe;
        bool usable;
    };
    const Case cases[] = {
        {"/home/u/Orvandi.Mdb", "/usr/local/bin/astrolog ", true},
        {"/HOME/U/ORVANDI.MDB", "/opt/ASTROLOG", true},
        {"/data/orvandi.mdb.d/geo.db", "/opt/astrolog", true},  // the name inside a folder name
        {"C:\\Orvandi\\Orvandi.Mdb", "C:\\Astrolog\\Astrolog.Exe", true},
        {"/x/astrolog.exe.d/Orvandi.Mdb", "/w/ASTROLOG.EXE/run", true},  // the old name anywhere
        {"/home/u/Orvandi.sqlite", "/usr/bin/astrolog", false},
        {"/home/u/Orvandi.Mdb", "/usr/bin/astrolog-gui", false},
        {"/home/u/Orvandi.Mdb", "/usr/bin/astrolog/", false},
        {"", "/usr/bin/astrolog", false},
        {"/home/u/Orvandi.Mdb", "", true},  // Astrolog not installed
        {"/home/u/Orvandi.Mdb", "   ", true},
    };
    for (const Case& c : cases) {
        TipoImpostazioni s;
        s.FileDB = c.db;
        s.FileAstrolog = c.exe;
        EXPECT_EQ(impostazioniUsabili(s), c.usable) << c.db << " | " << c.exe;
    }
}

// The default writer never stores a path the record cannot hold: it
// refuses it, saying why; a new installation leaves out an Astrolog whose
// path it cannot hold, saying so, and names its database by name alone.
TEST_F(SettingsFile, DefaultWritersNeverStoreAPathTheRecordCannotHold) {
    const QString greek = QString::fromUtf8("/srv/Αστρολογία/Orvandi.Mdb");
    const QString long129 = "/" + QString(116, 'a') + "/Orvandi.Mdb";
    ASSERT_EQ(long129.size(), 129);
    QString refused;
    EXPECT_FALSE(scriviImpostazioniPredefinite(ini, greek, "/usr/bin/astrolog", &refused));
    EXPECT_TRUE(refused.contains(QString::fromUtf8("il carattere \"Α\" (U+0391)"))) << refused.toStdString();
    EXPECT_FALSE(scriviImpostazioniPredefinite(ini, long129, "/usr/bin/astrolog", &refused));
    EXPECT_TRUE(refused.contains("lungo 129 caratteri")) << refused.toStdString();
    EXPECT_FALSE(QFile::exists(ini));

    QString note;
    ASSERT_TRUE(scriviImpostazioniNuovaInstallazione(dir.path(), QString::fromUtf8("/opt/şimşek/astrolog"), &note));
    EXPECT_TRUE(note.contains(QString::fromUtf8("il carattere \"ş\" (U+015F)"))) << note.toStdString();
    EXPECT_EQ(readAll(ini), settingsRecord("Orvandi.Mdb", "", "Italia", "Padova", "N"));
}

TEST_F(SettingsFile, DefaultFileOfANewInstallationIsWrittenOnlyWhenThereIsNone) {
    ASSERT_TRUE(scriviImpostazioniPredefinite(ini, "/srv/orvandi/Orvandi.Mdb", "/usr/local/bin/astrolog"));
    EXPECT_EQ(readAll(ini), settingsRecord("/srv/orvandi/Orvandi.Mdb", "/usr/local/bin/astrolog", "Italia", "Padova", "N"));
    EXPECT_TRUE(impostazioniUsabili(leggiRecordImpostazioni(ini)));

    // Never over an existing file, an empty one included.
    EXPECT_FALSE(scriviImpostazioniPredefinite(ini, "/other/Orvandi.Mdb", "/other/astrolog"));
    EXPECT_EQ(leggiRecordImpostazioni(ini).FileDB.trimmed(), "/srv/orvandi/Orvandi.Mdb");
    writeFile(ini, QByteArray());
    EXPECT_FALSE(scriviImpostazioniPredefinite(ini, "/other/Orvandi.Mdb", "/other/astrolog"));
    EXPECT_EQ(readAll(ini), QByteArray());
    // Nor where no file can be made.
    EXPECT_FALSE(scriviImpostazioniPredefinite(dir.filePath("none/Orvandi.ini"), "/d/Orvandi.Mdb", "/a/astrolog"));
}
