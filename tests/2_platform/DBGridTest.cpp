// Data sources and data-bound grids, offscreen: the grid follows its
// source's seeks and moves and the user's clicks, raises its row-change
// event once per change of row, chains with a second grid, re-reads rows,
// writes edits through the recordset and reports write faults, and shows
// the rows it can read of a file with damaged pages. Tab and Shift+Tab pass
// through a grid to the next control, the arrows move its row.
#include <QApplication>
#include <QLineEdit>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "fixtures/DamagedPages.h"
#include "fixtures/DbFaults.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/GridShown.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"
#include "2_platform/DbError.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using orvandi::testing::columnTwips;
using orvandi::testing::gridRow;
using orvandi::testing::keepShot;

namespace orvandi {
namespace {

// Nations 1 Italia, 2 Francia, 3 Spagna; cities in name order:
// Ancona(1) Bari(1) Bordeaux(2) Forlì(1) Lione(2) Madrid(3) Parigi(2) Roma(1) Siviglia(3) Zara(1).
void fillPlaces(FixtureDb& f) {
    f.nazione(1, "Italia").nazione(2, "Francia").nazione(3, "Spagna");
    f.city(1, "Roma", -0.833, 41.9, 5, 5).city(2, "Parigi", -0.156, 48.86, 7, 7);
    f.city(1, "Forlì", -0.8, 44.22, 5, 5).city(3, "Madrid", 0.247, 40.4, 9, 9);
    f.city(1, "Ancona", -0.9, 43.6, 5, 5).city(2, "Lione", -0.32, 45.76, 7, 7);
    f.city(1, "Bari", -1.1, 41.1, 5, 5).city(3, "Siviglia", 0.4, 37.4, 9, 9);
    f.city(2, "Bordeaux", 0.04, 44.8, 7, 7).city(1, "Zara", -1.0, 44.1, 5, 5);
}

struct Window {
    QWidget form;
    DataSource* Data1;
    DataSource* Data2;
    DBGrid* DBGrid1;
    DBGrid* DBGrid2;
    std::vector<QString> rowChanges1, rowChanges2;

