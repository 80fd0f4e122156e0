// The Vek import window offscreen: opening on the natal chart's name, the
// row change computing and drawing each chart, the four slots, searches,
// delete and move, and a comment edited in the grid while another copy of
// the program changes it.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "7_archives/ArchiviFixture.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/frmImpTnVek.h"
#include "1_calc/Case.h"
#include "1_calc/Tema.h"
#include "fixtures/DbHolder.h"
#include "fixtures/FakeUi.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/Shots.h"
#include "fixtures/GridShown.h"

using namespace orvandi;
using orvandi::testing::gridCaption;
using namespace orvandi::testing;

namespace {

// Fixture for the Vek import window; every test starts from the two archives built in SetUp.
class ImpTnVek : public ArchiviTest {
protected:
    void SetUp() override {
        ArchiviTest::SetUp();
        // Amici's charts are inserted as Carla, Anna, Bruno, so name order differs from insertion
        // order. Anna's time, 9 + 5/60 + 59/3600, is 9h 05m 59s, about 9.099722 hours. Anna and
        // Bruno carry comments.
        archivio("Amici", {temaProva("Carla", 18), temaProva("Anna", 9 + 5 / 60.0 + 59 / 3600.0, 1, "nota di Anna"),
                           temaProva("Bruno", 12, 0, "nota di Bruno")});
        archivio("Parenti", {temaProva("Zia")});
    }
    std::string corrente(frmImpTnVek& w) {
        try {
            return trimBlanks(w.Data1->Recordset().Fields("Nome").toText());
        } catch (const DbError&) {
            return "<none>";
        }
    }
    // The positions of a chart as the library computes them.
    static TipoPosizioni calcolato(const TipoTema& t) {
        // The cusps must be computed first, because CalcolaTema takes them as CalcoloCase filled
        // them. The resulting positions are the reference for what the window computes.
        TipoCase cuspidi;
        TipoPosizioni p;
        CalcoloCase(t, cuspidi, p, 1);
        CalcolaTema(t, cuspidi, p, 1, 0);
        return p;
    }
};

}  // namespace

TEST_F(ImpTnVek, OpensOnTheNatalChartsNameAndComputesEachRow) {
    // The window opens on the row whose name matches the natal chart's Nome.
    vek.Tema.Nome = "Bruno";
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    EXPECT_EQ(w.Caption(), "Vek - Importa Temi da Archivio");
    EXPECT_TRUE(w.FinestraCaricata);
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  3");
    EXPECT_TRUE(w.Option1->Value());
    EXPECT_EQ(w.cmbCambiaA->Text(), "Amici");
    EXPECT_EQ(w.Command1->ToolTipText(), "Attiva la modifica diretta interattiva delle griglie di dati.");
    EXPECT_EQ(corrente(w), "Bruno");
    // Opening already computes the current row: TemaX holds Bruno, PosCorrente his positions, and
    // the comment box his comment.
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Bruno");
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, calcolato(temaProva("Bruno", 12)).Corpi(1).Longitudine);
    EXPECT_EQ(w.txtCmto->Text(), "nota di Bruno");

    // Every row change computes and draws its chart.
    w.Text1->setText("an");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Anna");
    EXPECT_EQ(vek.PosCorrente.Corpi(2).Longitudine,
              calcolato(temaProva("Anna", 9 + 5 / 60.0 + 59 / 3600.0, 1)).Corpi(2).Longitudine);
    EXPECT_EQ(w.txtCmto->Text(), "nota di Anna");
    fotografa(w, "frmImpTnVek");
}

