#include "2_platform/Form.h"
#include "2_platform/FaultNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <algorithm>
#include <stdexcept>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>

#include "2_platform/CommandButton.h"
#include "2_platform/DBGrid.h"
#include "2_platform/FlexGrid.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/TextBox.h"

namespace orvandi {

namespace {
Form::ModalHook g_modalHook;
}

Form::ModalHook Form::setModalHook(ModalHook hook) {
    ModalHook previous = std::move(g_modalHook);
    g_modalHook = std::move(hook);
    return previous;
}

Form::Form()
    : QMainWindow(nullptr),
      client_(new PictureBox(this, QStringLiteral("client"))),
      framing_(new FramingWatch(*this, [this](const QMargins& frame) { fitFramed(frame); })) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The old windows were laid out for an 8-point sans-serif font.
    setFont(QFont(localFontFamily(QStringLiteral("MS Sans Serif")), 8));
    setCentralWidget(client_);
}

Form::~Form() { forms::remove(this); }

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

bool Form::Show(int modal) {
    if (!loaded_) Load();
    if (unloaded_) return false;
    if (modal != vbModal) {
        if (isMinimized()) showNormal();
        else show();
        forms::setFront(this);
        raise();
        activateWindow();
        return true;
    }
    if (modalLoop_) {  // already shown modally: only brought to the front
        raise();
        return true;
    }
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<Form> self(this);
    show();
    forms::setFront(this);
    raise();
    activateWindow();
    if (g_modalHook) {
        QTimer::singleShot(0, &loop, [self] {
            if (self && self->modalLoop_ && g_modalHook) g_modalHook(*self);
        });
    }
    loop.exec(QEventLoop::DialogExec);
    if (!self) return true;  // unloaded and already deleted while shown
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    return true;
}

void Form::Hide() { hide(); }

bool Form::Unload(int unloadMode) {
    if (unloading_ || unloaded_) return true;
    if (loaded_) {
        // A handler may wait for an answer (a box, a modal window) while
        // the window is unloaded for another reason (the program ending):
        // it then stays unloaded, once.
        int cancel = 0;
        Form_QueryUnload(cancel, unloadMode);
        if (unloaded_) return true;
        if (cancel) return false;
        Form_Unload(cancel);
        if (unloaded_) return true;
        if (cancel) return false;
    }
    unloading_ = true;
    unloaded_ = true;
    // Timers of a window that is going away fire no more.
    for (QTimer* t : findChildren<QTimer*>()) t->stop();
    hide();
    forms::remove(this);
    deleteLater();
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    event->ignore();
    atQtBoundary(this, [this] { Unload(vbFormControlMenu); });
}

void Form::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) {
        framing_->disarm();
        placedAt_.reset();
    }
    if (modalLoop_ && !event->spontaneous()) modalLoop_->quit();
}

void Form::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        atQtBoundary(this, [this] { fitOnScreen(); });
        framing_->arm();
    }
}

void Form::fitOnScreen() {
    // A maximized window is the window system's to place.
    if (isMaximized() || isFullScreen()) return;
    keepSizeInSteps(*this, size());
    const QMargins frame = frameMarginsOf(*this);
    fitSize(frame);
    if (movedTo_) goal_ = {*movedTo_, false};
    else if (!shownOnce_ && !testAttribute(Qt::WA_Moved)) goal_ = middleOfScreen(*this);
    // Placed by an earlier fit of this show and not framed yet (a bar
    // shown with the window fits it before its own show does): it stands
    // where the program put it with margins guessed, which is no place of
    // its own; its goal holds, so that the framing places it there.
    else if (!placedAt_ || *placedAt_ != geometry().topLeft()) goal_ = whereItStands(*this);
    movedTo_.reset();
    shownOnce_ = true;
    placeFrame(*this, goal_, frame);
    placedAt_ = geometry().topLeft();
}

void Form::fitFramed(const QMargins& frame) {
    if (isMaximized() || isFullScreen()) return;
    fitSize(frame);
    placeFrame(*this, goal_, frame);
    // Framed: from now on it stands where it stands.
    placedAt_.reset();
}

