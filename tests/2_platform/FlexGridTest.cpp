#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "2_platform/Controls.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;

namespace {
class frmGriglia : public Form {
public:
    frmGriglia() {
        setCaption("Vek - Posizioni");
        setClientSize(4000, 3000);
        MSFlexGrid1 = new FlexGrid(client(), "MSFlexGrid1");
        MSFlexGrid1->Move(0, 0, 4000, 3000);
        MSFlexGrid1->setRows(4);
        MSFlexGrid1->setCols(3);
        MSFlexGrid1->setFormatString("<Pianeta|^Segno|>Gradi;|Sole|Luna|Mercurio");
        MSFlexGrid1->setTextMatrix(1, 1, "Ariete");
        MSFlexGrid1->setTextMatrix(1, 2, "10,5");
        MSFlexGrid1->setTextMatrix(2, 2, "3,25");
        ON_EVENT(MSFlexGrid1, PremiMouse);
    }
    FlexGrid* MSFlexGrid1;
    std::vector<int> presses;

private:
    void MSFlexGrid1_PremiMouse(int Button, int, double, double) {
        if (Button == vbLeftButton && MSFlexGrid1->MouseCol() == 0 && MSFlexGrid1->MouseRow() != 0)
            presses.push_back(MSFlexGrid1->MouseRow());
    }
};
}  // namespace

TEST(FlexGrid, FormatStringCellsAndTheCellUnderTheMouse) {
    frmGriglia& f = forms::get<frmGriglia>();
    FlexGrid* g = f.MSFlexGrid1;
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 0), "Pianeta");
    EXPECT_EQ(g->TextMatrix(0, 1), "Segno");
    EXPECT_EQ(g->TextMatrix(2, 0), "Luna");
    EXPECT_EQ(g->TextMatrix(3, 0), "Mercurio");
    EXPECT_EQ(g->ColAlignment(2), flexAlignRightCenter);
    EXPECT_EQ(g->ColAlignment(1), flexAlignCenterCenter);
    g->setColWidth(1, 1500);
    EXPECT_DOUBLE_EQ(g->ColWidth(1), 1500);
    g->setRow(2);
    g->setCol(1);
    g->setText("Toro");
    EXPECT_EQ(g->TextMatrix(2, 1), "Toro");
    // The current cell is painted as chosen, unless the grid never highlights.
    EXPECT_EQ(g->selectedItems(), QList<QTableWidgetItem*>{g->item(2, 1)});
    g->setHighLight(flexHighlightNever);
    EXPECT_TRUE(g->selectedItems().isEmpty());
    g->setRow(3);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_TRUE(g->selectedItems().isEmpty());
    g->setHighLight(flexHighlightAlways);
    EXPECT_EQ(g->selectedItems(), QList<QTableWidgetItem*>{g->item(3, 1)});
    g->setRow(2);

    f.Show();
    QCoreApplication::processEvents();
    const QImage shot = f.grab().toImage();
    keepShot(shot, "platform_flexgrid.png");

    // A press on the row header of "Luna".
    const QRect r = g->visualItemRect(g->item(2, 0));
    const QPointF at = r.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &release);
    EXPECT_EQ(f.presses, std::vector<int>{2});
    EXPECT_EQ(g->MouseRow(), 2);
    EXPECT_EQ(g->MouseCol(), 0);

    g->Clear();
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    EXPECT_EQ(g->Rows(), 4);
    Unload(f);
}

// Cells and labels in the sign and body font show the symbols its letters
// drew; the program reads back the letters it wrote, whether the font is
// set before or after the text.
TEST(FlexGrid, SymbolFontCellsAndLabelsShowTheSymbolsAndKeepTheLetters) {
    Form f;
    FlexGrid* g = new FlexGrid(f.client(), "MSFlexGrid1");
    g->setRows(2);
    g->setCols(2);
    g->setTextMatrix(0, 0, "P");
    g->setFontName("Bookshelf Symbol 3");
    g->setTextMatrix(1, 1, "b     Ta");
    EXPECT_EQ(g->TextMatrix(0, 0), "P");
    EXPECT_EQ(g->TextMatrix(1, 1), "b     Ta");
    EXPECT_EQ(g->item(0, 0)->text(), QString(QChar(0x264C)));
    EXPECT_EQ(g->item(1, 1)->text(), QString(QChar(0x2652)) + "     *" + QChar(0x2651));
    g->setFontName("MS Sans Serif");
    EXPECT_EQ(g->item(1, 1)->text(), "b     Ta");

    Label* l = new Label(f.client(), "Label1");
    l->setCaption("C_");
    EXPECT_EQ(l->text(), "C_");
    l->setFontName("Bookshelf Symbol 3");
    EXPECT_EQ(l->Caption(), "C_");
    EXPECT_EQ(l->text(), QString(QChar(0x2609)) + QChar(0x263D));
}

TEST(FlexGrid, TheHeadingsComeBackInSightWhenTheViewMustMoveUp) {
    frmGriglia& f = forms::get<frmGriglia>();
    FlexGrid* g = f.MSFlexGrid1;
    g->setRows(40);
    f.Show();
    QCoreApplication::processEvents();
    ASSERT_LT(g->rowAt(g->viewport()->height() - 1), 39);  // the rows run past the view

    // Down to the last row, then back to row 1: the heading row shows.
    g->setRow(39);
    EXPECT_GT(g->rowAt(0), 0);
    g->setRow(1);
    EXPECT_EQ(g->rowAt(0), 0);
    EXPECT_EQ(g->Row(), 1);

    // A cell already in sight is made current where it stands: a click on
    // a row the user scrolled to moves nothing.
    g->verticalScrollBar()->setValue(5);
    const int primaRiga = g->rowAt(0);
    ASSERT_GT(primaRiga, 0);
    const QRect cella = g->visualItemRect(g->item(primaRiga + 2, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
    EXPECT_EQ(g->Row(), primaRiga + 2);
    EXPECT_EQ(g->rowAt(0), primaRiga);
    Unload(f);
}

// Tab and Shift+Tab go to the next and the previous control, leaving the
// current cell where it was; the arrows move between cells.
TEST(FlexGrid, TabPassesToTheNextControlAndTheArrowsMoveTheCell) {
    frmGriglia& f = forms::get<frmGriglia>();
    FlexGrid* g = f.MSFlexGrid1;
    auto* prima = new TextBox(f.client(), "Text1");
    auto* dopo = new TextBox(f.client(), "Text2");
    QWidget::setTabOrder(prima, g);
    QWidget::setTabOrder(g, dopo);
    f.Show();
    QApplication::setActiveWindow(&f);
    g->setRow(1);
    g->setCol(1);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dopo);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), prima);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->Col(), 2);
    f.Unload();
}
