// The positions window on a computed chart: opening, table, node list,
// aspect switch, closing and reopening, the chart kept as its own, arcs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include "calc/Case.h"
#include "calc/Tema.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "output/TabellaPosizioni.h"
#include "output/frmOutDati.h"
#include "shared/VekState.h"

using namespace orvandi;
using orvandi::testing::FakeUi;

namespace {

// Fills only the fields these tests read: name, Julian day at midnight, local clock hours,
// longitude, latitude, zone and summer time; every other field keeps what a default TipoTema
// holds.
TipoTema tema(const char* nome, double day, double oraL, double lon, double lat, double fuso, double estiva) {
    TipoTema t;
    t.Nome = nome;
    t.Day = day;
    t.OraL = oraL;
    t.Lon = lon;
    t.Lat = lat;
    t.Fuso = fuso;
    t.Estiva = estiva;
    return t;
}

// Houses are computed first into caseArr, and the same array and positions are then handed to
// CalcolaTema, so the result carries both houses and bodies for the window to show.
TipoPosizioni calcola(const TipoTema& t) {
    TipoCase caseArr;
    TipoPosizioni pos;
    CalcoloCase(t, caseArr, pos, 1);
    CalcolaTema(t, caseArr, pos, 1, 0);
    return pos;
}

// Scrolling first keeps the cell inside the viewport, so the centre of its visual rect is a real
// point on screen; the press and release go to the viewport, where the grid takes mouse input, and
// the release reports no button still held.
void premi(FlexGrid* g, int riga, int colonna, Qt::MouseButton tasto = Qt::LeftButton) {
    g->scrollToItem(g->item(riga, colonna));
    const QPointF at = g->visualItemRect(g->item(riga, colonna)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, tasto, tasto, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, tasto, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &release);
}

// Every test starts and ends with the shared state and the window's static fields reset, because
// the node choice, angles, arcs row and bookmark outlive the window and would otherwise leak from
// one test into the next.
class OutDati : public ::testing::Test {
protected:
    void SetUp() override {
        resetVekState();
        frmOutDati::resetCampi();
        forli = tema("Forli 1987", 2446895.5, 21.35, -0.80272, 44.2225, -1, 1);
        vek.TemaX = forli;
        vek.PosCorrente = calcola(forli);
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetVekState();
        frmOutDati::resetCampi();
    }
    TipoTema forli;
};

}  // namespace

