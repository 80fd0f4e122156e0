// The astrological query: the target's name, the refused choices, the
// three tests, and whole passes over fixture archives, threaded and not.
#include <gtest/gtest.h>

#include <random>

#include "7_archives/ArchiviFixture.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/QueryAstrologica.h"
#include "1_calc/Case.h"
#include "1_calc/Messages.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "2_platform/DbError.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Positions with the cusps at 0, 30, ... and the given body longitudes.
struct Carta {
    TipoCase cuspidi;
    TipoPosizioni pos;
};

Carta carta(std::vector<double> corpi) {
    Carta c;
    for (std::size_t h = 1; h <= 12; ++h) c.cuspidi(h).Longitudine = 30.0 * static_cast<double>(h - 1);
    for (std::size_t i = 1; i <= corpi.size(); ++i) {
        c.pos.Corpi(i).Longitudine = corpi[i - 1];
        c.pos.Corpi(i).Casa = CasaDelPunto(corpi[i - 1], c.cuspidi);
    }
    return c;
}

CondizioneQuery cond(TipoCondizione tipo, int da, int a, double angolo = 0, float orbita = 2.5F) {
    CondizioneQuery c;
    c.tipo = tipo;
    c.da = da;
    c.a = a;
    c.angolo = angolo;
    c.orbita = orbita;
    return c;
}

class Registro : public MessageSink {
public:
    std::vector<std::string> righe;
    void show(const std::string& title, const std::string& text, MessageKind) override {
        righe.push_back(title + ": " + text);
    }
    void beep() override { righe.push_back("beep"); }
};

class Query : public ArchiviTest {
protected:
    // An archive of `n` charts with names, dates, times and latitudes drawn
    // from a fixed seed; every tenth chart lies beyond the polar circle.
    void archivioCasuale(const std::string& nome, int n) {
        f.table(TabellaArchivio(nome));
        std::mt19937 gen(1234);
        std::uniform_real_distribution<double> giorno(2415020.5, 2488069.5), ora(0, 24), lon(-12, 12),
            lat(-60, 60);
        Recordset rs = f.db().OpenRecordset(nome);
        f.db().BeginTrans();
        for (int i = 0; i < n; ++i) {
            TipoTema t = temaProva("Tema " + std::to_string(gen() % 1000));
            t.Day = std::floor(giorno(gen)) + 0.5;
            t.OraL = ora(gen);
            t.Lon = lon(gen);
            t.Lat = i % 10 == 9 ? 75 : lat(gen);
            ScriviTemaInArchivio(rs, t, true, false);
        }
        f.db().CommitTrans();
    }
    // The charts of a source that meet a condition, computed one by one in
    // name order, with the messages they give and the names of those whose
    // houses are undefined.
    std::vector<std::string> attesi(const std::string& sorgente, const CondizioneQuery& c, Registro* messaggi,
                                    std::vector<std::string>* indefinite = nullptr) {
        MessageSink* prima = setMessageSink(messaggi);
        std::vector<std::string> nomi;
        Recordset rs = f.db().OpenRecordset(sorgente);
        rs.SetIndex("indNome");
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            TipoTema t;
            LeggiTemaDaRiga(rs, t);
            TipoCase cuspidi;
            TipoPosizioni pos;
            CalcoloCase(t, cuspidi, pos, 1);
            CalcolaTema(t, cuspidi, pos, 1, 0);
            if (CondizioneSoddisfatta(c, cuspidi, pos)) nomi.push_back(trimBlanks(rs.Fields("Nome").toText()));
            if (indefinite && pos.CaseIndefinite != FalsoVB) indefinite->push_back(t.Nome.trimmed());
        }
        setMessageSink(prima);
        return nomi;
    }
};

}  // namespace

