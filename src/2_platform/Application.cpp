#include "2_platform/Application.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QThread>
#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "2_platform/FaultNotice.h"
#include "2_platform/Form.h"
#include "2_platform/FormRegistry.h"

namespace orvandi {

namespace {

// The signals reach the event loop through a pair of sockets: the handler
// only writes the signal's number into one end, the loop reads the other.
int g_signalSockets[2] = {-1, -1};
pid_t g_ownProcess = 0;

struct CaughtSignal {
    int number;
    int unloadMode;
};
constexpr CaughtSignal kCaught[] = {{SIGHUP, vbAppWindows}, {SIGTERM, vbAppTaskManager}};
struct sigaction g_before[std::size(kCaught)];

void onSignal(int number) {
    // A process forked to start another program, before it runs it, is not
    // this one: its signals end nothing here.
    if (::getpid() != g_ownProcess) return;
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[1], &byte, 1);
    errno = saved;
}

// How often a waiting ending looks again whether its handler has returned
// or opened a modal loop.
constexpr int kLookAgainMs = 100;

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
    // Its timeout is an event like any other: the checks run as it returns.
    lookAgain_.setInterval(kLookAgainMs);
}

Application::~Application() { catchSignals(false); }

Application* Application::current() { return dynamic_cast<Application*>(QCoreApplication::instance()); }

bool Application::notify(QObject* receiver, QEvent* event) {
    // Qt's own threads deliver their events here too; only the program's
    // thread runs handlers.
    QThread* const here = QThread::currentThread();
    const bool ours = here == thread();
    if (ours && depth_++ == 0) topLoopLevel_ = here->loopLevel();
    bool result = false;
    try {
        result = QApplication::notify(receiver, event);
    } catch (...) {
        tellUntrapped(std::current_exception(), receiver);
    }
    if (!ours) return result;
    if (--depth_ == 0) handlersReturned();
    else endIfAModalLoopWaits();
    return result;
}

bool Application::event(QEvent* event) {
    // The session manager's "die" (and a quit asked of Qt) is the desktop's
    // session ending: the program's own ending, not Qt's closing of every
    // window as by its close box.
    if (event->type() == QEvent::Quit && whenAskedToEnd_) {
        askToEnd(vbAppWindows);
        event->accept();
        return true;
    }
    return QApplication::event(event);
}

void Application::setWhenNoWindowShown(std::function<void()> ending) {
    Application* app = current();
    if (!app) return;
    app->whenNoWindowShown_ = std::move(ending);
    app->endedNoWindow_ = false;
}

void Application::setWhenAskedToEnd(std::function<void(int)> ending) {
    Application* app = current();
    if (!app) return;
    app->whenAskedToEnd_ = std::move(ending);
    app->askedMode_.reset();
    app->endedAsked_ = false;
    app->lookAgain_.stop();
    app->catchSignals(static_cast<bool>(app->whenAskedToEnd_));
}

void Application::askToEnd(int unloadMode) {
    Application* app = current();
    if (!app || !app->whenAskedToEnd_ || app->endedAsked_) return;
    if (!app->askedMode_) app->askedMode_ = unloadMode;
    if (app->depth_ == 0) {
        app->handlersReturned();
        return;
    }
    app->endIfAModalLoopWaits();
    if (!app->endedAsked_) app->lookAgain_.start();
}

void Application::handlersReturned() {
    if (askedMode_) {
        endAsAsked();
        return;
    }
    if (whenNoWindowShown_ && !endedNoWindow_ && !forms::anyShown()) {
        endedNoWindow_ = true;
        atQtBoundary(this, [this] { whenNoWindowShown_(); });
    }
}

void Application::endIfAModalLoopWaits() {
    if (askedMode_ && !endedAsked_ && QThread::currentThread()->loopLevel() > topLoopLevel_) endAsAsked();
}

void Application::endAsAsked() {
    if (endedAsked_ || !askedMode_ || !whenAskedToEnd_) return;
    endedAsked_ = true;
    lookAgain_.stop();
    const int mode = *askedMode_;
    atQtBoundary(this, [this, mode] { whenAskedToEnd_(mode); });
}

void Application::catchSignals(bool on) {
    if (on == (signals_ != nullptr)) return;
    if (on) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSockets) != 0) return;
        g_ownProcess = ::getpid();
        signals_ = new QSocketNotifier(g_signalSockets[0], QSocketNotifier::Read, this);
        QObject::connect(signals_, &QSocketNotifier::activated, this, [this] { readSignals(); });
        for (std::size_t i = 0; i < std::size(kCaught); ++i) {
            struct sigaction action = {};
            action.sa_handler = onSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            ::sigaction(kCaught[i].number, &action, &g_before[i]);
        }
        return;
    }
    for (std::size_t i = 0; i < std::size(kCaught); ++i) ::sigaction(kCaught[i].number, &g_before[i], nullptr);
    delete signals_;
    signals_ = nullptr;
    for (int& socket : g_signalSockets) {
        ::close(socket);
        socket = -1;
    }
}

void Application::readSignals() {
    char bytes[16];
    ssize_t got = 0;
    while ((got = ::read(g_signalSockets[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < got; ++i)
            for (const CaughtSignal& s : kCaught)
                if (s.number == bytes[i]) askToEnd(s.unloadMode);
}

}  // namespace orvandi
