/*
 * Checks a combo box whose list stays shown: AddItem with an index inserts there, picking by index
 * fills the text and fires only Click, setting text fires only Change, and Clear empties
 * everything silently.
 */
#include <gtest/gtest.h>

#include "2_platform/SimpleComboBox.h"

using namespace orvandi;

TEST(SimpleComboBox, ListAlwaysOpenChoiceFillsTheEditLine) {
    QWidget parent;
    SimpleComboBox combo(&parent, "Combo1");
    int clicks = 0, changes = 0;
    combo.Click = [&] { ++clicks; };
    combo.Change = [&] { ++changes; };
    combo.AddItem("Roma");
    combo.AddItem("Milano");
    combo.AddItem("Bari", 0);
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(0), "Bari");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    // Bari went to the front, so index 2 is Milano: Bari, Roma, Milano.
    combo.setListIndex(2);
    EXPECT_EQ(combo.Text(), "Milano");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
    combo.setText("Mi");
    EXPECT_EQ(changes, 1);
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
    parent.show();
    EXPECT_TRUE(combo.list()->isVisible());
}
