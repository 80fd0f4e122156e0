#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/UserClick.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/CommandButton.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"
#include "2_platform/FlexGrid.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/QtUi.h"
#include "2_platform/TextBox.h"
#include "2_platform/Toolbar.h"

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::flushDeletes;
using orvandi::testing::ModalDriver;
using orvandi::testing::unloadAllForms;

namespace {

int g_alive = 0;
bool g_confirmed = false;

class frmProva : public Form {
public:
    frmProva() {
        ++g_alive;
        setCaption("Prova");
        setClientSize(4000, 2000);
        Text1 = new TextBox(client(), "Text1");
        Text1->Move(120, 120, 2400, 315);
        cmdOk = new CommandButton(client(), "cmdOk");
        cmdOk->setCaption("&Ok");
        cmdOk->Move(120, 600, 1200, 375);
        cmdApri = new CommandButton(client(), "cmdApri");
        cmdApri->setCaption("&Apri");
        cmdApri->Move(1440, 600, 1200, 375);
        ON_EVENT(cmdOk, Click);
        ON_EVENT(cmdApri, Click);
    }
    ~frmProva() override { --g_alive; }

    TextBox* Text1;
    CommandButton* cmdOk;
    CommandButton* cmdApri;
    int loads = 0;
    int queries = 0;
    bool refuseCloseBox = false;
    std::function<void()> onApri;

protected:
    void Form_Load() override { ++loads; }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        ++queries;
        if (refuseCloseBox && UnloadMode == vbFormControlMenu) Cancel = 1;
    }

private:
    void cmdOk_Click() {
        g_confirmed = Text1->Text() == "Padova";
        Unload(*this);
    }
    void cmdApri_Click() {
        if (onApri) onApri();
    }
};

class frmSecondo : public Form {
public:
    frmSecondo() {
        setCaption("Secondo");
        cmdEsci = new CommandButton(client(), "cmdEsci");
        ON_EVENT(cmdEsci, Click);
    }
    CommandButton* cmdEsci;
    std::vector<std::string> log;

private:
    void cmdEsci_Click() { Hide(); }
};

// Unloads itself while loading when nothing was chosen, as a window whose
// opening asks a question first.
class frmScelta : public Form {
public:
    static inline bool scelto = false;

protected:
    void Form_Load() override {
        if (!scelto) Unload();
    }
};

// A window with a tool bar in a row of its own above its drawing.
class frmBarra : public Form {
public:
    frmBarra() {
        setCaption("Barra");
        addMenu("mnuFile", "&File");
        setClientSize(6000, 3000);
        Toolbar1 = new Toolbar(client(), "Toolbar1");
        Toolbar1->AddButton("Uno");
        Toolbar1->setVisible(false);
        Text1 = new TextBox(client(), "Text1");
        Text1->Move(0, 0, 1500, 315);
        placeAboveClient(Toolbar1);
    }
    Toolbar* Toolbar1;
    TextBox* Text1;
};

// A window whose tool bar shows with it, as the double wheel's: the bar
// makes the window fit itself while the window is being shown, before the
// window's own show does.
class frmBarraConLaFinestra : public Form {
public:
    frmBarraConLaFinestra() {
        setCaption("Barra con la finestra");
        setClientSize(6000, 3000);
        Toolbar1 = new Toolbar(client(), "Toolbar1");
        Toolbar1->AddButton("Uno");
        placeAboveClient(Toolbar1);
    }
    Toolbar* Toolbar1;
};

class FormTest : public ::testing::Test {
protected:
    void TearDown() override {
        unloadAllForms();
    }
};

}  // namespace

TEST_F(FormTest, LoadsOnFirstUseAndUnloadGivesAFreshInstance) {
    EXPECT_FALSE(forms::isLoaded<frmProva>());
    frmProva& first = forms::get<frmProva>();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(&forms::get<frmProva>(), &first);
    EXPECT_EQ(first.loads, 1);
    EXPECT_FALSE(first.Visible());  // loaded, not shown

    first.Text1->setText("cambiato");
    first.Show();
    EXPECT_TRUE(first.Visible());
    EXPECT_TRUE(Unload(first));
    EXPECT_FALSE(forms::isLoaded<frmProva>());
    EXPECT_FALSE(first.isVisible());
    flushDeletes();
    EXPECT_EQ(g_alive, 0);

    frmProva& second = forms::get<frmProva>();
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.Text1->Text(), "");
    EXPECT_EQ(second.Caption(), "Prova");
}

