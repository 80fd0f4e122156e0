/*
 * Translates Qt input into the old platform's numbers: key codes, shift and mouse-button masks,
 * and single characters to and from their code-page codes. It also turns the old line breaks in
 * captions into new lines and removes the access-key markers for widgets that do not read them.
 * The Control template calls these for its key and mouse events.
 */
#include "2_platform/Control.h"

#include "2_platform/Windows1252.h"

namespace orvandi {

int vbKeyCode(const QKeyEvent& event) {
    const int k = event.key();
    // Qt's codes for letters and digits equal the old key codes, so they pass through unchanged; A
    // stays 65.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    // Function keys run in sequence in both schemes, so F5 becomes 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Shift: return vbKeyShift;
        case Qt::Key_Control: return vbKeyControl;
        case Qt::Key_Alt: return vbKeyMenu;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return vbKeyPageUp;
        case Qt::Key_PageDown: return vbKeyPageDown;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Insert: return vbKeyInsert;
        case Qt::Key_Delete: return vbKeyDelete;
        case Qt::Key_Comma: return 188;
        case Qt::Key_Minus: return 189;
        case Qt::Key_Period: return 190;
        case Qt::Key_Plus: return 187;
        default: break;
    }
    // Any other key gives 0, and the Control template then fires no KeyDown or KeyUp for it.
    return 0;
}

int vbShiftState(Qt::KeyboardModifiers m) {
    // Each modifier sets its own bit, so shift held with control gives 1 | 2 = 3.
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int vbMouseButton(Qt::MouseButtons b) {
    int v = 0;
    if (b & Qt::LeftButton) v |= vbLeftButton;
    if (b & Qt::RightButton) v |= vbRightButton;
    if (b & Qt::MiddleButton) v |= vbMiddleButton;
    return v;
}

int keyAsciiOf(const QString& text) {
    // Only the first character counts; a text of several characters gives the code of its first.
    if (text.isEmpty()) return 0;
    const QList<uint> ucs = text.toUcs4();
    if (ucs.isEmpty()) return 0;
    return windows1252Code(ucs.first());
}

QString textOfKeyAscii(int keyAscii) {
    const char32_t ch = windows1252Char(keyAscii);
    return QString::fromUcs4(&ch, 1);
}

QString shownText(const QString& text) {
    QString s = text;
    // CR LF is replaced before a lone CR; in the other order each CR LF would become two line
    // breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace('\r', '\n');
    return s;
}

QString displayCaption(const QString& caption, bool mnemonics) {
    QString s = shownText(caption);
    if (mnemonics) return s;
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A single & is dropped as an access-key marker and a doubled one is kept as one &, so
        // "Save && E&xit" shows as "Save & Exit"; an & at the end is dropped.
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') { out += '&'; ++i; }
            continue;
        }
        out += s[i];
    }
    return out;
}

}  // namespace orvandi
