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
#include <type_traits>

#include "1_calc/Numbers.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/ArchivioTemi.h"
#include "3_shared/ControlloCelle.h"
#include "7_archives/ArchiviFixture.h"
#include "7_archives/frmImpTSelvane.h"
#include "7_archives/frmImpTnVek.h"
#include "7_archives/frmSalvoVek.h"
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

// A key pressed on whatever has the focus, then the events it leaves (a
// cell that Enter writes is written from a queued call, and what its
// refusal leaves waits for the loop after that).
void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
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

// Another copy of the program saves a new chart as its user does: the Vek
// save window on the first archive, "Salva Tema". SQLite gives the new row
// the rowid after the highest in the table: that of a row deleted last.
ORVANDI_CHILD(salvaTema, [](const QStringList& a) {
    avvio.PercorsoDB = a.at(0);
    FakeUi fake;
    vek.TemaAstrolog = temaProva(a.at(1).toStdString(), 10, 0, a.at(2).toStdString());
    frmSalvoVek& w = forms::get<frmSalvoVek>();
    w.cmdSalva->click();
    return vek.TemaSalvato && fake.messages().empty() ? 0 : 1;
});

void inAltraCopia(const char* modo, const QStringList& argomenti) {
    QProcess copia;
    startChild(copia, modo, argomenti);
    ASSERT_TRUE(copia.waitForFinished(30000));
    ASSERT_EQ(copia.exitCode(), 0) << modo;
}

void eliminaInAltraCopia(const std::string& db, const QString& nome) {
    inAltraCopia("eliminaTema", {QString::fromStdString(db), nome});
}

