// New zone and summer-time rows without a window: the checks of the boxes,
// the hours text of a zone row, and the rows of one click written together.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "fixtures/RifiutoDi.h"
#include "4_geodb/NuoveRighe.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

// The refusal of a plan, with the name of its box: the name its
// enumeration gives it, or the code's field.
struct RifiutoPiano {
    // This holds the name of the refused box. Nation codes are named by their table field, cFusi
    // or cEst.
    std::string casella;
    Rifiuto rifiuto;
};
// rifiutoPiano runs pianoNuoveRighe and catches either kind of refusal. Refusals of the row's
// boxes are named through nomeCasella, and refusals of the code are named by the field. It gives
// nothing when the plan is accepted. Any other exception passes through.
std::optional<RifiutoPiano> rifiutoPiano(const CaselleNuoveRighe& c) {
    try {
        pianoNuoveRighe(c);
    } catch (const CasellaRifiutata<CasellaNuovaRiga>& r) {
        return RifiutoPiano{nomeCasella(r.casella()), r};
    } catch (const CasellaRifiutata<CasellaCodiceStoria>& r) {
        return RifiutoPiano{r.casella() == CasellaCodiceStoria::cFusi ? "cFusi" : "cEst", r};
    }
    return std::nullopt;
}

// The row these boxes describe is accepted. It has code 5 in both code boxes, the date 30/3/1980
// at 02:00, and 1 hour 0 minutes in the hours boxes. Set to true, fuso makes this a zone row; set
// to false, a summer-time row.
CaselleNuoveRighe boxes(bool fuso) {
    CaselleNuoveRighe c;
    c.fuso = fuso;
    c.Text33 = "5";
    c.Text34 = "5";
    c.Text17 = "30";
    c.Text8 = "3";
    c.Text5 = "1980";
    c.Text6 = "2";
    c.Text7 = "0";
    c.Text22 = "1";
    c.Text23 = "0";
    return c;
}

// Side 0 puts a minus before the hours exactly as typed, so "05" gives "-05" and empty hours give
// a lone "-". Side 1 keeps the typed text. Empty minutes become "00", and empty hours on side 1
// become "00". The two flags are true exactly when their box was left empty.
TEST(NewHistoryRows, ZoneHoursText) {
    struct Case {
        const char *hours, *minutes;
        int side;
        const char *fH_h, *fH_m;
    };
    for (const Case& k : {Case{"05", "30", 0, "-05", "30"}, Case{"5", "", 0, "-5", "00"}, Case{"", "30", 0, "-", "30"},
                          Case{"5", "0", 1, "5", "0"}, Case{"", "", 1, "00", "00"}, Case{"", "", 0, "-", "00"}}) {
        CaselleNuoveRighe c = boxes(true);
        c.Text22 = k.hours;
        c.Text23 = k.minutes;
        c.Combo5 = k.side;
        const PianoNuoveRighe p = pianoNuoveRighe(c);
        EXPECT_EQ(p.fusi.fH_h, k.fH_h) << k.hours << "/" << k.minutes << "/" << k.side;
        EXPECT_EQ(p.fusi.fH_m, k.fH_m) << k.hours << "/" << k.minutes << "/" << k.side;
        EXPECT_EQ(p.fusi.oreAZero, std::string(k.hours).empty());
        EXPECT_EQ(p.fusi.minutiAZero, std::string(k.minutes).empty());
    }
}

