// The nation zoom window on a fixture database.
#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <gtest/gtest.h>

#include "9_selvane/frmZoomN.h"
#include "3_shared/StatoAvvio.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::unloadAllForms;

namespace {

// Minutes and seconds as fractions of a degree; for example, 53 * min is about 0.8833°.
constexpr double min = 1.0 / 60, sec = 1.0 / 3600;

// Gives each test its own fixture database: three nations, of which code 2 has no cities, and four
// cities.
class ZoomN : public ::testing::Test {
protected:
    void SetUp() override {
        // Longitudes are stored as hours, with East negative; Padova's -(11 + 53/60)/15 is about
        // -0.7922.
        f.nazione(1, "Italia").nazione(2, "Vuota").nazione(3, "Francia");
        // Padova, 11°53' E 45°24' N; a city just West of Greenwich on the
        // equator; names in index order, not in insertion order.
        f.city(1, "Padova", -(11 + 53 * min) / 15, 45 + 24 * min, 1204, 35)
            .city(1, "Anzio", -(12 + 37 * min + 45 * sec) / 15, 41 + 26 * min + 30.5 * sec, 1204, 35)
            .city(1, std::string(30, 'Z'), 0.5, 0, 7, 8)
            .city(3, "Parigi", -(2 + 21 * min) / 15, 48 + 51 * min, 3001, 3002);
        // The fixture is closed before avvio points the window at its file.
        f.close();
        avvio.PercorsoDB = QString::fromStdString(f.path());
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
    }
    FixtureDb f;
};

}  // namespace

TEST_F(ZoomN, ListsTheNationsCitiesInNameOrder) {
    // FakeUi records the messages shown and the hourglass state instead of showing them.
    orvandi::testing::FakeUi fake;
    ApriZoomNazione(1, "Italia");
    frmZoomN& z = forms::get<frmZoomN>();
    EXPECT_TRUE(z.Visible());
    EXPECT_FALSE(z.isShownModal());
    EXPECT_EQ(z.Caption(), "Selvane - Zoom  Italia");
    ASSERT_EQ(z.Combo1->ListCount(), 3);
    // Each name is padded to 30 characters (Anzio is 5 + 25). Its 12°37'45" rounds to 12E38 and
    // its 41°26'30.5" to 41N27, since more than 30 seconds rounds up.
    EXPECT_EQ(z.Combo1->List(0), QString("Anzio") + QString(25, ' ') + "   12E38 41N27  ,  1204     35");
    EXPECT_EQ(z.Combo1->List(1), QString("Padova") + QString(24, ' ') + "   11E53 45N24  ,  1204     35");
    EXPECT_EQ(z.Combo1->List(2), QString(30, 'Z') + "    7W30  0N00  ,     7      8");
    // In the fixed-pitch face every line stands whole in the list, columns
    // in line.
    const QFontMetrics fm(z.Combo1->list()->font());
    EXPECT_TRUE(QFontInfo(z.Combo1->list()->font()).fixedPitch());
    for (int i = 0; i < z.Combo1->ListCount(); ++i) {
        // Each line must fit within the list's viewport, less a 4-pixel margin.
        EXPECT_LE(fm.horizontalAdvance(z.Combo1->List(i)), z.Combo1->list()->viewport()->width() - 4) << i;
        // Equal lengths in a fixed-pitch face keep the columns aligned.
        EXPECT_EQ(z.Combo1->List(i).size(), z.Combo1->List(0).size());
    }
    EXPECT_EQ(z.Combo1->ListIndex(), 0);
    EXPECT_EQ(z.Label1->Caption(), "3");
    EXPECT_EQ(z.Combo1->FontName(), "Courier New");
    EXPECT_FALSE(fake.hourglass());
    QCoreApplication::processEvents();
    keepShot(z.grab(), "app_frmZoomN.png");

    // Opening again for another nation while open: new caption, new list.
    ApriZoomNazione(3, "Francia");
    // A second call reuses the open window and refills it rather than loading a new one.
    EXPECT_EQ(&forms::get<frmZoomN>(), &z);
    EXPECT_EQ(z.Caption(), "Selvane - Zoom  Francia");
    ASSERT_EQ(z.Combo1->ListCount(), 1);
    EXPECT_TRUE(z.Combo1->List(0).startsWith("Parigi"));
    EXPECT_EQ(z.Label1->Caption(), "1");

    // Esci closes it.
    z.Command1->click();
    EXPECT_FALSE(forms::isLoaded<frmZoomN>());
}

// Both an empty nation and an absent code give an empty list with no selection and a count of 0.
TEST_F(ZoomN, NationWithoutCitiesOrBeyondEveryCode) {
    orvandi::testing::FakeUi fake;
    ApriZoomNazione(2, "Vuota");
    frmZoomN& z = forms::get<frmZoomN>();
    EXPECT_EQ(z.Combo1->ListCount(), 0);
    EXPECT_EQ(z.Combo1->ListIndex(), -1);
    EXPECT_EQ(z.Label1->Caption(), "0");
    ApriZoomNazione(99, "Nessuna");
    EXPECT_EQ(z.Label1->Caption(), "0");
}

TEST_F(ZoomN, UnreadableDatabaseReportsAndListsNothing) {
    orvandi::testing::FakeUi fake;
    // The message box reporting the database is answered with OK ahead of time.
    fake.answerMessage(vbOK);
    avvio.PercorsoDB = QString::fromStdString(f.file("missing.mdb"));
    ApriZoomNazione(1, "Italia");
    frmZoomN& z = forms::get<frmZoomN>();
    EXPECT_EQ(z.Label1->Caption(), "0");
    // Exactly one message is raised, titled after the zoom window, and the hourglass is off again
    // afterwards.
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Selvane - Zoom");
    EXPECT_FALSE(fake.hourglass());
}
