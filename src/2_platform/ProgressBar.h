#pragma once
// Progress bars: a bar filled in proportion to Value between Min and Max
// (0 and 100 unless set). Setting the value it already shows changes
// nothing, so a long loop may set it at every step.
#include <QProgressBar>

#include "2_platform/Control.h"

namespace orvandi {

class ProgressBar : public Control<QProgressBar> {
public:
    explicit ProgressBar(QWidget* parent, const QString& name = QString());

    double Value() const { return value(); }
    // Values outside Min..Max are brought to the nearer end.
    void setValue(double v);
    void setMax(double v) { setMaximum(static_cast<int>(v)); }
    // How many times the bar was moved to a new value (tests only).
    int moves() const { return moves_; }

private:
    int moves_ = 0;
};

}  // namespace orvandi
