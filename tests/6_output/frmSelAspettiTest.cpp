// The aspect selection window: list, selection, orb and grid; the call-back
// of the positions window at closing; compared charts; help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include "3_shared/frmHelp.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "6_output/GrigliaAspetti.h"
#include "6_output/PosizioniProva.h"
#include "6_output/frmOutDati.h"
#include "6_output/frmSelAspetti.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::calcola;
using orvandi::testing::ModalDriver;

namespace {

// Builds a chart whose place and zone are fixed, so the natal and transit charts differ only in
// name, Julian day and local time.
TipoTema tema(const char* nome, double day, double oraL) {
    TipoTema t;
    t.Nome = nome;
    t.Day = day;
    t.OraL = oraL;
    t.Lon = -0.80272;
    t.Lat = 44.2225;
    t.Fuso = -1;
    return t;
}

// A click with the left button on entry i of the list.
void clicca(ListBox* l, int i) {
    // The point is the centre of the entry's visual rectangle, which is in viewport coordinates,
    // so both events go to the viewport; the release carries no held button, as after a real
    // click.
    const QPointF at = l->visualItemRect(l->item(i)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &release);
}

// Samples every third pixel in each direction and calls the surface empty only when every sample
// has alpha zero, so a mark thinner than three pixels could be missed.
bool vuota(frmOutDati& f) {
    const QImage& im = f.client()->surface();
    for (int y = 0; y < im.height(); y += 3)
        for (int x = 0; x < im.width(); x += 3)
            if (qAlpha(im.pixel(x, y)) != 0) return false;
    return true;
}

// Reads the selection from the list widget, not from vek.SelezioneAspetti, so tests can catch the
// moments when the two differ.
std::vector<int> selezionate(const frmSelAspetti& f) {
    std::vector<int> v;
    for (int i = 0; i < f.List1->ListCount(); ++i)
        if (f.List1->Selected(i)) v.push_back(i);
    return v;
}

class SelAspetti : public ::testing::Test {
protected:
    // Global state is reset before both positions are calculated, so each test starts from the
    // same selection, orb and positions window fields.
    void SetUp() override {
        resetStatoVek();
        frmOutDati::resetCampi();
        preparaTabellaAspetti();
        natale = tema("Natale", 2446895.5, 21.35);
        transito = tema("Transito", 2451856.5, 12);
        posNatale = calcola(natale);
        posTransito = calcola(transito);
    }
    void TearDown() override {
        // Forms are unloaded before the reset, because closing the selection window writes vek;
        // resetting afterwards leaves nothing of this test for the next one.
        orvandi::testing::unloadAllForms();
        resetStatoVek();
        frmOutDati::resetCampi();
    }
    TipoTema natale, transito;
    TipoPosizioni posNatale, posTransito;
};

}  // namespace

TEST_F(SelAspetti, LoadingFillsListSelectionOrbAndGrid) {
    vek.SelezioneAspetti[8] = true;  // kept from an earlier choice
    ApriSelAspetti(natale, posNatale);
    frmSelAspetti& f = forms::get<frmSelAspetti>();
    EXPECT_EQ(f.Caption(), "Vek - Selezione  Aspetti");
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 11880);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 6600);
    ASSERT_EQ(f.List1->ListCount(), 17);
    EXPECT_EQ(f.List1->List(0), "CONGIUNZIONE        0°");
    EXPECT_EQ(f.List1->List(8), "Settile          51,4°");
    EXPECT_EQ(f.List1->List(11), "BiSettile       102,9°");
    // The requested face is reported unchanged while the widget really draws with its substitute;
    // both are pinned.
    EXPECT_EQ(f.List1->FontName(), "OCR A Extended");
    EXPECT_EQ(f.List1->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(selezionate(f), (std::vector<int>{0, 1, 2, 3, 4, 8}));
    EXPECT_EQ(f.Text1->Text(), "2,5");
    EXPECT_FALSE(f.Label2->Visible());
    EXPECT_FALSE(f.Option1->Value());
    EXPECT_FALSE(f.Option2->Value());

    // The expected grid is calculated independently, with the natal chart on both axes and the orb
    // 2.5 that Text1 shows as "2,5"; a failing cell streams its row and column.
    const CelleAspetti atteso = CalcolaAspetti(posNatale, posNatale, {2.5f, false, 0});
    ASSERT_EQ(f.MSFlexGrid1->Rows(), 31);
    ASSERT_EQ(f.MSFlexGrid1->Cols(), 16);
    for (int r = 0; r < 31; ++r)
        for (int c = 0; c < 16; ++c) EXPECT_EQ(f.MSFlexGrid1->TextMatrix(r, c).toStdString(), atteso[r][c]) << r << "," << c;

    // Pending paint events are processed first, so the kept picture shows the filled window.
    QCoreApplication::processEvents();
    keepShot(f.grab(), "output_frmSelAspetti.png");
}

