#pragma once
// Labels. The caption keeps the old line breaks (CR LF) and "&" as written;
// the screen shows new lines and no ampersands. In a symbol font the screen
// shows what its letters drew; Caption gives back the letters.
#include <QLabel>

#include "2_platform/Control.h"

namespace orvandi {

class Label : public Control<QLabel> {
public:
    explicit Label(QWidget* parent, const QString& name = QString());

    QString Caption() const { return caption_; }
    void setCaption(const TextArg& caption);
    // 0 left, 1 right, 2 centre.
    void setAlignment(int alignment);
    // The label sizes itself to its caption. AutoSize: the program only sets
    // it; the tests read it.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // Code that fitted the label to this system's fonts keeps the size it
    // gave: the label no longer sizes itself, its AutoSize stays as the
    // window designed it.
    void keepSize() { sizing_ = false; }
    // WordWrap and BackStyle: the program only sets these; the tests read
    // them.
    bool WordWrap() const { return wordWrap(); }
    void setWordWrap(bool on);
    // 0 transparent (the container shows through), 1 opaque.
    int BackStyle() const { return autoFillBackground() ? 1 : 0; }
    void setBackStyle(int style) { setAutoFillBackground(style != 0); }
    // 0 none, 1 a single line.
    void setBorderStyle(int style);

    Event<> Click;

protected:
    void fontNameChanged() override { showCaption(); }
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void showCaption();
    QString caption_;
    bool autoSize_ = false;
    bool sizing_ = false;  // sizes itself now: AutoSize, unless fitted
};

}  // namespace orvandi
