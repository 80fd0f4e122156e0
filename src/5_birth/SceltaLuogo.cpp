#include "5_birth/SceltaLuogo.h"

#include <QStringList>
#include <cstdint>
#include <optional>

#include "3_shared/CatenaRighe.h"
#include "5_birth/CaselleFinestraNascita.h"
#include "5_birth/FinestraDatiNascita.h"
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
bool guastoDelFile(int number) {
    return number == dberr::FileNotFound || number == dberr::UnrecognisedFormat ||
           number == dberr::CannotOpenDatabase || number == dberr::CannotOpenFile || number == dberr::InvalidPath;
}

bool haRiga(const DataSource* d) {
    bool row = false;
    eseguiPasso([&] { row = d->Recordset().CurrentRowId().has_value(); });
    return row;
}

}  // namespace

std::string SceltaLuogo::ordine() const { return f_.leggiOrdineDB ? f_.leggiOrdineDB() : std::string(); }

// ---- sources ------------------------------------------------------------------

void SceltaLuogo::collegaSorgenti(const QString& percorsoDB, const QString& titolo) {
    const std::string o = ordine();
    const bool perCity = o == "C";
    const bool perNazioni = o == "N";
    struct Legame {
        DataSource* sorgente;
        const char* tabella;
        std::string indice;
    };
    const Legame legami[] = {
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
    for (const Legame& b : legami) {
        DataSource* d = b.sorgente;
        d->setVisible(false);
        d->setDatabaseName(percorsoDB);
        d->setRecordSource(b.tabella);
        if (!fileUsable) {
            d->Close();
            continue;
        }
        try {
            d->Refresh();
        } catch (const DbError& e) {
            d->Close();
            if (guastoDelFile(e.number())) {
                fileUsable = false;
                problems << QString::fromUtf8(e.what());
            } else {
                problems << QStringLiteral("Tabella %1: %2").arg(b.tabella, QString::fromUtf8(e.what()));
            }
            continue;
        }
        if (!b.indice.empty()) {
            try {
                d->Recordset().SetIndex(b.indice);
            } catch (const DbError& e) {
                problems << QStringLiteral("Tabella %1, indice %2: %3")
                                .arg(b.tabella, QString::fromStdString(b.indice), QString::fromUtf8(e.what()));
            }
        }
        d->setBOFAction(vbBOFActionMoveFirst);
        d->setEOFAction(vbEOFActionMoveLast);
    }
    f_.DBGrid1->setDataSource(f_.Data1);
    f_.DBGrid2->setDataSource(f_.Data2);
    impostaLarghezzeColonne();
    if (problems.isEmpty()) return;
    problems.removeDuplicates();
    MsgBox("Il DataBase non è utilizzabile per intero:\r\n" + percorsoDB + "\r\n\r\n" + problems.join("\r\n") +
               "\r\n\r\nLe griglie di Nazioni e City restano vuote dove manca il dato; il DataBase si sceglie con "
               "File > Default Selvane.",
           vbOKOnly + vbExclamation, titolo);
}

void SceltaLuogo::impostaLarghezzeColonne() {
    // City grid: the nation code and the name, in the table's field order.
    eseguiPasso([&] { f_.DBGrid1->Columns(0).setWidth(500); });
    eseguiPasso([&] { f_.DBGrid1->Columns(1).setWidth(3000); });
    // Nation grid: the name wide, the code narrow, wherever the table puts them.
    for (int i = 0; i < f_.DBGrid2->ColumnCount(); ++i) {
        const QString field = f_.DBGrid2->model()->fieldName(i);
        if (field.compare("Nazione", Qt::CaseInsensitive) == 0) f_.DBGrid2->Columns(i).setWidth(3000);
        else if (field.compare("cNaz", Qt::CaseInsensitive) == 0) f_.DBGrid2->Columns(i).setWidth(500);
    }
}

long SceltaLuogo::numeroCitta() const {
    long n = 0;
    eseguiPasso([&] { n = f_.Data1->Recordset().RecordCount(); });
    return n;
}

// ---- placing the grids on the chart ---------------------------------------------

bool SceltaLuogo::cercaNazioneTema() {
    eseguiPasso([&] { f_.Data2->Recordset().Seek("<=", f_.tema->Stato); });
    return haNazioneCorrente();
}

void SceltaLuogo::cercaLuogoTema(bool lastCityAfterAll) {
    const TipoTema tema = *f_.tema;
    const std::string o = ordine();
    Recordset* citta = nullptr;
    eseguiPasso([&] { citta = &f_.Data1->Recordset(); });
    if (!citta) return;
    if (o == "C") {
        eseguiPasso([&] { citta->Seek(">=", tema.City); });
    } else if (o == "N") {
        eseguiPasso([&] { citta->Seek(">=", f_.Data2->Recordset().Fields("cNaz"), tema.City); });
    } else {
        return;
    }
    // A name after the last one: the last city.
    if (lastCityAfterAll)
        eseguiPasso([&] {
            if (!citta->CurrentRowId() && citta->RecordCount() > 0) citta->MoveLast();
        });
    if (o == "C") eseguiPasso([&] { f_.Data2->Recordset().Seek("=", citta->Fields("cCity")); });
    // A city of the same name elsewhere gives way to the chart's own.
    seguiTema();
}

void SceltaLuogo::seguiTema() {
    const std::string o = ordine();
    if (o != "C" && o != "N") return;
    // Looked up apart, so that the grids move only onto the place found.
    std::optional<LuogoDelTema> luogo;
    eseguiPasso([&] { luogo = cercaLuogoDelTema(Database(f_.Data1->DatabaseName().toStdString()), *f_.tema); });
    if (!luogo) return;
    // Order "N": the nation first (its city grid follows), then the city;
    // order "C": the city, whose nation the nation grid follows.
    if (o == "N") eseguiPasso([&] { f_.Data2->Recordset().SetBookmark(luogo->segnalibroNazione); });
    eseguiPasso([&] { f_.Data1->Recordset().SetBookmark(luogo->segnalibroCitta); });
}

bool SceltaLuogo::haCittaCorrente() const { return haRiga(f_.Data1); }

bool SceltaLuogo::haNazioneCorrente() const { return haRiga(f_.Data2); }

void SceltaLuogo::rileggiGriglie() {
    // The rows as the tables now stand.
    f_.DBGrid1->Refresh();
    f_.DBGrid2->Refresh();
    impostaLarghezzeColonne();
}

void SceltaLuogo::aggiorna() {
    rileggiGriglie();

    // Back on the chart's place.
    if (ordine() == "N") {
        eseguiPasso([&] {
            Recordset& rs = f_.Data2->Recordset();
            rs.Seek("=", f_.tema->Stato);
            // The chart's nation went away: the nation before it in name
            // order, else the first.
            if (rs.NoMatch()) rs.Seek("<=", f_.tema->Stato);
            if (rs.NoMatch()) rs.MoveFirst();
        });
    }
    cercaLuogoTema(true);

    // Zone and summer-time rows.
    posizionaRigheFuso();
}

void SceltaLuogo::rileggiSulPosto() {
    rileggiGriglie();
    posizionaRigheFuso();
}

void SceltaLuogo::posizionaRigheFuso() { posizionaFusiEstive(f_); }

// ---- the handlers -----------------------------------------------------------------

void SceltaLuogo::cambioRigaCitta() {
    GuardiaCatena guard(profonditaCatena_);
    if (guard.troppoProfonda()) return;
    const std::string o = ordine();
    if (o == "C") {
        eseguiPasso([&] { f_.Data2->Recordset().Seek("=", f_.Data1->Recordset().Fields("cCity")); });
        eseguiPasso([&] { f_.SegnalibroNazione = f_.Data2->Recordset().Bookmark(); });
    } else if (o == "N") {
        GuastiPassi faults;
        faults([&] { f_.Data5->Recordset().Seek("=", f_.Data1->Recordset().Fields("cCity")); });
        faults.recupera(dberr::RecordDeleted, [&] { f_.Data5->Recordset().MovePrevious(); });
        // Only a city of another nation moves the nation grid: that ends the chain.
        eseguiPasso([&] {
            Recordset& nazioni = f_.Data2->Recordset();
            Recordset& perCodice = f_.Data5->Recordset();
            if (nazioni.Fields("cNaz").toInt() != perCodice.Fields("cNaz").toInt())
                nazioni.SetBookmark(perCodice.Bookmark());
        });
    }
    posizionaRigheFuso();
}

void SceltaLuogo::cambioRigaNazione() {
    GuardiaCatena guard(profonditaCatena_);
    if (guard.troppoProfonda()) return;
    if (ordine() == "N") {
        GuastiPassi faults;
        std::int64_t x = 0;
        // A city of the same name in the new nation, or the next one.
        faults([&] {
            x = f_.Data2->Recordset().Fields("cNaz").toInt();
            Recordset& citta = f_.Data1->Recordset();
            citta.Seek(">=", x, trimBlanks(citta.Fields("City").toText()));
        });
        faults.recupera(dberr::NoCurrentRecord, [&] { f_.Data1->Recordset().MovePrevious(); });
        // None: the nation's first city.
        bool fuori = false;
        const int current = faults([&] { fuori = f_.Data1->Recordset().Fields("cCity").toInt() != x; });
        if (current == dberr::NoCurrentRecord || fuori) {
            faults([&] { f_.Data1->Recordset().MoveFirst(); });
            DoEvents();
            faults([&] { f_.Data1->Recordset().Seek(">=", x, "."); });
        }
        // Whatever fault is left decides where the city grid ends.
        if (!faults.recupera(dberr::RecordDeleted, [&] { f_.Data1->Recordset().MovePrevious(); }))
            faults.recupera(dberr::NoCurrentRecord, [&] { f_.Data1->Recordset().MoveFirst(); });
    }
    posizionaRigheFuso();
}

void SceltaLuogo::nazioneDigitata() {
    if (ordine() != "N") return;
    const std::string testo = textOf(f_.Text19);
    eseguiPasso([&] {
        Recordset& rs = f_.Data2->Recordset();
        rs.Seek(">=", testo);
        if (!rs.CurrentRowId()) rs.MoveFirst();
    });
}

void SceltaLuogo::cittaDigitata() {
    const std::string o = ordine();
    const std::string testo = textOf(f_.Text2);
    if (o == "C") {
        eseguiPasso([&] { f_.Data1->Recordset().Seek(">=", testo); });
        const int err = eseguiPasso([&] { f_.Data2->Recordset().Seek("=", f_.Data1->Recordset().Fields("cCity")); });
        if (err == dberr::NoCurrentRecord) return;  // after the last city: nothing moves
    } else if (o == "N") {
        eseguiPasso([&] {
            Recordset& rs = f_.Data1->Recordset();
            rs.Seek(">=", f_.Data2->Recordset().Fields("cNaz"), testo);
            if (rs.NoMatch()) rs.MoveLast();
        });
    }
    posizionaRigheFuso();
}

void SceltaLuogo::importaCitta() {
    if (!caselleDataAccettate(f_)) return;
    posizionaRigheFuso();
    bool citta = false;
    eseguiPasso([&] {
        f_.Data1->Recordset().Fields("cCity");
        citta = true;
    });
    if (!citta) {
        scriviPannello2(f_, "Nessuna City scelta nel DataBase: il Tema resta invariato.");
        return;
    }
    if (CaricaTemaDaDB(f_, *f_.tema)) f_.MostraTema();
}

}  // namespace orvandi
