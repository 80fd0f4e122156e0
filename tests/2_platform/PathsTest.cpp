#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "2_platform/Paths.h"
#include "2_platform/FileError.h"

using namespace orvandi;

TEST(Paths, ProgramAndTemporaryFolders) {
    EXPECT_EQ(programFolder(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    const QString temp = tempFolder();
    EXPECT_TRUE(temp.endsWith("/Orvandi"));
    EXPECT_TRUE(QFileInfo(temp).isDir());
}

// A test run has a home of its own in the temporary folder: what Qt and the
// program keep for the user (Qt's settings file with the file dialogs'
// history and widths, the cache with the old "C:\Temp") is the run's, and
// never the user's.
TEST(Paths, ATestRunKeepsItsSettingsAndCacheInAHomeOfItsOwn) {
    const QString home = QDir::homePath();
    EXPECT_TRUE(home.startsWith(QDir::tempPath() + "/orvandi-test-home-")) << home.toStdString();
    for (const QString& kept : {QSettings(QSettings::UserScope, "QtProject").fileName(), tempFolder(),
                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)})
        EXPECT_TRUE(kept.startsWith(home + "/")) << kept.toStdString();
}

TEST(Paths, TheTemporaryFolderIsTheUsersOwnAndOwnerOnly) {
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    auto permissions = [](const QString& path) {
        return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };

    // Made where the user's cache is, readable by the owner only.
    const QString folder = tempFolder();
    EXPECT_EQ(folder, home.filePath("cache/Orvandi"));
    EXPECT_EQ(permissions(folder), ownerOnly);
    // Found open to others: closed again.
    QFile::setPermissions(folder, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther | QFileDevice::WriteOther);
    EXPECT_EQ(tempFolder(), folder);
    EXPECT_EQ(permissions(folder), ownerOnly);
    // A link planted in its place is refused, never followed.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkdir(home.filePath("altrove")));
    ASSERT_TRUE(QFile::link(home.filePath("altrove"), folder));
    try {
        tempFolder();
        ADD_FAILURE() << "a link was taken as the temporary folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), 75);
    }
    if (before.isNull()) qunsetenv("XDG_CACHE_HOME");
    else qputenv("XDG_CACHE_HOME", before);
}

TEST(Paths, OldFormsMapToLocalOnes) {
    const QString temp = tempFolder();
    EXPECT_EQ(localPath("C:\\Temp\\Rossi_1.bmp"), temp + "/Rossi_1.bmp");
    EXPECT_EQ(localPath("c:\\TEMP\\Exp_PinS_Tmp.mdb"), temp + "/Exp_PinS_Tmp.mdb");
    EXPECT_EQ(localPath("C:\\Temporanei\\x"), "C:/Temporanei/x");  // not the temporary folder
    EXPECT_EQ(localPath("dati\\archivio.txt"), "dati/archivio.txt");

    EXPECT_EQ(folderOf("/opt/astrolog/astrolog "), "/opt/astrolog");
    EXPECT_EQ(folderOf("C:\\Astrolog.Exe "), "C:");
    EXPECT_EQ(folderOf("astrolog"), "");
    EXPECT_EQ(joinPath("/a/b", "Orvandi.ini"), "/a/b/Orvandi.ini");
    EXPECT_EQ(joinPath("/", "x"), "/x");
}

TEST(Paths, ExecutableNames) {
    struct Case { const char* path; bool named; };
    const Case cases[] = {
        {"C:\\Programmi\\ASTROLOG.EXE", true},
        {"/usr/bin/astrolog", true},
        {"/opt/Astrolog.Exe/bin/other", true},  // the old test looked anywhere in the text
        {"/usr/bin/astrolog2", false},
        {"/usr/bin/astrolog/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(pathNamesExecutable(c.path, "Astrolog.Exe"), c.named) << c.path;
    EXPECT_EQ(localFilePattern("*.Exe"), "*");
    EXPECT_EQ(localFilePattern("*.*"), "*");
    EXPECT_EQ(localFilePattern("*.mdb"), "*.mdb");
}
