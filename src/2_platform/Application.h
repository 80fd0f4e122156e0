#pragma once
// The program's Qt application. A fault that the program's code leaves
// untrapped is caught where Qt called that code (atQtBoundary in
// FaultNotice.h: the events of the controls and windows, the slots, the
// timers) and told there; notify() catches only what still gets past
// those, as a last resort before Qt's event loop, and tells it the same
// way: a damaged database file once per file, any other fault with its
// text, when the loop next runs. The handler's own work stops where the
// fault arose, as it did on the old platform.
//
// The program's end, as the old platform had it, comes through two hooks
// that the program installs (a test installs them only to check them: no
// other test ends anything when its windows close):
//   - no window shown: once no window of the registry (FormRegistry.h) is
//     shown any longer at the moment the handlers that ran have all
//     returned to the event loop. A handler that unloads every window on
//     its way to showing another, a DoEvents or a modal loop within it, is
//     still running then: the gap ends nothing.
//   - asked to end from outside: the desktop's session ending (the session
//     manager's "die", which Qt delivers as its Quit event) or a signal to
//     stop (SIGHUP: the session went, vbAppWindows; SIGTERM: stopped from
//     outside, vbAppTaskManager). The hook gets that unload mode. It runs
//     once the handlers have returned; at once when a modal loop waits (a
//     dialog or a modal window would otherwise keep the program from ending
//     until someone answers it); a handler that only lets events run
//     (DoEvents) finishes its work first.
// Each hook runs at most once. Qt's own ending when the last window closes
// is off: windows hide and unload, and the hooks decide.
//
// main() and the tests' main create it in place of a plain QApplication.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace orvandi {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;
    bool notify(QObject* receiver, QEvent* event) override;

    // Installs (or, empty, removes) the hook run when no window is shown.
    static void setWhenNoWindowShown(std::function<void()> ending);
    // Installs (or, empty, removes) the hook run when the program is asked
    // to end from outside, with the unload mode of the reason; the signals
    // are caught only while it is installed.
    static void setWhenAskedToEnd(std::function<void(int unloadMode)> ending);
    // The program asked to end from outside for that reason (the session's
    // Quit and the signals come here).
    static void askToEnd(int unloadMode);

protected:
    bool event(QEvent* event) override;

private:
    static Application* current();
    // Run each time the handlers have all returned to the event loop.
    void handlersReturned();
    // Runs the asked ending now when a modal loop waits within a handler.
    void endIfAModalLoopWaits();
    void endAsAsked();
    void catchSignals(bool on);
    void readSignals();

    int depth_ = 0;          // events being delivered, one within another
    int topLoopLevel_ = 0;   // the event loops running when the outermost began
    std::function<void()> whenNoWindowShown_;
    std::function<void(int)> whenAskedToEnd_;
    std::optional<int> askedMode_;
    bool endedNoWindow_ = false;
    bool endedAsked_ = false;
    QTimer lookAgain_;       // while an asked ending waits for a handler
    QSocketNotifier* signals_ = nullptr;
};

}  // namespace orvandi