TEST_F(ImpTnVek, ACommentWithoutBlanksIsShownWrappedAnywhere) {
    // A 20000-character comment with no blank anywhere.
    const std::string lungo(20000, 'x');
    archivio("Note", {temaProva("Lungo", 12, 0, lungo), temaProva("Breve", 12, 0, "una nota breve")});
    // Note was made third and sits at index 2, even though it sorts before Parenti.
    avvio.IndiceArchivio = 2;
    vek.Tema.Nome = "Lungo";
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    w.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(gridCaption(*w.DBGrid1), "Note  2");
    EXPECT_EQ(w.txtCmto->Text().toStdString(), lungo);
    // With no word boundary in the text, the preview switches to WrapAnywhere. A comment with
    // blanks switches it back to wrapping at words first.
    EXPECT_EQ(w.txtCmto->wordWrapMode(), QTextOption::WrapAnywhere);
    keepShot(w.grab(), "frmImpTnVek_commento_lungo.png");
    w.Text1->setText("Br");
    EXPECT_EQ(w.txtCmto->Text(), "una nota breve");
    EXPECT_EQ(w.txtCmto->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(ImpTnVek, ANatalNameAfterEveryNameOpensOnTheLastRow) {
    // "Zeno" sorts after every stored name, so the window falls back to the last row, Carla.
    vek.Tema.Nome = "Zeno";
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    EXPECT_EQ(corrente(w), "Carla");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Carla");
}

TEST_F(ImpTnVek, ImportsIntoEachSlotWithItsFlag) {
    const TipoTema anna = temaProva("Anna", 9 + 5 / 60.0 + 59 / 3600.0, 1, "nota di Anna");
    // Each case gives the option number, the chart and positions it fills, and the flag it sets.
    // The flag is null for the natal slot, which has none.
    struct Caso {
        int opzione;
        TipoTema* slot;
        TipoPosizioni* posizioni;
        bool* presente;
    };
    for (const Caso& c : {Caso{1, &vek.Tema, &vek.PosTema, nullptr},
                          Caso{2, &vek.TemaTransito, &vek.PosTransito, &vek.TransitoPresente},
                          Caso{3, &vek.TemaRivoluzione, &vek.PosRivoluzione, &vek.RivoluzionePresente},
                          Caso{4, &vek.TemaDirezione, &vek.PosDirezione, &vek.DirezionePresente}}) {
        // The Vek state is reset in each case, so the natal name is empty and the window opens on
        // the first row, Anna. The previous window was unloaded and its deletion flushed.
        resetStatoVek();
        frmImpTnVek& w = forms::get<frmImpTnVek>();
        ASSERT_EQ(corrente(w), "Anna");
        OptionButton* opzioni[] = {w.Option1, w.Option2, w.Option3, w.Option4};
        // Double-clicking an option imports into its slot and closes the window.
        opzioni[c.opzione - 1]->DblClick();
        EXPECT_FALSE(forms::isLoaded<frmImpTnVek>()) << c.opzione;
        flushDeletes();
        EXPECT_EQ(c.slot->Nome, anna.Nome) << c.opzione;
        EXPECT_EQ(c.slot->Cmto, "nota di Anna");
        EXPECT_EQ(c.posizioni->Corpi(1).Longitudine, calcolato(anna).Corpi(1).Longitudine);
        // Only the chosen slot's flag is set; the others stay false.
        EXPECT_EQ(vek.TransitoPresente, c.opzione == 2);
        EXPECT_EQ(vek.RivoluzionePresente, c.opzione == 3);
        EXPECT_EQ(vek.DirezionePresente, c.opzione == 4);
        if (c.presente) {
            EXPECT_TRUE(*c.presente);
        }
        if (c.opzione == 3) {
            // Of the four slots, only the revolution sets JDRivoluzione: Day plus the time less
            // two hours, over 24. For Anna that adds (9.099722 - 2) / 24 ≈ 0.295822 of a day. The
            // other slots leave -1.
            EXPECT_DOUBLE_EQ(vek.JDRivoluzione, anna.Day + (anna.OraL - 1 + -1) / 24);
        } else {
            EXPECT_EQ(vek.JDRivoluzione, -1);
        }
        if (c.opzione != 1) {
            // Importing into any other slot leaves the natal chart empty.
            EXPECT_EQ(vek.Tema.Nome.trimmed(), "");
        }
    }

    // A double click on a grid row imports into the chosen slot.
    resetStatoVek();
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    // The selected option also decides the slot for a grid double click.
    w.Option2->setValue(true);
    w.Text1->setText("c");
    w.DBGrid1->DblClick();
    EXPECT_EQ(vek.TemaTransito.Nome.trimmed(), "Carla");
}

TEST_F(ImpTnVek, ARowThatCannotBeReadIsNeverImported) {
    f.row("Amici", {"Dario", "Padova", "Italy", 2440660.5, 12.0, 0.5});  // Lat onwards null
    FakeUi fake;
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    // Moving onto Dario's incomplete row computes nothing: TemaX stays empty, the positions stay
    // at 0, and the comment box is blank.
    w.Text1->setText("d");
    ASSERT_EQ(corrente(w), "Dario");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "");
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, 0);
    EXPECT_EQ(w.txtCmto->Text(), "");

    // Two OKs are queued: one for the import warning, and one for the option double click, which
    // is refused in the same way and leaves the window open.
    fake.answerMessage(vbOK).answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_EQ(fake.last().title, "Vek - Avviso Importa Tema");
    EXPECT_TRUE(fake.last().text.startsWith("Il Tema ha un campo senza valore"));
    w.Option3->DblClick();
    EXPECT_FALSE(vek.RivoluzionePresente);
    EXPECT_EQ(vek.TemaRivoluzione.Nome.trimmed(), "");
    EXPECT_EQ(vek.Tema.Nome.trimmed(), "");
    EXPECT_TRUE(forms::isLoaded<frmImpTnVek>());

    // After the last name: no row, "Archivio vuoto".
    w.Text1->setText("zz");
    // Three OKs are queued for import, delete and move, each answered with "Archivio vuoto", with
    // or without the full stop. Amici keeps its four rows.
    fake.answerMessage(vbOK).answerMessage(vbOK).answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto");
    w.cmdElimina->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto.");
    EXPECT_EQ(fake.last().title, "Vek - Info Archivi");
    w.cmdCambiaA->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto.");
    EXPECT_EQ(nomiIn(f.db(), "Amici").size(), 4u);
}