// Each refusal with its box, and a date or time that cannot be with what
// is wrong in it (no longer the message of empty boxes).
TEST(NewHistoryRows, RefusedBoxes) {
    // A case with no text checks only the title. This is for refusals whose message is not the
    // point of the case.
    struct Case {
        const char* name;
        bool fuso;
        void (*change)(CaselleNuoveRighe&);
        const char* title;  // "" accepted
        const char* text = "";  // the message, when it says what is wrong
    };
    // The year 10000 is checked after the loop, since its expected text is built from this string.
    const std::string fuori = "è fuori dagli anni che il programma calcola, da -4712 a 9999.";
    for (const Case& k : {
             Case{"accepted", false, [](CaselleNuoveRighe&) {}, ""},
             Case{"10000 is a nation's code", true, [](CaselleNuoveRighe& c) { c.Text33 = "10000"; }, ""},
             Case{"a unified code in either box", true, [](CaselleNuoveRighe& c) { c.Text34 = "10001"; }, "Info Codici"},
             Case{"no day", true, [](CaselleNuoveRighe& c) { c.Text17 = ""; }, "Selvane - Errore Estive",
                  "Caselle Nuova Riga vuote\r\n------------------------------\r\n"
                  "Day  or  Mese  or  Anno  not legal\r\n"},
             Case{"month 13", false, [](CaselleNuoveRighe& c) { c.Text8 = "13"; }, "Selvane - Errore Estive",
                  "Il mese deve essere un numero intero da 1 a 12, non 13.\r\nNessuna riga aggiunta."},
             Case{"31 February", true,
                  [](CaselleNuoveRighe& c) {
                      c.Text17 = "31";
                      c.Text8 = "2";
                  },
                  "Selvane - Errore Estive",
                  "Il giorno 31 non esiste nel mese 2 dell'anno 1980.\r\nNessuna riga aggiunta."},
             Case{"hour 24", false, [](CaselleNuoveRighe& c) { c.Text6 = "24"; }, "Selvane - Errore Estive"},
             Case{"minute 60", false, [](CaselleNuoveRighe& c) { c.Text7 = "60"; }, "Selvane - Errore Estive"},
             Case{"31/2/1990 25:61", false,
                  [](CaselleNuoveRighe& c) {
                      c.Text17 = "31";
                      c.Text8 = "2";
                      c.Text5 = "1990";
                      c.Text6 = "25";
                      c.Text7 = "61";
                  },
                  "Selvane - Errore Estive",
                  "Il giorno 31 non esiste nel mese 2 dell'anno 1990.\r\nL'ora deve essere un numero intero da 0 a "
                  "23, non 25.\r\nNessuna riga aggiunta."},
             Case{"a year the histories cannot hold", true, [](CaselleNuoveRighe& c) { c.Text5 = "50"; },
                  "Selvane - Errore Estive",
                  "Le storie dei fusi e delle estive tengono solo date degli anni da 100 a 9999 del calendario "
                  "gregoriano.\r\nNessuna riga aggiunta."},
             Case{"hour 24 is not read for a zone", true, [](CaselleNuoveRighe& c) { c.Text6 = "24"; }, ""},
             Case{"no zone code", true, [](CaselleNuoveRighe& c) { c.Text33 = ""; }, "Selvane - New Fusi"},
             Case{"no summer-time code", false, [](CaselleNuoveRighe& c) { c.Text34 = "0"; }, "Selvane - New Estive"},
         }) {
        CaselleNuoveRighe c = boxes(k.fuso);
        k.change(c);
        const std::optional<RifiutoPiano> r = rifiutoPiano(c);
        EXPECT_EQ(r ? r->rifiuto.titolo() : std::string(), k.title) << k.name;
        // The message is compared only when the case gives one.
        if (*k.text) {
            EXPECT_EQ(r ? r->rifiuto.testo() : std::string(), k.text) << k.name;
        }
    }
    // 10000 is past the years the program calculates, so it is refused with that reason rather
    // than with the narrower limit of 100 to 9999 on stored dates.
    CaselleNuoveRighe c = boxes(false);
    c.Text5 = "10000";
    const std::optional<RifiutoPiano> r = rifiutoPiano(c);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rifiuto.testo(), "L'anno 10000 " + fuori + "\r\nNessuna riga aggiunta.");
}

