// The geographic editor offscreen on fixture databases: loading (and not
// opening on a database it cannot use), the grids following each other,
// the search boxes and the edit switch, the new-city panel, the code help
// of both tabs, city deletion with the main window following, new zone and
// summer-time rows, the listings, and the look of each tab.
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "3_shared/ControlloCelle.h"
#include "3_shared/StatoAvvio.h"
#include "9_selvane/frmMainSelvane.h"
#include "fixtures/ChildMode.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "4_geodb/frmDbEdit.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/Shots.h"
#include "fixtures/GridShown.h"
#include "fixtures/UserClick.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::gridCaption;
using orvandi::testing::columnTwips;
using orvandi::testing::gridRow;
using orvandi::testing::FakeUi;
using orvandi::testing::typeText;
using orvandi::testing::unloadAllForms;
using orvandi::testing::clickAsUser;
using orvandi::testing::focusedControl;
using orvandi::testing::retype;

namespace {

// Nations by name: Albania (8), Italia (380), Nauru (520, no city), Norvegia
// (578). Cities by (nation, name): Tirana(8); Milano, Padova, Roma (380,
// zone codes 5, 3, 5); Oslo, Tromso (578). Zones and summer times for the
// codes used.
void fillWorld(FixtureDb& f) {
    f.db().BeginTrans();
    f.nazione(8, "Albania").nazione(380, "Italia").nazione(520, "Nauru").nazione(578, "Norvegia");
    f.city(8, "Tirana", -1.3, 41.3, 8, 8);
    f.city(380, "Milano", -0.6089, 45.4642, 5, 380).city(380, "Padova", -0.7932, 45.4064, 3, 381);
    f.city(380, "Roma", -0.8323, 41.9028, 5, 380);
    f.city(578, "Oslo", -0.717, 59.91, 578, 578).city(578, "Tromso", -1.264, 69.65, 578, 578);
    f.fuso(3, 1893, 11, 1, "-01", "00").fuso(5, 1893, 11, 1, "-01", "00").fuso(8, 1914, 1, 1, "-01", "00");
    f.fuso(578, 1895, 1, 1, "-01", "00");
    f.estiva(8, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
    f.estiva(381, 1980, 1, 1, 0, 0, 0, 0).estiva(578, 1980, 4, 6, 2, 0, 1, 0);
    f.zona(7, "CET", "Central European Standard Time", 1 / 24.0, "+");
    f.unita(10001, 0, 7, dateSerial(1900, 1, 1));
    f.db().CommitTrans();
}

std::string field(DataSource* d, const char* name) {
    try {
        return d->Recordset().Fields(name).toText();
    } catch (const DbError&) {
        return "<none>";
    }
}

std::string cityOf(DataSource* d) { return field(d, "City") + "/" + field(d, "cCity"); }

long rows(Database& db, const char* table) { return db.OpenRecordset(table).RecordCount(); }

class DbEditWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        fillWorld(db);
        avvio.PercorsoDB = QString::fromStdString(db.path());
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
    }
    frmDbEdit& open() {
        frmDbEdit& f = forms::get<frmDbEdit>();
        f.Show();
        return f;
    }
    // The Selvane main window loaded (nation ordering) on the chart's place.
    frmMainSelvane& openMain(const char* nation, const char* city) {
        avvio.ImpostazioniIni.OrdineDB = "N";
        avvio.TemaPrincipale.Stato = nation;
        avvio.TemaPrincipale.City = city;
        FakeUi quiet;
        quiet.setAutoOk(true);
        return forms::get<frmMainSelvane>();
    }
    FixtureDb db;
};

TEST_F(DbEditWindow, LoadsOnTheFirstCityAndNationWithEditingOff) {
    frmDbEdit& f = open();
    EXPECT_EQ(f.Caption(), "Selvane - DB Edita");
    EXPECT_EQ(f.SSTabDB->Tab(), 0);
    EXPECT_EQ(cityOf(f.Data1), "Tirana/8");
    EXPECT_EQ(field(f.Data2, "Nazione"), "Albania");
    EXPECT_EQ(field(f.Data3, "cFusi"), "8");
    EXPECT_EQ(field(f.Data4, "cEst"), "8");
    EXPECT_EQ(f.IntestazioneEstive, "Cod         Dal                h:m     Estive");
    EXPECT_EQ(f.Combo2->Text(), "GRADI Sessagesimali");
    EXPECT_TRUE(f.Option2->Value());
    EXPECT_EQ(f.Label2->Caption(), "Estive");
    EXPECT_FALSE(f.Combo5->Visible());
    EXPECT_TRUE(f.Text9->Visible());
    EXPECT_FALSE(f.Text12->Visible());
    EXPECT_EQ(gridCaption(*f.DBGrid2), "Nazioni");
    EXPECT_EQ(gridCaption(*f.DBGrid5), "ZoneOrarie (PlusMin = - PlusMin)");
    for (DBGrid* g : {f.DBGrid1, f.DBGrid2, f.DBGrid3, f.DBGrid4, f.DBGrid5, f.DBGrid6}) {
        EXPECT_FALSE(g->model()->allowUpdate);
        EXPECT_FALSE(g->model()->allowAddNew);
    }

    // The edit switch: on for five grids, never for the unified grid.
    f.Command1->click();
    EXPECT_EQ(f.Command1->Caption(), "Griglie Modificabili   Grids       Updatable    ON");
    for (DBGrid* g : {f.DBGrid1, f.DBGrid2, f.DBGrid3, f.DBGrid4, f.DBGrid5}) EXPECT_TRUE(g->model()->allowUpdate);
    EXPECT_FALSE(f.DBGrid6->model()->allowUpdate);
    f.Command1->click();
    EXPECT_EQ(f.Command1->Caption(), "Griglie Modificabili   Grids       Updatable  OFF");
    EXPECT_FALSE(f.DBGrid1->model()->allowUpdate);
}

TEST_F(DbEditWindow, ADatabaseItCannotUseIsToldOnceAndTheEditorDoesNotOpen) {
    db.db().DropIndex("Fusi", "iFusi");
    FakeUi ui;
    ui.answerMessage(vbOK);
    frmDbEdit& f = forms::get<frmDbEdit>();
    EXPECT_FALSE(f.Show());
    EXPECT_FALSE(forms::isLoaded<frmDbEdit>());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Selvane - DB Edita");
    EXPECT_TRUE(ui.messages()[0].text.contains(QString::fromStdString(db.path())));
    EXPECT_TRUE(ui.messages()[0].text.contains("iFusi"));

    FakeUi missing;
    missing.answerMessage(vbOK);
    avvio.PercorsoDB = QString::fromStdString(db.file("nessuno.mdb"));
    EXPECT_FALSE(forms::get<frmDbEdit>().Show());
    EXPECT_TRUE(missing.messages()[0].text.contains("nessuno.mdb"));
}

TEST_F(DbEditWindow, GridsFollowTheCurrentCity) {
    frmDbEdit& f = open();
    // A city of another nation moves the nations grid and the histories.
    f.Data1->Recordset().Seek(">=", 380, "Padova");
    EXPECT_EQ(field(f.Data2, "Nazione"), "Italia");
    EXPECT_EQ(field(f.Data3, "cFusi"), "3");
    EXPECT_EQ(field(f.Data4, "cEst"), "381");
    // A nation without the current name: its first later name...
    f.Data2->Recordset().Seek(">=", "Norvegia");
    EXPECT_EQ(cityOf(f.Data1), "Tromso/578");
    // ... a nation without cities lands on the next nation's first city,
    // and the nations grid follows that city.
    f.Data1->Recordset().Seek(">=", 380, "Roma");
    f.Data2->Recordset().Seek(">=", "Nauru");
    EXPECT_EQ(cityOf(f.Data1), "Oslo/578");
    EXPECT_EQ(field(f.Data2, "Nazione"), "Norvegia");
    // A city code above every summer-time code: the last row.
    db.city(578, "Vardo", 0, 0, 578, 999);
    f.DBGrid1->Refresh();
    f.Data1->Recordset().Seek(">=", 578, "Vardo");
    EXPECT_EQ(cityOf(f.Data1), "Vardo/578");
    EXPECT_EQ(field(f.Data4, "cEst"), "578");
}

