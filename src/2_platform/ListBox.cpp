/*
 * Wraps the list box and the combo box so that Qt's selection signals become one Click event and
 * filling by code stays silent. ListBox routes both its selection and its current-row signals
 * through selectionMoved. With single choice, selectionMoved fires only when the chosen row
 * differs from last_; with multiple choice, every move fires. AddItem and Clear block signals and
 * raise filling_, then set last_ again. ComboBox relays index changes as Click and typed-text
 * changes as Change, except while filling.
 */
#include "2_platform/ListBox.h"
#include "2_platform/FaultNotice.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace orvandi {

ListBox::ListBox(QWidget* parent, const QString& name) : Control<QListWidget>(parent, name) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Both signals are connected: with single choice a move may arrive through either, and last_
    // stops the second from firing Click again; with multiple choice only the selection signal
    // counts.
    QObject::connect(this, &QListWidget::itemSelectionChanged, this,
                     [this] { atQtBoundary(this, [this] { selectionMoved(); }); });
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (multiSelect_ == 0) atQtBoundary(this, [this] { selectionMoved(); });
    });
}

QString ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

int ListBox::ListIndex() const {
    // With multiple choice this is the current (focus) row, which need not be selected.
    if (multiSelect_ != 0) return currentRow();
    const QList<QListWidgetItem*> sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.first());
}

void ListBox::setListIndex(int index) {
    // An index past the end is ignored; any negative index empties the choice, and the Click comes
    // from the signals.
    if (index >= count()) return;
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    // With multiple choice the current row moves without changing which entries are selected.
    if (multiSelect_ != 0) setCurrentRow(index, QItemSelectionModel::NoUpdate);
    else setCurrentRow(index);
    // Called directly too, because setting the row that is already current emits nothing; last_
    // keeps a move reported by the signals from firing twice.
    selectionMoved();
}

QString ListBox::Text() const { return List(ListIndex()); }

void ListBox::AddItem(const TextArg& text, int index) {
    filling_ = true;
    {
        QSignalBlocker block(this);
        if (index < 0 || index > count()) addItem(text.str());
        else insertItem(index, text.str());
    }
    filling_ = false;
    // Inserting can shift the chosen row: with entry 2 chosen, an item inserted at 0 makes it 3,
    // and the next move is compared with 3.
    last_ = ListIndex();
}

void ListBox::Clear() {
    filling_ = true;
    {
        QSignalBlocker block(this);
        clear();
    }
    filling_ = false;
    last_ = -1;
}

int ListBox::TopIndex() const {
    // The entry under viewport point (1,1) is the first one shown; an empty list gives 0.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::setTopIndex(int index) {
    if (QListWidgetItem* it = item(index)) scrollToItem(it, QAbstractItemView::PositionAtTop);
}

void ListBox::setMultiSelect(int mode) {
    multiSelect_ = mode;
    setSelectionMode(mode == 1   ? QAbstractItemView::MultiSelection
                     : mode == 2 ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void ListBox::setSelected(int index, bool on) {
    if (QListWidgetItem* it = item(index)) it->setSelected(on);
}

void ListBox::selectionMoved() {
    if (filling_) return;
    if (multiSelect_ != 0) {
        Click();
        return;
    }
    const int now = ListIndex();
    if (now == last_) return;
    last_ = now;
    Click();
}

ComboBox::ComboBox(QWidget* parent, const QString& name, int style) : Control<QComboBox>(parent, name) {
    setEditable(style == 0);
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // Signals are not blocked here, so user choices and setListIndex both fire Click.
        if (!filling_) atQtBoundary(this, [this] { Click(); });
    });
    QObject::connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!filling_ && isEditable()) atQtBoundary(this, [this] { Change(); });
    });
}

void ComboBox::setListIndex(int index) {
    if (index >= count()) return;
    // Any negative value clears the choice to -1.
    setCurrentIndex(index < 0 ? -1 : index);
}

void ComboBox::setText(const TextArg& text) {
    if (isEditable()) {
        setEditText(text.str());
        return;
    }
    const int found = findText(text.str(), Qt::MatchExactly);
    // With list style, a text that is not in the list leaves the choice as it was.
    if (found >= 0) setCurrentIndex(found);
}

void ComboBox::AddItem(const TextArg& text, int index) {
    filling_ = true;
    {
        QSignalBlocker block(this);
        const int before = currentIndex();
        const QString typed = currentText();
        insertItem(index < 0 || index > count() ? count() : index, text.str());
        // Qt chooses the first item put into an empty combo; this puts the choice back to none, so
        // adding never chooses.
        if (before < 0 && currentIndex() >= 0) setCurrentIndex(-1);
        // With typing style, the typed text is put back if the insertion replaced it.
        if (isEditable() && currentText() != typed) setEditText(typed);
    }
    filling_ = false;
}

void ComboBox::Clear() {
    filling_ = true;
    {
        QSignalBlocker block(this);
        clear();
        if (isEditable()) setEditText(QString());
    }
    filling_ = false;
}

std::vector<std::string> itemsOf(const ListBox* list) {
    std::vector<std::string> v;
    for (int i = 0; i < list->ListCount(); ++i) v.push_back(list->List(i).toStdString());
    return v;
}

std::vector<std::string> itemsOf(const ComboBox* combo) {
    std::vector<std::string> v;
    for (int i = 0; i < combo->ListCount(); ++i) v.push_back(combo->List(i).toStdString());
    return v;
}

void fillList(ListBox* list, const std::vector<std::string>& lines) {
    // Clear and AddItem fire no Click, so a refilled list has no choice and raises no event.
    list->Clear();
    for (const std::string& line : lines) list->AddItem(QString::fromStdString(line));
}

}  // namespace orvandi