// The hours and minutes of a new row, and its code, refused as the table's
// field is refused wherever it is written: the box named, the reason and
// the title; nothing is planned. Summer time of 25 hours stands, as the
// atlas keeps it for a day moved across the date line.
TEST(NewHistoryRows, HoursMinutesAndCodesAsTheirFieldsTakeThem) {
    // Summer hours may run from 0 to 25 and must be whole numbers. Zone hours take digits only,
    // with no sign. The side then makes them negative East of Greenwich. So 20 on side 0 becomes
    // -20, which is outside -14 to 14. On side 1, 14h30 becomes 14.5, just past the edge, while 14
    // stands. Refused numbers are shown with the comma, so "5.5" is written as 5,5.
    struct Case {
        bool fuso;
        void (*change)(CaselleNuoveRighe&);
        const char* box;  // "" accepted
        const char* title;
        const char* text;
    };
    const char* const ciffre = "Le ore del fuso si scrivono in cifre, senza segno (il lato di Greenwich si sceglie "
                               "con EST o OVEST), non ";
    // These strings are declared before the case list, so the c_str pointers kept in the cases
    // stay valid for the whole loop.
    const std::string oreX = std::string(ciffre) + "\"x\".", oreMeno = std::string(ciffre) + "\"-5\".";
    for (const Case& k : {
             Case{false, [](CaselleNuoveRighe& c) { c.Text22 = "x"; }, "Ore estive", "Selvane - Estive",
                  "La casella \"Ore estive\" non contiene un numero: \"x\".\r\nIl separatore decimale è la VIRGOLA."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text22 = "nan"; }, "Ore estive", "Selvane - Estive",
                  "La casella \"Ore estive\" non contiene un numero: \"nan\".\r\nIl separatore decimale è la VIRGOLA."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text22 = "26"; }, "Ore estive", "Selvane - Estive",
                  "L'ora estiva deve essere da 0 a 25 ore, non 26."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text22 = "1,5"; }, "Ore estive", "Selvane - Estive",
                  "Le ore estive devono essere un numero intero, non 1,5."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text23 = "75"; }, "Minuti estivi", "Selvane - Estive",
                  "I minuti devono essere un numero intero da 0 a 59, non 75."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text6 = "x"; }, "Ora", "Selvane - Errore Estive",
                  "La casella \"Ora\" non contiene un numero: \"x\".\r\nIl separatore decimale è la VIRGOLA."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text7 = "1e999"; }, "Minuti", "Selvane - Errore Estive",
                  "La casella \"Minuti\" non contiene un numero: \"1e999\".\r\nIl separatore decimale è la VIRGOLA."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text34 = "5.5"; }, "cEst", "Selvane - New Estive",
                  "Il codice cEst deve essere un numero intero da -2147483648 a 2147483647, non 5,5."},
             Case{false, [](CaselleNuoveRighe& c) { c.Text22 = "25"; }, "", "", ""},
             Case{false, [](CaselleNuoveRighe& c) { c.Text22 = ""; c.Text23 = ""; }, "", "", ""},
             Case{true, [](CaselleNuoveRighe& c) { c.Text22 = "x"; }, "Ore del fuso", "Selvane - Fusi", oreX.c_str()},
             Case{true, [](CaselleNuoveRighe& c) { c.Text22 = "-5"; }, "Ore del fuso", "Selvane - Fusi", oreMeno.c_str()},
             Case{true, [](CaselleNuoveRighe& c) { c.Text22 = "20"; }, "Ore del fuso", "Selvane - Fusi",
                  "Il fuso deve essere da -14 a 14 ore (Est di Greenwich negativo), non -20."},
             Case{true,
                  [](CaselleNuoveRighe& c) {
                      c.Text22 = "14";
                      c.Text23 = "30";
                      c.Combo5 = 1;
                  },
                  "Ore del fuso", "Selvane - Fusi", "Il fuso deve essere da -14 a 14 ore (Est di Greenwich negativo), non 14,5."},
             Case{true, [](CaselleNuoveRighe& c) { c.Text23 = "75"; }, "Minuti del fuso", "Selvane - Fusi",
                  "I minuti devono essere un numero intero da 0 a 59, non 75."},
             Case{true, [](CaselleNuoveRighe& c) { c.Text23 = "x"; }, "Minuti del fuso", "Selvane - Fusi",
                  "I minuti del fuso devono essere un numero intero da 0 a 59, non \"x\"."},
             Case{true, [](CaselleNuoveRighe& c) { c.Text33 = "5.5"; }, "cFusi", "Selvane - New Fusi",
                  "Il codice cFusi deve essere un numero intero da -2147483648 a 2147483647, non 5,5."},
             Case{true, [](CaselleNuoveRighe& c) { c.Text22 = "14"; }, "", "", ""},
         }) {
        CaselleNuoveRighe c = boxes(k.fuso);
        k.change(c);
        const std::optional<RifiutoPiano> r = rifiutoPiano(c);
        // The expected text names the case in any failure. An empty box name means the plan was
        // accepted.
        SCOPED_TRACE(k.text);
        EXPECT_EQ(r ? r->casella : std::string(), k.box);
        EXPECT_EQ(r ? r->rifiuto.titolo() : std::string(), k.title);
        EXPECT_EQ(r ? r->rifiuto.testo() : std::string(), k.text);
    }
}

