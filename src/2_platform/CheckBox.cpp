#include "2_platform/CheckBox.h"
#include "2_platform/FaultNotice.h"

namespace orvandi {

CheckBox::CheckBox(QWidget* parent, const QString& name) : Control<QCheckBox>(parent, name) {
    QObject::connect(this, &QCheckBox::stateChanged, this, [this] { atQtBoundary(this, [this] { Click(); }); });
}

void CheckBox::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    setText(shownText(caption_));
}

int CheckBox::Value() const {
    switch (checkState()) {
        case Qt::Checked: return vbChecked;
        case Qt::PartiallyChecked: return vbGrayed;
        default: return vbUnchecked;
    }
}

void CheckBox::setValue(int value) {
    if (value == vbGrayed) setTristate(true);
    setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    if (value != vbGrayed) setTristate(false);
}

OptionButton::OptionButton(QWidget* parent, const QString& name) : Control<QRadioButton>(parent, name) {
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) atQtBoundary(this, [this] { Click(); });
    });
}

void OptionButton::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    setText(shownText(caption_));
}

void OptionButton::nextCheckState() {
    if (!isChecked()) choose();
}

void OptionButton::choose() {
    if (isChecked()) return;
    // The toolkit's own exclusion looks for the chosen option among every
    // button below the container, those of a frame inside it included, and
    // clears the first it meets, or lets a chosen option be cleared when a
    // frame inside holds a chosen one: the siblings are cleared here, and
    // this one chosen without it.
    if (QWidget* contenitore = parentWidget())
        for (OptionButton* altro : contenitore->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (altro != this && altro->isChecked()) altro->setValue(false);
    setAutoExclusive(false);
    setChecked(true);
    setAutoExclusive(true);
}

void OptionButton::setValue(bool on) {
    if (on) {
        choose();
        return;
    }
    // An exclusive option cannot be unchecked directly; the old controls
    // allowed every option of a group to be false.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

}  // namespace orvandi
