#include "2_platform/DBGrid.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "2_platform/DbError.h"
#include "2_platform/FaultNotice.h"
#include "2_platform/Twips.h"
#include "2_platform/UiServices.h"
#include "1_calc/Numbers.h"

namespace orvandi {

namespace {

constexpr int CacheLimit = 4096;

// Numbers in the program's own form (decimal comma, no grouping), whatever
// the machine's locale.
QString numberText(double v) { return QString::fromStdString(generalNumber(v)); }

QString dateText(double serial) {
    int y, m, d, h, mi;
    double s;
    dateParts(serial, y, m, d, h, mi, s);
    QString time = QString("%1.%2.%3").arg(h).arg(mi, 2, 10, QChar('0')).arg(static_cast<int>(std::lround(s)), 2, 10, QChar('0'));
    if (std::floor(serial) == 0.0) return time;
    QString date = QString("%1/%2/%3").arg(d, 2, 10, QChar('0')).arg(m, 2, 10, QChar('0')).arg(y, 4, 10, QChar('0'));
    if (serial == std::floor(serial)) return date;
    return date + " " + time;
}

// A typed cell text as the value for a field: an empty text is null,
// numbers in the program's form (as the grid shows them) or with a point;
// never a value that is not finite ("nan", "inf" and "1e999" stay texts).
DbValue cellValue(const FieldDef& field, const QString& text) {
    if (text.isEmpty()) return DbValue();
    if (field.isText()) return DbValue(text.toStdString());
    for (auto read : {parseLocaleNumber, parsePointNumber}) {
        try {
            return DbValue(read(text.trimmed().toStdString()));
        } catch (const TypeMismatch&) {
        }
    }
    if (field.type == FieldType::DateTime) {
        for (const char* format : {"dd/MM/yyyy H.mm.ss", "dd/MM/yyyy H:mm:ss", "dd/MM/yyyy"}) {
            QDateTime dt = QDateTime::fromString(text.trimmed(), QString::fromLatin1(format));
            if (dt.isValid())
                return DbValue(dateSerial(dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                                          dt.time().minute(), dt.time().second()));
        }
        QTime t = QTime::fromString(text.trimmed(), "H.mm.ss");
        if (!t.isValid()) t = QTime::fromString(text.trimmed(), "H:mm:ss");
        if (t.isValid()) return DbValue((t.hour() * 3600.0 + t.minute() * 60.0 + t.second()) / 86400.0);
    }
    return DbValue(text.toStdString());  // the field refuses it with its own fault
}

// The grid's table. Taking the focus makes no row current (Qt's view makes
// its first row current when it has none, which would move the source);
// and Tab in a cell being edited writes the cell and goes to the next
// control, as it does outside the editor, instead of to the next cell.
// After each click or key the grid is asked to keep its rows in step (a
// row change inside the event may have read the rows again: Qt's view then
// goes on selecting whatever row now lies under the mouse), and an editor
// opens only where the grid allows it.
class GridView : public QTableView {
public:
    explicit GridView(QWidget* parent) : QTableView(parent) {}