TEST_F(DbEditWindow, SearchBoxes) {
    frmDbEdit& f = open();
    f.SSTabDB->setTab(1);
    typeText(f.Text29, "It");
    EXPECT_EQ(field(f.Data2, "Nazione"), "Italia");
    EXPECT_EQ(cityOf(f.Data1), "Milano/380");
    typeText(f.Text30, "Pa");
    EXPECT_EQ(cityOf(f.Data1), "Padova/380");
    // A name after the nation's last city: the next nation's first city.
    f.Text30->setText("Zz");
    EXPECT_EQ(cityOf(f.Data1), "Oslo/578");
    EXPECT_EQ(field(f.Data2, "Nazione"), "Norvegia");
    // After every nation: the first one.
    f.Text29->setText("Zzz");
    EXPECT_EQ(field(f.Data2, "Nazione"), "Albania");
}

TEST_F(DbEditWindow, NewCityWithANewNation) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.ChkNewNaz->setValue(vbChecked);
    EXPECT_FALSE(f.Text1->Visible());
    f.Text19->setText("Atlantide");
    f.Text2->setText("Poseidonia");
    f.Text9->setText("12");
    f.Text10->setText("30");
    f.Text11->setText("0");
    f.Text13->setText("41");
    f.Text14->setText("53");
    f.Text15->setText("0");
    // Codes offered: the first free everywhere from 8 on.
    f.Text21->setText("8");
    f.cmdHelpCod->click();
    EXPECT_EQ(f.Text21->Text(), "9");
    EXPECT_EQ(f.Text18->Text(), "9");
    EXPECT_EQ(f.Text20->Text(), "9");

    ui.answerMessage(vbYes);
    f.CmdAddNewCity->click();
    EXPECT_EQ(ui.messages().at(0).title, "Selvane - AddNew City - Nazione NUOVA ");
    EXPECT_EQ(f.Text25->Text(), " ");
    EXPECT_EQ(db.db().Query("SELECT Nazione, Spec FROM Nazioni WHERE cNaz = 9").at(0).at(0).toText(), "Atlantide");
    const auto city = db.db().Query("SELECT City, Lon, Lat, cFusi, cEst FROM AllCity WHERE cCity = 9");
    ASSERT_EQ(city.size(), 1u);
    EXPECT_NEAR(city[0][1].toDouble(), -12.5 / 15, 1e-12);
    EXPECT_NEAR(city[0][2].toDouble(), 41 + 53 / 60.0, 1e-12);

    // The same again: the nation is there under that name, nothing happens.
    ui.clearCalls();
    f.CmdAddNewCity->click();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(rows(db.db(), "AllCity"), 7);
    // Another nation's code.
    f.Text21->setText("380");
    ui.answerMessage(vbOK);
    f.CmdAddNewCity->click();
    EXPECT_EQ(ui.messages().at(0).title, "Selvane - New City");
}

namespace {

// Another copy of the program adds a row to a table of the file: the table
// and then field, value pairs (a value that reads as a whole number is
// stored as one).
ORVANDI_CHILD(aggiungiRiga, [](const QStringList& a) {
    Database db(a.at(0).toStdString());
    Recordset rs = db.OpenRecordset(a.at(1).toStdString());
    rs.AddNew();
    for (int i = 2; i + 1 < a.size(); i += 2) {
        bool numero = false;
        const long long n = a.at(i + 1).toLongLong(&numero);
        rs.SetField(a.at(i).toStdString(), numero ? DbValue(n) : DbValue(a.at(i + 1).toStdString()));
    }
    rs.Update();
    return 0;
});

void aggiungiInAltraCopia(const std::string& db, const QStringList& riga) {
    QProcess copia;
    orvandi::testing::startChild(copia, "aggiungiRiga", QStringList{QString::fromStdString(db)} + riga);
    ASSERT_TRUE(copia.waitForFinished(30000));
    ASSERT_EQ(copia.exitCode(), 0);
}

// Another copy of the program runs a statement on the file (with the
// program's comparison of texts, which the indexes need).
ORVANDI_CHILD(eseguiSql, [](const QStringList& a) {
    Database db(a.at(0).toStdString());
    db.Execute(a.at(1).toStdString());
    return 0;
});

void eseguiInAltraCopia(const std::string& db, const QString& sql) {
    QProcess copia;
    orvandi::testing::startChild(copia, "eseguiSql", {QString::fromStdString(db), sql});
    ASSERT_TRUE(copia.waitForFinished(30000));
    ASSERT_EQ(copia.exitCode(), 0);
}

// A real click on the first row of a grid whose first columns read as
// `values`.
void clickRow(DBGrid* g, std::initializer_list<const char*> values) {
    const QAbstractItemModel* m = g->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        int c = 0;
        for (const char* v : values) {
            if (m->index(r, c).data().toString() != QString::fromUtf8(v)) break;
            ++c;
        }
        if (c < static_cast<int>(values.size())) continue;
        QTableView* v = g->view();
        v->scrollTo(m->index(r, 0));
        QApplication::setActiveWindow(v->window());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(m->index(r, 0)).center());
        QCoreApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "no row " << *values.begin();
}

// The first columns of a grid's row, joined by "/".
std::string shownRow(const DBGrid* g, int row, int columns) {
    std::string t;
    for (int c = 0; c < columns; ++c)
        t += (c ? "/" : "") + g->model()->index(row, c).data().toString().trimmed().toStdString();
    return row < 0 ? "<none>" : t;
}

// The record a grid stands on, as its source has it, and whether its
// marker, highlight and current cell stand there too.
std::string onRow(const DBGrid* g, int columns) {
    const int row = gridRow(*g);
    const QModelIndexList highlighted = g->view()->selectionModel()->selectedRows();
    const bool together = g->model()->markerRow == row && g->view()->currentIndex().row() == row &&
                          highlighted.size() == 1 && highlighted[0].row() == row;
    return shownRow(g, row, columns) + (together ? "" : " (marker, highlight or cell elsewhere)");
}

// The messages that a cell brings, typed with the keys and Enter in the
// first row of a grid whose first columns read as `riga`; the editor that
// opens again after a refusal (its text, "<none>") is left with Esc.
struct EsitoCella {
    std::vector<orvandi::testing::UiCall> messaggi;
    QString riaperta;
};
EsitoCella scriviCella(FakeUi& ui, DBGrid* g, std::initializer_list<const char*> riga, int col, const QString& testo,
                       const char* foto = nullptr) {
    ui.clearCalls();
    clickRow(g, riga);
    QTableView* v = g->view();
    const QModelIndex cella = v->currentIndex().siblingAtColumn(col);
    v->scrollTo(cella);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(cella).center());
    auto premi = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QCoreApplication::processEvents();
    };
    premi(Qt::Key_F2);
    premi(Qt::Key_A, Qt::ControlModifier);
    premi(Qt::Key_Delete);
    for (QChar c : testo) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    premi(Qt::Key_Return);
    QCoreApplication::processEvents();
    EsitoCella e{ui.messages(), QStringLiteral("<none>")};
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        e.riaperta = editor->text();
        if (foto) keepShot(g->window()->grab(), foto);
        premi(Qt::Key_Escape);
    }
    return e;
}

}  // namespace

