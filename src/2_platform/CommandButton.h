#pragma once
// Command buttons. Click fires for the user's press and for click() or
// setValue(true) from code. A Default button is pressed by Enter anywhere
// in its window, a Cancel button by Escape. A caption wider than the
// button breaks into lines at its blanks, as the old buttons showed it.
#include <QPixmap>
#include <QPushButton>

#include "2_platform/Control.h"

class QShortcut;

namespace orvandi {

class CommandButton : public Control<QPushButton> {
public:
    explicit CommandButton(QWidget* parent, const QString& name = QString());

    QString Caption() const { return caption_; }
    void setCaption(const TextArg& caption);
    void setValue(bool press) { if (press) click(); }
    bool Default() const { return defaultKey_ != nullptr; }
    void setDefault(bool on);
    bool Cancel() const { return cancelKey_ != nullptr; }
    void setCancel(bool on);
    void setPicture(const QPixmap& picture);

    Event<> Click;

protected:
    void fontNameChanged() override { setCaption(caption_); }
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showCaption();
    QString caption_;
    QShortcut* defaultKey_ = nullptr;
    QShortcut* cancelKey_ = nullptr;
};

}  // namespace orvandi
