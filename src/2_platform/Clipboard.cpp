/*
 * Thin wrappers over the application's clipboard. GetData reads only a picture, so a clipboard
 * that holds only text gives a null pixmap.
 */
#include "2_platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvandi::Clipboard {

void SetData(const QPixmap& picture) { QGuiApplication::clipboard()->setPixmap(picture); }

void SetData(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

QPixmap GetData() { return QGuiApplication::clipboard()->pixmap(); }

void Clear() { QGuiApplication::clipboard()->clear(); }

}  // namespace orvandi::Clipboard