// A natal opening shows the table without the transit toolbar, and the grid has a header row plus
// 25 body rows over 10 data columns.
TEST_F(OutDati, NatalOpeningFillsCaptionTableAndHint) {
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(f.isShownModal());
    EXPECT_EQ(f.Caption(), "Vek - Posizioni di Forli 1987" + QString(20, ' '));
    EXPECT_FALSE(f.Toolbar1->Visible());
    EXPECT_FALSE(vek.PosizioniDiTransito);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 10950);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 7335);

    FlexGrid* g = f.MSFlexGrid1;
    ASSERT_EQ(g->Rows(), 26);
    ASSERT_EQ(g->Cols(), 11);
    EXPECT_EQ(g->TextMatrix(0, 1), "Segno ");
    EXPECT_EQ(g->TextMatrix(0, 5), "Declinazione   ");
    EXPECT_EQ(g->ColAlignment(5), flexAlignLeftCenter);
    EXPECT_EQ(g->TextMatrix(0, 10), " A.R. (Dec.)");
    EXPECT_EQ(g->TextMatrix(1, 0), "Asce.");
    EXPECT_EQ(g->TextMatrix(13, 0), "Sole");
    EXPECT_EQ(g->TextMatrix(25, 0), "Lil.Vera");
    // Each cell is checked against the texts the table builder gives for the same chart; a cell
    // with no text there must be empty in the grid.
    const TestiTabella atteso = testiTabellaPosizioni(forli, vek.PosCorrente);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(g->TextMatrix(r, c).toStdString(), atteso(r, c).value_or("")) << r << "," << c;
    EXPECT_EQ(g->TextMatrix(13, 2), " 20°  23' 21''");
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);

    EXPECT_EQ(f.Label1->Caption(), " Fare Click su un Pianeta o su una Casa\r\n della Tabella");
    EXPECT_EQ(f.Label2->Caption(), "archi di longitudine, Diff.Declinazione, Asp.Sferici");
    // Row 13 is the Sun's row, so arcs start out measured from the Sun.
    EXPECT_EQ(frmOutDati::RigaArchi, 13);
    EXPECT_FALSE(f.mnuAspDC->Checked());
    // The 28 entries are four group items followed by three for each of eight planets: the planet
    // itself, then its north node, then its south node. For example, Marte sits at 10 with its
    // north node at 11, and Plutone sits at 25 with its south node at 27.
    ASSERT_EQ(f.comboNodi->ListCount(), 28);
    EXPECT_EQ(f.comboNodi->List(0), " NESSUN Nodo Planetario");
    EXPECT_EQ(f.comboNodi->List(3), "    TUTTI  i  NodiSud");
    EXPECT_EQ(f.comboNodi->List(4), " Mercurio");
    EXPECT_EQ(f.comboNodi->List(11), "    Marte  NodoNord");
    EXPECT_EQ(f.comboNodi->List(24), "    Nettuno  NodoSud");
    EXPECT_EQ(f.comboNodi->List(27), "    Plutone  NodoSud");
    EXPECT_EQ(f.comboNodi->ListIndex(), 0);
    EXPECT_EQ(f.Command1->ToolTipText(), "Ruota in senso Orario");
    EXPECT_EQ(f.Command2->ToolTipText(), "Ruota in senso AntiOrario");

    // Pending paint and layout events are processed before the grab, so the saved image shows the
    // finished window; it is written next to the test executable.
    QCoreApplication::processEvents();
    f.grab().save(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("output_frmOutDati.png"));
}

// A transit opening turns on the toolbar, and each step key names both its button and its image.
TEST_F(OutDati, TransitOpeningShowsTheToolbarWithItsImages) {
    ApriPosizioni(true);
    frmOutDati& f = forms::get<frmOutDati>();
    EXPECT_TRUE(vek.PosizioniDiTransito);
    EXPECT_TRUE(f.Toolbar1->Visible());
    for (const char* chiave : {"UnSec", "UnMin", "UnOra", "UnDay", "UnMese", "UnYear", "DbPvs", "DbNext"}) {
        ToolbarButton& b = f.Toolbar1->Buttons(chiave);
        EXPECT_EQ(b.ImageKey(), chiave);
        EXPECT_FALSE(b.icon().isNull()) << chiave;
    }
    EXPECT_EQ(f.Toolbar1->Buttons("DbNext").ToolTipText(), "Tema Successivo - Next");
    EXPECT_EQ(f.txtTempi->Text(), "1");
    EXPECT_FALSE(f.windowIcon().isNull());
    QCoreApplication::processEvents();
    f.grab().save(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("output_frmOutDati_transito.png"));

    // Closing by the close box ends the transit mode but keeps the bookmark.
    frmOutDati::SegnalibroArchivio = SegnalibroTema{SegnalibroTema::Segnalibro, "7"};
    // The close box ends transit mode, while the exit button in the test below resets the bookmark
    // to Nullo.
    f.close();
    orvandi::testing::flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmOutDati>());
    EXPECT_FALSE(vek.PosizioniDiTransito);
    EXPECT_EQ(frmOutDati::SegnalibroArchivio.stato, SegnalibroTema::Segnalibro);
}

