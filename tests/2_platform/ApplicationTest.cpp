// The guards where Qt calls the program's code, and the application's
// around every event behind them: a fault that a handler leaves untrapped
// (a key typed into a box, a click, a timer) is told when the event loop
// next runs and the program goes on; a damaged database file is told once
// for the whole run, any other fault each time with its text.
#include <QApplication>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <utility>
#include <gtest/gtest.h>

#include "fixtures/DamagedPages.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/HandlerForm.h"
#include "fixtures/Keys.h"
#include "2_platform/Application.h"
#include "2_platform/Database.h"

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

}  // namespace
}  // namespace orvandi
