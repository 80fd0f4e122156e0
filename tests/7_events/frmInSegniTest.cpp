// The ingress window: opening, the slot buttons, the box rules, the
// refusals, a search that finds the help's example and one that ends at a
// station, the hand-over to the menu, the help, and how it looks.
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Numbers.h"
#include "3_shared/frmHelp.h"
#include "7_events/TemaDiProva.h"
#include "7_events/frmInSegni.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;

namespace {

// The static GradoBersaglio and JDTrovato outlive every window instance, as the reopening tests
// show, so they are zeroed both before and after each test.
class InSegni : public ::testing::Test {
protected:
    // Loads the test natal chart, which the slot buttons and the searches read.
    void SetUp() override {
        orvandi::testing::temaNataleDiProva();
        frmInSegni::GradoBersaglio = 0;
        frmInSegni::JDTrovato = 0;
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
        frmInSegni::GradoBersaglio = 0;
        frmInSegni::JDTrovato = 0;
    }
    static frmInSegni& apri() { return forms::get<frmInSegni>(); }
    // Picks a body by list index, types the target degree and the starting Julian day with a comma
    // as decimal separator, and presses Command1, which starts the search.
    static void cerca(frmInSegni& f, int corpo, const char* bersaglio, const char* partenza) {
        f.List1->setListIndex(corpo);
        f.Text1->setText(bersaglio);
        f.txtPartenza->setText(partenza);
        f.Command1->click();
    }
    // Uses isHidden rather than isVisible, because isHidden reflects only an explicit hide and so
    // works on a form that was never shown.
    static bool visibili(std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            if (w->isHidden()) return false;
        return true;
    }
    static bool nascosti(std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            if (!w->isHidden()) return false;
        return true;
    }
};

// Unlike a grab-and-hide helper, this one leaves the window shown after keeping the shot.
void salva(Form& f, const char* file) {
    f.Show();
    QCoreApplication::processEvents();
    keepShot(f.grab(), file);
}

}  // namespace

TEST_F(InSegni, OpensAsDesignedAndRemembersTheLastResult) {
    frmInSegni& f = apri();
    EXPECT_EQ(f.Caption(), "Vek - Ingressi nei Segni");
    EXPECT_NEAR(f.ScaleWidth(), 8235, 15);
    EXPECT_NEAR(f.ScaleHeight(), 5115, 15);
    EXPECT_EQ(f.Text1->Text(), "0");
    EXPECT_EQ(f.txtPartenza->Text(), "0");
    ASSERT_EQ(f.List1->ListCount(), 9);
    EXPECT_EQ(f.List1->List(0), " Mercurio");
    EXPECT_EQ(f.List1->List(8), " Nodo Luna Nord!");
    // No body is selected at first, which is why a search without a choice is refused.
    EXPECT_EQ(f.List1->ListIndex(), -1);
    EXPECT_TRUE(nascosti({f.Label7, f.Label8, f.Label9, f.Text6, f.Text7, f.Text8, f.Label12, f.Command4}));
    EXPECT_EQ(f.Frame1->Caption(), "JD Partenza ");
    EXPECT_EQ(f.menuItem("mnuGuida")->Caption(), "&?");
    EXPECT_FALSE(f.windowIcon().isNull());

    // After a success a new opening shows its target and Julian day.
    frmInSegni::GradoBersaglio = 365;
    frmInSegni::JDTrovato = 2451119.25;
    // Unload and flushDeletes are both needed, so that apri builds a fresh window that reads the
    // static values again.
    Unload(f);
    orvandi::testing::flushDeletes();
    frmInSegni& g = apri();
    EXPECT_EQ(g.Text1->Text(), "365");
    EXPECT_EQ(g.txtPartenza->Text(), "2451119,25");
}

TEST_F(InSegni, ComputedValuesShowRoundedAndStayWhole) {
    // A target and a Julian day as a search leaves them, with the noise of
    // their last binary digits: the boxes show them to 6 decimals.
    frmInSegni::GradoBersaglio = 149.999999999995;
    frmInSegni::JDTrovato = 2461386.30000197;
    frmInSegni& f = apri();
    EXPECT_EQ(f.Text1->Text(), "150");
    EXPECT_EQ(f.txtPartenza->Text(), "2461386,300002");
    EXPECT_EQ(frmInSegni::GradoBersaglio, 149.999999999995);
    EXPECT_EQ(frmInSegni::JDTrovato, 2461386.30000197);

    // The outputs of a search: Julian days and the longitude to 6 decimals
    // at most, the Julian day kept for the menu whole.
    FakeUi fake;
    fake.setAutoOk(true);
    // Mercury (index 0) toward 240, starting from 2451113.
    cerca(f, 0, "240", "2451113");
    ASSERT_TRUE(f.Command4->isVisibleTo(&f));
    // Every output box keeps at most 6 digits after the comma.
    for (TextBox* b : {f.Text3, f.Text4, f.Text5}) {
        const QString t = b->Text();
        const qsizetype virgola = t.indexOf(',');
        EXPECT_TRUE(virgola < 0 || t.size() - virgola - 1 <= 6) << b->objectName().toStdString() << " "
                                                                   << t.toStdString();
    }
    EXPECT_EQ(f.Text5->Text().toStdString(), roundedNumber(frmInSegni::JDTrovato, 6));
    // JDTrovato keeps its full precision, so it differs from the rounded text shown.
    EXPECT_NE(frmInSegni::JDTrovato, parseLocaleNumber(f.Text5->Text().toStdString()));
}