TEST_F(FormTest, CloseBoxRunsQueryUnloadWhichMayCancel) {
    frmProva& f = forms::get<frmProva>();
    f.refuseCloseBox = true;
    f.Show();
    f.close();  // the close box
    EXPECT_EQ(f.queries, 1);
    EXPECT_TRUE(forms::isLoaded<frmProva>());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.Unload());  // from code it goes through
    EXPECT_EQ(f.queries, 2);
    EXPECT_FALSE(forms::isLoaded<frmProva>());
}

// Unloaded for another reason while its close box's handler waits for an
// answer (the program ending while the handler's box is up): the window
// goes once, whatever the handler then decides.
TEST_F(FormTest, AWindowUnloadedWhileItsCloseHandlerWaitsGoesOnce) {
    class frmAttesa : public Form {
    public:
        std::vector<int> motivi;
        int scaricamenti = 0;

    protected:
        void Form_QueryUnload(int& Cancel, int UnloadMode) override {
            motivi.push_back(UnloadMode);
            // The close box's answer (let it go) comes after the end has
            // unloaded it.
            (void)Cancel;
            if (UnloadMode == vbFormControlMenu) Unload(vbAppWindows);
        }
        void Form_Unload(int&) override { ++scaricamenti; }
    };
    frmAttesa& f = forms::get<frmAttesa>();
    f.Show();
    f.close();
    EXPECT_FALSE(forms::isLoaded<frmAttesa>());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.motivi, (std::vector<int>{vbFormControlMenu, vbAppWindows}));
    EXPECT_EQ(f.scaricamenti, 1);
}

TEST_F(FormTest, ModalWindowDrivenByTheTest) {
    ModalDriver driver;
    g_confirmed = false;
    driver.whenShown<frmProva>([](frmProva& f) {
        EXPECT_TRUE(f.isShownModal());
        EXPECT_TRUE(f.isVisible());
        f.Text1->setText("Padova");
        f.cmdOk->click();
    });
    forms::get<frmProva>().Show(vbModal);  // returns once cmdOk has unloaded it
    EXPECT_TRUE(g_confirmed);
    EXPECT_FALSE(forms::isLoaded<frmProva>());
    EXPECT_EQ(driver.windowsDriven(), 1);
}

TEST_F(FormTest, NestedModalWindowsAndHideEndsTheLoop) {
    ModalDriver driver;
    std::vector<std::string> order;
    driver.whenShown<frmProva>([&](frmProva& f) {
        f.onApri = [&] {
            forms::get<frmSecondo>().Show(vbModal);
            order.push_back("secondo chiuso");
        };
        f.cmdApri->click();
        order.push_back("prova chiude");
        f.Hide();
    });
    driver.whenShown<frmSecondo>([&](frmSecondo& s) {
        order.push_back("secondo aperto");
        s.cmdEsci->click();  // only hides: the window stays loaded
    });
    forms::get<frmProva>().Show(vbModal);
    EXPECT_EQ(order, (std::vector<std::string>{"secondo aperto", "secondo chiuso", "prova chiude"}));
    EXPECT_TRUE(forms::isLoaded<frmProva>());
    EXPECT_TRUE(forms::isLoaded<frmSecondo>());
    EXPECT_FALSE(forms::get<frmProva>().isShownModal());
}

TEST_F(FormTest, UnexpectedModalWindowFailsInsteadOfWaiting) {
    EXPECT_NONFATAL_FAILURE(forms::get<frmSecondo>().Show(vbModal), "without a ModalDriver");
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.whenShown<frmSecondo>([](frmSecondo&) {});  // leaves it open
            forms::get<frmSecondo>().Show(vbModal);
        },
        "left the modal window");
}

