/*
 * Binds a window's data source to one table of a database file. Refresh opens a Database and a
 * Recordset and hooks the recordset's change callback to listen. listen re-emits each change as a
 * Qt signal and then runs the Reposition event. Close unhooks the callback and drops both objects.
 * formsHoldingDatabase scans the loaded forms for open sources on a given file.
 */
#include "2_platform/DataSource.h"

#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/FaultNotice.h"
#include "2_platform/UiServices.h"

namespace orvandi {

DataSource::DataSource(QObject* parent, const QString& name) : QObject(parent) {
    if (!name.isEmpty()) setObjectName(name);
}

DataSource::~DataSource() = default;

void DataSource::Refresh() {
    // The database and the recordset are both opened before any member is replaced, so a DbError
    // here leaves the previous binding as it was.
    Database db(databaseName_.toStdString());
    auto rs = std::make_unique<orvandi::Recordset>(db.OpenRecordset(recordSource_.toStdString()));
    // Unhooks the old recordset first, so it cannot call listen once it has been replaced.
    if (rs_) rs_->SetListener(nullptr);
    db_ = std::move(db);
    rs_ = std::move(rs);
    rs_->SetListener([this](orvandi::Recordset::Change c) { listen(c); });
    emit rebound();
    // A fresh open is announced as an order change, so orderChanged fires and Reposition runs on
    // the first row.
    listen(orvandi::Recordset::Change::Order);
}

void DataSource::Close() {
    if (!rs_) return;
    rs_->SetListener(nullptr);
    rs_.reset();
    db_.Close();
    emit rebound();
}

orvandi::Recordset& DataSource::Recordset() {
    if (!rs_) throw DbError(dberr::ObjectInvalid);
    return *rs_;
}

const orvandi::Recordset& DataSource::Recordset() const {
    if (!rs_) throw DbError(dberr::ObjectInvalid);
    return *rs_;
}

void DataSource::listen(orvandi::Recordset::Change change) {
    switch (change) {
    case orvandi::Recordset::Change::Position: emit positionChanged(); break;
    // Data changes return here and skip Reposition. Position and order changes fall through to it.
    case orvandi::Recordset::Change::Data: emit rowsChanged(); return;
    case orvandi::Recordset::Change::Order: emit orderChanged(); break;
    }
    // As a grid's row change: a fault left untrapped by the handler stops
    // there and is shown.
    try {
        Reposition();
    } catch (const std::exception& e) {
        if (!tellIfDamaged(e, this)) MsgBox(QString::fromUtf8(e.what()), vbCritical, QString());
    }
}

std::vector<Form*> formsHoldingDatabase(const std::string& path) {
    const std::string file = canonicalDbPath(path);
    std::vector<Form*> holding;
    for (Form* form : forms::loaded()) {
        for (const DataSource* source : form->findChildren<DataSource*>()) {
            if (source->IsOpen() && canonicalDbPath(source->DatabaseName().toStdString()) == file) {
                holding.push_back(form);
                // One open source on the file is enough, so each form is added at most once.
                break;
            }
        }
    }
    return holding;
}

}  // namespace orvandi
