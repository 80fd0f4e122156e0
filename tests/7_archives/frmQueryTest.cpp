// The query window offscreen.
#include <gtest/gtest.h>

#include "3_shared/frmHelp.h"
#include "9_selvane/frmMainSelvane.h"
#include "7_archives/ArchiviFixture.h"
#include "7_archives/frmQuery.h"
#include "1_calc/Primitive.h"
#include "fixtures/FakeUi.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Every test here depends on the three archives made in SetUp and on their order. The To list
// shows only "Q_Vecchia", while the From list shows all three, so only the archive with the Q_
// prefix counts as a query output.
class FinestraQuery : public ArchiviTest {
protected:
    void SetUp() override {
        // The base setup runs first, and the archives below are added on top of its state.
        ArchiviTest::SetUp();
        // Three charts a day apart in March 1970 (the Sun in Pesci), one in
        // July (the Sun in Cancro).
        std::vector<TipoTema> temi;
        for (int k = 0; k < 3; ++k) {
            TipoTema t = temaProva("Marzo " + std::to_string(k));
            // The charts are offset from temaProva's day by 0, 1 and 2 days and named "Marzo 0" to
            // "Marzo 2", so the later passes find them in that name order.
            t.Day += k;
            temi.push_back(t);
        }
        TipoTema luglio = temaProva("Luglio");
        // This chart's day is replaced, not offset, so it falls well outside the 10-degree Ariete
        // window of the first pass.
        luglio.Day = GiornoGiuliano(1970, 7, 15);
        temi.push_back(luglio);
        // "Nati" holds four charts. "Vuoto" gets none, which is what leads to the "Archivio Vuoto
        // vuoto" refusal.
        archivio("Nati", temi);
        archivio("Vuoto");
        archivio("Q_Vecchia");
    }
    // Collects a combo box's entries in index order, so a whole list can be compared against one
    // QStringList.
    QStringList voci(ComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
        return out;
    }
    // Each test queues an answer with answerMessage before the click that raises a message box,
    // then reads the box back through last().
    FakeUi fake;
};

}  // namespace

TEST_F(FinestraQuery, OpensWithTheAspectsTheArchivesAndTheDefaults) {
    // Emptied first, so the check on NomiAspetti[16] shows that opening the window fills the
    // aspect names itself.
    vek.NomiAspetti = {};
    frmMainSelvane& s = forms::get<frmMainSelvane>();
    s.menuItem("MnuQ")->click();
    ASSERT_TRUE(forms::isLoaded<frmQuery>());
    frmQuery& q = forms::get<frmQuery>();
    EXPECT_FALSE(q.isShownModal());
    EXPECT_EQ(q.Caption(), "Selvane - Query Astrologiche");
    EXPECT_EQ(vek.NomiAspetti[16].substr(0, 11), "TetraNovile");
    // The window lists 17 aspects, each with its angle written with a decimal comma ("Settile
    // 51,4°").
    ASSERT_EQ(q.CmbAspetti->ListCount(), 17);
    EXPECT_EQ(q.CmbAspetti->List(0), "CONGIUNZIONE  0°");
    EXPECT_EQ(q.CmbAspetti->List(8), "Settile  51,4°");
    EXPECT_EQ(voci(q.CmbTbFrom), QStringList({"Nati", "Vuoto", "Q_Vecchia"}));
    EXPECT_EQ(voci(q.CmbTbTo), QStringList({"Q_Vecchia"}));
    EXPECT_EQ(q.CmbTbFrom->Text(), "Nati");
    // The window opens with 26 points to choose from and 39 targets; Sole and Ariete start
    // selected.
    EXPECT_EQ(q.LstFrom->ListCount(), 26);
    EXPECT_EQ(q.LstTo->ListCount(), 39);
    EXPECT_EQ(q.LstFrom->List(q.LstFrom->ListIndex()), "Sole");
    EXPECT_EQ(q.LstTo->List(q.LstTo->ListIndex()), "Ariete");
    EXPECT_TRUE(q.OpLuogo->Value());
    EXPECT_TRUE(q.OpGeo->Value());
    EXPECT_EQ(q.TxOrbita->Text(), "2,5");
    EXPECT_EQ(q.lbNewTb->Caption(), "");

    // The direction option hides LstTo and selects the first direction. Switching to the angle
    // option shows LstTo again and resets CmbAspetti from 3 back to 0.
    q.OpVerso->setValue(true);
    EXPECT_FALSE(q.LstTo->Visible());
    EXPECT_EQ(q.LstVerso->ListIndex(), 0);
    q.CmbAspetti->setListIndex(3);
    q.OpAngolo->setValue(true);
    EXPECT_TRUE(q.LstTo->Visible());
    EXPECT_EQ(q.CmbAspetti->ListIndex(), 0);
    q.OpLuogo->setValue(true);
    fotografa(q, "frmQuery");

    // The help window is modal. The callback registered here runs while it is shown, checks it and
    // closes it with Command1.
    ModalDriver driver;
    driver.whenShown<frmHelp>([](frmHelp& h) {
        EXPECT_EQ(h.Caption(), "Help - Query Astrologiche");
        EXPECT_EQ(h.Label1->Caption(), "Esempio di Query Astrologica.");
        EXPECT_TRUE(h.lbHelpFuso->Caption().contains("Q_SolCngMerVenToro"));
        fotografa(h, "frmQuery_help");
        h.Command1->click();
    });
    q.CmdHelp->click();
}

