// The guards where Qt calls the program's code, and the application's
// around every event behind them: a fault that a handler leaves untrapped
// (a key typed into a box, a click, a timer) is told when the event loop
// next runs and the program goes on; a damaged database file is told once
// for the whole run, any other fault each time with its text.
//
// The program's end: when no window is shown once the handlers have
// returned (not in the gap of a handler that closes every window on its way
// to another, nor while a modal window is up), and when asked from outside
// (the session's Quit, SIGHUP, SIGTERM) with the unload mode of the reason,
// after a handler's work but at once inside a modal loop.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "fixtures/DamagedPages.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/HandlerForm.h"
#include "fixtures/Keys.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/Application.h"
#include "2_platform/Database.h"
#include "2_platform/FormRegistry.h"

namespace orvandi {
namespace {

using testing::clickOn;
using testing::HandlerForm;
using testing::typeText;

TEST(ApplicationTest, FaultsLeftUntrappedByHandlersAreToldAndTheProgramGoesOn) {
    ASSERT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
    FixtureDb f;
    f.db().BeginTrans();
    for (int i = 0; i < 800; ++i) f.city(1, "Borgo " + std::to_string(1000 + i), -0.7, 45.0, 5, 5);
    f.db().CommitTrans();
    f.close();
    const testing::DamagedPages damage = testing::damageTablePages(f.path(), "AllCity", 2);
    const std::string damagedRow = std::to_string(damage.rowids.at(0));
    const QString path = QString::fromStdString(f.path());

    HandlerForm w("Vek - Prova");
    TextBox* box = w.box;
    CommandButton* button = w.button;
    TimerControl* timer = w.timer;

    // Each handler reads the file as window code does, trapping nothing.
    Database db(f.path());
    int typed = 0, clicked = 0, ticks = 0;
    box->Change = [&] {
        ++typed;
        Recordset rs = db.OpenRecordset("AllCity");
        rs.SetBookmark(damagedRow);
    };
    button->Click = [&] {
        ++clicked;
        db.OpenRecordset("Scomparsa");
    };
    timer->Timer = [&] {
        ++ticks;
        timer->setEnabled(false);
        Database missing(f.file("assente.mdb"));
    };

    struct Case {
        const char* what;
        std::function<void()> trigger;
        const char* title;  // "" when nothing more is told
        QString says;
    } cases[] = {
        {"a key on a damaged row", [&] { typeText(box, "a"); }, "Vek - DataBase", path},
        {"again", [&] { typeText(box, "b"); }, "", ""},
        {"a click on a missing table", [&] { clickOn(button); }, "Vek - Errori", "Scomparsa"},
        {"again", [&] { clickOn(button); }, "Vek - Errori", "Scomparsa"},
        {"a timer on a missing file",
         [&] {
             timer->setInterval(1);
             timer->setEnabled(true);
             EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
         },
         "Vek - Errori", "assente.mdb"},
    };
    testing::FakeUi fake;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.clearCalls();
        if (*c.title) fake.answerMessage(vbOK);
        c.trigger();
        QApplication::processEvents();
        if (!*c.title) {
            EXPECT_TRUE(fake.messages().empty());
            continue;
        }
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.last().title, c.title);
        EXPECT_EQ(fake.last().icon, MsgIcon::Critical);
        EXPECT_TRUE(fake.last().text.contains(c.says)) << fake.last().text.toStdString();
        if (QString(c.title).endsWith("Errori")) {
            EXPECT_TRUE(fake.last().text.startsWith("Errore non previsto"));
        }
    }
    EXPECT_EQ(typed, 2);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(box->Text(), "ab");
}

TEST(ApplicationTest, AHandlersFaultStopsWhereQtCalledItNotInQtsFrames) {
    // A click or a change made by code reaches its handler through Qt's
    // signal: the fault is told from there and never comes back out
    // through Qt to the code that clicked.
    HandlerForm w("Selvane - Prova");
    TextBox* box = w.box;
    CommandButton* button = w.button;
    box->Change = [] { throw std::runtime_error("cambio"); };
    button->Click = [] { throw std::runtime_error("clic"); };
    testing::FakeUi fake;
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"clic", [&] { button->click(); }},
        {"cambio", [&] { box->setText("x"); }},
    };
    for (const auto& [detto, azione] : casi) {
        SCOPED_TRACE(detto);
        fake.clearCalls();
        fake.answerMessage(vbOK);
        EXPECT_NO_THROW(azione());
        QApplication::processEvents();
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.last().title, "Selvane - Errori");
        EXPECT_TRUE(fake.last().text.contains(detto));
    }
}

// Windows of their own classes (the registry keeps one of each); the
// first may refuse its close box and records why each unload came.
class frmUno : public Form {
public:
    bool rifiutaChiusura = false;
    static inline std::vector<int> motivi;  // outlives the window

protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        motivi.push_back(UnloadMode);
        if (rifiutaChiusura && UnloadMode == vbFormControlMenu) Cancel = 1;
    }
};
class frmDue : public Form {};
class frmModale : public Form {};

// Runs the work as a handler that the event loop calls, and lets the loop
// run until it has returned.
void dalCiclo(const std::function<void()>& lavoro) {
    bool finito = false;
    QTimer::singleShot(0, [&] {
        lavoro();
        finito = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return finito; }, 5000));
    QApplication::processEvents();
}

