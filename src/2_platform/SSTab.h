#pragma once
// Tabbed dialogs. Tabs are numbered from 0; the controls of a tab stand on
// page(i). Click(PreviousTab) fires when the tab shown changes: the user
// changes it (the program never does from code). With setTabsPerRow, the tabs stand in rows
// of that many, each tab an equal share of the width, as the old control
// drew them; by default they stand in one row.
#include <QTabWidget>

#include "2_platform/Control.h"

namespace orvandi {

class SSTab : public Control<QTabWidget> {
public:
    SSTab(QWidget* parent, const QString& name = QString(), int tabs = 3);

    // Tab and setTab: the program neither reads nor changes the tab shown;
    // the tests do, through these (Click fires as for the user's click).
    int Tab() const { return currentIndex(); }
    void setTab(int tab);
    void setTabs(int tabs);
    void setTabCaption(int tab, const TextArg& caption);
    // The surface of a tab, where its controls stand.
    QWidget* page(int tab) const { return widget(tab); }
    // Tabs in each row; 0 (or as many as there are tabs) for a single row.
    void setTabsPerRow(int tabs);

    Event<int> Click;

private:
    int previous_ = 0;
};

}  // namespace orvandi
