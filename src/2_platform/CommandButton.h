#pragma once
// Command buttons. Click fires for the user's press and for click() from
// code. A Cancel button is pressed by Escape anywhere in its window. A
// caption wider than the button breaks into lines at its blanks, as the old
// buttons showed it.
#include <QPushButton>

#include "2_platform/Control.h"

class QShortcut;

namespace orvandi {

class CommandButton : public Control<QPushButton> {
public:
    explicit CommandButton(QWidget* parent, const QString& name = QString());

    QString Caption() const { return caption_; }
    void setCaption(const TextArg& caption);
    void setCancel(bool on);

    Event<> Click;

protected:
    void fontNameChanged() override { setCaption(caption_); }
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showCaption();
    QString caption_;
    QShortcut* cancelKey_ = nullptr;
};

}  // namespace orvandi
