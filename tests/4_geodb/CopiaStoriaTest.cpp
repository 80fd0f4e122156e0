// A code's history copied under another code: the values carried, the
// refusals, the position at the end, and the copies written all or none.
#include <gtest/gtest.h>

#include <tuple>

#include "fixtures/FixtureDb.h"
#include "fixtures/RifiutoDi.h"
#include "4_geodb/CopiaStoria.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

// The fixture writes, in one transaction, Fusi rows for code 3, code 5 (1893 and 1940) and code
// 12, plus two Estive rows for code 5. Both tables are then opened as recordsets with their grid
// indexes set.
class CopyHistory : public ::testing::Test {
protected:
    void SetUp() override {
        f.db().BeginTrans();
        f.fuso(3, 1900, 1, 1, "00", "00");
        f.fuso(5, 1893, 11, 1, "-", "30").fuso(5, 1940, 6, 15, "-01", "0");
        f.fuso(12, 1900, 1, 1, "01", "00");
        f.estiva(5, 1980, 4, 6, 2, 0, 1, 0).estiva(5, 1980, 9, 28, 3, 0, 0, 0);
        f.db().CommitTrans();
        fusi = f.db().OpenRecordset("Fusi");
        fusi.SetIndex("iFusi");
        estive = f.db().OpenRecordset("Estive");
        estive.SetIndex("IndEstiTbEstive");
    }
    // Counts the rows of a table whose field equals code, passed as a bound parameter.
    long count(const char* table, const char* field, int code) {
        return static_cast<long>(
            f.db().Query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE " + field + " = ?", {code}).at(0).at(0).toInt());
    }
    FixtureDb f;
    Recordset fusi, estive;
};

// Copying code 5 to 9 adds two rows with the same times. fH_h comes back padded to four characters
// and fH_m to two, so "-" reads as "-   " and "0" as "0 ".
TEST_F(CopyHistory, FusiRowsUnderTheNewCodeEndingOnTheLastSourceRow) {
    EXPECT_EQ(copiaStoria(f.db(), fusi, true, "5", "9"), EsitoCopia::Eseguita);
    const auto r = f.db().Query("SELECT Day, Mese, Anno, fH_h, fH_m FROM Fusi WHERE cFusi = 9 ORDER BY Anno");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][3].toText(), "-   ");
    EXPECT_EQ(r[0][4].toText(), "30");
    EXPECT_EQ(r[1][3].toText(), "-01 ");
    EXPECT_EQ(r[1][4].toText(), "0 ");
    // After the copy the recordset rests on the last source row, code 5 of 1940, not on a new row.
    EXPECT_EQ(fusi.Fields("cFusi").toInt(), 5);
    EXPECT_EQ(fusi.Fields("Anno").toInt(), 1940);
    EXPECT_EQ(avvisoCopia(true, EsitoCopia::Eseguita).titolo, "Selvane - Copia Fusi");
    // Estive: every field, a negative target too.
    EXPECT_EQ(copiaStoria(f.db(), estive, false, "5", "-4"), EsitoCopia::Eseguita);
    EXPECT_EQ(count("Estive", "cEst", -4), 2);
}

// The grid is first moved to code 12 so the test can see that each refusal leaves the bookmark
// where it was.
TEST_F(CopyHistory, RefusedCodesWriteNothingAndPutTheGridBack) {
    fusi.Seek(">=", 12);
    const std::string before = fusi.Bookmark();
    struct Case {
        const char *from, *to;
        EsitoCopia esito;
    };
    // The source is refused when it is 0, above 10000, not a number, or has no rows (4, 99). The
    // target is refused when it is empty, above 10000, equal to the source, or 0.4. "5abc" with
    // target 5 is refused on the target, so that source text reads as 5.
    for (const Case& k : {Case{"0", "9", EsitoCopia::DaNonValido}, Case{"10001", "9", EsitoCopia::DaNonValido},
                          Case{"abc", "9", EsitoCopia::DaNonValido}, Case{"4", "9", EsitoCopia::DaNonValido},
                          Case{"99", "9", EsitoCopia::DaNonValido}, Case{"5", "", EsitoCopia::ANonValido},
                          Case{"5", "10001", EsitoCopia::ANonValido}, Case{"5", "5", EsitoCopia::ANonValido},
                          Case{"5abc", "5", EsitoCopia::ANonValido}, Case{"5", "0.4", EsitoCopia::ANonValido}}) {
        EXPECT_EQ(copiaStoria(f.db(), fusi, true, k.from, k.to), k.esito) << k.from << " " << k.to;
        EXPECT_EQ(fusi.Bookmark(), before);
    }
    // A code with a fraction is refused with the reason, never rounded into
    // another code (5.4 is not 5, 2.5 not 2).
    for (const auto& [from, to, casella, motivo] :
         {std::tuple{"5.4", "9", CasellaCopia::Da, "Il codice cFusi (from) deve essere un numero intero"},
          std::tuple{"5", "2.5", CasellaCopia::NuovaCopia,
                     "Il codice cFusi (nuova Copia) deve essere un numero intero"}}) {
        // A fractional code does not return an EsitoCopia. It raises a refusal that names the box
        // (Da or NuovaCopia) and gives the reason.
        const auto r = rifiutoDi<CasellaCopia>([&] { copiaStoria(f.db(), fusi, true, from, to); });
        ASSERT_TRUE(r) << from << " " << to;
        EXPECT_EQ(r->casella(), casella);
        EXPECT_EQ(r->titolo(), "Selvane - Copia Fusi");
        EXPECT_EQ(r->testo().rfind(motivo, 0), 0u) << r->testo();
        EXPECT_EQ(fusi.Bookmark(), before);
    }
    // No refused case wrote a row: only the four fixture rows remain.
    EXPECT_EQ(fusi.RecordCount(), 4);
    EXPECT_EQ(avvisoCopia(false, EsitoCopia::DaNonValido).testo,
              "cEst(from) non valido !\r\n" + std::string(30, '-') + "\r\ncEst (from) not legal !\r\n");
    // 10000 passes as source and target.
    f.fuso(10000, 1900, 1, 1, "00", "00");
    // 10000 passes as a source and, in the next line, as a target.
    EXPECT_EQ(copiaStoria(f.db(), fusi, true, "10000", "9"), EsitoCopia::Eseguita);
    EXPECT_EQ(copiaStoria(f.db(), fusi, true, "3", "10000"), EsitoCopia::Eseguita);
}

// A trigger aborts the insert of the second copied row (code 9, year 1940). The first copied row
// must be undone too, and the grid stays on code 12.
TEST_F(CopyHistory, AFailureOnTheSecondRowLeavesNone) {
    f.db().Execute("CREATE TRIGGER second BEFORE INSERT ON Fusi WHEN NEW.cFusi = 9 AND NEW.Anno = 1940 "
                   "BEGIN SELECT RAISE(ABORT, 'no'); END");
    fusi.Seek(">=", 12);
    EXPECT_NE(errorOf([&] { copiaStoria(f.db(), fusi, true, "5", "9"); }), 0);
    EXPECT_EQ(count("Fusi", "cFusi", 9), 0);
    EXPECT_EQ(fusi.Fields("cFusi").toInt(), 12);
}

// With no rows in the table, the source code is refused as not valid.
TEST_F(CopyHistory, AnEmptyTableRefusesTheSource) {
    FixtureDb empty;
    Recordset rs = empty.db().OpenRecordset("Fusi");
    rs.SetIndex("iFusi");
    EXPECT_EQ(copiaStoria(empty.db(), rs, true, "5", "9"), EsitoCopia::DaNonValido);
}

}  // namespace
