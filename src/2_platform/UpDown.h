#pragma once
// Up-down controls: two arrows that step Value between Min and Max by
// Increment (wrapping round when Wrap is set), optionally writing the value
// into a buddy text box. Change fires when the value changes, by the arrows
// or by code; UpClick and DownClick when an arrow is pressed.
#include <QWidget>

#include "2_platform/Control.h"

class QToolButton;

namespace orvandi {

class TextBox;

class UpDown : public Control<QWidget> {
public:
    explicit UpDown(QWidget* parent, const QString& name = QString());

    int Value() const { return value_; }
    void setValue(int value);
    int Min() const { return min_; }
    void setMin(int v) { min_ = v; }
    int Max() const { return max_; }
    void setMax(int v) { max_ = v; }
    int Increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v; }
    bool Wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    // The text box that shows the value (nullptr for none).
    void setBuddyControl(TextBox* buddy) { buddy_ = buddy; }
    TextBox* BuddyControl() const { return buddy_; }
    bool SyncBuddy() const { return syncBuddy_; }
    void setSyncBuddy(bool on) { syncBuddy_ = on; }

    // The arrows, as the user presses them.
    void stepUp();
    void stepDown();

    Event<> Change;
    Event<> UpClick;
    Event<> DownClick;

private:
    void step(int delta);
    QToolButton* up_;
    QToolButton* down_;
    TextBox* buddy_ = nullptr;
    int value_ = 0;
    int min_ = 0;
    int max_ = 10;
    int increment_ = 1;
    bool wrap_ = false;
    bool syncBuddy_ = false;
};

}  // namespace orvandi
