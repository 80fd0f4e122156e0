// The positions window on a computed chart: opening, table, node list,
// aspect switch, closing and reopening, the chart kept as its own, arcs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "1_calc/Case.h"
#include "1_calc/Tema.h"
#include "1_calc/Primitive.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/GlyphBoxes.h"
#include "fixtures/TemaDi.h"
#include "6_output/TabellaPosizioni.h"
#include "6_output/frmOutDati.h"
#include "2_platform/Clock.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "2_platform/UpDown.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;

namespace {

using orvandi::testing::temaDi;

TipoPosizioni calcola(const TipoTema& t) { return PosizioniTema(t, 1); }

void premi(FlexGrid* g, int riga, int colonna, Qt::MouseButton tasto = Qt::LeftButton) {
    g->scrollToItem(g->item(riga, colonna));
    const QPointF at = g->visualItemRect(g->item(riga, colonna)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, tasto, tasto, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, tasto, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &release);
}

class OutDati : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoVek();
        frmOutDati::resetCampi();
        forli = temaDi("Forli 1987", 2446895.5, 21.35, -0.80272, 44.2225, -1, 1);
        vek.TemaX = forli;
        vek.PosCorrente = calcola(forli);
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoVek();
        frmOutDati::resetCampi();
    }
    TipoTema forli;
};

}  // namespace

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
    const TestiTabella atteso = testiTabellaPosizioni(forli, vek.PosCorrente);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(g->TextMatrix(r, c).toStdString(), atteso(r, c).value_or("")) << r << "," << c;
    EXPECT_EQ(g->TextMatrix(13, 2), " 20°  23' 21''");
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);

    EXPECT_EQ(f.Label1->Caption(), " Fare Click su un Pianeta o su una Casa\r\n della Tabella");
    EXPECT_EQ(f.Label2->Caption(), "archi di longitudine, Diff.Declinazione, Asp.Sferici");
    EXPECT_EQ(frmOutDati::RigaArchi, 13);
    EXPECT_FALSE(f.mnuAspDC->Checked());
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

    QCoreApplication::processEvents();
    keepShot(f.grab(), "output_frmOutDati.png");
}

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
    keepShot(f.grab(), "output_frmOutDati_transito.png");

    // Closing by the close box ends the transit mode but keeps the bookmark.
    frmOutDati::SegnalibroArchivio = SegnalibroTema{SegnalibroTema::Segnalibro, "7", {}};
    f.close();
    orvandi::testing::flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmOutDati>());
    EXPECT_FALSE(vek.PosizioniDiTransito);
    EXPECT_EQ(frmOutDati::SegnalibroArchivio.stato, SegnalibroTema::Segnalibro);
}

