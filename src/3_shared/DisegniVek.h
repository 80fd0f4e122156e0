#pragma once
// The pictures of the Vek windows, drawn by the program: a night sky with a
// faint zodiac ring (the Vek menu's tall picture, under its light option
// labels) and the window icon.
#include <QPixmap>
#include <QString>

#include "2_platform/ImageList.h"

namespace orvandi {

// A night sky of the given size in pixels, dark enough for light text.
QPixmap disegnoCieloVek(int width, int height);
// The planet of the splash window on the same sky, centred.
QPixmap disegnoPianetaVek(int width, int height);
// The image list ImageList1 of a Vek window, made on `finestra`, holding
// the window's icon (a small drawing of the planet, drawn once for the
// whole run: 2_platform/ImageList.h), under `chiave` for a window that
// finds it by key.
ImageList* listaIconaVek(QObject* finestra, const QString& chiave = QString());

}  // namespace orvandi
