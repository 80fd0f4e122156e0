/*
 * Tests the Windows-1252 conversion and RecordFile, which reads and writes fixed-length records
 * numbered from 1 through RecordBuffer. The tests check that text fields are padded with blanks
 * and cut at their width in code-page bytes, and that numbers read back. They also check that
 * records past the end read as zero bytes, and that record 0 and files in missing folders are
 * refused with FileError.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fixtures/TestFiles.h"
#include "2_platform/RecordFile.h"
#include "2_platform/Windows1252.h"

using namespace orvandi;
using orvandi::testing::readAll;
using orvandi::testing::writeFile;

TEST(Windows1252, ConvertsAndMarksWhatItLacks) {
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Forlì àèéìòù €")),
              QByteArray("Forl\xEC \xE0\xE8\xE9\xEC\xF2\xF9 \x80"));
    // Each character outside the code page becomes one '?', even one stored as a surrogate pair:
    // "Łódź" gives "?", "ó", "d", "?", and the emoji gives a single "?".
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Łódź 北 😀")), QByteArray("?\xF3" "d? ? ?"));
    EXPECT_EQ(utf8ToWindows1252("Città"), std::string("Citt\xE0"));
    EXPECT_EQ(windows1252ToUtf8("Citt\xE0"), "Città");
    // Every byte reads and writes back to itself, unassigned ones included.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    // All 256 bytes are converted to text and back, and each must come back as itself.
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
    EXPECT_EQ(fromWindows1252(QByteArray("\x80\x9C")), QString::fromUtf8("€œ"));
}

TEST(RecordFile, RecordWrittenAndReadBackByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvandi.ini");
    {
        // The file is opened with a record length of 325. It starts empty, so record 1 is read
        // before it exists.
        RecordFile ini(path, 325);  // created when missing
        EXPECT_EQ(ini.recordCount(), 0);
        RecordBuffer r = ini.read(1);
        EXPECT_EQ(r.text(256, 38), QString(38, ' '));  // an empty file reads as blanks
        r.putText(0, 128, QString::fromUtf8("/home/ugo/Astrologia/Orvandi.Mdb"));
        r.putText(128, 128, std::string("/usr/bin/astrolog "));
        r.putText(256, 38, QString::fromUtf8("Città del Vaticano"));
        // This text has 43 characters; each accented letter is one byte, so the cut at 30 bytes
        // falls after "lu".
        r.putText(294, 30, QString::fromUtf8("Forlì con un nome molto più lungo di trenta"));
        r.putText(324, 1, "N");
        ini.write(1, r);
        EXPECT_EQ(ini.recordCount(), 1);
    }
    const QByteArray bytes = readAll(path);
    // The file holds exactly one record of 325 bytes.
    ASSERT_EQ(bytes.size(), 325);
    EXPECT_EQ(bytes.mid(256, 38), QByteArray("Citt\xE0 del Vaticano") + QByteArray(20, ' '));
    EXPECT_EQ(bytes.mid(294, 30), QByteArray("Forl\xEC con un nome molto pi\xF9 lu"));
    EXPECT_EQ(bytes.at(324), 'N');

    RecordFile again(path, 325);
    const RecordBuffer r = again.read(1);
    EXPECT_EQ(r.bytes(), bytes);
    EXPECT_EQ(r.text(256, 38).trimmed(), QString::fromUtf8("Città del Vaticano"));
    EXPECT_EQ(r.textUtf8(294, 30), "Forlì con un nome molto più lu");
    again.write(1, r);  // writing back what was read changes nothing
    again.close();
    EXPECT_EQ(readAll(path), bytes);
}

TEST(RecordFile, RecordsPastTheEndShortFilesAndNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("dati.bin");
    // Six bytes with a record length of 10 count as one record, and its missing bytes read as
    // blanks.
    writeFile(path, "Padova");  // shorter than one record
    RecordFile file(path, 10);
    EXPECT_EQ(file.recordCount(), 1);
    EXPECT_EQ(file.read(1).text(0, 10), "Padova    ");
    RecordBuffer r(10);
    r.putInt16(0, -1);
    r.putInt32(2, 123456);
    // Writing record 3 grows the file to 30 bytes and leaves record 2 as zero bytes.
    file.write(3, r);
    EXPECT_EQ(file.recordCount(), 3);
    EXPECT_EQ(file.read(3).int16(0), -1);
    EXPECT_EQ(file.read(3).int32(2), 123456);
    EXPECT_EQ(file.read(2).bytes(), QByteArray(10, '\0'));  // the gap
    EXPECT_EQ(file.read(9).bytes(), QByteArray(10, '\0'));
    RecordBuffer d(8);
    d.putDouble(0, 2451545.25);
    EXPECT_DOUBLE_EQ(d.float64(0), 2451545.25);
    // Record numbers start at 1, and writing record 0 reports number 63.
    EXPECT_THROW(file.read(0), FileError);
    try {
        file.write(0, r);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), 63);
    }
    // Opening a file in a missing folder throws instead of creating the folder.
    EXPECT_THROW(RecordFile(dir.filePath("manca/x.bin"), 10), FileError);
    // Offset 8 plus width 5 runs past the 10-byte record.
    EXPECT_THROW(r.putText(8, 5, "troppo"), std::out_of_range);
}
