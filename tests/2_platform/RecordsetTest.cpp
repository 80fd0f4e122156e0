// Table recordsets: seeks, moves, bookmarks, editing and the error numbers
// that the windows test, on small fixture databases.
#include <QString>
#include <gtest/gtest.h>

#include <string>

#include "fixtures/FixtureDb.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {
namespace {

// Table T with three keys (a, b, c), a text key alone (ib) and a label v.
// Index order of ix: r1 (1,alfa,1) r2 (1,alfa,2) r3 (1,Beta,1) r4 (2,alfa,5)
// r5 (2,gamma,3) r6 (3,Forlì,1).
TableDef threeKeyTable() {
    return TableDef{"T",
                    {FieldDef::of("a", FieldType::Long), FieldDef::text("b", 30), FieldDef::of("c", FieldType::Long),
                     FieldDef::text("v", 10)},
                    {IndexDef{"ix", {"a", "b", "c"}}, IndexDef{"ib", {"b"}}}};
}

void fillRows(FixtureDb& f) {
    // Stored order differs from index order on purpose.
    f.row("T", {2, "gamma", 3, "r5"});
    f.row("T", {1, "alfa", 2, "r2"});
    f.row("T", {3, "Forlì", 1, "r6"});
    f.row("T", {1, "alfa", 1, "r1"});
    f.row("T", {2, "alfa", 5, "r4"});
    f.row("T", {1, "Beta", 1, "r3"});
}

void fillThreeKeys(FixtureDb& f) {
    f.table(threeKeyTable());
    fillRows(f);
}

std::string label(const Recordset& rs) { return rs.Fields("v").toText(); }

struct SeekCase {
    const char* op;
    std::vector<DbValue> keys;
    const char* found;    // label of the row found, or "" for no match
    const char* stepped;  // after no match: the row that MoveNext (at Bof) or MovePrevious (at Eof) reaches
};

class SeekTest : public ::testing::TestWithParam<SeekCase> {};

// A case's name, stable from build to build: the comparison, then each key,
// a text by its letters and digits (accents dropped, "padded" after one
// that ends in blanks, "punct" for one of neither), as "Ge_1_ALFA_padded_3".
std::string seekName(const ::testing::TestParamInfo<SeekCase>& info) {
    const std::string op = info.param.op;
    std::string name = op == "=" ? "Eq" : op == ">=" ? "Ge" : op == ">" ? "Gt" : op == "<=" ? "Le" : "Lt";
    for (const DbValue& k : info.param.keys) {
        if (!k.isText()) {
            name += "_" + k.toText();
            continue;
        }
        std::string letters;
        for (QChar c : QString::fromStdString(k.text()).normalized(QString::NormalizationForm_D))
            if (c.isLetterOrNumber() && c.unicode() < 128) letters += static_cast<char>(c.unicode());
        name += "_" + (letters.empty() ? std::string("punct") : letters);
        if (!k.text().empty() && k.text().back() == ' ') name += "_padded";
    }
    return name;
}

TEST_P(SeekTest, FindsTheRowTheOldEngineFound) {
    FixtureDb f(FixtureDb::Tables::None);
    fillThreeKeys(f);
    Recordset rs = f.db().OpenRecordset("T");
    rs.SetIndex("ix");
    const SeekCase& c = GetParam();
    rs.Seek(c.op, c.keys);
    std::string keys;
    for (const auto& k : c.keys) keys += (k.isNull() ? "Null" : k.isText() ? "\"" + k.text() + "\"" : k.toText()) + " ";
    SCOPED_TRACE(std::string(c.op) + " " + keys);
    if (*c.found) {
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_EQ(label(rs), c.found);
        EXPECT_FALSE(rs.Bof());
        EXPECT_FALSE(rs.Eof());
    } else {
        ASSERT_TRUE(rs.NoMatch());
        EXPECT_EQ(errorOf([&] { rs.Fields("v"); }), dberr::NoCurrentRecord);
        bool backward = std::string(c.op).front() == '<';
        EXPECT_EQ(rs.Bof(), backward);
        EXPECT_EQ(rs.Eof(), !backward);
        if (backward)
            rs.MoveNext();
        else
            rs.MovePrevious();
        EXPECT_EQ(label(rs), c.stepped);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryComparisonOnOneTwoAndThreeKeys, SeekTest,
    ::testing::Values(
        // "=" finds the first row of the leading keys.
        SeekCase{"=", {1}, "r1", ""}, SeekCase{"=", {2}, "r4", ""}, SeekCase{"=", {4}, "", "r6"},
        SeekCase{"=", {1, "ALFA"}, "r1", ""}, SeekCase{"=", {1, "alfa                          "}, "r1", ""},
        SeekCase{"=", {3, "FORLÌ"}, "r6", ""}, SeekCase{"=", {3, "forli"}, "", "r6"},
        SeekCase{"=", {2, "beta"}, "", "r6"}, SeekCase{"=", {1, "alfa", 2}, "r2", ""},
        SeekCase{"=", {1, "alfa", 3}, "", "r6"},
        // ">=" the first row at or after the keys.
        SeekCase{">=", {2}, "r4", ""}, SeekCase{">=", {0}, "r1", ""}, SeekCase{">=", {4}, "", "r6"},
        SeekCase{">=", {1, "b"}, "r3", ""}, SeekCase{">=", {1, "c"}, "r4", ""}, SeekCase{">=", {2, "h"}, "r6", ""},
        SeekCase{">=", {3, "g"}, "", "r6"}, SeekCase{">=", {1, "alfa", 2}, "r2", ""},
        SeekCase{">=", {1, "ALFA ", 3}, "r3", ""}, SeekCase{">=", {1, "."}, "r1", ""},
        // ">" the first row after the keys.
        SeekCase{">", {1}, "r4", ""}, SeekCase{">", {3}, "", "r6"}, SeekCase{">", {1, "alfa"}, "r3", ""},
        SeekCase{">", {1, "ALFA   "}, "r3", ""}, SeekCase{">", {1, "alfa", 1}, "r2", ""},
        SeekCase{">", {2, "gamma", 3}, "r6", ""},
        // "<=" the last row at or before the keys.
        SeekCase{"<=", {1}, "r3", ""}, SeekCase{"<=", {0}, "", "r1"}, SeekCase{"<=", {9}, "r6", ""},
        SeekCase{"<=", {1, "Alfa"}, "r2", ""}, SeekCase{"<=", {2, "b"}, "r4", ""},
        SeekCase{"<=", {1, "a"}, "", "r1"}, SeekCase{"<=", {1, "alfa", 1}, "r1", ""},
        SeekCase{"<=", {1, "alfa", 9}, "r2", ""}, SeekCase{"<=", {2, "alfa", 4}, "r3", ""},
        // "<" the last row before the keys.
        SeekCase{"<", {2}, "r3", ""}, SeekCase{"<", {1}, "", "r1"}, SeekCase{"<", {2, "alfa"}, "r3", ""},
        SeekCase{"<", {2, "GAMMA"}, "r4", ""}, SeekCase{"<", {1, "alfa", 2}, "r1", ""},
        SeekCase{"<", {1, "alfa", 1}, "", "r1"}),
    seekName);

TEST(RecordsetTest, PaddedTextKeyOfThirtyCharactersFindsItsRow) {
    FixtureDb f(FixtureDb::Tables::None);
    fillThreeKeys(f);
    Recordset rs = f.db().OpenRecordset("T");
    rs.SetIndex("ib");
    rs.Seek("=", FixedText<30>("FORLÌ"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(label(rs), "r6");
    rs.Seek(">=", FixedText<30>("beta"));
    EXPECT_EQ(label(rs), "r3");
}

TEST(RecordsetTest, MovesRunInIndexOrderAndStopAtBothEnds) {
    FixtureDb f(FixtureDb::Tables::None);
    fillThreeKeys(f);
    Recordset rs = f.db().OpenRecordset("T");
    // Without an index: stored order.
    EXPECT_EQ(label(rs), "r5");
    rs.SetIndex("ix");
    EXPECT_EQ(label(rs), "r1");  // setting the index makes the first row current
    std::string forward;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) forward += label(rs);
    EXPECT_EQ(forward, "r1r2r3r4r5r6");
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), dberr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Fields("v"); }), dberr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Bookmark(); }), dberr::NoCurrentRecord);
    rs.MovePrevious();
    EXPECT_EQ(label(rs), "r6");
    std::string backward;
    for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious()) backward += label(rs);
    EXPECT_EQ(backward, "r6r5r4r3r2r1");
    EXPECT_EQ(errorOf([&] { rs.MovePrevious(); }), dberr::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(label(rs), "r1");
    // Case-insensitive text keys order "Beta" between "alfa" and "gamma".
    rs.SetIndex("ib");
    std::string byName;
    for (; !rs.Eof(); rs.MoveNext()) byName += label(rs);
    EXPECT_EQ(byName, "r2r1r4r3r6r5");  // equal keys in the order the rows were added
}

