// Speed of the birth-data windows (the Selvane window and the Vek chart
// data-entry window) on a geographic database of 25,000 cities in 250
// nations, with zone and summer-time histories: loading the window under
// both orderings (grids placed, the chart's city taken over), and one
// keystroke in the city or nation box with the whole chain of row-change
// handlers that it sets off (searches, the other grid following, zone and
// summer-time rows positioned).
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <random>

#include "BenchMain.h"
#include "MondoCitta.h"
#include "QuietUi.h"
#include "3_shared/StatoAvvio.h"
#include "9_selvane/frmMainSelvane.h"
#include "5_birth/frmInDatiVek.h"
#include "1_calc/Primitive.h"
#include "2_platform/Database.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/UiServices.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;
using orvandi::bench::kCities;
using orvandi::bench::kNations;
using orvandi::bench::QuietUi;
using orvandi::bench::world;
using orvandi::bench::World;

namespace {

// Dialogs are not expected: each one is counted and answered No.
QuietUi& quietUi() {
    static QuietUi q(vbNo);
    return q;
}

void prepare(const char* ordine) {
    World& w = world();
    setUi(&quietUi());
    avvio.PercorsoDB = QString::fromStdString(w.path);
    avvio.ImpostazioniIni.OrdineDB = ordine;
    avvio.TemaPrincipale.Nome = "Default Now ";
    avvio.TemaPrincipale.City = w.cities[kCities / 2];
    avvio.TemaPrincipale.Stato = w.nations[kNations / 2];
    avvio.TemaPrincipale.Day = GiornoGiuliano(1987, 7, 15);
    avvio.TemaPrincipale.OraL = 12;
    // The Vek window works on the same chart under the same ordering.
    vek.ImpostazioniVek.OrdineDB = ordine;
    vek.TemaX = avvio.TemaPrincipale;
}

void closeWindow() {
    forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

template <typename Window>
void loadWindow(benchmark::State& state, const char* ordine, bool show) {
    prepare(ordine);
    for (auto _ : state) {
        Window& f = forms::get<Window>();
        if (show) {
            f.Show();
            QApplication::processEvents();  // the first paint
        }
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
    state.counters["dialogs"] = quietUi().dialogs;
}

void BM_LoadWindowByCity(benchmark::State& state) { loadWindow<frmMainSelvane>(state, "C", false); }
BENCHMARK(BM_LoadWindowByCity)->Unit(benchmark::kMillisecond);
void BM_LoadWindowByNation(benchmark::State& state) { loadWindow<frmMainSelvane>(state, "N", false); }
BENCHMARK(BM_LoadWindowByNation)->Unit(benchmark::kMillisecond);
void BM_LoadAndPaintWindowByNation(benchmark::State& state) { loadWindow<frmMainSelvane>(state, "N", true); }
BENCHMARK(BM_LoadAndPaintWindowByNation)->Unit(benchmark::kMillisecond);
void BM_OpenVekInputByCity(benchmark::State& state) { loadWindow<frmInDatiVek>(state, "C", false); }
BENCHMARK(BM_OpenVekInputByCity)->Unit(benchmark::kMillisecond);
void BM_OpenVekInputByNation(benchmark::State& state) { loadWindow<frmInDatiVek>(state, "N", false); }
BENCHMARK(BM_OpenVekInputByNation)->Unit(benchmark::kMillisecond);

// CPU time of this thread: a keystroke's own work, without the time the
// machine gave to other processes.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Types the names one letter at a time into a box; a name typed to its end
// empties the box (not timed) and the next name begins.
template <typename Window>
void typeNames(benchmark::State& state, const char* ordine, bool nationBox) {
    prepare(ordine);
    Window& f = forms::get<Window>();
    f.Show();
    QApplication::processEvents();
    TextBox* box = nationBox ? f.Text19 : f.Text2;
    const std::vector<std::string>& names = nationBox ? world().nations : world().cities;
    std::mt19937 rng(5);
    std::string name;
    std::size_t next = 0;
    double slowest = 0;
    double slowestCpu = 0;
    int over2 = 0;
    for (auto _ : state) {
        if (next >= name.size()) {
            state.PauseTiming();
            name = names[rng() % names.size()];
            next = 0;
            box->setText("");
            QApplication::processEvents();
            state.ResumeTiming();
        }
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(name[next++])));
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        QCoreApplication::sendEvent(box, &key);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpu = threadCpuMs() - cpuStart;
        slowest = std::max(slowest, ms);
        slowestCpu = std::max(slowestCpu, cpu);
        if (ms > 2) ++over2;
        state.PauseTiming();
        QApplication::processEvents();  // the repaint that follows, not timed
        state.ResumeTiming();
    }
    state.counters["dialogs"] = quietUi().dialogs;
    state.counters["slowest_ms"] = slowest;
    state.counters["over_2ms"] = over2;
    state.counters["slowest_cpu_ms"] = slowestCpu;
    closeWindow();
}

void BM_KeystrokeCityBoxByCity(benchmark::State& state) { typeNames<frmMainSelvane>(state, "C", false); }
BENCHMARK(BM_KeystrokeCityBoxByCity)->Unit(benchmark::kMicrosecond);
void BM_KeystrokeCityBoxByNation(benchmark::State& state) { typeNames<frmMainSelvane>(state, "N", false); }
BENCHMARK(BM_KeystrokeCityBoxByNation)->Unit(benchmark::kMicrosecond);
void BM_KeystrokeNationBoxByNation(benchmark::State& state) { typeNames<frmMainSelvane>(state, "N", true); }
BENCHMARK(BM_KeystrokeNationBoxByNation)->Unit(benchmark::kMicrosecond);
void BM_KeystrokeVekCityBoxByCity(benchmark::State& state) { typeNames<frmInDatiVek>(state, "C", false); }
BENCHMARK(BM_KeystrokeVekCityBoxByCity)->Unit(benchmark::kMicrosecond);
void BM_KeystrokeVekCityBoxByNation(benchmark::State& state) { typeNames<frmInDatiVek>(state, "N", false); }
BENCHMARK(BM_KeystrokeVekCityBoxByNation)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVANDI_BENCHMARK_MAIN();
