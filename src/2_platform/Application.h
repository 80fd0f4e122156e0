#pragma once
// The program's Qt application: every event reaches its handler through
// notify(), which is therefore the last place where a fault can stop
// before Qt's event loop. A fault that a handler (a window's event, a
// grid's paint, a timer) left untrapped is told there and the program goes
// on: a damaged database file once per file (FaultNotice.h), any other
// fault with its text, when the loop next runs. The handler's own work
// stops where the fault arose, as it did on the old platform.
//
// main() and the tests' main create it in place of a plain QApplication.
#include <QApplication>

namespace orvandi {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The text of a fault that reached the event loop.
QString untrappedFaultText(const QString& what);

}  // namespace orvandi
