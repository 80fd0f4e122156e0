/*
 * Builds one window with one of every control and checks how those controls look and behave: where
 * the status bar and tool bar sit, the picture box's drawing, tool bar and tab events, a
 * self-stopping timer and a line's bounds. The constructor lays out every control in twips, and
 * the ON_EVENT lines tie the Timer, Click and ClickPulsante events to private handlers. Those
 * handlers only record into ticks, tabsLeft and buttons, which the tests then read. Each test
 * fetches the window through forms::get, and TearDown unloads every form after each test.
 */
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QPainter>
#include <gtest/gtest.h>

#include "fixtures/FormsCleanup.h"
#include "2_platform/Controls.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::unloadAllForms;

namespace {

// Returns a 16 by 16 pixmap of one flat colour, used as the image list's pictures.
QPixmap swatch(QColor c) {
    QPixmap p(16, 16);
    p.fill(c);
    return p;
}

// A window with one of every control, as a window class is written.
class frmDemo : public Form {
public:
    frmDemo() {
        setCaption("Vek - Prova dei controlli");
        mnuFile = addMenu("mnuFile", "&File");
        mnuFileLuna = addMenu("mnuFileLuna", "&Luna", mnuFile);
        mnuFileLunaGeo = addMenu("mnuFileLunaGeo", "&Geocentrica", mnuFileLuna);
        addMenu("mnuFileSp", "-", mnuFile);
        mnuFileEsci = addMenu("mnuFileEsci", "&Esci", mnuFile);
        addMenu("mnuAbout", "&About");
        setClientSize(9000, 6600);

        ImageList1 = new ImageList(this, "ImageList1");
        ImageList1->Add(swatch(Qt::darkBlue));
        ImageList1->Add(swatch(Qt::red), "UnSec");
        ImageList1->Add(swatch(Qt::darkGreen), "UnMin");
        setIcon(ImageList1->ListImage(1));
        Toolbar1 = new Toolbar(client(), "Toolbar1");
        Toolbar1->setImageList(ImageList1);
        for (const char* k : {"UnSec", "UnMin"}) {
            ToolbarButton& b = Toolbar1->AddButton(k);
            // The key is passed as a QString, so each button finds its picture by the key given to
            // ImageList1->Add, not by an index.
            b.setImage(QString(k));
            b.setToolTipText(k);
        }
        Toolbar1->AddButton("sep", tbrSeparator);
        // A placeholder leaves a 1500-twip gap in the button row; txtTempi and UpDown1 are then
        // placed on the tool bar by hand, at left 1200 and 1920.
        Toolbar1->AddButton("spazio", tbrPlaceholder).setWidth(1500);
        txtTempi = new TextBox(Toolbar1, "txtTempi");
        txtTempi->Move(1200, 45, 700, 315);
        txtTempi->setText("1");
        UpDown1 = new UpDown(Toolbar1, "UpDown1");
        UpDown1->Move(1920, 30, 255, 345);

        Frame1 = new Frame(client(), "Frame1");
        Frame1->setCaption("Data di Nascita");
        Frame1->Move(120, 540, 3600, 1500);
        Label3 = new Label(Frame1, "Label3");
        Label3->setCaption("   Day   Mese   Anno");
        Label3->Move(120, 270, 3000, 255);
        Text3 = new TextBox(Frame1, "Text3");
        Text3->Move(120, 540, 600, 315);
        Text3->setText("14");
        Text4 = new TextBox(Frame1, "Text4");
        Text4->Move(780, 540, 600, 315);
        Text4->setText("7");
        Text5 = new TextBox(Frame1, "Text5");
        Text5->Move(1440, 540, 900, 315);
        Text5->setText("1969");
        chkSolare = new CheckBox(Frame1, "chkSolare");
        chkSolare->setCaption("LMT");
        chkSolare->Move(120, 1000, 900, 300);
        chkSolare->setValue(vbChecked);
        cmdCalcola = new CommandButton(Frame1, "cmdCalcola");
        cmdCalcola->setCaption("Ca&lcola");
        cmdCalcola->Move(1440, 960, 1200, 375);
        cmdCalcola->setDefault(true);

        List3 = new ListBox(client(), "List3");
        List3->Move(3900, 600, 2400, 1000);
        for (const char* s : {"GRADI Sessagesimali", "ORE    Sessagesimali", "GRADI Decimali     ", "ORE    Decimali     "})
            List3->AddItem(s);
        List3->setListIndex(0);
        Combo1 = new ComboBox(client(), "Combo1", 2);
        Combo1->Move(3900, 1700, 2400, 315);
        for (const char* s : {"TROPICO", "Fagan Bradley (Sideral)"}) Combo1->AddItem(s);
        Combo1->setListIndex(0);
        Option1 = new OptionButton(client(), "Option1");
        Option1->setCaption("per Nazioni");
        Option1->Move(6500, 600, 1800, 300);
        Option2 = new OptionButton(client(), "Option2");
        Option2->setCaption("per City");
        Option2->Move(6500, 930, 1800, 300);
        Option2->setValue(true);
        Command1 = new CommandButton(client(), "Command1");
        // The caption "5" is a Marlett glyph, but DemoWindowLooksRight expects the button's text
        // to read U+25B2, so the control turns that caption into the Unicode character.
        Command1->setFontName("Marlett");
        Command1->setCaption("5");
        Command1->Move(6500, 1350, 420, 435);
        Command1->setToolTipText("Ruota in senso Orario");

        // Tabs are numbered from 0 here, and Text29 lives on page 0 rather than on the tab control
        // itself.
        SSTab1 = new SSTab(client(), "SSTab1", 3);
        SSTab1->Move(120, 2160, 4200, 2100);
        SSTab1->setTabCaption(0, " City / Nazione");
        SSTab1->setTabCaption(1, "Delete City ");
        SSTab1->setTabCaption(2, "Fuso / Estive ");
        Text29 = new TextBox(SSTab1->page(0), "Text29");
        Text29->Move(120, 120, 2000, 315);
        Text29->setText("Italy");

        Picture1 = new PictureBox(client(), "Picture1");
        Picture1->Move(4500, 2160, 4300, 2100);
        Picture1->setBackColor(vbBlack);
        Picture1->setBorderStyle(1);
        {
            // The painter is scoped in its own block so it finishes with the surface before more
            // controls are added. The circle's top centre is at x 600+900=1500 twips and y 150,
            // which is the point DemoWindowLooksRight samples one pixel below.
            QPainter p(&Picture1->surface());
            p.setPen(qtColor(vbYellow));
            p.drawEllipse(twipsRect(600, 150, 1800, 1800));
        }
        Label38 = new Label(Picture1, "Label38");
        Label38->setCaption("Luna GeoCentrica");
        Label38->setForeColor(0xFFFFC0);
        Label38->setBackStyle(0);
        Label38->Move(2500, 240, 1600, 300);
        Line1 = new Line(client(), "Line1");
        Line1->setPoints(120, 4450, 8800, 4450);

        lbHelp = new Label(client(), "lbHelp");
        lbHelp->Move(120, 4600, 8700, 900);
        lbHelp->setBackColor(vbInfoBackground);
        lbHelp->setBackStyle(1);
        lbHelp->setCaption("Riga uno del testo di aiuto\r\nRiga due: accenti àèìòù");

        // Panels are numbered from 1 to 3, and asking for Panels(4) throws std::out_of_range.
        StatusBar1 = new StatusBar(client(), "StatusBar1", 3);
        StatusBar1->Panels(1).setText(" City ");
        StatusBar1->Panels(1).setAutoSize(sbrContents);
        StatusBar1->Panels(2).setAutoSize(sbrContents);
        StatusBar1->Panels(2).setText("Fuso trovato");
        StatusBar1->Panels(3).setAutoSize(sbrSpring);
        StatusBar1->Panels(3).setText("(ON) = Ontario ");

        // The timer is parented to the window rather than to client(). It starts disabled, so it
        // ticks only once a test enables it.
        Timer1 = new TimerControl(this, "Timer1");
        Timer1->setEnabled(false);
        Timer1->setInterval(20);
        // Each ON_EVENT pairs a control's event with the private handler named control_event
        // below.
        ON_EVENT(Timer1, Timer);
        ON_EVENT(SSTab1, Click);
        ON_EVENT(Toolbar1, ClickPulsante);
    }