TEST(QueryAstrologica, TargetNamesAndRefusedChoices) {
    EXPECT_EQ(NomeTabellaQuery("SolCngMer"), "Q_SolCngMer");
    EXPECT_EQ(NomeTabellaQuery("Q_SolCngMer"), "Q_SolCngMer");
    EXPECT_EQ(NomeTabellaQuery("q_x"), "Q_q_x");

    using T = TipoCondizione;
    struct Caso {
        TipoCondizione tipo;
        int da, a;
        bool valida;
    };
    for (const Caso& k : {Caso{T::Luogo, 0, 0, true}, Caso{T::Luogo, 13, 0, false}, Caso{T::Angolo, 0, 12, false},
                          Caso{T::Verso, 2, 25, false}, Caso{T::Luogo, 0, 26, false}, Caso{T::Angolo, 0, 26, true},
                          Caso{T::Luogo, 14, 0, true}, Caso{T::Luogo, 14, 13, false}, Caso{T::Luogo, 3, 13, true},
                          Caso{T::Angolo, 14, 13, true}, Caso{T::Verso, 0, 0, false}, Caso{T::Verso, 1, 0, false},
                          Caso{T::Verso, 10, 0, false}, Caso{T::Verso, 11, 0, false}, Caso{T::Verso, 14, 0, false},
                          Caso{T::Verso, 2, 0, true}, Caso{T::Verso, 9, 38, true}, Caso{T::Luogo, -1, 0, false}}) {
        EXPECT_EQ(SceltaValida(cond(k.tipo, k.da, k.a)), k.valida) << static_cast<int>(k.tipo) << " " << k.da << " "
                                                                  << k.a;
    }
}

TEST(QueryAstrologica, TheThreeTests) {
    using T = TipoCondizione;
    auto vale = [](std::vector<double> corpi, const CondizioneQuery& c) {
        const Carta k = carta(std::move(corpi));
        return CondizioneSoddisfatta(c, k.cuspidi, k.pos);
    };
    // Luogo: a sign from its start included to its end excluded; a house.
    EXPECT_TRUE(vale({0}, cond(T::Luogo, 0, 0)));
    EXPECT_FALSE(vale({30}, cond(T::Luogo, 0, 0)));
    EXPECT_TRUE(vale({30}, cond(T::Luogo, 0, 1)));
    EXPECT_TRUE(vale({95}, cond(T::Luogo, 0, 16)));   // house IV: 90 to 120
    EXPECT_FALSE(vale({95}, cond(T::Luogo, 0, 15)));
    EXPECT_TRUE(vale({5, 5, 5}, cond(T::Luogo, 14, 0)));  // the Ascendant in Ariete

    // Angolo: the orb's bounds included, across 0, to a sign's start.
    EXPECT_TRUE(vale({10, 0, 12.5}, cond(T::Angolo, 2, 26, 0)));
    EXPECT_FALSE(vale({10, 0, 12.51}, cond(T::Angolo, 2, 26, 0)));
    EXPECT_TRUE(vale({10, 0, 187.5}, cond(T::Angolo, 2, 26, 180)));
    EXPECT_TRUE(vale({359, 1}, cond(T::Angolo, 1, 26, 0)));
    EXPECT_FALSE(vale({359, 1}, cond(T::Angolo, 1, 26, 0, 1.9F)));
    EXPECT_TRUE(vale({1}, cond(T::Angolo, 0, 2, 60)));  // sextile to "Gemelli": d = 59
    EXPECT_TRUE(vale({1}, cond(T::Angolo, 0, 0, 0)));   // conjunct "Ariete": d = 1
    EXPECT_TRUE(vale({92}, cond(T::Angolo, 0, 13, 90)));  // square to the Ascendant's cusp

    // Verso.
    Carta k = carta({10, 20, 30});
    k.pos.Corpi(3).Retrogrado = VeroVB;
    CondizioneQuery verso = cond(T::Verso, 2, 0);
    EXPECT_FALSE(CondizioneSoddisfatta(verso, k.cuspidi, k.pos));
    verso.retrogrado = true;
    EXPECT_TRUE(CondizioneSoddisfatta(verso, k.cuspidi, k.pos));
}