TEST_F(FormTest, UnloadAllFromAHandlerLetsTheHandlerFinish) {
    frmProva& f = forms::get<frmProva>();
    forms::get<frmSecondo>().Show();
    f.Show();
    bool finished = false;
    f.onApri = [&f, &finished] {
        EXPECT_TRUE(forms::unloadAll());
        // The handler goes on after its own window was unloaded.
        f.Text1->setText("ancora vivo");
        forms::get<frmSecondo>().Show();
        finished = true;
    };
    f.cmdApri->click();
    EXPECT_TRUE(finished);
    ASSERT_EQ(forms::loaded().size(), 1u);
    EXPECT_NE(dynamic_cast<frmSecondo*>(forms::loaded()[0]), nullptr);
    flushDeletes();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(FormTest, WindowThatUnloadsWhileLoadingIsNotShown) {
    frmScelta::scelto = false;
    EXPECT_FALSE(forms::get<frmScelta>().Show());  // the old "object unloaded" condition
    EXPECT_FALSE(forms::isLoaded<frmScelta>());
    frmScelta::scelto = true;
    EXPECT_TRUE(forms::get<frmScelta>().Show());
    EXPECT_TRUE(forms::get<frmScelta>().Visible());
}

TEST_F(FormTest, GeometryInTwips) {
    EXPECT_EQ(twipsToPixels(1440), 96);
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
    EXPECT_DOUBLE_EQ(pixelsToTwips(96), 1440);
    frmProva& f = forms::get<frmProva>();
    EXPECT_EQ(f.Text1->geometry(), QRect(8, 8, 160, 21));
    EXPECT_DOUBLE_EQ(f.Text1->Left(), 120);
    EXPECT_DOUBLE_EQ(f.Text1->Width(), 2400);
    f.Text1->setTop(450);
    EXPECT_DOUBLE_EQ(f.Text1->Top(), 450);
    f.setClientSize(9735, 6615);
    EXPECT_EQ(f.client()->size(), QSize(649, 441));
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 9735);
    MenuItem* file = f.addMenu("mnuFile", "&File");
    f.addMenu("mnuFileEsci", "&Esci", file);
    f.setClientSize(9735, 6615);  // the menu bar sits above the client area
    f.Show();
    EXPECT_EQ(f.client()->size(), QSize(649, 441));
    EXPECT_GT(f.Height(), f.ScaleHeight());
}

TEST_F(FormTest, MenuItemsClickAndKeepTheirCheckMark) {
    frmProva& f = forms::get<frmProva>();
    MenuItem* ord = f.addMenu("mnuFilOrd", "Db O&rdinamento");
    MenuItem* c = f.addMenu("mnuFilOrdC", "&City", ord);
    MenuItem* sep = f.addMenu("mnuFilOrdSpc", "-", ord);
    int clicks = 0;
    c->Click = [&] { ++clicks; };
    c->setChecked(true);
    c->action()->trigger();  // the user chooses it
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(c->Checked());
    EXPECT_TRUE(c->action()->isChecked());
    c->action()->setEnabled(false);
    c->click();  // a disabled item cannot be chosen
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_EQ(c->Caption(), "&City");
}

TEST_F(FormTest, ASeparatorIsALineWithoutText) {
    frmProva& f = forms::get<frmProva>();
    MenuItem* file = f.addMenu("mnuFile", "&File");
    MenuItem* sep = f.addMenu("mnuFileSp", "-", file);
    MenuItem* item = f.addMenu("mnuFileEsci", "&Esci", file);
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_EQ(sep->action()->text(), "");
    EXPECT_EQ(sep->Caption(), "-");
    // A caption that changes turns the line into an item and back.
    sep->setCaption("&Stampe");
    EXPECT_FALSE(sep->isSeparator());
    EXPECT_EQ(sep->action()->text(), "&Stampe");
    sep->setCaption("-");
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_EQ(sep->action()->text(), "");
    EXPECT_EQ(item->action()->text(), "&Esci");
}

TEST_F(FormTest, ABarAboveTheClientAreaTakesARowOfItsOwn) {
    frmBarra& f = forms::get<frmBarra>();
    const QSize cliente(twipsToPixels(6000), twipsToPixels(3000));
    EXPECT_EQ(f.client()->size(), cliente);
    const int alta = f.height();
    // Shown, hidden, shown again: the client area keeps its size and stays
    // below the bar, whose row the window adds to its height.
    for (bool visibile : {true, false, true}) {
        f.Toolbar1->setVisible(visibile);
        if (visibile) f.Show();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Toolbar1->Visible(), visibile);
        EXPECT_EQ(f.client()->size(), cliente) << visibile;
        EXPECT_DOUBLE_EQ(f.ScaleHeight(), 3000);
        const QRect barra(f.Toolbar1->mapTo(&f, QPoint(0, 0)), f.Toolbar1->size());
        const QRect area(f.client()->mapTo(&f, QPoint(0, 0)), f.client()->size());
        if (visibile) {
            EXPECT_EQ(f.height(), alta + f.Toolbar1->height());
            EXPECT_EQ(barra.bottom() + 1, area.top());
            EXPECT_EQ(barra.width(), area.width());
        } else {
            EXPECT_EQ(f.height(), alta);
        }
    }
    // The controls of the client area stay where they were placed on it.
    EXPECT_EQ(f.Text1->parentWidget(), f.client());
    EXPECT_DOUBLE_EQ(f.Text1->Top(), 0);
    // A new client size counts the bar's row too.
    f.setClientSize(7200, 3600);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 3600);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 7200);
}

