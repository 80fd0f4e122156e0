// A new row of a unified history read from the boxes and checked, and the
// code of the zoom.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "fixtures/RifiutoDi.h"
#include "4_geodb/CodiciUnificati.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

// Valid boxes for one row. In order they give code 10234, an empty second code, zone 7, day 5,
// month 3, year 1980, hour 2 and an empty last box.
CaselleRigaUnificata boxes() { return {"10234", "", "7", "5", "3", "1980", "2", ""}; }

// The empty second code is stored as a TTV of 0. Day, month, year and hour are joined into the
// single wdata serial.
TEST(UnifiedRow, BoxesIntoARow) {
    FixtureDb f;
    f.zona(7, "CET", "Central European Standard Time", 1 / 24.0, "+");
    const EsitoRigaUnificata e = leggiRigaUnificata(boxes());
    EXPECT_FALSE(e.chiediExtraCod);
    scriviRigaUnificata(f.db(), e.riga);
    const auto r = f.db().Query("SELECT TTN, TTV, ZZo, wdata FROM FusiEstiveUniti");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt(), 10234);
    EXPECT_EQ(r[0][1].toInt(), 0);
    EXPECT_DOUBLE_EQ(r[0][3].toDouble(), dateSerial(1980, 3, 5, 2, 0));
    CaselleRigaUnificata c = boxes();
    // A TTV of 10500 sets chiediExtraCod, which the unchanged boxes left false.
    c.Text45 = "10500";
    EXPECT_TRUE(leggiRigaUnificata(c).chiediExtraCod);
}

// Each case changes one box of the valid set. The read must raise a refusal of type
// CasellaCodiciUnificati titled Info Codici, with a text starting with the given words.
TEST(UnifiedRow, Refusals) {
    FixtureDb f;
    f.zona(7, "CET", "Central European Standard Time", 1 / 24.0, "+");
    struct Case {
        const char* name;
        void (*change)(CaselleRigaUnificata&);
        const char* text;  // the note begins so
    };
    for (const Case& k : {
             // 9999.5 is refused as below 10000 here, while codiceZoom below rounds it up to
             // 10000. A code of 40000, as TTN or TTV, is above the 16-bit maximum of 32767.
             Case{"below 10000", [](CaselleRigaUnificata& c) { c.Text44 = "9999"; }, "Codice  9999 < 10000\r\n"},
             Case{"9999 and a half", [](CaselleRigaUnificata& c) { c.Text44 = "9999.5"; }, "Codice  9999.5 < 10000"},
             Case{"a word", [](CaselleRigaUnificata& c) { c.Text44 = "abc"; }, "Codice  abc < 10000"},
             Case{"TTN beyond 16 bits", [](CaselleRigaUnificata& c) { c.Text44 = "40000"; }, "Codice  40000 > 32767"},
             Case{"TTV beyond 16 bits", [](CaselleRigaUnificata& c) { c.Text45 = "40000"; }, "Codice  40000 > 32767"},
             Case{"31 February",
                  [](CaselleRigaUnificata& c) {
                      c.Text39 = "31";
                      c.Text40 = "2";
                  },
                  "Data non valida"},
             Case{"hour 25", [](CaselleRigaUnificata& c) { c.Text42 = "25"; }, "Data non valida"},
         }) {
        CaselleRigaUnificata c = boxes();
        k.change(c);
        const auto r = rifiutoDi<CasellaCodiciUnificati>([&] { leggiRigaUnificata(c); });
        ASSERT_TRUE(r) << k.name;
        EXPECT_EQ(r->titolo(), "Info Codici");
        // rfind(text, 0) == 0 checks that the note starts with the text.
        EXPECT_EQ(r->testo().rfind(k.text, 0), 0u) << k.name << ": " << r->testo();
    }
    CaselleRigaUnificata c = boxes();
    c.Text44 = "10000";
    // 10000 is the lowest code the read accepts.
    EXPECT_FALSE(unRifiutoDi([&] { leggiRigaUnificata(c); }));
    // The zone, looked up once the boxes are read.
    EXPECT_FALSE(zonaAssente(f.db(), 7));
    const std::optional<Avviso> assente = zonaAssente(f.db(), 8);
    ASSERT_TRUE(assente);
    EXPECT_EQ(assente->titolo, "Info Codici");
    EXPECT_EQ(assente->testo.rfind("Zona 8 assente", 0), 0u) << assente->testo;
}

// codiceZoom rounds a fractional code, so 9999.5 becomes 10000. A code below 10000, empty text, or
// a code above 32767 is refused, naming box Text37.
TEST(UnifiedRow, ZoomCode) {
    EXPECT_EQ(codiceZoom("10001"), 10001);
    EXPECT_EQ(codiceZoom("9999.5"), 10000);
    const auto rifiuto = [](const char* testo) {
        return rifiutoDi<CasellaCodiciUnificati>([&] { codiceZoom(testo); });
    };
    EXPECT_EQ(rifiuto("9999")->casella(), CasellaCodiciUnificati::Text37);
    ASSERT_TRUE(rifiuto("9999"));
    EXPECT_EQ(rifiuto("9999")->testo(),
              "codice  < 10000\r\n\r\nNessuna Azione\r\n\r\nclick su tab    Fuso / Estive < 10000\r\n");
    EXPECT_TRUE(rifiuto(""));
    ASSERT_TRUE(rifiuto("32768"));
    EXPECT_EQ(rifiuto("32768")->testo().rfind("Codice  32768 > 32767", 0), 0u);
}

}  // namespace
