// The guards where Qt calls the program's code, and the application's
// around every event behind them: a fault that a handler leaves untrapped
// (a key typed into a box, a click, a timer) is told when the event loop
// next runs and the program goes on; a damaged database file is told once
// for the whole run, any other fault each time with its text.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <utility>
#include <gtest/gtest.h>

#include "fixtures/DamagedPages.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "2_platform/Application.h"
#include "2_platform/CommandButton.h"
#include "2_platform/Database.h"
#include "2_platform/TextBox.h"
#include "2_platform/TimerControl.h"

namespace orvandi {
namespace {

void typeKey(QWidget* box, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
}

void clickOn(QWidget* w) {
    const QPoint at = w->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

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

    QWidget form;
    form.setWindowTitle("Vek - Prova");
    form.resize(300, 100);
    auto* box = new TextBox(&form, "Text1");
    box->setGeometry(5, 5, 200, 24);
    auto* button = new CommandButton(&form, "Command1");
    button->setGeometry(5, 40, 100, 24);
    auto* timer = new TimerControl(&form, "Timer1");
    timer->setEnabled(false);
    form.show();
    QApplication::processEvents();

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
        {"a key on a damaged row", [&] { typeKey(box, 'a'); }, "Vek - DataBase", path},
        {"again", [&] { typeKey(box, 'b'); }, "", ""},
        {"a click on a missing table", [&] { clickOn(button); }, "Vek - Errori", "Scomparsa"},
        {"again", [&] { clickOn(button); }, "Vek - Errori", "Scomparsa"},
        {"a timer on a missing file",
         [&] {
             timer->setInterval(1);
             timer->setEnabled(true);
             for (int i = 0; i < 5000 && ticks == 0; ++i) {
                 QApplication::processEvents();
                 QThread::msleep(1);
             }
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
    QWidget form;
    form.setWindowTitle("Selvane - Prova");
    auto* box = new TextBox(&form, "Text1");
    auto* button = new CommandButton(&form, "Command1");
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
