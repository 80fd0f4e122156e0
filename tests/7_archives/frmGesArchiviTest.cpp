// The archive management window offscreen: both modes, create, delete,
// transfer, save, the help buttons and the birthday import.
#include <QFile>
#include <gtest/gtest.h>

#include "3_shared/frmHelp.h"
#include "7_archives/ArchiviFixture.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/Compleanni.h"
#include "7_archives/frmGesArchivi.h"
#include "fixtures/DbFaults.h"
#include "fixtures/FakeUi.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/TestFiles.h"
#include "2_platform/FormRegistry.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Fixture for the management window tests; the archives and the shared state come from
// ArchiviTest, and this adds one helper.
class GesArchivi : public ArchiviTest {
protected:
    // Reads every entry of a ListBox, from index 0 to ListCount() - 1, into a QStringList so a
    // whole list can be checked in one assertion; an empty box gives an empty list.
    QStringList lista(ListBox* l) {
        QStringList out;
        for (int i = 0; i < l->ListCount(); ++i) out << l->List(i);
        return out;
    }
};

}  // namespace

TEST_F(GesArchivi, OpensInManagementModeOnTheArchiveList) {
    // Amici holds one chart and Parenti none, and both are listed, so an archive without rows
    // still counts as an archive.
    archivio("Amici", {temaProva("Anna")});
    archivio("Parenti");
    ApriGestioneArchivi();
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    EXPECT_FALSE(g.isShownModal());
    EXPECT_EQ(g.Caption(), "Selvane - Gestione Archivi Temi Natali");
    // The archives keep the order they were made in, not the alphabet (Colleghi comes after
    // Parenti in the next test), and the first one is selected on opening.
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"Amici", "Parenti"}));
    EXPECT_EQ(g.lstArchivi->ListIndex(), 0);
    EXPECT_EQ(g.Combo1->ListCount(), 7);
    EXPECT_EQ(g.Combo1->Text(), "AllCity");
    EXPECT_EQ(g.Combo1->List(6), "MSys...!");
    EXPECT_TRUE(g.Frame2->Visible());
    EXPECT_TRUE(g.Frame3->Visible());
    EXPECT_TRUE(g.cmdElimina->Visible());
    EXPECT_FALSE(g.cmdSalva->Visible());
    EXPECT_FALSE(g.List1->Visible());
    EXPECT_FALSE(g.cmdOkTrasporta->Visible());
    EXPECT_EQ(g.menuItem("mnFileImpSFtxt")->Caption(), "&Simple Text Solar Fire");
    EXPECT_EQ(g.menuItem("mnFileTT")->Caption(), "File di &Testo");
    // Both columns fit.
    EXPECT_LE(g.Frame3->geometry().right(), g.client()->width());
    EXPECT_LE(g.Command4->geometry().bottom(), g.client()->height());
    // The transfer list is opened before the snapshot so the picture shows it next to the two
    // frames.
    g.cmdTrasporta->click();
    fotografa(g, "frmGesArchivi");

    // The save mode: only the list, "&Salva  Tema" and "Esc&i".
    ApriSalvataggioArchivi();
    frmGesArchivi& s = forms::get<frmGesArchivi>();
    EXPECT_EQ(s.Caption(), "Selvane - Salvo");
    EXPECT_FALSE(s.Frame2->Visible());
    EXPECT_FALSE(s.Frame3->Visible());
    EXPECT_FALSE(s.cmdElimina->Visible());
    EXPECT_TRUE(s.cmdSalva->Visible());
    // In save mode the window narrows to a width within 15 units of 3000.
    EXPECT_NEAR(s.Width(), 3000, 15);
    fotografa(s, "frmGesArchivi_salvo");

    // Management asked for again: the window as designed.
    ApriGestioneArchivi();
    flushDeletes();
    // Reopening in management mode after the save mode brings back the frames and the management
    // caption, so the save-mode layout does not stay on the form.
    EXPECT_TRUE(forms::get<frmGesArchivi>().Frame2->Visible());
    EXPECT_EQ(forms::get<frmGesArchivi>().Caption(), "Selvane - Gestione Archivi Temi Natali");
}

