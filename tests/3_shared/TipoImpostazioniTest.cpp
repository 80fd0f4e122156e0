/*
 * Checks that TipoImpostazioni writes its fields into a fixed 325-byte record at fixed offsets,
 * one Latin-1 byte per character. It also checks that the record reads back to the same fields and
 * rewrites to identical bytes, and that a short record reads as blank fields.
 */
#include <gtest/gtest.h>

#include "3_shared/TipoImpostazioni.h"

using namespace orvandi;

TEST(TipoImpostazioni, RecordLayoutOfTheSettingsFile) {
    TipoImpostazioni s;
    s.FileDB = "/home/ugo/Orvandi.Mdb";
    s.FileAstrolog = "/usr/bin/astrolog ";
    s.NazioneDefault = "Città del Vaticano";
    s.CityDefault = "Forlì";
    s.OrdineDB = "N";
    const RecordBuffer r = s.aRecord();
    ASSERT_EQ(r.bytes().size(), 325);
    // The layout that settings files already written rely on.
    EXPECT_EQ(r.bytes().left(21), QByteArray("/home/ugo/Orvandi.Mdb"));
    // Byte 127 is a blank just before FileAstrolog's text, which keeps its own trailing blank.
    EXPECT_EQ(r.bytes().mid(127, 19), QByteArray(" /usr/bin/astrolog "));
    // Accented letters take one byte each, so "Città" fills 5 bytes and is followed by padding.
    EXPECT_EQ(r.bytes().mid(256, 6), QByteArray("Citt\xE0 "));
    EXPECT_EQ(r.bytes().mid(294, 6), QByteArray("Forl\xEC "));
    EXPECT_EQ(r.bytes().at(324), 'N');

    // Reading the record back and writing it again must give the very same bytes.
    const TipoImpostazioni back = TipoImpostazioni::daRecord(r);
    EXPECT_EQ(back.FileDB, s.FileDB);
    EXPECT_EQ(back.NazioneDefault.trimmed(), "Città del Vaticano");
    EXPECT_EQ(back.CityDefault, s.CityDefault);
    EXPECT_EQ(back.OrdineDB.str(), "N");
    EXPECT_EQ(back.aRecord().bytes(), r.bytes());

    // An empty or short record reads as blank fields.
    const TipoImpostazioni empty = TipoImpostazioni::daRecord(RecordBuffer(QByteArray("/x")));
    EXPECT_EQ(empty.FileDB.trimmed(), "/x");
    // Only FileDB's first 2 bytes are present. OrdineDB, at byte 324, lies past the end and reads
    // as one blank.
    EXPECT_EQ(empty.OrdineDB.str(), " ");
}
