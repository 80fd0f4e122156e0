// The editable grids of the two import windows, driven with real clicks and
// keys: another copy of the program (a second process) deletes the chart
// whose row is clicked, and cells are typed with values that the program
// cannot take.
#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "1_calc/Numbers.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/ArchivioTemi.h"
#include "3_shared/ControlloCelle.h"
#include "7_archives/ArchiviFixture.h"
#include "7_archives/frmImpTSelvane.h"
#include "7_archives/frmImpTnVek.h"
#include "fixtures/ChildMode.h"
#include "fixtures/DbHolder.h"
#include "fixtures/FakeUi.h"
#include "fixtures/GridShown.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// A real click on a cell of a grid, then the events it leaves.
void clickCell(DBGrid* g, int row, int col) {
    QTableView* v = g->view();
    v->scrollTo(v->model()->index(row, col));
    const QPoint at = v->visualRect(v->model()->index(row, col)).center();
    QApplication::setActiveWindow(v->window());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// A key pressed on whatever has the focus, then the events it leaves.
void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

// Text typed key by key into whatever has the focus (the first key opens
// the cell editor, which takes the focus and the keys that follow).
void typeKeys(const QString& text) {
    for (QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCoreApplication::processEvents();
    }
}

// The Nome, trimmed, of a grid row as the grid shows it.
std::string nomeInRiga(const DBGrid* g, int row) {
    return row < 0 ? "<none>" : g->model()->index(row, 0).data().toString().trimmed().toStdString();
}

// What the grid shows as its current chart, four ways: the source's current
// row, the record selector's marker, the highlighted row, the current cell.
struct RigaCorrente {
    std::string sorgente, marcatore, evidenziata, cella;
};
RigaCorrente rigaCorrente(const DBGrid* g) {
    RigaCorrente r;
    r.sorgente = nomeInRiga(g, gridRow(*g));
    r.marcatore = nomeInRiga(g, g->model()->markerRow);
    const QModelIndexList rows = g->view()->selectionModel()->selectedRows();
    r.evidenziata = rows.size() == 1 ? nomeInRiga(g, rows[0].row()) : "<" + std::to_string(rows.size()) + " rows>";
    r.cella = nomeInRiga(g, g->view()->currentIndex().row());
    return r;
}

std::string commentoDi(DbHolder& altra, const std::string& nome) {
    const auto a = altra.run("SELECT Cmto FROM Amici WHERE rtrim(Nome) = '" + nome + "'");
    return a.rows.empty() ? "<gone>" : a.rows[0];
}

// Another copy of the program deletes a chart as its user does: the Selvane
// import window on the archive, the name typed in the search box, "Elimina
// Tema", OK.
ORVANDI_CHILD(eliminaTema, [](const QStringList& a) {
    avvio.PercorsoDB = a.at(0);
    FakeUi fake;
    fake.answerMessage(vbOK);
    frmImpTSelvane& w = forms::get<frmImpTSelvane>();
    w.Text1->setText(a.at(1));
    w.cmdElimina->click();
    Unload(w);
    return fake.pendingAnswers() == 0 ? 0 : 1;
});

void eliminaInAltraCopia(const std::string& db, const QString& nome) {
    QProcess copia;
    startChild(copia, "eliminaTema", {QString::fromStdString(db), nome});
    ASSERT_TRUE(copia.waitForFinished(30000));
    ASSERT_EQ(copia.exitCode(), 0);
}

class GriglieArchivio : public ArchiviTest {
protected:
    void SetUp() override {
        ArchiviTest::SetUp();
        archivio("Amici");
        amici();
    }
    // Four charts, each with its comment.
    void amici() {
        Recordset rs = f.db().OpenRecordset("Amici");
        for (const char* nome : {"Anna", "Bruno", "Carla", "Dario"})
            ScriviTemaInArchivio(rs, temaProva(nome, 10, 0, std::string("nota di ") + nome), true, false);
    }
};

// Copy A clicks Anna; copy B deletes Bruno; copy A clicks Bruno's row. The
// vanished row is told, and the grid stays on one chart: its source, its
// marker, its highlight and its current cell. A comment typed next (Right to
// Cmto, the text, Down) lands in that chart and nowhere else. Both import
// windows share the grid.
template <typename Finestra>
void rigaSparitaSottoIlClic(const std::string& db, const char* foto) {
    FakeUi fake;
    fake.setAutoOk(true);
    Finestra& w = forms::get<Finestra>();
    w.Show();
    clickAsUser(w.Command1);  // "Griglia Editabile" on
    ASSERT_TRUE(w.DBGrid1->model()->allowUpdate);
    clickCell(w.DBGrid1, 0, 0);
    ASSERT_EQ(nomeInRiga(w.DBGrid1, gridRow(*w.DBGrid1)), "Anna");

    DbHolder altraCopia(db);
    eliminaInAltraCopia(db, "Bruno");
    ASSERT_EQ(commentoDi(altraCopia, "Bruno"), "<gone>");
    ASSERT_EQ(nomeInRiga(w.DBGrid1, 1), "Bruno");  // still shown: the grid has not read its rows again
    clickCell(w.DBGrid1, 1, 0);

    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, w.Caption());
    EXPECT_TRUE(fake.last().text.contains("eliminata da un altro programma")) << fake.last().text.toStdString();
    const RigaCorrente r = rigaCorrente(w.DBGrid1);
    EXPECT_EQ(r.sorgente, "Anna");
    EXPECT_EQ(r.marcatore, r.sorgente);
    EXPECT_EQ(r.evidenziata, r.sorgente);
    EXPECT_EQ(r.cella, r.sorgente);
    EXPECT_EQ(nomeInRiga(w.DBGrid1, 1), "Carla");  // the table as it stands
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  3");
    fotografa(w, foto);

    for (int i = 0; i < 9; ++i) press(Qt::Key_Right);
    ASSERT_EQ(w.DBGrid1->model()->fieldName(w.DBGrid1->Col()), "Cmto");
    typeKeys("scritta qui");
    press(Qt::Key_Down);
    EXPECT_EQ(commentoDi(altraCopia, "Anna"), "scritta qui");
    EXPECT_EQ(commentoDi(altraCopia, "Carla"), "nota di Carla");
    EXPECT_EQ(commentoDi(altraCopia, "Dario"), "nota di Dario");
    EXPECT_EQ(fake.messages().size(), 1u);

    // Carla's comment being typed when the other copy deletes her: Enter
    // tells it, writes nothing, and the grid shows the table as it stands.
    ASSERT_EQ(rigaCorrente(w.DBGrid1).sorgente, "Carla");
    typeKeys("per Carla");
    eliminaInAltraCopia(db, "Carla");
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_TRUE(fake.last().text.contains("non è stato salvato")) << fake.last().text.toStdString();
    EXPECT_EQ(commentoDi(altraCopia, "Dario"), "nota di Dario");
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  2");
    Unload(w);
}

