#pragma once
// A window's controls as one table, of the same form in every window (as
// MenuTable.h is for the menu bar): one entry a control, in the order the
// controls are made, which is the order in which they stack and the
// window's order of Tab, unless entries give their own place in it
// (ControlProps::tabIndex). An entry gives, in this order:
//
//   member      the member that keeps the control (&F::Label3); its type
//               is the control's kind (Label, TextBox, CommandButton, ...)
//   name        the control's name, the member's own ("Label3")
//   container   nullptr for the window's client area, or the name of a
//               container of the window (a frame, a picture box, a tab
//               control, a tool bar above the client area), made by this
//               table or before it
//   caption     a label's, button's, frame's, check box's or option's
//               caption; a text box's text; "" for none
//   rect        {left, top, width, height} in twips in the container's
//               coordinates, -1 for a width or height not given (a label
//               sized to its caption); a line's two points {x1, y1, x2, y2}
//   props       the few properties a window sets (ControlProps below),
//               with designated initializers in their declared order;
//               {} for none
//
//   void frmX::creaControlli() {
//       using F = frmX;
//       static const ControlProps grassetto{.fontName = "MS Sans Serif", .bold = true};
//       static const ControlTable<F> controls = {
//           {&F::Frame1, "Frame1", nullptr, "Data", {120, 120, 2775, 855}, grassetto},
//           {&F::Label3, "Label3", "Frame1", "Giorno", {120, 240, 1365, 195}, {.wordWrap = false, .autoSize = true}},
//           {&F::txDay, "txDay", "Frame1", "", {120, 450, 300, 285}, {.bold = false, .maxLength = 2}},
//           {&F::List1, "List1", "Frame1", "", {3480, 480, 855, 450}, {.tip = "Ora legale", .items = {"0", "1"}}},
//           {&F::Line1, "Line1", nullptr, "", {2280, 420, 2280, 2460}},
//           {&F::cmdEsci, "cmdEsci", nullptr, "&Esci", {4920, 3600, 2655, 375}, {.cancel = true}},
//       };
//       buildControls(*this, controls);
//       pulsanteSuUnaRiga(cmdEsci);  // fitted to the fonts: code, after the table
//   }
//
// Making a control from its entry does what the window's code did one
// property at a time: the control is made on its container under its name,
// its font set (face, size, weight), its colours, its caption, then it is
// placed, then the rest, a label's AutoSize last (it sizes the label to the
// caption in its font), Enabled and Visible at the end. A property given to
// a kind that has none (a caption for a list) is a fault of the table, and
// building stops with std::logic_error, which the test of every window's
// controls meets at once.
//
// What stays code, after the table: what is computed (a caption or a place
// that depends on the chart, the settings or another control), what fits a
// text to this system's fonts (ControlliFinestre.h), controls made at run
// time or kept in arrays, the non-visual components (image lists, data
// sources, timers), a grid's columns and sources, and the handlers. A
// window may build more than one table, with code between them; an entry's
// container may be a control made by an earlier table or by code.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "2_platform/CheckBox.h"
#include "2_platform/CommandButton.h"
#include "2_platform/DBGrid.h"
#include "2_platform/FlexGrid.h"
#include "2_platform/Form.h"
#include "2_platform/Frame.h"
#include "2_platform/Label.h"
#include "2_platform/Line.h"
#include "2_platform/ListBox.h"
#include "2_platform/PictureBox.h"
#include "2_platform/ProgressBar.h"
#include "2_platform/SSTab.h"
#include "2_platform/ScrollBox.h"
#include "2_platform/SimpleComboBox.h"
#include "2_platform/TextBox.h"
#include "2_platform/UpDown.h"

