/*
 * Gives record-at-a-time access to one SQLite table: a position in the order of a chosen index,
 * moves, seeks, field reads and one buffered edit. The position is only the current rowid plus its
 * index key values. Each move runs landOnFirst over a list of WHERE levels, ordered by keys then
 * rowid with LIMIT 1, so no cursor stays open. Field values and the record count are cached
 * against the connection's stamp. AddNew or Edit collects values in pending_ until Update writes
 * them. An edit's update and a delete are guarded by the row as it was read.
 */
#include "2_platform/Recordset.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sqlite3.h>

#include "1_calc/FixedText.h"
#include "2_platform/Database.h"
#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"
#include "2_platform/TableName.h"
#include "2_platform/TextKey.h"

namespace orvandi {

namespace {

// A text read as a whole number (blanks around it allowed, point as
// separator); nullopt when it is not one.
std::optional<double> wholeNumber(const std::string& s) {
    // strtod parses the text after leading blanks, and only blanks may follow the number. So "
    // 12.5 " gives 12.5, while "12a" gives nullopt.
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    // An empty or all-blank text is not a number.
    if (*begin == '\0') return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return std::nullopt;
    return v;
}

// A value as stored, in the kind of its field.
DbValue asFieldKind(const FieldDef& f, DbValue v) {
    // Null passes unchanged for every field kind.
    if (v.isNull()) return v;
    switch (f.type) {
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::DateTime:
        // An integer stored in a floating or date field reads as a double, so 3 reads as 3.0.
        if (v.isInteger()) return DbValue(static_cast<double>(v.integer()));
        return v;
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        // A double in a whole-number field is rounded with nearbyint under the current rounding
        // mode. By default ties go to even, so 2.5 reads as 2.
        if (v.isDouble()) return DbValue(static_cast<long long>(std::nearbyint(v.real())));
        return v;
    case FieldType::Text:
    case FieldType::Memo:
        // A number or blob stored in a text field reads as its text.
        if (!v.isText()) return DbValue(v.toText());
        return v;
    }
    return v;
}

}  // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset::Recordset(std::shared_ptr<DbConnection> conn, std::string_view table) : conn_(std::move(conn)) {
    {
        // The table name is matched ignoring case, and the name as stored is kept, so all later
        // SQL uses its exact spelling.
        DbStatement st(*conn_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
        st.bind(1, DbValue(table));
        if (!st.step()) throw DbError(dberr::TableNotFound, table);
        table_ = st.column(0).text();
        st.reset();
    }
    quotedTable_ = quoteIdentifier(table_);
    fields_ = readFieldDefs(*conn_, table_);
    // Only primary indexes are kept, as column positions for Update's null check. A key field that
    // is not in the table throws ItemNotFound through fieldIndex.
    for (const auto& idx : readIndexDefs(*conn_, table_)) {
        if (!idx.primary) continue;
        std::vector<int> cols;
        for (const auto& k : idx.fields) cols.push_back(fieldIndex(k));
        primaryKeyCols_.push_back(cols);
    }
    // pending_ holds one optional value per field, in field order.
    pending_.resize(fields_.size());
    // Update reads this to decide whether a new row gets a rowid above those highestRowId reports.
    freshRowIds_ = conn_->watchRowIds(table_);
    // With no index set, the order is by rowid alone. An empty table leaves the recordset after
    // the last row.
    if (!landOnFirst({Level{}}, false)) setNoRow(Place::AfterLast);
}

void Recordset::requireOpen() const {
    if (!conn_) throw DbError(dberr::ObjectInvalid);
}

void Recordset::Close() {
    // The statements are dropped before the connection they were prepared on. After this, Bof and
    // Eof read true, and the calls that go through requireOpen throw ObjectInvalid.
    statements_.clear();
    conn_.reset();
    place_ = Place::BeforeFirst;
    editMode_ = EditMode::None;
}

const std::vector<FieldDef>& Recordset::FieldDefs() const { return fields_; }

int Recordset::fieldIndex(std::string_view name) const {
    if (const int i = fieldIndexIn(fields_, name); i >= 0) return i;
    throw DbError(dberr::ItemNotFound, name);
}

DbStatement& Recordset::statement(const std::string& sql) const {
    // Prepared statements are cached by their SQL text. The reference stays valid until
    // statements_ is cleared (Close, SetIndex), and each caller resets the statement after
    // stepping so its next use starts afresh.
    auto it = statements_.find(sql);
    if (it != statements_.end()) return *it->second;
    auto st = std::make_unique<DbStatement>(*conn_, sql);
    auto& ref = *st;
    statements_.emplace(sql, std::move(st));
    return ref;
}

std::uint64_t Recordset::ChangeStamp() const {
    requireOpen();
    return conn_->stamp();
}

void Recordset::notify(Change change) const {
    // The listener is optional; with none set, changes go unannounced.
    if (listener_) listener_(change);
}

// ---- order and levels --------------------------------------------------

std::string Recordset::orderBy(bool descending) const {
    std::string dir = descending ? " DESC" : "";
    std::string sql = " ORDER BY ";
    for (const auto& k : keyNames_) sql += quoteIdentifier(k) + dir + ", ";
    // rowid ends every ordering, so rows with equal keys still keep one fixed order. With keys A
    // and B descending, the clause reads ORDER BY A DESC, B DESC, rowid DESC, with the names
    // quoted.
    sql += "rowid" + dir;
    return sql;
}

std::string Recordset::whereOf(const Level& level) const {
    // A Level is an AND of conditions. Key -1 means rowid, and any other key indexes keyNames_.
    // Only Eq, Gt and Lt add a placeholder, which boundValues fills in the same order.
    if (level.empty()) return std::string();
    std::string sql = " WHERE ";
    for (std::size_t i = 0; i < level.size(); ++i) {
        const Cond& c = level[i];
        if (i) sql += " AND ";
        sql += c.key < 0 ? std::string("rowid") : quoteIdentifier(keyNames_[static_cast<std::size_t>(c.key)]);
        switch (c.op) {
        case Op::Eq: sql += " = ?"; break;
        case Op::Gt: sql += " > ?"; break;
        case Op::Lt: sql += " < ?"; break;
        case Op::IsNull: sql += " IS NULL"; break;
        case Op::NotNull: sql += " IS NOT NULL"; break;
        }
    }
    return sql;
}

std::vector<DbValue> Recordset::boundValues(const Level& level) {
    std::vector<DbValue> values;
    for (const Cond& c : level)
        if (c.op == Op::Eq || c.op == Op::Gt || c.op == Op::Lt) values.push_back(c.value);
    return values;
}

Recordset::Level Recordset::keysEqual(const std::vector<DbValue>& keys, std::size_t count) {
    Level l;
    for (std::size_t j = 0; j < count; ++j)
        l.push_back(keys[j].isNull() ? Cond{static_cast<int>(j), Op::IsNull, {}}
                                     : Cond{static_cast<int>(j), Op::Eq, keys[j]});
    return l;
}

std::string Recordset::selectKeys() const {
    // The columns are rowid followed by the keys in index order; landOn reads them at 0, and
    // takeKeys reads them from 1 on.
    std::string select = "SELECT rowid";
    for (const auto& k : keyNames_) select += ", " + quoteIdentifier(k);
    return select + " FROM " + quotedTable_;
}

void Recordset::takeKeys(const DbStatement& st) {
    keys_.clear();
    for (std::size_t i = 0; i < keyNames_.size(); ++i) keys_.push_back(st.column(static_cast<int>(i) + 1));
}

void Recordset::landOn(DbStatement& st) {
    // The current row is known only by its rowid and key values. Its fields are read on demand,
    // since rowLoaded_ is set to false.
    rowid_ = st.column(0).integer();
    takeKeys(st);
    st.reset();
    place_ = Place::OnRow;
    rowLoaded_ = false;
}

bool Recordset::landOnFirst(const std::vector<Level>& levels, bool descending) {
    std::string select = selectKeys();
    std::string order = orderBy(descending) + " LIMIT 1";
    // The levels are tried in turn, and the recordset lands on the first row of the first level
    // that has one. The levels are built so that, in index order, every row of an earlier level
    // comes before every row of a later one, so this finds the nearest row.
    for (const Level& level : levels) {
        DbStatement& st = statement(select + whereOf(level) + order);
        st.bindAll(boundValues(level));
        if (st.step()) {
            landOn(st);
            return true;
        }
        st.reset();
    }
    return false;
}

std::vector<Recordset::Level> Recordset::levelsAfter(const std::vector<DbValue>& keys,
                                                     std::optional<std::int64_t> rowid, bool inclusive) const {
    // Take keys (A, B) and rowid r. The levels are: the same keys with rowid > r, then first key A
    // with second key > B, then first key > A. A null key is followed by any non-null value, since
    // SQLite sorts nulls first. Without a rowid, inclusive decides whether the same-keys level is
    // tried, which is the case for >= and not for >.
    std::vector<Level> levels;
    if (rowid) {
        Level l = keysEqual(keys, keys.size());
        l.push_back(Cond{-1, Op::Gt, DbValue(static_cast<long long>(*rowid))});
        levels.push_back(l);
    } else if (inclusive) {
        levels.push_back(keysEqual(keys, keys.size()));
    }
    // i-- > 0 walks i from size - 1 down to 0 without the unsigned value wrapping around.
    for (std::size_t i = keys.size(); i-- > 0;) {
        Level l = keysEqual(keys, i);
        l.push_back(keys[i].isNull() ? Cond{static_cast<int>(i), Op::NotNull, {}}
                                     : Cond{static_cast<int>(i), Op::Gt, keys[i]});
        levels.push_back(l);
    }
    return levels;
}

std::vector<Recordset::Level> Recordset::levelsBefore(const std::vector<DbValue>& keys,
                                                      std::optional<std::int64_t> rowid, bool inclusive) const {
    // This mirrors levelsAfter, and is searched in descending order. Below a non-null key lie both
    // smaller values and nulls. Descending order meets the smaller values before the nulls, so the
    // smaller level comes first.
    std::vector<Level> levels;
    if (rowid) {
        Level l = keysEqual(keys, keys.size());
        l.push_back(Cond{-1, Op::Lt, DbValue(static_cast<long long>(*rowid))});
        levels.push_back(l);
    } else if (inclusive) {
        levels.push_back(keysEqual(keys, keys.size()));
    }
    for (std::size_t i = keys.size(); i-- > 0;) {
        if (keys[i].isNull()) continue;  // nothing sorts below a null
        Level smaller = keysEqual(keys, i);
        smaller.push_back(Cond{static_cast<int>(i), Op::Lt, keys[i]});
        levels.push_back(smaller);
        Level nulls = keysEqual(keys, i);
        nulls.push_back(Cond{static_cast<int>(i), Op::IsNull, {}});
        levels.push_back(nulls);
    }
    return levels;
}

void Recordset::setNoRow(Place place) {
    place_ = place;
    rowLoaded_ = false;
}

void Recordset::cancelEdit() {
    // This drops every pending value and leaves edit mode. Moves, seeks and index changes all call
    // it, so an unsaved edit is lost on any of them.
    editMode_ = EditMode::None;
    for (auto& p : pending_) p.reset();
}

// ---- index and seek ----------------------------------------------------

void Recordset::SetIndex(std::string_view index) {
    requireOpen();
    cancelEdit();
    // An empty name returns the recordset to rowid order.
    if (index.empty()) {
        index_.clear();
        keyNames_.clear();
        keyCols_.clear();
    } else {
        bool found = false;
        // Names are compared with sameDbName, and the index's own spelling is kept. An unknown
        // name throws NotAnIndex.
        for (const auto& idx : readIndexDefs(*conn_, table_)) {
            if (!sameDbName(idx.name, index)) continue;
            found = true;
            index_ = idx.name;
            keyNames_.clear();
            keyCols_.clear();
            for (const auto& k : idx.fields) {
                keyCols_.push_back(fieldIndex(k));
                keyNames_.push_back(fields_[static_cast<std::size_t>(keyCols_.back())].name);
            }
        }
        if (!found) throw DbError(dberr::NotAnIndex, index);
    }
    // Statements built for the old order will not be used again, so the cache is emptied. A change
    // of index always lands on the first row.
    statements_.clear();
    if (!landOnFirst({Level{}}, false)) setNoRow(Place::AfterLast);
    notify(Change::Order);
}

void Recordset::Seek(std::string_view comparison, const std::vector<DbValue>& keys) {
    requireOpen();
    if (index_.empty()) throw DbError(dberr::NoCurrentIndex);
    // Fewer keys than the index has fields seek on a leading prefix of the index. More keys than
    // fields throws InvalidArgument.
    if (keys.empty() || keys.size() > keyNames_.size()) throw DbError(dberr::InvalidArgument);
    cancelEdit();
    // The comparison may come surrounded by blanks, so " >= " works.
    const std::string op = trimBlanks(comparison);
    bool found;
    bool backward = false;
    if (op == "=") {
        // "=" tries only the equal-keys level, so it lands on the first such row in index order,
        // or on none.
        found = landOnFirst({levelsAfter(keys, std::nullopt, true).front()}, false);
    } else if (op == ">=") {
        found = landOnFirst(levelsAfter(keys, std::nullopt, true), false);
    } else if (op == ">") {
        found = landOnFirst(levelsAfter(keys, std::nullopt, false), false);
    } else if (op == "<=") {
        // "<=" and "<" search in descending order, so they land on the last row at or below the
        // keys.
        backward = true;
        found = landOnFirst(levelsBefore(keys, std::nullopt, true), true);
    } else if (op == "<") {
        backward = true;
        found = landOnFirst(levelsBefore(keys, std::nullopt, false), true);
    } else {
        throw DbError(dberr::InvalidArgument, comparison);
    }
    noMatch_ = !found;
    // A failed forward seek leaves the recordset after the last row, and a failed backward seek
    // leaves it before the first.
    if (!found) setNoRow(backward ? Place::BeforeFirst : Place::AfterLast);
    notify(Change::Position);
}

// ---- moves -------------------------------------------------------------

bool Recordset::Bof() const {
    if (!conn_) return true;
    if (place_ == Place::BeforeFirst) return true;
    // Apart from the before-first place, an empty table reports Bof and Eof both true, wherever
    // the recordset was left.
    return place_ == Place::AfterLast && RecordCount() == 0;
}

bool Recordset::Eof() const {
    if (!conn_) return true;
    if (place_ == Place::AfterLast) return true;
    return place_ == Place::BeforeFirst && RecordCount() == 0;
}

void Recordset::MoveFirst() {
    requireOpen();
    cancelEdit();
    // On an empty table this throws NoCurrentRecord, after placing the recordset after the last
    // row.
    if (!landOnFirst({Level{}}, false)) {
        setNoRow(Place::AfterLast);
        throw DbError(dberr::NoCurrentRecord);
    }
    notify(Change::Position);
}

void Recordset::MoveLast() {
    requireOpen();
    cancelEdit();
    if (!landOnFirst({Level{}}, true)) {
        setNoRow(Place::AfterLast);
        throw DbError(dberr::NoCurrentRecord);
    }
    notify(Change::Position);
}

void Recordset::MoveNext() {
    requireOpen();
    if (Eof()) throw DbError(dberr::NoCurrentRecord);
    cancelEdit();
    // From a row, this finds the next row in index order after its remembered keys and rowid; from
    // before the first, it finds the first row. This works even if the current row was deleted in
    // the meantime.
    bool found = place_ == Place::OnRow ? landOnFirst(levelsAfter(keys_, rowid_, false), false)
                                        : landOnFirst({Level{}}, false);
    if (!found) setNoRow(Place::AfterLast);
    notify(Change::Position);
}

void Recordset::MovePrevious() {
    requireOpen();
    if (Bof()) throw DbError(dberr::NoCurrentRecord);
    cancelEdit();
    // From a row, this finds the nearest row before it. From after the last, it finds the last
    // row.
    bool found = place_ == Place::OnRow ? landOnFirst(levelsBefore(keys_, rowid_, false), true)
                                        : landOnFirst({Level{}}, true);
    if (!found) setNoRow(Place::BeforeFirst);
    notify(Change::Position);
}

// ---- bookmarks ---------------------------------------------------------

std::string Recordset::Bookmark() const {
    requireOpen();
    if (place_ != Place::OnRow) throw DbError(dberr::NoCurrentRecord);
    // The bookmark is the rowid in decimal, so it stays valid across index changes.
    return std::to_string(rowid_);
}

void Recordset::SetBookmark(const std::string& bookmark) {
    requireOpen();
    char* end = nullptr;
    long long id = std::strtoll(bookmark.c_str(), &end, 10);
    // Only a decimal whole number is accepted; "", " " and "12x" throw InvalidBookmark.
    if (bookmark.empty() || end == bookmark.c_str() || *end != '\0') throw DbError(dberr::InvalidBookmark);
    cancelEdit();
    DbStatement& st = statement(selectKeys() + " WHERE rowid = ?");
    st.bind(1, DbValue(id));
    // A rowid that is no longer in the table throws RecordDeleted, and the position is left
    // unchanged.
    if (!st.step()) {
        st.reset();
        throw DbError(dberr::RecordDeleted);
    }
    landOn(st);
    notify(Change::Position);
}

std::string Recordset::LastModified() const {
    // Only Update sets this: to the inserted row's rowid after AddNew, or to the edited row's
    // rowid after Edit.
    if (!lastModified_) throw DbError(dberr::NoCurrentRecord);
    return std::to_string(*lastModified_);
}

std::optional<std::int64_t> Recordset::CurrentRowId() const {
    if (place_ != Place::OnRow) return std::nullopt;
    return rowid_;
}

namespace {

// One key value against another, as the index orders them.
bool sameKeyValue(const DbValue& a, const DbValue& b) {
    // Null equals only null. Texts are compared with compareTextKeys, and numbers by value, so 3
    // equals 3.0.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.isText() && b.isText()) return compareTextKeys(a.text(), b.text()) == 0;
    if (a.isNumber() && b.isNumber()) return a.toDouble() == b.toDouble();
    return a == b;
}

}  // namespace

bool Recordset::CurrentRowGone() const {
    requireOpen();
    if (place_ != Place::OnRow) return false;
    DbStatement& st = statement(selectKeys() + " WHERE rowid = ?");
    st.bind(1, DbValue(static_cast<long long>(rowid_)));
    // The row counts as gone when its rowid is missing, or when any key differs from the values
    // taken on landing. The second case covers another writer changing a key and so moving the row
    // in the order.
    bool gone = !st.step();
    for (std::size_t i = 0; !gone && i < keys_.size(); ++i)
        gone = !sameKeyValue(keys_[i], st.column(static_cast<int>(i) + 1));
    st.reset();
    return gone;
}

bool Recordset::SameRecord(const std::vector<DbValue>& before, const std::vector<DbValue>& now) const {
    // The two full rows, in field order as RowValues gives them, are compared on the index key
    // fields only. With no index set, any two non-empty rows count as the same.
    if (before.empty() || now.empty()) return false;
    for (int c : keyCols_) {
        const auto i = static_cast<std::size_t>(c);
        if (i >= before.size() || i >= now.size() || !sameKeyValue(before[i], now[i])) return false;
    }
    return true;
}

// ---- fields ------------------------------------------------------------

std::vector<DbValue> Recordset::storedRow(std::int64_t rowid) const {
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i) select += ", ";
        select += quoteIdentifier(fields_[i].name);
    }
    DbStatement& st = statement(select + " FROM " + quotedTable_ + " WHERE rowid = ?");
    st.bind(1, DbValue(static_cast<long long>(rowid)));
    std::vector<DbValue> row;
    // The values come back raw in field order. The vector is empty when the rowid no longer
    // exists, and loadRow takes that as a missing row.
    if (st.step())
        for (std::size_t i = 0; i < fields_.size(); ++i) row.push_back(st.column(static_cast<int>(i)));
    st.reset();
    return row;
}

