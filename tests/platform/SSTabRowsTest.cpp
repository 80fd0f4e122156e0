// Tabs in rows of equal tabs: the rows take their height above the pages,
// and a click on a tab of the second row shows its page.
#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <gtest/gtest.h>

#include "platform/Form.h"
#include "platform/SSTab.h"

using namespace orvandi;

TEST(SSTabRows, SixTabsInTwoRowsOfThree) {
    Form f;
    auto* t = new SSTab(f.client(), "SSTab1", 6);
    t->Move(0, 0, 6000, 4000);
    f.show();
    QApplication::processEvents();
    const int oneRow = t->page(0)->mapTo(t, QPoint(0, 0)).y();
    t->setTabsPerRow(3);
    EXPECT_EQ(t->TabsPerRow(), 3);
    QApplication::processEvents();
    EXPECT_GT(t->page(0)->mapTo(t, QPoint(0, 0)).y(), oneRow + 10);
    int clicks = 0, previous = -1;
    t->Click = [&](int before) {
        ++clicks;
        previous = before;
    };
    // The middle of the second row, first third of the width: tab 3.
    QTabBar* bar = t->tabBar();
    const QPointF at(bar->width() / 6.0, bar->height() * 0.75);
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(t->Tab(), 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(bar->grab().isNull());
    // More tabs per row than tabs: one row.
    t->setTabsPerRow(9);
    EXPECT_EQ(t->TabsPerRow(), 0);
}
