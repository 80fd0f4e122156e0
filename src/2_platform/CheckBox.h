#pragma once
// Check boxes and option buttons.
// CheckBox: Value 0 unchecked, 1 checked, 2 greyed; Click fires whenever
// the value changes, by the user or by code.
// OptionButton: Value true or false; the option buttons of one container
// exclude each other, and only they: the options of a frame inside it are
// a group of their own, and an option clicked again stays chosen; Click
// fires when an option becomes true, by the user or by code.
#include <QCheckBox>
#include <QRadioButton>

#include "2_platform/Control.h"

namespace orvandi {

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent, const QString& name = QString());

    QString Caption() const { return caption_; }
    void setCaption(const TextArg& caption);
    int Value() const;
    void setValue(int value);

    Event<> Click;

private:
    QString caption_;
};

class OptionButton : public Control<QRadioButton> {
public:
    explicit OptionButton(QWidget* parent, const QString& name = QString());

    // Caption: the program only sets it; the tests read it.
    QString Caption() const { return caption_; }
    void setCaption(const TextArg& caption);
    bool Value() const { return isChecked(); }
    void setValue(bool on);

    Event<> Click;

protected:
    // A click (or an arrow key) chooses this option; it never clears it.
    void nextCheckState() override;

private:
    // Chosen: its group (the options of its own container, none of a frame
    // within it) clears the one chosen before.
    void choose();

    QString caption_;
};

}  // namespace orvandi