TEST_F(Query, APassAppendsTheMatchesInNameOrderAndAgainWhenRepeated) {
    archivioCasuale("Nati", 300);
    const CondizioneQuery c = cond(TipoCondizione::Luogo, 0, 3);  // the Sun in Cancro
    Registro messaggi;
    std::vector<std::string> indefinite;
    const auto nomi = attesi("Nati", c, &messaggi, &indefinite);
    ASSERT_GT(nomi.size(), 5u);
    EXPECT_EQ(messaggi.righe.size(), 30u);  // every polar chart computed alone tells it
    ASSERT_EQ(indefinite.size(), 30u);

    Registro visti;
    MessageSink* prima = setMessageSink(&visti);
    std::string creata;
    std::vector<int> passi;
    AvvisiQuery avvisi;
    avvisi.tabellaCreata = [&](const std::string& t) { creata = t; };
    avvisi.avanzamento = [&](int p) { passi.push_back(p); };
    const EsitoQuery esito = EseguiQuery("Nati", "Q_Cancro", c, 1, avvisi);
    setMessageSink(prima);
    EXPECT_TRUE(esito.tabellaCreata);
    EXPECT_EQ(creata, "Q_Cancro");
    EXPECT_EQ(esito.aggiunti, static_cast<long long>(nomi.size()));
    EXPECT_EQ(nomiIn(f.db(), "Q_Cancro"), nomi);
    // The pass shows none of them: it counts the charts and keeps the
    // first names, in name order, to be told once.
    EXPECT_TRUE(visti.righe.empty());
    EXPECT_EQ(esito.caseNonDefinite.quanti, 30);
    EXPECT_EQ(esito.caseNonDefinite.primi,
              std::vector<std::string>(indefinite.begin(), indefinite.begin() + TemiSegnalati::NomiTenuti));
    EXPECT_EQ(esito.loopCase.quanti, 0);
    EXPECT_EQ(esito.altriAvvisi.quanti, 0);
    EXPECT_TRUE(f.db().HasIndex("Q_Cancro", "indNome"));
    ASSERT_FALSE(passi.empty());
    EXPECT_EQ(passi.back(), 100);
    EXPECT_TRUE(std::is_sorted(passi.begin(), passi.end()));
    EXPECT_EQ(std::adjacent_find(passi.begin(), passi.end()), passi.end());

    // The last chart in name order stays computed in the current chart.
    const std::vector<std::string> tutti = nomiIn(f.db(), "Nati");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), tutti.back());
    EXPECT_NE(vek.PosCorrente.Corpi(2).Longitudine, 0);
    EXPECT_NE(vek.PosCorrente.LunaNeraVera.Longitudine, 0);

    // Again: the same charts appended a second time; a name in other
    // letters is the same table.
    const EsitoQuery ancora = EseguiQuery("Nati", "q_cancro", c, 1);
    EXPECT_FALSE(ancora.tabellaCreata);
    EXPECT_EQ(ancora.tabella, "Q_Cancro");
    EXPECT_EQ(nomiIn(f.db(), "Q_Cancro").size(), 2 * nomi.size());
}

TEST_F(Query, ThreadedPassesMatchTheChartsComputedOneByOne) {
    archivioCasuale("Nati", 120);
    using T = TipoCondizione;
    CondizioneQuery verso = cond(T::Verso, 2, 0);
    verso.retrogrado = true;
    int k = 0;
    for (const CondizioneQuery& c :
         {cond(T::Luogo, 1, 5), cond(T::Luogo, 12, 7), cond(T::Luogo, 4, 17), cond(T::Luogo, 23, 9),
          cond(T::Angolo, 0, 28, 0, 10), cond(T::Angolo, 2, 35, 90, 8), cond(T::Angolo, 10, 26, 120, 9),
          cond(T::Angolo, 14, 37, 120, 8), cond(T::Angolo, 6, 19, 60, 5), cond(T::Angolo, 11, 0, 30, 6), verso}) {
        const auto nomi = attesi("Nati", c, nullptr);
        for (int fili : {1, 4}) {
            const std::string tabella = "Q_" + std::to_string(k++);
            const EsitoQuery esito = EseguiQuery("Nati", tabella, c, 1, {}, fili);
            EXPECT_EQ(nomiIn(f.db(), tabella), nomi) << tabella << " fili " << fili;
            EXPECT_EQ(esito.aggiunti, static_cast<long long>(nomi.size()));
        }
    }
}

TEST_F(Query, TargetEqualToTheSourceAppendsEachMatchOnce) {
    archivio("Q_Tutti", {temaProva("Anna"), temaProva("Bruno"), temaProva("Carla")});
    const EsitoQuery esito = EseguiQuery("Q_Tutti", "Q_Tutti", cond(TipoCondizione::Luogo, 0, 11), 1);  // Sun in Pesci
    EXPECT_EQ(esito.aggiunti, 3);
    EXPECT_EQ(nomiIn(f.db(), "Q_Tutti"),
              (std::vector<std::string>{"Anna", "Anna", "Bruno", "Bruno", "Carla", "Carla"}));
}

