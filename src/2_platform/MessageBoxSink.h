#pragma once
// Shows the calculation library's messages (1_calc/Messages.h) as message
// boxes with an OK button, and sounds its beep: the one place where the
// two meet.
#include "1_calc/Messages.h"

namespace orvandi {

class MessageBoxSink : public MessageSink {
public:
    void show(const std::string& title, const std::string& text, MessageKind kind) override;
    void beep() override;
};

// Installs one MessageBoxSink as the library's sink (start-up calls it).
void installMessageBoxSink();

}  // namespace orvandi