TEST_F(OutDati, PlutoNodesAreRefusedAndTheChoiceIsKept) {
    FakeUi fake;
    // The message box is answered in advance so the refusal does not wait for a user.
    fake.answerMessage(vbOK);
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    f.comboNodi->setListIndex(7);
    EXPECT_EQ(frmOutDati::SceltaNodi, 7);
    // Index 25 is Plutone, so the choice is refused and the list goes back to 7, which is Venere.
    f.comboNodi->setListIndex(25);
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].text, "Calcolo dei Nodi di Plutone inattivo");
    EXPECT_EQ(fake.messages()[0].title, "Vek - Info Nodi");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(f.comboNodi->ListIndex(), 7);
    EXPECT_EQ(f.comboNodi->Text(), " Venere");
    EXPECT_EQ(frmOutDati::SceltaNodi, 7);
}

TEST_F(OutDati, AspectSwitchTwiceLeavesFlagAndCheckAsTheyWere) {
    vek.AspettiInterni = true;
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    EXPECT_TRUE(f.mnuAspDC->Checked());
    f.mnuAspDC->click();
    EXPECT_FALSE(vek.AspettiInterni);
    EXPECT_FALSE(f.mnuAspDC->Checked());
    f.mnuAspDC->click();
    EXPECT_TRUE(vek.AspettiInterni);
    EXPECT_TRUE(f.mnuAspDC->Checked());
    // The check is inverted, not copied from the flag.
    vek.AspettiInterni = false;
    f.mnuAspDC->click();
    EXPECT_TRUE(vek.AspettiInterni);
    EXPECT_FALSE(f.mnuAspDC->Checked());
}

// The node choice and both rotation angles survive the close and reopen, while ModoRuota and the
// arcs row return to 0 and 13, and neither rotation menu item is checked.
TEST_F(OutDati, CloseAndReopenKeepNodesAndAnglesAndShowTheNodes) {
    ApriPosizioni(false);
    frmOutDati* f = &forms::get<frmOutDati>();
    f->comboNodi->setListIndex(5);
    frmOutDati::AngoloRuota = 33;
    frmOutDati::AngoloRuotaAsc = -12.5f;
    frmOutDati::ModoRuota = 2;
    frmOutDati::RigaArchi = 20;
    f->Command3->click();  // "&Esci "
    orvandi::testing::flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmOutDati>());
    EXPECT_EQ(frmOutDati::SegnalibroArchivio.stato, SegnalibroTema::Nullo);

    ApriPosizioni(false);
    f = &forms::get<frmOutDati>();
    EXPECT_EQ(f->comboNodi->ListIndex(), 5);
    EXPECT_EQ(frmOutDati::SceltaNodi, 5);
    EXPECT_EQ(frmOutDati::AngoloRuota, 33);
    EXPECT_EQ(frmOutDati::AngoloRuotaAsc, -12.5f);
    EXPECT_EQ(frmOutDati::ModoRuota, 0);
    EXPECT_EQ(frmOutDati::RigaArchi, 13);
    EXPECT_FALSE(f->mnuAR->Checked());
    EXPECT_FALSE(f->mnuAO->Checked());
}