    explicit Window(const std::string& path) {
        form.setWindowTitle("Selvane - Prova");
        form.resize(700, 330);
        Data1 = new DataSource(&form, "Data1");
        Data2 = new DataSource(&form, "Data2");
        DBGrid1 = new DBGrid(&form, "DBGrid1");
        DBGrid2 = new DBGrid(&form, "DBGrid2");
        DBGrid1->setGeometry(5, 5, 420, 320);
        DBGrid2->setGeometry(430, 5, 265, 320);
        for (DataSource* d : {Data1, Data2}) {
            d->setVisible(false);
            d->setDatabaseName(path);
        }
        Data1->setRecordSource("AllCity");
        Data1->Refresh();
        Data1->Recordset().SetIndex("indCity");
        Data2->setRecordSource("Nazioni");
        Data2->Refresh();
        Data2->Recordset().SetIndex("IndCoNazi");
        DBGrid1->setMarqueeStyle(dbgHighlightRow);
        DBGrid1->setDataSource(Data1);
        DBGrid1->setCaption("AllCity");
        DBGrid1->Columns(0).setWidth(500);
        DBGrid1->Columns(1).setWidth(2000);
        DBGrid2->setDataSource(Data2);
        DBGrid2->setCaption("Nazioni");
        DBGrid2->Columns(0).setWidth(500);
        DBGrid2->Columns(1).setWidth(1500);
        // The city grid keeps the nation grid on the city's nation.
        DBGrid1->RowColChange = [this](const QString&, int) {
            try {  // handlers trap their own faults and go on
                rowChanges1.push_back(currentCity());
                Data2->Recordset().Seek("=", Data1->Recordset().Fields("cCity"));
            } catch (const DbError&) {
            }
        };
        DBGrid2->RowColChange = [this](const QString&, int) {
            rowChanges2.push_back(QString::fromStdString(Data2->Recordset().Fields("Nazione").toText()));
        };
        form.show();
        QApplication::processEvents();
    }
    QString currentCity() const { return QString::fromStdString(Data1->Recordset().Fields("City").toText()); }
    QString shownCity(int row) const { return DBGrid1->model()->index(row, 1).data().toString(); }
    void click(DBGrid* grid, int row, int col = 1) {
        QTableView* v = grid->view();
        v->scrollTo(v->model()->index(row, col));
        QPoint at = v->visualRect(v->model()->index(row, col)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &press);
        QApplication::sendEvent(v->viewport(), &release);
    }
};

TEST(DBGridTest, ShowsTheRowsInIndexOrderAndFollowsSeeksMovesAndBookmarks) {
    FixtureDb f;
    fillPlaces(f);
    Window w(f.path());
    ASSERT_EQ(w.DBGrid1->model()->rowCount(), 10);
    EXPECT_EQ(w.shownCity(0), "Ancona");
    EXPECT_EQ(w.shownCity(3), "Forlì");
    EXPECT_EQ(w.shownCity(9), "Zara");
    EXPECT_EQ(w.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "City");
    EXPECT_EQ(columnTwips(*w.DBGrid1, 0), 495);  // 500 twips, in whole pixels
    EXPECT_EQ(gridRow(*w.DBGrid1), 0);
    w.rowChanges1.clear();
    w.rowChanges2.clear();

    auto& cities = w.Data1->Recordset();
    cities.Seek(">=", "madr");
    EXPECT_EQ(gridRow(*w.DBGrid1), 5);
    EXPECT_EQ(w.DBGrid1->view()->currentIndex().row(), 5);
    EXPECT_EQ(w.rowChanges1, (std::vector<QString>{"Madrid"}));
    EXPECT_EQ(w.rowChanges2, (std::vector<QString>{"Spagna"}));  // the second grid followed and raised its own

    cities.Seek("=", "MADRID  ");  // the same row: no change of row
    EXPECT_EQ(w.rowChanges1.size(), 1u);
    cities.MoveNext();
    cities.MoveNext();
    EXPECT_EQ(w.rowChanges1, (std::vector<QString>{"Madrid", "Parigi", "Roma"}));
    EXPECT_EQ(w.rowChanges2, (std::vector<QString>{"Spagna", "Francia", "Italia"}));
    std::string mark = cities.Bookmark();
    cities.MoveLast();
    cities.SetBookmark(mark);
    EXPECT_EQ(w.rowChanges1.back(), "Roma");
    EXPECT_EQ(w.rowChanges1.size(), 5u);
    EXPECT_EQ(w.shownCity(w.DBGrid1->view()->currentIndex().row()), "Roma");

    // No current row: the grid shows none and raises nothing; coming back raises.
    cities.Seek(">=", "Zz");
    EXPECT_EQ(gridRow(*w.DBGrid1), -1);
    EXPECT_FALSE(w.DBGrid1->view()->selectionModel()->hasSelection());
    EXPECT_EQ(w.rowChanges1.size(), 5u);
    cities.MovePrevious();
    EXPECT_EQ(w.rowChanges1.back(), "Zara");
    EXPECT_EQ(gridRow(*w.DBGrid1), 9);
}

TEST(DBGridTest, AClickMovesTheSourceAndRaisesTheRowChange) {
    FixtureDb f;
    fillPlaces(f);
    Window w(f.path());
    w.rowChanges1.clear();
    w.click(w.DBGrid1, 2);
    EXPECT_EQ(w.currentCity(), "Bordeaux");
    EXPECT_EQ(w.rowChanges1, (std::vector<QString>{"Bordeaux"}));
    EXPECT_EQ(w.Data2->Recordset().Fields("Nazione").toText(), "Francia");
    EXPECT_EQ(gridRow(*w.DBGrid2), 1);
    w.click(w.DBGrid1, 2, 0);  // another column of the same row
    EXPECT_EQ(w.rowChanges1.size(), 1u);
    w.click(w.DBGrid1, 9);
    EXPECT_EQ(w.currentCity(), "Zara");
    // A click on the nation grid moves only the nations.
    w.click(w.DBGrid2, 2);
    EXPECT_EQ(w.Data2->Recordset().Fields("Nazione").toText(), "Spagna");
    EXPECT_EQ(w.currentCity(), "Zara");
    EXPECT_EQ(w.rowChanges2.back(), "Spagna");
}

TEST(DBGridTest, DoubleClickRaisesItsEventOnTheRowClicked) {
    FixtureDb f;
    fillPlaces(f);
    Window w(f.path());
    int doubleClicks = 0;
    w.DBGrid1->DblClick = [&] { ++doubleClicks; };
    QTableView* v = w.DBGrid1->view();
    QPoint at = v->visualRect(v->model()->index(4, 1)).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, v->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    w.click(w.DBGrid1, 4);
    QApplication::sendEvent(v->viewport(), &dbl);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(w.currentCity(), "Lione");
}

TEST(DBGridTest, RowsDeletedBehindTheGridShowUntilRefreshAndIndexChangesReorder) {
    FixtureDb f;
    fillPlaces(f);
    Window w(f.path());
    w.Data1->Recordset().Seek("=", "Forlì");
    {
        Database other(f.path());
        Recordset rs = other.OpenRecordset("AllCity");
        rs.SetIndex("indCity");
        rs.Seek("=", "forlì");
        rs.Delete();
    }
    EXPECT_EQ(w.shownCity(3), "#Eliminato");
    int code = 0;
    try {
        w.Data1->Recordset().Fields("City");
    } catch (const DbError& e) {
        code = e.number();
    }
    EXPECT_EQ(code, dberr::RecordDeleted);
    w.DBGrid1->Refresh();
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 9);
    EXPECT_EQ(w.shownCity(3), "Lione");
    EXPECT_EQ(gridRow(*w.DBGrid1), -1);  // the source still stands on the deleted row
    w.Data1->Recordset().MoveNext();
    EXPECT_EQ(w.currentCity(), "Lione");
    EXPECT_EQ(gridRow(*w.DBGrid1), 3);

