// The sizes a window takes on a screen scaled by a fraction: Qt has the
// window manager keep a window's size to steps of the scale rounded to whole
// pixels, counted from its base size, and the base size chosen for a size
// makes that size one of the steps, so that no row or column is cut off.
#include <QSize>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "2_platform/ScreenFit.h"

using namespace orvandi;

TEST(ScreenFit, EverySizeIsAWholeNumberOfStepsFromItsBaseAtEveryScale) {
    for (const qreal scala : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(scala);
        const int passo = qRound(scala);
        for (int n = 1; n <= 1500; ++n) {
            const QSize base = baseSizeForSteps({n, n + 1}, scala);
            // In the screen's pixels, as Qt asks for them: rounded.
            const auto pixel = [scala](int m) { return qRound(m * scala); };
            if (passo < 2) {
                EXPECT_EQ(base, QSize(0, 0)) << n;
                continue;
            }
            EXPECT_EQ((pixel(n) - pixel(base.width())) % passo, 0) << n;
            EXPECT_EQ((pixel(n + 1) - pixel(base.height())) % passo, 0) << n;
            EXPECT_LE(base.width(), 2 * passo);
            EXPECT_LE(base.height(), 2 * passo);
        }
    }
    // The positions window at 1.5: 730 by 507 is 1095 by 761 of the
    // screen's pixels, both odd, which steps of 2 from a base of 0 would cut
    // to 1094 by 760; from a base of 2 (3 pixels) they do not.
    EXPECT_EQ(baseSizeForSteps({730, 507}, 1.5), QSize(2, 2));
    EXPECT_EQ(baseSizeForSteps({732, 508}, 1.5), QSize(0, 0));
}
