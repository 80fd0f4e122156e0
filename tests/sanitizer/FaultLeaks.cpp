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
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <sanitizer/lsan_interface.h>
#include <stdexcept>

#include "2_platform/Application.h"
#include "2_platform/CommandButton.h"
#include "2_platform/TextBox.h"
#include "2_platform/TimerControl.h"
#include "2_platform/UiServices.h"

using namespace orvandi;

namespace {

// The dialogs: each message box is counted and answered OK.
class CountingUi : public UiServices {
public:
    int messageBox(const MessageBoxRequest& request) override {
        ++told;
        lastText = request.text;
        return vbOK;
    }
    QString inputBox(const InputBoxRequest&) override { return {}; }
    FileDialogResult openFile(const FileDialogRequest&) override { return {}; }
    FileDialogResult saveFile(const FileDialogRequest&) override { return {}; }
    void setHourglass(bool) override {}
    void beep() override {}
    void doEvents() override { QApplication::processEvents(); }
    int told = 0;
    QString lastText;
};

// Runs the event loop until `done` holds, for two seconds at most.
bool runUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    return done();
}

int faultsTold() {
    CountingUi ui;
    ScopedUi dialogs(ui);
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
        {"un tasto",
         [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QApplication::sendEvent(box, &press);
         }},
        {"un clic",
         [&] {
             const QPoint at = button->rect().center();
             QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                                 Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(button, &press);
             QApplication::sendEvent(button, &release);
         }},
        {"un timer",
         [&] {
             timer->setInterval(1);
             timer->setEnabled(true);
         }},
    };
    int failures = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            const int before = ui.told;
            c.trigger();
            if (!runUntil([&] { return ui.told > before; }) || !ui.lastText.contains(c.what)) {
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int failures = 0;
    {
        Application app(argc, argv);
        failures = faultsTold();
        QApplication::processEvents();
    }
    if (__lsan_do_recoverable_leak_check() != 0) {
        std::fprintf(stderr, "memory left behind by the faults (above)\n");
        ++failures;
    }
    std::fflush(stderr);
    return failures == 0 ? 0 : 1;
}
