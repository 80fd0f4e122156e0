// Tabs in rows of equal tabs: the rows take their height above the pages,
// and a click on a tab of the second row shows its page.
#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <gtest/gtest.h>

#include "2_platform/Form.h"
#include "2_platform/SSTab.h"

using namespace orvandi;

TEST(SSTabRows, SixTabsInTwoRowsOfThree) {
    Form f;
    auto* t = new SSTab(f.client(), "SSTab1", 6);
    t->Move(0, 0, 6000, 4000);
    f.show();
    QApplication::processEvents();
    const int oneRow = t->page(0)->mapTo(t, QPoint(0, 0)).y();
    t->setTabsPerRow(3);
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
    QApplication::processEvents();
    EXPECT_EQ(t->page(0)->mapTo(t, QPoint(0, 0)).y(), oneRow);
}

// Whatever tab is current, each of the six keeps its caption drawn in its
// own cell (the current one covers no neighbour) and a click there selects it.
TEST(SSTabRows, EveryTabStaysDrawnAndClickableWhicheverIsCurrent) {
    Form f;
    auto* t = new SSTab(f.client(), "SSTab1", 6);
    for (int i = 0; i < 6; ++i) t->setTabCaption(i, QStringLiteral("Tab%1").arg(i));
    t->Move(0, 0, 6000, 4000);
    t->setTabsPerRow(3);
    f.show();
    QApplication::processEvents();
    QTabBar* bar = t->tabBar();
    const int w = bar->width() / 3, h = bar->height() / 2;
    const auto cell = [&](int i) { return QRect((i % 3) * w, (i / 3) * h, w, h); };
    for (int current = 0; current < 6; ++current) {
        t->setTab(current);
        QApplication::processEvents();
        const QImage shot = bar->grab().toImage();
        for (int i = 0; i < 6; ++i) {
            // Dark pixels of the caption in the middle of the cell.
            const QRect middle = cell(i).adjusted(w / 4, h / 4, -w / 4, -h / 4);
            int ink = 0;
            for (int y = middle.top(); y <= middle.bottom(); ++y)
                for (int x = middle.left(); x <= middle.right(); ++x)
                    if (qGray(shot.pixel(x, y)) < 110) ++ink;
            EXPECT_GT(ink, 5) << "tab " << i << " with tab " << current << " current";
        }
    }
    for (int i = 0; i < 6; ++i) {
        for (int from : {0, 2, 4}) {
            t->setTab(from);
            const QPointF at = QRectF(cell(i)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(bar, &press);
            EXPECT_EQ(t->Tab(), i) << "from tab " << from;
        }
    }
}
