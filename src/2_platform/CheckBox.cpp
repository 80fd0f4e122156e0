#include "2_platform/CheckBox.h"

#include <QButtonGroup>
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
    // The options of one container are a group of their own, a frame of
    // options inside it apart: the toolkit's own exclusion would take every
    // option below the container for one group, clear the wrong ones, and
    // let Tab pass over the inner frame's options.
    setAutoExclusive(false);
    if (parent) {
        static const QString GroupName = QStringLiteral("orvandi-options");
        auto* group = parent->findChild<QButtonGroup*>(GroupName, Qt::FindDirectChildrenOnly);
        if (!group) {
            group = new QButtonGroup(parent);
            group->setObjectName(GroupName);
        }
        group->addButton(this);
    }
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) atQtBoundary(this, [this] { Click(); });
    });
}

void OptionButton::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    setText(shownText(caption_));
}

void OptionButton::nextCheckState() {
    if (!isChecked()) {
        choose();
        return;
    }
    // Chosen, it is cleared only by its group, for another option chosen.
    if (group() && group()->checkedButton() != this) setChecked(false);
}

void OptionButton::choose() {
    if (!isChecked()) setChecked(true);  // its group clears the option chosen before
}

void OptionButton::setValue(bool on) {
    if (on) {
        choose();
        return;
    }
    // An option of an exclusive group cannot be unchecked directly; the old
    // controls allowed every option of a group to be false.
    QButtonGroup* gruppo = group();
    if (gruppo) gruppo->setExclusive(false);
    setChecked(false);
    if (gruppo) gruppo->setExclusive(true);
}

}  // namespace orvandi