void salvaInAltraCopia(const std::string& db, const QString& nome, const QString& commento) {
    inAltraCopia("salvaTema", {QString::fromStdString(db), nome, commento});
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
    // Runs `prova` in each import window, the Selvane one then the Vek one,
    // with the four charts written afresh after each:
    // prova(std::type_identity<Finestra>{}, "frmImpTSelvane").
    template <typename Prova>
    void inEntrambeLeFinestre(Prova&& prova) {
        {
            SCOPED_TRACE("frmImpTSelvane");
            prova(std::type_identity<frmImpTSelvane>{}, std::string("frmImpTSelvane"));
        }
        f.db().Execute("DELETE FROM Amici");
        amici();
        {
            SCOPED_TRACE("frmImpTnVek");
            prova(std::type_identity<frmImpTnVek>{}, std::string("frmImpTnVek"));
        }
        f.db().Execute("DELETE FROM Amici");
        amici();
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
    inEntrambeLeFinestre([&](auto finestra, const std::string& nome) {
        using Finestra = typename decltype(finestra)::type;
        rigaSparitaSottoIlClic<Finestra>(f.path(), (nome + "_riga_sparita").c_str());
    });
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

// The text of the cell editor that has the focus; "<none>" without one.
QString editorAperto() {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor ? editor->text() : QStringLiteral("<none>");
}

// The grid row that shows a chart; -1 when none does.
int rigaDiNome(const DBGrid* g, const std::string& nome) {
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (nomeInRiga(g, r) == nome) return r;
    return -1;
}

int colonnaCmto(const DBGrid* g) {
    for (int c = 0; c < g->ColumnCount(); ++c)
        if (g->model()->fieldName(c) == "Cmto") return c;
    return -1;
}

// A comment typed as the user types it: a click on the chart's Cmto cell,
// then the keys (the first opens the cell editor); Enter is left to the
// caller.
void digitaCommento(DBGrid* g, const std::string& nome, const QString& testo) {
    ASSERT_GE(rigaDiNome(g, nome), 0) << nome;
    clickCell(g, rigaDiNome(g, nome), colonnaCmto(g));
    typeKeys(testo);
    ASSERT_EQ(editorAperto(), testo);
}

// The rowid under which the file holds a chart, as the other copy reads it.
std::string rowidDi(DbHolder& altra, const std::string& nome) {
    const auto a = altra.run("SELECT rowid FROM Amici WHERE rtrim(Nome) = '" + nome + "'");
    return a.rows.empty() ? "<gone>" : a.rows[0];
}

// The chart the Vek window computed and shows beside the grid (its name
// and its comment box); nothing for the Selvane window, which shows none.
template <typename Finestra>
std::string temaMostrato(Finestra& w) {
    if constexpr (std::is_same_v<Finestra, frmImpTnVek>)
        return vek.TemaX.Nome.trimmed() + "|" + w.txtCmto->Text().toStdString();
    else
        return "";
}
template <typename Finestra>
std::string temaMostratoAtteso(const std::string& nome) {
    return std::is_same_v<Finestra, frmImpTnVek> ? nome + "|nota di " + nome : "";
}

// The chart that "Importa" put where the window puts it.
template <typename Finestra>
std::string temaImportato() {
    if constexpr (std::is_same_v<Finestra, frmImpTnVek>)
        return vek.Tema.Nome.trimmed();
    else
        return avvio.TemaPrincipale.Nome.trimmed();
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
        int col;  // Nome 0, Day 3, OraL 4, Lon 5, Lat 6, Fuso 7, Estiva 8
        const char* testo;
        const char* motivo;  // "" when it is written
    };
    const Caso casi[] = {
        {3, "9999999", "L'anno 22666 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
        {3, "-1000000", "L'anno -7449 è fuori dagli anni che il programma calcola, da -4712 a 9999."},
        {3, "abc", "La casella \"Day\" non contiene un numero: \"abc\"."},
        {3, "", "La casella \"Day\" non contiene un numero: \"\"."},
        {3, "nan", "La casella \"Day\" non contiene un numero: \"nan\"."},
        {3, "1e999", "La casella \"Day\" non contiene un numero: \"1e999\"."},
        // OraL is decimal hours: 23,75 is 23:45.
        {4, "25", "L'ora deve essere un numero da 0 a meno di 24, in ore decimali (23,5 sono le 23:30), non 25."},
        {4, "25,5", "L'ora deve essere un numero da 0 a meno di 24, in ore decimali (23,5 sono le 23:30), non 25,5."},
        {4, "-0,5", "L'ora deve essere un numero da 0 a meno di 24, in ore decimali (23,5 sono le 23:30), non -0,5."},
        {4, "inf", "La casella \"OraL\" non contiene un numero: \"inf\"."},
        {0, "", "Il Nome non può essere vuoto"},
        {0, "   ", "Il Nome non può essere vuoto"},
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

namespace {

// After an edit refused because another copy deleted the row: where the
// grid stands and what every command then acts on.
template <typename Finestra>
void modificaDiRigaEliminata(const std::string& db, FakeUi& fake, DbHolder& altraCopia, const char* eliminato,
                             const char* vicino, const char* foto) {
    fake.clearCalls();
    Finestra& w = forms::get<Finestra>();
    w.Show();
    clickAsUser(w.Command1);  // "Griglia Editabile" on
    digitaCommento(w.DBGrid1, eliminato, QStringLiteral("per lui"));
    eliminaInAltraCopia(db, QString::fromUtf8(eliminato));
    press(Qt::Key_Return);

    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, w.Caption());
    for (const char* detto : {"Il record è stato eliminato", "sulla riga più vicina", "non è stato salvato"})
        EXPECT_TRUE(fake.last().text.contains(QString::fromUtf8(detto))) << fake.last().text.toStdString();
    EXPECT_EQ(editorAperto(), "<none>");
    EXPECT_EQ(altraCopia.run("SELECT count(*) FROM Amici WHERE rtrim(Cmto) = 'per lui'").rows.at(0), "0");
    const RigaCorrente r = rigaCorrente(w.DBGrid1);
    EXPECT_EQ(r.sorgente, vicino);
    EXPECT_EQ(r.marcatore, vicino);
    EXPECT_EQ(r.evidenziata, vicino);
    EXPECT_EQ(r.cella, vicino);
    EXPECT_EQ(temaMostrato(w), temaMostratoAtteso<Finestra>(vicino));
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  3");
    if (foto) fotografa(w, foto);

    // Every command acts on the chart the grid now stands on.
    fake.clearCalls();
    fake.answerMessage(vbCancel);
    clickAsUser(w.cmdElimina);
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.last().text.startsWith(QString::fromUtf8(vicino))) << fake.last().text.toStdString();
    EXPECT_TRUE(fake.last().text.contains(QString::fromUtf8("Sarà Eliminato")));
    if constexpr (std::is_same_v<Finestra, frmImpTnVek>) {
        w.cmbCambiaA->setListIndex(1);  // "Parenti"
        fake.answerMessage(vbNo);
        clickAsUser(w.cmdCambiaA);
        ASSERT_EQ(fake.messages().size(), 2u);
        EXPECT_EQ(fake.last().title, "Vek - Trasferimenti Tn");
        EXPECT_TRUE(fake.last().text.startsWith(QString::fromUtf8(vicino))) << fake.last().text.toStdString();
    }
    clickAsUser(w.cmdImporta);
    EXPECT_EQ(temaImportato<Finestra>(), vicino);
    EXPECT_FALSE(forms::isLoaded<Finestra>());
}

}  // namespace

// Copy A has "Griglia Editabile" on and types a comment into a chart's row;
// copy B (a second process) deletes that chart; A presses Enter. The
// refusal is told, nothing is written, and the grid's source, its marker,
// highlight and current cell, the Vek preview and every command (delete,
// move, import) stand on the nearest chart: the one before it, or the next
// for the first.
TEST_F(GriglieArchivio, AnEditRefusedBecauseAnotherCopyDeletedTheRowLeavesEverythingOnTheNearestChart) {
    archivio("Parenti");
    DbHolder altraCopia(f.path());
    FakeUi fake;
    fake.setAutoOk(true);
    struct Caso {
        const char* eliminato;
        const char* vicino;
    };
    for (const Caso& c : {Caso{"Bruno", "Anna"}, Caso{"Anna", "Bruno"}, Caso{"Dario", "Carla"}}) {
        SCOPED_TRACE(c.eliminato);
        inEntrambeLeFinestre([&](auto finestra, const std::string& nome) {
            using Finestra = typename decltype(finestra)::type;
            const std::string foto = nome + "_riga_vicina";
            modificaDiRigaEliminata<Finestra>(f.path(), fake, altraCopia, c.eliminato, c.vicino,
                                              std::string(c.eliminato) == "Bruno" ? foto.c_str() : nullptr);
        });
    }
}

namespace {

// A command pressed on a chart that another copy deleted while the window
// showed it, with no edit in between.
template <typename Finestra>
void comandiSuRigaEliminata(Database& file, const std::string& db, FakeUi& fake, const char* foto) {
    fake.clearCalls();
    const std::string primaDiImportare = temaImportato<Finestra>();
    Finestra& w = forms::get<Finestra>();
    w.Show();
    clickCell(w.DBGrid1, rigaDiNome(w.DBGrid1, "Bruno"), 0);
    ASSERT_EQ(temaMostrato(w), temaMostratoAtteso<Finestra>("Bruno"));

    // "Elimina Tema": told, nothing asked, nothing deleted; the nearest chart.
    eliminaInAltraCopia(db, "Bruno");
    clickAsUser(w.cmdElimina);
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, w.Caption());
    EXPECT_EQ(fake.last().text, DBGrid::VanishedRowText(true));
    EXPECT_EQ(nomiIn(file, "Amici"), (std::vector<std::string>{"Anna", "Carla", "Dario"}));
    EXPECT_EQ(rigaCorrente(w.DBGrid1).sorgente, "Anna");
    EXPECT_EQ(rigaCorrente(w.DBGrid1).evidenziata, "Anna");
    EXPECT_EQ(temaMostrato(w), temaMostratoAtteso<Finestra>("Anna"));
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  3");
    if (foto) fotografa(w, foto);

    // "Importa": told, nothing imported, the window still open; pressed
    // again, the chart the grid now stands on is imported.
    eliminaInAltraCopia(db, "Anna");
    clickAsUser(w.cmdImporta);
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.last().text, DBGrid::VanishedRowText(true));
    EXPECT_EQ(temaImportato<Finestra>(), primaDiImportare);
    ASSERT_TRUE(forms::isLoaded<Finestra>());
    EXPECT_EQ(rigaCorrente(w.DBGrid1).sorgente, "Carla");
    EXPECT_EQ(temaMostrato(w), temaMostratoAtteso<Finestra>("Carla"));
    clickAsUser(w.cmdImporta);
    EXPECT_EQ(temaImportato<Finestra>(), "Carla");
    EXPECT_EQ(fake.messages().size(), 2u);
}

}  // namespace

