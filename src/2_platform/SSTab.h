#pragma once
// Tabbed dialogs. Tabs are numbered from 0; the controls of a tab stand on
// page(i). Click(PreviousTab) fires when the tab shown changes, by the
// user or by setTab from code. With TabsPerRow set, the tabs stand in rows
// of that many, each tab an equal share of the width, as the old control
// drew them; by default they stand in one row.
#include <QTabWidget>

#include "2_platform/Control.h"

namespace orvandi {

class SSTab : public Control<QTabWidget> {
public:
    SSTab(QWidget* parent, const QString& name = QString(), int tabs = 3);

    int Tab() const { return currentIndex(); }
    void setTab(int tab);
    int Tabs() const { return count(); }
    void setTabs(int tabs);
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const TextArg& caption);
    bool TabEnabled(int tab) const { return isTabEnabled(tab); }
    void setTabEnabled(int tab, bool on) { QTabWidget::setTabEnabled(tab, on); }
    bool TabVisible(int tab) const { return isTabVisible(tab); }
    void setTabVisible(int tab, bool on) { QTabWidget::setTabVisible(tab, on); }
    // The surface of a tab, where its controls stand.
    QWidget* page(int tab) const { return widget(tab); }
    // Tabs in each row; 0 for a single row.
    int TabsPerRow() const;
    void setTabsPerRow(int tabs);

    Event<int> Click;

private:
    std::vector<QString> captions_;
    int previous_ = 0;
};

}  // namespace orvandi
