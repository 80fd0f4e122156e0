// The return search window: its modes as the Vek menu leaves them, the
// target it reads, its handlers, and how it looks (each mode grabbed
// offscreen, kept as a PNG where ORVANDI_SHOTS says).
#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "7_events/FinestraRitorni.h"
#include "7_events/ImmaginiRitorni.h"
#include "7_events/frmCheRivoluzione.h"
#include "7_events/ApriComeIlMenu.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/UserClick.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::apriComeIlMenu;
using orvandi::testing::FakeUi;
using orvandi::testing::flushDeletes;
using orvandi::testing::ModalDriver;
using orvandi::testing::unloadAllForms;

namespace {

class RitorniFinestra : public ::testing::Test {
protected:
    // Unloads every form first and then resets the shared Vek and start-up state, so that each
    // test opens its windows from the registry with default data.
    void TearDown() override {
        unloadAllForms();
        resetStatoVek();
        resetStatoAvvio();
    }
};

// Grabs the form for inspection and for keepShot, then hides it again, so the caller can check the
// pixels of a window that is no longer on screen.
QImage fotografa(Form& f, const char* file) {
    f.Show();
    // Handles the pending layout and paint events before grab(); without this the image could show
    // the window before it is laid out.
    QCoreApplication::processEvents();
    const QImage shot = f.grab().toImage();
    keepShot(shot, file);
    f.Hide();
    return shot;
}

}  // namespace

// Opens each of the three modes through apriComeIlMenu and unloads it before opening the next one;
// the sizes carry a tolerance of 15 units.
TEST_F(RitorniFinestra, ItsThreeModesAsTheMenuLeavesThem) {
    frmCheRivoluzione& f = apriComeIlMenu(ModoRitorno::Solare);
    EXPECT_NEAR(f.ScaleWidth(), 7575, 15);
    EXPECT_NEAR(f.ScaleHeight(), 6600, 15);
    EXPECT_EQ(f.List1->ListCount(), 24);
    EXPECT_FALSE(f.Command4->Visible());
    fotografa(f, "events_frmCheRivoluzione_solare.png");
    unloadAllForms();

    frmCheRivoluzione& t = apriComeIlMenu(ModoRitorno::LunareTropico);
    // The hint on the info-background colour, its text in the label's own.
    EXPECT_EQ(t.Label4->BackColor(), vbInfoBackground);
    EXPECT_TRUE(t.Label4->autoFillBackground());
    EXPECT_NE(t.Label4->ForeColor(), vbInfoBackground);
    const QImage tropica = fotografa(t, "events_frmCheRivoluzione_tropica.png");
    // A point 3 pixels inside the label's bottom-right corner, mapped to form coordinates, lands
    // on the label's filled background and away from its text.
    const QPoint angolo = t.Label4->mapTo(&t, QPoint(t.Label4->width() - 3, t.Label4->height() - 3));
    // The grabbed pixel has the palette's Window colour, so the background is really painted and
    // not only set as a property.
    EXPECT_EQ(tropica.pixelColor(angolo), t.Label4->palette().color(QPalette::Window));
    unloadAllForms();
    fotografa(apriComeIlMenu(ModoRitorno::LunareSinodico), "events_frmCheRivoluzione_sinodica.png");
}

