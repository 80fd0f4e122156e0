// The texts of the positions table and of the arcs between two rows.
#include <gtest/gtest.h>

#include <cstdio>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "6_output/TabellaPosizioni.h"

using namespace orvandi;

namespace {

// Forlì, 1987 April 8, 21:21 local summer time.
TipoTema temaForli() {
    // 21.35 is a decimal hour: 0.35 × 60 = 21 minutes, which gives the 21:21 of the heading, and
    // Estiva 1 marks it as summer time.
    TipoTema t;
    t.Nome = "Forli 1987";
    t.Day = 2446895.5;
    t.OraL = 21.35;
    t.Lon = -0.80272;
    t.Lat = 44.2225;
    t.Fuso = -1;
    t.Estiva = 1;
    return t;
}

// CalcoloCase runs first because CalcolaTema reads the cusps it writes into caseArr; both calls
// fill the same pos, which is then returned for the table.
TipoPosizioni calcola(const TipoTema& tema) {
    TipoCase caseArr;
    TipoPosizioni pos;
    CalcoloCase(tema, caseArr, pos, 1);
    CalcolaTema(tema, caseArr, pos, 1, 0);
    return pos;
}

// The rows of the Forlì chart, columns 1 to 10 (nullptr: not written).
const char* const kRigheForli[25][10] = {
    {"Scorp", " 8°  41'", "***", "******", "-14°  23' 56''", " 14  25 14", " 15  23 7", "218,690698", "0,000000", nullptr},
    {"Sagit", " 7°  30'", "***", "******", "-21°  33' 45''", " 16  22 48", " 17  53 16", "247,496792", "0,000000", nullptr},
    {"Capri", " 11°  39'", "***", "******", "-22°  55' 46''", " 18  50 42", " 20  27 56", "281,657532", "0,000000", nullptr},
    {"Acqua", " 18°  21'", "***", "******", "-15°  19' 56''", " 21  23 7", " 22  25 1", "318,341798", "0,000000", nullptr},
    {"Pesci", " 21°  12'", "***", "******", "-3°  29' 27''", " 23  27 39", " 23  41 16", "351,195358", "0,000000", nullptr},
    {"Ariete", " 17°  38'", "***", "******", " 6°  55' 12''", " 1  5 1", " 0  37 53", "17,630140", "0,000000", nullptr},
    {"Toro", " 8°  41'", "***", "******", " 14°  23' 56''", " 2  25 14", " 1  27 21", "38,690698", "0,000000", nullptr},
    {"Gemell", " 7°  30'", "***", "******", " 21°  33' 45''", " 4  22 48", " 2  52 19", "67,496792", "0,000000", nullptr},
    {"Cancro", " 11°  39'", "***", "******", " 22°  55' 46''", " 6  50 42", " 5  13 27", "101,657532", "0,000000", nullptr},
    {"Leone", " 18°  21'", "***", "******", " 15°  19' 56''", " 9  23 7", " 8  21 12", "138,341798", "0,000000", nullptr},
    {"Vergin", " 21°  12'", "***", "******", " 3°  29' 27''", " 11  27 39", " 11  14 2", "171,195358", "0,000000", nullptr},
    {"Bilan", " 17°  38'", "***", "******", "-6°  55' 12''", " 13  5 1", " 13  32 9", "197,630140", "0,000000", nullptr},
    {"Ariete", " 20°  23' 21''", "***", " 6", " 7°  58' 2''", " 1  15  19", " 0  44 ", "20,389257", "******", "1,255298"},
    {"Vergin", " 10°  20'", "", " 10", " 10°  13' 30''", " 10  51  37", " 10  11 10", "160,340491", " 2,7386", "10,860264"},
    {"Pesci", " 26°  53'", "", " 5", "-3°  33' 43''", " 23  52  34", " 24  6 27", "356,876261", "- 2,5281", "23,875981"},
    {"Pesci", " 15°  44'", "", " 4", "-6°  43' 5''", " 23  9  17", " 23  35 37", "345,726239", "- 1,1819", "23,154842"},
    {"Gemell", " 3°  25'", "", " 7", " 21°  41' 19''", " 4  4  50", " 2  33 45", "63,412167", " 0,8661", "4,080610"},
    {"Ariete", " 9°  24'", "", " 5", " 2°  43' 36''", " 0  36  16", " 0  25 38", "9,401857", "- 1,0869", ",604405"},
    {"Sagit", " 21°  6'", "R", " 2", "-21°  32' 51''", " 17  21  41", " 18  52 5", "261,093451", " 1,5977", "17,361460"},
    {"Sagit", " 26°  41'", "R", " 2", "-23°  32' 15''", " 17  45  33", " 19  25 53", "266,688347", "- 0,1381", "17,759162"},
    {"Capri", " 7°  58'", "R", " 2", "-22°  9' 56''", " 18  34  27", " 20  7 53", "277,974489", " 1,0373", "18,574272"},
    {"Scorp", " 9°  6'", "R", " 1", " 1°  29' 2''", " 14  48  3", " 14  42 16", "219,095588", " 16,8524", "14,800744"},
    {"Ariete", " 11°  13'", "R", " 5", " 4°  26' 7''", " 0  41  13", " 0  23 54", "11,209425", " 0,0000", ",687000"},
    {"Cancro", " 15°  31'", "**", " 9", "******", "******", "******", "105,524083", "******", "******"},
    {"Cancro", " 16°  20'", "**", " 9", " 22°  58' 58''", " 7  11  10", " 5  33 39", "106,338790", " 0,5453", "7,186116"},
};

std::string testo(const std::optional<std::string>& cella) { return cella ? *cella : "<none>"; }

}  // namespace

