// Speed of the geographic editor on the bundled default database, built
// from the CSV sources of data/ into a temporary folder: opening the editor
// (loading and first paint), and the listings of the zone tab as a click
// makes them: the Estive history of the code with most rows, the Fusi
// history of the code with most rows, and a unified history of three
// linked codes of about 300 lines (added to the bench's copy, the bundled
// file having none).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "QuietUi.h"
#include "3_shared/StatoAvvio.h"
#include "data/DefaultDatabase.h"
#include "4_geodb/frmDbEdit.h"
#include "2_platform/Database.h"
#include "2_platform/DbValue.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/UiServices.h"

using namespace orvandi;
using orvandi::bench::QuietUi;

namespace {

struct Atlas {
    QTemporaryDir dir;
    std::string path;
    std::int64_t longestEstive = 0, longestFusi = 0;
    long cities = 0, fusi = 0, estive = 0, unified = 0;
};

constexpr int kUnified = 20001;

// Three linked codes: 20001 opens with a link to 20003 (whose rows up to
// the link moment come first), has 98 rows of its own, and ends with a
// link to 20002 (whose 100 later rows follow).
void addUnifiedCodes(Database& db) {
    const auto zones = db.Query("SELECT ZZonenNummer FROM ZoneOrarie WHERE ZZonenNummer NOT IN (138, 139, 140) "
                                "ORDER BY ZZonenNummer LIMIT 5");
    auto zone = [&zones](int i) { return zones.at(static_cast<std::size_t>(i) % zones.size()).at(0); };
    auto row = [&db](int ttn, int ttv, const DbValue& zzo, double when) {
        db.Execute("INSERT INTO FusiEstiveUniti (TTN, TTV, ZZo, wdata) VALUES (?, ?, ?, ?)", {ttn, ttv, zzo, when});
    };
    db.BeginTrans();
    const double start = dateSerial(1900, 1, 1);
    row(kUnified, 20003, zone(0), start + 100);
    for (int i = 1; i <= 98; ++i) row(kUnified, 0, zone(i), start + 100 + i * 30);
    row(kUnified, 20002, zone(1), start + 5000);
    for (int i = 0; i < 100; ++i) row(20003, 0, zone(i), start + i - (i == 99 ? -200 : 0));
    for (int i = 0; i < 100; ++i) row(20002, 0, zone(i + 2), start + 5001 + i * 30);
    db.CommitTrans();
}

Atlas& atlas() {
    static Atlas a;
    if (!a.path.empty()) return a;
    a.path = a.dir.path().toStdString() + "/Orvandi.Mdb";
    geodata::buildDefaultDatabase(ORVANDI_DATA_DIR, a.path);
    Database db(a.path);
    addUnifiedCodes(db);
    auto one = [&db](const char* sql) { return db.Query(sql).at(0).at(0).toInt(); };
    a.longestEstive = one("SELECT cEst FROM Estive GROUP BY cEst ORDER BY COUNT(*) DESC, cEst LIMIT 1");
    a.longestFusi = one("SELECT cFusi FROM Fusi GROUP BY cFusi ORDER BY COUNT(*) DESC, cFusi LIMIT 1");
    a.cities = static_cast<long>(one("SELECT COUNT(*) FROM AllCity"));
    a.fusi = static_cast<long>(one("SELECT COUNT(*) FROM Fusi"));
    a.estive = static_cast<long>(one("SELECT COUNT(*) FROM Estive"));
    a.unified = static_cast<long>(one("SELECT COUNT(*) FROM FusiEstiveUniti"));
    return a;
}


QuietUi& quietUi() {
    static QuietUi q;
    return q;
}

void prepare() {
    setUi(&quietUi());
    avvio.PercorsoDB = QString::fromStdString(atlas().path);
}

void closeWindow() {
    forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void counters(benchmark::State& state) {
    const Atlas& a = atlas();
    state.counters["cities"] = static_cast<double>(a.cities);
    state.counters["fusi_rows"] = static_cast<double>(a.fusi);
    state.counters["estive_rows"] = static_cast<double>(a.estive);
    state.counters["dialogs"] = quietUi().dialogs;
}

void BM_OpenEditor(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        frmDbEdit& f = forms::get<frmDbEdit>();
        f.Show();
        QApplication::processEvents();  // the first paint
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
    counters(state);
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

// One click of a listing button with the code in its list box; the lines
// listed are counted.
void listing(benchmark::State& state, std::int64_t code, bool fusi) {
    prepare();
    frmDbEdit& f = forms::get<frmDbEdit>();
    f.Show();
    f.SSTabDB->setTab(2);
    QApplication::processEvents();
    (fusi ? f.Combo8 : f.Combo9)->setText(QString::number(code));
    for (auto _ : state) {
        (fusi ? f.cmdZfFE : f.cmdZeFE)->click();
        state.PauseTiming();
        QApplication::processEvents();  // the repaint that follows, not timed
        state.ResumeTiming();
    }
    state.counters["lines"] = f.lstZmFE->ListCount();
    state.counters["zones"] = f.cmbZoneOrarie->ListCount();
    counters(state);
    closeWindow();
}

void BM_ListingEstiveLongestCode(benchmark::State& state) { listing(state, atlas().longestEstive, false); }
BENCHMARK(BM_ListingEstiveLongestCode)->Unit(benchmark::kMillisecond);
void BM_ListingFusiLongestCode(benchmark::State& state) { listing(state, atlas().longestFusi, true); }
BENCHMARK(BM_ListingFusiLongestCode)->Unit(benchmark::kMillisecond);
void BM_ListingUnifiedThreeLinkedCodes(benchmark::State& state) { listing(state, kUnified, false); }
BENCHMARK(BM_ListingUnifiedThreeLinkedCodes)->Unit(benchmark::kMillisecond);

}  // namespace

ORVANDI_BENCHMARK_MAIN();