    MenuItem *mnuFile, *mnuFileLuna, *mnuFileLunaGeo, *mnuFileEsci;
    ImageList* ImageList1;
    Toolbar* Toolbar1;
    TextBox* txtTempi;
    UpDown* UpDown1;
    Frame* Frame1;
    Label* Label3;
    TextBox *Text3, *Text4, *Text5, *Text29;
    CheckBox* chkSolare;
    CommandButton *cmdCalcola, *Command1;
    ListBox* List3;
    ComboBox* Combo1;
    OptionButton *Option1, *Option2;
    SSTab* SSTab1;
    PictureBox* Picture1;
    Label *Label38, *lbHelp;
    Line* Line1;
    StatusBar* StatusBar1;
    TimerControl* Timer1;

    int ticks = 0;
    std::vector<int> tabsLeft;
    std::vector<std::string> buttons;

private:
    void Timer1_Timer() {
        // The timer turns itself off on the third tick, and the timer test relies on no tick
        // arriving after that.
        if (++ticks == 3) Timer1->setEnabled(false);
    }
    // PreviousTab is the tab being left, so tabsLeft lists the tabs in the order they were left.
    void SSTab1_Click(int PreviousTab) { tabsLeft.push_back(PreviousTab); }
    void Toolbar1_ClickPulsante(ToolbarButton& Button) { buttons.push_back(Button.Key().toStdString()); }
};

class MoreControls : public ::testing::Test {
protected:
    void TearDown() override {
        unloadAllForms();
    }
};

}  // namespace

