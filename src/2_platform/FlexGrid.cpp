/*
 * Runs a grid control on a QTableWidget. Each cell keeps its text in CellTextRole and shows it
 * through shownText and symbolText, which fontNameChanged runs again. The first rows and columns,
 * counted by setFixedRows and setFixedCols, are headings: styleCell makes them unselectable and
 * button-face coloured, and centres heading rows. Any change of size or of fixed counts restyles
 * the cells it affects. alignment_ holds one entry per column, kept in step by setCols.
 * setFormatString fills headings, alignments and widths from one string.
 */
#include "2_platform/FlexGrid.h"
#include "2_platform/FaultNotice.h"

#include <QHeaderView>
#include <QScrollBar>

namespace orvandi {

namespace {
// Any value not listed, flexAlignGeneral among them, falls to left, vertically centred.
Qt::Alignment qtAlignment(int a) {
    switch (a) {
        case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
        case flexAlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
        case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
}  // namespace

FlexGrid::FlexGrid(QWidget* parent, const QString& name) : Control<QTableWidget>(parent, name) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab goes to the next control; the arrows move between cells.
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultSectionSize(twipsToPixels(960));
    // Tracking on both the widget and its viewport makes mouseMoveEvent arrive with no button
    // held, so mouseRow_ and mouseCol_ follow the pointer.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Rows come first while there are no columns, so nothing is styled until setCols(2) styles all
    // four cells.
    setRows(2);
    setCols(2);
    QObject::connect(this, &QTableWidget::cellClicked, this, [this] { atQtBoundary(this, [this] { Click(); }); });
}

void FlexGrid::setRows(int rows) {
    const int before = rowCount();
    // A negative count gives an empty grid. Only the rows added are styled, so existing cells keep
    // their look.
    setRowCount(std::max(rows, 0));
    for (int r = before; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) styleCell(r, c);
}

void FlexGrid::setCols(int cols) {
    const int before = columnCount();
    setColumnCount(std::max(cols, 0));
    // New columns start as flexAlignGeneral.
    alignment_.resize(static_cast<std::size_t>(columnCount()), flexAlignGeneral);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = before; c < columnCount(); ++c) styleCell(r, c);
}

void FlexGrid::setFixedRows(int rows) {
    // Which cells are fixed changes everywhere, so every cell is restyled.
    fixedRows_ = rows;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) styleCell(r, c);
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = cols;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) styleCell(r, c);
}

QTableWidgetItem* FlexGrid::cell(int row, int col) {
    // Out of range gives null, which setTextMatrix takes as nothing to do.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
        styleCell(row, col);
    }
    return it;
}

void FlexGrid::styleCell(int row, int col) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    // A cell is fixed by its row or by its column. With one fixed row and one fixed column, (0,2)
    // is centred as a heading, while (3,0) keeps column 0's own alignment.
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setBackground(fixed ? QBrush(qtColor(vbButtonFace)) : QBrush());
    const int a = col < static_cast<int>(alignment_.size()) ? alignment_[static_cast<std::size_t>(col)] : flexAlignGeneral;
    it->setTextAlignment(qtAlignment(fixed && row < fixedRows_ ? flexAlignCenterCenter : a));
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    // Gives the stored text, not the text shown after shownText and symbolText.
    return it ? it->data(CellTextRole).toString() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const TextArg& text) {
    if (QTableWidgetItem* it = cell(row, col)) {
        it->setData(CellTextRole, text.str());
        showText(*it);
    }
}

void FlexGrid::showText(QTableWidgetItem& it) {
    it.setText(symbolText(FontName(), shownText(it.data(CellTextRole).toString())));
}

void FlexGrid::fontNameChanged() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) showText(*it);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // This is checked before the base call moves the view, to tell whether it moved.
    const bool inSight = viewport()->rect().contains(visualRect(index));
    Control<QTableWidget>::scrollTo(index, hint);
    if (inSight || !index.isValid() || hint != EnsureVisible) return;
    // The view moved: back to the headings when the cell is in sight with them.
    int end = 0;
    // Adds the heights of rows 0 to the cell's row. With 20-pixel rows, row 3 ends at 80, so a
    // 100-pixel viewport can go back to the top and still show both the cell and the heading rows.
    for (int r = 0; r <= index.row(); ++r) end += rowHeight(r);
    if (fixedRows_ > 0 && end <= viewport()->height()) verticalScrollBar()->setValue(0);
    end = 0;
    for (int c = 0; c <= index.column(); ++c) end += columnWidth(c);
    if (fixedCols_ > 0 && end <= viewport()->width()) horizontalScrollBar()->setValue(0);
}

