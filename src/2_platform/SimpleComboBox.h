#pragma once
// A combo box of the simple style: an edit line above a list that is
// always open. Choosing an entry (by the user or with setListIndex) puts
// its text into the edit line and fires Click; typing fires Change.
// Filling and emptying the list (AddItem, Clear) fire nothing.
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include "2_platform/Control.h"

namespace orvandi {

class SimpleComboBox : public Control<QWidget> {
public:
    explicit SimpleComboBox(QWidget* parent, const QString& name = QString());

    int ListCount() const { return list_->count(); }
    // The program fills the box and follows Click and Change; List,
    // ListIndex, Text, setText and list are how the tests read and type in it.
    QString List(int index) const;
    int ListIndex() const { return list_->currentRow(); }
    void setListIndex(int index);
    QString Text() const { return edit_->text(); }
    void setText(const TextArg& text) { edit_->setText(text.str()); }
    void AddItem(const TextArg& text, int index = -1);
    void Clear();

    // The list part, for tests and layout.
    QListWidget* list() const { return list_; }

    Event<> Click;
    Event<> Change;

private:
    QLineEdit* edit_;
    QListWidget* list_;
    bool filling_ = false;
};

}  // namespace orvandi