// The arrows beside the step count change it by one, as on the double
// wheel; a count that is no number counts as 0.
TEST_F(OutDati, TheArrowsBesideTheStepCountStepItByOne) {
    ApriPosizioni(true);
    frmOutDati& f = forms::get<frmOutDati>();
    struct Caso { const char* prima; int frecce; const char* dopo; };
    const Caso casi[] = {
        {"1", +1, "2"}, {"1", +2, "3"}, {"1", -1, "0"}, {"0", -2, "-2"}, {"1,5", +1, "2,5"}, {"1,5", -2, "-0,5"},
        {"", +1, "1"}, {"uno", -1, "-1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.prima) + " " + std::to_string(c.frecce));
        f.txtTempi->setText(c.prima);
        for (int i = 0; i < std::abs(c.frecce); ++i) {
            if (c.frecce > 0) f.UpDown1->stepUp();
            else f.UpDown1->stepDown();
        }
        EXPECT_EQ(f.txtTempi->Text(), c.dopo);
    }
}

TEST_F(OutDati, PlutoNodesAreRefusedAndTheChoiceIsKept) {
    FakeUi fake;
    fake.answerMessage(vbOK);
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    f.comboNodi->setListIndex(7);
    EXPECT_EQ(frmOutDati::SceltaNodi, 7);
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
    const TipoTema altro = temaDi("Altro", 2451544.5, 12, 0, 10, 0, 0);
    vek.TemaX = altro;
    vek.PosCorrente = calcola(altro);
    f.Command4->click();
    f.AggiornAspetti();
    f.mnuAspDC->click();
    EXPECT_EQ(f.Caption(), caption);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(13, 2), sole);
    EXPECT_EQ(f.temaMostrato().Nome, forli.Nome);
    EXPECT_EQ(f.posizioniMostrate().Corpi(1).Longitudine, calcola(forli).Corpi(1).Longitudine);

    // The arcs measure the window's chart.
    premi(f.MSFlexGrid1, 14, 0);
    const std::string atteso = testoArchi(puntiTabella(forli, calcola(forli)), 13, 14, "Sole", "Luna");
    EXPECT_EQ(f.Label1->Caption().toStdString(), atteso);

    // The hand-overs give the window's chart.
    f.menuItem("mnuAspS")->click();
    EXPECT_EQ(vek.TemaAspetti.Nome, forli.Nome);
    EXPECT_EQ(vek.TemaX.Nome, forli.Nome);
    EXPECT_EQ(vek.PosAspetti.Corpi(2).Longitudine, f.posizioniMostrate().Corpi(2).Longitudine);
    EXPECT_TRUE(vek.SelAspettiDaOutDati);
    vek.PosDomicili = TipoPosizioni{};
    f.menuItem("mnuDom")->click();
    EXPECT_EQ(vek.PosDomicili.Corpi(3).Longitudine, f.posizioniMostrate().Corpi(3).Longitudine);

    // A new opening while open takes the new current chart, caption written afresh.
    vek.TemaX = altro;
    vek.PosCorrente = calcola(altro);
    frmOutDati::RigaArchi = 20;
    ApriPosizioni(false);
    EXPECT_EQ(&forms::get<frmOutDati>(), &f);
    EXPECT_EQ(f.Caption(), "Vek - Posizioni di Altro" + QString(25, ' '));
    EXPECT_NE(f.MSFlexGrid1->TextMatrix(13, 2), sole);
    EXPECT_EQ(frmOutDati::RigaArchi, 13);
    EXPECT_EQ(f.Label1->Caption(), " Fare Click su un Pianeta o su una Casa\r\n della Tabella");
}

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

    premi(g, 14, 0);
    EXPECT_TRUE(f.Label1->Caption().startsWith(" Sole --> Luna   90,0°     "));
    EXPECT_TRUE(f.Label1->Caption().endsWith("\r\n  Luna --> Sole   270,0°"));
    EXPECT_EQ(frmOutDati::RigaArchi, 14);
    premi(g, 14, 0);
    EXPECT_EQ(f.Label1->Caption(), " Luna --> Luna   0,0°     0,0°     0,0°\r\n  Luna --> Luna   0,0°");
    premi(g, 24, 0);
    EXPECT_EQ(f.Label1->Caption(), " Luna --> Lil.Media   260,0°     ******     ******\r\n  Lil.Media --> Luna   100,0°");
    EXPECT_EQ(frmOutDati::RigaArchi, 24);
}

TEST_F(OutDati, ArcsLabelShowsBothLinesWhole) {
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    Label* l = f.Label1;
    EXPECT_TRUE(QRect(QPoint(0, 0), f.client()->size()).contains(l->geometry()));
    for (const QWidget* w : std::initializer_list<const QWidget*>{f.MSFlexGrid1, f.Label2, f.Command3, f.Command4})
        EXPECT_FALSE(l->geometry().intersects(w->geometry())) << w->objectName().toStdString();

    // Every pair of rows: two lines, neither wrapped nor cut.
    EXPECT_FALSE(l->WordWrap());
    const PuntiTabella punti = puntiTabella(forli, vek.PosCorrente);
    FlexGrid* g = f.MSFlexGrid1;
    for (int da = 1; da <= RigheTabella; ++da)
        for (int a = 1; a <= RigheTabella; ++a) {
            l->setCaption(QString::fromStdString(
                testoArchi(punti, da, a, g->TextMatrix(da, 0).toStdString(), g->TextMatrix(a, 0).toStdString())));
            ASSERT_LE(l->sizeHint().width(), l->width()) << l->Caption().toStdString();
            ASSERT_LE(l->sizeHint().height(), l->height()) << l->Caption().toStdString();
        }

    // As a user sees it after "Mercurio", then "Lil.Vera".
    premi(g, 15, 0);
    premi(g, 25, 0);
    EXPECT_EQ(l->Caption().toStdString(), testoArchi(punti, 15, 25, "Mercurio", "Lil.Vera"));
    QCoreApplication::processEvents();
    keepShot(f.grab(), "output_frmOutDati_archi.png");
}