TEST_F(Query, EmptySourcesRefusedTargetsAndFailedAppendsLeaveNothing) {
    archivio("Vuoto");
    archivio("Nati", {temaProva("Anna"), temaProva("Bruno")});
    const auto tabelle = f.db().TableNames();

    const EsitoQuery vuota = EseguiQuery("Vuoto", "Q_Nuova", cond(TipoCondizione::Luogo, 0, 11), 1);
    EXPECT_TRUE(vuota.sorgenteVuota);
    EXPECT_EQ(errorOf([&] { EseguiQuery("Nati", "Q_a.b", cond(TipoCondizione::Luogo, 0, 11), 1); }),
              dberr::InvalidName);
    EXPECT_EQ(errorOf([&] { EseguiQuery("Manca", "Q_x", cond(TipoCondizione::Luogo, 0, 11), 1); }),
              dberr::TableNotFound);
    EXPECT_EQ(f.db().TableNames(), tabelle);

    // A "Q_" table that is no archive: the appends are refused, it stays
    // as it was.
    f.table(TableDef{"Q_Note", {FieldDef::text("Testo", 10)}, {}});
    EXPECT_NE(errorOf([&] { EseguiQuery("Nati", "Q_Note", cond(TipoCondizione::Luogo, 0, 11), 1); }), 0);
    EXPECT_EQ(f.db().OpenRecordset("Q_Note").RecordCount(), 0);

    // A row with a field without a value is not tested, as the archive's
    // row reader reads it: a missing number or name; a missing comment is
    // an empty one.
    f.row("Nati", {"Ciro", "Padova", "Italy", 2440660.5});
    f.row("Nati", {nullptr, "Padova", "Italy", 2440660.5, 12.0, -0.7932, 45.4064, -1.0, 0.0, "senza nome"});
    f.row("Nati", {"Dario", "Padova", "Italy", 2440660.5, 12.0, -0.7932, 45.4064, -1.0, 0.0});
    const EsitoQuery esito = EseguiQuery("Nati", "Q_Pesci", cond(TipoCondizione::Luogo, 0, 11), 1);
    EXPECT_EQ(esito.aggiunti, 3);
    EXPECT_EQ(esito.illeggibili, 2);
    EXPECT_EQ(nomiIn(f.db(), "Q_Pesci"), (std::vector<std::string>{"Anna", "Bruno", "Dario"}));
}

TEST_F(Query, TheLastChartInNameOrderStaysInTheCurrentChartButItsComment) {
    TipoTema ultimo = temaProva("Zeno", 22.75, 1, "commento d'archivio");
    ultimo.Day = GiornoGiuliano(1984, 7, 9);
    ultimo.City = "Trieste";
    ultimo.Stato = "Italia";
    ultimo.Lon = -0.8;
    ultimo.Lat = 45.65;
    archivio("Nati", {ultimo, temaProva("Anna")});
    vek.TemaX = temaProva("Prima", 9, 0, "commento di prima");
    vek.TemaX.cNaz = 380;
    vek.TemaX.SiglaZona = "CET";
    vek.TemaX.cFusi = 7;

    EseguiQuery("Nati", "Q_Tutti", cond(TipoCondizione::Luogo, 0, 0), 1);
    const TipoTema& x = vek.TemaX;
    EXPECT_EQ(x.Nome, ultimo.Nome);
    EXPECT_EQ(x.City, ultimo.City);
    EXPECT_EQ(x.Stato, ultimo.Stato);
    EXPECT_EQ(x.Day, ultimo.Day);
    EXPECT_EQ(x.OraL, ultimo.OraL);
    EXPECT_EQ(x.Lon, ultimo.Lon);
    EXPECT_EQ(x.Lat, ultimo.Lat);
    EXPECT_EQ(x.Fuso, ultimo.Fuso);
    EXPECT_EQ(x.Estiva, ultimo.Estiva);
    EXPECT_EQ(x.Cmto, "commento di prima");
    EXPECT_EQ(x.cNaz, 380);
    EXPECT_EQ(x.SiglaZona.trimmed(), "CET");
    EXPECT_EQ(x.cFusi, 7);
    // Computed as the chart of that row.
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, PosizioniTema(ultimo, 1).Corpi(1).Longitudine);
}