// A cell typed in the editor's grids passes the check that the editor's
// own inputs make of what it stands for, and is refused in their words,
// under their titles: nothing is written, and the editor opens again on the
// cell with the text typed. A city's coordinates are checked alike in the
// new-city panel.
TEST_F(DbEditWindow, TypedCellsPassTheChecksOfTheEditorsOwnInputs) {
    frmDbEdit& f = open();
    FakeUi ui;
    ui.setAutoOk(true);
    orvandi::testing::clickAsUser(f.Command1);  // editing on
    const auto salvato = [&](const char* sql) { return db.db().Query(sql).at(0).at(0).toText(); };
    struct Caso {
        DBGrid* griglia;
        std::initializer_list<const char*> riga;
        int col;
        const char* testo;
        const char* titolo;
        const char* motivo;  // the start of the text
    };
    const Caso casi[] = {
        {f.DBGrid1, {"380", "Padova"}, 3, "95", "DbEdit - Errore ",
         "La latitudine deve essere da -90 a 90 gradi (Sud negativo), non 95.\r\nOperazione Annullata"},
        {f.DBGrid1, {"380", "Padova"}, 2, "-12,5", "DbEdit - Errore ", "La longitudine deve essere da -12 a 12 ore"},
        {f.DBGrid1, {"380", "Padova"}, 2, "abc", "DbEdit - Errore ", "Tipo non corrispondente "},
        {f.DBGrid4, {"380", "1980", "9"}, 3, "31", "Selvane - Errore Estive",
         "Il giorno 31 non esiste nel mese 9 dell'anno 1980."},
        {f.DBGrid4, {"380", "1980", "9"}, 3, "0", "Selvane - Errore Estive", "Caselle Nuova Riga vuote"},
        {f.DBGrid4, {"380", "1980", "9"}, 1, "50", "Selvane - Errore Estive",
         "Le storie dei fusi e delle estive tengono solo date degli anni da 100 a 9999"},
        {f.DBGrid4, {"380", "1980", "9"}, 4, "25", "Selvane - Errore Estive",
         "L'ora deve essere un numero intero da 0 a 23, non 25."},
        {f.DBGrid4, {"380", "1980", "9"}, 6, "30", "Selvane - Estive",
         "L'ora estiva deve essere da 0 a 25 ore, non 30."},
        {f.DBGrid4, {"380", "1980", "9"}, 7, "75", "Selvane - Estive",
         "I minuti devono essere un numero intero da 0 a 59, non 75."},
        {f.DBGrid3, {"5", "1893"}, 4, "-15", "Selvane - Fusi", "Il fuso deve essere da -14 a 14 ore"},
        {f.DBGrid3, {"5", "1893"}, 4, "x1", "Selvane - Fusi", "Le ore del fuso devono essere un numero intero"},
        {f.DBGrid3, {"5", "1893"}, 2, "13", "Selvane - Errore Estive",
         "Il mese deve essere un numero intero da 1 a 12, non 13."},
        {f.DBGrid5, {"7"}, 4, "x", "Info Codici", "PlusMin deve essere \"+\" o \"-\", non \"x\"."},
        {f.DBGrid5, {"7"}, 3, "20:00:00", "Info Codici",
         "La differenza dal tempo universale deve essere da 0 a 14 ore"},
        // No text reads as a value that is not finite; a code is whole.
        {f.DBGrid5, {"7"}, 3, "nan", "Info Codici", "La casella \"ZUnterschied\" non contiene un numero: \"nan\"."},
        {f.DBGrid5, {"7"}, 3, "-inf", "Info Codici", "La casella \"ZUnterschied\" non contiene un numero"},
        {f.DBGrid5, {"7"}, 3, "1e999", "Info Codici", "La casella \"ZUnterschied\" non contiene un numero"},
        {f.DBGrid5, {"7"}, 0, "7,5", "Info Codici", "Il codice ZZonenNummer deve essere un numero intero"},
        {f.DBGrid4, {"380", "1980", "9"}, 6, "nan", "Selvane - Estive",
         "La casella \"HE_h\" non contiene un numero: \"nan\"."},
        {f.DBGrid4, {"380", "1980", "9"}, 0, "380,5", "Info Codici", "Il codice cEst deve essere un numero intero"},
        {f.DBGrid1, {"380", "Padova"}, 2, "inf", "DbEdit - Errore ", "Tipo non corrispondente "},
        {f.DBGrid1, {"380", "Padova"}, 4, "5,5", "DbEdit - Errore ",
         "Il codice cFusi deve essere un numero intero da -2147483648 a 2147483647, non 5,5.\r\nOperazione Annullata"},
        {f.DBGrid1, {"380", "Padova"}, 5, "381.5", "DbEdit - Errore ", "Il codice cEst deve essere un numero intero"},
        {f.DBGrid2, {"380"}, 0, "", "DbEdit - Errore ", "Tipo non corrispondente "},
    };
    // The fields the cases type into, as the file holds them.
    const auto campiScritti = [&] {
        return salvato("SELECT group_concat(Lat || Lon || cFusi || cEst) FROM AllCity") +
               salvato("SELECT group_concat(cEst || Day || Mese || Anno || h || HE_h || HE_m) FROM Estive") +
               salvato("SELECT group_concat(fH_h || Mese) FROM Fusi") +
               salvato("SELECT group_concat(plusmin || ZUnterschied) FROM ZoneOrarie");
    };
    const std::string prima = campiScritti();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in " + c.griglia->objectName().toStdString());
        const char* foto = &c == casi + 3 ? "geodb_frmDbEdit_cella_rifiutata.png" : nullptr;
        const EsitoCella e = scriviCella(ui, c.griglia, c.riga, c.col, QString::fromUtf8(c.testo), foto);
        ASSERT_EQ(e.messaggi.size(), 1u);
        EXPECT_EQ(e.messaggi[0].title.toStdString(), c.titolo);
        EXPECT_TRUE(e.messaggi[0].text.startsWith(QString::fromUtf8(c.motivo))) << e.messaggi[0].text.toStdString();
        EXPECT_TRUE(e.messaggi[0].text.endsWith(QString::fromUtf8(CellaNonSalvata)));
        EXPECT_EQ(e.riaperta, QString::fromUtf8(c.testo));
    }
    EXPECT_EQ(campiScritti(), prima);
    EXPECT_EQ(salvato("SELECT group_concat(cNaz) FROM Nazioni"), "8,380,520,578");
    EXPECT_EQ(salvato("SELECT count(*) FROM ZoneOrarie WHERE ZUnterschied IS NULL OR ZZonenNummer <> 7"), "0");

    // The ends of the ranges are written.
    EXPECT_TRUE(scriviCella(ui, f.DBGrid1, {"380", "Padova"}, 3, "-90").messaggi.empty());
    EXPECT_TRUE(scriviCella(ui, f.DBGrid4, {"380", "1980", "9"}, 6, "25").messaggi.empty());
    EXPECT_TRUE(scriviCella(ui, f.DBGrid3, {"5", "1893"}, 4, "-14").messaggi.empty());
    EXPECT_EQ(salvato("SELECT Lat FROM AllCity WHERE City = 'Padova'"), "-90");
    EXPECT_EQ(salvato("SELECT HE_h FROM Estive WHERE cEst = 380 AND Mese = 9"), "25");
    EXPECT_EQ(salvato("SELECT fH_h FROM Fusi WHERE cFusi = 5"), "-14");

    // The new-city panel refuses a latitude beyond 90° in the same words.
    ui.clearCalls();
    typeText(f.Text19, "Italia");
    typeText(f.Text2, "Polo");
    for (auto [box, text] : {std::pair{f.Text9, "12"}, {f.Text10, "0"}, {f.Text11, "0"}, {f.Text13, "95"},
                             {f.Text14, "0"}, {f.Text15, "0"}, {f.Text18, "5"}, {f.Text20, "380"}})
        orvandi::testing::retype(box, text);
    orvandi::testing::clickAsUser(f.CmdAddNewCity);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title, "DbEdit - Errore ");
    EXPECT_TRUE(ui.last().text.startsWith("La latitudine deve essere da -90 a 90 gradi (Sud negativo), non 95."));
    EXPECT_EQ(rows(db.db(), "AllCity"), 6);
}