void Form::fitSize(const QMargins& frame) {
    const QSize room = roomOnScreen(*this, frame);
    if (!room.isValid()) return;
    if (width() > room.width() || height() > room.height()) {
        if (!scroll_) scrollClient();
        resizeInSteps(size().boundedTo(room));
        placeClient();
    }
}

void Form::scrollClient() {
    QWidget* inner = centre();
    const QSize designed = inner->size();
    takeCentralWidget();
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // Never smaller than it was laid out; larger when the window grows.
    inner->setMinimumSize(designed);
    scroll_->setWidget(inner);
    setCentralWidget(scroll_);
    scroll_->show();
    // A control that takes the focus comes into view whole where it fits,
    // not only its caret (which is all the scroll area makes sure of).
    QObject::connect(qApp, &QApplication::focusChanged, scroll_, [this](QWidget*, QWidget* now) {
        atQtBoundary(this, [this, now] {
            QWidget* content = scroll_->widget();
            if (!now || !content || !content->isAncestorOf(now)) return;
            const QRect whole(now->mapTo(content, QPoint(0, 0)), now->size());
            scroll_->ensureVisible(whole.right(), whole.bottom(), 1, 1);
            scroll_->ensureVisible(whole.left(), whole.top(), 0, 0);
        });
    });
}

QWidget* Form::centre() const { return frame_ ? frame_ : client_; }

void Form::resizeInSteps(const QSize& size) {
    keepSizeInSteps(*this, size);
    resize(size);
}

void Form::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (loaded_) atQtBoundary(this, [this] { Form_Resize(); });
}

void Form::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !unloaded_) {
        forms::setFront(this);
        if (loaded_) atQtBoundary(this, [this] { Form_Activate(); });
    }
}

void Form::keyPressEvent(QKeyEvent* event) {
    atQtBoundary(this, [&] {
        if (pressedButtonFor(*event)) event->accept();
        else QMainWindow::keyPressEvent(event);
    });
}

namespace {

// Whether the control with the focus, or one that holds it, uses Enter
// itself: a grid (its cell editor too) or a multi-line text box.
bool keepsEnter(const QWidget* focus, const QWidget* window) {
    for (const QWidget* w = focus; w && w != window; w = w->parentWidget())
        if (dynamic_cast<const DBGrid*>(w) || dynamic_cast<const FlexGrid*>(w) ||
            dynamic_cast<const MultiLineTextBox*>(w))
            return true;
    return false;
}

bool canPress(const CommandButton* button, const QWidget* window) {
    return button && button->isEnabled() && button->isVisibleTo(window);
}

}  // namespace

