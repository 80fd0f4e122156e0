#pragma once
// The pictures of the Vek windows, drawn by the program: a night sky with a
// faint zodiac ring (the Vek menu's tall picture, under its light option
// labels) and the window icon.
#include <QPixmap>

namespace orvandi {

// A night sky of the given size in pixels, dark enough for light text.
QPixmap disegnoCieloVek(int width, int height);
// The planet of the splash window on the same sky, centred.
QPixmap disegnoPianetaVek(int width, int height);
// The icon of the Vek windows (a small drawing of the planet), drawn once
// for the whole run (2_platform/ImageList.h).
QPixmap iconaVek();

}  // namespace orvandi