std::vector<DbValue> Recordset::inFieldKinds(std::vector<DbValue> stored) const {
    for (std::size_t i = 0; i < stored.size() && i < fields_.size(); ++i)
        stored[i] = asFieldKind(fields_[i], std::move(stored[i]));
    return stored;
}

std::vector<DbValue> Recordset::RowValues(std::int64_t rowid) const {
    requireOpen();
    return inFieldKinds(storedRow(rowid));
}

std::string Recordset::sameStoredRow() const {
    // Each value compared as the row read gave it: a text byte for byte
    // (not under the table's collation, which ignores case and blanks), a
    // number as a number, a blob by the text it was read as.
    std::string sql;
    for (const auto& f : fields_) {
        const std::string q = quoteIdentifier(f.name);
        // Each field adds one placeholder, so the caller binds the row as read, in field order,
        // right after the rowid. IS makes a null match a null, which = would not.
        sql += " AND (CASE WHEN typeof(" + q + ") = 'blob' THEN CAST(" + q + " AS TEXT) ELSE " + q +
               " END) IS ? COLLATE BINARY";
    }
    return sql;
}

DbError Recordset::rowNotAsRead(std::string_view changedText) const {
    // This tells apart the two ways a guarded write can change nothing: the row was deleted, or
    // its values changed since it was read.
    DbStatement& st = statement("SELECT 1 FROM " + quotedTable_ + " WHERE rowid = ?");
    st.bind(1, DbValue(static_cast<long long>(rowid_)));
    const bool there = st.step();
    st.reset();
    if (!there) return DbError(dberr::RecordDeleted);
    if (changedText.empty()) return DbError(dberr::ChangedMeanwhile, table_);
    return DbError(dberr::ChangedMeanwhile, table_, std::string(changedText));
}

