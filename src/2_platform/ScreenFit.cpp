#include "2_platform/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "2_platform/FaultNotice.h"

namespace orvandi {

namespace {

const QScreen* screenOf(const QWidget& window) {
    if (const QScreen* s = window.screen()) return s;
    return QGuiApplication::primaryScreen();
}

// Whether the screen is scaled by a fraction: the window system's pixels
// are then rounded to the program's, by up to half a pixel each way.
bool scaledByAFraction(const QWidget& window) {
    const QScreen* s = screenOf(window);
    if (!s) return false;
    const qreal ratio = s->devicePixelRatio();
    return ratio != std::floor(ratio);
}

// The margins of a frame the window system has drawn around the window, if
// it has.
QMargins ownMargins(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull()) return m;
    }
    return {};
}

QMargins withAllowance(const QWidget& window, QMargins m) {
    if (scaledByAFraction(window)) m += QMargins(1, 1, 1, 1);
    return m;
}

// The available area, as far as it lies whole on the screen in the window
// system's pixels.
QRect availableArea(const QWidget& window) {
    const QScreen* s = screenOf(window);
    if (!s) return {};
    QRect area = s->availableGeometry();
    if (scaledByAFraction(window)) area.adjust(0, 0, -1, -1);
    return area;
}

}  // namespace

QMargins frameMarginsOf(const QWidget& window) {
    // A window that asks for no frame (the splash) gets none.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    if (const QMargins m = ownMargins(window); !m.isNull()) return withAllowance(window, m);
    // Not framed yet (a window manager frames a window only once it is
    // mapped): those of another window already framed, since one window
    // manager frames them all alike.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || other->windowType() != Qt::Window) continue;
        if (const QMargins m = ownMargins(*other); !m.isNull()) return withAllowance(window, m);
    }
    const int border = 4;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return withAllowance(window, {border, title + border, border, border});
}

QSize roomOnScreen(const QWidget& window) { return roomOnScreen(window, frameMarginsOf(window)); }

QSize roomOnScreen(const QWidget& window, const QMargins& frame) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return {};
    return {std::max(1, area.width() - frame.left() - frame.right()),
            std::max(1, area.height() - frame.top() - frame.bottom())};
}

QSize baseSizeForSteps(const QSize& size, qreal ratio) {
    // As Qt turns the program's pixels into the screen's: rounded.
    const auto pixels = [ratio](int n) { return qRound(n * ratio); };
    const int step = pixels(1);
    if (step < 2) return {0, 0};
    const auto base = [&](int n) {
        for (int b = 0; b <= 2 * step; ++b)
            if ((pixels(n) - pixels(b)) % step == 0) return b;
        return 0;
    };
    return {base(size.width()), base(size.height())};
}

void keepSizeInSteps(QWidget& window, const QSize& size) {
    const QScreen* screen = screenOf(window);
    if (!screen) return;
    const QSize base = baseSizeForSteps(size, screen->devicePixelRatio());
    if (window.baseSize() != base) window.setBaseSize(base);
}

FrameGoal middleOfScreen(const QWidget& window) { return {availableArea(window).center(), true}; }

FrameGoal middleOf(const QWidget& window, const QWidget* owner) {
    if (!owner || !owner->isVisible() || owner->isMinimized()) return middleOfScreen(window);
    return {owner->geometry().marginsAdded(frameMarginsOf(*owner)).center(), true};
}

FrameGoal whereItStands(const QWidget& window) {
    const QMargins frame = frameMarginsOf(window);
    return {window.geometry().topLeft() - QPoint(frame.left(), frame.top()), false};
}

QPoint placeWithin(const QRect& area, const QMargins& frame, const QSize& size, const FrameGoal& goal) {
    // The frame's top-left corner, then back to the window's own.
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    QPoint corner = goal.middle ? goal.point - QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2) : goal.point;
    corner.setX(std::max(area.left(), std::min(corner.x(), area.left() + area.width() - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.top() + area.height() - outer.height())));
    return corner + QPoint(frame.left(), frame.top());
}