TEST_F(ImpTnVek, SearchesByTheStartOrAnyPartOfTheName) {
    // Names holding *, ?, [ and a quote check that the part search takes these characters
    // literally: "*" finds only A*B, not AxB.
    archivio("Strani nomi", {temaProva("A*B"), temaProva("AxB"), temaProva("C?D"), temaProva("[E]"),
                             temaProva("L'orso"), temaProva("Lorso")});
    FakeUi fake;
    avvio.IndiceArchivio = 2;
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Strani nomi  6");
    auto estesa = [&](const QString& testo) {
        w.Text1->setText(testo);
        // cdAvanzata searches for Text1 anywhere in the name and fills cbEstesa with the matches.
        // The current row moves to the match, as the checks after "*" show.
        w.cdAvanzata->click();
        QStringList out;
        for (int i = 0; i < w.cbEstesa->ListCount(); ++i) out << w.cbEstesa->List(i).trimmed();
        return out;
    };
    EXPECT_EQ(estesa("*"), QStringList({"A*B"}));
    EXPECT_EQ(corrente(w), "A*B");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "A*B");
    EXPECT_EQ(estesa("?"), QStringList({"C?D"}));
    EXPECT_EQ(corrente(w), "C?D");
    EXPECT_EQ(estesa("["), QStringList({"[E]"}));
    EXPECT_EQ(estesa("'o"), QStringList({"L'orso"}));
    EXPECT_EQ(estesa("x").size(), 1);
    // Nothing found: no message, the list empty.
    EXPECT_EQ(estesa("qq"), QStringList());
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_FALSE(fake.hourglass());

    // The typed search: the first name at or after the text; empty: the first.
    w.Text1->setText("L");
    // "L" lands on L'orso, which the index puts before Lorso. The empty text goes to the first
    // row, which is [E] in that order.
    EXPECT_EQ(corrente(w), "L'orso");
    w.Text1->setText("");
    EXPECT_EQ(corrente(w), "[E]");
}