// Another copy deletes the chart the window shows; "Elimina Tema" and
// "Importa" then never act on it, nor answer "Archivio vuoto.": the grid
// goes to the nearest chart and says so.
TEST_F(GriglieArchivio, CommandsOnAChartAnotherCopyDeletedGoToTheNearestChartAndSaySo) {
    FakeUi fake;
    fake.setAutoOk(true);
    inEntrambeLeFinestre([&](auto finestra, const std::string& nome) {
        using Finestra = typename decltype(finestra)::type;
        comandiSuRigaEliminata<Finestra>(f.db(), f.path(), fake, (nome + "_comando_su_riga_eliminata").c_str());
    });
}

namespace {

// The ways a cell editor is left.
enum class Uscita { Invio, Esc, ClicSuAltraRiga, ClicSuAltraCella, Tab, Esci };

// A comment typed for Anna while another copy rewrites hers: the refusal
// keeps the text in the cell; then the editor is left one way.
template <typename Finestra>
void testoTenutoLasciato(FakeUi& fake, DbHolder& altraCopia, Uscita uscita, const std::string& atteso,
                         const char* foto) {
    ASSERT_TRUE(altraCopia.run("UPDATE Amici SET Cmto = 'nota di Anna' WHERE rtrim(Nome) = 'Anna'").ok);
    fake.clearCalls();
    Finestra& w = forms::get<Finestra>();
    w.Show();
    clickAsUser(w.Command1);
    digitaCommento(w.DBGrid1, "Anna", QStringLiteral("mia nota"));
    ASSERT_TRUE(altraCopia.run("UPDATE Amici SET Cmto = 'dell''altra copia' WHERE rtrim(Nome) = 'Anna'").ok);
    press(Qt::Key_Return);
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.last().text.contains("modificato da un altro programma")) << fake.last().text.toStdString();
    EXPECT_TRUE(fake.last().text.contains("Ora nel campo Cmto: \"dell'altra copia\""));
    ASSERT_EQ(editorAperto(), "mia nota");
    if (foto) fotografa(w, foto);

