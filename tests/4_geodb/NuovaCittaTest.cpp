// The new-city panel without a window: coordinates in the stored units,
// the boxes checked before anything is written, the new nation against the
// stored ones, and nation and city written together or not at all.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "fixtures/RifiutoDi.h"
#include "4_geodb/NuovaCitta.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

// Every case below starts from this panel and changes only the boxes it tests. As typed it passes
// every check: the "as typed" case expects no refusal. It holds a city at 12°30'0" and 41°53'0",
// with the code boxes Text21, Text18 and Text20 all "7".
PannelloNuovaCitta panel() {
    PannelloNuovaCitta p;
    p.Text19 = "Nuova";
    p.Text2 = "Borgo";
    p.Text9 = "12";
    p.Text10 = "30";
    p.Text11 = "0";
    p.Text13 = "41";
    p.Text14 = "53";
    p.Text15 = "0";
    p.Text21 = "7";
    p.Text18 = "7";
    p.Text20 = "7";
    return p;
}

// The longitude comes out in hours, with East negative. In degrees it is divided by 15. For
// example, 12°30' East in degrees gives -12.5/15, and 12h30m East in hours gives -12.5. Decimal
// boxes take the comma, so 7,5 degrees West gives 0.5. A minus sign typed on the East side turns
// the value to the West: -10° East gives +10/15.
TEST(NewCityPanel, CoordinatesInStoredUnits) {
    struct Case {
        const char* name;
        int side, format;
        const char *g, *m, *s, *dec;
        double lon;
    };
    for (const Case& c : {
             // The last case has zero degrees, so the sign of the minutes is the one kept: 0° -30'
             // West gives -0.5/15.
             Case{"degrees sexagesimal East", 0, 0, "12", "30", "0", "", -12.5 / 15},
             Case{"hours sexagesimal East", 0, 1, "12", "30", "0", "", -12.5},
             Case{"degrees decimal West", 1, 2, "", "", "", "7,5", 0.5},
             Case{"hours decimal West", 1, 3, "", "", "", "7,5", 7.5},
             Case{"a minus sign typed, East", 0, 0, "-10", "0", "0", "", 10.0 / 15},
             Case{"zero degrees: the minutes' sign", 1, 0, "0", "-30", "0", "", -0.5 / 15},
         }) {
        PannelloNuovaCitta p = panel();
        p.Combo1 = c.side;
        p.Combo2 = c.format;
        p.Text9 = c.g;
        p.Text10 = c.m;
        p.Text11 = c.s;
        p.Text12 = c.dec;
        EXPECT_NEAR(longitudineNuovaCitta(p), c.lon, 1e-12) << c.name;
    }
    // With Combo3 and Combo4 both at 1, the latitude is read from the decimal box and turned
    // negative, so "45,5" gives -45.5. With both at 0, it is read from degrees and minutes: 41 +
    // 53/60.
    PannelloNuovaCitta p = panel();
    p.Combo3 = 1;
    p.Combo4 = 1;
    p.Text16 = "45,5";
    EXPECT_DOUBLE_EQ(latitudineNuovaCitta(p), -45.5);
    p.Combo3 = 0;
    p.Combo4 = 0;
    EXPECT_NEAR(latitudineNuovaCitta(p), 41 + 53 / 60.0, 1e-12);
}

