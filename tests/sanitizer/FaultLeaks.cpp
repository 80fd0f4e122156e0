// Faults left untrapped by the handlers of a key, a click and a timer, run
// under the address sanitizer: each is told, and once the windows are gone
// nothing is left allocated. A fault that unwound through Qt's own frames
// (QApplication::notify, QLineEdit::keyPressEvent, the signal that calls a
// slot) would leave Qt's events, texts and reference counts behind, which
// the leak check finds.
//
// Built with the controls, the application and the fault notices compiled
// again with -fsanitize=address (tests/CMakeLists.txt); the exit code is
// 0 when every fault was told and no memory leaked.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <functional>
#include <sanitizer/lsan_interface.h>
#include <stdexcept>

#include "2_platform/Application.h"
#include "bench/QuietUi.h"
#include "fixtures/HandlerForm.h"
#include "fixtures/Keys.h"
#include "fixtures/TestHome.h"

using namespace orvandi;

namespace {

// How long a fault may take to be told: the wait ends as soon as it is, so
// this only bounds a fault that never is (a slow machine under the
// sanitizer may take its time).
constexpr int kAttesaMs = 30000;

int faultsTold() {
    bench::QuietUi ui;  // each message box counted and answered OK
    ScopedUi dialogs(ui);
    testing::HandlerForm w("Vek - Prova");
    TextBox* box = w.box;
    CommandButton* button = w.button;
    TimerControl* timer = w.timer;

    box->KeyPress = [](int&) { throw std::runtime_error("un tasto"); };
    button->Click = [] { throw std::runtime_error("un clic"); };
    timer->Timer = [&] {
        timer->setEnabled(false);
        throw std::runtime_error("un timer");
    };
    struct Case {
        const char* what;
        std::function<void()> trigger;
    } cases[] = {
        {"un tasto", [&] { testing::typeText(box, "a"); }},
        {"un clic", [&] { testing::clickOn(button); }},
        {"un timer",
         [&] {
             timer->setInterval(1);
             timer->setEnabled(true);
         }},
    };
    int failures = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            const int before = ui.dialogs;
            c.trigger();
            if (!QTest::qWaitFor([&] { return ui.dialogs > before; }, kAttesaMs) || !ui.lastText.contains(c.what)) {
                std::fprintf(stderr, "the fault of %s was not told\n", c.what);
                ++failures;
            }
        }
    }
    // The key typed no character: the handler's fault stopped it.
    if (!box->Text().isEmpty()) {
        std::fprintf(stderr, "the key went on to the box\n");
        ++failures;
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    int failures = 0;
    {
        // Nothing of Qt's in the user's home or beside the temporary files.
        const testing::TestHome home;
        if (!home.ok()) {
            std::fprintf(stderr, "no temporary home under %s\n", qPrintable(QDir::tempPath()));
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        Application app(argc, argv);
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.startsWith(QDir::homePath() + "/")) {
            std::fprintf(stderr, "Qt's runtime folder %s is not in the run's home\n", qPrintable(runtime));
            ++failures;
        }
        failures += faultsTold();
        QApplication::processEvents();
    }
    if (__lsan_do_recoverable_leak_check() != 0) {
        std::fprintf(stderr, "memory left behind by the faults (above)\n");
        ++failures;
    }
    std::fflush(stderr);
    return failures == 0 ? 0 : 1;
}