// The grids after "Aggiungo al DB", while another copy of the program adds
// rows earlier in the same indexes: the new city, the new zone row and the
// new summer-time row are shown, found by their keys; never the row that
// stood before the one the grid showed.
TEST_F(DbEditWindow, AfterAggiungoAlDbTheGridsShowTheNewRecordByItsKey) {
    db.estiva(585, 1901, 1, 1, 0, 0, 0, 0).estiva(586, 1907, 1, 1, 0, 0, 0, 0);
    frmDbEdit& f = open();
    FakeUi ui;
    ui.setAutoOk(true);

    // A new city of Italy: the name typed, then Roma clicked in the grid.
    typeText(f.Text19, "Italia");
    ASSERT_EQ(field(f.Data2, "Nazione"), "Italia");
    typeText(f.Text2, "Bari");
    clickRow(f.DBGrid1, {"380", "Roma"});
    ASSERT_EQ(onRow(f.DBGrid1, 2), "380/Roma");
    for (auto [box, text] : {std::pair{f.Text9, "16"}, {f.Text10, "52"}, {f.Text11, "0"}, {f.Text13, "41"},
                             {f.Text14, "7"}, {f.Text15, "0"}, {f.Text18, "5"}, {f.Text20, "380"}})
        orvandi::testing::retype(box, text);
    aggiungiInAltraCopia(db.path(), {"AllCity", "cCity", "8", "City", "Durazzo", "Lon", "-1", "Lat", "41",
                                     "cFusi", "8", "cEst", "8"});
    orvandi::testing::clickAsUser(f.CmdAddNewCity);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(onRow(f.DBGrid1, 2), "380/Bari");
    EXPECT_EQ(onRow(f.DBGrid2, 2), "380/Italia");
    EXPECT_EQ(shownRow(f.DBGrid1, 0, 2), "8/Durazzo");  // the other copy's city, read with the rows

    // A summer-time row for Norway, with 586/1907 clicked in its grid.
    f.SSTabDB->setTab(2);
    typeText(f.Text31, "Norvegia");
    orvandi::testing::clickAsUser(f.cmdHpCodFE);
    ASSERT_EQ(f.Text34->Text(), "578");
    clickRow(f.DBGrid4, {"586", "1907"});
    ASSERT_EQ(onRow(f.DBGrid4, 2), "586/1907");
    for (auto [box, text] : {std::pair{f.Text17, "30"}, {f.Text8, "3"}, {f.Text5, "2031"}, {f.Text6, "2"},
                             {f.Text7, "0"}, {f.Text22, "1"}, {f.Text23, "0"}})
        orvandi::testing::retype(box, text);
    aggiungiInAltraCopia(db.path(), {"Estive", "cEst", "8", "Anno", "1975", "Mese", "3", "Day", "30", "h", "2",
                                     "min", "0", "HE_h", "1", "HE_m", "0"});
    orvandi::testing::clickAsUser(f.Command7);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title, "Selvane - Estive");
    EXPECT_EQ(onRow(f.DBGrid4, 3), "578/2031/3");

    // A zone row for the same code, with 5/1893 clicked in the zone grid.
    f.Option1->setValue(true);
    orvandi::testing::retype(f.Text33, "578");
    clickRow(f.DBGrid3, {"5", "1893"});
    ASSERT_EQ(onRow(f.DBGrid3, 2), "5/1893");
    orvandi::testing::retype(f.Text17, "1");
    orvandi::testing::retype(f.Text8, "1");
    orvandi::testing::clickAsUser(f.Command7);
    EXPECT_EQ(ui.last().title, "Selvane - Fusi");
    EXPECT_EQ(onRow(f.DBGrid3, 3), "578/2031/1");
    keepShot(f.grab(), "geodb_frmDbEdit_dopo_aggiunte.png");
}

// With editing on, a latitude typed for Padova while another copy deletes
// her: Enter tells it and writes nothing, and the city grid goes to the
// nearest city, the nation grid following it as after any row change.
TEST_F(DbEditWindow, AnEditOfACityAnotherCopyDeletedLeavesTheGridsOnTheNearestCity) {
    frmDbEdit& f = open();
    FakeUi ui;
    ui.setAutoOk(true);
    orvandi::testing::clickAsUser(f.Command1);  // editing on
    clickRow(f.DBGrid1, {"380", "Padova"});
    ASSERT_EQ(onRow(f.DBGrid1, 2), "380/Padova");
    ASSERT_EQ(onRow(f.DBGrid2, 2), "380/Italia");
    QTableView* v = f.DBGrid1->view();
    const QModelIndex lat = v->currentIndex().siblingAtColumn(3);
    ASSERT_EQ(f.DBGrid1->model()->fieldName(3), "Lat");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(lat).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "44,5");
    eseguiInAltraCopia(db.path(), "DELETE FROM AllCity WHERE City = 'Padova'");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title, f.Caption());
    EXPECT_TRUE(ui.last().text.contains(QString::fromUtf8("sulla riga più vicina"))) << ui.last().text.toStdString();
    EXPECT_TRUE(ui.last().text.contains(QString::fromUtf8("non è stato salvato")));
    EXPECT_EQ(onRow(f.DBGrid1, 2), "380/Milano");
    EXPECT_EQ(onRow(f.DBGrid2, 2), "380/Italia");
    EXPECT_EQ(rows(db.db(), "AllCity"), 5);
    EXPECT_EQ(db.db().Query("SELECT count(*) FROM AllCity WHERE Lat = 44.5").at(0).at(0).toInt(), 0);
}

TEST_F(DbEditWindow, NewCityRefusalsWriteNothing) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.ChkNewNaz->setValue(vbChecked);
    f.Text19->setText("Atlantide");
    f.Text2->setText("Poseidonia");
    for (TextBox* b : {f.Text9, f.Text10, f.Text11, f.Text13, f.Text14, f.Text15}) b->setText("1");
    f.Text21->setText("7a");
    f.Text18->setText("7");
    f.Text20->setText("7");
    ui.answerMessage(vbOK);
    f.CmdAddNewCity->click();
    EXPECT_EQ(ui.messages().at(0).title, "DbEdit - Errore ");
    EXPECT_EQ(ui.messages().at(0).icon, MsgIcon::Critical);
    // An empty seconds box.
    f.Text21->setText("7");
    f.Text11->setText("");
    ui.answerMessage(vbOK);
    f.CmdAddNewCity->click();
    EXPECT_EQ(ui.messages().at(1).title, "DbEdit - Errore ");
    // A name longer than the field: the reason is told, no nation stays.
    f.Text11->setText("0");
    f.Text2->setText(QString(60, 'x'));
    ui.answerMessage(vbYes).answerMessage(vbOK);
    f.CmdAddNewCity->click();
    EXPECT_EQ(ui.messages().at(3).title, "DbEdit - Errore ");
    EXPECT_EQ(rows(db.db(), "Nazioni"), 4);
    EXPECT_EQ(rows(db.db(), "AllCity"), 6);
}

TEST_F(DbEditWindow, CodeHelpOfAnExistingNation) {
    frmDbEdit& f = open();
    f.Text19->setText("Italia");
    EXPECT_EQ(f.Text1->Text(), "380");
    EXPECT_EQ(f.Text21->Text(), "380");
    f.Data1->Recordset().Seek(">=", 578, "Oslo");  // the grids elsewhere
    f.cmdHelpCod->click();
    // Zone codes 5, 3, 5 in name order.
    ASSERT_EQ(f.Combo6->ListCount(), 2);
    EXPECT_EQ(f.Combo6->List(0), "5");
    EXPECT_EQ(f.Combo6->List(1), "3");
    EXPECT_TRUE(f.Combo6->Visible());
    EXPECT_EQ(f.Text18->Text(), "");
    ASSERT_EQ(f.SegnalibriFusiNazione.size(), 2u);
    Recordset rs = db.db().OpenRecordset("AllCity");
    rs.SetBookmark(f.SegnalibriFusiNazione[1]);
    EXPECT_EQ(rs.Fields("City").toText(), "Padova");
    EXPECT_TRUE(f.cmdZoomF->Visible());
    EXPECT_TRUE(f.cmdZoomE->Visible());
    // The cities grid is back where the nation's choice put it.
    EXPECT_EQ(cityOf(f.Data1), "Padova/380");
    // A nation with one code of each kind fills the boxes instead.
    f.Text19->setText("Norvegia");
    f.cmdHelpCod->click();
    EXPECT_FALSE(f.Combo6->Visible());
    EXPECT_EQ(f.Text18->Text(), "578");
    EXPECT_EQ(f.Text20->Text(), "578");
}

TEST_F(DbEditWindow, CodeHelpOfTheZoneTabAndTheListings) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.SSTabDB->setTab(2);
    f.Text31->setText("Italia");
    f.cmdHpCodFE->click();
    EXPECT_EQ(f.Combo8->ListCount(), 2);
    EXPECT_EQ(f.Text33->Text(), "");
    EXPECT_EQ(f.Text34->Text(), "");  // 380 and 381
    EXPECT_TRUE(f.Option5->Visible());  // "New Estive" with two summer codes
    f.Combo9->setListIndex(0);
    f.cmdZeFE->click();
    EXPECT_EQ(f.Text36->Text(), f.IntestazioneEstive);
    ASSERT_EQ(f.lstZmFE->ListCount(), 2);
    EXPECT_EQ(f.lstZmFE->List(0), "380     06/04/1980    02:00     1:0");
    EXPECT_FALSE(f.cmbZoneOrarie->Visible());
    f.Combo8->setListIndex(1);
    f.cmdZfFE->click();
    EXPECT_EQ(f.Text36->Text(), "Cod         Dal                          Fusi");
    EXPECT_EQ(f.lstZmFE->List(0), "003     01/11/1893               -01:00");
    // A unified code from the zone list: its history and zones.
    f.Combo8->setText("10001");
    f.cmdZfFE->click();
    EXPECT_EQ(f.Combo9->Text(), "10001");
    EXPECT_EQ(f.Text36->Text(), "Cod $ ExtraCod , ZZonenNummer * Data [ZonaOraria]");
    EXPECT_EQ(f.lstZmFE->List(0), "10001 $ 0 , 007 * 01/01/1900 [ - 01:00:00] ");
    EXPECT_TRUE(f.cmbZoneOrarie->Visible());
    EXPECT_EQ(f.cmbZoneOrarie->Text(), "7 $ CET , Central European Standard Time ( - ) 01:00:00");
    // No whole number; a code beyond 16 bits.
    ui.answerMessage(vbOK).answerMessage(vbOK);
    f.Combo9->setText("abc");
    f.cmdZeFE->click();
    EXPECT_EQ(f.lstZmFE->ListCount(), 0);
    f.Combo9->setText("40000");
    f.cmdZeFE->click();
    EXPECT_EQ(ui.messages().at(1).title, "Info Codici");
    // Typing another nation hides the code widgets.
    f.Text31->setText("N");
    EXPECT_FALSE(f.Combo8->Visible());
    EXPECT_FALSE(f.lstZmFE->Visible());
}