// With no current column (-1) the cell goes to column 0.
void FlexGrid::setRow(int row) { setCurrentCell(row, std::max(currentColumn(), 0)); }

void FlexGrid::setCol(int col) { setCurrentCell(std::max(currentRow(), 0), col); }

int FlexGrid::ColAlignment(int col) const {
    return col >= 0 && col < static_cast<int>(alignment_.size()) ? alignment_[static_cast<std::size_t>(col)]
                                                                  : flexAlignGeneral;
}

void FlexGrid::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= static_cast<int>(alignment_.size())) return;
    alignment_[static_cast<std::size_t>(col)] = alignment;
    for (int r = 0; r < rowCount(); ++r) styleCell(r, col);
}

void FlexGrid::setFormatString(const TextArg& format) {
    const QString headers = format.str();
    const qsizetype semi = headers.indexOf(';');
    // The column headings come before ';' and the row headings after it, each split at '|'.
    // Example: "<Name|>Qty;|A|B" gives cols "<Name", ">Qty" and rows "", "A", "B".
    const QStringList cols = (semi < 0 ? headers : headers.left(semi)).split('|');
    const QStringList rows = semi < 0 ? QStringList() : headers.mid(semi + 1).split('|');
    // The grid only grows here and never shrinks.
    if (cols.size() > columnCount()) setCols(static_cast<int>(cols.size()));
    if (rows.size() > rowCount()) setRows(static_cast<int>(rows.size()));
    for (int c = 0; c < cols.size(); ++c) {
        QString h = cols[c];
        int a = flexAlignGeneral;
        if (h.startsWith('<')) a = flexAlignLeftCenter;
        else if (h.startsWith('^')) a = flexAlignCenterCenter;
        else if (h.startsWith('>')) a = flexAlignRightCenter;
        if (a != flexAlignGeneral) h = h.mid(1);
        // A fixed column with no prefix keeps its alignment; any other column with no prefix goes
        // back to flexAlignGeneral.
        if (a != flexAlignGeneral || c >= fixedCols_) setColAlignment(c, a);
        if (fixedRows_ > 0) setTextMatrix(0, c, h);
        // The width is set even when there is no heading row, with 12 pixels of margin.
        setColumnWidth(c, fontMetrics().horizontalAdvance(h) + 12);
    }
    // Row heading 0 is the corner, which column heading 0 already fills.
    for (int r = 1; r < rows.size(); ++r)
        if (fixedCols_ > 0) setTextMatrix(r, 0, rows[r]);
    if (!rows.isEmpty() && fixedCols_ > 0) {
        int w = columnWidth(0);
        for (const QString& t : rows) w = std::max(w, fontMetrics().horizontalAdvance(t) + 12);
        setColumnWidth(0, w);
    }
}

void FlexGrid::setScrollBars(int which) {
    // A flag that is set allows the bar when it is needed; a flag that is clear hides it always.
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
    setHorizontalScrollBarPolicy(policy((which & flexScrollBarHorizontal) != 0));
    setVerticalScrollBarPolicy(policy((which & flexScrollBarVertical) != 0));
}

void FlexGrid::setHighLight(int mode) {
    if (mode == flexHighlightNever) {
        // The current cell stays (Row, Col) but nothing is ever selected.
        setSelectionMode(QAbstractItemView::NoSelection);
        clearSelection();
    } else {
        setSelectionMode(QAbstractItemView::SingleSelection);
        if (currentItem()) currentItem()->setSelected(true);
    }
}

// Only text is cleared; size, items, styling and alignments stay.
void FlexGrid::Clear() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) {
                it->setData(CellTextRole, QString());
                it->setText(QString());
            }
}

void FlexGrid::trackMouse(const QPoint& pos) {
    // Either value is -1 when the pointer is beyond the last row or column.
    mouseRow_ = rowAt(pos.y());
    mouseCol_ = columnAt(pos.x());
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    // The cell under the pointer is recorded before the press is handled or reported.
    trackMouse(e->position().toPoint());
    Control<QTableWidget>::mousePressEvent(e);
    atQtBoundary(this, [&] {
        // Reported in twips, after the base handler has handled the press.
        PremiMouse(vbMouseButton(e->button()), vbShiftState(e->modifiers()), pixelsToTwips(e->position().x()),
                   pixelsToTwips(e->position().y()));
    });
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
    trackMouse(e->position().toPoint());
    Control<QTableWidget>::mouseMoveEvent(e);
}

}  // namespace orvandi
