#include "5_birth/PlaceChoice.h"

#include <QStringList>
#include <cstdint>
#include <optional>

#include "3_shared/RowChain.h"
#include "5_birth/BirthFieldBoxes.h"
#include "2_platform/DBGrid.h"
#include "2_platform/Database.h"
#include "2_platform/DataSource.h"
#include "2_platform/DbError.h"
#include "2_platform/StatusBar.h"
#include "2_platform/TextBox.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

// Faults of the opening of the database that make every table unreachable.
bool isFileFault(int number) {
    return number == dberr::FileNotFound || number == dberr::UnrecognisedFormat ||
           number == dberr::CannotOpenDatabase || number == dberr::CannotOpenFile || number == dberr::InvalidPath;
}

bool hasRow(const DataSource* d) {
    bool row = false;
    runStep([&] { row = d->Recordset().CurrentRowId().has_value(); });
    return row;
}

}  // namespace

std::string PlaceChoice::ordine() const { return f_.ordineDB ? f_.ordineDB() : std::string(); }

// ---- sources ------------------------------------------------------------------

void PlaceChoice::bindSources(const QString& percorsoDB, const QString& titolo) {
    const std::string o = ordine();
    const bool perCity = o == "C";
    const bool perNazioni = o == "N";
    struct Binding {
        DataSource* source;
        const char* table;
        std::string index;
    };
    const Binding bindings[] = {
        {f_.Data1, "AllCity", perCity ? "indCity" : perNazioni ? "IcCityCity" : ""},
        {f_.Data2, "Nazioni", perCity ? "IndCoNazi" : perNazioni ? "IndNazioni" : ""},
        {f_.Data3, "Fusi", "iFusi"},
        {f_.Data4, "Estive", "IndEstiTbEstive"},
        {f_.Data5, "Nazioni", "IndCoNazi"},
    };
    // The grids read a table's rows once, in the order of its index: they
    // are bound again when every source stands open on its index.
    f_.DBGrid1->setDataSource(nullptr);
    f_.DBGrid2->setDataSource(nullptr);
    QStringList problems;
    bool fileUsable = true;
    for (const Binding& b : bindings) {
        DataSource* d = b.source;
        d->setVisible(false);
        d->setDatabaseName(percorsoDB);
        d->setRecordSource(b.table);
        if (!fileUsable) {
            d->Close();
            continue;
        }
        try {
            d->Refresh();
        } catch (const DbError& e) {
            d->Close();
            if (isFileFault(e.number())) {
                fileUsable = false;
                problems << QString::fromUtf8(e.what());
            } else {
                problems << QStringLiteral("Tabella %1: %2").arg(b.table, QString::fromUtf8(e.what()));
            }
            continue;
        }
        if (!b.index.empty()) {
            try {
                d->Recordset().SetIndex(b.index);
            } catch (const DbError& e) {
                problems << QStringLiteral("Tabella %1, indice %2: %3")
                                .arg(b.table, QString::fromStdString(b.index), QString::fromUtf8(e.what()));
            }
        }
        d->setBOFAction(vbBOFActionMoveFirst);
        d->setEOFAction(vbEOFActionMoveLast);
    }
    f_.DBGrid1->setDataSource(f_.Data1);
    f_.DBGrid2->setDataSource(f_.Data2);
    setGridColumnWidths();
    if (problems.isEmpty()) return;
    problems.removeDuplicates();
    MsgBox("Il DataBase non è utilizzabile per intero:\r\n" + percorsoDB + "\r\n\r\n" + problems.join("\r\n") +
               "\r\n\r\nLe griglie di Nazioni e City restano vuote dove manca il dato; il DataBase si sceglie con "
               "File > Default Selvane.",
           vbOKOnly + vbExclamation, titolo);
}