std::vector<std::int64_t> Recordset::OrderedRowIds() const {
    requireOpen();
    // These are all rowids in the current index order, ascending, whatever the position.
    DbStatement& st = statement("SELECT rowid FROM " + quotedTable_ + orderBy(false));
    std::vector<std::int64_t> ids;
    while (st.step()) ids.push_back(st.column(0).integer());
    st.reset();
    return ids;
}

void Recordset::loadRow() const {
    std::uint64_t stamp = conn_->stamp();
    // The row is read again only when it was never loaded or the connection's stamp has changed
    // since. rowStored_ keeps the raw values for the write guards, and row_ keeps them in field
    // kinds.
    if (rowLoaded_ && rowStamp_ == stamp) return;
    rowStored_ = storedRow(rowid_);
    row_ = inFieldKinds(rowStored_);
    rowMissing_ = row_.empty();
    rowLoaded_ = true;
    rowStamp_ = stamp;
}

DbValue Recordset::Fields(std::string_view name) const {
    requireOpen();
    int col = fieldIndex(name);
    auto c = static_cast<std::size_t>(col);
    // While adding, an unset field reads as null rather than as the current row's value. While
    // editing, only the fields set so far read their pending values.
    if (editMode_ == EditMode::AddNew) return pending_[c] ? *pending_[c] : DbValue();
    if (editMode_ == EditMode::Edit && pending_[c]) return *pending_[c];
    if (place_ != Place::OnRow) throw DbError(dberr::NoCurrentRecord);
    loadRow();
    // The landed row may have been deleted since: it is noticed here, on reading.
    if (rowMissing_) throw DbError(dberr::RecordDeleted);
    return row_[c];
}