    w.rowChanges1.clear();
    w.Data1->Recordset().SetIndex("IcCityCity");  // nation code, then name
    EXPECT_EQ(w.shownCity(0), "Ancona");
    EXPECT_EQ(w.shownCity(4), "Bordeaux");
    EXPECT_EQ(w.currentCity(), "Ancona");
    EXPECT_EQ(w.rowChanges1, (std::vector<QString>{"Ancona"}));

    // A fault left untrapped by a handler is shown and goes no further.
    {
        testing::FakeUi fake;
        fake.setAutoOk(true);
        w.DBGrid1->RowColChange = [&](const QString&, int) { w.Data1->Recordset().Fields("Nowhere"); };
        EXPECT_NO_THROW(w.Data1->Recordset().MoveNext());
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Critical);
        w.DBGrid1->RowColChange = nullptr;
    }

    // Another table on the same source: the grid lays out its columns afresh.
    w.Data1->setRecordSource("Nazioni");
    w.Data1->Refresh();
    EXPECT_EQ(w.DBGrid1->ColumnCount(), 3);
    EXPECT_EQ(w.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Nazione");
}

TEST(DBGridTest, EditingWritesThroughTheRecordsetOnlyWhenAllowed) {
    FixtureDb f;
    fillPlaces(f);
    f.db().CreateIndex("Nazioni", IndexDef{"UniNome", {"Nazione"}, true});
    Window w(f.path());
    DataGridModel* m = w.DBGrid2->model();
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 1), "Italy"));
    w.DBGrid2->setAllowUpdate(true);
    ASSERT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(0, 1), "Italy"));
    EXPECT_EQ(m->index(0, 1).data().toString(), "Italy");
    Database check(f.path());
    EXPECT_EQ(check.Query("SELECT Nazione FROM Nazioni WHERE cNaz = 1")[0][0].toText(), "Italy");

    // A duplicate name: the Error event hears 3022; Response 0 keeps quiet.
    std::vector<int> faults;
    w.DBGrid2->Error = [&](int dataError, int& response) {
        faults.push_back(dataError);
        response = 0;
    };
    EXPECT_FALSE(m->setData(m->index(1, 1), "ITALY"));
    EXPECT_EQ(faults, (std::vector<int>{dberr::DuplicateKey}));
    EXPECT_EQ(m->index(1, 1).data().toString(), "Francia");
    EXPECT_EQ(w.Data2->Recordset().GetEditMode(), Recordset::EditMode::None);
    // A number field refuses a text; the default response shows a message.
    {
        testing::FakeUi fake;
        fake.setAutoOk(true);
        w.DBGrid2->Error = nullptr;
        EXPECT_FALSE(m->setData(m->index(1, 0), "due"));
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.messages()[0].title, "Selvane - Prova");
    }
    // New rows only with AllowAddNew.
    EXPECT_EQ(m->rowCount(), 3);
    w.DBGrid2->setAllowAddNew(true);
    EXPECT_EQ(m->rowCount(), 4);
    EXPECT_TRUE(m->setData(m->index(3, 0), "4"));
    QCoreApplication::processEvents();  // the rows are read again once the write is over
    EXPECT_EQ(m->rowCount(), 5);
    EXPECT_EQ(w.Data2->Recordset().Fields("cNaz").toInt(), 4);
}

