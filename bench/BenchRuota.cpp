// Speed of the positions window's wheels: the whole ecliptic wheel of a
// fixed chart drawn on an image of the window's size with every aspect kind
// at a wide orb and all fourteen node glyphs; one tick of a held rotation
// button on the window (angle, wheel, window repainted); the ascensional
// wheel. A redraw should stay under 10 ms, so that a held button turns at
// 50 degrees per second and its release is handled at once. One time step
// of the transit at Forlì on the bundled atlas (the zone and summer time of
// the place at the new moment, chart, table, wheel) should stay under a
// frame, 16 ms; for the record, the lookup of the zone alone.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "Atlante.h"
#include "BenchMain.h"
#include "1_calc/Case.h"
#include "1_calc/Tema.h"
#include "6_output/Ruote.h"
#include "6_output/frmOutDati.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/ImageCanvas.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "5_birth/RisoluzioneZona.h"

using namespace orvandi;

namespace {

void preparaTema() {
    resetStatoVek();
    preparaTabellaAspetti();
    vek.SelezioneAspetti.fill(true);
    vek.Orbita = 10;
    vek.AspettiInterni = true;
    TipoTema& t = vek.TemaX;
    t.Nome = "Forli 1987";
    t.Day = 2446895.5;
    t.OraL = 21.35;
    t.Lon = -0.80272;
    t.Lat = 44.2225;
    t.Fuso = -1;
    t.Estiva = 1;
    TipoCase caseArr;
    vek.PosCorrente = TipoPosizioni{};
    CalcoloCase(t, caseArr, vek.PosCorrente, 1);
    CalcolaTema(t, caseArr, vek.PosCorrente, 1, 0);
}

OpzioniRuota opzioni() {
    OpzioniRuota o;
    o.sceltaNodi = 1;
    o.aspetti = true;
    o.angolo = 17;
    o.angoloAsc = 5;
    return o;
}

void BM_RuotaEclittica(benchmark::State& state) {
    preparaTema();
    ImageCanvas c(10950, 7335);
    const OpzioniRuota o = opzioni();
    for (auto _ : state) {
        DisegnaRuota(c, vek.TemaX, vek.PosCorrente, o);
        benchmark::DoNotOptimize(c.image().constBits());
    }
}
BENCHMARK(BM_RuotaEclittica)->Unit(benchmark::kMillisecond);


void BM_RuotaAscensionale(benchmark::State& state) {
    preparaTema();
    ImageCanvas c(10950, 7335);
    const OpzioniRuota o = opzioni();
    for (auto _ : state) {
        DisegnaRuotAscensionale(c, vek.TemaX, vek.PosCorrente, o);
        benchmark::DoNotOptimize(c.image().constBits());
    }
}
BENCHMARK(BM_RuotaAscensionale)->Unit(benchmark::kMillisecond);

void BM_PassoRotazione(benchmark::State& state) {
    preparaTema();
    frmOutDati::resetCampi();
    frmOutDati::SceltaNodi = 1;
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    QApplication::processEvents();
    f.Timer1->setEnabled(false);  // ticks are fired by hand
    for (auto _ : state) {
        f.Timer1->Timer();
        f.repaint();
    }
    forms::unloadAll();
}
BENCHMARK(BM_PassoRotazione)->Unit(benchmark::kMillisecond);

// One time step of the transit shown, as its toolbar makes it: the chart
// at Forlì stepped by one hour, its zone and summer time looked up in the
// atlas, computed, the table filled, the wheel drawn and the window
// repainted. Should stay under a frame, 16 ms.
void BM_PassoTempo(benchmark::State& state) {
    preparaTema();
    bench::aForli(vek.TemaX);
    avvio.PercorsoDB = QString::fromStdString(bench::atlante());
    frmOutDati::resetCampi();
    frmOutDati::SceltaNodi = 1;
    ApriPosizioni(true);
    frmOutDati& f = forms::get<frmOutDati>();
    QApplication::processEvents();
    f.txtTempi->setText("1");
    ToolbarButton& ora = f.Toolbar1->Buttons("UnOra");
    for (auto _ : state) {
        ora.click();
        f.repaint();
    }
    forms::unloadAll();
}
BENCHMARK(BM_PassoTempo)->Unit(benchmark::kMillisecond);

// The zone and summer time of the place looked up for one step of the
// transit at Forlì (the part of BM_PassoTempo that reads the atlas).
void BM_ZonaDelPasso(benchmark::State& state) {
    preparaTema();
    TipoTema t = vek.TemaX;
    bench::aForli(t);
    const std::string& atlante = bench::atlante();
    for (auto _ : state) {
        TipoTema passo = t;
        ZonaEstivaAllIstante(passo, atlante);
        benchmark::DoNotOptimize(passo.Fuso);
    }
}
BENCHMARK(BM_ZonaDelPasso)->Unit(benchmark::kMillisecond);

}  // namespace

ORVANDI_BENCHMARK_MAIN();