TEST_F(GesArchivi, CreatesTrimmedNamesAndAsksAgainOnADuplicate) {
    archivio("Amici");
    archivio("Parenti");
    FakeUi fake;
    frmGesArchivi& g = forms::get<frmGesArchivi>();

    // A name made only of blanks is ignored: no input box and no message are raised.
    g.Text1->setText("   ");
    g.cmdCrea->click();
    EXPECT_TRUE(fake.calls().empty());

    g.Text1->setText("  Colleghi  ");
    g.cmdCrea->click();
    // The new archive is appended after the others with its blanks trimmed, the selection goes
    // back to the first entry, and the text box keeps the text as typed.
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"Amici", "Parenti", "Colleghi"}));
    EXPECT_EQ(g.lstArchivi->ListIndex(), 0);
    EXPECT_EQ(g.Text1->Text(), "  Colleghi  ");
    // The new table also gets the name index indNome, which the import windows need to show and
    // search charts.
    EXPECT_TRUE(f.db().HasIndex("Colleghi", "indNome"));

    // "PARENTI" is listed; the answer "amici" matches an entry above it and
    // is asked again; Cancel (an empty answer) abandons.
    g.Text1->setText("PARENTI");
    fake.answerInput("amici").answerInput("");
    // The duplicate check ignores case, so "PARENTI" clashes with Parenti. Each input-box answer
    // is checked again: "amici" clashes with Amici, and the empty answer ends the loop with
    // nothing created. That gives exactly two prompts and a list still at three.
    g.cmdCrea->click();
    ASSERT_EQ(fake.calls().size(), 2u);
    EXPECT_EQ(fake.calls()[0].kind, UiCallKind::InputBox);
    EXPECT_EQ(fake.calls()[0].title, "frmGesArchivi.cmdCrea: Nome Doppio");
    EXPECT_EQ(fake.calls()[0].text,
              "L'Archivio  PARENTI  Esiste già\r\nDigitare un nome diverso o annullare ");
    // The prompt quotes the clashing name as it was typed, not as it is stored.
    EXPECT_EQ(fake.calls()[1].text, "L'Archivio  amici  Esiste già\r\nDigitare un nome diverso o annullare ");
    EXPECT_EQ(lista(g.lstArchivi).size(), 3);

    // A name typed in the input box is used as typed.
    fake.clearCalls();
    g.Text1->setText("Amici");
    fake.answerInput("Nuovo  ");
    g.cmdCrea->click();
    // An input-box answer is not trimmed, unlike the text box, so the trailing blanks of "Nuovo  "
    // are part of the new name.
    EXPECT_TRUE(lista(g.lstArchivi).contains("Nuovo  "));

    // A name the database refuses: told, nothing created.
    fake.clearCalls();
    const QStringList prima = lista(g.lstArchivi);
    // "Nazioni" is a table already in the database that is not listed as an archive, and "a.b"
    // holds a dot. Each click gets one queued OK for its error message.
    for (const char* rifiutato : {"Nazioni", "a.b"}) {
        g.Text1->setText(rifiutato);
        fake.answerMessage(vbOK);
        g.cmdCrea->click();
    }
    // Each refusal gives one message starting with error number 3125, and the list stays exactly
    // as it was.
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[0].title, "Selvane - Gestione Archivi ");
    EXPECT_TRUE(fake.messages()[0].text.startsWith("Errore 3125"));
    EXPECT_EQ(lista(g.lstArchivi), prima);
}

