#pragma once
// The data-bound grid (DBGrid1, DBGrid2, ...): shows the rows of a data
// source's table in the order of its current index, one column per field
// in table order, and follows the source's current row both ways. A click
// or a key in the grid moves the source; a seek, move or bookmark in code
// moves the grid; either way the grid raises RowColChange once the row has
// changed. Inside a grid the arrows move; Tab and Shift+Tab go to the next
// and the previous control (from a cell being edited too, once its text is
// written), and taking the focus never makes a row current. Rows are read
// lazily (only those on screen), so that scrolling and seeking stay instant
// on tables of tens of thousands of rows.
//
// The grid is read-only unless AllowUpdate is set (a changed cell is then
// written through Edit/Update of the source's recordset) and takes new
// rows only with AllowAddNew. Faults of a write raise Error(DataError,
// Response); a Response left at 1 shows the fault in a message box.
// A cell is written only over its row as the grid showed it when the cell
// editor opened: a row that another program changed meanwhile is refused
// (3197), the row then shows what the file holds and the editor opens again
// on the cell with the text the user typed, bound to the row as read then:
// Enter writes it over that row only (refused again when it changed once
// more); Esc, or leaving the cell any other way (a click elsewhere, Tab, the
// window closing), drops it. A row that holds another record than the one
// the editor opened on (another key under the current index: the row
// deleted and its rowid given to a new one) is a deleted row.
//
// Reading never throws out of the grid: a row that cannot be read (a
// damaged page of the file) shows empty cells, and the fault is told once
// (FaultNotice.h: a damaged file once per file, any other read fault once
// until the grid reads its rows again), when the event loop next runs.
// After a fault that is not damage (the file locked by another process)
// the grid reads no more rows until it reads its rows again: the rows not
// read yet show empty instead of each waiting for the lock.
//
// A window may check each typed cell before it is written (CellCheck): a
// value its field cannot take is refused by the check, which tells why;
// nothing is written and the editor opens again on the cell with the text
// typed, to be corrected (Enter) or dropped (Esc, or leaving the cell).
//
// The current row is one and the same wherever the grid shows it: the
// source's current row, the record selector's marker, the highlight and
// the current cell, after any reading of the rows again, also one that a
// click or a key brings about (rows added or deleted behind the grid by
// other code move the rows under the mouse, never the current record):
// rows follow their records by key (rowid), never by position.
// A cell editor opens only on that row, so an edit writes only to the row
// the user sees selected. A row that was deleted behind the grid and is
// then clicked (or reached by a key) is told; the grid shows the table as
// it stands and stays on its current row. An edit of a row deleted
// meanwhile is refused with the same words and nothing is written; after
// that refusal, as after any refused write, a current row that is gone is
// left for the nearest row (LeaveVanishedRow), so that the source, the
// window's row change and its commands act on a row that is there.
//
// Cells show numbers in the program's form (decimal comma) and texts
// without their padding blanks (the cell editor gets the stored text). A
// row deleted behind the grid shows "#Eliminato" until Refresh. A fault
// that a RowColChange handler leaves untrapped is shown and stops there: it
// never reaches the code that moved the source (DataSource's Reposition
// likewise). Seeks and scrolling on 25,000 rows are timed by
// bench/BenchRecordset.cpp.
#include <QAbstractTableModel>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "2_platform/CellWrite.h"
#include "2_platform/Control.h"
#include "2_platform/DataSource.h"
#include "2_platform/DbError.h"

class QLabel;

namespace orvandi {

// MarqueeStyle values.
constexpr int dbgDottedCellBorder = 0, dbgSolidCellBorder = 1, dbgHighlightCell = 2, dbgHighlightRow = 3,
              dbgHighlightRowRaiseCell = 4, dbgNoMarquee = 5, dbgFloatingEditor = 6;

// The rows of a data source as a Qt table model.
class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(QObject* parent = nullptr);

    void setSource(DataSource* source);
    DataSource* source() const { return source_; }
    // Reads the field list and the order of the rows again (no rows when
    // the order cannot be read).
    void rebind();
    // Reads the order of the rows again (keeps the columns); true when it
    // changed. When the order cannot be read the rows stay as they were.
    bool reload();
    // Reads the order again only when the file changed since the last read.
    void reloadIfStale();