TEST_F(MoreControls, DemoWindowLooksRight) {
    frmDemo& f = forms::get<frmDemo>();
    f.Show();
    QCoreApplication::processEvents();
    const QImage shot = f.grab().toImage();
    // The grabbed window is exactly as wide as the 9000-twip client area.
    EXPECT_EQ(shot.width(), twipsToPixels(9000));
    keepShot(shot, "platform_demo_form.png");
    // The status bar lies along the bottom of the client area, the tool bar along its top.
    EXPECT_EQ(f.StatusBar1->geometry().bottom(), f.client()->height() - 1);
    EXPECT_EQ(f.StatusBar1->width(), f.client()->width());
    EXPECT_EQ(f.Toolbar1->geometry().top(), 0);
    // The picture box keeps its drawing: its centre pixel is black, the circle yellow.
    const QImage pic = f.Picture1->snapshot();
    EXPECT_EQ(pic.pixelColor(twipsToPixels(1500), twipsToPixels(150) + 1), QColor(255, 255, 0));
    // The window holds no test for the centre pixel that the comment above names; only the
    // circle's yellow is checked.
    EXPECT_EQ(f.Command1->text(), QString(QChar(0x25B2)));
}

TEST_F(MoreControls, StatusBarPanelsToolbarAndTabs) {
    frmDemo& f = forms::get<frmDemo>();
    EXPECT_EQ(f.StatusBar1->PanelCount(), 3);
    // An empty panel text is kept as it is and reads back as empty.
    f.StatusBar1->Panels(2).setText("");
    EXPECT_EQ(f.StatusBar1->Panels(2).Text(), "");
    EXPECT_THROW(f.StatusBar1->Panels(4), std::out_of_range);

    EXPECT_EQ(f.Toolbar1->Buttons("UnMin").Index(), 2);
    // Buttons are numbered from 1, so Buttons(2) is "UnMin" and Buttons(1) is "UnSec". The
    // separator and placeholder are 3 and 4.
    f.Toolbar1->Buttons(2).click();
    f.Toolbar1->Buttons("UnSec").click();
    EXPECT_EQ(f.buttons, (std::vector<std::string>{"UnMin", "UnSec"}));
    f.Toolbar1->Buttons("UnSec").setTag("x");
    f.Toolbar1->Buttons("UnSec").setValue(tbrPressed);
    EXPECT_EQ(f.Toolbar1->Buttons(1).Value(), tbrPressed);
    EXPECT_EQ(f.Toolbar1->Buttons(1).Tag(), "x");

    // The first setTab(2) leaves tab 0 and logs 0. The repeated setTab(2) changes nothing and logs
    // nothing. setCurrentIndex(0) then leaves tab 2 and logs 2, which gives {0, 2}.
    f.SSTab1->setTab(2);
    f.SSTab1->setTab(2);
    f.SSTab1->setCurrentIndex(0);  // as the user's click
    EXPECT_EQ(f.tabsLeft, (std::vector<int>{0, 2}));
    EXPECT_EQ(f.SSTab1->tabText(1), "Delete City ");
    EXPECT_EQ(f.Text29->parentWidget(), f.SSTab1->page(0));
}

TEST_F(MoreControls, TimerFiresOnTheEventLoopAndStopsWithItsWindow) {
    frmDemo& f = forms::get<frmDemo>();
    f.Timer1->setEnabled(true);
    // Its handler stops it at the third tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ticks >= 3; }, 30000));
    EXPECT_EQ(f.ticks, 3);
    EXPECT_FALSE(f.Timer1->Enabled());

    // The timer is started again so that Unload has a running timer to stop.
    f.Timer1->setEnabled(true);
    EXPECT_TRUE(f.Timer1->isRunning());
    TimerControl* t = f.Timer1;
    Unload(f);
    EXPECT_FALSE(t->isRunning());  // an unloaded window's timer fires no more
}

TEST_F(MoreControls, LineStandsWhereItIsSet) {
    frmDemo& f = forms::get<frmDemo>();
    // Line1 runs from x 120 to x 8800 at y 4450, so the point at x 4000 lies on it. Being
    // transparent for mouse events, it passes clicks on to whatever lies beneath.
    EXPECT_TRUE(f.Line1->geometry().contains(QPoint(twipsToPixels(4000), twipsToPixels(4450))));
    EXPECT_TRUE(f.Line1->testAttribute(Qt::WA_TransparentForMouseEvents));
    // For a diagonal from (0, 0) to (1500, 1500), the geometry is the bounding box from the
    // top-left corner, so points inside the square are contained.
    f.Line1->setPoints(0, 0, 1500, 1500);
    EXPECT_TRUE(f.Line1->geometry().contains(QPoint(0, 0)));
    EXPECT_TRUE(f.Line1->geometry().contains(QPoint(100, 100)));
}
