#include "2_platform/MenuItem.h"
#include "2_platform/FaultNotice.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orvandi {

MenuItem::MenuItem(QMenuBar* bar, MenuItem* parent, const QString& name, const QString& caption)
    : QObject(parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(bar)), bar_(bar), parent_(parent) {
    setObjectName(name);
    action_ = new QAction(this);
    if (parent) parent->menu()->addAction(action_);
    else bar->addAction(action_);
    QObject::connect(action_, &QAction::triggered, this, [this] {
        // The check mark is the program's to set, not the user's click.
        if (action_->isCheckable()) action_->setChecked(checked_);
        atQtBoundary(this, [this] { Click(); });
    });
    setCaption(caption);
}

void MenuItem::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    const bool separator = caption_ == QStringLiteral("-");
    action_->setSeparator(separator);
    // A separator is a plain line: the style would draw a text beside it.
    action_->setText(separator ? QString() : shownText(caption_));
    if (menu_) menu_->setTitle(shownText(caption_));
}

bool MenuItem::Checked() const { return checked_; }

void MenuItem::setChecked(bool on) {
    checked_ = on;
    action_->setCheckable(true);
    action_->setChecked(on);
}

bool MenuItem::isSeparator() const { return action_->isSeparator(); }

void MenuItem::click() {
    if (action_->isEnabled()) Click();
}

QMenu* MenuItem::menu() {
    if (!menu_) {
        menu_ = new QMenu(shownText(caption_), bar_);
        action_->setMenu(menu_);
        // Opening a menu runs the Click of the item that heads it.
        QObject::connect(menu_, &QMenu::aboutToShow, this, [this] { atQtBoundary(this, [this] { Click(); }); });
    }
    return menu_;
}

}  // namespace orvandi
