#pragma once
// The data source of a window (Data1, Data2, ...): a hidden table cursor on
// one table of a database file, with the recordset that the window's code
// seeks and moves, and that bound grids (DBGrid.h) show and follow.
//
//   Data1->setDatabaseName(PercorsoDB);
//   Data1->setRecordSource("AllCity");
//   Data1->Refresh();                         // opens the table, first row
//   Data1->Recordset().SetIndex("indCity");
//   Data1->Recordset().Seek(">=", TemaPrincipale.City);
//
// Every move of the recordset, by code or through a grid, is announced to
// the bound grids, which then raise their row-change event.
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "2_platform/Control.h"
#include "2_platform/Database.h"
#include "2_platform/Event.h"
#include "2_platform/Recordset.h"

namespace orvandi {

// What the data source's own arrows do past the first or the last row. The
// windows set them as they were designed, but their data sources are never
// shown, so no arrow is there to be pressed: the settings change nothing.
constexpr int vbBOFActionMoveFirst = 0, vbBOFActionBOF = 1;
constexpr int vbEOFActionMoveLast = 0, vbEOFActionEOF = 1;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr, const QString& name = QString());
    ~DataSource() override;

    QString Name() const { return objectName(); }
    QString DatabaseName() const { return databaseName_; }
    void setDatabaseName(const TextArg& path) { databaseName_ = path.str(); }
    QString RecordSource() const { return recordSource_; }
    void setRecordSource(const TextArg& table) { recordSource_ = table.str(); }
    // Data sources of the windows are never shown: these settings change nothing.
    void setVisible(bool) {}
    void setBOFAction(int) {}
    void setEOFAction(int) {}

    // Opens (again) the table RecordSource of the file DatabaseName as a
    // table recordset in stored order on its first row; bound grids lay out
    // their columns afresh. DbError as Database and OpenRecordset give them.
    void Refresh();
    bool IsOpen() const { return rs_ != nullptr; }
    // Closes the recordset and the database.
    void Close();
    // The open recordset: DbError 3420 when the source is not open.
    orvandi::Recordset& Recordset();
    const orvandi::Recordset& Recordset() const;

    // Raised when a row becomes current (by code or through a grid).
    Event<> Reposition;

signals:
    void positionChanged();  // the current row changed
    void rowsChanged();      // rows added, edited or deleted through this source
    void orderChanged();     // a new current index
    void rebound();          // opened on a table (again), or closed

private:
    void listen(orvandi::Recordset::Change change);
    QString databaseName_;
    QString recordSource_;
    Database db_;
    std::unique_ptr<orvandi::Recordset> rs_;
};

class Form;

// The loaded windows that have a data source open on the database file
// `path` (by whatever name), in the order they were loaded: what holds the
// file open in this process, for a refusal that says which window to close.
std::vector<Form*> formsHoldingDatabase(const std::string& path);

}  // namespace orvandi