TEST_F(FinestraQuery, RefusedChoicesEndThePassWithAMessage) {
    frmQuery& q = forms::get<frmQuery>();
    // Queues an OK answer, presses Avvio, checks the message's title and icon, and returns its
    // text. Each step below clears the previous refusal so the next check is reached.
    auto lancio = [&]() {
        fake.answerMessage(vbOK);
        q.CmdAvvio->click();
        EXPECT_EQ(fake.last().title, "Selvane - Query");
        EXPECT_EQ(fake.last().icon, MsgIcon::Information);
        return fake.last().text;
    };
    EXPECT_EQ(lancio(), "Manca (new) Archivio Query To !!!");
    q.CmbTbTo->setText("Prova");
    // Index 13 of LstFrom is refused as a choice.
    q.LstFrom->setListIndex(13);
    EXPECT_EQ(lancio(), "Selezione  NON  valida!");
    q.LstFrom->setListIndex(0);
    q.OpVerso->setValue(true);
    EXPECT_EQ(lancio(), "Selezione  NON  valida!");  // the Sun never moves backwards
    q.OpAngolo->setValue(true);
    q.TxOrbita->setText("due");
    EXPECT_EQ(lancio(), "L'Orbita non è un numero: due");
    q.TxOrbita->setText("2,5");
    q.CmbAspetti->setText("qualcosa");
    EXPECT_EQ(lancio(), "Scegliere un Aspetto dalla lista.");
    q.OpLuogo->setValue(true);
    q.CmbTbFrom->setListIndex(1);
    EXPECT_EQ(lancio(), "Archivio Vuoto vuoto");
    // After all the refusals, no "Q_" + name table has been created and the status line is still
    // empty.
    EXPECT_FALSE(f.db().HasTable("Q_Prova"));
    EXPECT_EQ(q.lbNewTb->Caption(), "");
}

TEST_F(FinestraQuery, TheHelpsTwoStepQuery) {
    frmQuery& q = forms::get<frmQuery>();
    // 1: the Sun within 10 degrees of the start of Ariete: the charts of
    // mid-March, not the one of July.
    q.OpTopo->setValue(true);
    q.OpAngolo->setValue(true);
    // Angle mode with an orbit of 10 selects the three March charts; July is too far from this
    // target.
    q.LstTo->setListIndex(0);
    q.TxOrbita->setText("10");
    // The name is typed without a prefix; the pass creates Q_SolCngMer and adds it to the To list
    // after Q_Vecchia.
    q.CmbTbTo->setText("SolCngMer");
    q.CmdAvvio->click();
    EXPECT_EQ(vek.TipoLuna, 0);
    ASSERT_TRUE(f.db().HasTable("Q_SolCngMer"));
    EXPECT_EQ(nomiIn(f.db(), "Q_SolCngMer"), (std::vector<std::string>{"Marzo 0", "Marzo 1", "Marzo 2"}));
    EXPECT_EQ(q.lbNewTb->Caption(), "Ok! Terminato con successo  (3 Temi aggiunti)");
    EXPECT_EQ(voci(q.CmbTbTo), QStringList({"Q_Vecchia", "Q_SolCngMer"}));
    EXPECT_EQ(q.CmbTbFrom->Text(), "Nati");
    // After the pass the progress bar is back at 0. It moved more than once but no more than 102
    // times.
    EXPECT_EQ(q.PBarFrom->Value(), 0);
    EXPECT_GT(q.PBarFrom->moves(), 1);
    EXPECT_LE(q.PBarFrom->moves(), 102);
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Marzo 2");  // the last chart in name order

    // 2: from Q_SolCngMer, chosen with the keys, the Sun in Pesci (Luogo),
    // started with the mouse. The From list stays on the archive the pass
    // read, which the status line reports on.
    q.Show();
    focusInto(q.CmbTbFrom);
    // End selects the last From entry, which is the table just created by pass 1.
    QTest::keyClick(q.CmbTbFrom, Qt::Key_End);
    ASSERT_EQ(q.CmbTbFrom->Text(), "Q_SolCngMer");
    q.OpLuogo->setValue(true);
    q.LstTo->setListIndex(11);
    retype(q.CmbTbTo, "Q_SolCngMerSolPesci");
    clickAsUser(q.CmdAvvio);
    EXPECT_EQ(nomiIn(f.db(), "Q_SolCngMerSolPesci").size(), 3u);
    // Not one message box is raised during the second pass.
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_EQ(q.lbNewTb->Caption(), "Ok! Terminato con successo  (3 Temi aggiunti)");
    EXPECT_EQ(q.CmbTbFrom->Text(), "Q_SolCngMer");
    // Both new tables now appear in the From list, in the order they were created.
    EXPECT_EQ(voci(q.CmbTbFrom), QStringList({"Nati", "Vuoto", "Q_Vecchia", "Q_SolCngMer", "Q_SolCngMerSolPesci"}));
}