    std::function<void()> afterInput;
    std::function<bool(const QModelIndex&)> mayEdit;

protected:
    void mousePressEvent(QMouseEvent* e) override { inStep([&] { QTableView::mousePressEvent(e); }); }
    void mouseReleaseEvent(QMouseEvent* e) override { inStep([&] { QTableView::mouseReleaseEvent(e); }); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { inStep([&] { QTableView::mouseDoubleClickEvent(e); }); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() == Qt::NoButton) QTableView::mouseMoveEvent(e);
        else inStep([&] { QTableView::mouseMoveEvent(e); });
    }
    void keyPressEvent(QKeyEvent* e) override { inStep([&] { QTableView::keyPressEvent(e); }); }
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        if (mayEdit && index.isValid() && !mayEdit(index)) return false;
        return QTableView::edit(index, trigger, event);
    }
    void focusInEvent(QFocusEvent* e) override {
        QItemSelectionModel* selection = selectionModel();
        const QModelIndex before = currentIndex();
        const bool blocked = selection->blockSignals(true);
        QTableView::focusInEvent(e);
        if (currentIndex() != before) {
            if (before.isValid()) selection->setCurrentIndex(before, QItemSelectionModel::NoUpdate);
            else selection->clearCurrentIndex();
        }
        selection->blockSignals(blocked);
        viewport()->update();
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
        QTableView::closeEditor(editor, tab ? QAbstractItemDelegate::NoHint : hint);
        if (tab) focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    }

private:
    // Runs Qt's handling of an event, then keeps the rows in step, unless
    // the event closed the window (a double click that imports a chart).
    template <typename F>
    void inStep(F&& handle) {
        QPointer<GridView> self(this);
        handle();
        if (self && afterInput) afterInput();
    }
};

}  // namespace

// ---- DataGridModel ------------------------------------------------------

DataGridModel::DataGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataGridModel::setSource(DataSource* source) {
    source_ = source;
    rebind();
}

void DataGridModel::rebind() {
    beginResetModel();
    fields_.clear();
    ids_.clear();
    rowOfId_.clear();
    cache_.clear();
    unreadable_.clear();
    readsStopped_ = false;
    markerRow = -1;
    if (source_ && source_->IsOpen()) {
        const auto& rs = source_->Recordset();
        fields_ = rs.FieldDefs();
        stamp_ = rs.ChangeStamp();
        try {
            ids_ = rs.OrderedRowIds();
        } catch (const DbError& e) {
            ids_.clear();  // the order cannot be read: no rows
            readFailed(e);
        }
        rowOfId_.reserve(static_cast<qsizetype>(ids_.size()));
        for (std::size_t i = 0; i < ids_.size(); ++i) rowOfId_.insert(ids_[i], static_cast<int>(i));
    }
    endResetModel();
    if (source_ && source_->IsOpen() && onRowsRead) onRowsRead();
}

bool DataGridModel::reload() {
    if (!source_ || !source_->IsOpen()) return false;
    if (writing_) {
        reloadWaits_ = true;
        return false;
    }
    const auto& rs = source_->Recordset();
    std::vector<std::int64_t> ids;
    try {
        ids = rs.OrderedRowIds();
    } catch (const DbError& e) {
        readFailed(e);  // the rows shown stay as they were
        return false;
    }
    stamp_ = rs.ChangeStamp();
    cache_.clear();
    unreadable_.clear();
    readsStopped_ = false;
    if (ids == ids_) {
        if (!ids_.empty() && !fields_.empty())
            emit dataChanged(index(0, 0), index(static_cast<int>(ids_.size()) - 1, static_cast<int>(fields_.size()) - 1));
        if (onRowsRead) onRowsRead();
        return false;
    }
    beginResetModel();
    ids_ = std::move(ids);
    rowOfId_.clear();
    rowOfId_.reserve(static_cast<qsizetype>(ids_.size()));
    for (std::size_t i = 0; i < ids_.size(); ++i) rowOfId_.insert(ids_[i], static_cast<int>(i));
    markerRow = -1;
    endResetModel();
    if (onRowsRead) onRowsRead();
    return true;
}

void DataGridModel::reloadIfStale() {
    if (source_ && source_->IsOpen() && source_->Recordset().ChangeStamp() != stamp_) reload();
}

int DataGridModel::rowOf(std::int64_t rowid) const { return rowOfId_.value(rowid, -1); }

std::int64_t DataGridModel::rowIdAt(int row) const {
    if (row < 0 || row >= static_cast<int>(ids_.size())) return -1;
    return ids_[static_cast<std::size_t>(row)];
}

