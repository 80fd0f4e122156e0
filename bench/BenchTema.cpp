// One whole chart: CalcoloCase then CalcolaTema (true Lilith), against the
// same bodies, both Lilith points and the Placidus cusps through the Swiss
// Ephemeris in its analytical Moshier mode (with speeds, which give the
// retrograde marks).
#include <benchmark/benchmark.h>

#include <cmath>

#include "1_calc/Case.h"
#include "1_calc/Messages.h"
#include "1_calc/Tema.h"

#ifdef ORVANDI_HAVE_SWE
#include <swephexp.h>
#endif

using namespace orvandi;

namespace {

// Charts spread over two centuries, at a middle latitude.
constexpr int kTemi = 64;

// Chart i lies 1151.37 days after chart i - 1. Its local hour advances by 7.3 and wraps at 24 (i =
// 5 gives 36.5, so 12.5). Summer time alternates with the parity of i, and the latitude cycles
// through 44.2, 45.2 and on up to 48.2.
TipoTema temaNumero(int i) {
    TipoTema t;
    t.Day = 2415020.5 + i * 1151.37;
    t.OraL = std::fmod(i * 7.3, 24.0);
    t.Fuso = -1;
    t.Estiva = i % 2;
    t.Lon = -0.8;
    t.Lat = 44.2 + (i % 5);
    return t;
}

// Taking the charts in turn by i % kTemi puts each pass on a different date. DoNotOptimize keeps
// the true-Lilith result alive, so the calls cannot be dropped.
void BM_TemaIntero(benchmark::State& state) {
    TipoTema temi[kTemi];
    for (int i = 0; i < kTemi; ++i) temi[i] = temaNumero(i);
    TipoCase c;
    TipoPosizioni p;
    int i = 0;
    for (auto _ : state) {
        const TipoTema& t = temi[i++ % kTemi];
        CalcoloCase(t, c, p, 1);
        CalcolaTema(t, c, p, 1, 0);
        benchmark::DoNotOptimize(p.LunaNeraVera.Longitudine);
    }
}
BENCHMARK(BM_TemaIntero);

void BM_SoloCase(benchmark::State& state) {
    TipoTema temi[kTemi];
    for (int i = 0; i < kTemi; ++i) temi[i] = temaNumero(i);
    TipoCase c;
    TipoPosizioni p;
    int i = 0;
    for (auto _ : state) {
        CalcoloCase(temi[i++ % kTemi], c, p, 1);
        benchmark::DoNotOptimize(c(1).Longitudine);
    }
}
BENCHMARK(BM_SoloCase);

// The houses of each chart are computed once, before timing, and kept per chart, so each timed
// CalcolaTema gets the houses of its own chart.
void BM_SoloCorpi(benchmark::State& state) {
    TipoTema temi[kTemi];
    TipoCase case_[kTemi];
    TipoPosizioni p;
    for (int i = 0; i < kTemi; ++i) {
        temi[i] = temaNumero(i);
        CalcoloCase(temi[i], case_[i], p, 1);
    }
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % kTemi;
        CalcolaTema(temi[k], case_[k], p, 1, 0);
        benchmark::DoNotOptimize(p.LunaNeraVera.Longitudine);
    }
}
BENCHMARK(BM_SoloCorpi);

#ifdef ORVANDI_HAVE_SWE
void BM_TemaSwissEph(benchmark::State& state) {
    const int corpi[] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS,     SE_MARS,
                         SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE,   SE_PLUTO,
                         SE_MEAN_NODE, SE_MEAN_APOG, SE_OSCU_APOG};
    TipoTema temi[kTemi];
    for (int i = 0; i < kTemi; ++i) temi[i] = temaNumero(i);
    int i = 0;
    double xx[6], cuspidi[13], ascmc[10];
    char errore[256];
    for (auto _ : state) {
        const TipoTema& t = temi[i++ % kTemi];
        const double jd = t.giornoGiulianoUT();
        for (int corpo : corpi) swe_calc(jd, corpo, SEFLG_MOSEPH | SEFLG_SPEED, xx, errore);
        // CalcoloCase subtracts Lon, in hours, from the sidereal time, so Lon counts west as
        // positive. Negating it and multiplying by 15 gives the east-positive degrees this call
        // takes: -0.8 becomes 12.
        swe_houses_ex(jd, SEFLG_MOSEPH, t.Lat, -t.Lon * 15, 'P', cuspidi, ascmc);
        benchmark::DoNotOptimize(xx[0]);
        benchmark::DoNotOptimize(cuspidi[1]);
    }
}
BENCHMARK(BM_TemaSwissEph);
#endif

}  // namespace

BENCHMARK_MAIN();
