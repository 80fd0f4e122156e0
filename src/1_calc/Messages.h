#pragma once
// The few messages of the calculation library (house iteration limit,
// undefined houses, true-Lilith failure) go through this interface, so that
// the library links no windowing code. The application installs a sink that
// shows message boxes; tests install a recorder. Without a sink a message is
// dropped. A command that computes many charts at once installs a
// MessageCollector for its thread while it runs, so that no chart stops it
// with a box of its own: it tells the user once, at its end, what mattered.
// No procedure of the library ends the program.
#include <string>
#include <vector>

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
// One message as a collector keeps it; a beep has no title and no text.
struct CollectedMessage {
    std::string title;
    std::string text;
    MessageKind kind = MessageKind::Information;
    bool beep = false;
};

// Keeps, in place of showing them, the messages given on the calling
// thread while it lives: installed as the thread's sink when made, the
// thread's previous sink put back when it goes. Not copyable: it lives in
// one scope of one thread.
class MessageCollector final : public MessageSink {
public:
    MessageCollector();
    ~MessageCollector() override;
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;

    void show(const std::string& title, const std::string& text, MessageKind kind) override;
    void beep() override;

    // The messages kept so far, in the order given.
    std::vector<CollectedMessage> messages;

private:
    MessageSink* previous_;
};

// Passes one message to the installed sink.
void showMessage(const std::string& title, const std::string& text, MessageKind kind);
// Sounds the beep through the installed sink.
void soundBeep();

}  // namespace orvandi
