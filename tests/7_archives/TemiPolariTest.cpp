// Many charts beyond the polar circles at once: an archive of charts at
// Tromso, Murmansk, Longyearbyen, Troll and Syowa whose houses are
// undefined, and one just inside the polar circle whose house iteration
// never settles. The library's messages go to message boxes, as in the
// program; a query over the archive and the Vek import window browsed with
// the arrow keys show no box per chart: the query tells once, at its end,
// which charts had undefined houses, and the preview says it beside its
// wheel.
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "1_calc/Case.h"
#include "1_calc/Messages.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "1_calc/TempoSiderale.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/MessageBoxSink.h"
#include "2_platform/RecordingCanvas.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/ArchiviFixture.h"
#include "7_archives/RuotaAnteprima.h"
#include "7_archives/TemiSegnalati.h"
#include "7_archives/frmImpTnVek.h"
#include "7_archives/frmQuery.h"
#include "fixtures/FakeUi.h"
#include "fixtures/GridShown.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using orvandi::testing::gridCaption;
using namespace orvandi::testing;

namespace {

// The library's messages shown as message boxes while it lives, as the
// program shows them.
class MessaggiInFinestre {
public:
    MessaggiInFinestre() : prima_(setMessageSink(&sink_)) {}
    ~MessaggiInFinestre() { setMessageSink(prima_); }
    // The dialogs shown, for a failure's text.
    static std::string elenco(const FakeUi& fake) {
        std::string testo;
        for (const UiCall& c : fake.calls()) testo += describe(c).toStdString() + "\n";
        return testo;
    }

private:
    MessageBoxSink sink_;
    MessageSink* prima_;
};

// The messages a chart's houses give.
std::vector<CollectedMessage> messaggiDelleCase(const TipoTema& t) {
    MessageCollector raccolta;
    TipoCase cuspidi;
    TipoPosizioni pos;
    CalcoloCase(t, cuspidi, pos, 1);
    return raccolta.messages;
}

bool caseIndefinite(const TipoTema& t) {
    for (const CollectedMessage& m : messaggiDelleCase(t))
        if (m.text == TestoCaseNonDefinite) return true;
    return false;
}

struct Luogo {
    const char* nome;
    double lat;     // degrees North
    double lonEst;  // degrees East
    double fuso;    // hours West
};
const Luogo Polari[] = {{"Tromso", 69.65, 18.96, -1},
                        {"Murmansk", 68.97, 33.08, -3},
                        {"Longyearbyen", 78.22, 15.65, -1},
                        {"Troll", -72.01, 2.53, 0},
                        {"Syowa", -69.0, 39.58, -3}};

// A chart at the place on 15 January of the year, at the first quarter
// hour whose houses are undefined.
TipoTema temaPolare(const Luogo& l, float anno, const std::string& nome) {
    TipoTema t = temaProva(nome);
    t.City = l.nome;
    t.Day = GiornoGiuliano(anno, 1, 15);
    t.Lat = l.lat;
    t.Lon = -l.lonEst / 15;
    t.Fuso = l.fuso;
    for (t.OraL = 0; t.OraL < 24; t.OraL += 0.25)
        if (caseIndefinite(t)) return t;
    ADD_FAILURE() << nome << ": no time with undefined houses";
    return t;
}

// A chart a hundredth of a degree inside the polar circle, at a time whose
// house iteration never settles.
TipoTema temaSenzaConvergenza() {
    TipoTema t = temaProva("Vicino al Circolo");
    for (t.OraL = 0; t.OraL < 24; t.OraL += 0.25) {
        t.Lat = 90 - ObliquitaEclittica(t.giornoGiulianoUT()) - 0.01;
        for (const CollectedMessage& m : messaggiDelleCase(t))
            if (m.text == TestoLoopCase) return t;
    }
    ADD_FAILURE() << "no time whose iteration does not settle";
    return t;
}

class TemiPolari : public ArchiviTest {
protected:
    void SetUp() override {
        ArchiviTest::SetUp();
        std::vector<TipoTema> temi{temaProva("Anna"), temaProva("Bruno")};
        for (const Luogo& l : Polari)
            for (int k = 1; k <= 3; ++k)
                temi.push_back(temaPolare(l, 1960.0F + 20 * k, std::string(l.nome) + " " + std::to_string(k)));
        temi.push_back(temaSenzaConvergenza());
        archivio("Polari", temi);
    }
    FakeUi fake;
    MessaggiInFinestre finestre;
};

}  // namespace