void PlaceChoice::setGridColumnWidths() {
    // City grid: the nation code and the name, in the table's field order.
    runStep([&] { f_.DBGrid1->Columns(0).setWidth(500); });
    runStep([&] { f_.DBGrid1->Columns(1).setWidth(3000); });
    // Nation grid: the name wide, the code narrow, wherever the table puts them.
    for (int i = 0; i < f_.DBGrid2->ColumnCount(); ++i) {
        const QString field = f_.DBGrid2->model()->fieldName(i);
        if (field.compare("Nazione", Qt::CaseInsensitive) == 0) f_.DBGrid2->Columns(i).setWidth(3000);
        else if (field.compare("cNaz", Qt::CaseInsensitive) == 0) f_.DBGrid2->Columns(i).setWidth(500);
    }
}

long PlaceChoice::cityCount() const {
    long n = 0;
    runStep([&] { n = f_.Data1->Recordset().RecordCount(); });
    return n;
}

// ---- placing the grids on the chart ---------------------------------------------

bool PlaceChoice::seekChartNation() {
    runStep([&] { f_.Data2->Recordset().Seek("<=", f_.tema->Stato); });
    return hasCurrentNation();
}

void PlaceChoice::seekChartPlace(bool lastCityAfterAll) {
    const TipoTema tema = *f_.tema;
    const std::string o = ordine();
    Recordset* citta = nullptr;
    runStep([&] { citta = &f_.Data1->Recordset(); });
    if (!citta) return;
    if (o == "C") {
        runStep([&] { citta->Seek(">=", tema.City); });
    } else if (o == "N") {
        runStep([&] { citta->Seek(">=", f_.Data2->Recordset().Fields("cNaz"), tema.City); });
    } else {
        return;
    }
    // A name after the last one: the last city.
    if (lastCityAfterAll)
        runStep([&] {
            if (!citta->CurrentRowId() && citta->RecordCount() > 0) citta->MoveLast();
        });
    if (o == "C") runStep([&] { f_.Data2->Recordset().Seek("=", citta->Fields("cCity")); });
    // A city of the same name elsewhere gives way to the chart's own.
    followChart();
}

void PlaceChoice::followChart() {
    const std::string o = ordine();
    if (o != "C" && o != "N") return;
    // Looked up apart, so that the grids move only onto the place found.
    std::optional<LuogoDelTema> luogo;
    runStep([&] { luogo = cercaLuogoDelTema(Database(f_.Data1->DatabaseName().toStdString()), *f_.tema); });
    if (!luogo) return;
    // Order "N": the nation first (its city grid follows), then the city;
    // order "C": the city, whose nation the nation grid follows.
    if (o == "N") runStep([&] { f_.Data2->Recordset().SetBookmark(luogo->segnalibroNazione); });
    runStep([&] { f_.Data1->Recordset().SetBookmark(luogo->segnalibroCitta); });
}

bool PlaceChoice::hasCurrentCity() const { return hasRow(f_.Data1); }

bool PlaceChoice::hasCurrentNation() const { return hasRow(f_.Data2); }

void PlaceChoice::rereadGrids() {
    // The rows as the tables now stand.
    f_.DBGrid1->Refresh();
    f_.DBGrid2->Refresh();
    setGridColumnWidths();
}

void PlaceChoice::refresh() {
    rereadGrids();

    // Back on the chart's place.
    if (ordine() == "N") {
        runStep([&] {
            Recordset& rs = f_.Data2->Recordset();
            rs.Seek("=", f_.tema->Stato);
            // The chart's nation went away: the nation before it in name
            // order, else the first.
            if (rs.NoMatch()) rs.Seek("<=", f_.tema->Stato);
            if (rs.NoMatch()) rs.MoveFirst();
        });
    }
    seekChartPlace(true);

    // Zone and summer-time rows.
    positionZoneRows();
}

void PlaceChoice::rereadInPlace() {
    rereadGrids();
    positionZoneRows();
}

void PlaceChoice::positionZoneRows() { posizionaFusiEstive(f_); }

// ---- the handlers -----------------------------------------------------------------

