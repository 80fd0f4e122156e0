#pragma once
// The event of a control: one handler, as the windows have one handler per
// control and event. A window wires it in its constructor:
//   Text2->Change = [this] { Text2_Change(); };
//   Text3->KeyPress = [this](int& KeyAscii) { Text3_KeyPress(KeyAscii); };
// or, the same, with ON_EVENT(Text2, Change). Firing an event without a
// handler does nothing.
#include <functional>
#include <utility>

namespace orvandi {

template <typename... Args>
class Event {
public:
    Event() = default;
    template <typename F>
    Event& operator=(F&& handler) {
        handler_ = std::function<void(Args...)>(std::forward<F>(handler));
        return *this;
    }
    Event& operator=(std::nullptr_t) {
        handler_ = nullptr;
        return *this;
    }
    void operator()(Args... args) const {
        if (handler_) handler_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    std::function<void(Args...)> handler_;
};

}  // namespace orvandi

// Wires control->Event to the window's handler Control_Event, passing the
// event's arguments: ON_EVENT(Text3, KeyPress) calls Text3_KeyPress(KeyAscii).
#define ON_EVENT(control, event)                                                  \
    (control)->event = [this](auto&&... args) {                                   \
        this->control##_##event(std::forward<decltype(args)>(args)...);           \
    }