// leggiPannello checks every box and throws a refusal that names the box, its text and its title.
// rifiutoDi turns that refusal into an optional and gives nothing when the panel is accepted.
// Without a refusal the three checks compare against nullopt and empty strings.
TEST(NewCityPanel, EveryBoxIsReadBeforeAnythingIsWritten) {
    const std::string tipo = "Tipo non corrispondente \r\nCaselle Coordinate Geografiche \r\n"
                             "vuote o con valori NON numerici\r\nOperazione Annullata\r\n";
    using C = CasellaNuovaCitta;
    struct Case {
        const char* name;
        void (*change)(PannelloNuovaCitta&);
        std::optional<CasellaNuovaCitta> casella;  // the box refused, none for none
        std::string testo;
        const char* titolo;
    };
    // This is the message when a code box is missing. A box of blanks only counts as missing, and
    // this message has its own title, unlike the type errors.
    const std::string codici = "E' Necessario inserire\r\ntutti i Codici\r\nEsecuzione Annullata\r\n" +
                               std::string(30, '-') + "\r\nSet Every code\r\nAccess denied\r\n";
    for (const Case& c : {
             Case{"as typed", [](PannelloNuovaCitta&) {}, std::nullopt, "", ""},
             Case{"empty seconds", [](PannelloNuovaCitta& p) { p.Text11 = ""; }, C::Text11, tipo, "DbEdit - Errore "},
             Case{"a word for a latitude", [](PannelloNuovaCitta& p) { p.Text14 = "x"; }, C::Text14, tipo,
                  "DbEdit - Errore "},
             Case{"a code missing", [](PannelloNuovaCitta& p) { p.Text18 = "  "; }, C::Text18, codici,
                  "Selvane - AddNew City"},
             Case{"nation code 7a", [](PannelloNuovaCitta& p) { p.Text21 = "7a"; }, C::Text21, tipo,
                  "DbEdit - Errore "},
             Case{"a code beyond 32 bits", [](PannelloNuovaCitta& p) { p.Text20 = "9999999999"; }, C::Text20,
                  "Il codice cEst deve essere un numero intero da -2147483648 a 2147483647, non 9999999999.\r\n"
                  "Operazione Annullata\r\n",
                  "DbEdit - Errore "},
             // A fraction is no code: it is not rounded into another one.
             Case{"a fraction of a code", [](PannelloNuovaCitta& p) { p.Text18 = "1001,5"; }, C::Text18,
                  "Il codice cFusi deve essere un numero intero da -2147483648 a 2147483647, non 1001,5.\r\n"
                  "Operazione Annullata\r\n",
                  "DbEdit - Errore "},
             // The longitude is told in the unit of its format.
             Case{"200 degrees East",
                  [](PannelloNuovaCitta& p) {
                      // Format 2 is decimal degrees, so 200 is past the 180 degree limit, and the
                      // message speaks in degrees.
                      p.Combo2 = 2;
                      p.Text12 = "200";
                  },
                  C::Text12,
                  "La longitudine deve essere al massimo 180 gradi a Est o a Ovest di Greenwich, non 200 gradi a "
                  "Est.\r\nOperazione Annullata\r\n",
                  "DbEdit - Errore "},
             Case{"13 hours 20 minutes West",
                  [](PannelloNuovaCitta& p) {
                      // Side 1 with format 1 is hours West. 13h20m makes 13.333333 hours, past the
                      // 12 hour limit. The message writes it with six decimals and a comma.
                      p.Combo1 = 1;
                      p.Combo2 = 1;
                      p.Text9 = "13";
                      p.Text10 = "20";
                      p.Text11 = "0";
                  },
                  C::Text9,
                  "La longitudine deve essere al massimo 12 ore a Est o a Ovest di Greenwich, non 13,333333 ore a "
                  "Ovest.\r\nOperazione Annullata\r\n",
                  "DbEdit - Errore "},
         }) {
        // Each case is compared as an optional. A panel that is accepted must give no box and
        // empty texts.
        PannelloNuovaCitta p = panel();
        c.change(p);
        const auto r = rifiutoDi<CasellaNuovaCitta>([&] { leggiPannello(p); });
        EXPECT_EQ(r ? std::optional(r->casella()) : std::nullopt, c.casella) << c.name;
        EXPECT_EQ(r ? r->testo() : "", c.testo) << c.name;
        EXPECT_EQ(r ? r->titolo() : "", c.titolo) << c.name;
    }
    // The blanks around " 380 " are dropped before the code is read. cCity comes from Text21,
    // cFusi from Text18, and City from Text2.
    PannelloNuovaCitta p = panel();
    p.Text21 = " 380 ";
    p.Text18 = "1002";
    const NuovaCitta citta = leggiPannello(p);
    EXPECT_EQ(citta.cCity, 380);
    EXPECT_EQ(citta.cFusi, 1002);
    EXPECT_EQ(citta.City, "Borgo");
}