// Every one of the 25 × 10 cells is checked against the frozen rows; the table is indexed from 1,
// hence r - 1 and c - 1, and the message names the failing cell.
TEST(TabellaPosizioni, ComputedChartRowsAsFrozen) {
    const TipoTema tema = temaForli();
    const TestiTabella t = testiTabellaPosizioni(tema, calcola(tema));
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const char* atteso = kRigheForli[r - 1][c - 1];
            EXPECT_EQ(testo(t(r, c)), atteso ? atteso : "<none>") << "row " << r << " column " << c;
        }
    }
}

TEST(TabellaPosizioni, SecondsMarksAndUndefinedAscensions) {
    TipoTema tema;
    tema.Day = 2451544.5;
    tema.Lat = 45;
    TipoPosizioni pos;
    // The cusps sit at 30, 60, … 180; cusp 1 at 30° is 0° of the next sign, giving " 0°  0'" and
    // "30,000000", and row 7 at 210° gives " 13  51 39".
    for (std::size_t k = 1; k <= 6; ++k) pos.Cuspidi(k).Longitudine = 30.0 * static_cast<double>(k);
    // AR and AO here take a text as well as a number, and the text is written into columns 6 and 7
    // unchanged.
    pos.Cuspidi(1).AR = "NonDefinita";
    pos.Cuspidi(1).AO = "Indefinita";
    TipoCorpo& sole = pos.Corpi(1);
    // The 0.3'' rounds to 0, and a zero second shows no digit: " 10°  20' ''".
    sole.Longitudine = 40 + 20.0 / 60 + 0.3 / 3600;  // 10° 20' 0.3'' Taurus
    // 59.7 seconds rounds to 60 and is carried: 5 h 12 m becomes " 5  13  ".
    sole.AR = 5 + 12.0 / 60 + 59.7 / 3600;
    sole.AO = "Indefinita";
    // The declination carries the same way: -5° 20' 59.7'' is shown as -5° 21'.
    sole.Decl = GradiInRadianti(-(5 + 20.0 / 60 + 59.7 / 3600));
    sole.Casa = 11;
    TipoCorpo& luna = pos.Corpi(2);
    // A longitude of 0.25 is written ",250000", with no digit before the decimal comma.
    luna.Longitudine = 0.25;
    luna.AR = 0.25;
    // An AO of 0.5 hour is 0 h 30 m, shown " 0  30 ".
    luna.AO = 0.5;
    // A latitude of -0.00004 rounds to 0,0000 at four decimals, so no minus sign is written.
    luna.Latitudine = -0.00004;
    // Corpi(3) is row 15, which is marked "R" in column 3.
    pos.Corpi(3).Retrogrado = VeroVB;
    pos.Corpi(3).AO = "Indefinita";
    // 359.999999° rounds up to 360°, so Mean Lilith (row 24) is shown at Ariete 0° 0' in house "
    // 12", with its other columns "******".
    pos.LunaNeraMedia.Longitudine = 359.999999;
    pos.LunaNeraMedia.Casa = 12;

    const TestiTabella t = testiTabellaPosizioni(tema, pos);
    EXPECT_EQ(*t(1, 6), "NonDefinita");
    EXPECT_EQ(*t(1, 7), "Indefinita");
    EXPECT_EQ(*t(1, 2), " 0°  0'");
    EXPECT_EQ(*t(1, 8), "30,000000");
    EXPECT_FALSE(t(1, 10));  // the cusps' column A.R. (Dec.) is left as it is
    EXPECT_EQ(*t(1, 4), "******");
    EXPECT_EQ(*t(7, 6), " 13  51 39");  // the opposite cusp computed from its longitude
    EXPECT_EQ(*t(RigaSole, 2), " 10°  20' ''");
    // Seconds that round to 60 are carried (a 0 shows no digit).
    EXPECT_EQ(*t(RigaSole, 5), "-5°  21' ''");
    EXPECT_EQ(*t(RigaSole, 6), " 5  13  ");
    EXPECT_EQ(*t(RigaSole, 7), "Indefinita");
    // The Sun's seconds that round to 60 reach the next sign.
    TipoPosizioni alConfine = pos;
    // 59° 59' 59.7'' rounds to 60° 0' 0'', which crosses from Toro into Gemell at 0°.
    alConfine.Corpi(1).Longitudine = 59 + 59.0 / 60 + 59.7 / 3600;
    const TestiTabella c = testiTabellaPosizioni(tema, alConfine);
    EXPECT_EQ(*c(RigaSole, 1), "Gemell");
    EXPECT_EQ(*c(RigaSole, 2), " 0°  0' ''");
    EXPECT_EQ(*t(RigaSole, 4), " 11");
    EXPECT_EQ(*t(RigaSole, 9), "******");
    EXPECT_EQ(*t(RigaSole, 10), "5,216583");
    EXPECT_EQ(*t(14, 8), ",250000");  // no digit before the separator
    EXPECT_EQ(*t(14, 9), " 0,0000");  // no minus sign on a value shown as 0
    EXPECT_EQ(*t(14, 10), ",250000");
    EXPECT_EQ(*t(14, 7), " 0  30 ");
    EXPECT_EQ(*t(14, 3), "");
    EXPECT_EQ(*t(15, 3), "R");
    EXPECT_EQ(*t(15, 7), "Indefinita");
    EXPECT_EQ(*t(RigaSole, 3), "***");
    EXPECT_EQ(*t(24, 3), "**");
    EXPECT_EQ(*t(25, 3), "**");
    // The seconds rounded into the minutes reach the next sign.
    EXPECT_EQ(*t(24, 1), "Ariete");
    EXPECT_EQ(*t(24, 2), " 0°  0'");
    EXPECT_EQ(*t(24, 4), " 12");
    for (int c : {5, 6, 7, 9, 10}) EXPECT_EQ(*t(24, c), "******") << c;
}