void placeFrame(QWidget& window, const FrameGoal& goal, const QMargins& frame) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return;
    const QPoint at = placeWithin(area, frame, window.size(), goal);
    // The window's own rectangle, not its frame's position: until the window
    // system has framed the window, Qt takes the two for one.
    if (at != window.geometry().topLeft()) window.setGeometry(QRect(at, window.size()));
}

void placeFrame(QWidget& window, const FrameGoal& goal) { placeFrame(window, goal, frameMarginsOf(window)); }

FramingWatch::FramingWatch(QWidget& window, std::function<void(const QMargins&)> framed)
    : QObject(&window), window_(window), framed_(std::move(framed)) {}

void FramingWatch::arm() {
    QWindow* handle = window_.windowHandle();
    if (!handle) return;
    if (watched_ != handle) {
        handle->installEventFilter(this);
        watched_ = handle;
    }
    armed_ = true;
}

bool FramingWatch::eventFilter(QObject* watched, QEvent* event) {
    if (armed_ && watched == watched_ && event->type() == QEvent::Expose) lookForFrame(0);
    return QObject::eventFilter(watched, event);
}

void FramingWatch::lookForFrame(int tries) {
    if (!armed_ || !window_.windowHandle() || !window_.windowHandle()->isExposed()) return;
    if (const QMargins m = ownMargins(window_); !m.isNull()) {
        armed_ = false;
        atQtBoundary(&window_, [&] { framed_(withAllowance(window_, m)); });
        return;
    }
    // On a busy machine the window can be exposed before the window system
    // has told Qt its frame, with no later exposure to follow: looked for
    // again a little later, for a while. Offscreen nothing is ever framed.
    constexpr int Tries = 40;
    if (tries == 0 && looking_) return;
    if (tries >= Tries || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        looking_ = false;
        return;
    }
    looking_ = true;
    QTimer::singleShot(50, this, [this, tries] {
        looking_ = false;
        lookForFrame(tries + 1);
    });
}

ScreenFitter::ScreenFitter(QWidget& window)
    : QObject(&window), window_(window), watch_(new FramingWatch(window, [this](const QMargins& m) { fit(m); })) {
    window.installEventFilter(this);
}

void ScreenFitter::refit() { fit(frameMarginsOf(window_)); }

void ScreenFitter::fit(const QMargins& frame) {
    frame_ = frame;
    const QSize room = roomOnScreen(window_, frame);
    if (room.isValid() && (window_.width() > room.width() || window_.height() > room.height()))
        window_.resize(window_.size().boundedTo(room));
    const QWidget* owner = window_.parentWidget() ? window_.parentWidget()->window() : nullptr;
    placeFrame(window_, middleOf(window_, owner), frame);
}

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && !event->spontaneous()) {
        // Placed before it shows, so that the dialog's own placing (which
        // would take the frame for the window) leaves it alone; placed again
        // once its show has given it its last size.
        if (event->type() == QEvent::Show) refit();
        if (event->type() == QEvent::ShowToParent) {
            refit();
            watch_->arm();
            sinceShown_.start();
        }
        if (event->type() == QEvent::Hide) {
            watch_->disarm();
            sinceShown_.invalidate();
        }
    }
    // A dialog may still take its size after the window system has framed
    // it (a message box laid out late): while it settles, a new size keeps
    // it in the middle of its window. Later, a size is the user's.
    constexpr qint64 SettlingMs = 2000;
    if (watched == &window_ && event->type() == QEvent::Resize && window_.isVisible() && sinceShown_.isValid() &&
        sinceShown_.elapsed() < SettlingMs)
        fit(frame_.isNull() ? frameMarginsOf(window_) : frame_);
    return QObject::eventFilter(watched, event);
}

}  // namespace orvandi