TEST_F(ImpTnVek, DeletesAndMovesAChart) {
    FakeUi fake;
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    ASSERT_EQ(corrente(w), "Anna");

    // Deleting the first row: the cursor on the new first row, computed.
    fake.answerMessage(vbOK);
    // Deleting Anna moves the cursor to the new first row and computes it; the grid drops to two
    // rows.
    w.cmdElimina->click();
    EXPECT_EQ(fake.last().title, "Vek - Elimina Temi");
    EXPECT_EQ(corrente(w), "Bruno");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Bruno");
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  2");
    fotografa(w, "frmImpTnVek_eliminato");

    // Moving into the same archive is refused.
    fake.answerMessage(vbOK);
    // Source and target are both Amici, because the drop-down starts on the current archive.
    w.cmdCambiaA->click();
    EXPECT_EQ(fake.last().title, "Vek - Operazione Abortita");
    EXPECT_EQ(fake.last().text, "Archivio sorgente  Amici\r\nUGUALE \r\nArchivio destinazione  Amici\r\n\r\n"
                                "Selezionare un altro Archivio sulla lista a scomparsa");

    // No: nothing moves. Yes: the row goes over, then the report.
    w.cmbCambiaA->setListIndex(1);
    fake.answerMessage(vbNo);
    // No moves nothing. The question names the chart and its city, each padded to 30 characters
    // (Bruno plus 25 blanks, Padova plus 24).
    w.cmdCambiaA->click();
    EXPECT_EQ(fake.last().title, "Vek - Trasferimenti Tn");
    EXPECT_EQ(fake.last().text, "Bruno" + QString(25, ' ') + "\r\nPadova" + QString(24, ' ') +
                                    "\r\n\r\nTrasferire da  Amici  a  Parenti ?\r\n");
    EXPECT_EQ(nomiIn(f.db(), "Parenti").size(), 1u);
    bool giaSpostato = false;
    // The callback runs as the report appears, so giaSpostato is true only if Bruno had already
    // left Amici for Parenti before the report was shown.
    fake.answerMessage(vbYes).answerMessageAfter(
        [&](const UiCall&) {
            giaSpostato = nomiIn(f.db(), "Amici") == std::vector<std::string>{"Carla"} &&
                          nomiIn(f.db(), "Parenti") == std::vector<std::string>{"Bruno", "Zia"};
        },
        vbOK);
    w.cmdCambiaA->click();
    EXPECT_TRUE(giaSpostato);
    EXPECT_EQ(fake.last().title, "Vek - Info Trasferimenti");
    EXPECT_EQ(fake.last().text, "Bruno   Trasferito\r\n\r\ndall' Archivio   Amici\r\nall' Archivio     Parenti");
    // After the move the cursor is on Carla, the only row left.
    EXPECT_EQ(corrente(w), "Carla");
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  1");

    // A move the target refuses (it is no archive): both tables as they were.
    f.table(TableDef{"Note", {FieldDef::text("Testo", 10)}, {}});
    // The window is reloaded so its drop-down lists the new table.
    Unload(w);
    flushDeletes();
    frmImpTnVek& v = forms::get<frmImpTnVek>();
    v.cmbCambiaA->setText("Note");
    ASSERT_EQ(v.cmbCambiaA->Text(), "Note");
    fake.answerMessage(vbYes).answerMessage(vbOK);
    v.cmdCambiaA->click();
    // The move fails with error 3265 and neither table changes: Carla stays in Amici and Note
    // stays empty.
    EXPECT_TRUE(fake.last().text.startsWith("Errore 3265"));
    EXPECT_EQ(nomiIn(f.db(), "Amici"), std::vector<std::string>{"Carla"});
    EXPECT_EQ(f.db().OpenRecordset("Note").RecordCount(), 0);
    EXPECT_EQ(corrente(v), "Carla");

    // Deleting the only row leaves an empty grid and no chart.
    fake.answerMessage(vbOK);
    // Deleting the last row leaves no current row, an empty grid and an empty TemaX.
    v.cmdElimina->click();
    EXPECT_EQ(corrente(v), "<none>");
    EXPECT_EQ(v.DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(gridCaption(*v.DBGrid1), "Amici  0");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "");
}

