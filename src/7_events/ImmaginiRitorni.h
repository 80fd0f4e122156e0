#pragma once
// The pictures of the return search window, drawn by the program: the Sun
// of the solar mode (the window's own picture) and the Moon of the lunar
// modes. The Sun stands at the top, the Moon at the bottom, each leaving
// the middle quiet for the window's labels (dark text on the Sun, light
// text on the Moon).
// The window's picture box is 297 by 321 pixels.
#include <QPixmap>

namespace orvandi {

QPixmap disegnoSole(int width, int height);
QPixmap disegnoLuna(int width, int height);

}  // namespace orvandi
