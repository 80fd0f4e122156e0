#pragma once
// The few messages of the calculation library (house iteration limit,
// undefined houses, true-Lilith failure) go through this interface, so that
// the library links no windowing code. The application installs a sink that
// shows message boxes; tests install a recorder. Without a sink a message is
// dropped.
#include <string>

namespace orvandi {

enum class MessageKind { Information, Warning, Critical };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& title, const std::string& text, MessageKind kind) = 0;
    // The system beep that precedes some messages; silent by default.
    virtual void beep() {}
};

// Installs the sink (nullptr removes it); returns the previous one.
MessageSink* setMessageSink(MessageSink* sink);
// Installs a sink for the calling thread alone, taken before the sink
// above (nullptr removes it); returns the thread's previous one. A thread
// that computes charts apart from the user-interface thread collects their
// messages so, to be shown later in order.
MessageSink* setThreadMessageSink(MessageSink* sink);
// Passes one message to the installed sink.
void showMessage(const std::string& title, const std::string& text, MessageKind kind);
// Sounds the beep through the installed sink.
void soundBeep();

}  // namespace orvandi
