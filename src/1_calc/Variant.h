#pragma once
// A value that is empty, a number or a text: the right and oblique
// ascensions of a computed point hold a number of hours or a marker text.
#include <string>
#include <variant>

namespace orvandi {

class Variant {
public:
    Variant() = default;
    Variant(double x) : v_(x) {}                 // NOLINT: assignable from a number
    Variant(const char* s) : v_(std::string(s)) {}  // NOLINT

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }

    // The number held; 0 when the value is empty or a text.
    double number() const { return isNumber() ? std::get<double>(v_) : 0.0; }
    // The text held; empty when the value is empty or a number.
    std::string text() const { return isText() ? std::get<std::string>(v_) : std::string(); }

    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, double, std::string> v_;
};

}  // namespace orvandi
