#pragma once
// What every control of a window has, whatever Qt widget it is built on:
// its name, Tag, position and size in twips, Enabled and Visible as set,
// colours as colour numbers, font, tool tip, focus, and the keyboard, focus
// and mouse events. Each control class derives from Control<SomeQtWidget>.
//
// A control also keeps its design (ControlDesign below): the rectangle in
// twips and the font and colours as the window's code set them through
// these properties, before anything was fitted to the fonts of this
// system. A text fitted to its control (a label sized to its caption, a
// font made smaller until the text stands whole: ControlliFinestre.h)
// changes the widget, not its design.
//
// Events (see Event.h), fired for the user's actions:
//   GotFocus(), LostFocus()                 focus moving between controls of
//                                           the window (not when the window
//                                           itself loses the focus)
//   KeyDown(int& KeyCode, int Shift)        KeyCode 0 swallows the key
//   KeyPress(int& KeyAscii)                 code-page code of the character;
//                                           0 swallows it, another code types
//                                           that character instead
//   KeyUp(int& KeyCode, int Shift)
//   MouseDown/MouseUp/MouseMove(int Button, int Shift, double X, double Y)
//                                           X, Y in twips from the control's
//                                           top-left corner; Button 1 left,
//                                           2 right, 4 middle; Shift 1 shift,
//                                           2 control, 4 alt
//   DblClick()
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "2_platform/Event.h"
#include "2_platform/FaultNotice.h"
#include "2_platform/FontNames.h"
#include "2_platform/TextArg.h"
#include "2_platform/Twips.h"
#include "2_platform/VbColor.h"

namespace orvandi {

// Key codes, shift state and mouse buttons in the old platform's numbers.
int vbKeyCode(const QKeyEvent& event);
int vbShiftState(Qt::KeyboardModifiers modifiers);
int vbMouseButton(Qt::MouseButtons buttons);
// The code-page code (KeyAscii) of the text of a key event; 0 when none.
int keyAsciiOf(const QString& text);
// The text typed for a KeyAscii code.
QString textOfKeyAscii(int keyAscii);
// A label or caption text shown on screen: "&" marks the access key as
// "&&" a plain ampersand (for widgets that do not read mnemonics), and the
// old line breaks (CR LF, lone CR) become new lines.
QString displayCaption(const QString& caption, bool mnemonics);
QString shownText(const QString& text);

// Old key codes used by the windows.
constexpr int vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
              vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34,
              vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
              vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46, vbKeyF1 = 112;
constexpr int vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;
constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;

// Alignment of a control to an edge of its container (tool bars, status
// bars, picture boxes): it keeps the container's full width.
enum class Align { None, Top, Bottom };

// What the window's code set, in its own units: the place and size in twips
// given to Move or setLeft, setTop, setWidth and setHeight (none for a
// control placed by its container, such as an aligned bar; no size for a
// label placed with Move(left, top) that sizes itself), the font's face,
// size and weight, and the colours; each empty until set.
struct ControlDesign {
    std::optional<double> left, top, width, height;
    QString fontName;
    std::optional<double> fontSize;
    std::optional<bool> fontBold;
    std::optional<VbColor> backColor;
    std::optional<VbColor> foreColor;
};

// The design of any control, reached from its widget by dynamic_cast.
class DesignedControl {
public:
    virtual ~DesignedControl() = default;
    // Only tests read it (the record of every window's controls).
    const ControlDesign& design() const { return design_; }

protected:
    ControlDesign design_;
};

template <typename W>
class Control : public W, public DesignedControl {
public:
    explicit Control(QWidget* parent, const QString& name = QString()) : W(parent) {
        if (!name.isEmpty()) this->setObjectName(name);
    }

    // Name, Enabled and ToolTipText: the program only sets what these read;
    // the tests read the controls through them.
    QString Name() const { return this->objectName(); }

    QString Tag() const { return tag_; }
    void setTag(const TextArg& tag) { tag_ = tag.str(); }

    // Position and size in twips, in the container's coordinates.
    double Left() const { return pixelsToTwips(this->x()); }
    double Top() const { return pixelsToTwips(this->y()); }
    double Width() const { return pixelsToTwips(this->width()); }
    double Height() const { return pixelsToTwips(this->height()); }
    void setLeft(double v) {
        design_.left = v;
        this->move(twipsToPixels(v), this->y());
    }
    void setTop(double v) {
        design_.top = v;
        this->move(this->x(), twipsToPixels(v));
    }
    void setWidth(double v) {
        design_.width = v;
        this->resize(twipsToPixels(v), this->height());
    }
    void setHeight(double v) {
        design_.height = v;
        this->resize(this->width(), twipsToPixels(v));
    }
    void Move(double left, double top, double width = -1, double height = -1) {
        design_.left = left;
        design_.top = top;
        if (width >= 0) design_.width = width;
        if (height >= 0) design_.height = height;
        QRect r = twipsRect(left, top, width < 0 ? Width() : width, height < 0 ? Height() : height);
        this->setGeometry(r);
    }

    // Enabled and Visible as set on this control (a control in a disabled
    // frame or a hidden window still reads its own setting).
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    bool Visible() const { return !this->isHidden(); }

    QString ToolTipText() const { return this->toolTip(); }
    void setToolTipText(const TextArg& t) { this->setToolTip(t.str()); }

    VbColor BackColor() const {
        return design_.backColor ? *design_.backColor : vbColor(this->palette().color(this->backgroundRole()));
    }
    void setBackColor(VbColor color) {
        design_.backColor = color;
        QPalette p = this->palette();
        const QColor c = qtColor(color);
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Button, c);
        this->setPalette(p);
        this->setAutoFillBackground(true);
    }
    VbColor ForeColor() const {
        return design_.foreColor ? *design_.foreColor : vbColor(this->palette().color(this->foregroundRole()));
    }
    void setForeColor(VbColor color) {
        design_.foreColor = color;
        QPalette p = this->palette();
        const QColor c = qtColor(color);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
        this->setPalette(p);
    }

