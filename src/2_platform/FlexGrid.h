#pragma once
// The flex grid: a table of text cells numbered from 0, whose first
// FixedRows rows and FixedCols columns are headers drawn like buttons.
//   MSFlexGrid1->setFormatString("<Pianeta|^Segno|>Gradi;|Sole|Luna");
//   MSFlexGrid1->setTextMatrix(1, 2, "10°");
// FormatString: column headers separated by "|", each may begin with "<"
// (left), "^" (centre) or ">" (right) for its column's alignment; after
// ";" the row headers; a leading "|" leaves the corner cell empty. Column
// widths follow the header texts. MouseRow and MouseCol tell the cell under
// the mouse at its last event. PremiMouse (the windows' *_PremiMouse) fires
// with MouseDown. Cells in a symbol font ("Bookshelf Symbol 3") show what
// its letters drew, while TextMatrix gives back the letters written. The
// fixed rows and columns are headings: making a cell current brings it
// into sight, and when the view has to move for it and the cell fits on
// the first page below and beside the headings, it goes back to them.
// Tab and Shift+Tab go to the next and previous control, never from cell
// to cell.
#include <QTableWidget>

#include "2_platform/Control.h"

namespace orvandi {

constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignGeneral = 9;
constexpr int flexScrollBarNone = 0;
constexpr int flexScrollBarHorizontal = 1;
constexpr int flexScrollBarVertical = 2;
constexpr int flexScrollBarBoth = 3;
constexpr int flexHighlightNever = 0;
constexpr int flexHighlightAlways = 1;

class FlexGrid : public Control<QTableWidget> {
public:
    explicit FlexGrid(QWidget* parent, const QString& name = QString());

    // The program only sets the grid up and fills it; the members marked
    // "tests only" are how the tests read and fill it as the user sees it.
    int Rows() const { return rowCount(); }  // tests only
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }  // tests only
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }  // tests only
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const TextArg& text);
    // The current cell.
    int Row() const { return currentRow(); }  // tests only
    void setRow(int row);
    int Col() const { return currentColumn(); }  // tests only
    void setCol(int col);
    void setText(const TextArg& text) { setTextMatrix(Row(), Col(), text); }  // tests only
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    double ColWidth(int col) const { return pixelsToTwips(columnWidth(col)); }  // tests only
    void setColWidth(int col, double twips) { setColumnWidth(col, twipsToPixels(twips)); }
    void setRowHeight(int row, double twips) { QTableWidget::setRowHeight(row, twipsToPixels(twips)); }
    int ColAlignment(int col) const;  // tests only
    void setColAlignment(int col, int alignment);
    void setFormatString(const TextArg& format);
    // The scroll bars shown when the cells do not fit (flexScrollBar...;
    // both by default).
    void setScrollBars(int which);
    // Whether the current cell is painted as selected (flexHighlightAlways,
    // the default) or never (flexHighlightNever: a table only shown).
    void setHighLight(int mode);
    // Empties every cell; rows, columns and widths stay.
    void Clear();

    Event<> Click;
    Event<int, int, double, double> PremiMouse;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void fontNameChanged() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // The item data that keeps a cell's text as written.
    static constexpr int CellTextRole = Qt::UserRole + 1;
    QTableWidgetItem* cell(int row, int col);
    void showText(QTableWidgetItem& it);
    void styleCell(int row, int col);
    void trackMouse(const QPoint& viewportPos);
    std::vector<int> alignment_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
};

}  // namespace orvandi