QString DataGridModel::fieldName(int col) const {
    if (col < 0 || col >= fieldCount()) return QString();
    return QString::fromStdString(fields_[static_cast<std::size_t>(col)].name);
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(ids_.size()) + (allowAddNew && !fields_.empty() ? 1 : 0);
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

const std::vector<DbValue>* DataGridModel::rowValues(std::int64_t rowid) const {
    if (!source_ || !source_->IsOpen()) return nullptr;
    const auto& rs = source_->Recordset();
    std::uint64_t stamp = rs.ChangeStamp();
    if (stamp != cacheStamp_ || cache_.size() > CacheLimit) {
        cache_.clear();
        unreadable_.clear();
        readsStopped_ = false;
        cacheStamp_ = stamp;
    }
    auto it = cache_.find(rowid);
    if (it == cache_.end()) {
        if (readsStopped_ || unreadable_.contains(rowid)) return nullptr;
        // Called while the view paints: a fault must stop here.
        try {
            it = cache_.insert(rowid, rs.RowValues(rowid));
        } catch (const DbError& e) {
            if (damagedFileOf(e).isEmpty()) readsStopped_ = true;
            else unreadable_.insert(rowid);
            readFailed(e);
            return nullptr;
        }
    }
    return &it.value();
}

void DataGridModel::readFailed(const DbError& e) const {
    if (onReadError) onReadError(e);
}

QString DataGridModel::shownText(const FieldDef& field, const DbValue& value) {
    if (value.isNull()) return QString();
    if (value.isText()) return QString::fromStdString(value.text());
    switch (field.type) {
    case FieldType::DateTime: return dateText(value.toDouble());
    case FieldType::Single:
    case FieldType::Double: return numberText(value.toDouble());
    default: return value.isInteger() ? QString::number(value.integer()) : numberText(value.toDouble());
    }
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= fieldCount()) return {};
    const FieldDef& field = fields_[static_cast<std::size_t>(index.column())];
    if (role == Qt::TextAlignmentRole)
        return field.isText() ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (isNewRowLine(index.row())) return QString();
    const auto* row = rowValues(rowIdAt(index.row()));
    if (!row) return {};
    if (row->empty()) return role == Qt::DisplayRole ? QVariant(QStringLiteral("#Eliminato")) : QVariant(QString());
    QString text = shownText(field, (*row)[static_cast<std::size_t>(index.column())]);
    // Fixed-length texts are padded with blanks: the cell shows the text
    // without them, so that a name that fits is not cut short with an
    // ellipsis. The editor gets the stored text.
    if (role == Qt::DisplayRole && field.isText()) {
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
        text.truncate(end);
    }
    return text;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return fieldName(section);
    if (isNewRowLine(section)) return QStringLiteral("*");
    return section == markerRow ? QStringLiteral("▸") : QString();
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isNewRowLine(index.row()) ? allowAddNew : allowUpdate) f |= Qt::ItemIsEditable;
    return f;
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !source_ || !source_->IsOpen()) return false;
    // The editor that writes closes after this returns (Qt commits, then
    // closes): a read of the order asked meanwhile waits for the loop.
    writing_ = true;
    struct Written {
        DataGridModel* model;
        ~Written() {
            model->writing_ = false;
            if (!std::exchange(model->reloadWaits_, false)) return;
            QMetaObject::invokeMethod(
                model, [m = model] { if (m->onReloadWaited) m->onReloadWaited(); }, Qt::QueuedConnection);
        }
    } written{this};
    return writeCell(index, value);
}

