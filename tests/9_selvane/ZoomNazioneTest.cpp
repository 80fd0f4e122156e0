#include <gtest/gtest.h>

#include "9_selvane/ZoomNazione.h"
#include <vector>

using namespace orvandi;

namespace {
constexpr double min = 1.0 / 60, sec = 1.0 / 3600;
}

TEST(ZoomNazione, DegreesAndNearestMinute) {
    struct Caso {
        double gradi;
        char lettera;
        const char* atteso;
    };
    const Caso casi[] = {
        {11 + 53 * min, 'E', "11E53"},
        {45 + 24 * min, 'N', "45N24"},
        {45 + 59 * min + 45 * sec, 'N', "46N00"},    // minutes carry into degrees
        {45 + 24 * min + 30.5 * sec, 'N', "45N25"},  // above 30 seconds rounds up
        {45 + 24 * min + 30 * sec, 'N', "45N24"},    // exactly 30 seconds stays
        {45 + 24 * min + 10 * sec, 'N', "45N24"},
        {0, 'W', "0W00"},
        {7.5, 'W', "7W30"},
        {5 + 3 * min, 'S', "5S03"},
        {179 + 59 * min + 59 * sec, 'E', "180E00"},
    };
    for (const auto& c : casi) EXPECT_EQ(gradiPrimiZoom(c.gradi, c.lettera), c.atteso) << c.atteso;
}

TEST(ZoomNazione, LineLayout) {
    // 11 degrees 53 East is -11.8833/15 hours; 45 degrees 24 North.
    const std::string riga = rigaCittaZoom("  Padova ", -(11 + 53 * min) / 15, 45 + 24 * min, 1204, 35);
    EXPECT_EQ(riga, "Padova" + std::string(24, ' ') + "   11E53 45N24  ,  1204     35");
    // Longitude and latitude zero read West and North; half an hour West.
    EXPECT_EQ(rigaCittaZoom("X", 0.5, 0, 1, 2), "X" + std::string(29, ' ') + "    7W30  0N00  ,     1      2");
    EXPECT_EQ(rigaCittaZoom("X", 0, -(5 + 3 * min), 1, 2),
              "X" + std::string(29, ' ') + "    0W00  5S03  ,     1      2");
}

TEST(ZoomNazione, ColumnsLineUpWhateverTheWidthOfTheNumbers) {
    // Degrees of one to three digits, codes of one to five: the letters,
    // the separator and the ends of the codes fall on the same characters.
    const std::vector<std::string> righe = {
        rigaCittaZoom("Quito", 78.5 / 15, -0.2, 7, 8),
        rigaCittaZoom("Padova", -(11 + 53 * min) / 15, 45 + 24 * min, 1204, 35),
        rigaCittaZoom("Suva", -178.4 / 15, -18.1, 32767, 10001),
        rigaCittaZoom("Nord", 0, 89.9, 380, 380),
    };
    for (const std::string& r : righe) {
        SCOPED_TRACE(r);
        EXPECT_EQ(r.size(), righe[0].size());
        EXPECT_NE(std::string("EW").find(r[35]), std::string::npos);
        EXPECT_NE(std::string("NS").find(r[41]), std::string::npos);
        EXPECT_EQ(r.substr(45, 3), " , ");
        EXPECT_NE(r[52], ' ');  // last digit of cFusi
        EXPECT_NE(r.back(), ' ');
    }
}

TEST(ZoomNazione, NamesOfThirtyOrMoreCharacters) {
    const std::string trenta(30, 'a');
    const std::string riga30 = rigaCittaZoom(trenta, 0, 0, 1, 2);
    const std::string riga5 = rigaCittaZoom("Forlì", 0, 0, 1, 2);
    EXPECT_EQ(riga30.substr(0, 32), trenta + "  ");
    // The columns line up by characters: a name with an accented letter is
    // padded by characters, not bytes.
    EXPECT_EQ(riga5, "Forlì" + std::string(25, ' ') + riga30.substr(30));
    // A longer name stays whole and shifts the later columns.
    const std::string lungo(34, 'b');
    EXPECT_EQ(rigaCittaZoom(lungo, 0, 0, 1, 2), lungo + riga30.substr(30));
}
