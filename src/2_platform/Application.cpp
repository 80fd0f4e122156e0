#include "2_platform/Application.h"

#include "2_platform/FaultNotice.h"

namespace orvandi {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString untrappedFaultText(const QString& what) {
    return QStringLiteral("Errore non previsto:\r\n%1\r\n\r\nIl programma continua.\r\n")
        .arg(what);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (!tellIfDamaged(e, receiver, Delivery::Later))
            tellFault(untrappedFaultText(QString::fromUtf8(e.what())), titlePrefixOf(receiver) + " - Errori",
                      Delivery::Later);
    } catch (...) {
        tellFault(untrappedFaultText(QStringLiteral("?")), titlePrefixOf(receiver) + " - Errori", Delivery::Later);
    }
    return false;
}

}  // namespace orvandi