bool DataGridModel::writeCell(const QModelIndex& index, const QVariant& value) {
    bool newRow = isNewRowLine(index.row());
    if (newRow ? !allowAddNew : !allowUpdate) return false;
    auto& rs = source_->Recordset();
    const FieldDef& field = fields_[static_cast<std::size_t>(index.column())];
    const std::int64_t editedRow = newRow ? -1 : rowIdAt(index.row());
    // The row as the user saw it: when the editor opened, or as shown now.
    std::vector<DbValue> shown;
    if (!newRow) {
        if (editedRowId_ == editedRow) shown = editedRowShown_;
        else if (const auto* row = rowValues(editedRow)) shown = *row;
    }
    editedRowId_ = -1;
    const DbValue typed = cellValue(field, value.toString());
    if (checkCell) {
        CellWrite cell{field.name, value.toString().toStdString(), typed, fields_, shown};
        if (static_cast<std::size_t>(index.column()) < cell.row.size())
            cell.row[static_cast<std::size_t>(index.column())] = typed;
        if (!checkCell(cell)) {
            if (editedRow >= 0) {
                retry_ = Retry{editedRow, index.column(), value.toString(), shown};
                if (onTextKept) onTextKept(editedRow, index.column());
            }
            return false;
        }
    }
    try {
        if (newRow) {
            rs.AddNew();
            rs.SetField(field.name, typed);
            rs.Update();
            rs.SetBookmark(rs.LastModified());
        } else {
            if (rs.CurrentRowId() != editedRow) rs.SetBookmark(std::to_string(editedRow));
            if (shown.empty()) rs.Edit();
            else rs.Edit(shown);
            rs.SetField(field.name, typed);
            rs.Update();
        }
    } catch (const DbError& e) {
        if (rs.GetEditMode() != Recordset::EditMode::None) rs.CancelUpdate();
        const std::int64_t rowid = editedRow;
        if (rowid < 0 || (e.number() != dberr::ChangedMeanwhile && e.number() != dberr::RecordDeleted)) {
            if (onWriteError) onWriteError(e, rowid);
            return false;
        }
        // The row shows what the file holds (the editor that wrote, still
        // open, takes it too).
        cache_.remove(rowid);
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), fieldCount() - 1));
        const auto* read = rowValues(rowid);
        if (!read) {  // the row cannot be read now: nothing is known of it
            if (onWriteError) onWriteError(e, rowid);
            return false;
        }
        const std::vector<DbValue> now = *read;
        // Another record under the rowid (the row deleted and its rowid
        // given to a new one) is the row deleted: the text typed for the
        // first is never written into the second.
        if (now.empty() || (!shown.empty() && !rs.SameRecord(shown, now))) {
            if (onWriteError) onWriteError(DbError(dberr::RecordDeleted), rowid);
            return false;
        }
        // The typed text waits for the next editor, bound to the row as
        // read now: Enter writes it only over that.
        retry_ = Retry{rowid, index.column(), value.toString(), now};
        // The message shows what the cell holds now, beside what was typed.
        QString inCell = shownText(field, now[static_cast<std::size_t>(index.column())]);
        if (inCell.size() > 200) inCell = inCell.left(200) + QStringLiteral("...");
        const std::string told =
            std::string(e.what()) + "\r\n\r\nOra nel campo " + field.name + ": \"" + inCell.toStdString() + "\"";
        if (onWriteError) onWriteError(DbError(e.number(), e.item(), told), rowid);
        if (onTextKept) onTextKept(rowid, index.column());
        return false;
    }
    if (onWritten) onWritten(index.column());
    return true;
}

std::optional<QString> DataGridModel::editorOpened(const QModelIndex& index) {
    editedRowId_ = rowIdAt(index.row());
    if (retry_ && retry_->rowid == editedRowId_ && retry_->col == index.column()) {
        editedRowShown_ = std::move(retry_->row);
        QString text = std::move(retry_->text);
        retry_.reset();
        return text;
    }
    const auto* row = editedRowId_ >= 0 ? rowValues(editedRowId_) : nullptr;
    editedRowShown_ = row ? *row : std::vector<DbValue>();
    return std::nullopt;
}

// ---- GridDelegate ----------------------------------------------------------

