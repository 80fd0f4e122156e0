/*
 * Checks the shape of the about text and then the modal form that shows it. The text must start
 * with an empty line and put an empty line before the conditions heading. Three empty lines and
 * then the system's line follow, and that line must be the last. The version must have three
 * dot-separated numbers. ModalDriver inspects the form while MostraInformazioniSelvane blocks,
 * checking its sizes in twips within 15, and clicks its button. The form must then be unloaded.
 */
#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>
#include <gtest/gtest.h>

#include "3_shared/InformazioniSelvane.h"
#include "3_shared/frmHelp.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::flushDeletes;
using orvandi::testing::ModalDriver;

TEST(AboutSelvane, ShowsNameVersionCreditsAndThisSystem) {
    // The text is split on "\r\n", so a trailing separator would add an empty last line.
    const QStringList lines = TestoInformazioniSelvane().split("\r\n");
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines.first(), "");
    EXPECT_TRUE(lines.contains("Mailing List:"));
    // indexOf gives -1 when the heading is absent, and ASSERT_GT stops the test before conditions
    // - 1 could be read out of range.
    const int conditions = lines.indexOf("Condizioni d 'uso:");
    ASSERT_GT(conditions, 0);
    EXPECT_EQ(lines[conditions - 1], "");
    EXPECT_EQ(lines.mid(conditions + 1, 3), QStringList({"", "", ""}));
    EXPECT_TRUE(lines[conditions + 4].startsWith("Selvane gira sotto "));
    EXPECT_FALSE(lines[conditions + 4].contains("Windows"));
    // The ending is checked only when Qt can name the system.
    if (!QSysInfo::prettyProductName().startsWith("Unknown")) {
        EXPECT_TRUE(lines[conditions + 4].endsWith(QSysInfo::prettyProductName()));
    }
    // The system's line is the last: no note sends the user to addresses.
    EXPECT_EQ(lines.size(), conditions + 5);
    EXPECT_FALSE(TestoInformazioniSelvane().endsWith("\r\n"));
    // No placeholder address: the box shows none rather than a made-up one,
    // and no line speaks of one.
    EXPECT_FALSE(TestoInformazioniSelvane().contains("example."));
    EXPECT_FALSE(TestoInformazioniSelvane().contains("@"));
    EXPECT_FALSE(TestoInformazioniSelvane().contains("email", Qt::CaseInsensitive));
    EXPECT_FALSE(TestoInformazioniSelvane().contains("indicat", Qt::CaseInsensitive));
    EXPECT_TRUE(QRegularExpression("^[0-9]+\\.[0-9]+\\.[0-9]+$").match(VersioneProgramma()).hasMatch());

    ModalDriver driver;
    bool shown = false;
    // The callback is registered before the blocking call, and shown proves it ran.
    driver.whenShown<frmHelp>([&](frmHelp& f) {
        shown = true;
        EXPECT_EQ(f.Caption(), "Selvane - About");
        EXPECT_NEAR(f.Height(), 6500, 15);
        // 7000 twips, or wide enough for the longest line of this system's font.
        EXPECT_GE(f.Width(), 7000 - 15);
        EXPECT_LE(f.lbHelpFuso->geometry().right(), f.client()->width());
        EXPECT_TRUE(f.Label1->Visible());
        EXPECT_EQ(f.Label1->Caption(), "Selvane");
        EXPECT_TRUE(f.lbData->Visible());
        EXPECT_EQ(f.lbData->Caption(), "Versione " + VersioneProgramma());
        EXPECT_EQ(f.lbHelpFuso->Caption(), TestoInformazioniSelvane());
        EXPECT_NEAR(f.Command1->Left(), 200, 15);
        EXPECT_NEAR(f.Command1->Top(), 5500, 15);
        // The text ends above the button.
        EXPECT_LT(f.lbHelpFuso->geometry().bottom(), f.Command1->geometry().top());
        keepShot(f.grab(), "app_about_selvane.png");
        f.Command1->click();
    });
    MostraInformazioniSelvane();
    EXPECT_TRUE(shown);
    // Clicking Command1 unloads the form. flushDeletes then runs the deletions it left pending.
    EXPECT_FALSE(forms::isLoaded<frmHelp>());
    flushDeletes();
}
