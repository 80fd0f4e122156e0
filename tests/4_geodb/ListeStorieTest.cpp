// The history listings of the zone tab without a window: the Fusi, Estive
// and unified lines, the unified walk with its splices, derived zones and
// stops, the zoom's two ways of walking, and the zone list.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

double hours(int h) { return h / 24.0; }

// Zones: 7 CET (Standard, +1 h), 8 CEST (Daylight, +2 h), 5 EST (Standard,
// -5 h), 9 a zone of 3 h whose sign and text say nothing, 10 a war time of
// 1 h, and the derived zones 138, 139, 140. No zone 0.
void zones(FixtureDb& f) {
    f.zona(7, "CET", "Central European Standard Time", hours(1), "+");
    f.zona(8, "CEST", "Central European Daylight Time", hours(2), "+");
    f.zona(5, "EST", "Eastern standard", hours(5), "-");
    f.zona(9, "X", "Nameless", hours(3), "");
    f.zona(10, "BWT", "British War Time", hours(1), "+");
    f.zona(138, "D8", "Derived", 0, "+");
    f.zona(139, "D9", "Derived", 0, "+");
    f.zona(140, "D0", "Derived", 0, "+");
}

double on(int y, int m = 1, int d = 1) { return dateSerial(y, m, d); }

// The part of each line before its moment: "TTN $ TTV , ZZo".
std::vector<std::string> keys(const std::vector<std::string>& lines) {
    std::vector<std::string> k;
    for (const auto& l : lines) k.push_back(l.substr(0, l.find(" * ")));
    return k;
}

// The offset of each line, between its sign and the closing bracket.
std::vector<std::string> offsets(const std::vector<std::string>& lines) {
    std::vector<std::string> o;
    for (const auto& l : lines) o.push_back(l.substr(l.find('[') + 4, l.find(']') - l.find('[') - 4));
    return o;
}

class UnifiedWalk : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().BeginTrans();
        zones(f);
        // 10001: a link row that ends the code.
        f.unita(10001, 0, 7, on(1900)).unita(10001, 10002, 8, on(1950));
        f.unita(10002, 0, 5, on(1940)).unita(10002, 0, 9, on(1960)).unita(10002, 0, 7, on(1970));
        // 10003: a first link row whose linked code goes on after it.
        f.unita(10003, 10002, 8, on(1955)).unita(10003, 0, 7, on(1980));
        // 10004: a first link row whose linked code ends before it.
        f.unita(10004, 10005, 8, on(1990)).unita(10004, 0, 7, on(2000));
        f.unita(10005, 0, 5, on(1950)).unita(10005, 0, 9, on(1980));
        // 10006: two link rows.
        f.unita(10006, 10002, 8, on(1950)).unita(10006, 0, 7, on(1965)).unita(10006, 10005, 9, on(1970));
        // 10007: derived zones after Standard, Daylight, nameless and war zones.
        f.unita(10007, 0, 7, on(1900)).unita(10007, 0, 140, on(1901)).unita(10007, 0, 8, on(1902));
        f.unita(10007, 0, 138, on(1903)).unita(10007, 0, 9, on(1904)).unita(10007, 0, 139, on(1905));
        f.unita(10007, 0, 10, on(1906)).unita(10007, 0, 139, on(1907)).unita(10007, 0, 7, on(1908));
        f.unita(10007, 0, 139, on(1909));
        // 10009: a zone that ZoneOrarie lacks.
        f.unita(10009, 0, 7, on(1900)).unita(10009, 0, 77, on(1950)).unita(10009, 0, 7, on(1960));
        // 10010 and 10015: a derived zone first; 10011: a link beyond 16 bits.
        f.unita(10010, 0, 139, on(1900)).unita(10015, 0, 138, on(1900));
        f.unita(10011, 0, 7, on(1900)).unita(10011, 40000, 7, on(1950));
        // 10012 links to 10013, whose later row links on to 10014.
        f.unita(10012, 10013, 7, on(1950));
        f.unita(10013, 0, 5, on(1940)).unita(10013, 0, 8, on(1960)).unita(10013, 10014, 9, on(1970));
        f.unita(10013, 0, 7, on(1990));
        f.unita(10014, 0, 5, on(1965)).unita(10014, 0, 8, on(1980));
        f.db().CommitTrans();
    }
    std::vector<std::string> walk(int code, OpzioniCammino o = {}) {
        last = camminoUnificato(f.db(), code, o);
        return keys(last.righe);
    }
    using K = std::vector<std::string>;
    FixtureDb f;
    EsitoCammino last;
};