TEST_F(GesArchivi, DeleteAsksAndResetsTheRememberedArchiveWhateverTheAnswer) {
    archivio("Amici");
    archivio("Parenti");
    avvio.IndiceArchivio = 1;
    avvio.NomeArchivio = "Parenti";
    FakeUi fake;
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    // Parenti, the remembered archive, is selected for deletion.
    g.lstArchivi->setListIndex(1);

    fake.answerMessage(vbNo);
    // Answering No keeps the table, yet the remembered archive is still reset to the first entry,
    // both its index and its name.
    g.cmdElimina->click();
    EXPECT_EQ(fake.last().text, "L' Archivio  Parenti\r\n\r\nSarà eliminato senza possibilità di recupero."
                                "\r\n\r\nContinuo?\r\n");
    EXPECT_EQ(fake.last().title, "Vek - Gestione Archivi");
    EXPECT_EQ(fake.last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(fake.last().icon, MsgIcon::Information);
    EXPECT_TRUE(f.db().HasTable("Parenti"));
    EXPECT_EQ(avvio.IndiceArchivio, 0);
    EXPECT_EQ(avvio.NomeArchivio, "Amici");

    // Deleting the first leaves the next one remembered; the last, none.
    fake.answerMessage(vbYes).answerMessage(vbYes);
    // This deletes the current selection, Amici at index 0; Parenti moves up to index 0 and
    // becomes the remembered name.
    g.cmdElimina->click();
    EXPECT_FALSE(f.db().HasTable("Amici"));
    EXPECT_EQ(avvio.NomeArchivio, "Parenti");
    // Deleting the last archive empties both the list and the remembered name.
    g.cmdElimina->click();
    EXPECT_EQ(g.lstArchivi->ListCount(), 0);
    EXPECT_EQ(avvio.NomeArchivio, "");

    // Nothing to delete: no question.
    g.cmdElimina->click();
    // Both queued Yes answers were used by the two deletions. Nazioni, which is present but never
    // listed, survives a click on the empty list.
    EXPECT_EQ(fake.pendingAnswers(), 0u);
    EXPECT_TRUE(f.db().HasTable("Nazioni"));
}

TEST_F(GesArchivi, TransferCopiesAllChartsOrRefusesOneArchiveOnBothSides) {
    archivio("Amici", {temaProva("Anna"), temaProva("Bruno")});
    archivio("Parenti", {temaProva("Anna")});
    FakeUi fake;
    ModalDriver driver;
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    // The transfer list offers the same archives as the main list with the first one selected, so
    // source and target start out equal.
    g.cmdTrasporta->click();
    EXPECT_TRUE(g.List1->Visible());
    EXPECT_EQ(lista(g.List1), QStringList({"Amici", "Parenti"}));
    EXPECT_EQ(g.List1->ListIndex(), 0);

    // The help of the transfer.
    driver.whenShown<frmHelp>([](frmHelp& h) {
        EXPECT_EQ(h.Caption(), "Help - Trasporta Temi");
        EXPECT_TRUE(h.Label1->Visible());
        EXPECT_EQ(h.lbHelpFuso->Caption(),
                  "\r\nTrasporta tutti i Temi Natali contenuti nell'Archivio\r\n\r\nselezionato in Archivi "
                  "Disponibili\r\n\r\ndentro l'Archivio selezionato in Trasporta Archivi\r\n" +
                      QString(59, '-') + "\r\nCopy FROM  Archivi Disponibili   TO   Trasporta Archivi\r\n");
        h.Command1->click();
    });
    // The help window opens modally. The callback registered above runs when it appears, checks
    // it, and closes it with its own Command1 so that this click returns.
    g.Command1->click();

    // Amici onto itself: refused, the frame stays open.
    fake.answerMessage(vbOK);
    // Source and target are both Amici. The single OK answers the refusal, Amici keeps its two
    // charts, and the transfer frame stays open for another choice.
    g.cmdOkTrasporta->click();
    EXPECT_EQ(fake.last().title, "Selvane - Operazione Abortita");
    EXPECT_TRUE(fake.last().text.startsWith("Archivio sorgente  Amici\r\nUGUALE \r\nArchivio destinazione  Amici"));
    EXPECT_EQ(nomiIn(f.db(), "Amici").size(), 2u);
    EXPECT_TRUE(g.List1->Visible());

    g.List1->setListIndex(1);
    // With Parenti as the target, both Amici charts are added to Parenti's own Anna. Duplicates
    // are kept, giving three rows: Anna, Anna, Bruno. On success the transfer list and its button
    // hide, and the hourglass is off again.
    g.cmdOkTrasporta->click();
    EXPECT_EQ(nomiIn(f.db(), "Parenti"), (std::vector<std::string>{"Anna", "Anna", "Bruno"}));
    EXPECT_FALSE(g.List1->Visible());
    EXPECT_FALSE(g.cmdOkTrasporta->Visible());
    EXPECT_FALSE(fake.hourglass());
}

TEST_F(GesArchivi, SaveModeWritesTheSelvaneChartRemembersAndCloses) {
    FakeUi fake;
    // The chart to be saved is taken from avvio.TemaPrincipale.
    avvio.TemaPrincipale = temaProva("Anna");

    // No archive: the warning, the window stays.
    ApriSalvataggioArchivi();
    fake.answerMessage(vbOK);
    // With no archive to save into, a warning points to the management window and the form stays
    // loaded. It is then unloaded and its deletion flushed, so the next opening builds a new form.
    forms::get<frmGesArchivi>().cmdSalva->click();
    EXPECT_EQ(fake.last().text, "Crea un Archivio. File -> Gestione Archivi ");
    EXPECT_EQ(fake.last().icon, MsgIcon::Warning);
    EXPECT_TRUE(forms::isLoaded<frmGesArchivi>());
    Unload(forms::get<frmGesArchivi>());
    flushDeletes();

    // Amici's stored Anna has time 8 and a comment, so an overwrite can be told apart from the
    // stored row.
    archivio("Amici", {temaProva("Anna", 8, 0, "nota di Anna")});
    archivio("Parenti");
    ApriSalvataggioArchivi();
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    g.lstArchivi->setListIndex(1);
    // Saving into Parenti closes the window and remembers index 1 and its name.
    g.cmdSalva->click();
    EXPECT_FALSE(forms::isLoaded<frmGesArchivi>());
    EXPECT_EQ(avvio.IndiceArchivio, 1);
    EXPECT_EQ(avvio.NomeArchivio, "Parenti");
    EXPECT_EQ(nomiIn(f.db(), "Parenti"), std::vector<std::string>{"Anna"});
    flushDeletes();

    // A double click saves too; Yes overwrites and keeps the stored comment
    // (the Selvane half has none to give).
    ApriSalvataggioArchivi();
    fake.answerMessage(vbYes);
    frmGesArchivi& h = forms::get<frmGesArchivi>();
    h.lstArchivi->setListIndex(0);
    // Anna already exists in Amici, so the double click raises the "Tema Doppio" question. Yes
    // rewrites OraL from the main chart, while Cmto keeps the stored comment.
    h.lstArchivi->DblClick();
    EXPECT_EQ(fake.last().title, "Tema Doppio");
    {
        Recordset rs = f.db().OpenRecordset("Amici");
        rs.MoveFirst();
        EXPECT_EQ(rs.Fields("OraL"), DbValue(temaProva("Anna").OraL));
        EXPECT_EQ(rs.Fields("Cmto"), DbValue("nota di Anna"));
    }
    EXPECT_EQ(avvio.NomeArchivio, "Amici");
    flushDeletes();

    // Cancel writes nothing, yet remembers and closes.
    avvio.IndiceArchivio = 1;
    ApriGestioneArchivi();
    fake.answerMessage(vbCancel);
    forms::get<frmGesArchivi>().lstArchivi->DblClick();
    EXPECT_FALSE(forms::isLoaded<frmGesArchivi>());
    EXPECT_EQ(avvio.IndiceArchivio, 0);
    // Cancel added no row: Amici still holds its single Anna.
    EXPECT_EQ(nomiIn(f.db(), "Amici").size(), 1u);
}

// The only test that puts a birthday file into the program's folder.
TEST_F(GesArchivi, BirthdayImportNamesEachCopyWithTheUser) {
    // Builds a birthday database in a temporary fixture file. Any file at the birthday path is
    // removed before the test and again on destruction, so no copy outlives the test.
    struct FileCompleanni {
        FileCompleanni() {
            QFile::remove(PercorsoCompleanni());
            sorgente.table(TableDef{"Compleanni",
                                    {FieldDef::text("Nome", 30), FieldDef::of("Giorno", FieldType::DateTime)},
                                    {IndexDef{"indNome", {"Nome"}}}});
            // Writes 25 rows, "Nome 0" to "Nome 24", each with a different Giorno; this 25 is the
            // import count checked below.
            for (int i = 0; i < 25; ++i) sorgente.row("Compleanni", {"Nome " + std::to_string(i), 30000.0 + i});
            sorgente.close();
        }
        ~FileCompleanni() { QFile::remove(PercorsoCompleanni()); }
        // Copies the built database to the birthday path; it is called again whenever a good file
        // must be put back.
        void metti() { QFile::copy(QString::fromStdString(sorgente.path()), PercorsoCompleanni()); }
        FixtureDb sorgente{FixtureDb::Tables::None, "AstDbTmp.mdb"};
    } file;
    archivio("Amici");
    FakeUi fake;
    ModalDriver driver;

    // Without the file the frame stays hidden.
    frmGesArchivi& senza = forms::get<frmGesArchivi>();
    EXPECT_FALSE(senza.Frame4->Visible());
    Unload(senza);
    flushDeletes();

    file.metti();
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    EXPECT_TRUE(g.Frame4->Visible());
    fotografa(g, "frmGesArchivi_compleanni");
    driver.whenShown<frmHelp>([](frmHelp& h) {
        EXPECT_EQ(h.Caption(), "Help - Importa Compleanni");
        EXPECT_EQ(h.lbHelpFuso->Caption(),
                  "\r\nAstDbTmp.mdb  DEVE  essere presente\r\n\r\nnella stessa cartella di Selvane.exe\r\n");
        h.Command1->click();
    });
    g.Command3->click();

    // First import: no question.
    g.Command2->click();
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_EQ(g.Command2->Caption(), "25  Importati");
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"Amici", "Compleanni"}));

    // No keeps the table: Compleanni1, then Compleanni2.
    fake.answerMessage(vbNo);
    // When Compleanni exists, No keeps it and a numbered name is tried. The next click is
    // therefore asked twice, for Compleanni and then Compleanni1, before it settles on
    // Compleanni2.
    g.Command2->click();
    EXPECT_EQ(fake.last().text, "La tabella esiste già. Eliminarla?");
    EXPECT_EQ(fake.last().title, "Selvane");
    EXPECT_EQ(fake.last().buttons, MsgButtons::YesNo);
    fake.answerMessage(vbNo).answerMessage(vbNo);
    g.Command2->click();
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"Amici", "Compleanni", "Compleanni1", "Compleanni2"}));

    // Yes replaces the table under its own name.
    {
        Recordset rs = f.db().OpenRecordset("Compleanni");
        rs.MoveFirst();
        // One row is deleted so the table holds 24; finding 25 after Yes proves the table was
        // replaced rather than kept.
        rs.Delete();
    }
    fake.answerMessage(vbYes);
    g.Command2->click();
    EXPECT_EQ(f.db().OpenRecordset("Compleanni").RecordCount(), 25);
    // Replacing the table adds no archive, so the list stays at four.
    EXPECT_EQ(lista(g.lstArchivi).size(), 4);

    // A file that is no database: told, the caption and the tables stay.
    QFile::remove(PercorsoCompleanni());
    writeFile(PercorsoCompleanni(), "non un database, solo testo qualunque");
    g.Command2->setCaption("Importa");
    // The three No answers cover the questions for Compleanni, Compleanni1 and Compleanni2 should
    // they come, and the OK answers the error.
    fake.answerMessage(vbNo).answerMessage(vbNo).answerMessage(vbNo).answerMessage(vbOK);
    g.Command2->click();
    EXPECT_EQ(fake.last().title, "Selvane - Importa Compleanni");
    EXPECT_TRUE(fake.last().text.contains("non è un DataBase di questo programma"));
    EXPECT_EQ(g.Command2->Caption(), "Importa");
    EXPECT_EQ(lista(g.lstArchivi).size(), 4);
    EXPECT_FALSE(fake.hourglass());

    // The program's own database, through a link: told before any question,
    // nothing changed.
    const QString birthday = PercorsoCompleanni();
    QFile::remove(birthday);
    // A symbolic link makes the birthday path lead to the program's own database.
    ASSERT_TRUE(QFile::link(QString::fromStdString(f.path()), birthday));
    const auto tabelle = f.db().TableNames();
    fake.clearCalls();
    fake.answerMessage(vbOK);
    g.Command2->click();
    // Exactly one message is shown: error 3045, naming the birthday path, comes before any table
    // question. The tables and the button caption are unchanged.
    ASSERT_EQ(fake.calls().size(), 1u);
    EXPECT_EQ(fake.last().title, "Selvane - Importa Compleanni");
    EXPECT_TRUE(fake.last().text.startsWith("Errore 3045\r\n")) << fake.last().text.toStdString();
    EXPECT_TRUE(fake.last().text.contains(birthday));
    EXPECT_EQ(f.db().TableNames(), tabelle);
    EXPECT_EQ(g.Command2->Caption(), "Importa");

    // A damaged birthday file is the one named; a good one then imports.
    QFile::remove(birthday);
    file.metti();
    // Damages the page holding Compleanni's last rows, so reading fails partway through. The
    // error, number 3049, names the birthday file and not the program's database.
    damagePage(birthday.toStdString(), lastRowsPage(birthday.toStdString(), "Compleanni"));
    fake.answerMessage(vbNo).answerMessage(vbNo).answerMessage(vbNo).answerMessage(vbOK);
    g.Command2->click();
    EXPECT_TRUE(fake.last().text.startsWith("Errore 3049\r\n")) << fake.last().text.toStdString();
    EXPECT_TRUE(fake.last().text.contains(birthday));
    EXPECT_FALSE(fake.last().text.contains(QString::fromStdString(f.path())));
    EXPECT_EQ(f.db().TableNames(), tabelle);
    QFile::remove(birthday);
    file.metti();
    // With Compleanni, Compleanni1 and Compleanni2 taken, three No answers lead to Compleanni3,
    // the fifth archive.
    fake.answerMessage(vbNo).answerMessage(vbNo).answerMessage(vbNo);
    g.Command2->click();
    EXPECT_EQ(g.Command2->Caption(), "25  Importati");
    EXPECT_EQ(lista(g.lstArchivi).size(), 5);
    EXPECT_TRUE(lista(g.lstArchivi).contains("Compleanni3"));
}