// Two copies of the program on one chart: this one edits Anna's comment in
// the grid, another (a second process) rewrites it meanwhile. The save is
// refused with the reason, the row shows the other copy's comment, and the
// text typed here is still in the cell, saved by a second Enter. A delete
// asked about a row that changed meanwhile is refused likewise.
TEST_F(ImpTnVek, ACommentChangedByAnotherCopyIsNotOverwrittenAndTheEditStaysToSaveAgain) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    w.Show();
    ASSERT_EQ(corrente(w), "Anna");
    w.Command1->click();  // grid editing on
    QTableView* griglia = w.DBGrid1->view();
    // Column 9 must be the comment field Cmto, checked next so the edits below hit the right cell.
    const QModelIndex commento = w.DBGrid1->model()->index(0, 9);
    ASSERT_EQ(w.DBGrid1->model()->fieldName(9), "Cmto");
    // A second connection to the same database file acts as the other copy of the program.
    DbHolder altraCopia(f.path());
    // Nome is stored padded with blanks, so both statements match it on its first four characters.
    const std::string riga = "UPDATE Amici SET Cmto = 'riscritta da Bruno' WHERE substr(Nome, 1, 4) = 'Anna'";
    auto salvato = [&] {
        return altraCopia.run("SELECT Cmto FROM Amici WHERE substr(Nome, 1, 4) = 'Anna'").rows.at(0);
    };
    auto cella = [&]() -> QLineEdit* { return qobject_cast<QLineEdit*>(griglia->indexWidget(commento)); };

    griglia->setCurrentIndex(commento);
    // Editing opens a QLineEdit in the cell with the current comment. The other copy then rewrites
    // the row before Enter is pressed.
    griglia->edit(commento);
    ASSERT_NE(cella(), nullptr);
    EXPECT_EQ(cella()->text(), "nota di Anna");
    ASSERT_TRUE(altraCopia.run(riga).ok);
    cella()->setText("nota nuova di Anna");
    // Enter tries to save. One message says the row was changed elsewhere and quotes the value now
    // in Cmto, and the database keeps the other copy's text.
    QTest::keyClick(cella(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, "Vek - Importa Temi da Archivio");
    EXPECT_TRUE(fake.last().text.contains("modificato da un altro programma")) << fake.last().text.toStdString();
    EXPECT_TRUE(fake.last().text.contains("Ora nel campo Cmto: \"riscritta da Bruno\""));
    EXPECT_EQ(salvato(), "riscritta da Bruno");

    // The other copy's comment in the row and the preview, ours in the cell.
    QCoreApplication::processEvents();
    EXPECT_EQ(commento.data().toString(), "riscritta da Bruno");
    EXPECT_EQ(w.txtCmto->Text(), "riscritta da Bruno");
    ASSERT_NE(cella(), nullptr);
    EXPECT_EQ(cella()->text(), "nota nuova di Anna");
    fotografa(w, "frmImpTnVek_modificato_altrove");
    // A second Enter saves the typed text over the row as it now stands, with no new message.
    QTest::keyClick(cella(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(salvato(), "nota nuova di Anna");
    EXPECT_EQ(fake.messages().size(), 1u);

    // Delete: asked about Anna as shown, refused when she changed meanwhile.
    fake.answerMessageAfter(
        [&](const UiCall&) {
            ASSERT_TRUE(altraCopia.run("UPDATE Amici SET Cmto = 'ancora Bruno' WHERE substr(Nome, 1, 4) = 'Anna'").ok);
        },
        vbOK);
    // The callback changes Anna's comment after the confirmation is answered and before the delete
    // runs. The delete is therefore refused and all three charts remain.
    w.cmdElimina->click();
    EXPECT_EQ(fake.last().title, "Vek - Elimina Temi");
    EXPECT_TRUE(fake.last().text.contains("non è stato eliminato")) << fake.last().text.toStdString();
    EXPECT_EQ(nomiIn(f.db(), "Amici"), (std::vector<std::string>{"Anna", "Bruno", "Carla"}));
    EXPECT_EQ(w.txtCmto->Text(), "ancora Bruno");  // the row as it stands now
    fake.answerMessage(vbOK);
    // The second delete goes through, since the row has not changed since it was shown.
    w.cmdElimina->click();
    EXPECT_EQ(nomiIn(f.db(), "Amici"), (std::vector<std::string>{"Bruno", "Carla"}));
}

TEST_F(ImpTnVek, WithoutAnArchiveBoundEveryCommandAnswersArchivioVuoto) {
    FixtureDb vuoto;
    // PercorsoDB points to a database with no archive tables, so both lists stay empty.
    avvio.PercorsoDB = QString::fromStdString(vuoto.path());
    FakeUi fake;
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    EXPECT_EQ(w.lstArchivi->ListCount(), 0);
    EXPECT_EQ(w.cmbCambiaA->ListCount(), 0);
    // The part search, delete and move each answer with the full-stop message. Import answers
    // without it and leaves the natal chart empty.
    for (CommandButton* b : {w.cdAvanzata, w.cmdElimina, w.cmdCambiaA}) {
        fake.answerMessage(vbOK);
        b->click();
        EXPECT_EQ(fake.last().text, "Archivio vuoto.") << b->Name().toStdString();
    }
    fake.answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto");
    EXPECT_EQ(vek.Tema.Nome.trimmed(), "");
}

TEST_F(ImpTnVek, ATableWithoutTheNameIndexShowsNoChart) {
    TableDef senzaIndice = TabellaArchivio("Senza indice");
    // An archive table with its indexes removed, so it has no indNome.
    senzaIndice.indexes.clear();
    f.table(senzaIndice);
    f.row("Senza indice", {"Ugo", "Padova", "Italy", 2440660.5, 12.0, 0.5, 45.0, -1.0, 0.0, ""});
    FakeUi fake;
    frmImpTnVek& w = forms::get<frmImpTnVek>();
    ASSERT_EQ(w.lstArchivi->List(2), "Senza indice");
    w.lstArchivi->setListIndex(2);
    // Without the name index the data control stays closed and the caption is the bare name with
    // no count, yet the choice is remembered. No chart is computed, and import finds the archive
    // empty.
    EXPECT_FALSE(w.Data1->IsOpen());
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Senza indice");
    EXPECT_EQ(avvio.NomeArchivio, "Senza indice");
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "");
    fake.answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto");
    EXPECT_EQ(vek.Tema.Nome.trimmed(), "");
}
