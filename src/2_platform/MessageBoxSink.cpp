/*
 * Turns each message of the calculation library into a message box request with an OK button,
 * handed to ui(), and passes beeps on; installMessageBoxSink registers one function-static sink.
 */
#include "2_platform/MessageBoxSink.h"

#include "2_platform/UiServices.h"

namespace orvandi {

void MessageBoxSink::show(const std::string& title, const std::string& text, MessageKind kind) {
    MessageBoxRequest request;
    request.title = QString::fromStdString(title);
    request.text = QString::fromStdString(text);
    request.buttons = MsgButtons::OK;
    // The kind chooses only the icon; every message gets the OK button alone.
    switch (kind) {
        case MessageKind::Information: request.icon = MsgIcon::Information; break;
        case MessageKind::Warning: request.icon = MsgIcon::Warning; break;
        case MessageKind::Critical: request.icon = MsgIcon::Critical; break;
    }
    ui().messageBox(request);
}

void MessageBoxSink::beep() { ui().beep(); }

void installMessageBoxSink() {
    static MessageBoxSink sink;
    setMessageSink(&sink);
}

}  // namespace orvandi