// The two ends installed for a test, counting what runs, once the first
// window is up (as the program installs them once its first window shows:
// before that, no window is shown); the asked end unloads every window for
// its reason, as the program's does.
struct Fini {
    explicit Fini(bool rifiutaChiusura = false) {
        dalCiclo([this, rifiutaChiusura] {
            forms::get<frmUno>().rifiutaChiusura = rifiutaChiusura;
            forms::get<frmUno>().Show();
            Application::setWhenNoWindowShown([this] { ++senzaFinestre; });
            Application::setWhenAskedToEnd([this](int modo) {
                richieste.push_back(modo);
                forms::unloadAll(modo);
            });
        });
    }
    ~Fini() {
        Application::setWhenNoWindowShown({});
        Application::setWhenAskedToEnd({});
        testing::unloadAllForms();
    }
    Fini(const Fini&) = delete;
    Fini& operator=(const Fini&) = delete;
    int senzaFinestre = 0;
    std::vector<int> richieste;
};

TEST(ProgramEnd, NoWindowShownEndsOnlyOnceTheHandlersHaveReturned) {
    {
        Fini fini;
        // Every window closed on the way to another, with events let run
        // in the gap: nothing ends.
        dalCiclo([&] {
            forms::unloadAll();
            DoEvents();
            EXPECT_EQ(fini.senzaFinestre, 0);
            forms::get<frmDue>().Show();
        });
        EXPECT_EQ(fini.senzaFinestre, 0);
        // A close box refused leaves the window, and the program.
        dalCiclo([] {
            forms::get<frmUno>().rifiutaChiusura = true;
            forms::get<frmUno>().Show();
        });
        forms::get<frmUno>().close();
        forms::get<frmDue>().close();
        QApplication::processEvents();
        EXPECT_EQ(fini.senzaFinestre, 0);
        EXPECT_TRUE(forms::get<frmUno>().Visible());
        // The last window closed by its close box: the end, once.
        forms::get<frmUno>().rifiutaChiusura = false;
        forms::get<frmUno>().close();
        QApplication::processEvents();
        EXPECT_EQ(fini.senzaFinestre, 1);
        dalCiclo([] {
            forms::get<frmDue>().Show();
            Unload(forms::get<frmDue>());
        });
        EXPECT_EQ(fini.senzaFinestre, 1);
    }
    {
        // The window under a modal one unloaded while the modal loop runs:
        // the end comes once the modal window has gone and its opener has
        // returned.
        Fini fini;
        testing::ModalDriver driver;
        driver.whenShown<frmModale>([&](frmModale& m) {
            Unload(forms::get<frmUno>());
            QApplication::processEvents();
            EXPECT_EQ(fini.senzaFinestre, 0);
            Unload(m);
        });
        dalCiclo([&] {
            forms::get<frmModale>().Show(vbModal);
            EXPECT_EQ(fini.senzaFinestre, 0);
        });
        EXPECT_EQ(fini.senzaFinestre, 1);
    }
}

TEST(ProgramEnd, AskedToEndWaitsForAHandlersWorkButNotForAModalWindow) {
    {
        // At rest: at once, with the reason's unload mode.
        Fini fini;
        dalCiclo([] { Application::askToEnd(vbAppWindows); });
        EXPECT_EQ(fini.richieste, std::vector<int>{vbAppWindows});
        EXPECT_FALSE(forms::isLoaded<frmUno>());
    }
    {
        // Within a handler that lets events run: after its work.
        Fini fini;
        dalCiclo([&] {
            Application::askToEnd(vbAppTaskManager);
            DoEvents();
            EXPECT_TRUE(fini.richieste.empty());
            EXPECT_TRUE(forms::isLoaded<frmUno>());
        });
        EXPECT_EQ(fini.richieste, std::vector<int>{vbAppTaskManager});
    }
    {
        // While a modal window waits for the user: at once, and the window
        // goes with the others.
        Fini fini;
        testing::ModalDriver driver;
        driver.whenShown<frmModale>([&](frmModale&) {
            Application::askToEnd(vbAppWindows);
            EXPECT_EQ(fini.richieste, std::vector<int>{vbAppWindows});
        });
        dalCiclo([] { forms::get<frmModale>().Show(vbModal); });
        EXPECT_FALSE(forms::isLoaded<frmModale>());
        EXPECT_FALSE(forms::isLoaded<frmUno>());
        EXPECT_EQ(fini.richieste.size(), 1u);
    }
}

TEST(ProgramEnd, TheSessionsQuitAndTheSignalsToStopAreTheAskedEnd) {
    struct Caso {
        const char* come;
        std::function<void()> chiedi;
        int modo;
    };
    const Caso casi[] = {
        {"the session's Quit", [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }, vbAppWindows},
        {"SIGHUP", [] { std::raise(SIGHUP); }, vbAppWindows},
        {"SIGTERM", [] { std::raise(SIGTERM); }, vbAppTaskManager},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        // A window that refuses its close box is asked for the session's
        // reason, which it lets through, not as by its close box.
        Fini fini(true);
        frmUno::motivi.clear();
        c.chiedi();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fini.richieste.empty(); }, 5000));
        EXPECT_EQ(fini.richieste, std::vector<int>{c.modo});
        ASSERT_FALSE(forms::isLoaded<frmUno>());
        EXPECT_EQ(frmUno::motivi, std::vector<int>{c.modo});
    }
}

}  // namespace
}  // namespace orvandi
