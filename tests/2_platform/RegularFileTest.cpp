// Files read only when they are regular files: a pipe, a device, a folder
// or a file past the limit is refused at once, naming the path, never
// waited on nor read without end.
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fixtures/TestFiles.h"
#include "2_platform/FileError.h"
#include "2_platform/RegularFile.h"

namespace orvandi {
namespace {

namespace fs = std::filesystem;

// Each case plants something at one path and reads it with a 10-byte limit: it passes by returning
// all ten bytes without error, or by throwing FileError 75 naming the path and the case's reason.
TEST(RegularFileTest, OnlyARegularFileIsRead) {
    struct Case {
        const char* name;
        std::function<void(const QString& at)> plant;
        const char* reason;  // empty: read
    } cases[] = {
        {"a file", [](const QString& at) { testing::writeFile(at, "0123456789"); }, ""},
        {"a link to a file",
         [](const QString& at) {
             // The target holds the bytes, so success means the link was followed to a regular
             // file.
             testing::writeFile(at + ".real", "0123456789");
             fs::create_symlink((at + ".real").toStdString(), at.toStdString());
         },
         ""},
        {"a pipe", [](const QString& at) { ASSERT_EQ(::mkfifo(at.toLocal8Bit().constData(), 0600), 0); },
         "non è un file ordinario"},
        {"a link to /dev/zero", [](const QString& at) { fs::create_symlink("/dev/zero", at.toStdString()); },
         "non è un file ordinario"},
        {"a folder", [](const QString& at) { fs::create_directory(at.toStdString()); }, "è una cartella"},
        {"nothing", [](const QString&) {}, "File o cartella inesistente"},
        {"a file past the limit", [](const QString& at) { testing::writeFile(at, "0123456789A"); },
         "il file supera 10 byte"},
    };
    // A fresh directory per case, as every case plants at the same name and creating a pipe, link
    // or folder fails where a path already exists.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString at = dir.filePath("Orvandi.ini");
        c.plant(at);
        std::string error;
        QByteArray read;
        try {
            // Ten bytes are read, eleven refused: the limit is inclusive.
            read = readRegularFile(at, 10);
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), 75);
            error = e.what();
        }
        if (*c.reason == '\0') {
            EXPECT_EQ(error, "");
            EXPECT_EQ(read, "0123456789");
        } else {
            // rfind from position 0 returning 0 is a starts-with check.
            EXPECT_EQ(error.rfind("Impossibile leggere " + at.toStdString() + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

// Each read goes on from where the last stopped, returning at most the count asked: 6 gives
// "record", 100 the remaining 4, then an empty array at the end.
TEST(RegularFileTest, ReadInPiecesUpToTheEnd) {
    QTemporaryDir dir;
    const QString at = dir.filePath("Orvandi.ini");
    testing::writeFile(at, "recordTAIL");
    RegularFile file(at);
    EXPECT_EQ(file.size(), 10);
    EXPECT_EQ(file.read(6), "record");
    EXPECT_EQ(file.read(100), "TAIL");
    EXPECT_EQ(file.read(100), "");
}

}  // namespace
}  // namespace orvandi