TEST_F(TemiPolari, AQueryTellsTheChartsWithUndefinedHousesOnceAtItsEnd) {
    fake.setAutoOk(true);
    frmQuery& q = forms::get<frmQuery>();
    ASSERT_EQ(q.CmbTbFrom->Text(), "Polari");
    q.OpLuogo->setValue(true);
    q.LstFrom->setListIndex(0);  // the Sun
    q.LstTo->setListIndex(9);    // in Capricorno: the charts of January
    q.CmbTbTo->setText("Inverno");
    q.CmdAvvio->click();

    // The pass ran to its end and wrote its charts.
    EXPECT_EQ(q.lbNewTb->Caption(), "Ok! Terminato con successo  (15 Temi aggiunti)");
    EXPECT_EQ(nomiIn(f.db(), "Q_Inverno").size(), 15u);
    // One box, naming the first ten in name order and counting the rest.
    ASSERT_EQ(fake.messages().size(), 1u) << finestre.elenco(fake);
    EXPECT_EQ(fake.messages()[0].title, "Selvane - Query");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(fake.messages()[0].text,
              "Latitudine estrema: Case di Placido non definite in 16 Temi:\r\n"
              "Longyearbyen 1, Longyearbyen 2, Longyearbyen 3, Murmansk 1, Murmansk 2, Murmansk 3, "
              "Syowa 1, Syowa 2, Syowa 3, Troll 1 e altri 6.\r\n\r\n"
              "Calcolo delle Case senza convergenza (Loop in Calcolo Case.) in 1 Tema:\r\n"
              "Vicino al Circolo.");
}

// A condition on the houses (a body in a house, the sign on a cusp that
// gives a house its ruler, an aspect to a cusp) is not tested on a chart
// whose houses are undefined: its stored cusps are copies of the
// Midheaven, in which every body falls in some house. Each condition is
// run once for every house or sign, so that a chart that matched any of
// them would be added: the two charts of Padova are added once each, the
// sixteen without houses never, and the closing box and the status line
// name and count them as not examined. The Ascendant and the Midheaven
// stand at every latitude: conditions on them test every chart.
TEST_F(TemiPolari, AConditionOnTheHousesDoesNotExamineChartsWithoutHouses) {
    fake.setAutoOk(true);
    frmQuery& q = forms::get<frmQuery>();
    q.Show();
    struct Caso {
        const char* nome;
        OptionButton* tipo;
        int da;
        std::vector<int> a;   // one pass for each entry of the To list
        const char* orbita;   // "180": every aspect holds, so every chart examined is added
        bool sulleCase;
    };
    std::vector<int> case_, segni;
    for (int k = 0; k < 12; ++k) {
        case_.push_back(13 + k);
        segni.push_back(k);
    }
    const Caso casi[] = {
        {"Sole in each house", q.OpLuogo, 0, case_, "2,5", true},
        {"II Casa in each sign", q.OpLuogo, 15, segni, "2,5", true},
        {"Sole with XI Casa", q.OpAngolo, 0, {23}, "180", true},
        {"XII Casa with Sole", q.OpAngolo, 25, {26}, "180", true},
        {"Ascendente in each sign", q.OpLuogo, 14, segni, "2,5", false},
        {"VII Casa in each sign", q.OpLuogo, 20, segni, "2,5", false},
        {"Sole with the MC", q.OpAngolo, 0, {22}, "180", false},
    };
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string tabella = "Caso" + std::to_string(++n);
        for (int a : c.a) {
            clickAsUser(c.tipo);
            q.LstFrom->setListIndex(c.da);
            q.LstTo->setListIndex(a);
            retype(q.TxOrbita, c.orbita);
            for (int i = 0; i < q.CmbTbFrom->ListCount(); ++i)
                if (q.CmbTbFrom->List(i) == "Polari") q.CmbTbFrom->setListIndex(i);
            retype(q.CmbTbTo, QString::fromStdString(tabella));
            fake.clearCalls();
            clickAsUser(q.CmdAvvio);
        }
        ASSERT_TRUE(f.db().HasTable("Q_" + tabella)) << finestre.elenco(fake);
        const std::vector<std::string> aggiunti = nomiIn(f.db(), "Q_" + tabella);
        if (c.sulleCase) {
            EXPECT_EQ(aggiunti, (std::vector<std::string>{"Anna", "Bruno"}));
            EXPECT_TRUE(q.lbNewTb->Caption().endsWith(", 16 Temi senza Case di Placido non esaminati)"))
                << q.lbNewTb->Caption().toStdString();
            if (n == 1) fotografa(q, "frmQuery_senzaCase");
            ASSERT_EQ(fake.messages().size(), 1u) << finestre.elenco(fake);
            EXPECT_EQ(fake.messages()[0].text,
                      "Latitudine estrema: Case di Placido non definite, condizione sulle Case non esaminata, "
                      "in 16 Temi:\r\n"
                      "Longyearbyen 1, Longyearbyen 2, Longyearbyen 3, Murmansk 1, Murmansk 2, Murmansk 3, "
                      "Syowa 1, Syowa 2, Syowa 3, Troll 1 e altri 6.\r\n\r\n"
                      "Calcolo delle Case senza convergenza (Loop in Calcolo Case.) in 1 Tema:\r\n"
                      "Vicino al Circolo.");
        } else {
            EXPECT_EQ(aggiunti.size(), 18u);
            EXPECT_FALSE(q.lbNewTb->Caption().contains("non esaminati")) << q.lbNewTb->Caption().toStdString();
            ASSERT_EQ(fake.messages().size(), 1u) << finestre.elenco(fake);
            EXPECT_TRUE(fake.messages()[0].text.startsWith(
                "Latitudine estrema: Case di Placido non definite in 16 Temi:"));
        }
    }
}