namespace {

// The cell editor of a grid: it tells the model when it takes the cell's
// value (the row as shown then is what the write expects) and starts with
// the text of a refused write when there is one, which it then keeps when
// the rows are read again. That text is written only when the user
// confirms it with Enter: leaving the cell otherwise (a click elsewhere,
// Tab, the window closing) drops it, as Esc does.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(DataGridModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (editor->property(kKeptText).toBool()) return;
        const std::optional<QString> kept = model_->editorOpened(index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && kept) {
            line->setText(*kept);
            line->setProperty(kKeptText, true);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (editor->property(kKeptText).toBool() && !editor->property(kConfirmed).toBool()) return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        // Qt writes the cell after Enter, once the editor has had the key.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) editor->setProperty(kConfirmed, true);
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    static constexpr const char* kKeptText = "orvandiTypedText";
    static constexpr const char* kConfirmed = "orvandiConfirmed";
    DataGridModel* model_;
};

}  // namespace

// ---- GridColumn ----------------------------------------------------------

void GridColumn::setWidth(double twips) { grid_->setColumnWidth(index_, twips); }

// ---- DBGrid --------------------------------------------------------------

template <typename F>
void DBGrid::raiseGuarded(F&& raise) {
    // A fault that the window's handler leaves untrapped stops at the
    // handler, as it did on the old platform: it does not reach the code
    // that raised the event. It is shown, and the program goes on.
    try {
        raise();
    } catch (const std::exception& e) {
        if (!tellIfDamaged(e, this)) MsgBox(QString::fromUtf8(e.what()), vbCritical, title());
    }
}

DBGrid::DBGrid(QWidget* parent, const QString& name) : Control<QFrame>(parent, name) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    captionLabel_ = new QLabel(this);
    captionLabel_->setAlignment(Qt::AlignCenter);
    captionLabel_->setAutoFillBackground(true);
    captionLabel_->setBackgroundRole(QPalette::Mid);
    captionLabel_->setContentsMargins(2, 2, 2, 2);
    captionLabel_->hide();
    auto* view = new GridView(this);
    view_ = view;
    model_ = new DataGridModel(this);
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setAlternatingRowColors(false);
    // Tab and Shift+Tab go to the next and previous control, as the old
    // grids passed them on; the arrows move between cells and rows.
    view_->setTabKeyNavigation(false);
    QHeaderView* rows = view_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    rows->setFixedWidth(16);
    view_->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(captionLabel_);
    layout->addWidget(view_);
    view_->setItemDelegate(new GridDelegate(model_, view_));
    model_->onWriteError = [this](const DbError& e, std::int64_t rowid) { writeFailed(e, rowid); };
    model_->onWritten = [this](int col) { raiseGuarded([&] { AfterColUpdate(col); }); };
    model_->onRowsRead = [this] { RowsRead(); };
    model_->onTextKept = [this](std::int64_t rowid, int col) {
        // Once the editor that wrote has closed.
        QTimer::singleShot(0, this, [this, rowid, col] { atQtBoundary(this, [&] { editAgain(rowid, col); }); });
    };
    model_->onReadError = [this](const DbError& e) { readFailed(e); };
    model_->onReloadWaited = [this] { atQtBoundary(this, [this] { sourceRowsChanged(); }); };
    model_->checkCell = [this](const CellWrite& cell) { return !CellCheck || CellCheck(cell); };
    view->afterInput = [this] { atQtBoundary(this, [this] { keepInStep(); }); };
    view->mayEdit = [this](const QModelIndex& index) {
        bool may = false;
        atQtBoundary(this, [&] { may = mayEdit(index); });
        return may;
    };
    // Qt calls these (and the source's signals below): each runs within
    // atQtBoundary (FaultNotice.h).
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& c, const QModelIndex& p) { atQtBoundary(this, [&] { viewRowChanged(c, p); }); });
    connect(view_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex&) { atQtBoundary(this, [this] { DblClick(); }); });
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { atQtBoundary(this, [this] { applyColumnLayout(); }); });
}

DBGrid::~DBGrid() {
    for (const auto& c : connections_) disconnect(c);
}

