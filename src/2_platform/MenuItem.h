#pragma once
// Menu items of a window. An item with items under it is a menu (on the
// menu bar or a submenu); the caption "-" makes a separator line. Click
// fires when the user chooses the item, or opens the menu it heads, and
// for click() from code. A check mark is the program's to set
// (setChecked): the user's choice of a checked item does not toggle it.
#include <QObject>
#include <QString>

#include "2_platform/Control.h"

class QAction;
class QMenu;
class QMenuBar;

namespace orvandi {

class MenuItem : public QObject {
public:
    // An item on the menu bar (parent nullptr) or under another item.
    MenuItem(QMenuBar* bar, MenuItem* parent, const QString& name, const QString& caption);

    void setCaption(const TextArg& caption);
    bool Checked() const;
    void setChecked(bool on);
    // The drop-down menu of an item that heads others (created on first use).
    QMenu* menu();

    // Tests only: how the tests read an item and choose it, as the user
    // would; the program only sets items up.
    QString Caption() const { return caption_; }
    QString Name() const { return objectName(); }
    void click();
    bool isSeparator() const;
    QAction* action() const { return action_; }

    Event<> Click;

private:
    QMenuBar* bar_;
    MenuItem* parent_;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    QString caption_;
    bool checked_ = false;
};

}  // namespace orvandi
