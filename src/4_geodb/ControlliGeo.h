#pragma once
// Small helpers of the geographic maintenance's windows: a control created
// on its container, captioned and placed in twips in one call; the text of
// a box and the items of a list as the plain functions take them; lists
// filled from them; the zone list of a unified listing.
#include <cstdint>
#include <string>
#include <vector>

#include "2_platform/Controls.h"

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

// The items of a list, in order.
std::vector<std::string> items(const ComboBox* c);
std::vector<std::string> items(const ListBox* l);
// A list emptied and filled with the lines; a combo with the codes as
// decimal text, its first item chosen.
void fill(ListBox* l, const std::vector<std::string>& lines);
void fill(ComboBox* c, const std::vector<std::int32_t>& codes);

// The zone list of the unified listing in `righe`, rebuilt from the
// database file `percorsoDB` with its first entry chosen; DbError when the
// file cannot be read (the list then stays empty).
void caricaZoneOrarie(const std::string& percorsoDB, const ListBox* righe, ComboBox* zone);

}  // namespace orvandi::design