// confrontaNazione looks the code up through the IndCoNazi index. There are three outcomes. A code
// not stored is free. A stored code whose name matches, without regard to case or surrounding
// blanks, is the same nation. Any other name under that code gives the other nation, together with
// its stored name.
TEST(NewCityPanel, NewNationAgainstTheStoredOnes) {
    FixtureDb f;
    f.nazione(380, "Italia");
    Recordset rs = f.db().OpenRecordset("Nazioni");
    rs.SetIndex("IndCoNazi");
    EXPECT_EQ(confrontaNazione(rs, 7, "Nuova").esito, ConfrontoNazione::CodiceLibero);
    EXPECT_EQ(confrontaNazione(rs, 380, "  ITALIA ").esito, ConfrontoNazione::StessaNazione);
    const EsitoConfronto altra = confrontaNazione(rs, 380, "Francia");
    EXPECT_EQ(altra.esito, ConfrontoNazione::AltraNazione);
    EXPECT_EQ(altra.nazione, "Italia");
}

// The first write stores both the nation and the city. The second fails with error 3163, because
// the name of 60 characters does not fit the field. After it, neither table keeps a new row, and
// the city recordset is left out of edit mode, so it can still be used.
TEST(NewCityPanel, NationAndCityTogetherOrNotAtAll) {
    FixtureDb f;
    Recordset citta = f.db().OpenRecordset("AllCity");
    Recordset nazioni = f.db().OpenRecordset("Nazioni");
    NuovaCitta c{7, "Borgo", -0.8, 41.9, 7, 7};
    NuovaNazione n{7, "Nuova", " "};
    scriviNuovaCitta(f.db(), citta, c, &nazioni, &n);
    EXPECT_EQ(citta.RecordCount(), 1);
    EXPECT_EQ(nazioni.RecordCount(), 1);
    // A name longer than the field: the nation written first goes too.
    c.City = std::string(60, 'x');
    n = NuovaNazione{8, "Altra", " "};
    EXPECT_EQ(errorOf([&] { scriviNuovaCitta(f.db(), citta, c, &nazioni, &n); }), 3163);
    EXPECT_EQ(citta.RecordCount(), 1);
    EXPECT_EQ(nazioni.RecordCount(), 1);
    EXPECT_EQ(citta.GetEditMode(), Recordset::EditMode::None);
    // The readers go on working.
    c.City = "Secondo";
    // Called without a nation, the call writes only the city.
    scriviNuovaCitta(f.db(), citta, c);
    EXPECT_EQ(citta.RecordCount(), 2);
}

// Each message gives the Italian text, then 30 dashes, then the English text, with lines ending in
// CRLF.
TEST(NewCityPanel, MessageTexts) {
    EXPECT_EQ(domandaNazioneNuova(-7, "Borgo", "Nuova").testo,
              "Nuovo codice -7\r\nNuova City Borgo\r\ne nuova Nazione Nuova\r\nProcedo?\r\n" + std::string(30, '-') +
                  "\r\nNew code -7\r\nNew city Borgo\r\nAnd new country Nuova\r\nContinue?\r\n");
    EXPECT_EQ(avvisoCodiceDiAltraNazione(380, "Italia").testo,
              "Il codice 380 \r\nCorrisponde alla Nazione Italia\r\n\r\nEsecuzione annullata\r\n" + std::string(30, '-') +
                  "\r\nThe code 380 \r\nStands for Italia\r\n\r\nAccess denied");
}

}  // namespace
