/*
 * Holds a tab widget whose bar can lay its tabs out in rows of equal cells. When perRow_ is 0,
 * RowsTabBar hands every size, paint and mouse event to QTabBar. Otherwise it computes each tab's
 * cell itself and does its own painting and hit-testing. SSTab remembers the index shown, so Click
 * receives the tab that was left, and fires only when the index really changes.
 */
#include "2_platform/SSTab.h"
#include "2_platform/FaultNotice.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace orvandi {

namespace {

// The tab bar of an SSTab: Qt's own in a single row, or its tabs drawn in
// rows of equal tabs when a number of tabs per row is set.
class RowsTabBar : public QTabBar {
public:
    explicit RowsTabBar(QWidget* parent) : QTabBar(parent) {}

    void setPerRow(int n) {
        // Zero, a negative count, or at least as many as there are tabs means one row. Scroll
        // buttons are kept only for that single row.
        perRow_ = n > 0 && n < count() ? n : 0;
        setUsesScrollButtons(perRow_ == 0);
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        if (perRow_ == 0) return QTabBar::sizeHint();
        // The rows span the parent's width, so the cells share the whole tab widget.
        const int w = parentWidget() ? parentWidget()->width() : QTabBar::sizeHint().width();
        return QSize(w, rows() * rowHeight());
    }
    QSize minimumSizeHint() const override {
        if (perRow_ == 0) return QTabBar::minimumSizeHint();
        return QSize(perRow_ * 20, rows() * rowHeight());
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (perRow_ == 0) {
            QTabBar::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        // The current tab last, over its neighbours.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < count(); ++i) {
                // Pass 0 draws every tab except the current one, and pass 1 draws only the current
                // one.
                if ((i == currentIndex()) != (pass == 1)) continue;
                QStyleOptionTab opt;
                initStyleOption(&opt, i);
                opt.rect = rowTabRect(i);
                const int column = i % perRow_;
                // With 7 tabs at 3 per row, tab 6 starts its row and is drawn as Beginning. Tab 5
                // ends its row, and the last tab of all counts as End.
                opt.position = column == 0 ? QStyleOptionTab::Beginning
                             : column == perRow_ - 1 || i == count() - 1 ? QStyleOptionTab::End
                                                                         : QStyleOptionTab::Middle;
                // Each tab within its own cell: the style paints a current
                // tab's foot further down, over the tab of the row below.
                painter.save();
                painter.setClipRect(opt.rect);
                painter.drawControl(QStyle::CE_TabBarTab, opt);
                painter.restore();
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (perRow_ == 0) {
            QTabBar::mousePressEvent(e);
            return;
        }
        for (int i = 0; i < count(); ++i)
            if (isTabEnabled(i) && rowTabRect(i).contains(e->position().toPoint())) setCurrentIndex(i);
        e->accept();
    }
    // Moves and releases are swallowed, so QTabBar's dragging and hit-testing, which follow its
    // single-row geometry, never act on the rows.
    void mouseMoveEvent(QMouseEvent* e) override {
        if (perRow_ == 0) QTabBar::mouseMoveEvent(e);
        else e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (perRow_ == 0) QTabBar::mouseReleaseEvent(e);
        else e->accept();
    }

private:
    // Rounds up: 7 tabs at 3 per row give 3 rows.
    int rows() const { return (count() + perRow_ - 1) / perRow_; }
    // Every row takes the first tab's height. With no tabs, it is the font height plus 8.
    int rowHeight() const { return count() > 0 ? QTabBar::tabSizeHint(0).height() : fontMetrics().height() + 8; }
    QRect rowTabRect(int i) const {
        const int column = i % perRow_, row = i / perRow_, w = width() / perRow_, h = rowHeight();
        // The last column takes the remainder: a width of 100 at 3 per row gives cells of 33, 33
        // and 34.
        return QRect(column * w, row * h, column == perRow_ - 1 ? width() - column * w : w, h);
    }
    int perRow_ = 0;
};

}  // namespace

SSTab::SSTab(QWidget* parent, const QString& name, int tabs) : Control<QTabWidget>(parent, name) {
    setTabBar(new RowsTabBar(this));
    setTabs(tabs);
    previous_ = currentIndex();
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = previous_;
        // previous_ is updated before Click runs, so a handler that reads the tabs sees the new
        // one as current.
        previous_ = now;
        if (now != before) atQtBoundary(this, [this, before] { Click(before); });
    });
}

void SSTab::setTab(int tab) {
    if (tab >= 0 && tab < count()) setCurrentIndex(tab);
}

void SSTab::setTabs(int tabs) {
    while (count() < tabs) {
        const int i = count();
        addTab(new QWidget, QStringLiteral("Tab %1").arg(i));
    }
    // At least one tab always stays. removeTab leaves the page alive, so it is deleted here.
    while (count() > tabs && count() > 1) {
        QWidget* w = widget(count() - 1);
        removeTab(count() - 1);
        delete w;
    }
}

void SSTab::setTabsPerRow(int tabs) {
    static_cast<RowsTabBar*>(tabBar())->setPerRow(tabs);
    // The pages start below the rows.
    QResizeEvent relayout(size(), size());
    // A resize event of the unchanged size makes QTabWidget lay out again, using the bar's new
    // sizeHint.
    QTabWidget::resizeEvent(&relayout);
}

void SSTab::setTabCaption(int tab, const TextArg& caption) {
    // An index outside the tabs changes nothing.
    if (tab < 0 || tab >= count()) return;
    setTabText(tab, shownText(caption.str()));
}

}  // namespace orvandi