TEST(DBGridTest, DamagedPagesShowEmptyOrNoRowsAreToldOnceAndTheGridGoesOn) {
    // Garbage over two pages of the rows, or of the index the grid is
    // ordered by; 1,500 more cities so that the damage lies in the middle.
    struct Case {
        const char* damaged;
        bool rowsListed;
    } cases[] = {{"AllCity", true}, {"AllCity.indCity", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        FixtureDb f;
        fillPlaces(f);
        f.db().BeginTrans();
        for (int i = 0; i < 1500; ++i)
            f.city(1, QString("Borgo %1").arg(i, 4, 10, QChar('0')).toStdString(), -0.7, 45.0, 5, 5);
        f.db().CommitTrans();
        f.close();
        const testing::DamagedPages damage = testing::damageTablePages(f.path(), c.damaged, 2);
        const std::set<std::int64_t> unreadable(damage.rowids.begin(), damage.rowids.end());

        testing::FakeUi fake;
        fake.answerMessage(vbOK);
        Window w(f.path());
        DataGridModel* m = w.DBGrid1->model();
        QTableView* v = w.DBGrid1->view();
        for (int value = 0; value <= v->verticalScrollBar()->maximum(); value += 5) {
            v->verticalScrollBar()->setValue(value);
            QApplication::processEvents();
            w.form.grab();
        }
        QApplication::processEvents();
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.last().title, "Selvane - DataBase");
        EXPECT_TRUE(fake.last().text.contains(QString::fromStdString(f.path()))) << fake.last().text.toStdString();

        if (!c.rowsListed) {
            // The order cannot be read: no rows, and the other grid unharmed.
            EXPECT_EQ(m->rowCount(), 0);
            EXPECT_EQ(w.DBGrid2->model()->rowCount(), 3);
            w.click(w.DBGrid2, 2);
            EXPECT_EQ(w.Data2->Recordset().Fields("Nazione").toText(), "Spagna");
            continue;
        }
        ASSERT_EQ(m->rowCount(), 1510);
        int firstDamaged = -1;
        for (int r = 0; r < m->rowCount(); ++r) {
            const bool damaged = unreadable.count(m->rowIdAt(r)) > 0;
            if (damaged && firstDamaged < 0) firstDamaged = r;
            EXPECT_EQ(m->data(m->index(r, 1)).toString().isEmpty(), damaged) << r;
        }
        ASSERT_GT(firstDamaged, 0);

        // A click on a damaged row leaves the source where it was, raises
        // nothing, and the grid shows the source's row again.
        w.click(w.DBGrid1, firstDamaged - 1);
        const QString before = w.currentCity();
        const std::size_t changes = w.rowChanges1.size();
        w.click(w.DBGrid1, firstDamaged);
        QApplication::processEvents();
        EXPECT_EQ(w.currentCity(), before);
        EXPECT_EQ(w.rowChanges1.size(), changes);
        EXPECT_EQ(v->currentIndex().row(), firstDamaged - 1);
        EXPECT_EQ(gridRow(*w.DBGrid1), firstDamaged - 1);

        // Reading again finds the same damage and says nothing more; the
        // readable rows still answer.
        w.DBGrid1->Refresh();
        w.form.grab();
        QApplication::processEvents();
        EXPECT_EQ(m->data(m->index(firstDamaged, 1)).toString(), "");
        w.click(w.DBGrid1, 0);
        EXPECT_EQ(w.currentCity(), "Ancona");
        EXPECT_EQ(fake.messages().size(), 1u);
    }
}