    bool allowUpdate = false;
    bool allowAddNew = false;
    int markerRow = -1;            // the row that the record selector marks

    int rowOf(std::int64_t rowid) const;  // -1 when not shown
    std::int64_t rowIdAt(int row) const;  // -1 for the new-row line
    bool isNewRowLine(int row) const { return allowAddNew && row == static_cast<int>(ids_.size()); }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    QString fieldName(int col) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Called with the fault of a write (number and text) and the row
    // written (-1 for a new row); 3167 also for a row found holding
    // another record.
    std::function<void(const DbError&, std::int64_t rowid)> onWriteError;
    // Called after a cell was written, with its column.
    std::function<void(int col)> onWritten;
    // Called after the order of the rows was read again.
    std::function<void()> onRowsRead;
    // Asked before a typed cell is written: false refuses it (and has told
    // why); nothing is written and the typed text is kept (onTextKept).
    std::function<bool(const CellWrite&)> checkCell;
    // Called after a write refused with the typed text kept (the row
    // changed meanwhile, or checkCell refused the value), with the cell's
    // row id and column: the text waits for the cell's next editor.
    std::function<void(std::int64_t rowid, int col)> onTextKept;
    // A cell editor opens on `index`: the row as shown now is what its
    // write expects to find in the file. When the text of a refused write
    // of that cell waits, it is returned (once) and the write expects the
    // row as read at the refusal instead.
    std::optional<QString> editorOpened(const QModelIndex& index);
    // Drops that text when no editor opens again for it.
    void dropRetryText() { retry_.reset(); }
    // Called with the fault of a read: a row's values (its cells then show
    // empty until the rows are read again) or the order of the rows.
    std::function<void(const DbError&)> onReadError;
    // The order of the rows is never read again while a cell is being
    // written (by the write itself, the row change it brings or a handler
    // of the window): Qt would drop the cell editor in the middle of its
    // write, and the keyboard focus with it, to another control. The read
    // waits, and this is called once the editor that wrote has closed.
    std::function<void()> onReloadWaited;

    // The text a field value shows in a cell.
    static QString shownText(const FieldDef& field, const DbValue& value);

private:
    const std::vector<DbValue>* rowValues(std::int64_t rowid) const;
    void readFailed(const DbError& e) const;
    QPointer<DataSource> source_;
    std::vector<FieldDef> fields_;
    std::vector<std::int64_t> ids_;
    QHash<std::int64_t, int> rowOfId_;
    std::uint64_t stamp_ = 0;
    mutable QHash<std::int64_t, std::vector<DbValue>> cache_;
    mutable std::uint64_t cacheStamp_ = 0;
    mutable QSet<std::int64_t> unreadable_;  // rows whose read failed, until the rows are read again
    mutable bool readsStopped_ = false;      // a fault other than damage: no reads until the rows are read again
    std::int64_t editedRowId_ = -1;          // the row of the open cell editor
    std::vector<DbValue> editedRowShown_;    // that row as shown when the editor opened
    struct Retry {
        std::int64_t rowid;
        int col;
        QString text;
        std::vector<DbValue> row;  // the row the text is bound to, as read at the refusal
    };
    std::optional<Retry> retry_;  // the text of a refused write, for the cell's next editor
    bool writing_ = false;        // a cell being written (setData)
    bool reloadWaits_ = false;    // a read of the order asked meanwhile
    bool writeCell(const QModelIndex& index, const QVariant& value);
};

class DBGrid;

// One column of a grid, as the windows address it: Columns(0).setWidth(500).
class GridColumn {
public:
    GridColumn(DBGrid* grid, int index) : grid_(grid), index_(index) {}
    void setWidth(double twips);  // twips

private:
    DBGrid* grid_;
    int index_;
};

class DBGrid : public Control<QFrame> {
public:
    explicit DBGrid(QWidget* parent, const QString& name = QString());
    ~DBGrid() override;

