#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>

#include "2_platform/Paths.h"

using namespace orvandi;

TEST(Paths, ProgramFolder) {
    EXPECT_EQ(programFolder(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

// A test run has a home of its own in the temporary folder: what Qt and the
// program keep for the user (Qt's settings file with the file dialogs'
// history and widths, the cache) is the run's, and never the user's.
TEST(Paths, ATestRunKeepsItsSettingsAndCacheInAHomeOfItsOwn) {
    const QString home = QDir::homePath();
    EXPECT_TRUE(home.startsWith(QDir::tempPath() + "/orvandi-test-home-")) << home.toStdString();
    for (const QString& kept : {QSettings(QSettings::UserScope, "QtProject").fileName(),
                                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)})
        EXPECT_TRUE(kept.startsWith(home + "/")) << kept.toStdString();
}

TEST(Paths, OldFormsMapToLocalOnes) {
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
