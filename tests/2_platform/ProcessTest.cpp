/*
 * Tests startProgram: each test starts the fake program from FakeAstrolog with a list of arguments
 * and a working folder, then checks through it what the program received, or, for a refused start,
 * the error number, the text and the pid that startProgram reports.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/FakeAstrolog.h"
#include "fixtures/TestFiles.h"
#include "2_platform/Process.h"

using namespace orvandi;
using orvandi::testing::FakeAstrolog;
using orvandi::testing::writeFile;

TEST(Process, ArgumentsReachTheProgramOneByOneWithoutAShell) {
    FakeAstrolog astrolog;
    QTemporaryDir work;
    // Quotes, shell signs, an empty string, accented letters and a leading dash must each arrive
    // as one argument, exactly as written.
    const QStringList args = {"=X",
                              "two words",
                              "\"quoted\"",
                              "it's; $(touch pwned) `id` | > out &",
                              "",
                              "Forlì – Città",
                              "-h"};
    const ProcessStart r = startProgram(astrolog.program(), args, work.path());
    ASSERT_TRUE(r.started()) << r.detail.toStdString();
    EXPECT_GT(r.pid, 0);
    const auto run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, args);
    EXPECT_EQ(QDir(run->workingFolder).canonicalPath(), QDir(work.path()).canonicalPath());
    // These files would exist only if a shell had read the redirect or the command substitution in
    // the fourth argument.
    EXPECT_FALSE(QFile::exists(work.filePath("out")));
    EXPECT_FALSE(QFile::exists(work.filePath("pwned")));
}

TEST(Process, FailuresKeepTheirNumbersAndStartNothing) {
    FakeAstrolog astrolog;
    QTemporaryDir work;
    const QString plain = work.filePath("not_a_program");
    writeFile(plain, "just text\n");

    struct Case {
        const char* what;
        QString program;
        QStringList args;
        QString folder;
        int error;
    };
    // A missing program and a missing folder give different numbers, and so do a file that is not
    // a program and an argument holding NUL.
    const Case cases[] = {
        {"missing program", work.filePath("nowhere/astrolog"), {}, work.path(), errFileNotFound},
        {"missing file in a folder", work.filePath("astrolog"), {}, work.path(), errFileNotFound},
        {"file that is no program", plain, {}, work.path(), errInvalidCall},
        {"a folder", work.path(), {}, work.path(), errInvalidCall},
        {"no program named", QString(), {}, work.path(), errInvalidCall},
        {"NUL inside an argument", astrolog.program(), {QString("A") + QChar(0) + "B"}, work.path(),
         errInvalidCall},
        {"missing working folder", astrolog.program(), {}, work.filePath("gone"), errPathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProcessStart r = startProgram(c.program, c.args, c.folder);
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(r.started());
        EXPECT_EQ(r.pid, 0);
        EXPECT_FALSE(r.detail.isEmpty());
    }
    // None of the refused starts may reach the fake program.
    EXPECT_FALSE(astrolog.hasRun());
    ProcessStart shown;
    shown.error = errInvalidCall;
    // errorText turns the kept number into its Italian message.
    EXPECT_EQ(shown.errorText(), "Chiamata di routine o argomento non validi");
    shown.error = errFileNotFound;
    EXPECT_EQ(shown.errorText(), "Impossibile trovare il file");
}

TEST(Process, EmptyWorkingFolderIsTheCurrentOne) {
    FakeAstrolog astrolog;
    // An empty folder means the test's own current folder.
    const ProcessStart r = startProgram(astrolog.program(), {"x"}, QString());
    ASSERT_TRUE(r.started());
    const auto run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(QDir(run->workingFolder).canonicalPath(), QDir::current().canonicalPath());
}