TEST_F(InSegni, SlotButtonsAndEmptiedBoxes) {
    frmInSegni& f = apri();
    // The natal chart at 0 h in a zone one hour East: 23 h UT the day before.
    vek.Tema.OraL = 0;
    f.cmdTN->click();
    EXPECT_EQ(f.txtPartenza->Text(), QString::fromStdString(roundedNumber(vek.Tema.Day - 1.0 / 24, 6)));
    // An unfilled slot gives "0".
    f.cmdT->click();  // a slot never filled
    EXPECT_EQ(f.txtPartenza->Text(), "0");
    // 2451000.5 plus 12 h gives 2451001.
    vek.TemaRivoluzione.Day = 2451000.5;
    vek.TemaRivoluzione.OraL = 12;
    f.cmdR->click();
    EXPECT_EQ(f.txtPartenza->Text(), "2451001");
    // 6 h less one hour of summer time is 5 h, and 2451000.5 + 5/24 gives 2451000.708333.
    vek.TemaDirezione.Day = 2451000.5;
    vek.TemaDirezione.OraL = 6;
    vek.TemaDirezione.Estiva = 1;
    f.cmdD->click();
    EXPECT_EQ(f.txtPartenza->Text(), "2451000,708333");
    f.Text1->setText("");
    f.Text1->LostFocus();
    EXPECT_EQ(f.Text1->Text(), "0");
    f.txtPartenza->setText("");
    f.txtPartenza->LostFocus();
    EXPECT_EQ(f.txtPartenza->Text(), "0");
    // A valid decimal typed with a comma stays as it was typed.
    f.Text1->setText("12,5");
    f.Text1->LostFocus();
    EXPECT_EQ(f.Text1->Text(), "12,5");
}

TEST_F(InSegni, NoBodyOrNoNumberRefusesTheSearch) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmInSegni& f = apri();
    // A copy of TemaX, kept to prove that the refused searches leave it untouched.
    const TipoTema prima = vek.TemaX;
    f.Text1->setText("240");
    f.txtPartenza->setText("2451113");
    // No body is selected yet, so the "Manca il Pianeta" message comes first.
    f.Command1->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Vek - Manca il Pianeta");
    EXPECT_EQ(fake.messages()[0].text, "Attenzione!\rSelezionare un Pianeta");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Information);

    // The letter O in place of a zero fails the target box.
    cerca(f, 0, "24O", "2451113");
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_TRUE(fake.messages()[1].text.contains("Grado Bersaglio"));
    EXPECT_TRUE(fake.messages()[1].text.contains("\"24O\""));
    // A point used as the separator is refused in the starting-day box.
    cerca(f, 0, "240", "2451113.5");
    ASSERT_EQ(fake.messages().size(), 3u);
    EXPECT_TRUE(fake.messages()[2].text.contains("JD Partenza"));
    EXPECT_TRUE(forms::isLoaded<frmInSegni>());
    EXPECT_EQ(vek.TemaX.Day, prima.Day);
    EXPECT_TRUE(f.Text5->Text().isEmpty());
}

TEST_F(InSegni, TheHelpsExampleIsFoundAndHandedToTheMenu) {
    ModalDriver driver;
    // The handler runs while the modal window is open; the click on Command4 hands the moment over
    // and closes the window, which lets Show return.
    driver.whenShown<frmInSegni>([this](frmInSegni& f) {
        cerca(f, 0, "240", "2451113");
        EXPECT_TRUE(visibili({f.Label12, f.Command4}));
        EXPECT_TRUE(nascosti({f.Label7, f.Label8, f.Label9, f.Text6, f.Text7, f.Text8}));
        EXPECT_TRUE(f.Text5->Text().startsWith("2451119,16"));
        EXPECT_TRUE(f.Text4->Text().startsWith("2"));
        salva(f, "events_frmInSegni.png");
        f.Command4->click();
    });
    avvio.DatiConfermati = false;
    forms::get<frmInSegni>().Show(vbModal);
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_FALSE(forms::isLoaded<frmInSegni>());
    EXPECT_EQ(frmInSegni::GradoBersaglio, 240);
    EXPECT_NEAR(frmInSegni::JDTrovato, 2451119.166, 0.002);
    // 16:58 on 1 November 1998 in the natal chart's zone.
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(1998, 11, 1));
    EXPECT_EQ(static_cast<int>(vek.TemaX.OraL * 60) / 60, 16);
    EXPECT_EQ(static_cast<int>(vek.TemaX.OraL * 60) % 60, 58);
    EXPECT_EQ(vek.TemaX.Nome.str().substr(24, 4), " Tra");
}

