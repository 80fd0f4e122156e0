/*
 * A tab control that keeps its own list of raw captions beside the tabs of the QTabWidget. It
 * reports each change of tab through Click, passing the tab that was left. previous_ follows the
 * current index so that the handler can know the old tab.
 */
#include "platform/SSTab.h"

namespace orvandi {

SSTab::SSTab(QWidget* parent, const QString& name, int tabs) : Control<QTabWidget>(parent, name) {
    setTabs(tabs);
    previous_ = currentIndex();
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = previous_;
        previous_ = now;
        if (now != before) Click(before);
    });
}

void SSTab::setTab(int tab) {
    if (tab >= 0 && tab < count()) setCurrentIndex(tab);
}

void SSTab::setTabs(int tabs) {
    while (count() < tabs) {
        const int i = count();
        captions_.push_back(QStringLiteral("Tab %1").arg(i));
        addTab(new QWidget, captions_.back());
    }
    // Never removes the last tab, so a count of zero or less still leaves one tab.
    while (count() > tabs && count() > 1) {
        QWidget* w = widget(count() - 1);
        removeTab(count() - 1);
        delete w;
        captions_.pop_back();
    }
}

QString SSTab::TabCaption(int tab) const {
    return tab >= 0 && tab < static_cast<int>(captions_.size()) ? captions_[static_cast<std::size_t>(tab)] : QString();
}

void SSTab::setTabCaption(int tab, const TextArg& caption) {
    if (tab < 0 || tab >= count()) return;
    // captions_ grows and shrinks in step with the tabs in setTabs, so an index checked against
    // count() is valid here. The raw caption is stored; displayText gives the one shown.
    captions_[static_cast<std::size_t>(tab)] = caption.str();
    setTabText(tab, displayText(caption.str()));
}

}  // namespace orvandi
