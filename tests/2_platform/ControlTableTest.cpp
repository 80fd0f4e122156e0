// A window's controls built from their table: each of the entry's kind,
// kept in its member, on its container (the client area, a frame, a tab's
// page, one made by code before the table, on the client area or on a tool
// bar above it), captioned and placed as the entry says, in the table's
// order, which is the order of Tab unless entries give their own places in
// it; the properties given set as the window's code would set them, the
// others left as a control is made; and a table that names a container not
// yet made, or gives a kind a property it has not, refused at once.
#include <QApplication>
#include <gtest/gtest.h>
#include <stdexcept>

#include "2_platform/Controls.h"
#include "fixtures/FormsCleanup.h"

using namespace orvandi;

namespace {

class frmControlli : public Form {
public:
    frmControlli() {
        using F = frmControlli;
        setClientSize(6000, 4000);
        // A container made by code, before the table.
        Picture1 = new PictureBox(client(), "Picture1");
        Picture1->Move(3000, 120, 2000, 2000);
        static const ControlTable<F> controlli = {
            {&F::Frame1, "Frame1", nullptr, "Data", {120, 120, 2775, 855}, {.fontName = "MS Sans Serif", .bold = true}},
            {&F::Label1, "Label1", "Frame1", "Giorno", {120, 240, 1365, 195}, {.bold = false, .wordWrap = false, .autoSize = true}},
            {&F::Text1, "Text1", "Frame1", "2,5", {120, 450, 300, 285},
             {.enabled = false, .backColor = 0xFFFFC0, .tip = "Il giorno", .maxLength = 2}},
            {&F::Combo1, "Combo1", nullptr, "", {120, 1200, 1935, 315}, {.style = 2, .items = {"Ariete", "Toro"}}},
            {&F::Line1, "Line1", nullptr, "", {2280, 420, 2280, 1537}},
            {&F::Label2, "Label2", "Picture1", "Lunare", {60, 60, 1200, 375},
             {.visible = false, .fontSize = 9.75, .foreColor = 0x0000C0, .alignment = 2}},
            {&F::Tabs1, "Tabs1", nullptr, "", {120, 1800, 2800, 2000}, {.items = {"Uno", "Due"}}},
            {&F::Option1, "Option1", "Tabs1", "Sì", {120, 120, 1000, 300}, {.page = 1}},
            {&F::Command1, "Command1", nullptr, "&Esci", {4000, 3400, 1335, 375}, {.cancel = true}},
            {&F::Command2, "Command2", nullptr, "&OK", {2500, 3400, 1335, 375}, {.isDefault = true}},
        };
        buildControls(*this, controlli);
    }
    PictureBox* Picture1 = nullptr;
    Frame* Frame1 = nullptr;
    Label* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    ComboBox* Combo1 = nullptr;
    Line* Line1 = nullptr;
    Label* Label2 = nullptr;
    SSTab* Tabs1 = nullptr;
    OptionButton* Option1 = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
};

// Controls on containers the window made by code before its table: a tool
// bar taken off the client area into a row of its own above it, a tab
// control, a frame within a picture box.
class frmSuContenitori : public Form {
public:
    frmSuContenitori() {
        using F = frmSuContenitori;
        setClientSize(6000, 4000);
        Toolbar1 = new Toolbar(client(), "Toolbar1");
        Toolbar1->AddButton("Uno");
        placeAboveClient(Toolbar1);
        Tabs1 = new SSTab(client(), "Tabs1", 2);
        Tabs1->Move(120, 120, 2800, 2000);
        Picture1 = new PictureBox(client(), "Picture1");
        Picture1->Move(3000, 120, 2800, 2000);
        Frame1 = new Frame(Picture1, "Frame1");
        Frame1->Move(60, 60, 2000, 1500);
        static const ControlTable<F> controlli = {
            {&F::Text1, "Text1", "Toolbar1", "1", {600, 45, 690, 330}},
            {&F::Label1, "Label1", "Tabs1", "Secondo", {120, 120, -1, -1}, {.page = 1, .wordWrap = false, .autoSize = true}},
            {&F::Option1, "Option1", "Frame1", "Sì", {120, 240, 1000, 300}},
        };
        buildControls(*this, controlli);
    }
    Toolbar* Toolbar1 = nullptr;
    SSTab* Tabs1 = nullptr;
    PictureBox* Picture1 = nullptr;
    Frame* Frame1 = nullptr;
    TextBox* Text1 = nullptr;
    Label* Label1 = nullptr;
    OptionButton* Option1 = nullptr;
};

// Buttons made row by row whose Tab goes down the columns.
class frmColonne : public Form {
public:
    frmColonne() {
        using F = frmColonne;
        setClientSize(4000, 2000);
        static const ControlTable<F> controlli = {
            {&F::Text1, "Text1", nullptr, "", {120, 120, 1000, 300}},
            {&F::Command1, "Command1", nullptr, "Uno", {120, 600, 1500, 400}, {.tabIndex = 0}},
            {&F::Command2, "Command2", nullptr, "Due", {1800, 600, 1500, 400}, {.tabIndex = 2}},
            {&F::Command3, "Command3", nullptr, "Tre", {120, 1100, 1500, 400}, {.tabIndex = 1}},
            {&F::Command4, "Command4", nullptr, "Quattro", {1800, 1100, 1500, 400}, {.tabIndex = 3}},
        };
        buildControls(*this, controlli);
    }
    TextBox* Text1 = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    CommandButton* Command3 = nullptr;
    CommandButton* Command4 = nullptr;
};

QStringList ordineTab(Form& f) {
    QStringList ordine;
    for (QWidget* w = f.nextInFocusChain(); w != &f; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && dynamic_cast<DesignedControl*>(w) && w != f.client())
            ordine << w->objectName();
    return ordine;
}

class frmSbagliato : public Form {
public:
    Label* Label1 = nullptr;
    ListBox* List1 = nullptr;
};

class ControlTableTest : public ::testing::Test {
protected:
    void TearDown() override { orvandi::testing::unloadAllForms(); }
};

}  // namespace