DbValue Recordset::convertForField(int col, const DbValue& v) const {
    const FieldDef& f = fields_[static_cast<std::size_t>(col)];
    if (v.isNull()) return v;
    // A number passes as it is, and a text must parse with wholeNumber, or ConversionError is
    // thrown.
    auto number = [&]() -> double {
        if (v.isNumber()) return v.toDouble();
        auto n = wholeNumber(v.text());
        if (!n) throw DbError(dberr::ConversionError, f.name);
        return *n;
    };
    switch (f.type) {
    // True is stored as -1 and false as 0; any nonzero number counts as true, so 2 and "0.5" both
    // store -1.
    case FieldType::Boolean: return DbValue(static_cast<long long>(number() != 0.0 ? -1 : 0));
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        // The value is rounded to nearest, then range-checked. So 255.4 fits a Byte as 255, while
        // 255.6 rounds to 256 and overflows. NaN fails both comparisons and overflows too.
        double x = v.isInteger() ? static_cast<double>(v.integer()) : std::nearbyint(number());
        double lo = f.type == FieldType::Byte ? 0 : f.type == FieldType::Integer ? -32768.0 : -2147483648.0;
        double hi = f.type == FieldType::Byte ? 255 : f.type == FieldType::Integer ? 32767.0 : 2147483647.0;
        if (!(x >= lo && x <= hi)) throw DbError(dberr::NumericOverflow, f.name);
        return DbValue(static_cast<long long>(x));
    }
    case FieldType::Single: {
        double x = number();
        // Infinities and NaN pass. A finite value beyond float's range overflows, and any other
        // value is rounded to float precision, so 0.1 is stored as 0.100000001490116….
        if (std::isfinite(x) && std::fabs(x) > std::numeric_limits<float>::max())
            throw DbError(dberr::NumericOverflow, f.name);
        return DbValue(static_cast<double>(static_cast<float>(x)));
    }
    case FieldType::Double:
    case FieldType::DateTime: return DbValue(number());
    case FieldType::Text: {
        std::string t = v.toText();
        // The text is measured with utf8Length against the field size, or against 255 when the
        // size is 0 or less.
        if (utf8Length(t) > static_cast<std::size_t>(f.size > 0 ? f.size : 255))
            throw DbError(dberr::FieldTooSmall, f.name);
        return DbValue(std::move(t));
    }
    case FieldType::Memo: return DbValue(v.toText());
    }
    return v;
}