TEST_F(TemiPolari, BrowsingTheImportWindowWithTheArrowKeysShowsNoBox) {
    vek.Tema.Nome = "Anna";
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    w.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(gridCaption(*w.DBGrid1), "Polari  18");
    w.DBGrid1->view()->setFocus();
    std::vector<std::string> indefinite;
    for (int k = 0; k < 17; ++k) {
        QTest::keyClick(w.DBGrid1->view(), Qt::Key_Down);
        if (vek.PosCorrente.CaseIndefinite != FalsoVB) indefinite.push_back(vek.TemaX.Nome.trimmed());
    }
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Vicino al Circolo");  // the last row reached
    EXPECT_EQ(indefinite.size(), 16u);
    EXPECT_TRUE(fake.calls().empty()) << finestre.elenco(fake);
    fotografa(w, "frmImpTnVek_polare");
}

// The preview says it in its own place, under the date, and only for a
// chart whose houses are undefined.
TEST_F(TemiPolari, ThePreviewSaysTheHousesAreUndefined) {
    for (const TipoTema& t : {temaProva("Anna"), temaPolare(Polari[2], 1980, "Longyearbyen")}) {
        const bool indefinite = caseIndefinite(t);
        TipoPosizioni pos;
        {
            MessageCollector silenzio;
            pos = PosizioniTema(t, 1);
        }
        RecordingCanvas c;
        DisegnaAnteprima(c, t, pos);
        std::vector<Primitive> avviso;
        for (const RecordingCanvas::Group& g : c.groups())
            if (g.name == GruppoCaseNonDefinite)
                for (std::size_t i = g.first; i < g.last; ++i) avviso.push_back(c.primitives()[i]);
        if (!indefinite) {
            EXPECT_TRUE(avviso.empty());
            continue;
        }
        ASSERT_EQ(avviso.size(), 1u);
        EXPECT_EQ(avviso[0].text, "Case di Placido non definite");
        // Under the date, from its left edge.
        for (const Primitive& p : c.primitives(Primitive::Text)) {
            if (p.text != TestoDataAnteprima(t)) continue;
            EXPECT_EQ(avviso[0].x1, p.x1);
            EXPECT_GE(avviso[0].y1, p.y2);
        }
    }
}

TEST(TemiSegnalati, AFewAreNamedAllTheRestCounted) {
    struct Caso {
        int quanti;
        const char* testo;
    };
    for (const Caso& k : {Caso{1, "Avviso in 1 Tema:\r\nT1."}, Caso{3, "Avviso in 3 Temi:\r\nT1, T2, T3."},
                          Caso{12, "Avviso in 12 Temi:\r\nT1, T2, T3, T4, T5, T6, T7, T8, T9, T10 e altri 2."}}) {
        TemiSegnalati temi;
        for (int i = 1; i <= k.quanti; ++i) temi.aggiungi("T" + std::to_string(i));
        EXPECT_EQ(TestoTemiSegnalati("Avviso", temi), k.testo);
    }
}