TEST_F(ControlTableTest, EachControlIsMadeOfItsKindOnItsContainerCaptionedAndPlacedAsItsEntrySays) {
    frmControlli& f = forms::get<frmControlli>();
    EXPECT_EQ(f.Frame1->parentWidget(), f.client());
    EXPECT_EQ(f.Frame1->Caption(), "Data");
    EXPECT_EQ(f.Frame1->design().fontName, "MS Sans Serif");
    EXPECT_TRUE(f.Frame1->FontBold());
    EXPECT_EQ(f.Label1->parentWidget(), f.Frame1);
    EXPECT_EQ(f.Label1->Caption(), "Giorno");
    // A label sized to its caption keeps the place it was given.
    EXPECT_EQ(f.Label1->Left(), 120);
    EXPECT_EQ(f.Label1->Top(), 240);
    EXPECT_TRUE(f.Label1->AutoSize());
    EXPECT_FALSE(f.Label1->WordWrap());
    EXPECT_FALSE(f.Label1->FontBold());
    // A text box's caption is its text.
    EXPECT_EQ(f.Text1->Text(), "2,5");
    EXPECT_EQ(f.Text1->Left(), 120);
    EXPECT_EQ(f.Text1->Width(), 300);
    EXPECT_EQ(f.Text1->Height(), 285);
    EXPECT_FALSE(f.Text1->Enabled());
    EXPECT_EQ(f.Text1->BackColor(), VbColor(0xFFFFC0));
    EXPECT_EQ(f.Text1->ToolTipText(), "Il giorno");
    EXPECT_EQ(f.Text1->MaxLength(), 2);
    EXPECT_EQ(f.Combo1->Style(), 2);
    EXPECT_EQ(itemsOf(f.Combo1), std::vector<std::string>({"Ariete", "Toro"}));
    EXPECT_EQ(f.Line1->Points(), QLineF(2280, 420, 2280, 1537));
    // On a container made by code before the table.
    EXPECT_EQ(f.Label2->parentWidget(), f.Picture1);
    EXPECT_FALSE(f.Label2->Visible());
    EXPECT_EQ(f.Label2->FontSize(), 9.75);
    EXPECT_EQ(f.Label2->ForeColor(), VbColor(0x0000C0));
    EXPECT_TRUE(f.Label2->alignment() & Qt::AlignHCenter);
    // On a tab's page.
    EXPECT_EQ(f.Tabs1->count(), 2);
    EXPECT_EQ(f.Tabs1->tabText(1), "Due");
    EXPECT_EQ(f.Option1->parentWidget(), f.Tabs1->page(1));
    EXPECT_EQ(f.Option1->Caption(), "Sì");
    EXPECT_TRUE(f.Command1->Cancel());
    EXPECT_FALSE(f.Command1->Default());
    EXPECT_TRUE(f.Command2->Default());
    // What the table does not give stays as a control is made.
    EXPECT_TRUE(f.Command1->Enabled());
    EXPECT_TRUE(f.Command1->Visible());
    EXPECT_FALSE(f.Command1->design().fontBold.has_value());
    EXPECT_TRUE(f.Label2->WordWrap());
    EXPECT_FALSE(f.Label2->AutoSize());
}

