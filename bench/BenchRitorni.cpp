// The return searches alone, without the window: from a fixed natal chart
// (Padova, 14 March 1962 at 10:35), the solar return of 2025, the tropical
// lunar returns of March 2025 and the synodic return to the natal Moon-Sun
// angle in March 2025, with the geocentric and the topocentric Moon. Each
// should take well under a millisecond.
#include <benchmark/benchmark.h>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "7_events/RicercheRitorni.h"

using namespace orvandi;

namespace {

struct Natale {
    TipoTema tema;
    TipoPosizioni pos;
};

const Natale& natale() {
    static const Natale n = [] {
        Natale r;
        r.tema.Day = GiornoGiuliano(1962, 3, 14);
        r.tema.OraL = 10 + 35.0 / 60;
        r.tema.Fuso = -1;
        r.tema.Lon = -11.88 / 15;
        r.tema.Lat = 45.41;
        TipoCase c;
        CalcoloCase(r.tema, c, r.pos, 1);
        CalcolaTema(r.tema, c, r.pos, 1, 0);
        return r;
    }();
    return n;
}

LunaRicerca luna(std::int16_t tipo) { return {tipo, natale().tema.Lon, natale().tema.Lat}; }

void BM_RitornoSolare(benchmark::State& state) {
    const double bersaglio = natale().pos.Corpi(1).Longitudine;
    for (auto _ : state) benchmark::DoNotOptimize(RitornoSolare(2025, bersaglio).JD);
}
BENCHMARK(BM_RitornoSolare)->Unit(benchmark::kMicrosecond);

void BM_RitorniLunariTropici(benchmark::State& state) {
    const double bersaglio = natale().pos.Corpi(2).Longitudine;
    const LunaRicerca l = luna(static_cast<std::int16_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RitorniLunariTropici(2025, 3, 1, bersaglio, l).JDPrimo);
}
BENCHMARK(BM_RitorniLunariTropici)->ArgName("TipoLuna")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_RitornoLunareSinodico(benchmark::State& state) {
    const double angolo = Riduci360(natale().pos.Corpi(1).Longitudine - natale().pos.Corpi(2).Longitudine, 1);
    const LunaRicerca l = luna(static_cast<std::int16_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RitornoLunareSinodico(2025, 3, 1, angolo, l).JD);
}
BENCHMARK(BM_RitornoLunareSinodico)->ArgName("TipoLuna")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