TEST_F(GriglieArchivio, ARowDeletedByAnotherCopyUnderTheClickIsToldAndTheGridStaysOnOneChart) {
    {
        SCOPED_TRACE("frmImpTSelvane");
        rigaSparitaSottoIlClic<frmImpTSelvane>(f.path(), "frmImpTSelvane_riga_sparita");
    }
    // The four charts again, for the Vek import window.
    f.db().Execute("DELETE FROM Amici");
    amici();
    {
        SCOPED_TRACE("frmImpTnVek");
        rigaSparitaSottoIlClic<frmImpTnVek>(f.path(), "frmImpTnVek_riga_sparita");
    }
}

// A cell of Anna's row typed with the keys and Enter: the messages it
// brings. The editor that opens again after a refusal is left with Esc.
struct EsitoCella {
    std::vector<UiCall> messaggi;
    QString riaperta;  // the text of the editor open again, "<none>"
};
template <typename Finestra>
EsitoCella scriviCella(Finestra& w, FakeUi& fake, int col, const QString& testo, const char* foto = nullptr) {
    fake.clearCalls();
    clickCell(w.DBGrid1, 0, col);
    press(Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    typeKeys(testo);
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EsitoCella e{fake.messages(), QStringLiteral("<none>")};
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        e.riaperta = editor->text();
        if (foto) fotografa(w, foto);
        press(Qt::Key_Escape);
    }
    return e;
}

std::string rigaDi(DbHolder& altra, const std::string& nome) {
    const auto a = altra.run("SELECT Day, OraL, Lon, Lat, Fuso, Estiva FROM Amici WHERE rtrim(Nome) = '" + nome + "'");
    return a.rows.empty() ? "<gone>" : a.rows[0];
}

}  // namespace

