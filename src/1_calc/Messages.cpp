/*
 * Routes messages and beeps to a sink: the current thread's sink, when one is set, takes
 * precedence over the global one, and with neither set both calls do nothing.
 */
#include "1_calc/Messages.h"

namespace orvandi {

namespace {
MessageSink* g_sink = nullptr;
thread_local MessageSink* t_sink = nullptr;

MessageSink* currentSink() { return t_sink ? t_sink : g_sink; }
}  // namespace

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

MessageSink* setThreadMessageSink(MessageSink* sink) {
    MessageSink* previous = t_sink;
    t_sink = sink;
    return previous;
}

// Installs itself as this thread's sink and keeps the sink it replaced; the destructor puts that
// one back, so nested collectors must end in the reverse order of their creation.
MessageCollector::MessageCollector() : previous_(setThreadMessageSink(this)) {}

MessageCollector::~MessageCollector() { setThreadMessageSink(previous_); }

void MessageCollector::show(const std::string& title, const std::string& text, MessageKind kind) {
    messages.push_back(CollectedMessage{title, text, kind, false});
}

void MessageCollector::beep() { messages.push_back(CollectedMessage{{}, {}, MessageKind::Information, true}); }

void showMessage(const std::string& title, const std::string& text, MessageKind kind) {
    if (MessageSink* s = currentSink()) s->show(title, text, kind);
}

void soundBeep() {
    if (MessageSink* s = currentSink()) s->beep();
}

}  // namespace orvandi