namespace orvandi {

// A control's rectangle in twips (a line's two points).
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The properties a table may set, each left as the control is made unless
// given. Only a kind that has the property takes it.
struct ControlProps {
    // The tab of a tab control (SSTab) whose page holds the control.
    int page = -1;
    // The control's place in the order of Tab where it is not the order of
    // making: the controls of the table that give one follow each other by
    // it, the first of them standing where it was made.
    std::optional<int> tabIndex = std::nullopt;
    bool visible = true;
    bool enabled = true;
    // The font: face (one of FontNames.h), size in points, weight.
    const char* fontName = nullptr;
    double fontSize = 0;
    std::optional<bool> bold = std::nullopt;
    std::optional<VbColor> foreColor = std::nullopt;
    std::optional<VbColor> backColor = std::nullopt;
    const char* tip = nullptr;
    // Labels: lines broken at blanks (made so), sized to the caption,
    // alignment (0 left, 1 right, 2 centre), a border (1), the container
    // showing through (0) or not (1).
    std::optional<bool> wordWrap = std::nullopt;
    bool autoSize = false;
    std::optional<int> alignment = std::nullopt;
    std::optional<int> border = std::nullopt;
    std::optional<int> backStyle = std::nullopt;
    // Buttons: pressed by Escape, by Enter.
    bool cancel = false;
    bool isDefault = false;
    // Text boxes: the longest text typed, read only.
    int maxLength = 0;
    bool locked = false;
    // Combos: 0 a box with a drop-down list, 2 a drop-down list only.
    int style = 0;
    // Lists: 1 to choose several entries.
    int multiSelect = 0;
    // A list's or combo's entries; a tab control's tabs, by caption.
    std::vector<const char*> items = {};
};

// The member that keeps a control; its type tells the kind.
template <class W>
using ControlMember =
    std::variant<Label* W::*, TextBox* W::*, MultiLineTextBox* W::*, CommandButton* W::*, CheckBox* W::*,
                 OptionButton* W::*, ListBox* W::*, ComboBox* W::*, Frame* W::*, PictureBox* W::*, Image* W::*,
                 Line* W::*, SSTab* W::*, ScrollBox* W::*, UpDown* W::*, ProgressBar* W::*, FlexGrid* W::*,
                 DBGrid* W::*, SimpleComboBox* W::*>;

template <class W>
struct ControlEntry {
    ControlMember<W> member;
    const char* name;
    const char* container;
    QString caption;
    TwipsRect rect;
    ControlProps props = {};
};

template <class W>
using ControlTable = std::vector<ControlEntry<W>>;

namespace controltable {

template <class M>
struct KindOf;
template <class C, class W>
struct KindOf<C* W::*> {
    using type = C;
};

// The widget where the controls of a container stand: a tab's page, the
// picture inside a scroll box, or the container itself.
QWidget* surfaceOf(QWidget* container, const char* name, int page);

// The container of an entry: the client area, or a control by its name.
QWidget* containerOf(const Form& window, const std::map<std::string, QWidget*>& built, const char* name, int page);

[[noreturn]] void refuse(const char* name, const char* property);

// The controls given a place in the order of Tab, one after the other by it.
void chainTabOrder(std::vector<std::pair<int, QWidget*>> places);

template <class C>
C* make(QWidget* parent, const char* name, const ControlProps& p) {
    if constexpr (std::is_same_v<C, ComboBox>) return new C(parent, name, p.style);
    else if constexpr (std::is_same_v<C, SSTab>) return new C(parent, name, static_cast<int>(p.items.size()));
    else {
        if (p.style != 0) refuse(name, "style");
        return new C(parent, name);
    }
}

// The properties of an entry on its control, in the order the header tells.
template <class C, class E>
void applyEntry(C& c, const E& e) {
    const ControlProps& p = e.props;
    const char* n = e.name;
    if (p.fontName) c.setFontName(p.fontName);
    if (p.fontSize > 0) c.setFontSize(p.fontSize);
    if (p.bold) c.setFontBold(*p.bold);
    if (p.foreColor) c.setForeColor(*p.foreColor);
    if (p.backColor) c.setBackColor(*p.backColor);
    if (!e.caption.isEmpty()) {
        if constexpr (requires { c.setCaption(e.caption); }) c.setCaption(e.caption);
        else if constexpr (requires { c.setText(e.caption); }) c.setText(e.caption);
        else refuse(n, "caption");
    }
    if constexpr (std::is_same_v<C, Line>) c.setPoints(e.rect.left, e.rect.top, e.rect.width, e.rect.height);
    else c.Move(e.rect.left, e.rect.top, e.rect.width, e.rect.height);
    if (p.tip) c.setToolTipText(p.tip);
    if (p.wordWrap) {
        if constexpr (requires { c.setWordWrap(true); }) c.setWordWrap(*p.wordWrap);
        else refuse(n, "wordWrap");
    }
    if (p.alignment) {
        if constexpr (std::is_same_v<C, Label>) c.setAlignment(*p.alignment);
        else refuse(n, "alignment");
    }
    if (p.border) {
        if constexpr (requires { c.setBorderStyle(1); }) c.setBorderStyle(*p.border);
        else refuse(n, "border");
    }
    if (p.backStyle) {
        if constexpr (requires { c.setBackStyle(1); }) c.setBackStyle(*p.backStyle);
        else refuse(n, "backStyle");
    }
    if (p.maxLength > 0) {
        if constexpr (requires { c.setMaxLength(1); }) c.setMaxLength(p.maxLength);
        else refuse(n, "maxLength");
    }
    if (p.locked) {
        if constexpr (requires { c.setLocked(true); }) c.setLocked(true);
        else refuse(n, "locked");
    }
    if (p.multiSelect != 0) {
        if constexpr (requires { c.setMultiSelect(1); }) c.setMultiSelect(p.multiSelect);
        else refuse(n, "multiSelect");
    }
    if (!p.items.empty()) {
        if constexpr (std::is_same_v<C, SSTab>) {
            for (int i = 0; i < static_cast<int>(p.items.size()); ++i) c.setTabCaption(i, p.items[i]);
        } else if constexpr (requires { c.AddItem(QString()); }) {
            for (const char* item : p.items) c.AddItem(item);
        } else {
            refuse(n, "items");
        }
    }
    if (p.cancel || p.isDefault) {
        if constexpr (std::is_same_v<C, CommandButton>) {
            if (p.cancel) c.setCancel(true);
            if (p.isDefault) c.setDefault(true);
        } else {
            refuse(n, "cancel or isDefault");
        }
    }
    if (p.autoSize) {
        if constexpr (std::is_same_v<C, Label>) c.setAutoSize(true);
        else refuse(n, "autoSize");
    }
    if (!p.enabled) c.setEnabled(false);
    if (!p.visible) c.setVisible(false);
}

}  // namespace controltable

// The window's controls from its table, entry by entry in the table's
// order, each kept in its member.
template <class W>
void buildControls(W& window, const ControlTable<W>& table) {
    std::map<std::string, QWidget*> built;
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlEntry<W>& e : table) {
        QWidget* parent = controltable::containerOf(window, built, e.container, e.props.page);
        std::visit(
            [&](auto member) {
                using C = typename controltable::KindOf<decltype(member)>::type;
                C* c = controltable::make<C>(parent, e.name, e.props);
                window.*member = c;
                controltable::applyEntry(*c, e);
                built.emplace(e.name, c);
                if (e.props.tabIndex) tabOrder.emplace_back(*e.props.tabIndex, c);
            },
            e.member);
    }
    controltable::chainTabOrder(tabOrder);
}

}  // namespace orvandi