void DBGrid::setDataSource(DataSource* source) {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    shownRowId_ = -1;
    shownBookmark_.clear();
    readFaultTold_ = false;
    model_->setSource(source);
    if (source) {
        connections_ << connect(source, &DataSource::positionChanged, this,
                                [this] { atQtBoundary(this, [this] { sourceMoved(); }); });
        connections_ << connect(source, &DataSource::rowsChanged, this,
                                [this] { atQtBoundary(this, [this] { sourceRowsChanged(); }); });
        connections_ << connect(source, &DataSource::orderChanged, this,
                                [this] { atQtBoundary(this, [this] { sourceReordered(); }); });
        connections_ << connect(source, &DataSource::rebound, this, [this] {
            atQtBoundary(this, [this] {
                ClearFields();
                ReBind();
            });
        });
        connections_ << connect(source, &QObject::destroyed, this, [this] {
            connections_.clear();
            shownRowId_ = -1;
            model_->setSource(nullptr);
        });
    }
    applyColumnLayout();
    sourceMoved();
}

void DBGrid::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    captionLabel_->setText(shownText(caption_));
    captionLabel_->setVisible(!caption_.isEmpty());
}

void DBGrid::setAllowUpdate(bool on) {
    model_->allowUpdate = on;
    view_->setEditTriggers(on || model_->allowAddNew ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                           QAbstractItemView::AnyKeyPressed
                                                     : QAbstractItemView::NoEditTriggers);
}

void DBGrid::setAllowAddNew(bool on) {
    model_->allowAddNew = on;
    model_->rebind();
    setAllowUpdate(model_->allowUpdate);
    showCurrentRow();
}

void DBGrid::setMarqueeStyle(int style) {
    bool rows = style == dbgHighlightRow || style == dbgHighlightRowRaiseCell;
    view_->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    showCurrentRow();
}

void DBGrid::setColumnHeaders(bool on) { view_->horizontalHeader()->setVisible(on); }

void DBGrid::setDefColWidth(double twips) {
    defColWidth_ = twips;
    applyColumnLayout();
}

void DBGrid::setColumnWidth(int index, double twips) {
    if (index < 0 || index >= ColumnCount()) throw DbError(dberr::ItemNotFound, std::to_string(index));
    widths_[index] = twips;
    view_->setColumnWidth(index, twipsToPixels(twips));
}

void DBGrid::applyColumnLayout() {
    int def = defColWidth_ > 0 ? twipsToPixels(defColWidth_) : view_->horizontalHeader()->defaultSectionSize();
    for (int i = 0; i < ColumnCount(); ++i)
        view_->setColumnWidth(i, widths_.contains(i) ? twipsToPixels(widths_.value(i)) : def);
}

int DBGrid::Col() const {
    QModelIndex c = view_->currentIndex();
    return c.isValid() ? c.column() : 0;
}

void DBGrid::Refresh() {
    readFaultTold_ = false;
    model_->reload();
    view_->viewport()->update();
    showCurrentRow();
}

void DBGrid::ClearFields() {
    widths_.clear();
}

void DBGrid::ReBind() {
    readFaultTold_ = false;
    model_->rebind();
    applyColumnLayout();
    sourceMoved();
}

void DBGrid::resizeEvent(QResizeEvent* e) { Control<QFrame>::resizeEvent(e); }

void DBGrid::showCurrentRow() {
    DataSource* source = dataSource();
    int row = -1;
    if (source && source->IsOpen())
        if (auto id = source->Recordset().CurrentRowId()) row = model_->rowOf(*id);
    int old = model_->markerRow;
    model_->markerRow = row;
    // Only the record selectors are painted again: announcing the marker as
    // changed header data would make the view lay out every item afresh and
    // measure a few hundred row headers at each move of the current row.
    if (old != row) view_->verticalHeader()->viewport()->update();
    syncing_ = true;
    if (row < 0) {
        view_->selectionModel()->clear();
    } else {
        QModelIndex target = model_->index(row, std::min(Col(), std::max(0, ColumnCount() - 1)));
        view_->selectionModel()->setCurrentIndex(
            target, QItemSelectionModel::ClearAndSelect |
                        (view_->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                                      : QItemSelectionModel::NoUpdate));
        view_->scrollTo(target);
    }
    syncing_ = false;
}

