#pragma once
// Windows and dialogs wholly on a small screen. The windows were laid out
// in twips for a large screen, and a window manager puts a new window where
// it likes: on a screen of 1024 by 768, or at a scale of 1.5, a window could
// open with its bottom or its right-hand side (close box included) beyond
// the edge. Every window of the program (Form) and every dialog of the
// dialog service (QtUi) is therefore placed by the program when it shows:
// a window that was never placed by code stands in the middle of the
// screen's available area, one that was (or that the user moved) stays
// where it is when it fits and is moved in as far as needed when it does
// not; a window larger than the area is made as large as the area, and the
// caller makes its content scroll (Form) or lets its layout shrink it (a
// dialog). The frame counts: its margins are the window system's when it
// knows them, else those of a window already shown, else an estimate from
// the style's title bar.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace orvandi {

// The largest size of the window itself (its frame left out) that fits in
// the available area of the screen it stands on; invalid without a screen.
QSize roomOnScreen(const QWidget& window);

// Moves the window so that its frame lies within that area: as little as
// needed, or into the middle of the area when `centred`. A window larger
// than the area keeps its top-left corner within it.
void placeOnScreen(QWidget& window, bool centred);

// Where a window of `size` with `frame` margins goes within `area` (its own
// top-left corner, the frame left out), from `current` or centred.
QPoint placeWithin(const QRect& area, const QMargins& frame, const QSize& size, const QPoint& current, bool centred);

// The margins the window's frame adds around it (title bar included): the
// window system's when it knows them, else those of a window already
// framed, else an estimate from the style's title bar.
QMargins frameMarginsOf(const QWidget& window);

// Keeps a top-level widget (a dialog) that it watches wholly on its screen
// each time it shows: no larger than the room there (its layout shrinks
// it) and moved within it. It is the widget's child.
class ScreenFitter : public QObject {
public:
    explicit ScreenFitter(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

}  // namespace orvandi
