// Speed of the table recordset and of the data-bound grid on a table of
// 25,000 cities: seeks on one and three keys, moves, and a grid following
// seeks and scrolling (rows are read lazily, only those on screen).
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

#include "BenchMain.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"
#include "2_platform/Database.h"
#include "2_platform/GeoSchema.h"

using namespace orvandi;

namespace {

// Sets the size of both tables: the Fusi rows take codes i / 50, so 0 to 499, each with 50 rows
// whose years run 1900 to 1998 in steps of two.
constexpr int kRows = 25000;

// The stem comes from i % 8, then six letters are the base-26 digits, lowest first, of i times the
// constant, wrapping modulo 2^32. For example, i = 0 gives "San aaaaaa". The same i always gives
// the same name, so seeks can aim at names that exist.
std::string cityName(int i) {
    static const char* stems[] = {"San ", "Monte", "Villa ", "Borgo ", "Castel", "Porto ", "Rocca", "Ponte "};
    std::string s = stems[i % 8];
    unsigned x = static_cast<unsigned>(i) * 2654435761u;
    for (int k = 0; k < 6; ++k) {
        s += static_cast<char>('a' + x % 26);
        x /= 26;
    }
    return s;
}

// One database for every benchmark of the run.
const std::string& benchDb() {
    static QTemporaryDir dir;
    static std::string path;
    // A non-empty path means the table is already built, so every benchmark of the process shares
    // one file.
    if (!path.empty()) return path;
    path = dir.path().toStdString() + "/Orvandi.mdb";
    Database db = Database::CreateDatabase(path);
    geo::createGeographicTables(db);
    // One transaction holds all 50,000 inserts.
    db.BeginTrans();
    for (int i = 0; i < kRows; ++i) {
        db.Execute("INSERT INTO AllCity VALUES (?, ?, ?, ?, ?, ?)",
                   {i % 200, cityName(i), (i % 360) / 15.0, (i % 180) - 90.0, i % 500, i % 500});
        db.Execute("INSERT INTO Fusi VALUES (?, ?, ?, ?, ?, ?)", {i / 50, 1900 + (i % 50) * 2, 1 + i % 12, 1, "-01", "00"});
    }
    db.CommitTrans();
    return path;
}

void BM_SeekCityName(benchmark::State& state) {
    Database db(benchDb());
    Recordset rs = db.OpenRecordset("AllCity");
    rs.SetIndex("indCity");
    std::mt19937 rng(1);
    for (auto _ : state) {
        // Seeks the first eight characters of an existing name, a key at or before that name in
        // the index.
        rs.Seek(">=", cityName(static_cast<int>(rng() % kRows)).substr(0, 8));
        benchmark::DoNotOptimize(rs.NoMatch());
    }
}
BENCHMARK(BM_SeekCityName);

void BM_SeekThreeKeysAtOrBefore(benchmark::State& state) {
    Database db(benchDb());
    Recordset rs = db.OpenRecordset("Fusi");
    rs.SetIndex("iFusi");
    std::mt19937 rng(2);
    for (auto _ : state) {
        // Draws codes 0 to 499 and years 1900 to 2009. Years past 1998 have no row of their own,
        // so the "<=" seek has to fall back to an earlier row.
        rs.Seek("<=", static_cast<int>(rng() % 500), 1900 + static_cast<int>(rng() % 110), 6);
        benchmark::DoNotOptimize(rs.NoMatch());
    }
}
BENCHMARK(BM_SeekThreeKeysAtOrBefore);

void BM_MoveNextReadingAField(benchmark::State& state) {
    Database db(benchDb());
    Recordset rs = db.OpenRecordset("AllCity");
    rs.SetIndex("IcCityCity");
    for (auto _ : state) {
        rs.MoveNext();
        // Wraps to the first row at the end, so that every iteration times one move and one field
        // read.
        if (rs.Eof()) rs.MoveFirst();
        benchmark::DoNotOptimize(rs.Fields("City"));
    }
}
BENCHMARK(BM_MoveNextReadingAField);

void BM_MovePrevious(benchmark::State& state) {
    Database db(benchDb());
    Recordset rs = db.OpenRecordset("AllCity");
    rs.SetIndex("indCity");
    // Starts at the end and wraps back to it at Bof.
    rs.MoveLast();
    for (auto _ : state) {
        rs.MovePrevious();
        if (rs.Bof()) rs.MoveLast();
    }
}
BENCHMARK(BM_MovePrevious);

struct GridWindow {
    QWidget form;
    DataSource* data;
    DBGrid* grid;
    // The recordset exists only after Refresh, so the index is set after Refresh and before the
    // grid is bound to the source.
    GridWindow() {
        form.resize(600, 400);
        data = new DataSource(&form, "Data1");
        data->setDatabaseName(QString::fromStdString(benchDb()));
        data->setRecordSource("AllCity");
        data->Refresh();
        data->Recordset().SetIndex("indCity");
        grid = new DBGrid(&form, "DBGrid1");
        grid->setGeometry(0, 0, 600, 400);
        grid->setMarqueeStyle(dbgHighlightRow);
        grid->setDataSource(data);
        form.show();
        // The first paint happens here, outside the timed loop.
        QApplication::processEvents();
    }
};

void BM_GridFollowsSeek(benchmark::State& state) {
    GridWindow w;
    int changes = 0;
    // Counts how many seeks moved the grid's current row.
    w.grid->RowColChange = [&](const QString&, int) { ++changes; };
    std::mt19937 rng(3);
    for (auto _ : state) {
        w.data->Recordset().Seek(">=", cityName(static_cast<int>(rng() % kRows)));
        QApplication::processEvents();  // paints the rows now on screen
    }
    state.counters["rowChanges"] = changes;
}
BENCHMARK(BM_GridFollowsSeek);

void BM_GridScrollsAPage(benchmark::State& state) {
    GridWindow w;
    QScrollBar* bar = w.grid->view()->verticalScrollBar();
    int page = bar->pageStep();
    for (auto _ : state) {
        int next = bar->value() + page;
        // Goes back to the top once a page would pass the maximum.
        bar->setValue(next > bar->maximum() ? 0 : next);
        // The repaint is synchronous, so the timing includes reading the newly visible rows.
        w.grid->view()->viewport()->repaint();  // fetches and draws the rows shown
    }
}
BENCHMARK(BM_GridScrollsAPage);

void BM_GridBindsTheTable(benchmark::State& state) {
    GridWindow w;
    for (auto _ : state) w.grid->ReBind();
}
BENCHMARK(BM_GridBindsTheTable)->Unit(benchmark::kMillisecond);

}  // namespace

ORVANDI_BENCHMARK_MAIN();