void Recordset::SetField(std::string_view name, const DbValue& value) {
    requireOpen();
    int col = fieldIndex(name);
    if (editMode_ == EditMode::None) throw DbError(dberr::UpdateWithoutEdit);
    // The value is converted and checked when set, not at Update. A failing conversion leaves the
    // previous pending value in place.
    pending_[static_cast<std::size_t>(col)] = convertForField(col, value);
}

// ---- editing -----------------------------------------------------------

void Recordset::AddNew() {
    requireOpen();
    cancelEdit();
    // All fields start unset, and any left unset are given the table's defaults on insert.
    editMode_ = EditMode::AddNew;
}

void Recordset::Edit() {
    requireOpen();
    if (place_ != Place::OnRow) throw DbError(dberr::NoCurrentRecord);
    cancelEdit();
    rowLoaded_ = false;  // another process may have written it since it was last read
    loadRow();
    if (rowMissing_) throw DbError(dberr::RecordDeleted);
    editMode_ = EditMode::Edit;
    // editBase_ keeps the values as read. Update binds them against sameStoredRow, so a change by
    // another writer in between makes the update change nothing.
    editBase_ = rowStored_;
}

void Recordset::Edit(const std::vector<DbValue>& asShown) {
    Edit();
    // The freshly read row, in field kinds, is compared with what the caller showed. Any
    // difference cancels the edit and throws ChangedMeanwhile.
    if (row_ != asShown) {
        cancelEdit();
        throw DbError(dberr::ChangedMeanwhile, table_);
    }
}

void Recordset::CancelUpdate() {
    if (editMode_ == EditMode::None) throw DbError(dberr::UpdateWithoutEdit);
    cancelEdit();
}

void Recordset::Update() {
    requireOpen();
    if (editMode_ == EditMode::None) throw DbError(dberr::UpdateWithoutEdit);
    // Checks of the engine that SQLite does not make.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Only text fields that do not allow zero length are checked, and only for values set in
        // this edit; setting an empty text there throws ZeroLengthText.
        if (!pending_[i] || !fields_[i].isText() || fields_[i].allowZeroLength) continue;
        if (pending_[i]->isText() && pending_[i]->text().empty()) throw DbError(dberr::ZeroLengthText, fields_[i].name);
    }
    for (const auto& cols : primaryKeyCols_) {
        for (int c : cols) {
            auto i = static_cast<std::size_t>(c);
            // When adding, a primary-key field left unset counts as null. When editing, only a
            // field set to null does, since an unset one keeps its stored value.
            bool isNull = editMode_ == EditMode::AddNew ? (!pending_[i] || pending_[i]->isNull())
                                                        : (pending_[i] && pending_[i]->isNull());
            if (isNull) throw DbError(dberr::NullInIndex, fields_[i].name);
        }
    }
    std::vector<DbValue> values;
    std::string names;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!pending_[i]) continue;
        values.push_back(*pending_[i]);
        if (!names.empty()) names += ", ";
        names += quoteIdentifier(fields_[i].name);
        // One loop builds "a, b" for INSERT and "a = ?, b = ?" for UPDATE, and in both the values
        // follow field order.
        if (editMode_ == EditMode::Edit) names += " = ?";
    }
    if (editMode_ == EditMode::AddNew) {
        std::string sql = "INSERT INTO " + quotedTable_;
        if (freshRowIds_) {
            // The next rowid after every one the table has had (see DbConnection).
            values.insert(values.begin(), DbValue(static_cast<long long>(conn_->highestRowId(table_))));
            sql += " (rowid" + (names.empty() ? std::string() : ", " + names) +
                   ") VALUES (max(?, coalesce((SELECT max(rowid) FROM " + quotedTable_ + "), 0)) + 1";
            for (std::size_t i = 1; i < values.size(); ++i) sql += ", ?";
            sql += ")";
        } else if (values.empty()) {
            // No field was set and no rowid is given, so the row takes every default.
            sql += " DEFAULT VALUES";
        } else {
            sql += " (" + names + ") VALUES (";
            for (std::size_t i = 0; i < values.size(); ++i) sql += i ? ", ?" : "?";
            sql += ")";
        }
        DbStatement& st = statement(sql);
        st.bindAll(values);
        try {
            st.run();
        } catch (DbError& e) {
            // A duplicate key is thrown again, now naming the table.
            if (e.number() == dberr::DuplicateKey) throw DbError(dberr::DuplicateKey, table_);
            throw;
        }
        // The rowid of the latest insert on this connection handle.
        lastModified_ = sqlite3_last_insert_rowid(conn_->handle());
    } else {
        // An edit that set no field writes nothing, yet still records this row as last modified.
        if (!values.empty()) {
            // Written only over the row as Edit read it.
            values.emplace_back(static_cast<long long>(rowid_));
            // The bound values go in this order: the SET values, then the rowid, then the row as
            // read, for sameStoredRow's placeholders.
            values.insert(values.end(), editBase_.begin(), editBase_.end());
            DbStatement& st =
                statement("UPDATE " + quotedTable_ + " SET " + names + " WHERE rowid = ?" + sameStoredRow());
            st.bindAll(values);
            long long changed;
            try {
                changed = st.run();
            } catch (DbError& e) {
                if (e.number() == dberr::DuplicateKey) throw DbError(dberr::DuplicateKey, table_);
                throw;
            }
            // No row changed: the row is gone, or it differs from editBase_. Edit mode and the
            // pending values survive the throw, so the caller may still call CancelUpdate.
            if (changed == 0) {
                rowLoaded_ = false;  // read again when next asked: the file's row, not ours
                throw rowNotAsRead({});
            }
            // The row may have moved in the order: take its keys again.
            DbStatement& keys = statement(selectKeys() + " WHERE rowid = ?");
            keys.bind(1, DbValue(static_cast<long long>(rowid_)));
            // If the row has vanished by now, the old keys stay and later moves start from them.
            if (keys.step()) takeKeys(keys);
            keys.reset();
        }
        lastModified_ = rowid_;
    }
    // After a successful write, the edit ends and the row is read afresh on its next access.
    cancelEdit();
    rowLoaded_ = false;
    notify(Change::Data);
}