// A window larger than its screen opens as large as the screen's available
// area, its frame within it, and its client area scrolls: the client area
// keeps its size and the controls their places, and a control beyond the
// view comes into it when Tab reaches it. With a bar above the client area
// too, shown or hidden.
TEST_F(FormTest, AWindowLargerThanTheScreenFitsItAndScrollsItsClientArea) {
    for (bool barra : {false, true}) {
        SCOPED_TRACE(barra ? "with a bar" : "plain");
        Form& f = barra ? static_cast<Form&>(forms::get<frmBarra>()) : forms::get<frmProva>();
        const QRect area = QApplication::primaryScreen()->availableGeometry();
        const double larga = pixelsToTwips(area.width() + 300), alta = pixelsToTwips(area.height() + 200);
        f.setClientSize(larga, alta);
        auto* inizio = new TextBox(f.client(), "Inizio");
        inizio->Move(120, 120, 1200, 300);
        auto* angolo = new TextBox(f.client(), "Angolo");
        angolo->Move(larga - 1500, alta - 450, 1200, 300);
        if (barra) static_cast<frmBarra&>(f).Toolbar1->setVisible(true);
        f.Show();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(f.frameGeometry())) << f.frameGeometry().width() << "x" << f.frameGeometry().height();
        EXPECT_DOUBLE_EQ(f.ScaleWidth(), larga);
        EXPECT_DOUBLE_EQ(f.ScaleHeight(), alta);
        EXPECT_DOUBLE_EQ(angolo->Left(), larga - 1500);
        auto* vista = f.findChild<QScrollArea*>();
        ASSERT_NE(vista, nullptr);
        const auto inVista = [&](QWidget* w) {
            return vista->viewport()->rect().contains(QRect(w->mapTo(vista->viewport(), QPoint(0, 0)), w->size()));
        };
        inizio->setFocus();
        EXPECT_TRUE(inVista(inizio));
        EXPECT_FALSE(inVista(angolo));
        QWidget::setTabOrder(inizio, angolo);
        QTest::keyClick(inizio, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), angolo);
        EXPECT_TRUE(inVista(angolo));
        unloadAllForms();
    }
}

// A window placed in the middle of the screen keeps the middle as its goal
// until the window system has framed it: until then it stands where the
// program put it with the frame's margins guessed, which is no place of its
// own. Fitted again while it shows (its bar fits it before its own show
// does) or given a new size before it is framed, it is framed in the middle.
// Once framed and moved, a new size leaves it where it stands.
TEST_F(FormTest, AWindowIsFramedInTheMiddleWhateverItsSizeBeforeFraming) {
    frmBarraConLaFinestra& f = forms::get<frmBarraConLaFinestra>();
    const QRect area = f.screen()->availableGeometry();
    f.Show();
    f.setClientSize(8000, 4000);
    // Framed (offscreen, by margins of its own) once it is exposed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.windowHandle()->isExposed(); }));
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.Toolbar1->isHidden());
    const QPoint dalMezzo = f.frameGeometry().center() - area.center();
    EXPECT_LE(dalMezzo.manhattanLength(), 1) << dalMezzo.x() << ", " << dalMezzo.y() << " off the middle";
    f.move(area.left() + 60, area.top() + 80);
    const QPoint spostata = f.geometry().topLeft();
    f.setClientSize(7000, 3500);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.geometry().topLeft(), spostata);
}

