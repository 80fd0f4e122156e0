#pragma once
// List boxes and combo boxes. ListIndex is -1 when nothing is chosen.
// Click fires whenever the chosen entry changes, by the user or by code
// (setListIndex); filling and emptying the list (AddItem, Clear) fire
// nothing. A combo box that takes typing also fires Change
// when its text changes.
#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "2_platform/Control.h"

namespace orvandi {

class ListBox : public Control<QListWidget> {
public:
    explicit ListBox(QWidget* parent, const QString& name = QString());

    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index);
    // The text of the chosen entry (empty when none).
    QString Text() const;
    void AddItem(const TextArg& text, int index = -1);
    void Clear();
    // TopIndex: the program only sets the first entry shown; the tests read it.
    int TopIndex() const;
    void setTopIndex(int index);
    // 0 one entry, 1 simple multiple choice (each click toggles), 2 extended.
    void setMultiSelect(int mode);
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    int SelCount() const { return static_cast<int>(selectedItems().size()); }

    Event<> Click;

private:
    void selectionMoved();
    int last_ = -1;
    int multiSelect_ = 0;
    bool filling_ = false;
};

class ComboBox : public Control<QComboBox> {
public:
    // Style 0: a text box with a drop-down list; 2: a drop-down list only.
    explicit ComboBox(QWidget* parent, const QString& name = QString(), int style = 0);

    // Style: the program only gives it at the making; the tests read it.
    int Style() const { return isEditable() ? 0 : 2; }
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QString Text() const { return currentText(); }
    // Typing style: the text of the box. List style: chooses the entry of that text.
    void setText(const TextArg& text);
    void AddItem(const TextArg& text, int index = -1);
    void Clear();

    Event<> Click;
    Event<> Change;

private:
    bool filling_ = false;
};

// The entries of a list or a combo, in order, in UTF-8.
std::vector<std::string> itemsOf(const ListBox* list);
std::vector<std::string> itemsOf(const ComboBox* combo);
// A list emptied and filled with the lines.
void fillList(ListBox* list, const std::vector<std::string>& lines);

}  // namespace orvandi
