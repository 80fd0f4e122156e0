#pragma once
// Small helpers for the design state of the geographic maintenance's
// windows: a control created on its container, captioned and placed in
// twips in one call, and the text of a box as the plain functions take it.
#include <string>

#include "platform/Controls.h"

namespace orvandi::design {

inline Label* label(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                    double h = 240) {
    auto* x = new Label(parent, name);
    x->setCaption(caption);
    x->Move(l, t, w, h);
    return x;
}

inline TextBox* box(QWidget* parent, const char* name, double l, double t, double w, double h = 300) {
    auto* x = new TextBox(parent, name);
    x->Move(l, t, w, h);
    return x;
}

inline CommandButton* button(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                             double h = 420) {
    auto* x = new CommandButton(parent, name);
    x->setCaption(caption);
    x->Move(l, t, w, h);
    return x;
}

inline ComboBox* combo(QWidget* parent, const char* name, int style, double l, double t, double w) {
    auto* x = new ComboBox(parent, name, style);
    x->Move(l, t, w, 330);
    return x;
}

inline OptionButton* option(QWidget* parent, const char* name, const char* caption, double l, double t, double w) {
    auto* x = new OptionButton(parent, name);
    x->setCaption(caption);
    x->Move(l, t, w, 300);
    return x;
}

inline Frame* frame(QWidget* parent, const char* name, const char* caption, double l, double t, double w, double h) {
    auto* x = new Frame(parent, name);
    x->setCaption(caption);
    x->Move(l, t, w, h);
    return x;
}

inline std::string textOf(const TextBox* b) { return b->Text().toStdString(); }
inline std::string textOf(const ComboBox* b) { return b->Text().toStdString(); }

}  // namespace orvandi::design