namespace {

bool vuota(frmOutDati& f) {
    const QImage& im = f.client()->surface();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) != 0) return false;
    return true;
}

}  // namespace

// The three wheels of the window (ecliptic, right ascensions, oblique
// ascensions), each chosen from the menu: each drawn, each a drawing of its
// own, and the menu's mark on the one shown.
TEST_F(OutDati, EachWheelFromTheMenuIsDrawnAndItsOwn) {
    preparaTabellaAspetti();
    vek.AspettiInterni = true;
    frmOutDati::SceltaNodi = 1;
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    struct Ruota {
        const char* nome;
        MenuItem* voce;  // none: the wheel of the opening
        bool ar, ao;     // the marks then
    };
    const Ruota ruote[] = {
        {"eclittica", nullptr, false, false},
        {"ar", f.mnuAR, true, false},
        {"ao", f.mnuAO, false, true},
    };
    std::vector<QImage> disegni;
    for (const Ruota& r : ruote) {
        SCOPED_TRACE(r.nome);
        if (r.voce) r.voce->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(vuota(f));
        EXPECT_EQ(f.mnuAR->Checked(), r.ar);
        EXPECT_EQ(f.mnuAO->Checked(), r.ao);
        for (const QImage& prima : disegni) EXPECT_NE(f.client()->surface(), prima);
        disegni.push_back(f.client()->surface().copy());
        keepShot(f.grab(), QStringLiteral("output_ruota_%1.png").arg(r.nome));
    }
}

