// Files made new and files replaced: a new file is never made over what
// stands at its name, a link to nowhere included; a file replaced is written
// beside and renamed into place, so a link at its name is replaced, never
// written through, and a failure leaves the name as it was and nothing
// beside it.
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "fixtures/FullDisk.h"
#include "fixtures/OrdinaryUser.h"
#include "fixtures/TestFiles.h"
#include "2_platform/DbError.h"
#include "2_platform/FileReplace.h"
#include "2_platform/RecordFile.h"

namespace orvandi {
namespace {

namespace fs = std::filesystem;
using orvandi::testing::FullDisk;
using orvandi::testing::readAll;
using orvandi::testing::writeFile;

// What a folder holds, hidden entries included.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

// The number of the FileError that f throws; 0 when it throws none.
int fileErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.number();
    }
    return 0;
}

fs::perms permissionsOf(const QString& path) { return fs::symlink_status(path.toStdString()).permissions(); }

// What stands at the name before, in a folder, with another folder for the
// files that links name.
struct Planted {
    const char* name;
    std::function<void(const QString& at, const QString& elsewhere)> plant;
};

const Planted kPlanted[] = {
    {"nothing", [](const QString&, const QString&) {}},
    {"a file", [](const QString& at, const QString&) { writeFile(at, "old"); }},
    {"a link to a file",
     [](const QString& at, const QString& elsewhere) {
         writeFile(elsewhere + "/named", "keep me");
         fs::create_symlink((elsewhere + "/named").toStdString(), at.toStdString());
     }},
    {"a link to nowhere",
     [](const QString& at, const QString& elsewhere) {
         fs::create_symlink((elsewhere + "/named").toStdString(), at.toStdString());
     }},
};

// A new file is made only where nothing stands, in either way: empty and
// the owner's alone (createNewFile), or written whole beside its name and
// put in place (ReplacingFile::commitNew). Whatever stands there (a file, a
// link, a link to nowhere) is left as it was, and nothing is made where a
// link points.
TEST(FileReplaceTest, ANewFileIsMadeOnlyWhereNothingStands) {
    struct Way {
        const char* name;
        const char* file;
        std::function<void(const QString& at)> make;
        QByteArray made;                 // what a new file holds
        std::optional<fs::perms> perms;  // its permissions, where the way sets them
    } ways[] = {
        {"createNewFile", "Neo_Orvandi.mdb", [](const QString& at) { createNewFile(at.toStdString()); }, {},
         fs::perms::owner_read | fs::perms::owner_write},
        {"commitNew", "Orvandi.ini",
         [](const QString& at) {
             ReplacingFile file(at);
             file.write(QByteArray("record"));
             file.commitNew();
         },
         "record", std::nullopt},
    };
    for (const Way& w : ways) {
        for (const Planted& p : kPlanted) {
            SCOPED_TRACE(std::string(w.name) + ", " + p.name);
            QTemporaryDir dir;
            QTemporaryDir elsewhere;
            const QString at = dir.filePath(w.file);
            p.plant(at, elsewhere.path());
            const QStringList before = entries(elsewhere);
            const QByteArray content = readAll(at);
            const bool free = std::string(p.name) == "nothing";
            EXPECT_EQ(fileErrorOf([&] { w.make(at); }), free ? 0 : 58);
            // What a link names is as it was; nothing is made where it points.
            EXPECT_EQ(entries(elsewhere), before);
            if (!before.isEmpty()) {
                EXPECT_EQ(readAll(elsewhere.filePath("named")), "keep me");
            }
            if (free) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at.toStdString())));
                EXPECT_EQ(readAll(at), w.made);
                if (w.perms) {
                    EXPECT_EQ(permissionsOf(at), *w.perms);
                }
            } else {
                EXPECT_EQ(readAll(at), content);
            }
            EXPECT_EQ(entries(dir), QStringList{w.file});
        }
    }
}

TEST(FileReplaceTest, WrittenBesideAndRenamedOverWhateverStandsAtTheName) {
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.name);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString at = dir.filePath("Tema_1.bmp");
        p.plant(at, elsewhere.path());
        const QStringList before = entries(elsewhere);
        writeFileReplacing(at.toStdString(), "new content");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at.toStdString())));
        EXPECT_EQ(readAll(at), "new content");
        // What a link named is as it was; nothing is made where it pointed.
        EXPECT_EQ(entries(elsewhere), before);
        if (!before.isEmpty()) {
            EXPECT_EQ(readAll(elsewhere.filePath("named")), "keep me");
        }
        EXPECT_EQ(entries(dir), QStringList{"Tema_1.bmp"});
    }
}