TEST_F(SelAspetti, OrbBoxEmptyBecomesZeroAndANonNumberChangesNothing) {
    ApriSelAspetti(natale, posNatale);
    frmSelAspetti& f = forms::get<frmSelAspetti>();
    // Emptying the box is read as orb 0: the text becomes "0" and the grid is recalculated with
    // orb 0, checked at cell (2,2).
    f.Text1->setText("");
    EXPECT_EQ(f.Text1->Text(), "0");
    EXPECT_EQ(vek.Orbita, 0.0f);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 2).toStdString(),
              CalcolaAspetti(posNatale, posNatale, {0.0f, false, 0})[2][2]);

    f.Text1->setText("4,5");
    EXPECT_EQ(vek.Orbita, 4.5f);
    // Taken after the recalculation for 4.5, so the loop can show that unparsable text triggers no
    // new calculation.
    const QString cella = f.MSFlexGrid1->TextMatrix(1, 3);
    // A lone minus sign or a letter while typing: the orb and the grid stay,
    // and no message is shown (the test fails on any dialog).
    for (const char* testo : {"-", "4,5x", "abc"}) {
        f.Text1->setText(testo);
        EXPECT_EQ(vek.Orbita, 4.5f) << testo;
        EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 3), cella) << testo;
    }
    // A complete negative number is accepted; with orb -1, cell (1,3) comes out empty.
    f.Text1->setText("-1");
    EXPECT_EQ(vek.Orbita, -1.0f);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 3), "");
}

TEST_F(SelAspetti, HandSelectionThenMajorAndAll) {
    ApriSelAspetti(natale, posNatale);
    frmSelAspetti& f = forms::get<frmSelAspetti>();
    // Option2 is set first so the hand click can be seen to clear both options.
    f.Option2->setValue(true);
    EXPECT_TRUE(f.Option2->Value());
    const QString cella = f.MSFlexGrid1->TextMatrix(5, 7);

    // A click on an entry toggles it and the release reads the selection.
    clicca(f.List1, 2);
    // After Option2 all 17 entries are selected; the click deselects only entry 2, and entry 16
    // stays selected.
    EXPECT_FALSE(vek.SelezioneAspetti[2]);
    EXPECT_TRUE(vek.SelezioneAspetti[16]);
    EXPECT_FALSE(f.Option1->Value());
    EXPECT_FALSE(f.Option2->Value());
    // A keyboard change is read only at the next release, orb change or Esci.
    f.List1->setSelected(3, false);
    // The selection set in code has not reached vek yet, so entry 3 still reads true.
    EXPECT_TRUE(vek.SelezioneAspetti[3]);

    // Option1 selects exactly entries 0–4, writes all 17 flags, scrolls back to the top and leaves
    // cell (5,7) as it was.
    f.Option1->setValue(true);
    EXPECT_EQ(selezionate(f), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 17; ++i) EXPECT_EQ(vek.SelezioneAspetti[static_cast<std::size_t>(i)], i <= 4) << i;
    EXPECT_EQ(f.List1->TopIndex(), 0);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(5, 7), cella);

    f.Option2->setValue(true);
    EXPECT_EQ(selezionate(f).size(), 17u);
    for (bool s : vek.SelezioneAspetti) EXPECT_TRUE(s);
}