// With unCodice false, the summer-time code box is ignored and each item of Combo9 becomes a code.
// The click writes one row for each code. For the row of code 7, Day×100+Mese = 3003 checks 30 and
// 3, and h×100+HE_h = 201 checks 2 and 1.
TEST(NewHistoryRows, EveryCodeOfTheListsInOneTransaction) {
    FixtureDb f;
    CaselleNuoveRighe c = boxes(false);
    c.unCodice = false;
    c.Text34 = "";
    c.Combo9 = {"3", "7", "12001"};
    const PianoNuoveRighe p = pianoNuoveRighe(c);
    EXPECT_EQ(p.codici, (std::vector<std::int32_t>{3, 7, 12001}));
    EXPECT_EQ(p.eseguito.titolo, "Selvane - Estive");
    Recordset estive = f.db().OpenRecordset("Estive");
    scriviNuoveRighe(f.db(), estive, false, p);
    EXPECT_EQ(estive.RecordCount(), 3);
    const auto r = f.db().Query("SELECT cEst, Day, Mese, Anno, h, min, HE_h, HE_m FROM Estive WHERE cEst = 7");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][1].toInt() * 100 + r[0][2].toInt(), 3003);
    EXPECT_EQ(r[0][4].toInt() * 100 + r[0][6].toInt(), 201);

    // A row refused half-way: none of the click's rows stays.
    f.db().Execute("CREATE TRIGGER refuse BEFORE INSERT ON Estive WHEN NEW.cEst = 7 BEGIN SELECT RAISE(ABORT, 'no'); END");
    // The trigger refuses the second of the three codes. The total staying at 3 shows that the row
    // already written for code 3 is rolled back with it, and the recordset is left out of edit
    // mode.
    EXPECT_NE(errorOf([&] { scriviNuoveRighe(f.db(), estive, false, p); }), 0);
    EXPECT_EQ(estive.RecordCount(), 3);
    EXPECT_EQ(estive.GetEditMode(), Recordset::EditMode::None);
}

// On the default side 0, "05" is stored as "-05", while the minutes are stored as typed.
TEST(NewHistoryRows, AZoneRowAsStored) {
    FixtureDb f;
    CaselleNuoveRighe c = boxes(true);
    c.Text22 = "05";
    c.Text23 = "30";
    Recordset fusi = f.db().OpenRecordset("Fusi");
    scriviNuoveRighe(f.db(), fusi, true, pianoNuoveRighe(c));
    const auto r = f.db().Query("SELECT cFusi, Day, Mese, Anno, fH_h, fH_m FROM Fusi");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt(), 5);
    EXPECT_EQ(r[0][4].toText(), "-05");
    EXPECT_EQ(r[0][5].toText(), "30");
}

}  // namespace
