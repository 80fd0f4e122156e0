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
// main() and the tests' main create it in place of a plain QApplication.
#include <QApplication>

namespace orvandi {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orvandi
