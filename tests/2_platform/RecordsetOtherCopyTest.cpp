// Another copy of the program writing the row a recordset is editing or
// deleting: a second real process (db_holder) changes the row between the
// read and the write, and the write refuses rather than overwrite it; and
// whether the row a recordset stands on is still the record it came onto.
// A copy that edits without pause leaves others their turn.
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "fixtures/ChildMode.h"
#include "fixtures/DbHolder.h"
#include "fixtures/FixtureDb.h"

namespace orvandi {
namespace {

// Table T: a text, a number, a comment, with no index; Anna is row 1,
// Bruno row 2. The other process names rows by their rowid (it has not the
// program's collation to compare the texts with).
void fillCharts(FixtureDb& f) {
    f.table(TableDef{"T",
                     {FieldDef::text("Nome", 30), FieldDef::of("Day", FieldType::Double), FieldDef::memo("Cmto", true)},
                     {}});
    f.row("T", {"Anna", 2451545.25, "vecchio"});
    f.row("T", {"Bruno", 2440000.5, DbValue()});
}

// The file's value of a field of a row, as the other process reads it.
std::string stored(testing::DbHolder& other, const char* field, int rowid = 1) {
    const auto answer = other.run(std::string("SELECT ") + field + " FROM T WHERE rowid = " + std::to_string(rowid));
    return answer.rows.empty() ? "<none>" : answer.rows[0];
}

// The current row as the recordset reads it.
std::string asRead(const Recordset& rs) {
    return rs.Fields("Nome").toText() + "|" + rs.Fields("Day").toText() + "|" + rs.Fields("Cmto").toText();
}

std::string rows(testing::DbHolder& other) { return other.run("SELECT count(*) FROM T").rows.at(0); }

// What the other copy does between the read and the write: changes that
// the table's own collation would call no change (letter case, a trailing
// blank), a number changed in its last digits, the comment, the row
// deleted.
struct Meanwhile {
    const char* name;
    const char* sql;
    int refusal;
};

const Meanwhile kMeanwhile[] = {
    {"Comment", "UPDATE T SET Cmto = 'di Bruno' WHERE rowid = 1", dberr::ChangedMeanwhile},
    {"NameCase", "UPDATE T SET Nome = 'ANNA' WHERE rowid = 1", dberr::ChangedMeanwhile},
    {"TrailingBlank", "UPDATE T SET Nome = 'Anna ' WHERE rowid = 1", dberr::ChangedMeanwhile},
    {"LastDigits", "UPDATE T SET Day = 2451545.2500000005 WHERE rowid = 1", dberr::ChangedMeanwhile},
    {"Deleted", "DELETE FROM T WHERE rowid = 1", dberr::RecordDeleted},
};

void PrintTo(const Meanwhile& m, std::ostream* os) { *os << m.name; }

class OtherCopy : public ::testing::TestWithParam<Meanwhile> {};

TEST_P(OtherCopy, AnUpdateFindsTheRowAsEditReadItOrRefuses) {
    FixtureDb f(FixtureDb::Tables::None);
    fillCharts(f);
    Recordset rs = f.db().OpenRecordset("T");
    const std::string before = asRead(rs);
    ASSERT_EQ(before, "Anna|2451545.25|vecchio");
    testing::DbHolder other(f.path());
    rs.Edit();
    ASSERT_TRUE(other.run(GetParam().sql).ok);
    rs.SetField("Cmto", "di Anna");
    EXPECT_EQ(errorOf([&] { rs.Update(); }), GetParam().refusal);
    // Nothing of ours reached the file; the edit waits to be cancelled.
    EXPECT_NE(stored(other, "Cmto"), "di Anna");
    EXPECT_EQ(rs.GetEditMode(), Recordset::EditMode::Edit);
    rs.CancelUpdate();
    if (GetParam().refusal == dberr::RecordDeleted) return;

    // Read again, the row is the other copy's; saved again, it is ours.
    EXPECT_NE(asRead(rs), before);
    rs.Edit();
    rs.SetField("Cmto", "di Anna");
    rs.Update();
    EXPECT_EQ(stored(other, "Cmto"), "di Anna");
}

TEST_P(OtherCopy, ADeleteOfARowReadTakesItOnlyAsItWasRead) {
    FixtureDb f(FixtureDb::Tables::None);
    fillCharts(f);
    Recordset rs = f.db().OpenRecordset("T");
    ASSERT_EQ(rs.Fields("Nome").toText(), "Anna");  // read, as a window asking "delete Anna?" reads it
    testing::DbHolder other(f.path());
    ASSERT_TRUE(other.run(GetParam().sql).ok);
    EXPECT_EQ(errorOf([&] { rs.Delete(); }), GetParam().refusal);
    EXPECT_EQ(rows(other), GetParam().refusal == dberr::RecordDeleted ? "1" : "2");
    if (GetParam().refusal == dberr::RecordDeleted) return;
    // Read again and asked again, it goes.
    rs.Fields("Nome");
    rs.Delete();
    EXPECT_EQ(rows(other), "1");
}

INSTANTIATE_TEST_SUITE_P(Changes, OtherCopy, ::testing::ValuesIn(kMeanwhile),
                         [](const ::testing::TestParamInfo<Meanwhile>& info) { return std::string(info.param.name); });

// What the other copy did not touch is no reason to refuse: another row
// changed, and a row whose stored values are of kinds the fields convert
// (a whole number in a number field, a null, a blob) written back as read.
TEST(OtherCopyElsewhere, RowsLeftAsReadAreWrittenAndDeleted) {
    FixtureDb f(FixtureDb::Tables::None);
    fillCharts(f);
    testing::DbHolder other(f.path());
    ASSERT_TRUE(other.run("UPDATE T SET Day = 2451545, Cmto = X'6162' WHERE rowid = 1").ok);
    Recordset rs = f.db().OpenRecordset("T");
    rs.Edit();
    ASSERT_TRUE(other.run("UPDATE T SET Cmto = 'altro' WHERE rowid = 2").ok);
    rs.SetField("Nome", "Anna Maria");
    rs.Update();
    EXPECT_EQ(stored(other, "Nome"), "Anna Maria");

    rs.MoveLast();
    EXPECT_EQ(rs.Fields("Nome").toText(), "Bruno");
    rs.Delete();
    EXPECT_EQ(rows(other), "1");

    // A row shown to the user that the file no longer holds so is refused
    // at Edit; as shown, it is edited.
    rs.MoveFirst();
    const std::vector<DbValue> shown = rs.RowValues(*rs.CurrentRowId());
    ASSERT_TRUE(other.run("UPDATE T SET Cmto = 'nuovo' WHERE rowid = 1").ok);
    EXPECT_EQ(errorOf([&] { rs.Edit(shown); }), dberr::ChangedMeanwhile);
    EXPECT_EQ(rs.GetEditMode(), Recordset::EditMode::None);
    rs.Edit(rs.RowValues(*rs.CurrentRowId()));
    rs.SetField("Cmto", "ultimo");
    rs.Update();
    EXPECT_EQ(stored(other, "Cmto"), "ultimo");
}

// Edits row 1 of the table T of the database file of its first argument,
// one change after another without pause, until the file of its second
// argument appears; says "editing" once it has begun.
ORVANDI_CHILD(editWithoutPause, [](const QStringList& args) {
    Database db(args.at(0).toStdString());
    const QByteArray stop = QFile::encodeName(args.at(1));
    for (long n = 0; ::access(stop.constData(), F_OK) != 0; ++n) {
        db.Execute("UPDATE T SET Day = ? WHERE rowid = 1", {DbValue(double(n))});
        if (n == 0) {
            std::printf("editing\n");
            std::fflush(stdout);
        }
    }
    return 0;
});

// While another copy edits an archive without pause, this one opens it,
// reads and writes it, time after time, and is never refused as busy:
// between the other's edits, its turn comes.
TEST(OtherCopyEditingWithoutPause, OpenersAndWritersGetTheirTurn) {
    FixtureDb f(FixtureDb::Tables::None);
    fillCharts(f);
    f.close();
    QTemporaryDir dir;
    const QString stop = dir.filePath("basta");
    QProcess editor;
    testing::startChild(editor, "editWithoutPause", {QString::fromStdString(f.path()), stop});
    ASSERT_TRUE(editor.waitForReadyRead(30'000)) << "the other copy never began editing";
    int refused = 0;
    std::string why;
    for (int i = 0; i < 15; ++i) {
        try {
            Database db(f.path());
            db.Execute("INSERT INTO T (Nome, Day) VALUES (?, ?)", {DbValue("Copia"), DbValue(double(i))});
            db.OpenRecordset("T").MoveLast();
        } catch (const DbError& e) {
            ++refused;
            why = e.what();
        }
    }
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(editor.waitForFinished(30'000));
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_EQ(refused, 0) << why;
}

}  // namespace
}  // namespace orvandi

namespace orvandi {
namespace {

// Another copy of the program runs statements on the file, one argument
// each, with the program's own comparison of texts (which the indexes of
// text fields need).
ORVANDI_CHILD(runStatements, [](const QStringList& args) {
    Database db(args.at(0).toStdString());
    for (qsizetype i = 1; i < args.size(); ++i) db.Execute(args.at(i).toStdString());
    return 0;
});

// Whether the row a recordset stands on is still the record it came onto,
// after the other copy's change: another field, or the key's letter case
// or trailing blanks, leave it the same record; a delete takes it away, and
// so does a new key under its rowid (the row deleted and its rowid given
// to a new row, as SQLite does with the highest rowid).
TEST(OtherCopyRecord, TheCurrentRowIsGoneWhenDeletedOrItsRowidHoldsAnotherKey) {
    struct Case {
        const char* name;
        QStringList sql;
        bool gone;
    };
    const Case cases[] = {
        {"Comment", {"UPDATE T SET Cmto = 'di Carla' WHERE rowid = 2"}, false},
        {"NameCase", {"UPDATE T SET Nome = 'BRUNO' WHERE rowid = 2"}, false},
        {"TrailingBlank", {"UPDATE T SET Nome = 'Bruno   ' WHERE rowid = 2"}, false},
        {"Deleted", {"DELETE FROM T WHERE rowid = 2"}, true},
        {"RowidGivenAgain", {"DELETE FROM T WHERE rowid = 2", "INSERT INTO T (Nome, Day) VALUES ('Ugo', 1)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDb f(FixtureDb::Tables::None);
        f.table(TableDef{"T",
                         {FieldDef::text("Nome", 30), FieldDef::of("Day", FieldType::Double),
                          FieldDef::memo("Cmto", true)},
                         {IndexDef{"indNome", {"Nome"}}}});
        f.row("T", {"Anna", 2451545.25, "vecchio"});
        f.row("T", {"Bruno", 2440000.5, DbValue()});
        Recordset rs = f.db().OpenRecordset("T");
        rs.SetIndex("indNome");
        rs.MoveLast();
        ASSERT_EQ(rs.CurrentRowId(), 2);
        const std::vector<DbValue> before = rs.RowValues(2);
        EXPECT_FALSE(rs.CurrentRowGone());
        QProcess copy;
        testing::startChild(copy, "runStatements", QStringList{QString::fromStdString(f.path())} + c.sql);
        ASSERT_TRUE(copy.waitForFinished(30000));
        ASSERT_EQ(copy.exitCode(), 0);
        if (std::string(c.name) == "RowidGivenAgain") {
            testing::DbHolder other(f.path());
            ASSERT_EQ(stored(other, "Nome", 2), "Ugo");
        }
        EXPECT_EQ(rs.CurrentRowGone(), c.gone);
        EXPECT_EQ(rs.SameRecord(before, rs.RowValues(2)), !c.gone);
        // The nearest row is found from where the record stood.
        rs.MovePrevious();
        EXPECT_EQ(rs.Fields("Nome").toText(), "Anna");
    }
}

}  // namespace
}  // namespace orvandi