// A file gone while the editor is open: each click says so once, and the
// unified row is refused by its code before the file is opened.
TEST_F(DbEditWindow, AFileThatCannotBeReadIsToldOncePerClick) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.SSTabDB->setTab(2);
    f.Combo9->setText("10001");
    f.cmdZeFE->click();
    ASSERT_EQ(f.cmbZoneOrarie->ListCount(), 1);
    avvio.PercorsoDB = QString::fromStdString(db.path() + ".gone");
    ui.answerMessage(vbOK);
    f.cmdZeFE->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Selvane - DB Edita");
    EXPECT_EQ(f.lstZmFE->ListCount(), 0);
    EXPECT_EQ(f.cmbZoneOrarie->ListCount(), 0);
    // The same through "<< Zoom FUSI", which hands a unified code on.
    f.Combo8->setText("10001");
    ui.answerMessage(vbOK);
    f.cmdZfFE->click();
    EXPECT_EQ(ui.messages().size(), 2u);

    f.SSTabDB->setTab(5);
    f.Text44->setText("500");
    ui.answerMessage(vbOK);
    f.Command5->click();
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[2].title, "Info Codici");
    EXPECT_TRUE(ui.messages()[2].text.startsWith("Codice  500 < 10000\r\n")) << ui.messages()[2].text.toStdString();
    // A good row: the file that cannot be opened is told as such.
    for (auto [box, text] : {std::pair{f.Text44, "10234"}, {f.Text46, "7"}, {f.Text39, "5"}, {f.Text40, "3"},
                             {f.Text41, "1980"}})
        box->setText(text);
    ui.answerMessage(vbOK);
    f.Command5->click();
    ASSERT_EQ(ui.messages().size(), 4u);
    EXPECT_EQ(ui.messages()[3].title, "Selvane - DB Edita");
}

TEST_F(DbEditWindow, NewSummerTimeAndZoneRows) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.SSTabDB->setTab(2);
    f.Text31->setText("Norvegia");
    f.cmdHpCodFE->click();
    EXPECT_EQ(f.Text34->Text(), "578");
    f.Text17->setText("29");
    f.Text8->setText("3");
    f.Text5->setText("1981");
    f.Text6->setText("2");
    f.Text7->setText("0");
    f.Text22->setText("1");
    ui.answerMessage(vbOK);
    f.Command7->click();
    EXPECT_EQ(ui.messages().at(0).title, "Selvane - Estive");
    EXPECT_EQ(db.db().Query("SELECT COUNT(*) FROM Estive WHERE cEst = 578 AND Anno = 1981").at(0).at(0).toInt(), 1);
    // 31 February is refused, nothing written.
    f.Text17->setText("31");
    f.Text8->setText("2");
    ui.answerMessage(vbOK);
    f.Command7->click();
    EXPECT_EQ(ui.messages().at(1).title, "Selvane - Errore Estive");
    EXPECT_EQ(rows(db.db(), "Estive"), 6);

    // A zone row, East, hours empty: the box shows "00", the row "-".
    f.Option1->setValue(true);
    EXPECT_TRUE(f.Combo5->Visible());
    EXPECT_FALSE(f.Text6->Visible());
    EXPECT_EQ(f.Text33->Text(), "");  // emptied by the change of table
    f.Text33->setText("578");
    f.Text17->setText("1");
    f.Text8->setText("1");
    f.Text22->setText("");
    f.Text23->setText("30");
    ui.answerMessage(vbOK);
    f.Command7->click();
    EXPECT_EQ(ui.messages().at(2).title, "Selvane - Fusi");
    EXPECT_EQ(f.Text22->Text(), "00");
    const auto r = db.db().Query("SELECT fH_h, fH_m FROM Fusi WHERE cFusi = 578 AND Anno = 1981");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toText(), "-");
    EXPECT_EQ(r[0][1].toText(), "30");
}

// A new row refused: one message under its title, beginning with its
// reason; the box still holds what was typed and has the focus back.
void rifiutoDetto(const FakeUi& ui, const std::string& titolo, const std::string& motivo, TextBox* casella,
                  const char* digitato) {
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title.toStdString(), titolo);
    EXPECT_TRUE(ui.last().text.startsWith(QString::fromStdString(motivo))) << ui.last().text.toStdString();
    EXPECT_EQ(casella->Text(), QString::fromUtf8(digitato));
    EXPECT_EQ(focusedControl(), casella->objectName());
}

// The zone tab's new rows for Italy's code 380 from 15/2/2031, typed with
// the keys and added with the mouse: hours, minutes and codes that the
// table's own grid would refuse are refused here in the same words, under
// the same titles; the box keeps its text and takes the focus back, and
// nothing is written. What is written, the grid edits again.
TEST_F(DbEditWindow, NewRowsOfTheZoneTabAreCheckedAsTheGridChecksThem) {
    frmDbEdit& f = open();
    FakeUi ui;
    ui.setAutoOk(true);
    f.SSTabDB->setTab(2);
    typeText(f.Text31, "Italia");
    clickAsUser(f.cmdHpCodFE);
    const auto righe = [&] { return rows(db.db(), "Fusi") * 100 + rows(db.db(), "Estive"); };
    const long prima = righe();
    // A row of either table with its boxes as typed, one of them changed.
    const auto aggiungi = [&](bool fuso, TextBox* casella, const char* testo) {
        // A click on the option's mark (a wide option takes no click past
        // its caption).
        OptionButton* opzione = fuso ? f.Option1 : f.Option2;
        QApplication::setActiveWindow(&f);
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2));
        QCoreApplication::processEvents();
        ASSERT_TRUE(opzione->Value());
        retype(fuso ? f.Text33 : f.Text34, "380");
        for (auto [box, text] : {std::pair{f.Text17, "15"}, {f.Text8, "2"}, {f.Text5, "2031"}, {f.Text6, "2"},
                                 {f.Text7, "0"}, {f.Text22, "1"}, {f.Text23, "0"}})
            if (box->isVisible()) retype(box, text);
        retype(casella, testo);
        ui.clearCalls();
        clickAsUser(f.Command7);
        QCoreApplication::processEvents();
    };
    const std::string cifre = "Le ore del fuso si scrivono in cifre, senza segno";
    struct Caso {
        bool fuso;
        TextBox* casella;
        const char* testo;
        const char* titolo;
        std::string motivo;  // the start of the text
    };
    const Caso casi[] = {
        {false, f.Text22, "x", "Selvane - Estive", "La casella \"Ore estive\" non contiene un numero: \"x\"."},
        {false, f.Text22, "26", "Selvane - Estive", "L'ora estiva deve essere da 0 a 25 ore, non 26."},
        {false, f.Text23, "75", "Selvane - Estive", "I minuti devono essere un numero intero da 0 a 59, non 75."},
        {false, f.Text6, "x", "Selvane - Errore Estive", "La casella \"Ora\" non contiene un numero: \"x\"."},
        {false, f.Text34, "3.5", "Selvane - New Estive", "Il codice cEst deve essere un numero intero"},
        {true, f.Text22, "x", "Selvane - Fusi", cifre},
        {true, f.Text22, "-5", "Selvane - Fusi", cifre},
        {true, f.Text22, "20", "Selvane - Fusi",
         "Il fuso deve essere da -14 a 14 ore (Est di Greenwich negativo), non -20."},
        {true, f.Text23, "75", "Selvane - Fusi", "I minuti devono essere un numero intero da 0 a 59, non 75."},
        {true, f.Text23, "x", "Selvane - Fusi", "I minuti del fuso devono essere un numero intero da 0 a 59"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in " + c.casella->objectName().toStdString());
        aggiungi(c.fuso, c.casella, c.testo);
        rifiutoDetto(ui, c.titolo, c.motivo, c.casella, c.testo);
        EXPECT_EQ(righe(), prima);
        if (&c == casi + 7) keepShot(f.grab(), "geodb_frmDbEdit_riga_rifiutata.png");
    }

    // Summer time of 25 hours (a day moved across the date line) and a zone
    // of 13 hours East are written, and their grids take an edit of them.
    aggiungi(false, f.Text22, "25");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title, "Selvane - Estive");
    aggiungi(true, f.Text22, "13");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title, "Selvane - Fusi");
    EXPECT_EQ(db.db().Query("SELECT HE_h FROM Estive WHERE cEst = 380 AND Anno = 2031").at(0).at(0).toInt(), 25);
    const auto zona = db.db().Query("SELECT fH_h, fH_m FROM Fusi WHERE cFusi = 380 AND Anno = 2031");
    ASSERT_EQ(zona.size(), 1u);
    EXPECT_EQ(zona[0][0].toText() + ":" + zona[0][1].toText(), "-13:0");
    clickAsUser(f.Command1);  // editing on
    EXPECT_TRUE(scriviCella(ui, f.DBGrid4, {"380", "2031", "2"}, 7, "0").messaggi.empty());
    EXPECT_TRUE(scriviCella(ui, f.DBGrid3, {"380", "2031", "2"}, 5, "30").messaggi.empty());
    EXPECT_EQ(db.db().Query("SELECT fH_m FROM Fusi WHERE cFusi = 380 AND Anno = 2031").at(0).at(0).toText(), "30");
}

