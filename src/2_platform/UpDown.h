#pragma once
// Up-down controls: two arrows beside a text box. UpClick and DownClick
// fire when an arrow is pressed (held down, it repeats); the window itself
// steps what the box shows.
#include <QWidget>

#include "2_platform/Control.h"

class QToolButton;

namespace orvandi {

class UpDown : public Control<QWidget> {
public:
    explicit UpDown(QWidget* parent, const QString& name = QString());

    // The arrows, as the user presses them.
    void stepUp();
    void stepDown();

    Event<> UpClick;
    Event<> DownClick;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace orvandi
