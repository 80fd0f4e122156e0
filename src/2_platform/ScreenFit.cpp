#include "2_platform/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace orvandi {

namespace {

const QScreen* screenOf(const QWidget& window) {
    if (const QScreen* s = window.screen()) return s;
    return QGuiApplication::primaryScreen();
}

// The margins of a frame the window system has already drawn, if any.
QMargins knownMargins(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull()) return m;
    }
    return {};
}

QRect availableArea(const QWidget& window) {
    const QScreen* s = screenOf(window);
    return s ? s->availableGeometry() : QRect();
}

}  // namespace

QMargins frameMarginsOf(const QWidget& window) {
    if (const QMargins m = knownMargins(window); !m.isNull()) return m;
    // Not framed yet (a window manager frames a window only once it is
    // mapped): those of another window already framed, since one window
    // manager frames them all alike.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || other->windowType() != Qt::Window) continue;
        if (const QMargins m = knownMargins(*other); !m.isNull()) return m;
    }
    const int border = 4;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

QSize roomOnScreen(const QWidget& window) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return {};
    const QMargins frame = frameMarginsOf(window);
    return {std::max(1, area.width() - frame.left() - frame.right()),
            std::max(1, area.height() - frame.top() - frame.bottom())};
}

QPoint placeWithin(const QRect& area, const QMargins& frame, const QSize& size, const QPoint& current, bool centred) {
    // The frame's top-left corner, then back to the window's own.
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    QPoint corner = centred ? QPoint(area.left() + (area.width() - outer.width()) / 2,
                                     area.top() + (area.height() - outer.height()) / 2)
                            : current - QPoint(frame.left(), frame.top());
    corner.setX(std::max(area.left(), std::min(corner.x(), area.left() + area.width() - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.top() + area.height() - outer.height())));
    return corner + QPoint(frame.left(), frame.top());
}

void placeOnScreen(QWidget& window, bool centred) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return;
    const QMargins frame = frameMarginsOf(window);
    const QPoint at = placeWithin(area, frame, window.size(), window.geometry().topLeft(), centred);
    // A window's position is its frame's.
    if (at != window.geometry().topLeft()) window.move(at - QPoint(frame.left(), frame.top()));
}

ScreenFitter::ScreenFitter(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) {
        const QSize room = roomOnScreen(window_);
        if (room.isValid() && (window_.width() > room.width() || window_.height() > room.height()))
            window_.resize(window_.size().boundedTo(room));
        placeOnScreen(window_, false);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvandi
