#pragma once
// A table recordset: one table of an open database, read in the order of
// its current index (or in stored order without one), with the cursor
// operations of the old engine under their old names: Seek, NoMatch,
// Bof/Eof, MoveFirst/MoveLast/MoveNext/MovePrevious, Bookmark, Fields,
// AddNew/Edit/Update/CancelUpdate/Delete, RecordCount.
//
// Every recordset on a file shares that file's connection, so a change made
// through one is seen by all at once: a current row deleted through another
// recordset reads as DbError 3167; no current row reads as 3021.
//
// Other processes (other copies of the program) write the same file: an
// edit or a delete never overwrites what one of them wrote meanwhile. Update
// writes the row only while the file holds it exactly as Edit read it, and
// Delete removes a row that was read only as it was read; otherwise they
// refuse with 3197 (3167 when the row is gone) and write nothing. The check
// is part of the write statement itself, so nothing slips in between.
//
// Positions: after a Seek that finds nothing the recordset stands after the
// last row for "=", ">=" and ">" and before the first row for "<=" and "<",
// with no current row; a MovePrevious or MoveNext from there reaches the
// last or the first row. Moving past either end leaves Eof or Bof true; a
// further move the same way is 3021.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "2_platform/DbError.h"
#include "2_platform/DbValue.h"
#include "2_platform/TableDef.h"

namespace orvandi {

class DbConnection;
class DbStatement;

class Recordset {
public:
    Recordset();
    Recordset(std::shared_ptr<DbConnection> conn, std::string_view table);
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool IsOpen() const { return conn_ != nullptr; }
    void Close();
    // Makes the index current (letter case aside) and the first row in its
    // order current; 3015 when the table has no such index.
    void SetIndex(std::string_view index);

    // Seeks with "=", "<", "<=", ">=" or ">" on 1 to 3 key values (fewer
    // than the index has compare only the leading keys). 3019 without a
    // current index, 3001 for a bad comparison or too many keys.
    void Seek(std::string_view comparison, const std::vector<DbValue>& keys);
    template <typename... K>
    void Seek(std::string_view comparison, const K&... keys) {
        Seek(comparison, std::vector<DbValue>{DbValue(keys)...});
    }
    bool NoMatch() const { return noMatch_; }

    bool Bof() const;
    bool Eof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // The current row's position token (text, its bytes to be kept as
    // they are); 3021 without a current row.
    std::string Bookmark() const;
    // Makes the row of a bookmark current: 3159 for a text that is no
    // bookmark, 3167 when its row was deleted.
    void SetBookmark(const std::string& bookmark);
    // The bookmark of the row last added or changed through this recordset.
    std::string LastModified() const;

    // Field values by name (letter case aside): 3265 for an unknown field,
    // 3021 without a current row, 3167 when it was deleted.
    DbValue Fields(std::string_view name) const;
    // Sets a field of the row being added or edited: 3020 outside
    // AddNew/Edit, 3421 for a value the field cannot take, 3163 for a text
    // longer than the field, 3349 for a number out of the field's range.
    void SetField(std::string_view name, const DbValue& value);
    // The table's fields in table order.
    const std::vector<FieldDef>& FieldDefs() const;

    enum class EditMode { None, Edit, AddNew };
    EditMode GetEditMode() const { return editMode_; }
    void AddNew();
    // Begins editing the current row, read afresh from the file: Update
    // expects to find it so.
    void Edit();
    // The same for a row that the caller has shown (its values in the
    // field kinds, as RowValues gives them): 3197 at once, and no edit,
    // when the file no longer holds those values.
    void Edit(const std::vector<DbValue>& asShown);
    // Writes the row being added or edited: 3022 duplicate key, 3315 empty
    // text where none is allowed, 3058 null in a primary key; an edited row
    // that changed in the file since Edit read it is 3197, one deleted
    // meanwhile 3167, and nothing is written (the edit stays open, to be
    // cancelled or begun again). After AddNew the row current before stays
    // current (LastModified names the new row).
    void Update();
    void CancelUpdate();
    // Deletes the current row; it stays current as a deleted row until the
    // next move. 3021 without a current row, 3167 when already deleted. A
    // row read through this recordset since it became current is deleted
    // only as it was last read: 3197, the row kept, when it changed meanwhile.
    void Delete();

    // The number of rows of the table.
    long RecordCount() const;

