// A row deleted behind a recordset stays deleted for it even when a new row
// is added to the table afterwards: neither the recordset's current row, nor
// an edit pending on it, nor a bookmark taken on it may reach the new row.
#include <gtest/gtest.h>

#include "fixtures/FixtureDb.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {
namespace {

TableDef chartTable() {
    return TableDef{"Archivio",
                    {FieldDef::text("Nome", 30), FieldDef::of("Anno", FieldType::Long)},
                    {IndexDef{"indNome", {"Nome"}}}};
}

// Three charts; "Carla" is stored last, so her rowid is the table's highest.
void fillCharts(FixtureDb& f) {
    f.table(chartTable());
    f.row("Archivio", {"Anna", 1950});
    f.row("Archivio", {"Bruno", 1960});
    f.row("Archivio", {"Carla", 1970});
}

enum class Removal { OtherRecordset, ExecuteWithValue, WholeTable, RolledBackAdd };
enum class Addition { AddNew, ExecuteInsert };

struct ReuseCase {
    Removal removal;
    Addition addition;
};

std::string caseName(const ::testing::TestParamInfo<ReuseCase>& info) {
    static const char* removals[] = {"OtherRecordset", "ExecuteWithValue", "WholeTable", "RolledBackAdd"};
    static const char* additions[] = {"AddNew", "ExecuteInsert"};
    return std::string(removals[static_cast<int>(info.param.removal)]) + "_" +
           additions[static_cast<int>(info.param.addition)];
}

void addChart(FixtureDb& f, Addition how, const std::string& nome, int anno) {
    if (how == Addition::AddNew) {
        f.row("Archivio", {nome, anno});
    } else {
        f.db().Execute("INSERT INTO Archivio (Nome, Anno) VALUES (?, ?)", {nome, anno});
    }
}

long countOf(FixtureDb& f, const std::string& nome) {
    return f.db().Query("SELECT count(*) FROM Archivio WHERE Nome = ?", {nome}).at(0).at(0).toInt();
}

class RowReuseTest : public ::testing::TestWithParam<ReuseCase> {};

TEST_P(RowReuseTest, DeletedRowIsNeverTakenForTheRowAddedAfterIt) {
    FixtureDb f(FixtureDb::Tables::None);
    fillCharts(f);
    const ReuseCase& c = GetParam();

    if (c.removal == Removal::RolledBackAdd) {
        // The row exists only inside a transaction that is rolled back.
        f.db().BeginTrans();
        addChart(f, Addition::AddNew, "Dario", 1980);
    }
    // The reader stands on the row with the highest rowid, and keeps an edit
    // pending on it in a second recordset.
    Recordset reader = f.db().OpenRecordset("Archivio");
    reader.MoveLast();
    const std::string gone = c.removal == Removal::RolledBackAdd ? "Dario" : "Carla";
    ASSERT_EQ(reader.Fields("Nome").toText(), gone);
    const std::string mark = reader.Bookmark();
    Recordset writer = f.db().OpenRecordset("Archivio");
    writer.SetBookmark(mark);
    writer.Edit();
    writer.SetField("Anno", 1);

    switch (c.removal) {
    case Removal::OtherRecordset: {
        Recordset other = f.db().OpenRecordset("Archivio");
        other.SetIndex("indNome");
        other.Seek("=", "carla");
        other.Delete();
        break;
    }
    case Removal::ExecuteWithValue: f.db().Execute("DELETE FROM Archivio WHERE Nome = ?", {"Carla"}); break;
    case Removal::WholeTable: f.db().Execute("DELETE FROM Archivio"); break;
    case Removal::RolledBackAdd: f.db().Rollback(); break;
    }
    addChart(f, c.addition, "Elena", 1990);
    addChart(f, c.addition, "Fabio", 2000);
    addChart(f, c.addition, "Gina", 2010);  // after the whole table went, the third takes the old rowid

    EXPECT_EQ(errorOf([&] { reader.Fields("Nome"); }), dberr::RecordDeleted);
    EXPECT_EQ(errorOf([&] { reader.Edit(); }), dberr::RecordDeleted);
    EXPECT_EQ(errorOf([&] { reader.Delete(); }), dberr::RecordDeleted);
    EXPECT_EQ(errorOf([&] { writer.Update(); }), dberr::RecordDeleted);
    EXPECT_EQ(errorOf([&] { reader.SetBookmark(mark); }), dberr::RecordDeleted);
    // The new rows are whole and untouched.
    EXPECT_EQ(countOf(f, "Elena"), 1);
    EXPECT_EQ(countOf(f, "Fabio"), 1);
    EXPECT_EQ(countOf(f, "Gina"), 1);
    auto years = f.db().Query("SELECT Anno FROM Archivio WHERE Nome IN ('Elena', 'Fabio', 'Gina') ORDER BY Nome");
    ASSERT_EQ(years.size(), 3u);
    EXPECT_EQ(years[0][0].toInt(), 1990);
    EXPECT_EQ(years[1][0].toInt(), 2000);
    EXPECT_EQ(years[2][0].toInt(), 2010);
    // The recordset goes on from the deleted row to rows that exist.
    reader.MoveFirst();
    EXPECT_FALSE(reader.Fields("Nome").toText().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfRemovingAndAdding, RowReuseTest,
    ::testing::Values(ReuseCase{Removal::OtherRecordset, Addition::AddNew},
                      ReuseCase{Removal::OtherRecordset, Addition::ExecuteInsert},
                      ReuseCase{Removal::ExecuteWithValue, Addition::AddNew},
                      ReuseCase{Removal::ExecuteWithValue, Addition::ExecuteInsert},
                      ReuseCase{Removal::WholeTable, Addition::AddNew},
                      ReuseCase{Removal::WholeTable, Addition::ExecuteInsert},
                      ReuseCase{Removal::RolledBackAdd, Addition::AddNew},
                      ReuseCase{Removal::RolledBackAdd, Addition::ExecuteInsert}),
    caseName);

TEST(RowReuseTest, BookmarksOfRowsThatStayStillReachThem) {
    FixtureDb f(FixtureDb::Tables::None);
    fillCharts(f);
    Recordset rs = f.db().OpenRecordset("Archivio");
    rs.SetIndex("indNome");
    rs.Seek("=", "bruno");
    const std::string bruno = rs.Bookmark();
    rs.MoveLast();
    rs.Delete();
    f.row("Archivio", {"Dario", 1980});
    rs.MoveFirst();
    rs.SetBookmark(bruno);
    EXPECT_EQ(rs.Fields("Nome").toText(), "Bruno");
    // The row just added is reached by its own bookmark.
    rs.AddNew();
    rs.SetField("Nome", "Elena");
    rs.Update();
    rs.SetBookmark(rs.LastModified());
    EXPECT_EQ(rs.Fields("Nome").toText(), "Elena");
    EXPECT_EQ(rs.RecordCount(), 4);
}

TEST(RowReuseTest, TableDroppedAndCopiedAgainUnderItsNameDoesNotReviveItsRows) {
    FixtureDb f(FixtureDb::Tables::None);
    fillCharts(f);
    f.db().SelectInto("Copia", "Archivio");
    Recordset rs = f.db().OpenRecordset("Archivio");
    rs.MoveFirst();
    const std::string mark = rs.Bookmark();
    rs.Close();
    f.db().DropTable("Archivio");
    f.db().SelectInto("Archivio", "Copia", "Nome <> ?", {"Anna"});
    Recordset again = f.db().OpenRecordset("Archivio");
    EXPECT_EQ(errorOf([&] { again.SetBookmark(mark); }), dberr::RecordDeleted);
    // The visible definition is the one copied.
    TableDef def = f.db().TableDefinition("Archivio");
    ASSERT_EQ(def.fields.size(), 2u);
    EXPECT_EQ(def.fields[0].name, "Nome");
    EXPECT_EQ(def.fields[1].name, "Anno");
    EXPECT_EQ(again.RecordCount(), 2);
}

TEST(RowReuseTest, RowidThatIsAFieldKeepsTheValuesWritten) {
    // A file made elsewhere may hold a table whose key field is the rowid:
    // its values are data, never moved.
    FixtureDb f(FixtureDb::Tables::None);
    f.db().Execute("CREATE TABLE Codici (id INTEGER PRIMARY KEY, v VARCHAR(10))");
    f.db().Execute("INSERT INTO Codici (id, v) VALUES (1, 'uno'), (2, 'due')");
    Recordset rs = f.db().OpenRecordset("Codici");
    rs.MoveLast();
    rs.Delete();
    f.db().Execute("INSERT INTO Codici (id, v) VALUES (2, 'di nuovo')");
    rs.AddNew();
    rs.SetField("v", "tre");
    rs.Update();
    auto rows = f.db().Query("SELECT id, v FROM Codici ORDER BY id");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0].toInt(), 2);
    EXPECT_EQ(rows[1][1].toText(), "di nuovo");
    EXPECT_EQ(rows[2][0].toInt(), 3);
}

}  // namespace
}  // namespace orvandi
