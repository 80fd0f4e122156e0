/*
 * Keeps one global message sink. showMessage and soundBeep do nothing while none is set.
 * setMessageSink returns the previous sink so it can be restored.
 */
#include "calc/Messages.h"

namespace orvandi {

namespace {
MessageSink* g_sink = nullptr;
}

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void showMessage(const std::string& title, const std::string& text, MessageKind kind) {
    if (g_sink) g_sink->show(title, text, kind);
}

void soundBeep() {
    if (g_sink) g_sink->beep();
}

}  // namespace orvandi