TEST(RecordsetTest, EmptyTableHasBothEndsAndNoCurrentRow) {
    FixtureDb f(FixtureDb::Tables::None);
    f.table(threeKeyTable());
    Recordset rs = f.db().OpenRecordset("T");
    rs.SetIndex("ix");
    EXPECT_TRUE(rs.Bof());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), dberr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveLast(); }), dberr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), dberr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Fields("a"); }), dberr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Edit(); }), dberr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Delete(); }), dberr::NoCurrentRecord);
    rs.Seek(">=", 0);
    EXPECT_TRUE(rs.NoMatch());
}

TEST(RecordsetTest, RowDeletedThroughAnotherRecordsetReadsAsDeletedAndMovesGoOnFromIt) {
    FixtureDb f(FixtureDb::Tables::None);
    fillThreeKeys(f);
    Recordset grid = f.db().OpenRecordset("T");
    grid.SetIndex("ix");
    grid.Seek("=", 1, "Beta");
    Recordset editor = f.db().OpenRecordset("T");
    editor.SetIndex("ib");
    editor.Seek("=", "beta");
    editor.Delete();
    EXPECT_EQ(errorOf([&] { editor.Fields("v"); }), dberr::RecordDeleted);
    EXPECT_EQ(errorOf([&] { editor.Delete(); }), dberr::RecordDeleted);
    EXPECT_EQ(errorOf([&] { grid.Fields("v"); }), dberr::RecordDeleted);
    EXPECT_EQ(errorOf([&] { grid.Edit(); }), dberr::RecordDeleted);
    EXPECT_EQ(grid.RecordCount(), 5);
    grid.MovePrevious();
    EXPECT_EQ(label(grid), "r2");
    grid.Seek("=", 1, "alfa", 2);
    editor.SetBookmark(grid.Bookmark());
    EXPECT_EQ(label(editor), "r2");
    editor.Delete();
    grid.MoveNext();  // from the deleted row to the one after it
    EXPECT_EQ(label(grid), "r4");
}

