// The help window and its protocol, and how the start-up windows look
// (each grabbed offscreen, kept as a PNG where ORVANDI_SHOTS says).
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include "3_shared/frmHelp.h"
#include "9_selvane/frmInputIni.h"
#include "9_selvane/frmMainSelvane.h"
#include "3_shared/frmUrano.h"
#include "3_shared/StatoAvvio.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::ModalDriver;
using orvandi::testing::unloadAllForms;

namespace {

// Shows the form and lets the pending show, layout and paint events run before grabbing it, so the
// image holds the laid-out window; the image is returned so that tests can sample its pixels.
QImage grabShown(Form& f, const char* file) {
    f.Show();
    QCoreApplication::processEvents();
    const QImage shot = f.grab().toImage();
    keepShot(shot, file);
    return shot;
}

class Windows : public ::testing::Test {
protected:
    // Each test begins with no loaded forms and fresh start-up state, because forms::get and
    // MostraAiuto reuse whatever a previous test left loaded.
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
    }
};

// A pixel's distance from a colour.
int distance(QColor a, QColor b) {
    // The distance is summed over red, green and blue, and alpha is ignored, so it runs from 0 to
    // 765; for example, (10,20,30) against (12,18,30) gives 2+2+0 = 4.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

// Steps through three uses of the help window in turn, each checked from inside the driver's
// callback while MostraAiuto has the window shown.
TEST_F(Windows, HelpProtocolSetsTitleSizeLinesTextAndButtonAndEsciUnloads) {
    ModalDriver driver;
    bool seen = false;
    // The callback must be registered before MostraAiuto runs, because it fires while the window
    // is shown during that call; `seen` proves that it ran at all.
    driver.whenShown<frmHelp>([&](frmHelp& f) {
        seen = true;
        EXPECT_EQ(f.Caption(), "Selvane - About");
        // Sizes and places are checked within 15 of the values set in OpzioniAiuto below.
        EXPECT_NEAR(f.Height(), 6500, 15);
        EXPECT_NEAR(f.Width(), 7000, 15);
        EXPECT_TRUE(f.Label1->Visible());
        EXPECT_EQ(f.Label1->Caption(), "Selvane");
        EXPECT_TRUE(f.lbData->Visible());
        EXPECT_EQ(f.lbData->Caption(), "Versione 0.1.0");
        EXPECT_LT(f.Label1->geometry().right(), f.lbData->geometry().left());  // beside, not over
        // The caption keeps the CR LF pairs exactly as passed, while the displayed text holds only
        // the line feeds.
        EXPECT_EQ(f.lbHelpFuso->Caption(), "\r\nRiga uno\r\nRiga due");
        EXPECT_EQ(f.lbHelpFuso->text(), "\nRiga uno\nRiga due");  // the breaks start new lines
        EXPECT_NEAR(f.Command1->Left(), 200, 15);
        EXPECT_NEAR(f.Command1->Top(), 5500, 15);
        EXPECT_EQ(f.Command1->Caption(), "&Esci");
        grabShown(f, "app_frmHelp_about.png");
        f.Command1->click();
    });
    // Altezza/Larghezza set the size, MostraTitolo shows Label1, Data fills lbData, and
    // EsciSinistra/EsciCima place the Esci button.
    OpzioniAiuto o;
    o.Altezza = 6500;
    o.Larghezza = 7000;
    o.MostraTitolo = true;
    o.Data = "Versione 0.1.0";
    o.EsciSinistra = 200;
    o.EsciCima = 5500;
    MostraAiuto("Selvane - About", "\r\nRiga uno\r\nRiga due", o);
    EXPECT_TRUE(seen);
    // Esci unloads the form rather than hiding it, so the next MostraAiuto gets a freshly loaded
    // window.
    EXPECT_FALSE(forms::isLoaded<frmHelp>());

    // The next use starts from the design state; the close box also unloads.
    driver.whenShown<frmHelp>([](frmHelp& f) {
        // With no options the caption is taken verbatim, trailing blank included, and both title
        // labels stay hidden.
        EXPECT_EQ(f.Caption(), "Vek - Aiuto Vek ");
        EXPECT_FALSE(f.Label1->Visible());
        EXPECT_FALSE(f.lbData->Visible());
        EXPECT_NEAR(f.Command1->Top(), 2880, 15);
        EXPECT_TRUE(f.lbHelpFuso->geometry().bottom() < f.Command1->geometry().top());
        grabShown(f, "app_frmHelp_short.png");
        f.close();
    });
    MostraAiuto("Vek - Aiuto Vek ",
                "  Separatore decimale. \r\n  Se non espressamente indicato diverso, nei TextBox \r\n"
                "  di dialogo, è di regola la  Virgola.");
    EXPECT_FALSE(forms::isLoaded<frmHelp>());

    // A heading in place of the program's name.
    driver.whenShown<frmHelp>([](frmHelp& f) {
        EXPECT_EQ(f.Label1->Caption(), "Esempio di Query Astrologica.");
        EXPECT_TRUE(f.Label1->Visible());
        f.Command1->click();
    });
    OpzioniAiuto h;
    h.MostraTitolo = true;
    h.Intestazione = "Esempio di Query Astrologica.";
    // The options give only a heading, which takes Label1's caption in place of the program's
    // name.
    MostraAiuto("Help - Query Astrologiche", "testo", h);
}

TEST_F(Windows, HelpWindowHasTheTooltipColours) {
    // Loaded directly rather than through MostraAiuto, so the window keeps its design-time look.
    frmHelp& f = forms::get<frmHelp>();
    f.lbHelpFuso->setCaption("Testo");
    const QImage shot = grabShown(f, "app_frmHelp_design.png");
    const QColor tip = qtColor(vbInfoBackground);
    // The sample is taken 5 pixels in from the left at half height, which is expected to be
    // background, and must lie within 8 of the tooltip colour.
    EXPECT_LT(distance(shot.pixelColor(5, shot.height() / 2), tip), 8);
}

TEST_F(Windows, SplashShowsThePlanetAndTheNames) {
    frmUrano& f = forms::get<frmUrano>();
    const QImage shot = grabShown(f, "app_frmUrano.png");
    EXPECT_EQ(f.Label1->Caption(), "Selvane");
    EXPECT_EQ(f.Label2->Caption(), "Free");
    // The globe's lit side is a pale blue-green, the sky around it dark.
    const QRect pic = f.Picture1->geometry();
    // The sample lies a tenth of the picture's size up and left of its centre; for a 200×200
    // picture that is 20 pixels up and 20 pixels left.
    const QColor globe = shot.pixelColor(pic.center() + QPoint(-pic.width() / 10, -pic.height() / 10));
    EXPECT_GT(globe.green(), 150);
    EXPECT_GT(globe.blue(), 150);
    EXPECT_LT(globe.red(), globe.blue());
    // The sky sample lies 3 pixels inside the picture's left edge at half height; lightness is on
    // a scale of 0 to 255.
    const QColor sky = shot.pixelColor(pic.topLeft() + QPoint(3, pic.height() / 2));
    EXPECT_LT(sky.lightness(), 60);
    // The name stands right of the picture, inside the window.
    EXPECT_GT(f.Label1->geometry().left(), pic.right());
    EXPECT_LE(f.Label5->geometry().right(), f.client()->width());
}

TEST_F(Windows, SettingsDialogAndSelvaneWindowLookRight) {
    frmInputIni& f = forms::get<frmInputIni>();
    f.TextDB->setText("/home/ugo/orvandi/build/src/Orvandi.Mdb");
    f.TextExe->setText("/usr/local/bin/astrolog ");
    f.TextNaz->setText("Italy");
    f.TextCity->setText("Padova");
    f.OptNazioni->setValue(true);
    grabShown(f, "app_frmInputIni.png");
    // Every control inside the window, the frames side by side.
    for (QWidget* w : {static_cast<QWidget*>(f.Frame1), static_cast<QWidget*>(f.Frame2),
                       static_cast<QWidget*>(f.Frame3), static_cast<QWidget*>(f.CmdOk),
                       static_cast<QWidget*>(f.cmdEsci)})
        EXPECT_TRUE(f.client()->rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_LT(f.Frame3->geometry().right(), f.Frame2->geometry().left());
    EXPECT_EQ(f.Frame3->geometry().top(), f.Frame2->geometry().top());
    EXPECT_GT(f.CmdOk->geometry().left(), f.Frame1->geometry().right());
    EXPECT_LT(f.CmdOk->geometry().bottom(), f.cmdEsci->geometry().top());
    // No minimise or maximise button.
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);

    // One nation, city and zone row are enough for the main window to load. The fixture is closed
    // before avvio points at its file.
    FixtureDb db;
    db.nazione(380, "Italy").city(380, "Padova", -0.79, 45.4, 380, 380).fuso(380, 1900, 1, 1, "-01", "00");
    db.close();
    avvio.PercorsoDB = QString::fromStdString(db.path());
    // "N" loads the window under nation ordering.
    avvio.ImpostazioniIni.OrdineDB = "N";
    avvio.TemaPrincipale.Stato = "Italy";
    avvio.TemaPrincipale.City = "Padova";
    // forms::get loads the window from the avvio fields set above, so they must be set first.
    frmMainSelvane& m = forms::get<frmMainSelvane>();
    grabShown(m, "app_frmMainSelvane.png");
    EXPECT_EQ(m.Caption(), "Selvane - Main Menu");
}
