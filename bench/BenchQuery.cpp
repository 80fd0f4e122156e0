// Speed of the astrological query: one pass over an archive of 100,000
// charts into a new "Q_" table (the Sun conjunct Mercury, orb 2.5), on
// every core and on one. Each chart is computed whole, as in the window.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

#include "3_shared/StatoAvvio.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/QueryAstrologica.h"
#include "2_platform/Database.h"

using namespace orvandi;

namespace {

constexpr int kCharts = 100000;

// One database for every benchmark of the run, with the archive "Nati".
const std::string& benchDb() {
    static QTemporaryDir dir;
    static std::string path;
    if (!path.empty()) return path;
    path = dir.path().toStdString() + "/Orvandi.mdb";
    Database db = Database::CreateDatabase(path);
    db.CreateTable(TabellaArchivio("Nati"));
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> giorno(2415020.5, 2488069.5), ora(0, 24), lon(-12, 12), lat(-60, 60);
    Recordset rs = db.OpenRecordset("Nati");
    db.BeginTrans();
    for (int i = 0; i < kCharts; ++i) {
        TipoTema t;
        t.Nome = "Tema " + std::to_string(gen() % 100000);
        t.City = "Padova";
        t.Stato = "Italia";
        t.Day = std::floor(giorno(gen)) + 0.5;
        t.OraL = ora(gen);
        t.Lon = lon(gen);
        t.Lat = lat(gen);
        t.Fuso = std::round(t.Lon);
        ScriviTemaInArchivio(rs, t, true, false);
    }
    db.CommitTrans();
    return path;
}

void BM_Query100000(benchmark::State& state) {
    avvio.PercorsoDB = QString::fromStdString(benchDb());
    CondizioneQuery c;
    c.tipo = TipoCondizione::Angolo;
    c.da = 0;   // Sole
    c.a = 28;   // Mercurio
    c.angolo = 0;
    c.orbita = 2.5F;
    long long trovati = 0;
    for (auto _ : state) {
        const EsitoQuery esito = EseguiQuery("Nati", "Q_SolCngMer", c, 1, {}, static_cast<int>(state.range(0)));
        trovati = esito.aggiunti;
        state.PauseTiming();
        Database(avvio.PercorsoDB.toStdString()).DropTable("Q_SolCngMer");
        state.ResumeTiming();
    }
    state.counters["trovati"] = static_cast<double>(trovati);
}
// Argument: threads (0: one per core).
BENCHMARK(BM_Query100000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