TEST_F(OutDati, TheChartShownIsTheWindowsOwn) {
    vek.AspettiInterni = true;
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    const QString caption = f.Caption();
    const QString sole = f.MSFlexGrid1->TextMatrix(13, 2);

    // Another window hands another chart over while this one is open.
    const TipoTema altro = tema("Altro", 2451544.5, 12, 0, 10, 0, 0);
    vek.TemaX = altro;
    vek.PosCorrente = calcola(altro);
    f.Command4->click();
    f.AggiornAspetti();
    f.mnuAspDC->click();
    EXPECT_EQ(f.Caption(), caption);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(13, 2), sole);
    EXPECT_EQ(f.chart().Nome, forli.Nome);
    EXPECT_EQ(f.positions().Corpi(1).Longitudine, calcola(forli).Corpi(1).Longitudine);

    // The arcs measure the window's chart.
    premi(f.MSFlexGrid1, 14, 0);
    const std::string atteso = testoArchi(puntiTabella(forli, calcola(forli)), 13, 14, "Sole", "Luna");
    EXPECT_EQ(f.Label1->Caption().toStdString(), atteso);

    // The hand-overs give the window's chart.
    f.mnuAspS->click();
    EXPECT_EQ(vek.TemaAspetti.Nome, forli.Nome);
    EXPECT_EQ(vek.TemaX.Nome, forli.Nome);
    EXPECT_EQ(vek.PosAspetti.Corpi(2).Longitudine, f.positions().Corpi(2).Longitudine);
    EXPECT_TRUE(vek.SelAspettiDaOutDati);
    // The domiciles are cleared first, so the match below can only come from the window writing
    // them.
    vek.PosDomicili = TipoPosizioni{};
    f.mnuDom->click();
    EXPECT_EQ(vek.PosDomicili.Corpi(3).Longitudine, f.positions().Corpi(3).Longitudine);

    // A new opening while open takes the new current chart, caption written afresh.
    vek.TemaX = altro;
    vek.PosCorrente = calcola(altro);
    // The arcs row is moved away from 13 so that the reopening can be seen resetting it, along
    // with the hint text.
    frmOutDati::RigaArchi = 20;
    ApriPosizioni(false);
    EXPECT_EQ(&forms::get<frmOutDati>(), &f);
    EXPECT_EQ(f.Caption(), "Vek - Posizioni di Altro" + QString(25, ' '));
    EXPECT_NE(f.MSFlexGrid1->TextMatrix(13, 2), sole);
    EXPECT_EQ(frmOutDati::RigaArchi, 13);
    EXPECT_EQ(f.Label1->Caption(), " Fare Click su un Pianeta o su una Casa\r\n della Tabella");
}

// Only a left click on a row header moves the arcs; a right click, a body cell, the corner cell
// and a column header leave both the hint and the arcs row unchanged.
TEST_F(OutDati, ArcsFollowLeftClicksOnRowHeadersOnly) {
    // Sun at 10 degrees, Moon at 100.
    vek.PosCorrente = TipoPosizioni{};
    vek.PosCorrente.Corpi(1).Longitudine = 10;
    vek.PosCorrente.Corpi(2).Longitudine = 100;
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    FlexGrid* g = f.MSFlexGrid1;
    const QString suggerimento = f.Label1->Caption();

    premi(g, 14, 0, Qt::RightButton);
    premi(g, 14, 3);
    premi(g, 0, 0);
    premi(g, 0, 4);
    EXPECT_EQ(f.Label1->Caption(), suggerimento);
    EXPECT_EQ(frmOutDati::RigaArchi, 13);

    // Each arc runs forward from the first body to the second: 100 − 10 = 90 from the Sun to the
    // Moon, and 10 − 100 + 360 = 270 back. The clicked row then becomes the new start.
    premi(g, 14, 0);
    EXPECT_TRUE(f.Label1->Caption().startsWith(" Sole --> Luna   90,0°     "));
    EXPECT_TRUE(f.Label1->Caption().endsWith("\r\n  Luna --> Sole   270,0°"));
    EXPECT_EQ(frmOutDati::RigaArchi, 14);
    // With the start now at row 14, a second click on the same row measures the Moon against
    // itself.
    premi(g, 14, 0);
    EXPECT_EQ(f.Label1->Caption(), " Luna --> Luna   0,0°     0,0°     0,0°\r\n  Luna --> Luna   0,0°");
    // The expected 260 and 100 place Lil.Media at 0, since 0 − 100 + 360 = 260 and 100 − 0 = 100.
    premi(g, 24, 0);
    EXPECT_EQ(f.Label1->Caption(), " Luna --> Lil.Media   260,0°     ******     ******\r\n  Lil.Media --> Luna   100,0°");
    EXPECT_EQ(frmOutDati::RigaArchi, 24);
}