void PlaceChoice::cityRowChanged() {
    ChainGuard guard(chainDepth_);
    if (guard.tooDeep()) return;
    const std::string o = ordine();
    if (o == "C") {
        runStep([&] { f_.Data2->Recordset().Seek("=", f_.Data1->Recordset().Fields("cCity")); });
        runStep([&] { *f_.SegnalibroNazione = f_.Data2->Recordset().Bookmark(); });
    } else if (o == "N") {
        StepFaults faults;
        faults([&] { f_.Data5->Recordset().Seek("=", f_.Data1->Recordset().Fields("cCity")); });
        faults.recover(dberr::RecordDeleted, [&] { f_.Data5->Recordset().MovePrevious(); });
        // Only a city of another nation moves the nation grid: that ends the chain.
        runStep([&] {
            Recordset& nazioni = f_.Data2->Recordset();
            Recordset& perCodice = f_.Data5->Recordset();
            if (nazioni.Fields("cNaz").toInt() != perCodice.Fields("cNaz").toInt())
                nazioni.SetBookmark(perCodice.Bookmark());
        });
    }
    positionZoneRows();
}

void PlaceChoice::nationRowChanged() {
    ChainGuard guard(chainDepth_);
    if (guard.tooDeep()) return;
    if (ordine() == "N") {
        StepFaults faults;
        std::int64_t x = 0;
        // A city of the same name in the new nation, or the next one.
        faults([&] {
            x = f_.Data2->Recordset().Fields("cNaz").toInt();
            Recordset& citta = f_.Data1->Recordset();
            citta.Seek(">=", x, trimBlanks(citta.Fields("City").toText()));
        });
        faults.recover(dberr::NoCurrentRecord, [&] { f_.Data1->Recordset().MovePrevious(); });
        // None: the nation's first city.
        bool fuori = false;
        const int current = faults([&] { fuori = f_.Data1->Recordset().Fields("cCity").toInt() != x; });
        if (current == dberr::NoCurrentRecord || fuori) {
            faults([&] { f_.Data1->Recordset().MoveFirst(); });
            DoEvents();
            faults([&] { f_.Data1->Recordset().Seek(">=", x, "."); });
        }
        // Whatever fault is left decides where the city grid ends.
        if (!faults.recover(dberr::RecordDeleted, [&] { f_.Data1->Recordset().MovePrevious(); }))
            faults.recover(dberr::NoCurrentRecord, [&] { f_.Data1->Recordset().MoveFirst(); });
    }
    positionZoneRows();
}

void PlaceChoice::nationTyped() {
    if (ordine() != "N") return;
    const std::string testo = f_.Text19->Text().toStdString();
    runStep([&] {
        Recordset& rs = f_.Data2->Recordset();
        rs.Seek(">=", testo);
        if (!rs.CurrentRowId()) rs.MoveFirst();
    });
}

void PlaceChoice::cityTyped() {
    const std::string o = ordine();
    const std::string testo = f_.Text2->Text().toStdString();
    if (o == "C") {
        runStep([&] { f_.Data1->Recordset().Seek(">=", testo); });
        const int err = runStep([&] { f_.Data2->Recordset().Seek("=", f_.Data1->Recordset().Fields("cCity")); });
        if (err == dberr::NoCurrentRecord) return;  // after the last city: nothing moves
    } else if (o == "N") {
        runStep([&] {
            Recordset& rs = f_.Data1->Recordset();
            rs.Seek(">=", f_.Data2->Recordset().Fields("cNaz"), testo);
            if (rs.NoMatch()) rs.MoveLast();
        });
    }
    positionZoneRows();
}

void PlaceChoice::importCity() {
    if (!dateBoxesAccepted(f_)) return;
    positionZoneRows();
    bool citta = false;
    runStep([&] {
        f_.Data1->Recordset().Fields("cCity");
        citta = true;
    });
    if (!citta) {
        if (f_.StatusBar1)
            f_.StatusBar1->Panels(2).setText("Nessuna City scelta nel DataBase: il Tema resta invariato.");
        return;
    }
    if (CaricaTemaDaDB(f_, *f_.tema) && f_.MostraTema) f_.MostraTema();
}

}  // namespace orvandi