// The two handlers are used in order: the first opening is closed by Cancel, the second by the
// close box.
TEST_F(InSegni, CancelAndTheCloseBoxLeaveTheConfirmationAlone) {
    ModalDriver driver;
    driver.whenShown<frmInSegni>([](frmInSegni& f) { f.Command2->click(); });
    driver.whenShown<frmInSegni>([](frmInSegni& f) { f.close(); });
    avvio.DatiConfermati = false;
    forms::get<frmInSegni>().Show(vbModal);
    EXPECT_FALSE(avvio.DatiConfermati);
    orvandi::testing::flushDeletes();
    // A flag that is already true also stays true, so neither way of closing writes to it.
    avvio.DatiConfermati = true;
    forms::get<frmInSegni>().Show(vbModal);
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_FALSE(forms::isLoaded<frmInSegni>());
}

// By keys alone: Enter in a box searches ("&Avvio ricerca"), and once the
// moment is found Enter takes it ("&Calcola "); Escape is "A&nnulla".
TEST_F(InSegni, EnterSearchesThenTakesTheMomentAndEscapeCancels) {
    using orvandi::testing::retype;
    ModalDriver driver;
    driver.whenShown<frmInSegni>([](frmInSegni& f) {
        f.List1->setListIndex(0);
        retype(f.Text1, "240");
        retype(f.txtPartenza, "2451113");
        // The first Return runs the search and shows Command4; the second Return takes the moment
        // and closes the window.
        QTest::keyClick(f.txtPartenza, Qt::Key_Return);
        EXPECT_FALSE(f.Command4->isHidden());
        EXPECT_TRUE(forms::isLoaded<frmInSegni>());
        QTest::keyClick(f.txtPartenza, Qt::Key_Return);
    });
    driver.whenShown<frmInSegni>([](frmInSegni& f) {
        EXPECT_EQ(f.Text1->Text(), "240");  // the last search's, remembered
        retype(f.Text1, "120");
        // Escape cancels, so DatiConfermati stays false and the window is unloaded.
        QTest::keyClick(f.Text1, Qt::Key_Escape);
    });
    avvio.DatiConfermati = false;
    forms::get<frmInSegni>().Show(vbModal);
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(1998, 11, 1));
    orvandi::testing::flushDeletes();
    avvio.DatiConfermati = false;
    forms::get<frmInSegni>().Show(vbModal);
    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_FALSE(forms::isLoaded<frmInSegni>());
    // Both queued handlers were used.
    EXPECT_EQ(driver.pending(), 0u);
}

TEST_F(InSegni, AStationShowsItsWarningsAndALaterSearchHidesThem) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmInSegni& f = apri();
    // From 2448153,6 toward 158,7874 the search ends at a station, with the result just before the
    // start (2448151.9 to 2448152.0) and no message shown.
    cerca(f, 0, "158,7874", "2448153,6");
    EXPECT_TRUE(visibili({f.Label7, f.Label8, f.Label9, f.Text6, f.Text7, f.Text8, f.Label12, f.Command4}));
    EXPECT_EQ(f.Label7->Caption(), "Attenzione, il movimento del Pianeta diventa  DIRETTO");
    EXPECT_EQ(f.Label8->Caption(), "Intorno al JD di partenza si può solo trovare un MINIMO");
    EXPECT_TRUE(f.Text5->Text().startsWith("2448151,9") || f.Text5->Text().startsWith("2448152,0"));
    EXPECT_TRUE(fake.messages().empty());
    salva(f, "events_frmInSegni_stazione.png");

    // A later failed search: nothing of the station or of the result stays
    // to be confirmed.
    cerca(f, 0, "139,7874", "2448153,6");
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Vek - Loop Infinito");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(nascosti({f.Label7, f.Label8, f.Label9, f.Text6, f.Text7, f.Text8, f.Label12, f.Command4}));
    // The remembered result is the station's.
    EXPECT_NEAR(frmInSegni::JDTrovato, 2448152, 0.5);
    EXPECT_EQ(frmInSegni::GradoBersaglio, 158.7874);

    // A second station: the warnings read their designed captions once.
    cerca(f, 0, "158,7874", "2448153,6");
    EXPECT_EQ(f.Label7->Caption(), "Attenzione, il movimento del Pianeta diventa  DIRETTO");
}