TEST_F(RitorniFinestra, EveryEntryAndTheStartButtonShowWhole) {
    frmCheRivoluzione& f = apriComeIlMenu(ModoRitorno::Solare);
    f.Show();
    QCoreApplication::processEvents();
    // "Grado qualsiasi dell'Eclittica!" too, without a scroll bar, and the
    // 24 rows still in the list's height.
    EXPECT_LE(f.List1->sizeHintForColumn(0), f.List1->viewport()->width());
    EXPECT_FALSE(f.List1->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(f.List1->verticalScrollBar()->isVisible());
    EXPECT_NEAR(f.List1->Width(), 2055, 15);
    EXPECT_FALSE(f.Command2->text().contains('\n'));
    EXPECT_NEAR(f.Command2->Left(), 6120, 15);
    EXPECT_NEAR(f.Command2->Width(), 1335, 15);
    EXPECT_NEAR(f.Command2->Height(), 360, 15);
}

// A typed degree or angle that is no number stops the search before the
// data-entry window opens, told with the focus back in its box.
TEST_F(RitorniFinestra, ATypedDegreeOrAngleThatIsNoNumberIsRefused) {
    // With autoOk every message box returns at once, so a refusal never blocks the test; its text
    // is still recorded.
    FakeUi fake;
    fake.setAutoOk(true);
    struct Caso {
        ModoRitorno modo;
        const char* testo;
    };
    // One non-number per mode; in "1o" a letter stands in place of a zero.
    for (const Caso& c : {Caso{ModoRitorno::Solare, "abc"}, Caso{ModoRitorno::LunareTropico, "1o"},
                          Caso{ModoRitorno::LunareSinodico, "x"}}) {
        frmCheRivoluzione& f = apriComeIlMenu(c.modo);
        f.Show();
        // The synodic mode reads its angle from Text3Sin; the other two modes read their degree
        // from Text1.
        TextBox* casella = c.modo == ModoRitorno::LunareSinodico ? f.Text3Sin : f.Text1;
        // Text1 is read only when the list is on the any-degree entry, so the test selects it
        // first.
        if (c.modo != ModoRitorno::LunareSinodico) f.List1->setListIndex(IndiceGradoQualsiasi);
        // Unticking the natal angle makes the synodic mode read the typed angle instead.
        if (c.modo == ModoRitorno::LunareSinodico) f.Check1Sin->setValue(vbUnchecked);
        casella->setText(c.testo);
        // Clears earlier calls so that the single message counted below is the refusal.
        fake.clearCalls();
        orvandi::testing::clickAsUser(f.Command2);  // no data-entry window: the guard would fail it
        ASSERT_EQ(fake.messages().size(), 1u) << c.testo;
        EXPECT_TRUE(fake.last().text.contains(QString("non contiene un numero: \"%1\"").arg(c.testo)));
        EXPECT_TRUE(casella->hasFocus());
        EXPECT_FALSE(f.Text2->Visible());
        unloadAllForms();
    }
}

TEST_F(RitorniFinestra, TheDegreeBoxOpensForTheLastEntryAndReadsAsTheTarget) {
    frmCheRivoluzione& f = apriComeIlMenu(ModoRitorno::Solare);
    EXPECT_FALSE(f.Text1->Enabled());
    EXPECT_FALSE(f.Label3->Enabled());
    f.List1->setListIndex(IndiceGradoQualsiasi);
    EXPECT_TRUE(f.Text1->Enabled());
    EXPECT_TRUE(f.Label3->Enabled());
    EXPECT_EQ(f.Text1->BackColor(), vbWindowBackground);
    // The target is brought into 0 to 360: "360" reads as 0, "-10" reads as 350, and a non-number
    // reads as 0.
    for (const auto& [scritto, atteso] : {std::pair{"360", 0.0}, {"-10", 350.0}, {"abc", 0.0}}) {
        f.Text1->setText(scritto);
        f.LeggiBersaglio();
        EXPECT_EQ(f.Bersaglio, atteso) << scritto;
    }
    f.Text1->setText("");
    // Leaving an empty box writes "0" into it, so it never stays blank.
    f.Text1->LostFocus();
    EXPECT_EQ(f.Text1->Text(), "0");

    // Cusp 4 set to 250; its opposite, the Fondo Cielo entry at index 14, gives 250 + 180 = 430,
    // which wraps to 70.
    vek.PosTema.Cuspidi(4).Longitudine = 250;
    f.List1->setListIndex(14);
    EXPECT_EQ(f.List1->Text(), "    Fondo Cielo");
    EXPECT_FALSE(f.Text1->Enabled());
    EXPECT_EQ(f.Text1->BackColor(), vbButtonFace);
    f.LeggiBersaglio();
    EXPECT_EQ(f.Bersaglio, 70);
}

TEST_F(RitorniFinestra, TheNatalAngleTickAndTheAngleBoxExcludeEachOther) {
    frmCheRivoluzione& f = apriComeIlMenu(ModoRitorno::LunareSinodico);
    EXPECT_EQ(f.Check1Sin->Value(), 1);
    // Entering the angle box clears the natal-angle tick, and ticking it again empties the box, so
    // only one of the two is ever in use.
    f.Text3Sin->GotFocus();
    EXPECT_EQ(f.Check1Sin->Value(), 0);
    f.Text3Sin->setText("180");
    f.Check1Sin->setValue(1);
    EXPECT_EQ(f.Text3Sin->Text(), "");
    f.Text3Sin->LostFocus();
    EXPECT_EQ(f.Text3Sin->Text(), "0");
}

TEST_F(RitorniFinestra, HelpOfEachModeAndAnnullaUnloadsWithoutConfirming) {
    ModalDriver driver;
    // In every mode the Esci button's top lies 1000 above the help window's height.
    const struct {
        ModoRitorno modo;
        const char* titolo;
        double altezza, esciTop;
    } casi[] = {{ModoRitorno::Solare, "Vek - Aiuto Rivoluzioni Solari", 6500, 5500},
                {ModoRitorno::LunareTropico, "Vek - Aiuto Rivoluzioni Lunari Tropiche", 7500, 6500},
                {ModoRitorno::LunareSinodico, "Vek - Aiuto Rivoluzioni Lunari Sinodiche", 7000, 6000}};
    for (const auto& c : casi) {
        frmCheRivoluzione& f = apriComeIlMenu(c.modo);
        // The handler must be registered before the click, because the help is modal; it closes
        // the help through Command1 so the click can return.
        driver.whenShown<frmHelp>([&](frmHelp& h) {
            EXPECT_EQ(h.Caption(), c.titolo);
            EXPECT_NEAR(h.Height(), c.altezza, 15);
            EXPECT_NEAR(h.Width(), 5800, 15);
            EXPECT_NEAR(h.Command1->Left(), 300, 15);
            EXPECT_NEAR(h.Command1->Top(), c.esciTop, 15);
            EXPECT_EQ(h.lbHelpFuso->Caption(), aiutoRitorno(c.modo).testo);
            if (c.modo == ModoRitorno::LunareTropico)
                keepShot(h.grab(), "events_aiuto_tropiche.png");
            h.Command1->click();
        });
        // Command3 opens the help and Command1 cancels; the window is then unloaded and the
        // confirmation flag stays false.
        f.Command3->click();
        f.Command1->click();
        EXPECT_FALSE(forms::isLoaded<frmCheRivoluzione>());
        EXPECT_FALSE(avvio.DatiConfermati);
        // Runs the deferred deletions before the next mode's window is opened.
        flushDeletes();
    }
}