    // Binds the grid to a data source (nullptr unbinds).
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return model_->source(); }

    // The caption bar above the column headers (hidden when empty).
    void setCaption(const TextArg& caption);
    void setAllowUpdate(bool on);
    void setAllowAddNew(bool on);
    void setMarqueeStyle(int style);
    void setColumnHeaders(bool on);
    // Width in twips of the columns whose width was not set one by one.
    void setDefColWidth(double twips);

    GridColumn Columns(int index) { return GridColumn(this, index); }
    int ColumnCount() const { return model_->fieldCount(); }
    // The current column.
    int Col() const;

    // Reads the rows again, for rows changed behind the grid's back.
    void Refresh();
    // Drops the column widths and binds afresh.
    void ClearFields();
    void ReBind();

    QTableView* view() const { return view_; }
    DataGridModel* model() const { return model_; }

    // Raised after the current row changed (LastRow: the previous row's
    // bookmark, "" when none; LastCol: the current column).
    Event<const QString&, int> RowColChange;
    // Raised whenever the grid has read the order of its rows again
    // (Refresh, a new binding, a write through its source, rows found added
    // or deleted behind it): a caption that counts them can count again.
    Event<> RowsRead;
    // Raised after a typed cell was written to the file (ColIndex: its
    // column); the row stays current, so a window that shows more of the
    // current row than the grid reads it again here.
    Event<int> AfterColUpdate;
    // Raised when a write of the grid fails; Response 1 (as passed) shows
    // the fault in a message box, 0 keeps quiet.
    Event<int, int&> Error;
    // The window's check of a typed cell, asked before it is written: true
    // lets it through; false refuses it, the check having told the user
    // why (the grid says nothing more and opens the cell's editor again
    // with the typed text). Without a check every value goes to the file,
    // which refuses only what its field cannot hold.
    std::function<bool(const CellWrite&)> CellCheck;

    // A column's width in twips (for GridColumn).
    void setColumnWidth(int index, double twips);

    // When the source's current row is gone (Recordset::CurrentRowGone:
    // deleted by another program, or its rowid given to another record):
    // the grid reads its rows again and makes the nearest row current, the
    // one before it in the index order or else the first (none in an empty
    // table), raising RowColChange there; when `tell`, the user is told so
    // under the window's title. True when it left the row; false, and
    // nothing done, otherwise. Used after a refused write and by commands
    // that act on the current row.
    bool LeaveVanishedRow(bool tell);
    // What the grid tells of a row deleted behind it: the rows shown as they
    // stand, on the current row kept (a click or key that reached the row)
    // or, `toNearest`, on the nearest row (LeaveVanishedRow).
    static QString VanishedRowText(bool toNearest);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void sourceMoved();
    void sourceRowsChanged();
    void sourceReordered();
    void viewRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void applyColumnLayout();
    void showCurrentRow();
    // After a click or a key: the marker, the highlight and the current
    // cell brought back onto the source's current row when the event left
    // them elsewhere (the rows read again while it ran).
    void keepInStep();
    // Whether a cell editor may open on `index`: only on the current row
    // (or the new-row line).
    bool mayEdit(const QModelIndex& index);
    // Tells, once the event loop runs, that the row the user reached was
    // deleted behind the grid.
    void tellVanishedRow();
    // The rows read again and the nearest row made current (LeaveVanishedRow).
    void toNearestRow();
    // Raises an event of the window: a fault its handler leaves untrapped
    // is shown and stops there.
    template <typename F>
    void raiseGuarded(F&& raise);
    QString title() const;
    void writeFailed(const DbError& e, std::int64_t rowid);
    void readFailed(const DbError& e);
    // Opens the cell editor again on a cell whose write was refused.
    void editAgain(std::int64_t rowid, int col);

    QLabel* captionLabel_;
    QTableView* view_;
    DataGridModel* model_;
    QString caption_;
    double defColWidth_ = 0;  // 0: the view's default
    QHash<int, double> widths_;
    std::int64_t shownRowId_ = -1;  // the row last reported as current
    QString shownBookmark_;
    bool syncing_ = false;
    bool readFaultTold_ = false;  // a read fault other than damage, told until the rows are read again
    QList<QMetaObject::Connection> connections_;
};

}  // namespace orvandi
