#pragma once
// The base of every window. A window class derives from Form, builds its
// controls (its design state) in its constructor, and overrides the
// Form_ handlers it needs. Windows are reached through the registry
// (FormRegistry.h): forms::get<frmX>() creates and loads the one instance
// on first use.
//
// Lifecycle, as the old windows had it:
//   load       first use through forms::get: runs Form_Load once
//   Show()     modeless; Show(vbModal) blocks in a local event loop until
//              the window is hidden or unloaded
//   Hide()     hides, keeps everything
//   Unload()   runs Form_QueryUnload(Cancel, UnloadMode) and
//              Form_Unload(Cancel); either may cancel by setting Cancel
//              non-zero; otherwise the window goes away (deleted once the
//              running handlers have returned) and the next forms::get
//              loads a fresh instance in its design state. The close box
//              (the window manager's close, Alt+F4) unloads with UnloadMode
//              vbFormControlMenu; once no window is shown the program ends
//              (Application.h). Since deletion
//              waits for the running handlers, a handler may unload its
//              own window, or every window, and go on.
//
// Keys: Escape presses the window's Cancel button and Enter its Default
// button (CommandButton.h), as far as the control with the focus leaves
// them alone; Enter on a command button presses that button, and a grid or
// a multi-line text box keeps Enter. A window shown modally without a
// Cancel button closes on Escape as by its close box. Tab and Shift+Tab
// move between the controls in the window's tab order; a grid or a box of
// several lines passes Tab on rather than keeping it (DBGrid.h, TextBox.h).
//
// Controls stand on client(), the window's surface below its menu bar:
// positions and sizes in twips from its top-left corner. A window class
// builds them as pointer members under their old names and wires its
// handlers in its constructor through the controls' events (Event.h): no
// Qt signals and no Q_OBJECT in window classes. A field that must outlive
// an unload (one that closing the old window did not reset) is a static
// member of the class. What a window decides beyond drawing and widget glue
// lives in plain functions of its room, testable without the window.
// Windows write in an 8-point DejaVu Sans unless a control sets its font.
//
// A window opens wholly on its screen (ScreenFit.h), its frame and title
// bar included: in the middle of it the first time unless code placed it
// (Move: the frame's top-left corner), and moved in when it would stand
// beyond an edge; placed again, with the frame's own margins, once the
// window manager has framed it. Until then it stands where the program put
// it with the margins guessed, no place of its own: fitted again before it
// is framed (a bar shown with it, a new size), it keeps its goal, the middle
// or its corner. A window larger than the screen's available area is made
// as large as the area and its client area scrolls: the controls keep their
// places in twips and the client area its size (ScaleWidth, ScaleHeight),
// and the window shows the part in view, with scroll bars to reach the rest.
// On a screen scaled by a fraction every size the window takes is one the
// window manager keeps whole, to its last row and column of pixels
// (keepSizeInSteps).
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>

#include "2_platform/Control.h"
#include "2_platform/MenuItem.h"
#include "2_platform/PictureBox.h"
#include "2_platform/ScreenFit.h"

class QEventLoop;
class QScrollArea;

namespace orvandi {

constexpr int vbModeless = 0;
constexpr int vbModal = 1;
// Why a window is being unloaded.
constexpr int vbFormControlMenu = 0;  // the user's close box
constexpr int vbFormCode = 1;         // Unload from code
constexpr int vbAppWindows = 2;
constexpr int vbAppTaskManager = 3;
// Window states.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

class Form : public QMainWindow {
public:
    Form();
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs Form_Load if it has not run yet (forms::get does this).
    void Load();
    // False when the window unloaded itself while loading (the old
    // "object unloaded" error 364): nothing is shown then.
    bool Show(int modal = vbModeless);
    // Tests only: hides the window and keeps it loaded, as a test closes a
    // modal window it drives; the program unloads its windows.
    void Hide();
    // Unloads the window; false when a handler cancelled.
    bool Unload(int unloadMode = vbFormCode);
    // Inside a window: Unload(*this) or Unload(forms::get<frmX>()).
    static bool Unload(Form& form) { return form.Unload(vbFormCode); }
    bool isShownModal() const { return modalLoop_ != nullptr; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const TextArg& caption) { setWindowTitle(caption.str()); }
    bool Visible() const { return isVisible(); }  // tests only

