#pragma once
#include <QString>
#include <string>

#include "1_calc/FixedText.h"

namespace orvandi {

// A text argument taken from a QString, a literal, a std::string (UTF-8)
// or a fixed-length record field, so that window code can write
// Text1->setText(TemaX.Nome) as well as Text1->setText("abc").
class TextArg {
public:
    TextArg(const QString& s) : text_(s) {}                            // NOLINT
    TextArg(const char* s) : text_(QString::fromUtf8(s)) {}            // NOLINT
    TextArg(const std::string& s) : text_(QString::fromStdString(s)) {}  // NOLINT
    template <std::size_t N>
    TextArg(const FixedText<N>& s) : text_(QString::fromStdString(s.str())) {}  // NOLINT
    const QString& str() const { return text_; }

private:
    QString text_;
};

}  // namespace orvandi