TEST_F(InSegni, AnIngressAcrossAriesIsRememberedWithTheRaisedTarget) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmInSegni& f = apri();
    // Jupiter at 354,87 degrees in June 1998 toward 2: the ingress of
    // February 1999, with the target remembered as 362.
    cerca(f, 3, "2", "2450966,7");
    EXPECT_TRUE(fake.messages().empty());
    EXPECT_TRUE(visibili({f.Label12, f.Command4}));
    EXPECT_EQ(frmInSegni::GradoBersaglio, 362);
    EXPECT_NEAR(frmInSegni::JDTrovato, 2451231.446, 0.002);
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(1999, 2, 21));
    Unload(f);
    orvandi::testing::flushDeletes();
    frmInSegni& g = apri();
    EXPECT_EQ(g.Text1->Text(), "362");

    // Mercury from 1 January 1900 toward 30: the only ingress the phases
    // reach lies years back; nothing is offered.
    cerca(g, 0, "30", "2415021,5");
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Vek - Loop Infinito");
    EXPECT_TRUE(nascosti({g.Label12, g.Command4}));
    EXPECT_EQ(frmInSegni::GradoBersaglio, 362);
}

TEST_F(InSegni, HelpShowsTheExampleInItsOwnWindow) {
    ModalDriver driver;
    // Counts how often the help opens; both Command3 and the Guida menu item must open it.
    int aperture = 0;
    auto controlla = [&](frmHelp& h) {
        ++aperture;
        EXPECT_EQ(h.Caption(), "Vek - Aiuto Ingressi nei Segni");
        EXPECT_NEAR(h.Height(), 6500, 15);
        EXPECT_NEAR(h.Width(), 7000, 15);
        // The help text's right edge stays inside the client area.
        EXPECT_LE(h.lbHelpFuso->geometry().right(), h.client()->width());  // every line inside
        EXPECT_NEAR(h.Command1->Left(), 300, 15);
        EXPECT_NEAR(h.Command1->Top(), 5500, 15);
        const QString testo = h.lbHelpFuso->Caption();
        EXPECT_EQ(testo.count("\r\n"), 24);
        EXPECT_TRUE(testo.startsWith("  Permette di calcolare quando un Pianeta sarà ad un certo grado della  Eclittica.  \r\n\r\n"));
        EXPECT_TRUE(testo.contains("  Eseguiti i calcoli troviamo che Mercurio sarà a 0° Sagittario il 1/11/1998   h 16:58 \r\n"));
        EXPECT_TRUE(testo.endsWith("prelevati dal Tema Natale.\r\n\r\n"));
        if (aperture == 1) salva(h, "events_frmInSegni_aiuto.png");
        h.Command1->click();
    };
    // whenShown returns the driver, so both openings are queued in one chain.
    driver.whenShown<frmHelp>(controlla).whenShown<frmHelp>(controlla);
    frmInSegni& f = apri();
    f.Command3->click();
    f.menuItem("mnuGuida")->click();
    EXPECT_EQ(aperture, 2);
    EXPECT_TRUE(forms::isLoaded<frmInSegni>());
}

// The two station warnings stand whole inside the window with either word,
// each label as wide as its text in its own font.
TEST_F(InSegni, TheStationWarningsStandWholeWithEitherWord) {
    struct Caso {
        const char* bersaglio;
        const char* partenza;
        const char* moto;
        const char* file;
    };
    // One case per word of the direct and retrograde warnings, each from a starting day that ends
    // at a station.
    const Caso casi[] = {
        {"158,7874", "2448153,6", "DIRETTO", "events_frmInSegni_stazione_diretto.png"},
        {"210", "2443356,48007", "RETROGRADO", "events_frmInSegni_stazione_retrogrado.png"},
    };
    FakeUi fake;
    fake.setAutoOk(true);
    frmInSegni& f = apri();
    // Showing the window first makes the geometry and the font metrics those of the laid-out
    // window.
    f.Show();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.moto);
        cerca(f, 0, c.bersaglio, c.partenza);
        ASSERT_TRUE(visibili({f.Label7, f.Label8}));
        EXPECT_TRUE(f.Label7->Caption().endsWith(c.moto));
        for (Label* l : {f.Label7, f.Label8}) {
            // The text's advance width fits the label's content width, so no word gets clipped.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                << l->objectName().toStdString();
            EXPECT_GE(l->geometry().left(), 0) << l->objectName().toStdString();
            EXPECT_LE(l->geometry().right(), f.client()->width() - 1) << l->objectName().toStdString();
            // Clear of the outputs' headings below them.
            EXPECT_FALSE(l->geometry().intersects(f.Label9->geometry())) << l->objectName().toStdString();
        }
        salva(f, c.file);
    }
    EXPECT_TRUE(fake.messages().empty());
}