TEST(HistoryLines, FusiEstiveAndUnifiedLinesAsTheListingsShowThem) {
    EXPECT_EQ(lineaFusi({5, 1, 4, 1893, "-01", "00"}), "005" + blanks(5) + "01/04/1893" + blanks(15) + "-01:00");
    EXPECT_EQ(lineaFusi({12, 3, 11, 1901, "-", "30"}), "012" + blanks(5) + "03/11/1901" + blanks(15) + "-:30");
    EXPECT_EQ(lineaFusi({1005, 1, 1, 1900, "5", "0"}), "1005" + blanks(5) + "01/01/1900" + blanks(15) + "05:00");
    EXPECT_EQ(lineaEstive({12, 30, 3, 1980, 2, 0, 1, 0}),
              "012" + blanks(5) + "30/03/1980" + blanks(4) + "02:00" + blanks(5) + "1:0");
    EXPECT_EQ(lineaEstive({12, 30, 3, 1980, 2, 0, 1, 30}).substr(32), "1:30");
    // Empty fields show as empty texts.
    EXPECT_EQ(lineaEstive({12, DbValue(), 3, 1980, 2, 0, DbValue(), 0}),
              "012" + blanks(5) + "/03/1980" + blanks(4) + "02:00" + blanks(5) + ":0");
    EXPECT_EQ(lineaUnificata(10234, 0, 7, dateSerial(1980, 3, 23, 2), " - ", 3600),
              "10234 $ 0 , 007 * 23/03/1980 02:00:00 [ - 01:00:00] ");
    EXPECT_EQ(lineaUnificata(10234, 0, 7, DbValue(), " + ", -3600),
              "10234 $ 0 , 007 *  [ + 29/12/1899 23:00:00] ");
}