TEST_F(SelAspetti, ClosingCallsThePositionsWindowBackWhenAspectsAreDrawn) {
    // With aspects drawn, closing a selection opened from the positions window redraws that
    // window.
    vek.AspettiInterni = true;
    vek.TemaX = natale;
    vek.PosCorrente = posNatale;
    ApriPosizioni(false);
    frmOutDati& posizioni = forms::get<frmOutDati>();
    posizioni.menuItem("mnuAspS")->click();
    ASSERT_TRUE(forms::isLoaded<frmSelAspetti>());
    EXPECT_TRUE(vek.SelAspettiDaOutDati);
    frmSelAspetti& f = forms::get<frmSelAspetti>();
    f.Option2->setValue(true);
    // Clearing the positions surface first lets vuota prove that the redraw came from the
    // call-back at closing.
    posizioni.client()->Cls();
    f.Command1->click();
    EXPECT_FALSE(forms::isLoaded<frmSelAspetti>());
    EXPECT_FALSE(vuota(posizioni));  // redrawn with every kind
    EXPECT_FALSE(vek.SelAspettiDaOutDati);
    for (bool s : vek.SelezioneAspetti) EXPECT_TRUE(s);

    // Drawing off: no call-back, and the flag goes all the same, so that a
    // later closing from another opener calls nobody back.
    vek.AspettiInterni = false;
    posizioni.menuItem("mnuAspS")->click();
    posizioni.client()->Cls();
    forms::get<frmSelAspetti>().menuItem("mnuE")->click();
    EXPECT_TRUE(vuota(posizioni));
    EXPECT_FALSE(vek.SelAspettiDaOutDati);
    vek.AspettiInterni = true;
    // An opening from elsewhere does not set SelAspettiDaOutDati, so closing it leaves the cleared
    // surface empty even with drawing on.
    ApriSelAspetti(natale, posNatale);  // the Vek menu's natal opening
    forms::get<frmSelAspetti>().close();
    EXPECT_TRUE(vuota(posizioni));
}

TEST_F(SelAspetti, APositionsWindowClosedMeanwhileIsNeitherCalledNorLoaded) {
    vek.AspettiInterni = true;
    vek.TemaX = natale;
    vek.PosCorrente = posNatale;
    ApriPosizioni(false);
    forms::get<frmOutDati>().menuItem("mnuAspS")->click();
    Unload(forms::get<frmOutDati>());
    forms::get<frmSelAspetti>().Command1->click();
    EXPECT_FALSE(forms::isLoaded<frmOutDati>());
    EXPECT_FALSE(forms::isLoaded<frmSelAspetti>());
    EXPECT_FALSE(vek.SelAspettiDaOutDati);
}

