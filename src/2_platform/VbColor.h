#pragma once
// Colour numbers as the windows write them: 0x00BBGGRR (&HFF& is red), or a
// system colour 0x800000nn (&H8000000F the button face). Converted to and
// from Qt colours here only.
#include <QColor>
#include <cstdint>

namespace orvandi {

using VbColor = std::uint32_t;

constexpr VbColor vbBlack = 0x000000;
constexpr VbColor vbRed = 0x0000FF;
constexpr VbColor vbGreen = 0x00FF00;
constexpr VbColor vbYellow = 0x00FFFF;
constexpr VbColor vbBlue = 0xFF0000;
constexpr VbColor vbMagenta = 0xFF00FF;
constexpr VbColor vbCyan = 0xFFFF00;
constexpr VbColor vbWhite = 0xFFFFFF;

// System colours.
constexpr VbColor vbScrollBars = 0x80000000;
constexpr VbColor vbDesktop = 0x80000001;
constexpr VbColor vbMenuBar = 0x80000004;
constexpr VbColor vbWindowBackground = 0x80000005;
constexpr VbColor vbWindowFrame = 0x80000006;
constexpr VbColor vbMenuText = 0x80000007;
constexpr VbColor vbWindowText = 0x80000008;
constexpr VbColor vbTitleBarText = 0x80000009;
constexpr VbColor vbApplicationWorkspace = 0x8000000C;
constexpr VbColor vbHighlight = 0x8000000D;
constexpr VbColor vbHighlightText = 0x8000000E;
constexpr VbColor vbButtonFace = 0x8000000F;
constexpr VbColor vbButtonShadow = 0x80000010;
constexpr VbColor vbGrayText = 0x80000011;
constexpr VbColor vbButtonText = 0x80000012;
constexpr VbColor vb3DHighlight = 0x80000014;
constexpr VbColor vb3DDKShadow = 0x80000015;
constexpr VbColor vb3DLight = 0x80000016;
constexpr VbColor vbInfoText = 0x80000017;
constexpr VbColor vbInfoBackground = 0x80000018;

// The colour number of red, green and blue parts 0..255.
constexpr VbColor RGB(int r, int g, int b) {
    return static_cast<VbColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The colour number of the n-th colour of the standard sixteen-colour
// palette (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown,
// 7 light grey, 8 dark grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 yellow, 15 white); n is taken modulo 16.
constexpr VbColor QBColor(int n) {
    constexpr VbColor palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return palette[((n % 16) + 16) % 16];
}
// The Qt colour of a colour number (system colours from the application palette).
QColor qtColor(VbColor color);
// The colour number of a Qt colour (always a plain RGB number).
VbColor vbColor(const QColor& color);

}  // namespace orvandi