class DbEditDeletion : public DbEditWindow {
protected:
    frmDbEdit& openOn(int nation, const char* city) {
        frmDbEdit& f = open();
        f.SSTabDB->setTab(1);
        f.Data1->Recordset().Seek(">=", nation, city);
        return f;
    }
};

TEST_F(DbEditDeletion, ACityOfAnotherNationIsRefused) {
    frmDbEdit& f = openOn(380, "Roma");
    // The nations grid out of step with the cities grid.
    f.DBGrid2->RowColChange = nullptr;
    f.Data2->Recordset().MoveFirst();
    FakeUi ui;
    ui.answerMessage(vbOK);
    f.CmdElimCity->click();
    EXPECT_EQ(ui.messages().at(0).title, "Selvane - Accesso Errato");
    EXPECT_EQ(rows(db.db(), "AllCity"), 6);
}

TEST_F(DbEditDeletion, TheOnlyCityGoesWithItsNationAndTheMainWindowFollows) {
    openMain("Albania", "Tirana");
    frmDbEdit& f = openOn(8, "Tirana");
    FakeUi ui;
    ui.answerMessage(vbYes).answerMessage(vbOK);
    f.CmdElimCity->click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].title, "Selvane - Unica City");
    EXPECT_EQ(ui.messages()[1].title, "Selvane - Elimina City");
    EXPECT_EQ(rows(db.db(), "AllCity"), 5);
    EXPECT_EQ(rows(db.db(), "Nazioni"), 3);
    // The editor on its first nation and that nation's first city; the
    // main window off the deleted rows.
    EXPECT_EQ(field(f.Data2, "Nazione"), "Italia");
    EXPECT_EQ(cityOf(f.Data1), "Milano/380");
    frmMainSelvane* main = forms::find<frmMainSelvane>();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(field(main->Data2, "Nazione"), "<none>");
    EXPECT_NE(field(main->Data2, "Nazione"), "Albania");
    EXPECT_NE(field(main->Data1, "City"), "<none>");
}

TEST_F(DbEditDeletion, AfterAnOnlyCityTheFirstNationsFirstCityIsCurrentAndCanGoToo) {
    // A nation whose code comes before every other: the city before the
    // first nation's first city in the cities' order.
    db.nazione(5, "Zambia").city(5, "Lusaka", -1.87, -15.4, 5, 5);
    frmDbEdit& f = openOn(8, "Tirana");
    FakeUi ui;
    ui.answerMessage(vbYes).answerMessage(vbOK);
    f.CmdElimCity->click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(field(f.Data2, "Nazione"), "Italia");
    EXPECT_EQ(cityOf(f.Data1), "Milano/380");
    EXPECT_EQ(f.DBGrid1->view()->currentIndex().row(), gridRow(*f.DBGrid1));

    // The next deletion starts from there: Milano shares its codes with
    // Roma, so straight to the confirmation.
    ui.answerMessage(vbYes);
    f.CmdElimCity->click();
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[2].title, "Selvane - Delete City");
    EXPECT_TRUE(ui.messages()[2].text.contains("Milano ?"));
    EXPECT_EQ(rows(db.db(), "AllCity"), 5);
    EXPECT_EQ(db.db().Query("SELECT City FROM AllCity WHERE City = 'Milano'").size(), 0u);
    EXPECT_EQ(cityOf(f.Data1), "Padova/380");
}

TEST_F(DbEditDeletion, AFailedDeletionDeletesNothingAndSaysSo) {
    db.db().Execute("CREATE TRIGGER keep BEFORE DELETE ON Nazioni BEGIN SELECT RAISE(ABORT, 'kept'); END");
    frmDbEdit& f = openOn(8, "Tirana");
    FakeUi ui;
    ui.answerMessage(vbYes).answerMessage(vbOK);
    f.CmdElimCity->click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].title, "Selvane - Delete City");
    EXPECT_FALSE(ui.messages()[1].text.contains("Operazione eseguita"));
    EXPECT_EQ(rows(db.db(), "AllCity"), 6);
    EXPECT_EQ(rows(db.db(), "Nazioni"), 4);
    EXPECT_EQ(cityOf(f.Data1), "Tirana/8");
}

TEST_F(DbEditDeletion, AnOrdinaryCityAfterItsQuestionsKeepsItsNationCurrent) {
    frmDbEdit& f = openOn(380, "Padova");
    FakeUi ui;
    // Padova's pair of codes (3, 381) is its own: the warning, then the
    // confirmation naming the file.
    ui.answerMessage(vbYes).answerMessage(vbYes);
    f.CmdElimCity->click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].title, "Selvane - Unici Fusi ed Estive");
    EXPECT_EQ(ui.messages()[1].title, "Selvane - Delete City");
    EXPECT_TRUE(ui.messages()[1].text.contains(QString::fromStdString(db.path())));
    EXPECT_FALSE(f.Text24->Visible());
    EXPECT_EQ(rows(db.db(), "AllCity"), 5);
    EXPECT_EQ(cityOf(f.Data1), "Roma/380");
    EXPECT_EQ(field(f.Data2, "Nazione"), "Italia");
    // Milano shares its pair with Roma: straight to the confirmation; No
    // deletes nothing.
    f.Data1->Recordset().Seek(">=", 380, "Milano");
    ui.answerMessage(vbNo);
    f.CmdElimCity->click();
    EXPECT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(rows(db.db(), "AllCity"), 5);
    EXPECT_EQ(cityOf(f.Data1), "Milano/380");
}

TEST_F(DbEditDeletion, NoToTheConfirmationStillPutsTheMainWindowBackOnItsPlace) {
    frmMainSelvane& main = openMain("Italia", "Roma");
    // The main window's grids moved off the chart's place.
    main.Data1->Recordset().Seek(">=", 578, "Oslo");
    ASSERT_EQ(field(main.Data2, "Nazione"), "Norvegia");
    frmDbEdit& f = openOn(380, "Padova");
    FakeUi ui;
    ui.answerMessage(vbYes).answerMessage(vbNo);
    f.CmdElimCity->click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].title, "Selvane - Delete City");
    EXPECT_EQ(rows(db.db(), "AllCity"), 6);
    EXPECT_EQ(cityOf(f.Data1), "Padova/380");
    EXPECT_EQ(field(main.Data2, "Nazione"), "Italia");
    EXPECT_EQ(field(main.Data1, "City"), "Roma");
}