TEST_F(ControlTableTest, AnEntryStandsOnAnyContainerTheWindowMadeByCodeOnTheClientAreaOrAboveIt) {
    frmSuContenitori& f = forms::get<frmSuContenitori>();
    // The tool bar is no longer on the client area.
    ASSERT_FALSE(f.client()->isAncestorOf(f.Toolbar1));
    EXPECT_EQ(f.Text1->parentWidget(), f.Toolbar1);
    EXPECT_EQ(f.Text1->Text(), "1");
    EXPECT_EQ(f.Text1->Left(), 600);
    EXPECT_EQ(f.Label1->parentWidget(), f.Tabs1->page(1));
    EXPECT_EQ(f.Option1->parentWidget(), f.Frame1);
    // A label sized to its caption: the place given, no size.
    EXPECT_EQ(f.Label1->design().left, 120);
    EXPECT_FALSE(f.Label1->design().width.has_value());
    EXPECT_FALSE(f.Label1->design().height.has_value());
    EXPECT_EQ(f.Label1->width(), f.Label1->sizeHint().width());
}

TEST_F(ControlTableTest, TheTablesOrderIsTheOrderOfTabUnlessEntriesGiveTheirPlaces) {
    EXPECT_EQ(ordineTab(forms::get<frmControlli>()),
              QStringList({"Text1", "Combo1", "Tabs1", "Option1", "Command1", "Command2"}));
    // The buttons stack as they were made, row by row; Tab goes down the
    // left column, then the right one.
    frmColonne& f = forms::get<frmColonne>();
    EXPECT_EQ(ordineTab(f), QStringList({"Text1", "Command1", "Command3", "Command2", "Command4"}));
    const QObjectList& impilati = f.client()->children();
    EXPECT_LT(impilati.indexOf(f.Command2), impilati.indexOf(f.Command3));
}

TEST_F(ControlTableTest, ATableThatNamesNoContainerMadeBeforeOrGivesAKindAPropertyItHasNotIsRefused) {
    using F = frmSbagliato;
    const ControlTable<F> casi[] = {
        {{&F::Label1, "Label1", "Frame9", "Giorno", {120, 240, 1365, 195}}},
        {{&F::List1, "List1", nullptr, "Voce", {120, 240, 1365, 195}}},
        {{&F::Label1, "Label1", nullptr, "", {120, 240, 1365, 195}, {.maxLength = 2}}},
        {{&F::List1, "List1", nullptr, "", {120, 240, 1365, 195}, {.page = 1}}},
    };
    for (const ControlTable<F>& tabella : casi) {
        EXPECT_THROW(buildControls(forms::get<F>(), tabella), std::logic_error);
        forms::get<F>().Unload();
    }
}