namespace {

void tasto(QWidget* w, QEvent::Type tipo, Qt::MouseButton b) {
    const QPointF at(5, 5);
    QMouseEvent e(tipo, at, at, b, tipo == QEvent::MouseButtonPress ? b : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(OutDati, EveryActionRedrawsTheCurrentWheel) {
    FakeUi fake;
    fake.answerMessage(vbOK);
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    EXPECT_FALSE(vuota(f));  // the wheel drawn on opening

    // With aspect drawing off "Aggiorna " and AggiornAspetti draw nothing.
    f.client()->Cls();
    f.Command4->click();
    f.AggiornAspetti();
    EXPECT_TRUE(vuota(f));
    // The aspect switch redraws each time, on and off.
    f.mnuAspDC->click();
    EXPECT_FALSE(vuota(f));
    f.client()->Cls();
    f.mnuAspDC->click();
    EXPECT_FALSE(vuota(f));
    f.mnuAspDC->click();  // on again
    f.client()->Cls();
    f.Command4->click();
    EXPECT_FALSE(vuota(f));
    // A node choice, and a refused Pluto entry (the kept choice drawn again).
    f.client()->Cls();
    f.comboNodi->setListIndex(7);
    EXPECT_FALSE(vuota(f));
    f.client()->Cls();
    f.comboNodi->setListIndex(26);
    EXPECT_FALSE(vuota(f));
    EXPECT_EQ(f.comboNodi->ListIndex(), 7);

    // The wheel stays the same when TemaX is overwritten and the wheel
    // redrawn (inside the disc that each drawing paints afresh).
    const QImage prima = f.client()->surface().copy();
    const TipoTema altro = temaDi("Altro", 2451544.5, 12, 0, 10, 0, 0);
    vek.TemaX = altro;
    vek.PosCorrente = calcola(altro);
    f.Command4->click();
    const QImage dopo = f.client()->surface().copy();
    int diversi = 0;
    for (int y = 0; y < dopo.height(); ++y)
        for (int x = 0; x < dopo.width(); ++x)
            if (std::hypot(x - 480, y - 243.3) < 3500.0 / 15 && dopo.pixel(x, y) != prima.pixel(x, y)) ++diversi;
    EXPECT_EQ(diversi, 0);
    // The other chart would have drawn another wheel.
    frmOutDati::SceltaNodi = 0;
    f.impostaTema(altro, vek.PosCorrente);
    f.Command4->click();
    EXPECT_NE(f.client()->surface(), dopo);
}

TEST_F(OutDati, ANodeChoiceInAscensionalModeShowsOnTheNextEclipticWheel) {
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    // The pixels inside the disc that each ecliptic drawing paints afresh.
    auto disco = [&f] {
        QImage im = f.client()->surface().copy();
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (std::hypot(x - 480, y - 243.3) >= 3500.0 / 15) im.setPixel(x, y, 0);
        return im;
    };
    const QImage senzaNodi = disco();

    f.mnuAR->click();
    const QImage ascensionale = f.client()->surface().copy();
    // The ascensional wheel is redrawn, still without nodes.
    f.client()->Cls();
    f.comboNodi->setListIndex(7);  // " Venere": both its nodes
    EXPECT_EQ(frmOutDati::SceltaNodi, 7);
    EXPECT_TRUE(f.mnuAR->Checked());
    EXPECT_FALSE(vuota(f));
    EXPECT_EQ(f.client()->surface(), ascensionale);

    // Back to the ecliptic wheel: Venus's two nodes are drawn.
    f.mnuAR->click();
    const QImage conNodi = disco();
    f.client()->Cls();
    f.DisegnaRuota(f.temaMostrato(), f.posizioniMostrate());
    EXPECT_EQ(conNodi, disco());
    int magenta = 0;  // Venus's colour, QBColor(13)
    for (int y = 0; y < conNodi.height(); ++y)
        for (int x = 0; x < conNodi.width(); ++x)
            if (conNodi.pixel(x, y) != senzaNodi.pixel(x, y) && qRed(conNodi.pixel(x, y)) > 200 &&
                qGreen(conNodi.pixel(x, y)) < 80 && qBlue(conNodi.pixel(x, y)) > 200)
                ++magenta;
    EXPECT_GT(magenta, 10);
}

TEST_F(OutDati, HeldButtonsTurnTheWheelBy50DegreesASecond) {
    float ora = 100;
    ScopedClock orologio([&] { return ora; });
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();

    // A click shorter than the timer's interval: exactly one degree.
    tasto(f.Command1, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_EQ(frmOutDati::IstanteRotazione, 100);
    tasto(f.Command1, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(frmOutDati::AngoloRuota, -1);
    // The right button does nothing.
    tasto(f.Command1, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(frmOutDati::AngoloRuota, -1);
    EXPECT_FALSE(f.Timer1->Enabled());

    // Held: each tick by 50 times the seconds since the previous drawing.
    tasto(f.Command2, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(frmOutDati::AngoloRuota, 0);
    EXPECT_TRUE(f.Timer2->Enabled());
    ora = 100.5f;
    f.Timer2->Timer();
    EXPECT_FLOAT_EQ(frmOutDati::AngoloRuota, 25);
    EXPECT_EQ(frmOutDati::IstanteRotazione, 100.5f);
    tasto(f.Command2, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(f.Timer2->Enabled());

    // Across midnight the elapsed time stays small.
    frmOutDati::IstanteRotazione = 86399.75f;
    ora = 0.25f;
    f.Timer1->Timer();
    EXPECT_NEAR(frmOutDati::AngoloRuota, 25 - 25, 0.01);
}

TEST_F(OutDati, RotationMenusAndModes) {
    vek.PosCorrente.Cuspidi(1).Longitudine = 100;
    vek.PosCorrente.Cuspidi(1).AR = 6.5;
    FakeUi fake;
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();

    f.menuItem("mnuRotAsc")->click();
    EXPECT_EQ(frmOutDati::AngoloRuota, 260);
    EXPECT_EQ(frmOutDati::AngoloRuotaAsc, 262.5);

    fake.answerInput("-12,5");
    f.menuItem("mnuRotQ")->click();
    EXPECT_EQ(fake.last().title, "Vek - Angolo di rotazione della Ruota");
    EXPECT_EQ(fake.last().defaultText, "260");
    EXPECT_TRUE(fake.last().text.startsWith("Inserire l'angolo di rotazione voluto.\r\n\rangoli  Negativi"));
    EXPECT_TRUE(fake.last().text.endsWith("\r\nIl separatore decimale é la VIRGOLA "));
    EXPECT_EQ(frmOutDati::AngoloRuota, -12.5);
    EXPECT_EQ(frmOutDati::AngoloRuotaAsc, -12.5);
    // Not a number: told, nothing changes.
    fake.answerInput("dodici").answerMessage(vbOK);
    f.menuItem("mnuRotQ")->click();
    EXPECT_EQ(fake.messages().back().title, "Vek - Angolo di rotazione della Ruota");
    EXPECT_EQ(frmOutDati::AngoloRuota, -12.5);
    // Cancel (an empty answer) is 0.
    fake.answerInput("");
    f.menuItem("mnuRotQ")->click();
    EXPECT_EQ(frmOutDati::AngoloRuota, 0);
    EXPECT_EQ(frmOutDati::AngoloRuotaAsc, 0);

    // An undefined right ascension of the Ascendant keeps the ascensional angle.
    TipoPosizioni p = f.posizioniMostrate();
    p.Cuspidi(1).AR = "NonDefinita";
    frmOutDati::AngoloRuotaAsc = 33;
    f.impostaTema(f.temaMostrato(), p);
    f.menuItem("mnuRotAsc")->click();
    EXPECT_EQ(frmOutDati::AngoloRuota, 260);
    EXPECT_EQ(frmOutDati::AngoloRuotaAsc, 33);

    // The modes: one check at most, the buttons only on the ecliptic wheel.
    f.mnuAR->click();
    EXPECT_TRUE(f.mnuAR->Checked());
    EXPECT_EQ(frmOutDati::ModoRuota, 1);
    EXPECT_FALSE(f.Command1->Visible());
    EXPECT_FALSE(f.Command2->Visible());
    f.mnuAO->click();
    EXPECT_TRUE(f.mnuAO->Checked());
    EXPECT_FALSE(f.mnuAR->Checked());
    EXPECT_EQ(frmOutDati::ModoRuota, 2);
    EXPECT_FALSE(f.Command1->Visible());
    // Aries to the left redraws the oblique wheel (it clears the whole surface).
    f.client()->canvas().PSet(10, 10, vbRed);
    f.menuItem("mnuRotAri")->click();
    EXPECT_EQ(frmOutDati::AngoloRuota, 0);
    EXPECT_EQ(frmOutDati::AngoloRuotaAsc, 0);
    EXPECT_EQ(qAlpha(f.client()->surface().pixel(0, 0)), 0);
    f.mnuAO->click();
    EXPECT_FALSE(f.mnuAO->Checked());
    EXPECT_EQ(frmOutDati::ModoRuota, 0);
    EXPECT_TRUE(f.Command1->Visible());
    EXPECT_TRUE(f.Command2->Visible());
}

TEST_F(OutDati, TheNodeListAndTheToolBarStayOffTheWheel) {
    const double asc = vek.PosCorrente.Cuspidi(1).Longitudine;
    const double mc = vek.PosCorrente.Cuspidi(4).Longitudine;
    // The Midheaven in the upper right quarter: its circle (radius 250 at
    // 3380, two pixels wide) never meets the node list.
    ApriPosizioni(false);
    {
        frmOutDati& f = forms::get<frmOutDati>();
        const QRectF lista(f.comboNodi->Left(), f.comboNodi->Top(), f.comboNodi->Width(), f.comboNodi->Height());
        for (double a = 185; a < 270; a += 10) {
            frmOutDati::AngoloRuota = static_cast<float>(a - mc);
            f.RidisegnaRuota();
            const PuntoSchermo c = PuntoPolare(7200, 3650, 3380, frmOutDati::AngoloRuota + mc);
            const double dx = std::max({lista.left() - c.x, 0.0, c.x - lista.right()});
            const double dy = std::max({lista.top() - c.y, 0.0, c.y - lista.bottom()});
            EXPECT_GT(std::hypot(dx, dy), 250 + 15) << "Midheaven at " << a;
        }
    }
    orvandi::testing::unloadAllForms();

    // A transit with the Ascendant anywhere in the upper half: its arrow
    // (the cusp's end at 3600 and two barbs of 300) stays out of the tool
    // bar, which stands above the drawing.
    ApriPosizioni(true);
    frmOutDati& f = forms::get<frmOutDati>();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 7335);
    const QPoint origine = f.client()->mapTo(&f, QPoint(0, 0));
    const QPoint angolo = f.Toolbar1->mapTo(&f, QPoint(0, 0));
    const QRectF barra((angolo.x() - origine.x()) * 15.0, (angolo.y() - origine.y()) * 15.0,
                       f.Toolbar1->width() * 15.0, f.Toolbar1->height() * 15.0);
    for (double a = 185; a < 360; a += 10) {
        frmOutDati::AngoloRuota = static_cast<float>(a - asc);
        const double angoloAsc = frmOutDati::AngoloRuota + asc;
        const PuntoSchermo e = PuntoPolare(7200, 3650, 3600, angoloAsc);
        const PuntoSchermo d = PuntoPolare(7200, 3650, 800, angoloAsc);
        const double t = GradiInRadianti(angoloAsc);
        EXPECT_FALSE(orvandi::testing::crosses(barra, {d.x, d.y}, {e.x, e.y}, 30)) << "Ascendant at " << a;
        for (double barba : {2.199114857512855, 4.084070449666731}) {
            const QPointF punta(CoordX(e.x, e.y, 300, t + barba), CoordY(e.x, e.y, 300, t + barba));
            EXPECT_FALSE(orvandi::testing::crosses(barra, {e.x, e.y}, punta, 30)) << "Ascendant at " << a;
        }
    }
}

namespace {
// The columns of an image that hold anything but the background colour of
// its top left pixel: the ink of a label's text.
std::pair<int, int> colonneInchiostro(const QImage& im) {
    const QRgb fondo = im.pixel(0, 0);
    int prima = -1, ultima = -1;
    for (int x = 0; x < im.width(); ++x)
        for (int y = 0; y < im.height(); ++y)
            if (im.pixel(x, y) != fondo) {
                if (prima < 0) prima = x;
                ultima = x;
                break;
            }
    return {prima, ultima};
}
}  // namespace

// The title of the arcs and the arcs themselves stand whole: the ink of
// their text clear of the labels' edges (the window's left edge among them),
// each text no wider than its label, the labels inside the window.
TEST_F(OutDati, ArcsTitleAndTextClearOfTheWindowsEdge) {
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    FlexGrid* g = f.MSFlexGrid1;
    premi(g, 15, 0);
    premi(g, 25, 0);
    QCoreApplication::processEvents();
    for (Label* l : {f.Label2, f.Label1}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_TRUE(QRect(QPoint(0, 0), f.client()->size()).contains(l->geometry()));
        for (const QString& riga : l->text().split('\n'))
            EXPECT_LE(l->fontMetrics().horizontalAdvance(riga) + std::max(0, l->indent()), l->contentsRect().width())
                << riga.toStdString();
        const auto [prima, ultima] = colonneInchiostro(l->grab().toImage());
        EXPECT_GT(prima, 0);
        EXPECT_LT(ultima, l->width() - 1);
    }
    keepShot(f.grab(), "output_frmOutDati_titolo_archi.png");
}