// Every grid's headings stand whole over their columns (on the "Zone
// Orarie" tab "ZZonenCode" was cut); the zone grid's first three columns
// take the room they were laid out for (1500, 1000 and 4000 twips), so
// that the fourth stays in sight.
TEST_F(DbEditWindow, GridHeadingsStandWhole) {
    frmDbEdit& f = open();
    f.SSTabDB->setTab(5);
    QCoreApplication::processEvents();
    for (DBGrid* g : {f.DBGrid1, f.DBGrid2, f.DBGrid3, f.DBGrid4, f.DBGrid5, f.DBGrid6}) {
        const QHeaderView* h = g->view()->horizontalHeader();
        ASSERT_GT(g->ColumnCount(), 0) << g->objectName().toStdString();
        for (int i = 0; i < g->ColumnCount(); ++i)
            EXPECT_GE(h->sectionSize(i), h->sectionSizeHint(i))
                << g->objectName().toStdString() << " " << g->model()->fieldName(i).toStdString();
    }
    double tre = 0;
    for (int i = 0; i < 3; ++i) tre += columnTwips(*f.DBGrid5, i);
    EXPECT_NEAR(tre, 6500, 15);
}

// Each tab as the user sees it, grabbed to a picture for the eye.
TEST_F(DbEditWindow, EveryTabDrawsItsControls) {
    frmDbEdit& f = open();
    // The code help and a listing shown, as after a user's clicks.
    f.Text19->setText("Italia");
    f.cmdHelpCod->click();
    f.Text31->setText("Italia");
    f.cmdHpCodFE->click();
    f.cmdZeFE->click();
    for (int tab = 0; tab < 6; ++tab) {
        f.SSTabDB->setTab(tab);
        QCoreApplication::processEvents();
        const QImage shot = f.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        keepShot(shot, QString("frmDbEdit_tab%1.png").arg(tab));
        // Every control of the tab lies inside its page.
        QWidget* page = f.SSTabDB->page(tab);
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName().isEmpty()) continue;
            EXPECT_TRUE(page->rect().contains(w->geometry())) << tab << " " << w->objectName().toStdString();
        }
    }
}

}  // namespace

namespace {

// A user's round: "Db Ed&ita" from the Selvane menu, a city with a new
// nation and the codes offered, a summer-time row for its code, the code's
// history listed, then the city deleted with its nation, the main window
// following.
TEST_F(DbEditWindow, FromTheMenuANewNationIsAddedListedAndDeletedAgain) {
    frmMainSelvane& main = openMain("Italia", "Roma");
    FakeUi ui;
    ui.setAutoOk(true);
    main.menuItem("mnuFilEdit")->click();
    frmDbEdit* f = forms::find<frmDbEdit>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());

    f->ChkNewNaz->setValue(vbChecked);
    f->Text19->setText("Atlantide");
    f->Text2->setText("Poseidonia");
    for (TextBox* b : {f->Text9, f->Text10, f->Text11, f->Text13, f->Text14, f->Text15}) b->setText("10");
    f->cmdHelpCod->click();
    EXPECT_EQ(f->Text21->Text(), "1");
    ui.answerMessage(vbYes);
    f->CmdAddNewCity->click();
    EXPECT_EQ(rows(db.db(), "Nazioni"), 5);

    f->SSTabDB->setTab(2);
    f->Text31->setText("Atlantide");
    f->cmdHpCodFE->click();
    EXPECT_EQ(f->Text34->Text(), "1");
    f->Text17->setText("1");
    f->Text8->setText("5");
    f->Text5->setText("2000");
    f->Text22->setText("1");
    f->Command7->click();
    f->cmdZeFE->click();
    ASSERT_EQ(f->lstZmFE->ListCount(), 1);
    EXPECT_EQ(f->lstZmFE->List(0), "001     01/05/2000    00:00     1:0");

    f->SSTabDB->setTab(1);
    f->Text29->setText("Atlantide");
    EXPECT_EQ(cityOf(f->Data1), "Poseidonia/1");
    ui.answerMessage(vbYes);
    f->CmdElimCity->click();
    EXPECT_EQ(rows(db.db(), "Nazioni"), 4);
    EXPECT_EQ(rows(db.db(), "AllCity"), 6);
    EXPECT_EQ(field(main.Data2, "Nazione"), "Italia");
    EXPECT_EQ(field(main.Data1, "City"), "Roma");
}

}  // namespace

namespace {

TEST_F(DbEditWindow, UnifiedCodesTab) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.SSTabDB->setTab(5);
    f.Text44->setText("10234");
    f.Text46->setText("7");
    f.Text39->setText("5");
    f.Text40->setText("3");
    f.Text41->setText("1980");
    f.Text42->setText("2");
    // Added, then the zoom of the empty code box gives its note.
    ui.answerMessage(vbOK);
    f.Command5->click();
    EXPECT_EQ(ui.messages().at(0).text.left(15), "codice  < 10000");
    EXPECT_DOUBLE_EQ(
        db.db().Query("SELECT wdata FROM FusiEstiveUniti WHERE TTN = 10234").at(0).at(0).toDouble(),
        dateSerial(1980, 3, 5, 2, 0));
    // An ExtraCod asks; No adds nothing.
    f.Text45->setText("10001");
    ui.answerMessage(vbNo);
    f.Command5->click();
    EXPECT_EQ(ui.messages().at(1).text, "Attenzione!\r\n\r\nExtraCod <> 0\r\n\r\nContinuo ?\r\n");
    EXPECT_EQ(rows(db.db(), "FusiEstiveUniti"), 2);
    // The zoom lists the code; 9999 keeps the list.
    f.Text37->setText("10234");
    f.Command6->click();
    ASSERT_EQ(f.List1->ListCount(), 1);
    EXPECT_EQ(f.List1->List(0), "10234 $ 0 , 007 * 05/03/1980 02:00:00 [ - 01:00:00] ");
    f.Text37->setText("9999");
    ui.answerMessage(vbOK);
    f.Command6->click();
    EXPECT_EQ(f.List1->ListCount(), 1);
    EXPECT_EQ(f.Text38->Text(), "Cod $ ExtraCod , ZZonenNummer * Data [ ZUnterschied ]");
}

// The unified tab's new row for code 10234 from 5/3/1980 2:00, typed with
// the keys and added with the mouse: a code, hour or minute that is no
// number, or a fraction of a code, is refused as the other new rows refuse
// it (never read as 0, never rounded into another code), the panel's own
// notes keep their place; the box keeps its text and takes the focus back,
// and nothing is written. A good row is written.
TEST_F(DbEditWindow, NewUnifiedRowsAreCheckedAsTheOtherNewRowsAre) {
    frmDbEdit& f = open();
    FakeUi ui;
    ui.setAutoOk(true);
    f.SSTabDB->setTab(5);
    retype(f.Text37, "10234");
    const long prima = rows(db.db(), "FusiEstiveUniti");
    const auto aggiungi = [&](TextBox* casella, const char* testo) {
        for (auto [box, text] : {std::pair{f.Text44, "10234"}, {f.Text45, ""}, {f.Text46, "7"}, {f.Text39, "5"},
                                 {f.Text40, "3"}, {f.Text41, "1980"}, {f.Text42, "2"}, {f.Text43, "0"}}) {
            retype(box, text);
            if (!*text) QTest::keyClick(box, Qt::Key_Delete);  // emptied as the user empties it
        }
        if (casella) retype(casella, testo);
        ui.clearCalls();
        clickAsUser(f.Command5);
    };
    const auto senzaNumero = [](const char* casella, const char* testo) {
        return std::string("La casella \"") + casella + "\" non contiene un numero: \"" + testo + "\".";
    };
    const auto nonIntero = [](const char* campo, const char* valore) {
        return std::string("Il codice ") + campo + " deve essere un numero intero da -2147483648 a 2147483647, non " +
               valore + ".";
    };
    struct Caso {
        TextBox* casella;
        const char* testo;
        std::string motivo;  // the start of the text
    };
    const Caso casi[] = {
        {f.Text42, "x", senzaNumero("Ora", "x")},
        {f.Text43, "x", senzaNumero("Minuti", "x")},
        {f.Text43, "75",
         "Data non valida: 5/3/1980 2:75\r\nI minuti devono essere un numero intero da 0 a 59, non 75."},
        {f.Text44, "10234.5", nonIntero("TTN", "10234,5")},
        {f.Text45, "10001.5", nonIntero("ExtraCod", "10001,5")},
        {f.Text46, "7.5", nonIntero("ZZonenNummer", "7,5")},
        {f.Text46, "99999999999", nonIntero("ZZonenNummer", "99999999999")},
        {f.Text45, "abc", senzaNumero("ExtraCod", "abc")},
        {f.Text45, "nan", senzaNumero("ExtraCod", "nan")},
        {f.Text46, "inf", senzaNumero("ZZonenNummer", "inf")},
        {f.Text46, "1e999", senzaNumero("ZZonenNummer", "1e999")},
        {f.Text44, "1e999", senzaNumero("Cod", "1e999")},
        // The panel's own notes, where they apply.
        {f.Text44, "9999", "Codice  9999 < 10000\r\n\r\nNessuna Azione\r\n"},
        {f.Text44, "abc", "Codice  abc < 10000\r\n"},
        {f.Text45, "40000", "Codice  40000 > 32767\r\n"},
        {f.Text39, "32", "Data non valida: 32/3/1980 2:0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in " + c.casella->objectName().toStdString());
        aggiungi(c.casella, c.testo);
        rifiutoDetto(ui, "Info Codici", c.motivo, c.casella, c.testo);
        EXPECT_EQ(rows(db.db(), "FusiEstiveUniti"), prima);
        if (&c == casi) keepShot(f.grab(), "geodb_frmDbEdit_riga_unificata_rifiutata.png");
    }

    // The row as typed is written, and the zoom lists it.
    aggiungi(nullptr, "");
    EXPECT_TRUE(ui.messages().empty()) << ui.last().text.toStdString();
    const auto r = db.db().Query("SELECT TTN, TTV, ZZo, wdata FROM FusiEstiveUniti WHERE TTN = 10234");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][1].toInt(), 0);
    EXPECT_EQ(r[0][2].toInt(), 7);
    EXPECT_DOUBLE_EQ(r[0][3].toDouble(), dateSerial(1980, 3, 5, 2, 0));
    ASSERT_EQ(f.List1->ListCount(), 1);
}