void Recordset::Delete() {
    requireOpen();
    // Any pending edit is dropped, even if the delete then fails.
    cancelEdit();
    if (place_ != Place::OnRow) throw DbError(dberr::NoCurrentRecord);
    // A row that was read (and so, maybe, shown and asked about) goes only
    // as it was read; what this program wrote since through another
    // recordset counts as read.
    if (rowLoaded_) loadRow();
    // A row never read since landing on it is deleted by rowid alone, with no check of its values.
    const bool read = rowLoaded_ && !rowMissing_;
    std::vector<DbValue> values{DbValue(static_cast<long long>(rowid_))};
    if (read) values.insert(values.end(), rowStored_.begin(), rowStored_.end());
    DbStatement& st =
        statement("DELETE FROM " + quotedTable_ + " WHERE rowid = ?" + (read ? sameStoredRow() : std::string()));
    st.bindAll(values);
    const long long deleted = st.run();
    rowLoaded_ = false;
    // Nothing was deleted because the row is gone or no longer matches the values read.
    // rowNotAsRead tells which, and a changed row gets the Italian message.
    if (deleted == 0)
        throw rowNotAsRead("Il record è stato modificato da un altro programma dopo essere stato letto: "
                           "non è stato eliminato.");
    notify(Change::Data);
}

// ---- counting and ordinal positions -------------------------------------

long Recordset::RecordCount() const {
    requireOpen();
    std::uint64_t stamp = conn_->stamp();
    // The count covers every row of the table, whatever the index or position. It is cached until
    // the connection's stamp changes.
    if (countCache_ && countStamp_ == stamp) return *countCache_;
    DbStatement& st = statement("SELECT count(*) FROM " + quotedTable_);
    // A failed step counts as zero rows.
    long n = st.step() ? static_cast<long>(st.column(0).toInt()) : 0;
    st.reset();
    countCache_ = n;
    countStamp_ = stamp;
    return n;
}

}  // namespace orvandi