// Every number of an archive row typed in the grid passes the check of the
// box it stands for in the data-entry windows, and is refused with the same
// words, under the window's title; nothing is written, and the editor opens
// again on the cell with the text typed. What passes is written.
TEST_F(GriglieArchivio, TypedCellsPassTheChecksOfTheDataEntryWindows) {
    FakeUi fake;
    fake.setAutoOk(true);
    DbHolder altraCopia(f.path());
    const std::string prima = rigaDi(altraCopia, "Anna");
    frmImpTSelvane& w = forms::get<frmImpTSelvane>();
    w.Show();
    clickAsUser(w.Command1);
    struct Caso {
        int col;  // Day 3, OraL 4, Lon 5, Lat 6, Fuso 7, Estiva 8
        const char* testo;
        const char* motivo;  // "" when it is written
    };
    const Caso casi[] = {
        {3, "9999999", "L'anno 22666 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
        {3, "-1000000", "L'anno -7449 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
        {3, "abc", "La casella \"Day\" non contiene un numero: \"abc\"."},
        {3, "", "La casella \"Day\" non contiene un numero: \"\"."},
        {4, "25", "L'ora deve essere un numero intero da 0 a 23, non 25."},
        {4, "-0,5", "L'ora deve essere un numero intero da 0 a 23, non -0,5."},
        {5, "15", "La longitudine deve essere da -12 a 12 ore"},
        {6, "95,5", "La latitudine deve essere da -90 a 90 gradi (Sud negativo), non 95,5."},
        {7, "-15", "Il fuso deve essere da -14 a 14 ore"},
        {8, "30", "L'ora estiva deve essere da 0 a 25 ore, non 30."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in column " + std::to_string(c.col));
        const char* foto = &c == casi ? "frmImpTSelvane_cella_rifiutata" : nullptr;
        const EsitoCella e = scriviCella(w, fake, c.col, QString::fromUtf8(c.testo), foto);
        ASSERT_EQ(e.messaggi.size(), 1u);
        EXPECT_EQ(e.messaggi[0].title, w.Caption());
        EXPECT_TRUE(e.messaggi[0].text.startsWith(QString::fromUtf8(c.motivo))) << e.messaggi[0].text.toStdString();
        EXPECT_TRUE(e.messaggi[0].text.endsWith(QString::fromUtf8(CellaNonSalvata)));
        EXPECT_EQ(e.riaperta, QString::fromUtf8(c.testo));
        EXPECT_EQ(rigaDi(altraCopia, "Anna"), prima);
    }
    // The ends of the ranges are taken.
    for (const Caso& c : {Caso{3, "2451545,5", ""}, Caso{4, "23,75", ""}, Caso{5, "-12", ""}, Caso{6, "-90", ""},
                          Caso{7, "14", ""}, Caso{8, "25", ""}}) {
        SCOPED_TRACE(c.testo);
        const EsitoCella e = scriviCella(w, fake, c.col, QString::fromUtf8(c.testo));
        EXPECT_TRUE(e.messaggi.empty()) << e.messaggi.at(0).text.toStdString();
        EXPECT_EQ(e.riaperta, "<none>");
    }
    EXPECT_EQ(rigaDi(altraCopia, "Anna"), "2451545.5|23.75|-12.0|-90.0|14.0|25.0");
    // "Importa" takes what the grid wrote: 1/1/2000 in the Selvane chart.
    clickCell(w.DBGrid1, 0, 0);
    clickAsUser(w.cmdImporta);
    EXPECT_EQ(avvio.TemaPrincipale.Day, 2451545.5);

    // The Vek import window refuses the same way.
    frmImpTnVek& v = forms::get<frmImpTnVek>();
    v.Show();
    clickAsUser(v.Command1);
    const EsitoCella e = scriviCella(v, fake, 3, QStringLiteral("9999999"));
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0].title, "Vek - Importa Temi da Archivio");
    EXPECT_TRUE(e.messaggi[0].text.startsWith(QString::fromUtf8("L'anno 22666"))) << e.messaggi[0].text.toStdString();
    EXPECT_EQ(rigaDi(altraCopia, "Anna"), "2451545.5|23.75|-12.0|-90.0|14.0|25.0");
}
