// Speed of the double wheel. One time step of the transit as its tool bar
// makes it ("UnOra": the chart stepped and computed, the wheel drawn with the
// lines within both charts and between them for all seventeen kinds at an
// orb of 8 degrees, the window repainted) should stay under 16 ms, a frame,
// with the transit at Padova on the bundled atlas, whose zone and summer
// time each step looks up. So should one relocation step of a return at
// Forlì (the chart cast again, the map's cross, the nearby cities of the
// atlas, the wheel). For the record: the three drawings alone on an image
// of the window's size.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "Atlante.h"
#include "BenchMain.h"
#include "QuietUi.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Tema.h"
#include "7_doublewheel/RuotaDoppia.h"
#include "7_doublewheel/frmRuotaDoppia.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/ImageCanvas.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;

namespace {

TipoTema tema(double day, double oraL, double lon, double lat, double fuso, double estiva) {
    TipoTema t;
    t.Nome = "Forli 1987";
    t.Day = day;
    t.OraL = oraL;
    t.Lon = lon;
    t.Lat = lat;
    t.Fuso = fuso;
    t.Estiva = estiva;
    return t;
}

void preparaTemi() {
    resetStatoVek();
    frmRuotaDoppia::resetCampi();
    preparaTabellaAspetti();
    vek.SelezioneAspetti.fill(true);
    vek.Orbita = 8;
    vek.AspettiInterni = vek.AspettiEsterni = vek.AspettiComparati = true;
    vek.Tema = tema(2446895.5, 21.35, -0.80272, 44.2225, -1, 1);
    vek.PosTema = PosizioniTema(vek.Tema, 1);
    vek.TemaTransito = tema(2453079.5, 10.085, -0.7932, 45.4064, -1, 0);
    vek.TemaTransito.Stato = "Italia";
    vek.TemaTransito.City = "Padova";
    vek.TemaTransito.cNaz = 380;
    vek.PosTransito = PosizioniTema(vek.TemaTransito, 1);
    vek.TransitoPresente = true;
    vek.TemaRivoluzione = tema(2453095.5, 5.5, -0.80272, 44.2225, -1, 0);
    bench::aForli(vek.TemaRivoluzione);
    vek.PosRivoluzione = PosizioniTema(vek.TemaRivoluzione, 1);
    vek.RivoluzionePresente = true;
    vek.JDRivoluzione = vek.TemaRivoluzione.giornoGiulianoUT();
    vek.TemaX = vek.Tema;
    vek.PosCorrente = vek.PosTema;
    vek.TemaEsterno = vek.TemaTransito;
    vek.PosEsterno = vek.PosTransito;
}

void chiudi() {
    forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void BM_PassoTransito(benchmark::State& state) {
    bench::QuietUi ui;
    setUi(&ui);
    preparaTemi();
    avvio.PercorsoDB = QString::fromStdString(bench::atlante());
    ApriRuotaDoppia(1);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    QApplication::processEvents();
    f.txtTempi->setText("1");
    ToolbarButton& ora = f.Toolbar1->Buttons("UnOra");
    for (auto _ : state) {
        ora.click();
        f.repaint();
    }
    chiudi();
    setUi(nullptr);
}
BENCHMARK(BM_PassoTransito)->Unit(benchmark::kMillisecond);

template <typename Disegno>
void disegna(benchmark::State& state, Disegno disegno) {
    preparaTemi();
    ImageCanvas c(11475, 7335);
    OpzioniRuotaDoppia o = OpzioniDaVek();
    o.angoloRuota = 17;
    o.angoloRuotaAsc = 5;
    o.modoRuota = 2;
    const CartaRuota interno{vek.TemaX, vek.PosCorrente};
    const CartaRuota esterno{vek.TemaEsterno, vek.PosEsterno};
    for (auto _ : state) {
        disegno(c, interno, esterno, o);
        benchmark::DoNotOptimize(c.image().constBits());
    }
}

void BM_DisegnaRuotaDoppia(benchmark::State& state) {
    disegna(state, [](Canvas& c, CartaRuota i, CartaRuota e, const OpzioniRuotaDoppia& o) {
        DisegnaRuotaDoppia(c, i, e, o);
    });
}
BENCHMARK(BM_DisegnaRuotaDoppia)->Unit(benchmark::kMillisecond);

void BM_DisegnaRuotaCoincidenzaCase(benchmark::State& state) {
    disegna(state, [](Canvas& c, CartaRuota i, CartaRuota e, const OpzioniRuotaDoppia& o) {
        DisegnaRuotaCoincidenzaCase(c, i, e, 10, o);
    });
}
BENCHMARK(BM_DisegnaRuotaCoincidenzaCase)->Unit(benchmark::kMillisecond);

void BM_DisegnaRuotAscensionaleDoppia(benchmark::State& state) {
    disegna(state, [](Canvas& c, CartaRuota i, CartaRuota e, const OpzioniRuotaDoppia& o) {
        DisegnaRuotAscensionaleDoppia(c, i, e, o);
    });
}
BENCHMARK(BM_DisegnaRuotAscensionaleDoppia)->Unit(benchmark::kMillisecond);

// One degree East or West in turn, the view open, on the cities of the
// atlas.
void BM_PassoRilocazione(benchmark::State& state) {
    bench::QuietUi ui;
    setUi(&ui);
    preparaTemi();
    avvio.PercorsoDB = QString::fromStdString(bench::atlante());
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    f.mnuAspMirate_Click();  // the view opened, the index in place
    QApplication::processEvents();
    ToolbarButton& estOvest = f.Toolbar1->Buttons("UnSec");
    int verso = 1;
    for (auto _ : state) {
        f.txtTempi->setText(verso > 0 ? "1" : "-1");
        verso = -verso;
        estOvest.click();
        f.repaint();
    }
    state.counters["righe"] = f.lstCityVicine->ListCount();
    state.counters["dialoghi"] = ui.dialogs;
    chiudi();
    setUi(nullptr);
}
BENCHMARK(BM_PassoRilocazione)->Unit(benchmark::kMillisecond);

}  // namespace

ORVANDI_BENCHMARK_MAIN();
