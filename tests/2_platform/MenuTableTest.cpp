// A menu bar built from its table: items in the table's order under the
// items they drop from, each command run on its window, the member kept
// where the table names one, a check mark only where the table starts one;
// and any item reached by its name, never a control of that name.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <stdexcept>

#include "2_platform/CommandButton.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/MenuTable.h"
#include "fixtures/FormsCleanup.h"

using namespace orvandi;

namespace {

class frmTabella : public Form {
public:
    frmTabella() {
        using F = frmTabella;
        static const MenuTable<F> menus = {
            {"mnuFile", "&File", nullptr, nullptr},
            {"mnuFileBN", "&Bianco e Nero", "mnuFile", nullptr, nullptr, MenuStart::Checked},
            {"mnuFileSp", "-", "mnuFile", nullptr},
            {"mnuFileEsci", "&Esci", "mnuFile", &F::mnuFileEsci_Click, &F::mnuFileEsci},
            {"mnuAiuto", "&?", nullptr, [](F& f) { f.aiuti += 10; }},
        };
        buildMenuBar(*this, menus);
        // A control that bears an item's name, and one that bears none.
        new CommandButton(client(), "mnuAiuto");
        new CommandButton(client(), "Command1");
    }
    MenuItem* mnuFileEsci = nullptr;
    int uscite = 0;
    int aiuti = 0;

private:
    void mnuFileEsci_Click() { ++uscite; }
};

class MenuTableTest : public ::testing::Test {
protected:
    void TearDown() override { orvandi::testing::unloadAllForms(); }
};

QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

}  // namespace

TEST_F(MenuTableTest, ItemsStandInTheTablesOrderUnderTheItemTheyDropFrom) {
    frmTabella& f = forms::get<frmTabella>();
    EXPECT_EQ(texts(f.menuBar()->actions()), QStringList({"&File", "&?"}));
    EXPECT_EQ(texts(f.menuItem("mnuFile")->menu()->actions()), QStringList({"&Bianco e Nero", "-", "&Esci"}));
    EXPECT_EQ(f.menuItem("mnuFileEsci"), f.mnuFileEsci);
}

TEST_F(MenuTableTest, EachCommandRunsOnItsWindowAndOnlyTheStartedMarkIsChecked) {
    frmTabella& f = forms::get<frmTabella>();
    f.menuItem("mnuFileEsci")->action()->trigger();
    f.menuItem("mnuAiuto")->action()->trigger();
    f.menuItem("mnuFileBN")->action()->trigger();  // no command: nothing
    EXPECT_EQ(f.uscite, 1);
    EXPECT_EQ(f.aiuti, 10);
    EXPECT_TRUE(f.menuItem("mnuFileBN")->Checked());
    EXPECT_TRUE(f.menuItem("mnuFileBN")->action()->isChecked());
    // Without a mark to start with an item leaves no room for one.
    EXPECT_FALSE(f.menuItem("mnuFileEsci")->action()->isCheckable());
}

TEST_F(MenuTableTest, AnItemIsFoundByItsNameAndOnlyAnItem) {
    frmTabella& f = forms::get<frmTabella>();
    MenuItem* aiuto = f.menuItem("mnuAiuto");
    EXPECT_EQ(aiuto->Caption(), "&?");
    EXPECT_THROW(f.menuItem("Command1"), std::out_of_range);
    EXPECT_THROW(f.menuItem("mnuNessuno"), std::out_of_range);
}