TEST_F(SelAspetti, ComparedChartsShowTheAxesAndExamineTheDiagonal) {
    ApriSelAspettiComparati(natale, posNatale, transito, posTransito);
    frmSelAspetti& f = forms::get<frmSelAspetti>();
    EXPECT_TRUE(f.Label2->Visible());
    // Two sentences of 39 and 36 characters with 52 spaces between them make 127.
    EXPECT_EQ(f.Label2->Caption(), "Pianeti  INTERNI   sulla COLONNA  scura" + QString(52, ' ') +
                                       "Pianeti  ESTERNI  sulla  RIGA  scura");
    EXPECT_EQ(f.Label2->Caption().size(), 127);
    // Two lines, one sentence each, clear of the picture and the frame.
    const QFontMetrics fm = f.Label2->fontMetrics();
    // The first sentence fits in the label's width, and the label wraps to more than one line but
    // at most two (one pixel of slack), within its own height.
    EXPECT_LE(fm.horizontalAdvance("Pianeti  INTERNI   sulla COLONNA  scura"), f.Label2->width());
    EXPECT_GT(f.Label2->heightForWidth(f.Label2->width()), fm.lineSpacing());
    EXPECT_LE(f.Label2->heightForWidth(f.Label2->width()), 2 * fm.lineSpacing() + 1);
    EXPECT_LE(f.Label2->heightForWidth(f.Label2->width()), f.Label2->height());
    EXPECT_FALSE(f.Label2->geometry().intersects(f.Frame1->geometry()));
    EXPECT_FALSE(f.Label2->geometry().intersects(f.Picture1->geometry()));
    EXPECT_TRUE(vek.SelAspettiComparati);
    EXPECT_EQ(vek.TemaX.Nome, natale.Nome);
    EXPECT_EQ(vek.TemaAspetti.Nome, transito.Nome);
    const CelleAspetti atteso = CalcolaAspetti(posNatale, posTransito, {2.5f, true, 0});
    // For i from 1 to 15 the checked cell is row 2i, column i; i = 15 gives row 30, the last of 31
    // rows.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2 * i, i).toStdString(), atteso[2 * i][i]);
    QCoreApplication::processEvents();
    keepShot(f.grab(), "output_frmSelAspetti_comparati.png");

    // An opening for one chart while it is open fills it again.
    ApriSelAspetti(natale, posNatale);
    EXPECT_FALSE(f.Label2->Visible());
    EXPECT_FALSE(vek.SelAspettiComparati);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 1), "");

    ApriSelAspettiComparati(natale, posNatale, transito, posTransito);
    // Closing also clears the compared-charts flag.
    f.close();
    EXPECT_FALSE(vek.SelAspettiComparati);
    EXPECT_FALSE(forms::isLoaded<frmSelAspetti>());
}

TEST_F(SelAspetti, HelpShowsTwentyLines) {
    ApriSelAspetti(natale, posNatale);
    ModalDriver driver;
    bool visto = false;
    driver.whenShown<frmHelp>([&](frmHelp& h) {
        visto = true;
        EXPECT_EQ(h.Caption(), "Vek - Aiuto Aspetti");
        EXPECT_NEAR(h.Width(), 5500, 15);
        EXPECT_NEAR(h.Height(), 6500, 15);
        EXPECT_NEAR(h.Command1->Left(), 300, 15);
        EXPECT_NEAR(h.Command1->Top(), 5500, 15);
        // The 20 lines end in CR LF, so splitting gives a 21st, empty element.
        const QStringList righe = h.lbHelpFuso->Caption().split("\r\n");
        ASSERT_EQ(righe.size(), 21);
        EXPECT_EQ(righe[0], "           SELEZIONE ASPETTI e ORBITE  ");
        EXPECT_EQ(righe[1], "");
        EXPECT_EQ(righe[19], QString::fromUtf8("è (-16g 46p) - (-16g 25p) = 0,4g arrotondando."));
        EXPECT_EQ(righe[20], "");
        h.Command1->click();
    });
    forms::get<frmSelAspetti>().menuItem("mnuA")->click();
    EXPECT_TRUE(visto);
}

// Escape is "&Esci ": a selection changed with the keyboard in the list is
// read before the window closes (the close box would leave it unread).
TEST_F(SelAspetti, EscapeIsEsciAndReadsTheList) {
    ApriSelAspetti(natale, posNatale);
    frmSelAspetti& f = forms::get<frmSelAspetti>();
    // Focus in the list, so the Escape key is delivered there.
    orvandi::testing::focusInto(f.List1);
    f.List1->setSelected(8, true);  // as the keyboard selects it
    EXPECT_FALSE(vek.SelezioneAspetti[8]);
    // Escape acts as Esci, which reads the list into vek before the window closes.
    QTest::keyClick(f.List1, Qt::Key_Escape);
    EXPECT_FALSE(forms::isLoaded<frmSelAspetti>());
    EXPECT_TRUE(vek.SelezioneAspetti[8]);
}