TEST(FileReplaceTest, AReplacedFileKeepsItsPermissionsANewOneGetsThoseOfAnyNewFile) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.bmp");
    writeFile(kept, "old", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    writeFileReplacing(kept.toStdString(), "new");
    EXPECT_EQ(permissionsOf(kept), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const QString plain = dir.filePath("plain");
    writeFile(plain, "made in place");
    const QString made = dir.filePath("made.bmp");
    writeFileReplacing(made.toStdString(), "new");
    EXPECT_EQ(permissionsOf(made), permissionsOf(plain));
}

TEST(FileReplaceTest, AFailureLeavesTheNameAsItWasAndNothingBeside) {
    QTemporaryDir dir;
    // A folder at the name cannot be replaced by a file.
    const QString folder = dir.filePath("Tema_2.bmp");
    ASSERT_TRUE(QDir().mkdir(folder));
    writeFile(folder + "/inside", "kept");
    EXPECT_EQ(fileErrorOf([&] { writeFileReplacing(folder.toStdString(), "new"); }), 75);
    EXPECT_EQ(readAll(folder + "/inside"), "kept");
    EXPECT_EQ(entries(dir), QStringList{"Tema_2.bmp"});
    // A folder that is not there.
    EXPECT_EQ(fileErrorOf([&] { writeFileReplacing(dir.filePath("manca/Tema_1.bmp").toStdString(), "new"); }), 75);
    EXPECT_EQ(entries(dir), QStringList{"Tema_2.bmp"});
}

TEST(FileReplaceTest, AFileThatMayNotBeWrittenIsRefused) {
    // The superuser may write any file: run as an ordinary user.
    if (orvandi::testing::ranAsOrdinaryUser()) return;
    QTemporaryDir dir;
    const QString locked = dir.filePath("Tema_1.bmp");
    writeFile(locked, "old", QFileDevice::ReadOwner);
    EXPECT_EQ(fileErrorOf([&] { writeFileReplacing(locked.toStdString(), "new"); }), 75);
    EXPECT_EQ(readAll(locked), "old");
    EXPECT_EQ(entries(dir), QStringList{"Tema_1.bmp"});
}

// A disk that fills at any point of a file written in pieces: the old file
// stays as it was, nothing is left beside it, and the fault is the full
// disk's, naming the file. With room enough, the file holds every piece.
TEST(FileReplaceTest, AFullDiskLeavesTheOldFileAndNothingBeside) {
    std::string line = "Anna,01/02/1970,12:30,Padova\r\n";
    std::string whole;
    for (int i = 0; i < 4000; ++i) whole += line;  // past the pieces gathered before a write
    const rlim_t rooms[] = {0, 1, 100, 64 * 1024, whole.size() - 1};
    for (const rlim_t room : rooms) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString at = dir.filePath("Archivio.txt");
        writeFile(at, "old export");
        int number = 0;
        std::string text;
        try {
            FullDisk full(room);
            ReplacingFile file(at);
            for (int i = 0; i < 4000; ++i) file.write(line);
            file.commit();
        } catch (const FileError& e) {
            number = e.number();
            text = e.what();
        }
        EXPECT_EQ(number, dberr::DiskFull);
        EXPECT_EQ(text, dbErrorText(dberr::DiskFull, at.toStdString()));
        EXPECT_EQ(readAll(at), "old export");
        EXPECT_EQ(entries(dir), QStringList{"Archivio.txt"});
    }
    QTemporaryDir dir;
    const QString at = dir.filePath("Archivio.txt");
    {
        FullDisk full(whole.size());
        ReplacingFile file(at);
        for (int i = 0; i < 4000; ++i) file.write(line);
        file.commit();
    }
    EXPECT_EQ(readAll(at).toStdString(), whole);
    // Given up before commit: nothing written, nothing left.
    {
        ReplacingFile file(at);
        file.write(std::string_view("half"));
    }
    EXPECT_EQ(readAll(at).toStdString(), whole);
    EXPECT_EQ(entries(dir), QStringList{"Archivio.txt"});
}

}  // namespace
}  // namespace orvandi