TEST(HistoryLines, PerNationListingsStopAtTheNextCode) {
    FixtureDb f;
    f.fuso(5, 1893, 4, 1, "-01", "00").fuso(5, 1940, 6, 15, "-02", "00").fuso(6, 1900, 1, 1, "00", "00");
    f.estiva(12, 1980, 3, 30, 2, 0, 1, 0).estiva(12, 1980, 9, 28, 3, 0, 0, 0).estiva(13, 1980, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(elencoFusi(f.db(), 5).size(), 2u);
    EXPECT_EQ(elencoFusi(f.db(), 5)[1].substr(0, 18), "005     15/06/1940");
    EXPECT_EQ(elencoEstive(f.db(), 12).size(), 2u);
    EXPECT_TRUE(elencoFusi(f.db(), 4).empty());
    EXPECT_TRUE(elencoEstive(f.db(), 99).empty());
}

TEST_F(UnifiedWalk, ALastLinkRowIsFollowedByTheLinkedCodesLaterRows) {
    EXPECT_EQ(walk(10001), (K{"10001 $ 0 , 007", "10001 $ 10002 , 008", "10002 $ 0 , 009", "10002 $ 0 , 007"}));
    EXPECT_FALSE(last.fermato);
}

TEST_F(UnifiedWalk, AFirstLinkRowIsPrecededByTheLinkedRowsUpToItsMoment) {
    // Listed when the linked code goes on after the link moment...
    EXPECT_EQ(walk(10003), (K{"10002 $ 0 , 005", "10003 $ 10002 , 008", "10003 $ 0 , 007"}));
    // ... and left out when it does not.
    EXPECT_EQ(walk(10004), (K{"10005 $ 0 , 005", "10005 $ 0 , 009", "10004 $ 0 , 007"}));
}

TEST_F(UnifiedWalk, TwoLinkRows) {
    EXPECT_EQ(walk(10006), (K{"10002 $ 0 , 005", "10006 $ 10002 , 008", "10006 $ 0 , 007", "10006 $ 10005 , 009",
                              "10005 $ 0 , 009"}));
}

TEST_F(UnifiedWalk, SignsAndTheDerivedZonesOffsets) {
    walk(10007);
    const std::vector<std::string> l = last.righe;
    ASSERT_EQ(l.size(), 10u);
    // 140 after Standard: one hour less; 138 after Daylight: the same; 139
    // after a zone of no kind: the same; 139 after war time: one hour more.
    EXPECT_EQ(offsets(l), (K{"01:00:00", "00:00:00", "02:00:00", "02:00:00", "03:00:00", "03:00:00", "01:00:00",
                             "02:00:00", "01:00:00", "01:00:00"}));
    EXPECT_NE(l[0].find("[ - "), std::string::npos);                           // plusmin "+"
    EXPECT_NE(walk(10002).size(), 0u);
    EXPECT_NE(last.righe[0].find("[ + 05:00:00]"), std::string::npos);  // plusmin "-"
    EXPECT_NE(last.righe[1].find("[ + 03:00:00]"), std::string::npos);  // plusmin empty
}

TEST_F(UnifiedWalk, StopsOnAMissingZoneOrALinkBeyondSixteenBits) {
    EXPECT_EQ(walk(10009), (K{"10009 $ 0 , 007"}));
    EXPECT_TRUE(last.fermato);
    EXPECT_EQ(walk(10011), (K{"10011 $ 0 , 007"}));
    EXPECT_TRUE(last.fermato);
    // A derived zone first looks for zone 0, which is missing.
    EXPECT_TRUE(walk(10010).empty());
    EXPECT_TRUE(last.fermato);
    EXPECT_TRUE(walk(10050).empty());
    EXPECT_FALSE(last.fermato);
}

TEST_F(UnifiedWalk, TheZoomsWayFollowsOnwardLinksAndBridgesAMissingPreviousZone) {
    EXPECT_EQ(walk(10012), (K{"10012 $ 10013 , 007", "10013 $ 0 , 008", "10013 $ 10014 , 009", "10013 $ 0 , 007"}));
    OpzioniCammino zoom{true, true};
    EXPECT_EQ(walk(10012, zoom), (K{"10012 $ 10013 , 007", "10013 $ 0 , 008", "10013 $ 10014 , 009", "10014 $ 0 , 008"}));
    walk(10010, zoom);
    EXPECT_FALSE(last.fermato);
    EXPECT_EQ(offsets(last.righe), (K{"01:00:00"}));
    walk(10015, zoom);
    EXPECT_EQ(offsets(last.righe), (K{"00:00:00"}));
}

TEST_F(UnifiedWalk, ZoneListInOrderOfFirstUseWithItsSigns) {
    walk(10006);
    const std::vector<std::string> voci = vociZoneOrarie(f.db(), last.righe);
    EXPECT_EQ(voci, (K{"5 $ EST , Eastern standard ( + ) 05:00:00", "8 $ CEST , Central European Daylight Time ( - ) 02:00:00",
                       "7 $ CET , Central European Standard Time ( - ) 01:00:00", "9 $ X , Nameless ( - ) 03:00:00"}));
    // A zone that ZoneOrarie lacks adds nothing; an item without a comma
    // gives the number it begins with.
    EXPECT_EQ(vociZoneOrarie(f.db(), {"1 , 077 * x", "7"}), (K{"7 $ CET , Central European Standard Time ( - ) 01:00:00"}));
    EXPECT_TRUE(vociZoneOrarie(f.db(), {}).empty());
}

TEST(HistoryLines, CodeTextsOfTheCombos) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> code;
    };
    for (const Case& c : {Case{"12", 12}, Case{" 10234 ", 10234}, Case{"-3", -3}, Case{"", std::nullopt},
                          Case{"abc", std::nullopt}, Case{"12a", std::nullopt}, Case{"1,5", std::nullopt},
                          Case{"99999999999", std::nullopt}})
        EXPECT_EQ(codiceIntero(c.text), c.code) << c.text;
}

}  // namespace
