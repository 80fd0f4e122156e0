/*
 * Exercises the platform's controls by calling their setters and by sending synthetic key and
 * mouse events through QApplication, then checking property values and event counts. One form
 * type, frmControlli, builds most of the controls and wires each event to a counter in its counts
 * map. The fixture gets that form from forms::get in SetUp and unloads every form in TearDown. A
 * few standalone tests build their own Form or a parentless box, and the last one checks only the
 * colour helpers.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>

#include "fixtures/FormsCleanup.h"
#include "2_platform/CheckBox.h"
#include "2_platform/CommandButton.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/Frame.h"
#include "2_platform/Label.h"
#include "2_platform/ListBox.h"
#include "2_platform/TextBox.h"

using namespace orvandi;
using orvandi::testing::unloadAllForms;

namespace {

// Sends a press and then a release straight to the widget with sendEvent, so focus and the event
// loop play no part; key is the code handlers see, text is what a text control inserts.
void type(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// The key code is the upper-cased character, matching Qt's letter keys ('a' gives Qt::Key_A,
// 0x41), while the text keeps the original case.
void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) type(w, c.toUpper().unicode(), QString(c));
}

class frmControlli : public Form {
public:
    // Geometry is in twips on a 6000 by 4000 client area, with the two text boxes inside Frame1.
    // The combos differ only in their third argument, and the tests treat Combo1 as picking an
    // item by text and Combo2 as taking free text.
    frmControlli() {
        setClientSize(6000, 4000);
        Frame1 = new Frame(client(), "Frame1");
        Frame1->Move(60, 60, 3000, 1500);
        Text1 = new TextBox(Frame1, "Text1");
        Text1->Move(120, 240, 1200, 300);
        Text2 = new TextBox(Frame1, "Text2");
        Text2->Move(120, 660, 1200, 300);
        Option1 = new OptionButton(client(), "Option1");
        Option2 = new OptionButton(client(), "Option2");
        Check1 = new CheckBox(client(), "Check1");
        List1 = new ListBox(client(), "List1");
        Combo1 = new ComboBox(client(), "Combo1", 2);
        Combo2 = new ComboBox(client(), "Combo2", 0);
        Label1 = new Label(client(), "Label1");
        // Every counter exists at zero before any event, so an event that never fired reads 0.
        for (const char* e : {"Text1_Change", "Text1_GotFocus", "Text1_LostFocus", "Text2_GotFocus", "Option1_Click",
                              "Option2_Click", "Check1_Click", "List1_Click", "Combo1_Click", "Combo2_Change",
                              "Combo2_Click", "Label1_Click"})
            counts[e] = 0;
        // Each handler only bumps its counter; single tests replace a handler when they need more.
        Text1->Change = [this] { ++counts["Text1_Change"]; };
        Text1->GotFocus = [this] { ++counts["Text1_GotFocus"]; };
        Text1->LostFocus = [this] { ++counts["Text1_LostFocus"]; };
        Text2->GotFocus = [this] { ++counts["Text2_GotFocus"]; };
        Option1->Click = [this] { ++counts["Option1_Click"]; };
        Option2->Click = [this] { ++counts["Option2_Click"]; };
        Check1->Click = [this] { ++counts["Check1_Click"]; };
        List1->Click = [this] { ++counts["List1_Click"]; };
        Combo1->Click = [this] { ++counts["Combo1_Click"]; };
        Combo2->Change = [this] { ++counts["Combo2_Change"]; };
        Combo2->Click = [this] { ++counts["Combo2_Click"]; };
        Label1->Click = [this] { ++counts["Label1_Click"]; };
    }
    Frame* Frame1;
    TextBox* Text1;
    TextBox* Text2;
    OptionButton* Option1;
    OptionButton* Option2;
    CheckBox* Check1;
    ListBox* List1;
    ComboBox* Combo1;
    ComboBox* Combo2;
    Label* Label1;
    // Keyed as Control_Event, the same names the handlers above use.
    std::map<std::string, int> counts;
};

class ControlsTest : public ::testing::Test {
protected:
    // The registry owns the form; f is a borrowed pointer and must not be used after TearDown
    // unloads it.
    void SetUp() override { f = &forms::get<frmControlli>(); }
    void TearDown() override {
        unloadAllForms();
    }
    frmControlli* f = nullptr;
};

}  // namespace

// Counts traced: Roma 1, Roma again still 1, Milano 2, padded Pisa 3, clearing to empty 4, typing
// a and b 5 and 6. A code write fires Change only when the text differs, and each typed key fires
// once.
TEST_F(ControlsTest, TextChangeFiresOnCodeWritesAndTyping) {
    f->Text1->setText("Roma");
    EXPECT_EQ(f->counts["Text1_Change"], 1);
    f->Text1->setText("Roma");  // the same text: no change
    EXPECT_EQ(f->counts["Text1_Change"], 1);
    f->Text1->setText(std::string("Milano"));
    // FixedText<8> carries its blank padding into the box, so Text reads back eight characters.
    f->Text1->setText(FixedText<8>("Pisa"));
    EXPECT_EQ(f->Text1->Text(), "Pisa    ");
    EXPECT_EQ(f->counts["Text1_Change"], 3);
    f->Text1->setText("");
    typeText(f->Text1, "ab");
    EXPECT_EQ(f->Text1->Text(), "ab");
    EXPECT_EQ(f->counts["Text1_Change"], 6);
}

// KeyPress gets the character by reference: 0 drops the key and another value is inserted instead,
// so "a1.b" yields "a,b" while the handler still saw all four originals.
TEST_F(ControlsTest, KeyPressMaySwallowOrReplaceTheKey) {
    std::vector<int> seen;
    f->Text1->KeyPress = [&seen](int& KeyAscii) {
        seen.push_back(KeyAscii);
        if (KeyAscii >= '0' && KeyAscii <= '9') KeyAscii = 0;  // digits refused
        if (KeyAscii == '.') KeyAscii = ',';                   // the decimal point becomes a comma
    };
    typeText(f->Text1, "a1.b");
    // 0xE8 goes as the key code with è as text, so the handler sees a code above 127 and the box
    // inserts è.
    type(f->Text1, 0xE8, QString::fromUtf8("è"));
    EXPECT_EQ(f->Text1->Text(), QString::fromUtf8("a,bè"));
    EXPECT_EQ(seen, (std::vector<int>{'a', '1', '.', 'b', 0xE8}));

    int downs = 0;
    // Zeroing KeyCode in KeyDown stops the key, so backspace deletes nothing; Shift is 0 for an
    // unmodified key.
    f->Text1->KeyDown = [&downs](int& KeyCode, int Shift) {
        ++downs;
        EXPECT_EQ(Shift, 0);
        if (KeyCode == vbKeyBack) KeyCode = 0;  // backspace swallowed
    };
    type(f->Text1, Qt::Key_Backspace, "\b");
    EXPECT_EQ(f->Text1->Text(), QString::fromUtf8("a,bè"));
    EXPECT_EQ(downs, 1);
    // Return reaches KeyPress as its ASCII code 13.
    type(f->Text1, Qt::Key_Return, "\r");
    EXPECT_EQ(seen.back(), 13);
}

// MaxLength limits only typing: code may write longer text, and Locked refuses typing altogether.
TEST_F(ControlsTest, CaretLockedAndMaxLength) {
    f->Text2->setMaxLength(2);
    f->Text2->setText("12345");  // code writes what it likes
    EXPECT_EQ(f->Text2->Text(), "12345");
    // After setText the caret sits after the last character, 5 for "12345".
    EXPECT_EQ(f->Text2->cursorPosition(), 5);
    f->Text2->setTextFromStart("2451119,16565845");  // shown from its first character
    EXPECT_EQ(f->Text2->Text(), "2451119,16565845");
    EXPECT_EQ(f->Text2->cursorPosition(), 0);
    f->Text2->setText("");
    // With MaxLength 2 the third key is refused, leaving "12".
    typeText(f->Text2, "123");  // the user types two characters at most
    EXPECT_EQ(f->Text2->Text(), "12");
    f->Text2->setLocked(true);
    typeText(f->Text2, "9");
    EXPECT_EQ(f->Text2->Text(), "12");
}

TEST_F(ControlsTest, FocusEventsBetweenControls) {
    // Qt delivers focus events only inside a shown, active window, hence Show and setActiveWindow
    // before any SetFocus.
    f->Show();
    QApplication::setActiveWindow(f);
    f->Text2->SetFocus();
    // The first SetFocus may raise events of its own; zeroing afterwards counts only the moves
    // below.
    f->counts["Text1_GotFocus"] = f->counts["Text1_LostFocus"] = f->counts["Text2_GotFocus"] = 0;
    f->Text1->SetFocus();
    EXPECT_EQ(f->counts["Text1_GotFocus"], 1);
    f->Text2->SetFocus();
    EXPECT_EQ(f->counts["Text1_LostFocus"], 1);
    EXPECT_EQ(f->counts["Text2_GotFocus"], 1);
}

TEST_F(ControlsTest, LostFocusMayPutTheFocusBack) {
    f->Show();
    QApplication::setActiveWindow(f);
    f->Text1->SetFocus();
    // A LostFocus that calls SetFocus on the box losing focus must win over the move to Text2.
    // processEvents lets any deferred focus work finish before the checks.
    f->Text1->LostFocus = [this] {
        if (f->Text1->Text().isEmpty()) f->Text1->SetFocus();  // as a day box refusing an empty day
    };
    f->Text2->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->Text1);
    EXPECT_TRUE(f->Text1->hasFocus());
    EXPECT_FALSE(f->Text2->hasFocus());
    // With text present the handler does nothing, so the move to Text2 goes through.
    f->Text1->setText("12");
    f->Text2->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->Text2);
}

TEST_F(ControlsTest, OptionsChecksAndListsClickOnCodeWrites) {
    // A code write raises Click as a user choice would. Choosing Option2 clears Option1 without a
    // second Option1 Click, and setting Option2 false leaves the group with no choice.
    f->Option1->setValue(true);
    EXPECT_EQ(f->counts["Option1_Click"], 1);
    f->Option2->setValue(true);
    EXPECT_FALSE(f->Option1->Value());
    EXPECT_EQ(f->counts["Option2_Click"], 1);
    f->Option2->setValue(false);  // every option of the group may be false
    EXPECT_FALSE(f->Option2->Value());
    EXPECT_EQ(f->counts["Option1_Click"], 1);

    // Counts traced: Checked 1, Checked again still 1, Grayed 2, Unchecked 3. Click fires only
    // when the value changes, including to and from Grayed.
    f->Check1->setValue(vbChecked);
    f->Check1->setValue(vbChecked);
    EXPECT_EQ(f->counts["Check1_Click"], 1);
    f->Check1->setValue(vbGrayed);
    EXPECT_EQ(f->Check1->Value(), vbGrayed);
    f->Check1->setValue(vbUnchecked);
    EXPECT_EQ(f->counts["Check1_Click"], 3);

    // Adding items selects nothing (ListIndex -1) and raises no Click; choosing the same index
    // again raises none either.
    for (const char* s : {"EST    di Greenwich", "OVEST di Greenwich"}) f->List1->AddItem(s);
    EXPECT_EQ(f->List1->ListCount(), 2);
    EXPECT_EQ(f->List1->ListIndex(), -1);
    EXPECT_EQ(f->counts["List1_Click"], 0);
    f->List1->setListIndex(1);
    EXPECT_EQ(f->counts["List1_Click"], 1);
    EXPECT_EQ(f->List1->Text(), "OVEST di Greenwich");
    f->List1->setListIndex(1);
    EXPECT_EQ(f->counts["List1_Click"], 1);
    // Inserting at 0 shifts the chosen item from 1 to 2, and Clear resets ListIndex to -1 without
    // a Click.
    f->List1->AddItem("primo", 0);
    EXPECT_EQ(f->List1->List(0), "primo");
    EXPECT_EQ(f->List1->ListIndex(), 2);  // the chosen entry moved down with its text
    f->List1->Clear();
    EXPECT_EQ(f->List1->ListIndex(), -1);
    EXPECT_EQ(f->counts["List1_Click"], 1);

    f->Combo1->AddItem("TROPICO");
    f->Combo1->AddItem("N.C. Lahiri");
    EXPECT_EQ(f->Combo1->ListIndex(), -1);
    f->Combo1->setListIndex(0);
    EXPECT_EQ(f->counts["Combo1_Click"], 1);
    // Writing an item's exact text selects that item (index 1) and counts as a Click.
    f->Combo1->setText("N.C. Lahiri");
    EXPECT_EQ(f->Combo1->ListIndex(), 1);
    EXPECT_EQ(f->counts["Combo1_Click"], 2);

    // For Combo2 a code write raises Change, not Click, and a later AddItem leaves the written
    // text in place.
    f->Combo2->setText("scritto");
    f->Combo2->AddItem("voce");
    EXPECT_EQ(f->Combo2->Text(), "scritto");
    EXPECT_EQ(f->counts["Combo2_Change"], 1);
    EXPECT_EQ(f->counts["Combo2_Click"], 0);
}

// Options of a frame that also holds a frame of options, as the query's
// window has them, clicked with the mouse (and moved through with the
// arrow keys): an option clicked again stays chosen, and choosing one never
// clears the choice of the frame inside.
TEST(Options, AFrameOfOptionsInsideAnotherIsAGroupOfItsOwn) {
    // Three options sit on the outer frame and two on a frame nested in it; each frame is an
    // exclusive group of its own.
    Form f;
    f.setClientSize(6000, 4000);
    Frame* esterno = new Frame(f.client(), "Esterno");
    esterno->Move(60, 60, 5000, 3000);
    OptionButton* opzioni[3];
    for (int i = 0; i < 3; ++i) {
        opzioni[i] = new OptionButton(esterno, QString("Op%1").arg(i));
        opzioni[i]->setCaption(QString("Opzione numero %1").arg(i));
        opzioni[i]->Move(120, 300 + 400 * i, 3000, 300);
    }
    Frame* interno = new Frame(esterno, "Interno");
    interno->Move(120, 1600, 4000, 1200);
    OptionButton* luna[2];
    for (int i = 0; i < 2; ++i) {
        luna[i] = new OptionButton(interno, QString("Luna%1").arg(i));
        luna[i]->setCaption(QString("Luna numero %1").arg(i));
        luna[i]->Move(120, 300 + 400 * i, 3000, 300);
    }
    int clicks = 0;
    opzioni[1]->Click = [&] { ++clicks; };
    f.Show();
    // Code sets one choice per group before any click, giving the starting state "100 01".
    luna[1]->setValue(true);
    opzioni[0]->setValue(true);
    // Activates the window so the click can take focus, then clicks near the left edge at mid
    // height.
    auto clic = [](OptionButton* o) {
        QApplication::setActiveWindow(o->window());
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        QCoreApplication::processEvents();
    };
    // Encodes the outer values, a blank, then the inner values; "100 01" means Op0 and Luna1
    // chosen.
    auto scelte = [&] {
        std::string s;
        for (OptionButton* o : opzioni) s += o->Value() ? '1' : '0';
        s += ' ';
        for (OptionButton* o : luna) s += o->Value() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(scelte(), "100 01");
    clic(opzioni[1]);
    EXPECT_EQ(scelte(), "010 01");
    // A second click on the chosen option keeps it chosen and raises no Click, so clicks stays 1.
    clic(opzioni[1]);
    EXPECT_EQ(scelte(), "010 01");
    EXPECT_EQ(clicks, 1);
    clic(luna[0]);
    EXPECT_EQ(scelte(), "010 10");
    clic(luna[0]);
    EXPECT_EQ(scelte(), "010 10");
    opzioni[1]->setFocus();
    // Down moves the choice from Op1 to Op2 within the outer group and leaves the inner choice
    // alone.
    QTest::keyClick(opzioni[1], Qt::Key_Down);
    EXPECT_EQ(scelte(), "001 10");
    opzioni[2]->setValue(false);  // by code every option of a group may be false
    EXPECT_EQ(scelte(), "000 10");
    f.Hide();
}

TEST_F(ControlsTest, ListWithSimpleMultipleChoice) {
    // With MultiSelect 1, setSelected marks items independently. At least one Click per selection
    // is required, but the exact count is left open.
    f->List1->setMultiSelect(1);
    for (const char* s : {"Sole", "Luna", "Marte"}) f->List1->AddItem(s);
    f->List1->setSelected(0, true);
    f->List1->setSelected(2, true);
    EXPECT_EQ(f->List1->SelCount(), 2);
    EXPECT_TRUE(f->List1->Selected(2));
    EXPECT_FALSE(f->List1->Selected(1));
    EXPECT_GE(f->counts["List1_Click"], 2);
}

TEST_F(ControlsTest, MouseInTwipsAndPropertiesAsSet) {
    std::vector<double> down;
    // At the origin the label's own coordinates match the event point. Pixel (10,20) arrives as
    // 150,300 twips, 15 twips per pixel, with Button 1 for left and Shift 1 for Shift.
    f->Label1->Move(0, 0, 1500, 600);
    f->Label1->MouseDown = [&down](int Button, int Shift, double X, double Y) {
        down = {double(Button), double(Shift), X, Y};
    };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    QApplication::sendEvent(f->Label1, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(f->Label1, &release);
    EXPECT_EQ(down, (std::vector<double>{1, 1, 150, 300}));
    EXPECT_EQ(f->counts["Label1_Click"], 1);

    // Enabled and Visible read what was set on the control itself.
    f->Frame1->setEnabled(false);
    // In Qt the disabled frame disables its child, so isEnabled is false while Enabled still
    // reports true.
    EXPECT_TRUE(f->Text1->Enabled());
    EXPECT_FALSE(f->Text1->isEnabled());
    f->Text1->setVisible(false);
    EXPECT_FALSE(f->Text1->Visible());
    // Qt's isVisible would be false for a child of a hidden window; Visible is still true here.
    EXPECT_TRUE(f->Text2->Visible());  // the window is not shown, the box is

    // Caption keeps CR LF and the doubled ampersand as written. The shown text has one line break
    // and a single &, since && escapes Qt's mnemonic marker.
    f->Label1->setCaption("Riga 1\r\nRiga 2 &&");
    EXPECT_EQ(f->Label1->Caption(), "Riga 1\r\nRiga 2 &&");
    EXPECT_EQ(f->Label1->text(), "Riga 1\nRiga 2 &");
    f->Text1->setTag("Ok");
    EXPECT_EQ(f->Text1->Tag(), "Ok");
}

TEST_F(ControlsTest, MouseEventsComeBeforeTheClick) {
    CommandButton* b = new CommandButton(f->client(), "Command1");
    b->Move(0, 0, 1200, 375);
    std::vector<std::string> order;
    b->MouseDown = [&](int Button, int, double, double) { order.push_back("down " + std::to_string(Button)); };
    b->MouseUp = [&](int Button, int, double, double) { order.push_back("up " + std::to_string(Button)); };
    b->Click = [&] { order.push_back("click"); };
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &release);
    // The left button is reported as 1, and MouseDown and MouseUp both come before Click.
    EXPECT_EQ(order, (std::vector<std::string>{"down 1", "up 1", "click"}));

    // A list hears the mouse on its visible area too.
    f->List1->AddItem("TUTTI");
    int ups = 0;
    f->List1->MouseUp = [&](int Button, int, double, double) { ups += Button; };
    QMouseEvent release2(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // A scrolling list receives mouse events on its viewport, and the release sent there must
    // still reach List1's MouseUp.
    QApplication::sendEvent(f->List1->viewport(), &release2);
    EXPECT_EQ(ups, 1);
}

TEST_F(ControlsTest, MultiLineTextKeepsTheOldLineBreaks) {
    auto* memo = new MultiLineTextBox(f->client(), "txtMemo");
    int changes = 0;
    memo->Change = [&changes] { ++changes; };
    // Text keeps CR LF as written while the Qt document holds a plain LF. An identical rewrite
    // raises no Change (still 1), and a typed x raises one more (2) with CR LF kept.
    memo->setText("prima riga\r\nseconda riga");
    EXPECT_EQ(memo->Text(), "prima riga\r\nseconda riga");
    EXPECT_EQ(memo->toPlainText(), "prima riga\nseconda riga");
    memo->setText("prima riga\r\nseconda riga");
    EXPECT_EQ(changes, 1);
    memo->moveCursor(QTextCursor::End);
    typeText(memo, "x");
    EXPECT_EQ(memo->Text(), "prima riga\r\nseconda rigax");
    EXPECT_EQ(changes, 2);
}

// Tab and Shift+Tab leave a box of several lines for the next and the
// previous control, as they leave a line box, and type nothing into it.
TEST_F(ControlsTest, TabLeavesABoxOfSeveralLinesAsItLeavesALineBox) {
    auto* memo = new MultiLineTextBox(f->client(), "txtMemo");
    memo->setText("nota");
    // The tab order Text2, memo, Option1 fixes where Tab and Shift+Tab must land, instead of a tab
    // being typed into the box.
    QWidget::setTabOrder(f->Text2, memo);
    QWidget::setTabOrder(memo, f->Option1);
    f->Show();
    QApplication::setActiveWindow(f);
    memo->SetFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->Option1);
    memo->SetFocus();
    QTest::keyClick(memo, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), f->Text2);
    EXPECT_EQ(memo->Text(), "nota");
}

TEST_F(ControlsTest, MultiLineTextWrapsALongRunWithoutBlanksAnywhere) {
    // Qt's search for a place between words runs to the end of an unbroken
    // run at every line it wraps: a run of a megabyte would hold the window
    // for minutes. Such a text wraps anywhere; words wrap between words.
    auto* memo = new MultiLineTextBox(f->client(), "txtMemo");
    memo->Move(120, 120, 2400, 1020);
    f->Show();
    QString parole;
    while (parole.size() < 20000) parole += QStringLiteral("una nota di parole ");
    const QString lungo(5000, 'x');
    const QString misto = QStringLiteral("inizio ") + lungo + QStringLiteral(" fine");
    // Each case performs one write and names the wrap mode expected after it. Any long unbroken
    // run, whether set, mixed among words or pasted, switches to WrapAnywhere, and replacing it
    // with short text switches back.
    struct Caso {
        const char* what;
        std::function<void()> write;
        QTextOption::WrapMode mode;
    } casi[] = {
        {"words", [&] { memo->setText(parole); }, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a long run", [&] { memo->setText(lungo); }, QTextOption::WrapAnywhere},
        {"words again", [&] { memo->setText(QStringLiteral("breve")); }, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a long run among words", [&] { memo->setText(misto); }, QTextOption::WrapAnywhere},
        {"the run typed over", [&] { memo->selectAll(); typeText(memo, "ok"); },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"cleared", [&] { memo->setText(QString()); }, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a long run pasted",
         [&] {
             // Pasting goes through the system clipboard as a user's paste would; clearing it
             // afterwards keeps the long run out of later tests.
             QApplication::clipboard()->setText(lungo);
             memo->paste();
             QApplication::clipboard()->clear();
         },
         QTextOption::WrapAnywhere},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.what);
        c.write();
        // processEvents lets any deferred relayout or mode switch happen before the mode is read.
        QApplication::processEvents();
        EXPECT_EQ(memo->wordWrapMode(), c.mode);
    }
    // The run is kept whole and shown over many lines of the box's width.
    memo->setText(lungo);
    QApplication::processEvents();
    EXPECT_EQ(memo->Text(), lungo);
    // More than 10 lines in the first block's layout shows the 5000-character run really wraps
    // inside the 2400-twip box.
    const QTextLayout* righe = memo->document()->firstBlock().layout();
    ASSERT_NE(righe, nullptr);
    EXPECT_GT(righe->lineCount(), 10);
}

TEST_F(ControlsTest, TypingInAComboBoxChangesItsText) {
    f->Combo2->AddItem("Roma");
    // Typing goes to the combo's line edit. P and a each raise Change (2), and no item matches
    // "Pa", so ListIndex stays -1.
    typeText(f->Combo2->lineEdit(), "Pa");
    EXPECT_EQ(f->Combo2->Text(), "Pa");
    EXPECT_EQ(f->counts["Combo2_Change"], 2);
    EXPECT_EQ(f->Combo2->ListIndex(), -1);
    f->Combo2->Clear();
    EXPECT_EQ(f->Combo2->Text(), "");
    EXPECT_EQ(f->Combo2->ListCount(), 0);
}

// These colour numbers hold red in the low byte, so 0xFF is pure red and 0xFFFFC0 is R 192, G 255,
// B 255. System colour constants resolve to the application palette's roles.
TEST(VbColor, ColourNumbersConvertBothWays) {
    EXPECT_EQ(qtColor(0xFF), QColor(255, 0, 0));
    EXPECT_EQ(qtColor(vbBlue), QColor(0, 0, 255));
    EXPECT_EQ(qtColor(0xFFFFC0), QColor(192, 255, 255));
    EXPECT_EQ(RGB(192, 255, 255), 0xFFFFC0u);
    EXPECT_EQ(vbColor(QColor(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(qtColor(vbButtonFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(qtColor(vbInfoBackground), QApplication::palette().color(QPalette::ToolTipBase));
    // A parentless box on the stack is enough for the colour properties; a red foreground lands in
    // the Text role of its palette.
    TextBox box(nullptr);
    box.setBackColor(vbButtonFace);
    EXPECT_EQ(box.BackColor(), vbButtonFace);  // the system colour number is kept
    box.setForeColor(vbRed);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(255, 0, 0));
}
