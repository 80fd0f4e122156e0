/*
 * Maps the windows' colour numbers to Qt colours and back. A number with the top bit set is a
 * system colour, read from the application palette at each call, so it follows the palette in use.
 * Any other number is split into its red, green and blue bytes. Going back always yields a plain
 * RGB number.
 */
#include "2_platform/VbColor.h"

#include <QApplication>
#include <QPalette>

namespace orvandi {

QColor qtColor(VbColor color) {
    if (color & 0x80000000u) {
        const QPalette p = QApplication::palette();
        // Only the low byte picks the system colour. Indices with no case here, such as 0x0A, 0x0B
        // and 0x13, take the window colour.
        switch (color & 0xFF) {
            case 0x00: return p.color(QPalette::Button);           // scroll bars
            case 0x01: return p.color(QPalette::Dark);             // desktop
            case 0x02: case 0x03: return p.color(QPalette::Highlight);  // caption bars
            case 0x04: return p.color(QPalette::Window);           // menu bar
            case 0x05: return p.color(QPalette::Base);             // window background
            case 0x06: return p.color(QPalette::Shadow);           // window frame
            case 0x07: return p.color(QPalette::WindowText);       // menu text
            case 0x08: return p.color(QPalette::Text);             // window text
            case 0x09: return p.color(QPalette::HighlightedText);  // title bar text
            case 0x0C: return p.color(QPalette::Dark);             // application workspace
            case 0x0D: return p.color(QPalette::Highlight);
            case 0x0E: return p.color(QPalette::HighlightedText);
            case 0x0F: return p.color(QPalette::Button);           // button face
            case 0x10: return p.color(QPalette::Mid);              // button shadow
            case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
            case 0x12: return p.color(QPalette::ButtonText);
            case 0x14: return p.color(QPalette::Light);            // 3D highlight
            case 0x15: return p.color(QPalette::Shadow);           // 3D dark shadow
            case 0x16: return p.color(QPalette::Midlight);         // 3D light
            case 0x17: return p.color(QPalette::ToolTipText);      // info text
            case 0x18: return p.color(QPalette::ToolTipBase);      // info background
            default: return p.color(QPalette::Window);
        }
    }
    // Red is the low byte, green the next and blue the third; the top byte is ignored. 0x0000FF
    // gives pure red.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// Alpha is dropped. A colour read from the palette comes back as its RGB number, not as the system
// colour number it came from.
VbColor vbColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace orvandi
