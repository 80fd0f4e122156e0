/*
 * Places an edit line over a list, with no margins or spacing, and the list takes any extra
 * height. Focus is passed on to the edit line. While filling_ is set, AddItem and Clear can change
 * the list and the line without either handler firing Click or Change.
 */
#include "2_platform/SimpleComboBox.h"
#include "2_platform/FaultNotice.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvandi {

SimpleComboBox::SimpleComboBox(QWidget* parent, const QString& name)
    : Control<QWidget>(parent, name), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(list_, 1);
    setFocusProxy(edit_);
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_) return;
        if (row >= 0) {
            // The edit line's signals are blocked while the chosen text is copied in, so a choice
            // fires Click only, not Change as well.
            QSignalBlocker block(edit_);
            edit_->setText(list_->item(row)->text());
        }
        atQtBoundary(this, [this] { Click(); });
    });
    QObject::connect(edit_, &QLineEdit::textChanged, this, [this] {
        if (!filling_) atQtBoundary(this, [this] { Change(); });
    });
}

QString SimpleComboBox::List(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text() : QString();
}

void SimpleComboBox::setListIndex(int index) {
    if (index >= list_->count()) return;
    // A negative index clears the selection (row -1). An index past the end is ignored.
    list_->setCurrentRow(index < 0 ? -1 : index);
}

void SimpleComboBox::AddItem(const TextArg& text, int index) {
    filling_ = true;
    // An index out of range appends the item at the end.
    list_->insertItem(index < 0 || index > list_->count() ? list_->count() : index, text.str());
    filling_ = false;
}

void SimpleComboBox::Clear() {
    filling_ = true;
    list_->clear();
    edit_->clear();
    filling_ = false;
}

}  // namespace orvandi
