#include "2_platform/Application.h"

#include "2_platform/FaultNotice.h"

namespace orvandi {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        tellUntrapped(std::current_exception(), receiver);
    }
    return false;
}

}  // namespace orvandi