TEST(DBGridTest, AFileLockedByAnotherProcessShowsTheRowsNotReadYetEmptyUntilTheyAreReadAgain) {
    FixtureDb f;
    fillPlaces(f);
    f.db().BeginTrans();
    for (int i = 0; i < 300; ++i)
        f.city(1, QString("Borgo %1").arg(i, 4, 10, QChar('0')).toStdString(), -0.7, 45.0, 5, 5);
    f.db().CommitTrans();
    Window w(f.path());
    DataGridModel* m = w.DBGrid1->model();
    QTableView* v = w.DBGrid1->view();
    ASSERT_EQ(m->rowCount(), 310);
    const int last = m->rowCount() - 1;
    ASSERT_FALSE(v->viewport()->rect().intersects(v->visualRect(m->index(last, 1))));  // never painted yet

    // The command-line shell holds the file with an exclusive transaction.
    testing::ShortBusyWait breve;
    QProcess other;
    other.start("sqlite3", {QString::fromStdString(f.path())});
    ASSERT_TRUE(other.waitForStarted()) << "the sqlite3 command line is needed (scripts/deps.sh)";
    other.write(".timeout 10000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n");
    QByteArray said;
    while (!said.contains("held") && other.waitForReadyRead()) said += other.readAllStandardOutput();
    ASSERT_TRUE(said.contains("held")) << other.readAllStandardError().toStdString();

    testing::FakeUi fake;
    fake.answerMessage(vbOK);
    v->scrollToBottom();
    QApplication::processEvents();
    w.form.grab();
    QApplication::processEvents();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, "Selvane - Prova");
    EXPECT_TRUE(fake.last().text.contains(QString::fromUtf8("già in uso"))) << fake.last().text.toStdString();
    EXPECT_EQ(m->data(m->index(last, 1)).toString(), "");
    EXPECT_EQ(w.shownCity(0), "Ancona");  // read before: still shown

    // Once the other process lets go, reading again shows every row.
    other.write("COMMIT;\n.quit\n");
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    w.DBGrid1->Refresh();
    w.form.grab();
    QApplication::processEvents();
    EXPECT_EQ(m->data(m->index(last, 1)).toString(), "Zara");
    EXPECT_EQ(fake.messages().size(), 1u);
}