bool Form::pressedButtonFor(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (key.key() == Qt::Key_Escape) {
        for (CommandButton* b : commandButtonsOf(*this))
            if (b->Cancel()) {
                if (!canPress(b, this)) return false;
                b->click();
                return true;
            }
        if (!isShownModal()) return false;
        close();  // as by the close box
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    QWidget* focus = QApplication::focusWidget();
    if (keepsEnter(focus, this)) return false;
    if (auto* b = dynamic_cast<CommandButton*>(focus); b && b->window() == this) {
        if (!canPress(b, this)) return false;
        b->click();
        return true;
    }
    for (CommandButton* b : commandButtonsOf(*this))
        if (b->Default()) {
            if (!canPress(b, this)) return false;
            b->click();
            return true;
        }
    return false;
}

int Form::menuHeight() const {
    const QWidget* bar = menuWidget();
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

double Form::Left() const { return pixelsToTwips(x()); }
double Form::Width() const { return pixelsToTwips(width()); }
double Form::Height() const { return pixelsToTwips(height()); }
void Form::setWidth(double twips) {
    resizeInSteps({twipsToPixels(twips), height()});
    placeClient();
    if (isVisible()) fitOnScreen();
}
void Form::setHeight(double twips) {
    resizeInSteps({width(), twipsToPixels(twips)});
    placeClient();
    if (isVisible()) fitOnScreen();
}

void Form::placeClient() {
    const QRect below(0, menuHeight(), width(), std::max(0, height() - menuHeight()));
    if (scroll_) {
        // The scroll area sizes the client area: the view's size, never
        // less than the size it was laid out at.
        scroll_->setGeometry(below);
        centre()->resize(centre()->size().expandedTo(centre()->minimumSize()));
    } else {
        centre()->setGeometry(below);
    }
    if (frame_) layOutFrame();
}

int Form::barHeight() const { return bar_ && !bar_->isHidden() ? bar_->height() : 0; }

void Form::layOutFrame() {
    const int h = barHeight();
    if (bar_) bar_->setGeometry(0, 0, frame_->width(), bar_->height());
    client_->setGeometry(0, h, frame_->width(), std::max(0, frame_->height() - h));
}

void Form::placeAboveClient(QWidget* bar) {
    const int altezza = client_->height();
    frame_ = new QWidget(this);
    if (scroll_) {
        scroll_->takeWidget();
        client_->setMinimumSize(0, 0);
    } else {
        takeCentralWidget();
    }
    client_->setParent(frame_);
    client_->show();
    bar_ = bar;
    bar_->setParent(frame_);
    bar_->installEventFilter(this);
    frame_->installEventFilter(this);
    if (scroll_) {
        frame_->setMinimumSize(client_->width(), altezza + barHeight());
        scroll_->setWidget(frame_);
    } else {
        setCentralWidget(frame_);
    }
    resizeInSteps({width(), altezza + menuHeight() + barHeight()});
    placeClient();
    if (isVisible()) fitOnScreen();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (frame_ && watched == frame_ && event->type() == QEvent::Resize) {
        layOutFrame();
    } else if (bar_ && watched == bar_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        // The client area keeps its height: the window takes the bar's.
        const int altezza = client_->height();
        if (scroll_) frame_->setMinimumSize(client_->width(), altezza + barHeight());
        resizeInSteps({width(), altezza + menuHeight() + barHeight()});
        placeClient();
        if (isVisible()) fitOnScreen();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form::Move(double left, double top, double width, double height) {
    movedTo_ = QPoint(twipsToPixels(left), twipsToPixels(top));
    move(*movedTo_);
    resizeInSteps({width < 0 ? this->width() : twipsToPixels(width),
                   height < 0 ? this->height() : twipsToPixels(height)});
    placeClient();
    if (isVisible()) fitOnScreen();
}

double Form::ScaleWidth() const { return pixelsToTwips(client_->width()); }
double Form::ScaleHeight() const { return pixelsToTwips(client_->height()); }

void Form::setClientSize(double width, double height) {
    if (scroll_) {
        // The new size is the one the client area keeps, scrolled if need be.
        centre()->setMinimumSize(twipsToPixels(width), twipsToPixels(height) + barHeight());
        centre()->resize(centre()->minimumSize());
    }
    resizeInSteps({twipsToPixels(width), twipsToPixels(height) + menuHeight() + barHeight()});
    placeClient();
    if (isVisible()) fitOnScreen();
}

int Form::WindowState() const {
    if (isMinimized()) return vbMinimized;
    if (isMaximized()) return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int state) {
    QMainWindow::setWindowState(state == vbMinimized   ? Qt::WindowMinimized
                                : state == vbMaximized ? Qt::WindowMaximized
                                                       : Qt::WindowNoState);
}

void Form::setIcon(const QPixmap& icon) { setWindowIcon(QIcon(icon)); }

MenuItem* Form::addMenu(const QString& name, const QString& caption, MenuItem* parent) {
    return new MenuItem(menuBar(), parent, name, caption);
}

MenuItem* Form::menuItem(const QString& name) const {
    // A control may bear the same name: only a menu item answers.
    for (QObject* o : findChildren<QObject*>(name))
        if (auto* item = dynamic_cast<MenuItem*>(o)) return item;
    throw std::out_of_range("no menu item " + name.toStdString());
}

}  // namespace orvandi
