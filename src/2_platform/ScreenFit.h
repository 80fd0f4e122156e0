#pragma once
// Windows and dialogs wholly on the screen. The windows were laid out in
// twips for a large screen, and a window manager puts a new window where it
// likes: on a screen of 1024 by 768, or at a scale of 1.5, a window could
// open with its bottom or its right-hand side (close box included) beyond
// the edge. Every window of the program (Form) and every dialog of the
// dialog service (QtUi) is therefore placed by the program when it shows:
// a window that was never placed stands in the middle of the screen's
// available area, a dialog in the middle of the window it belongs to, one
// that was placed by code (or that the user moved) stays where it is when
// it fits and is moved in as far as needed when it does not; a window
// larger than the area is made as large as the area, and the caller makes
// its content scroll (Form) or lets its layout shrink it (a dialog).
//
// The frame counts, title bar included. A window manager frames a window
// only once it is mapped, after the program has placed it: until then its
// margins are those of a window already framed, else an estimate from the
// style's title bar. So the placing is done again once the window system
// has framed the window (FramingWatch), with the frame's own margins, to the
// same goal: the same corner, or the same middle. On a screen scaled by a
// fraction, where the window system's pixels are rounded to the program's,
// a pixel is allowed for the rounding on every side, and a window is given
// sizes that the window manager does not cut down (keepSizeInSteps).
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace orvandi {

// Where a window's frame should stand: its top-left corner at `point`, or
// its middle there (`middle`).
struct FrameGoal {
    QPoint point;
    bool middle = false;
};

// The margins the window's frame adds around it (title bar included): the
// window system's when it has framed the window, else those of a window
// already framed, else an estimate from the style's title bar; with the
// allowance for a scaled screen.
QMargins frameMarginsOf(const QWidget& window);

// The largest size of the window itself (its frame left out) that fits in
// the available area of the screen it stands on, with `frame` margins (those
// of frameMarginsOf when none are given); invalid without a screen.
QSize roomOnScreen(const QWidget& window);
QSize roomOnScreen(const QWidget& window, const QMargins& frame);

// On a screen scaled by a fraction, Qt has the window manager size a window
// only in steps of the scale rounded to whole pixels (2 of the screen's
// pixels at a scale of 1.5), counted from the window's base size; a window
// whose size in the screen's pixels falls between two steps is cut down to
// the step below, losing its last row and column (and a button that stands
// on the edge of the client area its border). The base size (in the
// program's pixels) from which `size` is a whole number of steps at the
// screen's scale `ratio`; none needed, (0, 0).
QSize baseSizeForSteps(const QSize& size, qreal ratio);
// Gives the window that base size for the size it is about to take, before
// the window system is asked for it.
void keepSizeInSteps(QWidget& window, const QSize& size);

// Goals: the middle of the screen's available area; the middle of `owner`'s
// frame (of the screen's area when there is no owner, or it is not shown);
// the frame's top-left corner where it stands now.
FrameGoal middleOfScreen(const QWidget& window);
FrameGoal middleOf(const QWidget& window, const QWidget* owner);
FrameGoal whereItStands(const QWidget& window);

// Moves the window so that its frame, with `frame` margins, stands at the
// goal, kept within the available area (a frame larger than the area keeps
// its top-left corner within it).
void placeFrame(QWidget& window, const FrameGoal& goal, const QMargins& frame);
// The same with the margins of frameMarginsOf.
void placeFrame(QWidget& window, const FrameGoal& goal);

// Where a window of `size` with `frame` margins goes within `area` (its own
// top-left corner, the frame left out), for the goal.
QPoint placeWithin(const QRect& area, const QMargins& frame, const QSize& size, const FrameGoal& goal);

// Calls `framed` with the frame's own margins once the window system has
// framed the window after each show (armed by arm(), which the window's show
// calls): when the window is first exposed with margins of its own, or soon
// after its exposure when the window system tells the frame late. Under no
// window manager, or one that frames nothing, it is never called. It is the
// window's child.
class FramingWatch : public QObject {
public:
    FramingWatch(QWidget& window, std::function<void(const QMargins&)> framed);
    // Waits for the next framing (the window is being shown).
    void arm();
    // Waits no more (the window was hidden).
    void disarm() { armed_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Calls `framed` once the exposed window has margins of its own,
    // looking again a little later while it has none yet.
    void lookForFrame(int tries);

    QWidget& window_;
    std::function<void(const QMargins&)> framed_;
    QPointer<QObject> watched_;  // the window system's window, while it lasts
    bool armed_ = false;
    bool looking_ = false;  // a later look is due
};

// Keeps a top-level widget (a dialog) that it watches wholly on its screen,
// in the middle of the window it belongs to (its parent's window), each
// time it shows: no larger than the room there (its layout shrinks it) and
// moved within it; again once it is framed. It is the widget's child.
class ScreenFitter : public QObject {
public:
    explicit ScreenFitter(QWidget& window);
    // Fits and places the dialog again (its size changed while shown).
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit(const QMargins& frame);

    QWidget& window_;
    FramingWatch* watch_;
    QMargins frame_;             // the margins it was last placed with
    QElapsedTimer sinceShown_;   // while it settles, a new size places it again
};

}  // namespace orvandi