void DBGrid::keepInStep() {
    const QModelIndex current = view_->currentIndex();
    if (current.isValid() && model_->isNewRowLine(current.row())) return;  // a new row being typed
    DataSource* source = dataSource();
    int row = -1;
    if (source && source->IsOpen())
        if (auto id = source->Recordset().CurrentRowId()) row = model_->rowOf(*id);
    bool inStep = model_->markerRow == row && (current.isValid() ? current.row() == row : row < 0);
    if (inStep) {
        const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
        if (row >= 0 && selected.isEmpty()) inStep = false;
        for (const QModelIndex& i : selected)
            if (i.row() != row) inStep = false;
    }
    if (!inStep) showCurrentRow();
}

bool DBGrid::mayEdit(const QModelIndex& index) {
    if (model_->isNewRowLine(index.row())) return true;
    DataSource* source = dataSource();
    std::optional<std::int64_t> id;
    if (source && source->IsOpen()) id = source->Recordset().CurrentRowId();
    if (id && model_->rowOf(*id) == index.row() && view_->currentIndex().row() == index.row()) return true;
    keepInStep();
    return false;
}

QString DBGrid::VanishedRowText(bool toNearest) {
    return QStringLiteral(
               "La riga scelta non c'è più: è stata eliminata da un altro programma (o da un'altra "
               "finestra) dopo che la griglia l'aveva mostrata.\r\nLa griglia mostra ora le righe come sono") +
           (toNearest ? QStringLiteral(", sulla riga più vicina.") : QStringLiteral("."));
}

QString DBGrid::title() const { return window() ? window()->windowTitle() : QString(); }

void DBGrid::tellVanishedRow() {
    QTimer::singleShot(0, this, [this] {
        atQtBoundary(this, [this] { MsgBox(VanishedRowText(false), vbExclamation, title()); });
    });
}

bool DBGrid::LeaveVanishedRow(bool tell) {
    DataSource* source = dataSource();
    if (!source || !source->IsOpen()) return false;
    bool gone = false;
    try {
        gone = source->Recordset().CurrentRowGone();
    } catch (const DbError&) {
        return false;  // the file cannot be read now: nothing is known of the row
    }
    if (!gone) return false;
    toNearestRow();
    if (tell) MsgBox(VanishedRowText(true), vbExclamation, title());
    return true;
}

void DBGrid::toNearestRow() {
    Refresh();
    DataSource* source = dataSource();
    if (!source || !source->IsOpen()) return;
    Recordset& rs = source->Recordset();
    try {
        rs.MovePrevious();
        if (rs.Bof()) rs.MoveFirst();
    } catch (const DbError&) {
        // No row left: the grid has no current row.
    }
}

void DBGrid::sourceMoved() {
    DataSource* source = dataSource();
    if (!source || !source->IsOpen()) {
        showCurrentRow();
        return;
    }
    auto id = source->Recordset().CurrentRowId();
    if (id) {
        model_->reloadIfStale();
        if (model_->rowOf(*id) < 0) model_->reload();  // a row added behind the grid
    }
    showCurrentRow();
    if (!id || model_->rowOf(*id) < 0) {
        shownRowId_ = -1;  // no current row: the next row shown is a change
        return;
    }
    if (*id == shownRowId_) return;
    QString last = shownBookmark_;
    shownRowId_ = *id;
    shownBookmark_ = QString::number(*id);
    raiseGuarded([&] { RowColChange(last, Col()); });
}

