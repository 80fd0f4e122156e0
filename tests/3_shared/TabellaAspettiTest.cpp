/*
 * Checks preparaTabellaAspetti, which fills vek's aspect table with names padded with blanks to
 * fixed widths and their angles. It also selects the first five aspects and sets a default orb of
 * 2.5. A repeated call rewrites the names and selects the first five again, but keeps the other
 * selections and any orb other than 0.
 */
#include <gtest/gtest.h>

#include "3_shared/TabellaAspetti.h"

using namespace orvandi;

TEST(TabellaAspetti, NamesKeepTheirBlanksAndAnglesAreExact) {
    resetStatoVek();
    preparaTabellaAspetti();
    // Each expected name comes with the total width it is padded to. The widths differ from name
    // to name, so the padding is checked entry by entry.
    const struct {
        const char* nome;
        std::size_t lunghezza;
        double angolo;
    } attesi[NumeroAspetti] = {
        {"CONGIUNZIONE", 18, 0},   {"SESTILE", 17, 60},         {"QUADRATURA", 17, 90},  {"TRIGONO", 16, 120},
        {"OPPOSIZIONE", 16, 180},  {"SemiSestile", 17, 30},     {"Novile", 17, 40},      {"SemiQuadratura", 17, 45},
        {"Settile", 15, 51.4},     {"Quintile", 17, 72},        {"BiNovile", 17, 80},    {"BiSettile", 14, 102.9},
        {"TriDecile", 16, 108},    {"SesquiQuadratura", 16, 135}, {"BiQuintile", 16, 144}, {"Quinconce", 16, 150},
        {"TetraNovile", 16, 160},
    };
    for (int i = 0; i < NumeroAspetti; ++i) {
        SCOPED_TRACE(i);
        std::string atteso = attesi[i].nome;
        // resize pads with blanks. For example, CONGIUNZIONE has 12 letters and becomes 18
        // characters, with 6 blanks.
        atteso.resize(attesi[i].lunghezza, ' ');
        EXPECT_EQ(vek.NomiAspetti[i], atteso);
        // Angles are compared exactly. Settile and BiSettile are stored as the rounded values 51.4
        // and 102.9.
        EXPECT_EQ(vek.AngoliAspetti[i], attesi[i].angolo);
    }
    // 360/7 is about 51.43, so this confirms that the rounded constant is stored, not the computed
    // division.
    EXPECT_NE(vek.AngoliAspetti[8], 360.0 / 7);
    resetStatoVek();
}

TEST(TabellaAspetti, EachVekStartSelectsTheMajorsAndKeepsTheUsersChoices) {
    resetStatoVek();
    preparaTabellaAspetti();
    // After a fresh reset only indices 0 to 4 are selected.
    for (int i = 0; i < NumeroAspetti; ++i) EXPECT_EQ(vek.SelezioneAspetti[i], i <= 4) << i;
    EXPECT_EQ(vek.Orbita, 2.5f);

    // The aspect window's choices of one run survive the next start...
    vek.SelezioneAspetti[9] = true;
    // Index 2 is one of the first five, so the next call selects it again. Index 9 keeps the
    // user's choice.
    vek.SelezioneAspetti[2] = false;
    vek.Orbita = 4;
    vek.NomiAspetti[0] = "x";
    preparaTabellaAspetti();
    EXPECT_TRUE(vek.SelezioneAspetti[9]);
    EXPECT_TRUE(vek.SelezioneAspetti[2]);
    EXPECT_EQ(vek.Orbita, 4.0f);
    EXPECT_EQ(vek.NomiAspetti[0], "CONGIUNZIONE      ");

    // ...but an orb of 0 is the default again.
    vek.Orbita = 0;
    // An orb of 0 is taken as unset and replaced by 2.5.
    preparaTabellaAspetti();
    EXPECT_EQ(vek.Orbita, 2.5f);
    resetStatoVek();
}
