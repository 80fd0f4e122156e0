// Speed of a comment box given a long text: a megabyte without a blank (the
// text that once held the Vek import window for minutes), the same size in
// words, and a hundred kilobytes without a blank, each written into the box
// and laid out at its width.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "2_platform/TextBox.h"

using namespace orvandi;

namespace {

void scrivi(benchmark::State& state, const QString& testo) {
    QWidget finestra;
    finestra.resize(400, 300);
    auto* box = new MultiLineTextBox(&finestra, "txtCmto");
    box->Move(120, 120, 2400, 1020);  // as in the import window
    finestra.show();
    QApplication::processEvents();
    for (auto _ : state) {
        box->setText(testo);
        QApplication::processEvents();
        state.PauseTiming();
        box->setText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_CommentoSenzaSpaziUnMega(benchmark::State& state) { scrivi(state, QString(1000000, 'x')); }
BENCHMARK(BM_CommentoSenzaSpaziUnMega)->Unit(benchmark::kMillisecond);

void BM_CommentoSenzaSpaziCentoKilo(benchmark::State& state) { scrivi(state, QString(100000, 'x')); }
BENCHMARK(BM_CommentoSenzaSpaziCentoKilo)->Unit(benchmark::kMillisecond);

void BM_CommentoDiParoleUnMega(benchmark::State& state) {
    QString parole;
    while (parole.size() < 1000000) parole += QStringLiteral("una nota di parole ");
    scrivi(state, parole);
}
BENCHMARK(BM_CommentoDiParoleUnMega)->Unit(benchmark::kMillisecond);

}  // namespace

ORVANDI_BENCHMARK_MAIN();
