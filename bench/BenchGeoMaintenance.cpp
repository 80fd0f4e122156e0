// Speed of the geographic maintenance on a copy of the bundled default
// database, built from the CSV sources of data/ into a temporary folder:
// the clean-up of each mode (temporary index, scan, deleting 50 orphan
// codes that the bench adds, index dropped), the compaction of the whole
// file with its flush and replacement, and the history window opened on
// the summer-time code with most rows.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "BenchMain.h"
#include "QuietUi.h"
#include "3_shared/StatoAvvio.h"
#include "data/DefaultDatabase.h"
#include "4_geodb/Pulizia.h"
#include "4_geodb/frmFusiEstive.h"
#include "2_platform/Database.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/UiServices.h"

using namespace orvandi;
using orvandi::bench::QuietUi;
namespace fs = std::filesystem;

namespace {

constexpr int kOrphans = 50;

struct Atlas {
    QTemporaryDir dir;
    std::string original;  // the bundled database, never changed
    std::string work;      // the copy each benchmark works on
    std::int64_t longestEstive = 0;
    std::vector<std::int32_t> freeCodes;  // codes no table uses, for the orphans
};

Atlas& atlas() {
    static Atlas a;
    if (!a.original.empty()) return a;
    a.original = a.dir.path().toStdString() + "/Bundled.Mdb";
    a.work = a.dir.path().toStdString() + "/Orvandi.Mdb";
    geodata::buildDefaultDatabase(ORVANDI_DATA_DIR, a.original);
    Database db(a.original);
    a.longestEstive =
        db.Query("SELECT cEst FROM Estive GROUP BY cEst ORDER BY COUNT(*) DESC, cEst LIMIT 1").at(0).at(0).toInt();
    for (std::int32_t c = 9999; static_cast<int>(a.freeCodes.size()) < kOrphans; --c) {
        const auto used = db.Query(
            "SELECT (SELECT COUNT(*) FROM Fusi WHERE cFusi = ?1) + (SELECT COUNT(*) FROM Estive WHERE cEst = ?1) + "
            "(SELECT COUNT(*) FROM AllCity WHERE cFusi = ?1 OR cEst = ?1)",
            {c});
        if (used.at(0).at(0).toInt() == 0) a.freeCodes.push_back(c);
    }
    return a;
}

// A fresh working copy, with the orphan codes' rows added (3 zone rows and
// 4 summer-time rows each).
void freshCopy(bool orphans) {
    Atlas& a = atlas();
    fs::copy_file(a.original, a.work, fs::copy_options::overwrite_existing);
    if (!orphans) return;
    Database db(a.work);
    db.BeginTrans();
    for (std::int32_t c : a.freeCodes) {
        for (int y : {1900, 1940, 1980}) db.Execute("INSERT INTO Fusi VALUES (?, ?, 1, 1, '-01', '00')", {c, y});
        for (int y : {2000, 2001})
            for (int m : {3, 10}) db.Execute("INSERT INTO Estive VALUES (?, ?, ?, 28, 2, 0, ?, 0)", {c, y, m, m == 3 ? 1 : 0});
    }
    db.CommitTrans();
}

void cleanUp(benchmark::State& state, int modo) {
    const TabellaPulizia t = *tabellaPulizia(modo);
    std::size_t found = 0;
    long deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(true);
        state.ResumeTiming();
        Database db(atlas().work);
        const CodiciOrfani c = cercaCodiciOrfani(db, t);
        deleted = eliminaRigheOrfane(db, t, c.codici);
        eliminaIndiceTemporaneo(db, t);
        found = c.codici.size();
    }
    state.counters["codes"] = static_cast<double>(found);
    state.counters["rows_deleted"] = static_cast<double>(deleted);
}

void BM_CleanUpZoneCodes(benchmark::State& state) { cleanUp(state, 1); }
BENCHMARK(BM_CleanUpZoneCodes)->Unit(benchmark::kMillisecond);
void BM_CleanUpSummerTimeCodes(benchmark::State& state) { cleanUp(state, 2); }
BENCHMARK(BM_CleanUpSummerTimeCodes)->Unit(benchmark::kMillisecond);

void BM_CompactWholeFile(benchmark::State& state) {
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(false);
        state.ResumeTiming();
        done = compattaDatabase(atlas().work).esito == EsitoCompattazione::Eseguita && done;
    }
    state.counters["done"] = done;
    state.counters["bytes"] = static_cast<double>(fs::file_size(atlas().work));
}
BENCHMARK(BM_CompactWholeFile)->Unit(benchmark::kMillisecond);


void BM_HistoryWindowLongestSummerTimeCode(benchmark::State& state) {
    static QuietUi quiet;
    setUi(&quiet);
    freshCopy(false);
    avvio.PercorsoDB = QString::fromStdString(atlas().work);
    avvio.ModoFusiEstive = 0;
    avvio.CodiceEstive = static_cast<double>(atlas().longestEstive);
    avvio.AnnoEstive = 2024;
    int lines = 0;
    for (auto _ : state) {
        frmFusiEstive& f = forms::get<frmFusiEstive>();
        f.Show();
        QApplication::processEvents();  // the first paint
        lines = f.List1->ListCount();
        state.PauseTiming();
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    state.counters["dialogs"] = quiet.dialogs;
}
BENCHMARK(BM_HistoryWindowLongestSummerTimeCode)->Unit(benchmark::kMillisecond);

}  // namespace

ORVANDI_BENCHMARK_MAIN();