    // Outer position and size in twips (menu bar included); Left and Height
    // tests only.
    double Left() const;
    double Width() const;
    double Height() const;
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, double width = -1, double height = -1);
    // The inner area where the controls stand, in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setClientSize(double width, double height);

    void setBackColor(VbColor color) { client_->setBackColor(color); }
    // Tests only: the state setWindowState gave.
    int WindowState() const;
    void setWindowState(int state);
    void setIcon(const QPixmap& icon);

    // The surface the controls stand on (also the window's drawing surface).
    PictureBox* client() const { return client_; }
    // Takes a bar (a tool bar made on the client area) off the client area
    // into a row of its own between the menu bar and the client area, for a
    // window that draws where the bar would stand: the bar keeps the row's
    // full width; the client area keeps its size, and the window grows or
    // shrinks by the bar's height as the bar is shown or hidden.
    void placeAboveClient(QWidget* bar);
    // The window's drawing methods and state (its client area's canvas).
    Canvas& canvas() const { return client_->canvas(); }
    // Adds a menu item: on the menu bar when parent is nullptr. A window
    // builds its menu bar from one table (MenuTable.h).
    MenuItem* addMenu(const QString& name, const QString& caption, MenuItem* parent = nullptr);
    // The window's menu item of that name; std::out_of_range when it has none.
    MenuItem* menuItem(const QString& name) const;

    // Called each time a window starts its modal loop, from inside that
    // loop. Tests install a driver here (tests/fixtures/ModalDriver.h).
    using ModalHook = std::function<void(Form&)>;
    static ModalHook setModalHook(ModalHook hook);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Escape or Enter as the window's buttons take them; false when the
    // key is none of theirs.
    bool pressedButtonFor(const QKeyEvent& key);
    int menuHeight() const;
    // The height of the bar above the client area (0 without one, or hidden).
    int barHeight() const;
    // The bar and the client area within the frame that holds them.
    void layOutFrame();
    // Lays the client area out at once (a hidden window lays out only when shown).
    void placeClient();
    // The client area, or the frame that holds it with a bar.
    QWidget* centre() const;
    // Wholly on the screen: placed within its available area, made no
    // larger than it, the client area scrolling when it must; with the
    // frame's margins as far as they are known (fitOnScreen), or as the
    // window manager framed it (fitFramed, to the goal of the last fit).
    void fitOnScreen();
    void fitFramed(const QMargins& frame);
    void fitSize(const QMargins& frame);
    // The client area (with its bar) into a scroll area, at its present size.
    void scrollClient();
    // Resizes the window to a size the window manager keeps whole on a
    // screen scaled by a fraction (keepSizeInSteps).
    void resizeInSteps(const QSize& size);

    PictureBox* client_;
    QWidget* frame_ = nullptr;  // holds a bar above the client area, when there is one
    QWidget* bar_ = nullptr;
    QScrollArea* scroll_ = nullptr;  // holds the client area once it must scroll
    bool shownOnce_ = false;
    FrameGoal goal_;                     // where the last fit put the frame
    std::optional<QPoint> movedTo_;      // the frame's corner that Move gave, until a fit honours it
    std::optional<QPoint> placedAt_;     // where a fit of this show put the window, until it is framed
    FramingWatch* framing_;
    QEventLoop* modalLoop_ = nullptr;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
};

// The statement form: Unload(frmX) or Unload(*this).
inline bool Unload(Form& form) { return form.Unload(vbFormCode); }

}  // namespace orvandi
