#pragma once
// The calculation library's messages recorded instead of shown: the
// recorder installs itself for its lifetime and puts the previous sink back.
#include <string>
#include <vector>

#include "1_calc/Messages.h"

namespace orvandi::testing {

struct RecordedMessage {
    std::string title, text;
    MessageKind kind;
};

class MessageRecorder : public MessageSink {
public:
    MessageRecorder() : previous_(setMessageSink(this)) {}
    ~MessageRecorder() override { setMessageSink(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void show(const std::string& title, const std::string& text, MessageKind kind) override {
        messages.push_back({title, text, kind});
    }
    void beep() override { ++beeps; }

    std::vector<RecordedMessage> messages;
    int beeps = 0;

private:
    MessageSink* previous_;
};

}  // namespace orvandi::testing