// Message and input boxes and file dialogs open in the middle of the window
// they belong to, not where the screen begins: over the window shown last,
// even before the window system made it the active one, or over the modal
// window in front.
TEST_F(FormTest, DialogsOpenInTheMiddleOfTheirWindow) {
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    frmSecondo& altra = forms::get<frmSecondo>();
    altra.Show();
    QApplication::setActiveWindow(&altra);
    frmProva& f = forms::get<frmProva>();
    // Away from the middle of the screen: its right-hand side, a little low.
    f.Move(pixelsToTwips(area.width() * 3 / 4 - 150), pixelsToTwips(area.height() * 3 / 5 - 70));
    f.Show();  // shown, not active yet: the other window still is
    QtUi qt;
    struct Caso {
        const char* nome;
        std::function<void()> apri;
    };
    const FileDialogRequest file{"Vek - Importa", "Testo (*.txt)|*.txt", 1, QDir::homePath(), {}, true};
    const Caso casi[] = {
        {"MsgBox", [&] { qt.messageBox(MessageBoxRequest::fromStyle("Tema salvato.", vbOKOnly, "Vek - Salva")); }},
        {"InputBox", [&] { qt.inputBox({"Nome?", "Vek - Salva", "Padova"}); }},
        {"openFile", [&] { qt.openFile(file); }},
        {"saveFile", [&] { qt.saveFile(file); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QRect dove;
        QTimer::singleShot(0, [&] {
            QWidget* d = nullptr;
            QTest::qWaitFor([&] { return (d = QApplication::activeModalWidget()) != nullptr; }, 10000);
            ASSERT_NE(d, nullptr);
            // A file dialog widens once Qt has read its folder (in a thread
            // of its own), and is placed in the middle again at once: the
            // test's home holds folders, so the list has rows once it has
            // been read.
            const QTreeView* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !lista || lista->model()->rowCount(lista->rootIndex()) > 0; }, 10000));
            dove = d->frameGeometry();
            static_cast<QDialog*>(d)->reject();
        });
        c.apri();
        EXPECT_TRUE(area.contains(dove));
        const QPoint scarto = dove.center() - f.frameGeometry().center();
        // In the middle, unless an edge of the screen holds it back.
        if (dove.right() < area.right()) {
            EXPECT_LE(std::abs(scarto.x()), 1) << dove.center().x();
        }
        if (dove.bottom() < area.bottom()) {
            EXPECT_LE(std::abs(scarto.y()), 1) << dove.center().y();
        }
    }
}

namespace {

// A dialog with a Default and a Cancel button, another button, a text box,
// a multi-line box and two grids, one bound to a table and editable.
class frmTasti : public Form {
public:
    explicit frmTasti(const std::string& db) {
        setCaption("Tasti");
        setClientSize(9000, 4500);
        Text1 = new TextBox(client(), "Text1");
        Text1->Move(120, 120, 2400, 315);
        Memo = new MultiLineTextBox(client(), "Memo");
        Memo->Move(120, 600, 2400, 900);
        Griglia = new FlexGrid(client(), "Griglia");
        Griglia->setRows(3);
        Griglia->setCols(2);
        Griglia->Move(120, 1600, 2400, 1200);
        Data1 = new DataSource(this, "Data1");
        Data1->setVisible(false);
        Data1->setDatabaseName(QString::fromStdString(db));
        Data1->setRecordSource("Nazioni");
        Data1->Refresh();
        Data1->Recordset().SetIndex("IndCoNazi");
        DBGrid1 = new DBGrid(client(), "DBGrid1");
        DBGrid1->Move(2700, 120, 3600, 2700);
        DBGrid1->setDataSource(Data1);
        DBGrid1->setAllowUpdate(true);
        cmdOk = new CommandButton(client(), "cmdOk");
        cmdOk->setCaption("&Ok");
        cmdOk->Move(120, 3000, 1200, 375);
        cmdAnnulla = new CommandButton(client(), "cmdAnnulla");
        cmdAnnulla->setCaption("&Annulla");
        cmdAnnulla->Move(1440, 3000, 1200, 375);
        cmdAltro = new CommandButton(client(), "cmdAltro");
        cmdAltro->setCaption("A&ltro");
        cmdAltro->Move(2760, 3000, 1200, 375);
        cmdOk->setDefault(true);
        cmdAnnulla->setCancel(true);
        for (CommandButton* b : {cmdOk, cmdAnnulla, cmdAltro}) b->Click = [this, b] { premuti.push_back(b->Name()); };
    }
    TextBox* Text1;
    MultiLineTextBox* Memo;
    FlexGrid* Griglia;
    DataSource* Data1;
    DBGrid* DBGrid1;
    CommandButton* cmdOk;
    CommandButton* cmdAnnulla;
    CommandButton* cmdAltro;
    QStringList premuti;
};

}  // namespace