TEST(RecordsetTest, BookmarksReturnToTheirRowAndServeEveryRecordsetOfTheTable) {
    FixtureDb f(FixtureDb::Tables::None);
    fillThreeKeys(f);
    Recordset a = f.db().OpenRecordset("T");
    a.SetIndex("ix");
    a.Seek("=", 2, "gamma");
    std::string mark = a.Bookmark();
    a.MoveFirst();
    a.SetBookmark(mark);
    EXPECT_EQ(label(a), "r5");
    a.MoveNext();  // moves continue in a's own order
    EXPECT_EQ(label(a), "r6");
    Recordset b = f.db().OpenRecordset("T");
    b.SetIndex("ib");
    b.SetBookmark(mark);
    EXPECT_EQ(label(b), "r5");
    EXPECT_EQ(errorOf([&] { b.SetBookmark("not a bookmark"); }), dberr::InvalidBookmark);
    EXPECT_EQ(errorOf([&] { b.SetBookmark(""); }), dberr::InvalidBookmark);
    b.Delete();
    EXPECT_EQ(errorOf([&] { a.SetBookmark(mark); }), dberr::RecordDeleted);
}

TEST(RecordsetTest, AddNewEditUpdateAndTheirErrors) {
    FixtureDb f(FixtureDb::Tables::None);
    TableDef def = threeKeyTable();
    def.indexes.push_back(IndexDef{"uv", {"v"}, true});
    def.fields.push_back(FieldDef::memo("note", true));
    f.table(def);
    fillRows(f);
    Recordset rs = f.db().OpenRecordset("T");
    rs.SetIndex("ix");
    rs.Seek("=", 2);
    EXPECT_EQ(errorOf([&] { rs.Update(); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.SetField("v", "x"); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.CancelUpdate(); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.Fields("nothere"); }), dberr::ItemNotFound);

    rs.AddNew();
    EXPECT_TRUE(rs.Fields("v").isNull());
    rs.SetField("a", 0);
    rs.SetField("b", "zeta");
    rs.SetField("v", "r4");  // taken: unique index
    EXPECT_EQ(errorOf([&] { rs.Update(); }), dberr::DuplicateKey);
    EXPECT_EQ(rs.GetEditMode(), Recordset::EditMode::AddNew);  // the new row waits for a fix
    rs.SetField("v", "r0");
    EXPECT_EQ(errorOf([&] { rs.SetField("b", std::string(31, 'x')); }), dberr::FieldTooSmall);
    EXPECT_EQ(errorOf([&] { rs.SetField("a", "abc"); }), dberr::ConversionError);
    EXPECT_EQ(errorOf([&] { rs.SetField("a", 3e10); }), dberr::NumericOverflow);
    rs.SetField("note", "");  // this field allows an empty text
    rs.Update();
    EXPECT_EQ(label(rs), "r4");  // the row current before AddNew stays current
    rs.SetBookmark(rs.LastModified());
    EXPECT_EQ(label(rs), "r0");
    rs.MovePrevious();  // first in the order
    EXPECT_TRUE(rs.Bof());
    rs.SetBookmark(rs.LastModified());
    EXPECT_EQ(rs.RecordCount(), 7);

    rs.Edit();
    rs.SetField("b", "");
    EXPECT_EQ(errorOf([&] { rs.Update(); }), dberr::ZeroLengthText);
    rs.CancelUpdate();
    EXPECT_EQ(rs.Fields("b").toText(), "zeta");
    rs.Edit();
    rs.SetField("a", 9);  // the row moves to the end of the order
    EXPECT_EQ(rs.Fields("a").toInt(), 9);
    rs.Update();
    EXPECT_EQ(rs.Fields("a").toInt(), 9);
    rs.MoveNext();  // it was the last
    EXPECT_TRUE(rs.Eof());
    rs.MovePrevious();
    EXPECT_EQ(label(rs), "r0");
    rs.MovePrevious();
    EXPECT_EQ(label(rs), "r6");

    // A move abandons an edit.
    rs.Edit();
    rs.SetField("v", "lost");
    rs.MoveFirst();
    EXPECT_EQ(rs.GetEditMode(), Recordset::EditMode::None);
    rs.MoveLast();
    EXPECT_EQ(label(rs), "r0");
}