TEST_F(DbEditWindow, CopyTab) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.SSTabDB->setTab(4);
    EXPECT_TRUE(f.Option3->Value());
    EXPECT_EQ(f.Label8->Caption(), "Aggiunge alla tabella una Copia di tutte le righe  cFusi (from)\r\nsostituendovi   cFusi (nuova Copia)");
    EXPECT_FALSE(f.Frame8->Visible());
    f.Option4->setValue(true);
    f.Option3->setValue(true);
    EXPECT_EQ(f.Label19->Caption(), "Add to table a copy of all rows   cFusi (from)\r\nwith your new    cFusi (new Copy)");
    EXPECT_EQ(f.Frame10->Caption(), "cFusi (nuova Copia)");
    // The locator.
    typeText(f.Text3, "05");
    EXPECT_EQ(f.Frame7->Caption(), "cFusi (from) - Assente 05");
    EXPECT_EQ(field(f.Data3, "cFusi"), "5");
    f.Text3->setText("5");
    EXPECT_EQ(f.Frame7->Caption(), "cFusi (from)");
    // The copy, with its completion box for Fusi only.
    f.Text26->setText("9");
    ui.answerMessage(vbOK);
    f.Command3->click();
    EXPECT_EQ(ui.messages().at(0).title, "Selvane - Copia Fusi");
    EXPECT_EQ(db.db().Query("SELECT COUNT(*) FROM Fusi WHERE cFusi = 9").at(0).at(0).toInt(), 1);
    EXPECT_EQ(field(f.Data3, "cFusi"), "5");
    f.Option4->setValue(true);
    EXPECT_EQ(f.Label8->Caption(), "Aggiunge alla tabella una Copia di tutte le righe  cEst (from)\r\nsostituendovi   cEst (nuova Copia)");
    f.Text4->setText("380");
    f.Command3->click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(db.db().Query("SELECT COUNT(*) FROM Estive WHERE cEst = 9").at(0).at(0).toInt(), 2);
    // Source and target the same: box B, nothing written.
    f.Text26->setText("380");
    ui.answerMessage(vbOK);
    f.Command3->click();
    EXPECT_EQ(ui.messages().at(1).text.left(31), "cEst (nuova Copia) non valido !");
    EXPECT_EQ(rows(db.db(), "Estive"), 7);
    // A new code with a fraction is refused, not rounded into another code:
    // the box keeps it and the focus, nothing written.
    retype(f.Text26, "9.5");
    ui.answerMessage(vbOK);
    clickAsUser(f.Command3);
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[2].title, "Selvane - Copia Estive");
    EXPECT_EQ(ui.messages()[2].text,
              "Il codice cEst (nuova Copia) deve essere un numero intero da -2147483648 a 2147483647, non 9,5.");
    EXPECT_EQ(f.Text26->Text(), "9.5");
    EXPECT_EQ(focusedControl(), "Text26");
    EXPECT_EQ(rows(db.db(), "Estive"), 7);
}

TEST_F(DbEditWindow, SingleRowsTabAndTheMainWindow) {
    frmMainSelvane& main = openMain("Italia", "Roma");
    FakeUi ui;
    ui.setAutoOk(true);
    frmDbEdit& f = open();
    f.SSTabDB->setTab(3);
    typeText(f.Text35, "380");
    EXPECT_EQ(f.Frame4->Caption(), "cEst");
    f.Data4->Recordset().MoveNext();  // 380, 28/9/1980
    // The main window elsewhere: "Aggiorna DB" brings it back to Roma.
    main.Data1->Recordset().Seek(">=", 578, "Oslo");
    ui.answerMessage(vbNo);
    f.Command4->click();
    EXPECT_TRUE(ui.messages().at(0).text.startsWith("Elimino la riga  380\r\nDa 28/9/1980 Alle 3:0"));
    EXPECT_EQ(rows(db.db(), "Estive"), 5);
    EXPECT_EQ(field(main.Data1, "City"), "Oslo");
    ui.answerMessage(vbYes);
    f.Command4->click();
    EXPECT_EQ(rows(db.db(), "Estive"), 4);
    EXPECT_EQ(db.db().Query("SELECT COUNT(*) FROM Estive WHERE cEst = 380").at(0).at(0).toInt(), 1);
    EXPECT_EQ(field(f.Data4, "Mese"), "4");
    EXPECT_EQ(field(main.Data1, "City"), "Roma");
    // The unified row: deleted, the main window left alone.
    main.Data1->Recordset().Seek(">=", 578, "Oslo");
    typeText(f.Text47, "10001");
    EXPECT_EQ(f.Frame13->Caption(), "cod TTN");
    ui.answerMessage(vbYes);
    f.Command8->click();
    EXPECT_EQ(rows(db.db(), "FusiEstiveUniti"), 0);
    EXPECT_EQ(field(main.Data1, "City"), "Oslo");
    // Nothing current: nothing deleted.
    f.Command8->click();
    EXPECT_EQ(ui.messages().back().title, "Selvane - Elimina Codice TTN (Zone Orarie) ");
}

TEST_F(DbEditWindow, CityListsByCode) {
    frmDbEdit& f = open();
    FakeUi ui;
    f.Text19->setText("Italia");
    f.cmdHelpCod->click();
    f.Combo6->setText("5");
    f.cmdZoomF->click();
    ASSERT_EQ(f.lstZoom->ListCount(), 2);
    EXPECT_TRUE(f.lstZoom->List(0).startsWith("Milano"));
    EXPECT_TRUE(f.lstZoom->List(1).startsWith("Roma"));
    EXPECT_TRUE(f.lstZoom->List(1).endsWith("5  380"));
    EXPECT_EQ(f.cmbMaxMin->ListCount(), 5);
    EXPECT_EQ(f.cmbMaxMin->ListIndex(), 0);
    EXPECT_EQ(f.Label22->Caption(), "2");
    EXPECT_TRUE(f.lstZoom->Visible());
    f.Combo7->setListIndex(1);
    f.cmdZoomE->click();
    EXPECT_EQ(f.lstZoom->ListCount(), 1);
    EXPECT_EQ(f.lstZoom->List(0).left(6), "Padova");
    // A code that is none of the nation's: the list stays, a note says why.
    f.Combo6->setText("77");
    ui.answerMessage(vbOK);
    f.cmdZoomF->click();
    EXPECT_EQ(ui.messages().at(0).title, "Info Codici");
    EXPECT_EQ(f.lstZoom->ListCount(), 1);
    // A new nation hides the lists again.
    f.ChkNewNaz->setValue(vbChecked);
    EXPECT_FALSE(f.lstZoom->Visible());
    EXPECT_EQ(f.Label22->Caption(), "");
}

}  // namespace