    DBGrid* g = w.DBGrid1;
    switch (uscita) {
    case Uscita::Invio: press(Qt::Key_Return); break;
    case Uscita::Esc: press(Qt::Key_Escape); break;
    case Uscita::ClicSuAltraRiga: clickCell(g, rigaDiNome(g, "Carla"), 0); break;
    case Uscita::ClicSuAltraCella: clickCell(g, rigaDiNome(g, "Anna"), 0); break;
    case Uscita::Tab: press(Qt::Key_Tab); break;
    case Uscita::Esci: clickAsUser(w.Command3); break;
    }
    EXPECT_EQ(commentoDi(altraCopia, "Anna"), atteso);
    EXPECT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(editorAperto(), "<none>");
    // Enter and Esc stay in the cell: they press neither "Importa" nor "Esci".
    if (uscita == Uscita::Esci) {
        EXPECT_FALSE(forms::isLoaded<Finestra>());
        return;
    }
    ASSERT_TRUE(forms::isLoaded<Finestra>());
    EXPECT_EQ(g->model()->index(rigaDiNome(g, "Anna"), colonnaCmto(g)).data().toString().toStdString(), atteso);
    Unload(w);
}

}  // namespace

// The text kept in a cell after another copy changed the row is written
// only when the user confirms it with Enter: Esc, a click on another row
// or cell, Tab and closing the window leave the other copy's comment as it
// is. Both import windows share the grid.
TEST_F(GriglieArchivio, TextKeptAfterARefusalIsWrittenOnlyByEnter) {
    DbHolder altraCopia(f.path());
    FakeUi fake;
    fake.setAutoOk(true);
    const struct {
        Uscita uscita;
        const char* nome;
        const char* atteso;
    } casi[] = {
        {Uscita::Invio, "Invio", "mia nota"},
        {Uscita::Esc, "Esc", "dell'altra copia"},
        {Uscita::ClicSuAltraRiga, "un clic su un'altra riga", "dell'altra copia"},
        {Uscita::ClicSuAltraCella, "un clic su un'altra cella della riga", "dell'altra copia"},
        {Uscita::Tab, "Tab", "dell'altra copia"},
        {Uscita::Esci, "Esci", "dell'altra copia"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        inEntrambeLeFinestre([&](auto finestra, const std::string& nome) {
            using Finestra = typename decltype(finestra)::type;
            const std::string foto = nome + "_testo_tenuto";
            testoTenutoLasciato<Finestra>(fake, altraCopia, c.uscita, c.atteso,
                                          c.uscita == Uscita::Invio ? foto.c_str() : nullptr);
        });
    }
}

namespace {

// Dario, the chart with the highest rowid, being commented here; another
// copy deletes him and a third saves Ugo, who takes his rowid. Enter never
// writes into Ugo: the row is told as deleted and the grid goes to the
// nearest chart. `dopoUnRifiuto`: the rowid changes hands while the text
// waits in the cell after a first refusal (the other copy had changed
// Dario's comment).
template <typename Finestra>
void rowidDatoAdAltroTema(const std::string& db, FakeUi& fake, DbHolder& altraCopia, bool dopoUnRifiuto) {
    fake.clearCalls();
    Finestra& w = forms::get<Finestra>();
    w.Show();
    clickAsUser(w.Command1);
    const std::string idDario = rowidDi(altraCopia, "Dario");
    digitaCommento(w.DBGrid1, "Dario", QStringLiteral("per Dario"));
    if (dopoUnRifiuto) {
        ASSERT_TRUE(altraCopia.run("UPDATE Amici SET Cmto = 'ritoccata' WHERE rtrim(Nome) = 'Dario'").ok);
        press(Qt::Key_Return);
        ASSERT_EQ(fake.messages().size(), 1u);
        ASSERT_TRUE(fake.last().text.contains("modificato da un altro programma"));
        ASSERT_EQ(editorAperto(), "per Dario");
    }
    eliminaInAltraCopia(db, "Dario");
    salvaInAltraCopia(db, "Ugo", "nota di Ugo");
    ASSERT_EQ(rowidDi(altraCopia, "Ugo"), idDario);  // the rowid given again
    press(Qt::Key_Return);

    ASSERT_EQ(fake.messages().size(), dopoUnRifiuto ? 2u : 1u);
    for (const char* detto : {"Il record è stato eliminato", "sulla riga più vicina", "non è stato salvato"})
        EXPECT_TRUE(fake.last().text.contains(QString::fromUtf8(detto))) << fake.last().text.toStdString();
    EXPECT_FALSE(fake.last().text.contains("modificato"));
    EXPECT_EQ(commentoDi(altraCopia, "Ugo"), "nota di Ugo");
    EXPECT_EQ(altraCopia.run("SELECT count(*) FROM Amici WHERE rtrim(Cmto) = 'per Dario'").rows.at(0), "0");
    EXPECT_EQ(editorAperto(), "<none>");
    const RigaCorrente r = rigaCorrente(w.DBGrid1);
    EXPECT_EQ(r.sorgente, "Carla");
    EXPECT_EQ(r.evidenziata, "Carla");
    EXPECT_EQ(temaMostrato(w), temaMostratoAtteso<Finestra>("Carla"));
    EXPECT_EQ(nomeInRiga(w.DBGrid1, 3), "Ugo");
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  4");
    Unload(w);
}

}  // namespace

TEST_F(GriglieArchivio, TextTypedForAChartIsNeverWrittenIntoTheChartThatTookItsRowid) {
    DbHolder altraCopia(f.path());
    FakeUi fake;
    fake.setAutoOk(true);
    for (const bool dopoUnRifiuto : {false, true}) {
        SCOPED_TRACE(dopoUnRifiuto ? "after a first refusal" : "at the first Enter");
        inEntrambeLeFinestre([&](auto finestra, const std::string&) {
            using Finestra = typename decltype(finestra)::type;
            rowidDatoAdAltroTema<Finestra>(f.path(), fake, altraCopia, dopoUnRifiuto);
        });
    }
}

namespace {

// When the other copy saves its charts: after the click on the row, before
// the first key; or with the text typed and the cell editor still open.
enum class Salvataggio { DopoIlClic, ConLEditorAperto };

// Carla's comment cell clicked and typed, Enter pressed; meanwhile another
// copy saves Aldo and Bea, who sort before her and push her row down two
// (Bea then stands where Carla stood). The comment lands in Carla, found by
// her name in the file, and in no other chart; the grid stays on Carla.
template <typename Finestra>
void inseritiPrimaDellaRiga(const std::string& db, FakeUi& fake, DbHolder& altraCopia, Salvataggio quando) {
    fake.clearCalls();
    Finestra& w = forms::get<Finestra>();
    w.Show();
    clickAsUser(w.Command1);
    DBGrid* g = w.DBGrid1;
    const std::string carla = rigaDi(altraCopia, "Carla");
    ASSERT_EQ(rigaDiNome(g, "Carla"), 2);
    clickCell(g, 2, colonnaCmto(g));
    const auto salvaPrimaDiCarla = [&] {
        salvaInAltraCopia(db, "Aldo", "nota di Aldo");
        salvaInAltraCopia(db, "Bea", "nota di Bea");
    };
    if (quando == Salvataggio::DopoIlClic) salvaPrimaDiCarla();
    typeKeys("per Carla");
    ASSERT_EQ(editorAperto(), "per Carla");
    if (quando == Salvataggio::ConLEditorAperto) salvaPrimaDiCarla();
    const std::string altriTemi = "SELECT * FROM Amici WHERE rtrim(Nome) <> 'Carla' ORDER BY rowid";
    const auto altriPrima = altraCopia.run(altriTemi).rows;
    ASSERT_EQ(altriPrima.size(), 5u);
    press(Qt::Key_Return);

    EXPECT_TRUE(fake.messages().empty()) << fake.last().text.toStdString();
    EXPECT_EQ(editorAperto(), "<none>");
    EXPECT_EQ(commentoDi(altraCopia, "Carla"), "per Carla");
    EXPECT_EQ(rigaDi(altraCopia, "Carla"), carla);
    EXPECT_EQ(altraCopia.run(altriTemi).rows, altriPrima);
    const RigaCorrente r = rigaCorrente(g);
    EXPECT_EQ(r.sorgente, "Carla");
    EXPECT_EQ(r.marcatore, "Carla");
    EXPECT_EQ(r.evidenziata, "Carla");
    EXPECT_EQ(r.cella, "Carla");
    EXPECT_EQ(rigaDiNome(g, "Carla"), 4);
    EXPECT_EQ(nomeInRiga(g, 2), "Bea");
    EXPECT_EQ(g->model()->index(4, colonnaCmto(g)).data().toString(), "per Carla");
    EXPECT_EQ(temaMostrato(w), (std::is_same_v<Finestra, frmImpTnVek> ? "Carla|per Carla" : ""));
    EXPECT_EQ(gridCaption(*g), "Amici  6");
    // The grid keeps the keyboard: the next arrow goes to the next chart.
    EXPECT_EQ(QApplication::focusWidget(), g->view());
    press(Qt::Key_Down);
    EXPECT_EQ(rigaCorrente(g).sorgente, "Dario");
    EXPECT_EQ(rigaCorrente(g).evidenziata, "Dario");
    Unload(w);
}

}  // namespace

// Another copy saves charts that sort before the row the user clicked,
// between the click and Enter: the comment typed is written into the chart
// clicked, nowhere else, and the grid's source, marker, highlight and
// current cell stay on it, two rows further down, with the keyboard. Both
// import windows share the grid.
TEST_F(GriglieArchivio, ChartsSavedAboveTheClickedRowNeverTurnTheEditToAnotherChart) {
    DbHolder altraCopia(f.path());
    FakeUi fake;
    fake.setAutoOk(true);
    const struct {
        Salvataggio quando;
        const char* nome;
    } casi[] = {
        {Salvataggio::DopoIlClic, "saved between the click and the first key"},
        {Salvataggio::ConLEditorAperto, "saved while the cell editor is open"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        inEntrambeLeFinestre([&](auto finestra, const std::string&) {
            using Finestra = typename decltype(finestra)::type;
            inseritiPrimaDellaRiga<Finestra>(f.path(), fake, altraCopia, c.quando);
        });
    }
}

namespace {

// Another copy saves a chart while this window shows the archive counted
// as `prima`; here a comment is typed into a chart's row and Enter pressed:
// nothing is told, and the caption counts the rows the write read again.
template <typename Finestra>
Finestra& commentoDopoUnAggiunta(const std::string& db, FakeUi& fake, const char* aggiunto, const char* nome,
                                 const QString& testo, const char* prima, const char* dopo) {
    Finestra& w = forms::get<Finestra>();
    w.Show();
    clickAsUser(w.Command1);
    EXPECT_EQ(gridCaption(*w.DBGrid1), prima);
    salvaInAltraCopia(db, QString::fromUtf8(aggiunto), QStringLiteral("nota"));
    digitaCommento(w.DBGrid1, nome, testo);
    press(Qt::Key_Return);
    EXPECT_TRUE(fake.messages().empty()) << fake.last().text.toStdString();
    EXPECT_EQ(gridCaption(*w.DBGrid1), dopo);
    EXPECT_EQ(rigaCorrente(w.DBGrid1).sorgente, nome);
    return w;
}

}  // namespace

// A cell written in the grid while another copy has added a chart: the
// caption counts the rows the write read again, and the Vek window's
// comment box, preview and import take the row as written, without a
// change of row.
TEST_F(GriglieArchivio, ACellWrittenShowsInTheCaptionTheCommentBoxThePreviewAndTheImport) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmImpTnVek& w = commentoDopoUnAggiunta<frmImpTnVek>(f.path(), fake, "Elena", "Anna",
                                                         QStringLiteral("nuova nota"), "Amici  4", "Amici  5");
    EXPECT_EQ(w.txtCmto->Text(), "nuova nota");
    EXPECT_EQ(vek.TemaX.Cmto, "nuova nota");
    fotografa(w, "frmImpTnVek_cella_scritta");

    // The local time: the chart is computed again.
    const TipoPosizioni prima = vek.PosCorrente;
    ASSERT_EQ(w.DBGrid1->model()->fieldName(4), "OraL");
    EXPECT_TRUE(scriviCella(w, fake, 4, QStringLiteral("11,5")).messaggi.empty());
    EXPECT_EQ(vek.TemaX.OraL, 11.5);
    EXPECT_NE(vek.PosCorrente.Corpi(2).Longitudine, prima.Corpi(2).Longitudine);  // the Moon
    clickAsUser(w.cmdImporta);
    EXPECT_EQ(vek.Tema.Nome.trimmed(), "Anna");
    EXPECT_EQ(vek.Tema.OraL, 11.5);
    EXPECT_EQ(vek.Tema.Cmto, "nuova nota");

    // The Selvane window's caption counts likewise.
    commentoDopoUnAggiunta<frmImpTSelvane>(f.path(), fake, "Fabio", "Bruno", QStringLiteral("altra nota"),
                                           "Amici  5", "Amici  6");
}
