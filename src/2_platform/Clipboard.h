#pragma once
// Pictures on the system clipboard (the standard bitmap format).
#include <QImage>
#include <QPixmap>

namespace orvandi::Clipboard {

// Places the picture on the clipboard, replacing what it held.
void SetData(const QPixmap& picture);
void SetData(const QImage& picture);
// The picture the clipboard holds; a null pixmap when it holds none.
QPixmap GetData();
// Empties the clipboard.
void Clear();

}  // namespace orvandi::Clipboard
