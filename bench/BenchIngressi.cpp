// The ingress search (IngressiPinS with its scratch table in memory): the
// planets Mercury to Pluto from start days spread over one year to the
// next sign boundary ahead of each (some of them end at a station, the
// planet turning before the boundary); the lunar node, the list's one lunar
// point, the same way; a Mercury search that ends at a station; and a node
// search that never brackets its target and runs to the bound of
// evaluations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "7_events/IngressiPinS.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;

namespace {

constexpr int kPartenze = 48;

void temaNatale() {
    TipoTema t;
    t.Nome = "Prova";
    t.Day = GiornoGiuliano(1960, 5, 17);
    t.OraL = 10.5;
    t.Lon = -0.79;
    t.Lat = 45.4;
    t.Fuso = -1;
    vek.Tema = t;
    TipoCase c;
    CalcoloCase(vek.Tema, c, vek.PosTema, 1);
    CalcolaTema(vek.Tema, c, vek.PosTema, 1, 0);
}

// Start days over 1999 and the sign boundary ahead of the body at each.
std::vector<DatiIngressi> ricerche(std::int16_t codice) {
    std::vector<DatiIngressi> out;
    for (int i = 0; i < kPartenze; ++i) {
        const double jd = GiornoGiuliano(1999, 1, 1) + i * 365.0 / kPartenze;
        TipoTema t = vek.Tema;
        TipoCase c;
        TipoPosizioni p;
        PosizioneCorpo(jd, t, c, p, 0, codice);
        const double lon = LonPianeta(p, codice, 0);
        out.push_back({codice, Riduci360(std::floor(lon / 30) * 30 + 30, 1), jd});
    }
    return out;
}

void cerca(benchmark::State& state, const std::vector<DatiIngressi>& elenco) {
    UsciteIngressiMute uscite;
    long valutazioni = 0, trovati = 0, stazioni = 0, n = 0;
    int massimo = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        TabellaPinS tabella;
        const RisultatoIngressi r = IngressiPinS(elenco[i++ % elenco.size()], tabella, uscite);
        valutazioni += r.valutazioni;
        trovati += r.trovato ? 1 : 0;
        stazioni += r.stazione ? 1 : 0;
        massimo = std::max(massimo, r.valutazioni);
        ++n;
    }
    state.counters["evaluations"] = benchmark::Counter(static_cast<double>(valutazioni) / n);
    state.counters["most"] = massimo;
    state.counters["found%"] = 100.0 * static_cast<double>(trovati) / n;
    state.counters["station%"] = 100.0 * static_cast<double>(stazioni) / n;
}

void BM_IngressoPianeta(benchmark::State& state) {
    temaNatale();
    cerca(state, ricerche(static_cast<std::int16_t>(state.range(0))));
}
// Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto. Whole
// rounds of the start days, so that the counters average the same searches
// in every run.
BENCHMARK(BM_IngressoPianeta)
    ->Arg(1)->Arg(2)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)
    ->Iterations(10 * kPartenze)
    ->Unit(benchmark::kMillisecond);

void BM_IngressoNodoLunare(benchmark::State& state) {
    temaNatale();
    cerca(state, ricerche(10));
}
BENCHMARK(BM_IngressoNodoLunare)->Iterations(10 * kPartenze)->Unit(benchmark::kMillisecond);

void BM_StazioneOltreUnAnello(benchmark::State& state) {
    // Mercury toward 210 degrees turns at 170.8 first, with rows of the log
    // more than a loop apart around the turn: the station's extremum is
    // sought again after the dichotomy.
    temaNatale();
    cerca(state, {DatiIngressi{1, 210, 2443356.480070}});
}
BENCHMARK(BM_StazioneOltreUnAnello)->Unit(benchmark::kMillisecond);

void BM_IngressoNodoLunareAlLimite(benchmark::State& state) {
    // The node at 161.9 degrees toward 350: the log never brackets the
    // target, and the search stops at the bound.
    temaNatale();
    cerca(state, {DatiIngressi{10, 350, 2416856.9}});
}
BENCHMARK(BM_IngressoNodoLunareAlLimite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