// Escape presses the Cancel button and Enter (either key) the Default
// button from wherever the focus is in the window, as keys the user
// presses; a focused button takes Enter itself; a multi-line box, a grid
// and a grid's cell editor keep Enter (and the editor Escape) for
// themselves; a hidden or disabled button is not pressed, and a window has
// one Default button.
TEST_F(FormTest, EscapeAndEnterPressTheCancelAndDefaultButtons) {
    FixtureDb db;
    db.nazione(1, "Italia").nazione(2, "Francia");
    frmTasti f(db.path());
    f.Show();
    struct Caso {
        const char* dove;
        QWidget* controllo;
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        QStringList premuti;
    };
    const Caso casi[] = {
        {"text box, Enter", f.Text1, Qt::Key_Return, Qt::NoModifier, {"cmdOk"}},
        {"text box, keypad Enter", f.Text1, Qt::Key_Enter, Qt::KeypadModifier, {"cmdOk"}},
        {"text box, Escape", f.Text1, Qt::Key_Escape, Qt::NoModifier, {"cmdAnnulla"}},
        {"text box, Ctrl+Enter", f.Text1, Qt::Key_Return, Qt::ControlModifier, {}},
        {"another button, Enter", f.cmdAltro, Qt::Key_Return, Qt::NoModifier, {"cmdAltro"}},
        {"Cancel button, Enter", f.cmdAnnulla, Qt::Key_Return, Qt::NoModifier, {"cmdAnnulla"}},
        {"multi-line box, Enter", f.Memo, Qt::Key_Return, Qt::NoModifier, {}},
        {"multi-line box, Escape", f.Memo, Qt::Key_Escape, Qt::NoModifier, {"cmdAnnulla"}},
        {"grid, Enter", f.Griglia, Qt::Key_Return, Qt::NoModifier, {}},
        {"grid, Escape", f.Griglia, Qt::Key_Escape, Qt::NoModifier, {"cmdAnnulla"}},
        {"bound grid, Enter", f.DBGrid1, Qt::Key_Return, Qt::NoModifier, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dove);
        f.premuti.clear();
        QWidget* dove = c.controllo == f.DBGrid1 ? f.DBGrid1->findChild<QTableView*>() : c.controllo;
        orvandi::testing::focusInto(dove);
        QTest::keyClick(QApplication::focusWidget(), c.tasto, c.modificatori);
        EXPECT_EQ(f.premuti, c.premuti);
    }
    EXPECT_EQ(f.Memo->Text(), "\r\n");

    // A cell being edited keeps both keys: Enter writes it, Escape drops it.
    QTableView* nazioni = f.DBGrid1->findChild<QTableView*>();
    for (Qt::Key tasto : {Qt::Key_Return, Qt::Key_Escape}) {
        f.premuti.clear();
        orvandi::testing::focusInto(nazioni);
        nazioni->setCurrentIndex(nazioni->model()->index(0, 1));
        nazioni->edit(nazioni->currentIndex());
        QApplication::processEvents();
        QWidget* cella = QApplication::focusWidget();
        ASSERT_TRUE(nazioni->isAncestorOf(cella));
        QTest::keyClick(cella, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cella, tasto == Qt::Key_Return ? "Espana" : "Scritta");
        QTest::keyClick(cella, tasto);
        QApplication::processEvents();
        EXPECT_TRUE(f.premuti.isEmpty()) << f.premuti.join(' ').toStdString();
        EXPECT_EQ(nazioni->model()->index(0, 1).data().toString(), "Espana");
    }

    // Hidden or disabled, the buttons are not pressed; the Default button
    // moves from one button to another.
    f.premuti.clear();
    orvandi::testing::focusInto(f.Text1);
    f.cmdOk->setEnabled(false);
    f.cmdAnnulla->setVisible(false);
    QTest::keyClick(f.Text1, Qt::Key_Return);
    QTest::keyClick(f.Text1, Qt::Key_Escape);
    EXPECT_TRUE(f.premuti.isEmpty());
    f.cmdAltro->setDefault(true);
    EXPECT_FALSE(f.cmdOk->Default());
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(f.premuti, QStringList{"cmdAltro"});
}

// A dialog without a Cancel button, shown modally, closes on Escape as by
// its close box; a window shown modelessly stays.
TEST_F(FormTest, EscapeClosesAModalWindowWithoutACancelButton) {
    frmSecondo& s = forms::get<frmSecondo>();
    s.Show();
    orvandi::testing::focusInto(s.cmdEsci);
    QTest::keyClick(s.cmdEsci, Qt::Key_Escape);
    EXPECT_TRUE(s.Visible());
    s.Hide();

    ModalDriver driver;
    int domande = 0;
    driver.whenShown<frmProva>([&](frmProva& f) {
        orvandi::testing::focusInto(f.Text1);
        QTest::keyClick(f.Text1, Qt::Key_Escape);
        domande = f.queries;
    });
    forms::get<frmProva>().Show(vbModal);
    EXPECT_EQ(domande, 1);
    EXPECT_FALSE(forms::isLoaded<frmProva>());
}