void DBGrid::sourceRowsChanged() {
    model_->reload();
    sourceMoved();
}

void DBGrid::sourceReordered() { sourceRowsChanged(); }

void DBGrid::viewRowChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (syncing_ || !current.isValid()) return;
    if (previous.isValid() && current.row() == previous.row() && shownRowId_ == model_->rowIdAt(current.row()))
        return;  // only the column changed
    DataSource* source = dataSource();
    std::int64_t rowid = model_->rowIdAt(current.row());
    if (!source || !source->IsOpen() || rowid < 0) return;
    try {
        source->Recordset().SetBookmark(std::to_string(rowid));
    } catch (const DbError& e) {
        // The row went away behind the grid: it is told, and the grid
        // shows the table as it stands, still on the source's row (the
        // click or key that reached the row is then kept in step with it).
        if (e.number() == dberr::RecordDeleted) {
            Refresh();
            tellVanishedRow();
            return;
        }
        // A row that cannot be read cannot become current: once the click
        // or key is over, the grid shows the source's row again.
        if (!tellIfDamaged(e, this, Delivery::Later))
            tellFault(QString::fromUtf8(e.what()), title(), Delivery::Later);
        QTimer::singleShot(0, this, [this] { atQtBoundary(this, [this] { showCurrentRow(); }); });
    }
}

void DBGrid::readFailed(const DbError& e) {
    // The model reads while the view paints: the notice waits for the loop.
    if (tellIfDamaged(e, this, Delivery::Later) || readFaultTold_) return;
    readFaultTold_ = true;
    tellFault(QString::fromUtf8(e.what()), title(), Delivery::Later);
}

void DBGrid::writeFailed(const DbError& e, std::int64_t rowid) {
    const bool gone = e.number() == dberr::RecordDeleted && rowid >= 0;
    int response = 1;
    Error(e.number(), response);
    if (response != 0) {
        QString text = QString::fromStdString(e.what());
        if (e.number() == dberr::ChangedMeanwhile)
            text += QStringLiteral("\r\n\r\nIl testo digitato è ancora nella cella: Invio lo salva; Esc, o "
                                   "uscire dalla cella, lo lascia.");
        if (gone)
            text += QStringLiteral("\r\n\r\n") + VanishedRowText(true) +
                    QStringLiteral("\r\nIl testo digitato non è stato salvato.");
        MsgBox(text, vbExclamation, title());
    }
    // Once the editor that wrote has closed, the grid stands on a row that
    // is there: a row found deleted (or holding another record) is left for
    // the nearest, whatever refused the write. A row changed meanwhile is
    // the same record, whose editor opens again.
    if (e.number() == dberr::ChangedMeanwhile) return;
    QTimer::singleShot(0, this, [this, gone, rowid] {
        atQtBoundary(this, [&] {
            DataSource* source = dataSource();
            if (!gone) {
                LeaveVanishedRow(true);
            } else if (source && source->IsOpen() && source->Recordset().CurrentRowId() == rowid) {
                toNearestRow();
            } else {
                Refresh();
            }
        });
    });
}

void DBGrid::editAgain(std::int64_t rowid, int col) {
    if (model_->rowOf(rowid) < 0 || !model_->allowUpdate) {
        model_->dropRetryText();
        return;
    }
    // The row as it stands now reaches the window too (its row change).
    if (DataSource* source = dataSource(); source && source->IsOpen()) {
        try {
            source->Recordset().SetBookmark(std::to_string(rowid));
        } catch (const DbError&) {
            model_->dropRetryText();
            return;  // gone meanwhile: nothing to edit again
        }
    }
    // Looked up again: the row change may have read the rows anew.
    const QModelIndex cell = model_->index(model_->rowOf(rowid), col);
    if (!cell.isValid()) {
        model_->dropRetryText();
        return;
    }
    view_->setCurrentIndex(cell);
    view_->edit(cell);
}

}  // namespace orvandi
