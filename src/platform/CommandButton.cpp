/*
 * Wraps a push button so that its clicks reach Click() and its Default and Cancel properties
 * become window-wide shortcuts: Return and Enter press the default button, and Escape presses the
 * cancel button. Each setter first deletes the shortcut it made before, so switching a property on
 * again never stacks handlers. Captions are stored as given, while the text shown passes through
 * displayText and then symbolText for the control's font.
 */
#include "platform/CommandButton.h"

#include <QShortcut>

namespace orvandi {

CommandButton::CommandButton(QWidget* parent, const QString& name) : Control<QPushButton>(parent, name) {
    // Off, so that focus alone never makes this button press on Return; only the shortcuts made in
    // setDefault do that.
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void CommandButton::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    setText(symbolText(FontName(), displayText(caption_)));
}

void CommandButton::setDefault(bool on) {
    // Deleting the Return shortcut also deletes the Enter shortcut, because that one is made as
    // its child.
    delete defaultKey_;
    defaultKey_ = nullptr;
    if (!on) return;
    QWidget* window = this->window();
    defaultKey_ = new QShortcut(QKeySequence(Qt::Key_Return), window);
    defaultKey_->setContext(Qt::WindowShortcut);
    // Presses only while the button is enabled and visible, as a mouse click would.
    QObject::connect(defaultKey_, &QShortcut::activated, this, [this] { if (isEnabled() && isVisible()) click(); });
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Enter), defaultKey_);
    QObject::connect(enter, &QShortcut::activated, this, [this] { if (isEnabled() && isVisible()) click(); });
}

void CommandButton::setCancel(bool on) {
    delete cancelKey_;
    cancelKey_ = nullptr;
    if (!on) return;
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this->window());
    cancelKey_->setContext(Qt::WindowShortcut);
    QObject::connect(cancelKey_, &QShortcut::activated, this, [this] { if (isEnabled() && isVisible()) click(); });
}

void CommandButton::setPicture(const QPixmap& picture) {
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

}  // namespace orvandi