    QString FontName() const { return design_.fontName.isEmpty() ? this->font().family() : design_.fontName; }
    void setFontName(const QString& name);
    double FontSize() const { return this->font().pointSizeF(); }
    void setFontSize(double points) {
        design_.fontSize = points;
        QFont f = this->font();
        f.setPointSizeF(points);
        this->setFont(f);
    }
    bool FontBold() const { return this->font().bold(); }
    void setFontBold(bool on) {
        design_.fontBold = on;
        QFont f = this->font();
        f.setBold(on);
        this->setFont(f);
    }
    bool FontItalic() const { return this->font().italic(); }

    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }

    void setAlign(Align align) {
        align_ = align;
        if (QWidget* p = this->parentWidget()) {
            p->removeEventFilter(this);
            if (align != Align::None) p->installEventFilter(this);
        }
        placeAligned();
    }

    Event<> GotFocus;
    Event<> LostFocus;
    Event<int&, int> KeyDown;
    Event<int&> KeyPress;
    Event<int&, int> KeyUp;
    Event<int, int, double, double> MouseDown;
    Event<int, int, double, double> MouseUp;
    Event<int, int, double, double> MouseMove;
    Event<> DblClick;

protected:
    // Called after the font name changed (symbol fonts translate captions).
    virtual void fontNameChanged() {}
    // The height an aligned control keeps when its container resizes.
    virtual int alignedHeight() const { return this->height(); }
    void placeAligned() {
        QWidget* p = this->parentWidget();
        if (!p || align_ == Align::None) return;
        const int h = alignedHeight();
        if (align_ == Align::Top) this->setGeometry(0, 0, p->width(), h);
        else this->setGeometry(0, p->height() - h, p->width(), h);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == this->parentWidget() && event->type() == QEvent::Resize) placeAligned();
        return W::eventFilter(watched, event);
    }

    // Qt calls these: each runs within atQtBoundary, so that a fault of a
    // handler stops there (FaultNotice.h).
    void focusInEvent(QFocusEvent* e) override {
        atQtBoundary(this, [&] {
            W::focusInEvent(e);
            if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) GotFocus();
        });
    }
    void focusOutEvent(QFocusEvent* e) override {
        atQtBoundary(this, [&] {
            W::focusOutEvent(e);
            if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) LostFocus();
        });
    }
    void keyPressEvent(QKeyEvent* e) override {
        atQtBoundary(this, [&] { keyPressed(e); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        atQtBoundary(this, [&] {
            int code = vbKeyCode(*e);
            if (KeyUp && code != 0) {
                KeyUp(code, vbShiftState(e->modifiers()));
                if (code == 0) { e->accept(); return; }
            }
            W::keyReleaseEvent(e);
        });
    }
    void mousePressEvent(QMouseEvent* e) override {
        atQtBoundary(this, [&] {
            W::mousePressEvent(e);
            MouseDown(vbMouseButton(e->button()), vbShiftState(e->modifiers()), pixelsToTwips(e->position().x()),
                      pixelsToTwips(e->position().y()));
        });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        atQtBoundary(this, [&] {
            // MouseUp comes before the Click that the release makes.
            MouseUp(vbMouseButton(e->button()), vbShiftState(e->modifiers()), pixelsToTwips(e->position().x()),
                    pixelsToTwips(e->position().y()));
            W::mouseReleaseEvent(e);
        });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        atQtBoundary(this, [&] {
            W::mouseMoveEvent(e);
            MouseMove(vbMouseButton(e->buttons()), vbShiftState(e->modifiers()), pixelsToTwips(e->position().x()),
                      pixelsToTwips(e->position().y()));
        });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        atQtBoundary(this, [&] {
            W::mouseDoubleClickEvent(e);
            DblClick();
        });
    }

private:
    // KeyDown and KeyPress, then the widget's own handling of the key as
    // they leave it.
    void keyPressed(QKeyEvent* e) {
        int code = vbKeyCode(*e);
        if (KeyDown && code != 0) {
            KeyDown(code, vbShiftState(e->modifiers()));
            if (code == 0) { e->accept(); return; }
        }
        const int original = keyAsciiOf(e->text());
        if (KeyPress && original != 0) {
            int ascii = original;
            KeyPress(ascii);
            if (ascii == 0) { e->accept(); return; }
            if (ascii != original) {
                const QString text = textOfKeyAscii(ascii);
                const int key = ascii == 13 ? Qt::Key_Return : ascii == 8 ? Qt::Key_Backspace
                              : ascii == 27 ? Qt::Key_Escape : static_cast<int>(text.isEmpty() ? 0 : text.at(0).toUpper().unicode());
                QKeyEvent changed(e->type(), key, e->modifiers(), text, e->isAutoRepeat(), e->count());
                W::keyPressEvent(&changed);
                e->setAccepted(changed.isAccepted());
                return;
            }
        }
        W::keyPressEvent(e);
    }

    QString tag_;
    Align align_ = Align::None;
};

template <typename W>
void Control<W>::setFontName(const QString& name) {
    design_.fontName = name;
    QFont f = this->font();
    f.setFamily(localFontFamily(name));
    this->setFont(f);
    fontNameChanged();
}

// A control's text (its Text property: a box's, a list's or a combo's) as
// the plain functions take it, in UTF-8; empty for a control the window
// does not have (null).
template <typename C>
std::string textOf(const C* control) {
    return control ? control->Text().toStdString() : std::string();
}

}  // namespace orvandi