// Other code of the program adds or deletes rows earlier in the grid's
// order (through another recordset on the file): the grid learns of it only
// when the next click reads its rows again, in the middle of that click. The
// click still reaches the record it was made on, and the source, the
// marker, the highlight and the current cell all stand on that record, not
// on whatever row the reading moved under the mouse. A double click whose
// first click reads the rows again opens no editor on a row that is not
// current.
TEST(DBGridTest, RowsAddedOrDeletedEarlierByOtherCodeLeaveAClickOnTheRecordClicked) {
    struct Case {
        const char* what;
        std::function<void(FixtureDb&, const char*)> change;
        const char* first;
        const char* second;
    } cases[] = {
        {"added", [](FixtureDb& f, const char* city) { f.city(1, city, -0.5, 45.7, 5, 5); }, "Aosta", "Asti"},
        {"deleted",
         [](FixtureDb& f, const char* city) {
             Recordset rs = f.db().OpenRecordset("AllCity");
             rs.SetIndex("indCity");
             rs.Seek("=", city);
             rs.Delete();
         },
         "Ancona", "Bari"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureDb f;
        fillPlaces(f);
        Window w(f.path());
        w.DBGrid1->setAllowUpdate(true);
        QTableView* v = w.DBGrid1->view();
        // Where the grid stands, and whether it stands there four ways.
        const auto standsOn = [&] {
            const int row = gridRow(*w.DBGrid1);
            const QModelIndexList highlighted = v->selectionModel()->selectedRows();
            const bool together = w.DBGrid1->model()->markerRow == row && v->currentIndex().row() == row &&
                                  highlighted.size() == 1 && highlighted[0].row() == row;
            return w.currentCity().toStdString() + (together ? "" : " (marker, highlight or cell elsewhere)");
        };
        w.click(w.DBGrid1, 1);
        ASSERT_EQ(w.currentCity(), "Bari");
        c.change(f, c.first);
        ASSERT_EQ(w.shownCity(6), "Parigi");  // the grid has not read its rows again yet
        w.click(w.DBGrid1, 6);
        QApplication::processEvents();
        EXPECT_EQ(standsOn(), "Parigi");
        EXPECT_EQ(w.shownCity(gridRow(*w.DBGrid1)).toStdString(), "Parigi");
        // A key goes on from there.
        testing::focusInto(v);
        QTest::keyClick(v, Qt::Key_Down);
        EXPECT_EQ(standsOn(), "Roma");

        c.change(f, c.second);
        const QPoint at = v->visualRect(v->model()->index(6, 1)).center();
        w.click(w.DBGrid1, 6);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &dbl);
        QApplication::processEvents();
        EXPECT_EQ(standsOn(), w.shownCity(gridRow(*w.DBGrid1)).toStdString());
        for (QLineEdit* editor : v->findChildren<QLineEdit*>()) {
            if (!editor->isVisible()) continue;
            EXPECT_EQ(v->indexAt(editor->geometry().center()).row(), gridRow(*w.DBGrid1));
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    }
}

// The keyboard as the old grids took it: Tab and Shift+Tab go to the next
// and the previous control, whatever cell is current, and change no grid's
// row (not even in a grid with no current row, nor from a cell being
// edited, whose text is written first); inside a grid the arrows move.
TEST(DBGridTest, TabAndShiftTabPassThroughTheGridsWhileTheArrowsMoveTheRow) {
    FixtureDb f;
    fillPlaces(f);
    Window w(f.path());
    auto* after = new QLineEdit(&w.form);  // the next control after the two grids
    after->setGeometry(5, 300, 100, 20);
    after->show();
    w.click(w.DBGrid1, 2, 0);  // Bordeaux, Francia
    const auto rows = [&] { return w.currentCity() + "/" + QString::number(gridRow(*w.DBGrid2)); };
    ASSERT_EQ(rows(), "Bordeaux/1");
    w.rowChanges1.clear();
    w.rowChanges2.clear();
    QTableView* cities = w.DBGrid1->view();
    QTableView* nations = w.DBGrid2->view();
    testing::focusInto(cities);

    struct Step {
        Qt::Key key;
        QWidget* focus;  // where the focus lands
    };
    const Step steps[] = {
        {Qt::Key_Tab, nations}, {Qt::Key_Tab, after},       {Qt::Key_Backtab, nations},
        {Qt::Key_Backtab, cities}, {Qt::Key_Tab, nations}, {Qt::Key_Backtab, cities},
    };
    for (const Step& s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), s.focus) << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_EQ(rows(), "Bordeaux/1");
    }
    EXPECT_TRUE(w.rowChanges1.empty());
    EXPECT_TRUE(w.rowChanges2.empty());

    // The arrows move the row of the grid that has the focus.
    QTest::keyClick(cities, Qt::Key_Down);
    EXPECT_EQ(w.currentCity(), "Forlì");
    QTest::keyClick(cities, Qt::Key_Up);
    QTest::keyClick(cities, Qt::Key_Up);
    EXPECT_EQ(w.currentCity(), "Bari");

    // A grid with no current row keeps none when Tab passes through it.
    w.Data1->Recordset().Seek(">=", "Zzz");
    ASSERT_EQ(gridRow(*w.DBGrid1), -1);
    w.rowChanges1.clear();
    testing::focusInto(after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), cities);
    QTest::keyClick(cities, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), nations);
    EXPECT_EQ(gridRow(*w.DBGrid1), -1);
    EXPECT_TRUE(w.rowChanges1.empty());

    // Tab in a cell being edited writes the cell and leaves the grid.
    w.DBGrid2->setAllowUpdate(true);
    w.Data2->Recordset().MoveLast();  // Spagna
    testing::focusInto(nations);
    nations->edit(nations->currentIndex().siblingAtColumn(1));
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nations);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Espana");
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(gridRow(*w.DBGrid2), 2);
    EXPECT_EQ(w.Data2->Recordset().Fields("Nazione").toText(), "Espana");
}

TEST(DBGridTest, LooksLikeAGrid) {
    FixtureDb f;
    fillPlaces(f);
    Window w(f.path());
    w.Data1->Recordset().Seek(">=", "Forl");
    QApplication::processEvents();
    QImage shot = w.form.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    keepShot(shot, "dbgrid.png");
    // The highlighted current row differs from the rows around it.
    QTableView* v = w.DBGrid1->view();
    QRect r = v->visualRect(v->model()->index(3, 1));
    QPoint inRow = v->viewport()->mapTo(&w.form, r.topLeft() + QPoint(r.width() - 3, 2));
    QPoint rowAbove = inRow - QPoint(0, r.height());
    EXPECT_NE(shot.pixelColor(inRow), shot.pixelColor(rowAbove));
}

}  // namespace
}  // namespace orvandi
