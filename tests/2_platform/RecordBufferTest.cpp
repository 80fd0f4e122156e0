// The text fields of a fixed-length record and the code page they are
// written in.
#include <gtest/gtest.h>

#include <stdexcept>

#include "2_platform/RecordBuffer.h"
#include "2_platform/Windows1252.h"

using namespace orvandi;

TEST(Windows1252, ConvertsAndMarksWhatItLacks) {
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Forlì àèéìòù €")),
              QByteArray("Forl\xEC \xE0\xE8\xE9\xEC\xF2\xF9 \x80"));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Łódź 北 😀")), QByteArray("?\xF3" "d? ? ?"));
    // Every byte reads and writes back to itself, unassigned ones included.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
    EXPECT_EQ(fromWindows1252(QByteArray("\x80\x9C")), QString::fromUtf8("€œ"));
}

TEST(RecordBuffer, TextFieldsPaddedCutAndReadBack) {
    RecordBuffer r(70);  // a new record: NUL bytes, read as blanks
    EXPECT_EQ(r.text(0, 38), QString(38, ' '));
    r.putText(0, 38, QString::fromUtf8("Città del Vaticano"));
    r.putText(38, 30, QString::fromUtf8("Forlì con un nome molto più lungo di trenta"));
    r.putText(68, 1, std::string("N"));
    EXPECT_EQ(r.bytes().left(38), QByteArray("Citt\xE0 del Vaticano") + QByteArray(20, ' '));
    EXPECT_EQ(r.bytes().mid(38, 30), QByteArray("Forl\xEC con un nome molto pi\xF9 lu"));
    EXPECT_EQ(r.bytes().at(68), 'N');
    EXPECT_EQ(r.bytes().at(69), '\0');

    const RecordBuffer back(r.bytes());
    EXPECT_EQ(back.text(0, 38).trimmed(), QString::fromUtf8("Città del Vaticano"));
    EXPECT_EQ(back.textUtf8(38, 30), "Forlì con un nome molto più lu");
    EXPECT_EQ(back.text(68, 2), "N ");
    EXPECT_THROW(r.putText(66, 5, "troppo"), std::out_of_range);
    EXPECT_THROW(back.text(-1, 2), std::out_of_range);
}