TEST(Archi, ArcsBetweenTwoRows) {
    TipoTema tema;
    tema.Day = 2451544.5;
    tema.Lat = 45;
    TipoPosizioni pos;
    // The cusps sit at 5, 35, … 155; cusp 7 is not set, and row 7 is taken as the point opposite
    // cusp 1, at 185°.
    for (std::size_t k = 1; k <= 6; ++k) pos.Cuspidi(k).Longitudine = 30.0 * static_cast<double>(k - 1) + 5;
    // Sun 10° and Moon 100°: 90° forward and 360 - 90 = 270° back.
    pos.Corpi(1).Longitudine = 10;
    pos.Corpi(2).Longitudine = 100;
    // Declinations +12.5 and -12.5 give "0,0°" in the middle column.
    pos.Corpi(3).Decl = GradiInRadianti(12.5);
    pos.Corpi(4).Decl = GradiInRadianti(-12.5);
    // Lilith at 250°: from the Sun 250 - 10 = 240 and back 120; to the Moon 100 - 250 + 360 = 210
    // and back 150.
    pos.LunaNeraMedia.Longitudine = 250;
    // The points are built once from tema and pos, and each testoArchi call then picks two of them
    // by row number.
    PuntiTabella punti = puntiTabella(tema, pos);

    EXPECT_EQ(testoArchi(punti, 13, 14, "Sole", "Luna"),
              " Sole --> Luna   90,0°     0,0°     90,0°\r\n  Luna --> Sole   270,0°");
    EXPECT_EQ(testoArchi(punti, 14, 14, "Luna", "Luna"),
              " Luna --> Luna   0,0°     0,0°     0,0°\r\n  Luna --> Luna   0,0°");
    // The Ascendant and the Descendant are opposite: 180 degrees both ways.
    const std::string asce = testoArchi(punti, 1, 7, "Asce.", "Disce.");
    // In UTF-8 "°" takes two bytes, so find + 2 keeps the whole sign and cuts the text just after
    // the first arc.
    EXPECT_EQ(asce.substr(0, asce.find("°") + 2), " Asce. --> Disce.   180,0°");
    EXPECT_NE(asce.find("  Disce. --> Asce.   180,0°"), std::string::npos);
    // North and south of the equator at the same distance: no difference.
    EXPECT_NE(testoArchi(punti, 15, 16, "Mercurio", "Venere").find("     0,0°     "), std::string::npos);
    // Mean Lilith has only a longitude.
    EXPECT_EQ(testoArchi(punti, 13, 24, "Sole", "Lil.Media"),
              " Sole --> Lil.Media   240,0°     ******     ******\r\n  Lil.Media --> Sole   120,0°");
    EXPECT_EQ(testoArchi(punti, 24, 14, "Lil.Media", "Luna"),
              " Lil.Media --> Luna   210,0°     ******     ******\r\n  Luna --> Lil.Media   150,0°");
}