    // The rowid of the current row (for grids); nullopt without one.
    std::optional<std::int64_t> CurrentRowId() const;
    // Whether the current row is no longer in the file as the recordset
    // came onto it, read from the file now: deleted (by this program or
    // another), or its rowid holding a row of another key under the current
    // index (the row deleted and its rowid given to a new row by a program
    // that gives rowids again). False without a current row.
    bool CurrentRowGone() const;
    // Whether two readings of a row (as RowValues gives them) are of one
    // record: both read, with the same key under the current index, compared
    // as the index compares (text keys letter case and trailing blanks
    // aside). Without a current index any two rows read are.
    bool SameRecord(const std::vector<DbValue>& before, const std::vector<DbValue>& now) const;

    // What changed, for the listener of a data source: the current row, the
    // rows (added, edited, deleted) or the order (a new current index).
    enum class Change { Position, Data, Order };
    using Listener = std::function<void(Change)>;
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Low-level access for grids: the values of a row by rowid (empty when
    // it does not exist) and the rowids of the whole table in the current
    // order.
    std::vector<DbValue> RowValues(std::int64_t rowid) const;
    std::vector<std::int64_t> OrderedRowIds() const;
    // The connection's change stamp (moves with every write to the file).
    std::uint64_t ChangeStamp() const;

private:
    enum class Place { BeforeFirst, AfterLast, OnRow };
    enum class Op { Eq, Gt, Lt, IsNull, NotNull };
    struct Cond {
        int key;  // index into keyCols_, or -1 for the rowid
        Op op;
        DbValue value;
    };
    using Level = std::vector<Cond>;

    void requireOpen() const;
    int fieldIndex(std::string_view name) const;
    DbStatement& statement(const std::string& sql) const;
    std::string orderBy(bool descending) const;
    std::string whereOf(const Level& level) const;
    // The values a level binds, in the order of its placeholders.
    static std::vector<DbValue> boundValues(const Level& level);
    // The first count keys equal to the given ones (a null key as IS NULL).
    static Level keysEqual(const std::vector<DbValue>& keys, std::size_t count);
    // "SELECT rowid, <keys> FROM <table>": what landing on a row needs.
    std::string selectKeys() const;
    // From a row of selectKeys(): its keys, or the whole landing on it
    // (rowid, keys, the statement reset).
    void takeKeys(const DbStatement& st);
    void landOn(DbStatement& st);
    // First row of the first non-empty level, in ascending or descending order.
    bool landOnFirst(const std::vector<Level>& levels, bool descending);
    std::vector<Level> levelsAfter(const std::vector<DbValue>& keys, std::optional<std::int64_t> rowid,
                                   bool inclusive) const;
    std::vector<Level> levelsBefore(const std::vector<DbValue>& keys, std::optional<std::int64_t> rowid,
                                    bool inclusive) const;
    void setNoRow(Place place);
    // The values of a row as the file stores them (empty when it does not
    // exist), and the same in the kinds of the fields.
    std::vector<DbValue> storedRow(std::int64_t rowid) const;
    std::vector<DbValue> inFieldKinds(std::vector<DbValue> stored) const;
    // " AND ..." that holds only while every field of the row bound after
    // it equals the stored value given for it.
    std::string sameStoredRow() const;
    // The refusal of a write that found no row as it expected: 3197 when the
    // row is still there (changed meanwhile), 3167 when it is gone.
    DbError rowNotAsRead(std::string_view changedText) const;
    void loadRow() const;
    void cancelEdit();
    DbValue convertForField(int col, const DbValue& v) const;
    void notify(Change change) const;

    std::shared_ptr<DbConnection> conn_;
    std::string table_;
    std::string quotedTable_;
    std::vector<FieldDef> fields_;
    std::string index_;
    std::vector<std::string> keyNames_;
    std::vector<int> keyCols_;
    std::vector<std::vector<int>> primaryKeyCols_;
    bool freshRowIds_ = false;  // new rows take rowids never used (DbConnection::watchRowIds)

    Place place_ = Place::BeforeFirst;
    std::int64_t rowid_ = 0;
    std::vector<DbValue> keys_;
    bool noMatch_ = false;

    mutable std::vector<DbValue> row_;
    mutable std::vector<DbValue> rowStored_;  // row_ as the file stores it
    mutable bool rowLoaded_ = false;
    mutable bool rowMissing_ = false;
    mutable std::uint64_t rowStamp_ = 0;
    mutable std::optional<long> countCache_;
    mutable std::uint64_t countStamp_ = 0;

    EditMode editMode_ = EditMode::None;
    std::vector<std::optional<DbValue>> pending_;
    std::vector<DbValue> editBase_;  // the stored row as Edit read it
    std::optional<std::int64_t> lastModified_;

    mutable std::map<std::string, std::unique_ptr<DbStatement>> statements_;
    Listener listener_;
};

}  // namespace orvandi
