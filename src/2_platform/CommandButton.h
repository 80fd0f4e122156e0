#pragma once
// Command buttons. Click fires for the user's press and for click() from
// code. A caption wider than the button breaks into lines at its blanks, as
// the old buttons showed it.
//
// A window's Cancel button is pressed by Escape, its Default button by
// Enter, wherever the focus is in the window (Form): a button the focus is
// on takes Enter itself, and a grid or a multi-line text box keeps Enter
// for its own use. A hidden or disabled Cancel or Default button is not
// pressed. A window has one of each: making a button its window's Cancel
// (Default) button makes the one before an ordinary button. The Default
// button is drawn as such.
#include <QPushButton>
#include <vector>

#include "2_platform/Control.h"

namespace orvandi {

class CommandButton : public Control<QPushButton> {
public:
    explicit CommandButton(QWidget* parent, const QString& name = QString());

    QString Caption() const { return caption_; }
    void setCaption(const TextArg& caption);
    bool Cancel() const { return cancel_; }
    void setCancel(bool on);
    bool Default() const { return default_; }
    void setDefault(bool on);

    Event<> Click;

protected:
    void fontNameChanged() override { setCaption(caption_); }
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showCaption();
    QString caption_;
    bool cancel_ = false;
    bool default_ = false;
};

// The command buttons of a window, its own and those of every frame in it.
std::vector<CommandButton*> commandButtonsOf(const QWidget& window);

}  // namespace orvandi