TEST(RecordsetTest, NullKeysSortFirstAndAreReachedByEveryMove) {
    FixtureDb f(FixtureDb::Tables::None);
    f.table(TableDef{"N", {FieldDef::text("k", 20), FieldDef::text("v", 5)}, {IndexDef{"ik", {"k"}}}});
    f.row("N", {"b", "2"});
    f.row("N", {DbValue(), "0"});
    f.row("N", {"a", "1"});
    f.row("N", {DbValue(), "00"});
    Recordset rs = f.db().OpenRecordset("N");
    rs.SetIndex("ik");
    std::string order;
    for (; !rs.Eof(); rs.MoveNext()) order += label(rs) + " ";
    EXPECT_EQ(order, "0 00 1 2 ");
    std::string back;
    for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious()) back += label(rs) + " ";
    EXPECT_EQ(back, "2 1 00 0 ");
    rs.Seek("<", "a");
    EXPECT_EQ(label(rs), "00");
    rs.Seek(">", DbValue());
    EXPECT_EQ(label(rs), "1");
    rs.Seek("=", DbValue());
    EXPECT_EQ(label(rs), "0");
}

TEST(RecordsetTest, IndexAndSeekErrors) {
    FixtureDb f(FixtureDb::Tables::None);
    fillThreeKeys(f);
    Recordset rs = f.db().OpenRecordset("T");
    EXPECT_EQ(errorOf([&] { rs.Seek("=", 1); }), dberr::NoCurrentIndex);
    EXPECT_EQ(errorOf([&] { rs.SetIndex("iFusi"); }), dberr::NotAnIndex);
    EXPECT_NO_THROW(rs.SetIndex("IX"));  // index names, like field names, ignore letter case
    EXPECT_EQ(errorOf([&] { rs.Seek("=", 1, "a", 1, 1); }), dberr::InvalidArgument);
    EXPECT_EQ(errorOf([&] { rs.Seek("<>", 1); }), dberr::InvalidArgument);
    EXPECT_EQ(errorOf([&] { f.db().OpenRecordset("Missing"); }), dberr::TableNotFound);
}

TEST(RecordsetTest, ListenerHearsMovesAndWrites) {
    FixtureDb f(FixtureDb::Tables::None);
    fillThreeKeys(f);
    Recordset rs = f.db().OpenRecordset("T");
    rs.SetIndex("ix");
    std::vector<Recordset::Change> heard;
    rs.SetListener([&](Recordset::Change c) { heard.push_back(c); });
    rs.Seek("=", 2);
    rs.MoveNext();
    rs.SetBookmark(rs.Bookmark());
    rs.Edit();
    rs.SetField("v", "x5");
    rs.Update();
    using C = Recordset::Change;
    EXPECT_EQ(heard, (std::vector<C>{C::Position, C::Position, C::Position, C::Data}));
}

}  // namespace
}  // namespace orvandi
