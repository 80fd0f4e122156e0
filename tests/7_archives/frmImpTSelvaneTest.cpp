// The Selvane import window offscreen.
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTableView>
#include <gtest/gtest.h>

#include "7_archives/ArchiviFixture.h"
#include "7_archives/frmImpTSelvane.h"
#include "1_calc/Numbers.h"
#include "fixtures/FakeUi.h"
#include "fixtures/GridShown.h"
#include "2_platform/FormRegistry.h"

using namespace orvandi;
using orvandi::testing::gridCaption;
using orvandi::testing::columnTwips;
using namespace orvandi::testing;

namespace {

// Fixture for the Selvane import window, adding only a reader for the current row.
class ImpTSelvane : public ArchiviTest {
protected:
    std::string corrente(frmImpTSelvane& w) {
        try {
            return trimBlanks(w.Data1->Recordset().Fields("Nome").toText());
        } catch (const DbError&) {
            return "<none>";
        }
    }
};

}  // namespace

TEST_F(ImpTSelvane, ImportsTheTenStoredFieldsOfTheRowOntoABlankRecord) {
    archivio("Amici", {temaProva("Bruno"), temaProva("Anna", 10.5, 1, "una nota")});
    archivio("Parenti", {temaProva("Zia")});
    // An archive does not store these four fields. Setting them to 380 and "CET" lets the checks
    // below show that the import clears them.
    avvio.IndiceArchivio = 0;
    TipoTema& t = avvio.TemaPrincipale;
    t = temaProva("Prima");
    t.cNaz = 380;
    t.SiglaZona = "CET";
    t.cFusi = 380;
    t.cEst = 380;

    frmImpTSelvane& w = forms::get<frmImpTSelvane>();
    EXPECT_EQ(w.Caption(), "Selvane - Importa Temi da Archivio");
    EXPECT_TRUE(w.FinestraCaricata);
    // The grid caption is the archive name, two blanks, and its row count.
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  2");
    // The first two columns are set within 15 twips of 2200 and 2100.
    EXPECT_NEAR(columnTwips(*w.DBGrid1, 0), 2200, 15);
    EXPECT_NEAR(columnTwips(*w.DBGrid1, 1), 2100, 15);
    EXPECT_EQ(w.DBGrid1->ColumnCount(), 10);
    EXPECT_FALSE(w.DBGrid1->model()->allowUpdate);
    EXPECT_EQ(w.Command1->Caption(), "Griglia Editabile         Grids       Updatable  OFF");
    EXPECT_EQ(w.Command3->Caption(), "E&sci" + QString(24, ' ') + "E&sci");
    EXPECT_EQ(corrente(w), "Anna");  // the first in name order
    EXPECT_EQ(avvio.NomeArchivio, "Amici");
    fotografa(w, "frmImpTSelvane");

    // Importing copies the current row into the main chart and closes the window.
    w.cmdImporta->click();
    EXPECT_FALSE(forms::isLoaded<frmImpTSelvane>());
    const TipoTema atteso = temaProva("Anna", 10.5, 1, "una nota");
    EXPECT_EQ(t.Nome, atteso.Nome);
    EXPECT_EQ(t.City, atteso.City);
    EXPECT_EQ(t.Stato, atteso.Stato);
    EXPECT_EQ(t.Day, atteso.Day);
    EXPECT_EQ(t.OraL, 10.5);
    EXPECT_EQ(t.Lon, atteso.Lon);
    EXPECT_EQ(t.Lat, atteso.Lat);
    // Fuso -1 and Estiva 1 are what temaProva stored for Anna, carried over unchanged.
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 1);
    EXPECT_EQ(t.Cmto, "una nota");
    // The four fields an archive does not keep are cleared.
    EXPECT_EQ(t.cNaz, 0);
    EXPECT_EQ(t.SiglaZona.trimmed(), "");
    EXPECT_EQ(t.cFusi, 0);
    EXPECT_EQ(t.cEst, 0);
}

TEST_F(ImpTSelvane, TheGridShowsNumbersWithTheCommaAndPaddedNamesWhole) {
    archivio("Amici", {temaProva("Anna", 8.25, 1, "")});
    avvio.IndiceArchivio = 0;
    frmImpTSelvane& w = forms::get<frmImpTSelvane>();
    w.Show();
    // Processing events lets the shown grid lay out its rows and columns before their texts and
    // widths are read.
    QCoreApplication::processEvents();
    const QAbstractItemModel* m = w.DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 1);
    // The numbers in the program's form, whatever the machine's locale:
    // Day, OraL, Lon, Lat, Fuso, Estiva.
    const TipoTema t = temaProva("Anna", 8.25, 1, "");
    // Columns 3 to 8 hold these six values in this order, so numeri[c - 3] pairs each column with
    // its value.
    const double numeri[] = {t.Day, t.OraL, t.Lon, t.Lat, t.Fuso, t.Estiva};
    for (int c = 3; c <= 8; ++c) {
        const QString shown = m->index(0, c).data().toString();
        EXPECT_EQ(shown.toStdString(), generalNumber(numeri[c - 3])) << c;
        EXPECT_FALSE(shown.contains('.')) << shown.toStdString();
    }
    // For example, OraL 8.25 is shown as "8,25".
    EXPECT_EQ(m->index(0, 4).data().toString(), "8,25");
    // Nome, City and Nazione, padded with blanks in the table, stand whole
    // in their columns, with no ellipsis.
    QTableView* v = w.DBGrid1->view();
    const QFontMetrics fm(v->font());
    // Cell text is inset by the focus frame margin plus one on each side, so a name fits only if
    // it is no wider than the column less twice that.
    const int margine = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    const QString testi[] = {"Anna", "Padova", "Italy"};
    for (int c = 0; c <= 2; ++c) {
        const QString shown = m->index(0, c).data().toString();
        EXPECT_EQ(shown, testi[c]);
        EXPECT_LE(fm.horizontalAdvance(shown), v->columnWidth(c) - margine) << shown.toStdString();
    }
    // The stored text is what an editor of the cell gets.
    EXPECT_EQ(m->index(0, 2).data(Qt::EditRole).toString(), "Italy" + QString(33, ' '));
    // Scrolls right so the snapshot shows the number columns.
    w.DBGrid1->view()->scrollTo(m->index(0, 6));
    fotografa(w, "frmImpTSelvane_numeri");
}

TEST_F(ImpTSelvane, ChoosingSearchingEditingAndDoubleClicking) {
    archivio("Amici", {temaProva("Anna"), temaProva("Bruno"), temaProva("Carla")});
    archivio("Parenti", {temaProva("Zia")});
    FakeUi fake;
    frmImpTSelvane& w = forms::get<frmImpTSelvane>();

    // Choosing another archive rebinds the grid, remembers the choice in avvio, and applies the
    // column widths again.
    w.lstArchivi->setListIndex(1);
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Parenti  1");
    EXPECT_EQ(avvio.IndiceArchivio, 1);
    EXPECT_EQ(avvio.NomeArchivio, "Parenti");
    EXPECT_NEAR(columnTwips(*w.DBGrid1, 0), 2200, 15);
    w.lstArchivi->setListIndex(0);

    // The typed search moves to the first name at or after the text; an empty text goes back to
    // the first row.
    w.Text1->setText("b");
    EXPECT_EQ(corrente(w), "Bruno");
    w.Text1->setText("");
    EXPECT_EQ(corrente(w), "Anna");

    w.Command1->click();
    EXPECT_TRUE(w.DBGrid1->model()->allowUpdate);
    // Each click flips allowUpdate and rewrites the caption. The exact spacing of each caption is
    // pinned, and the first and later OFF captions differ.
    EXPECT_EQ(w.Command1->Caption(), "Griglia Editabile        Grids       Updatable    ON");
    w.Command1->click();
    EXPECT_FALSE(w.DBGrid1->model()->allowUpdate);
    EXPECT_EQ(w.Command1->Caption(), "Griglia Editabile      Grids       Updatable  OFF");

    // Delete on OK, the cursor on the new first row.
    fake.answerMessage(vbCancel).answerMessage(vbOK);
    // The first click gets Cancel and deletes nothing; the second gets OK.
    w.cmdElimina->click();
    EXPECT_EQ(nomiIn(f.db(), "Amici").size(), 3u);
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  3");
    w.cmdElimina->click();
    EXPECT_EQ(fake.last().title, "Selvane - Elimina Temi");
    // The question names the chart padded to 30 characters: Anna plus 26 blanks.
    EXPECT_EQ(fake.last().text, "Anna" + QString(26, ' ') +
                                    "\r\n\r\nSarà Eliminato senza possibilità di recupero\r\n\r\n");
    EXPECT_EQ(fake.last().buttons, MsgButtons::OKCancel);
    EXPECT_EQ(nomiIn(f.db(), "Amici"), (std::vector<std::string>{"Bruno", "Carla"}));
    EXPECT_EQ(corrente(w), "Bruno");
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Amici  2");

    // A double click on a row imports it.
    w.Text1->setText("c");
    // Searching "c" makes Carla the current row; the double click imports her and closes the
    // window.
    w.DBGrid1->DblClick();
    EXPECT_EQ(avvio.TemaPrincipale.Nome.trimmed(), "Carla");
    EXPECT_FALSE(forms::isLoaded<frmImpTSelvane>());
}

TEST_F(ImpTSelvane, NoRowNoArchiveOrAnIncompleteRow) {
    archivio("Amici", {temaProva("Anna")});
    archivio("Vuoto");
    FakeUi fake;
    avvio.TemaPrincipale = temaProva("Prima");
    avvio.IndiceArchivio = 1;
    frmImpTSelvane& w = forms::get<frmImpTSelvane>();
    // Vuoto, at index 1, has no rows.
    EXPECT_EQ(gridCaption(*w.DBGrid1), "Vuoto  0");

    fake.answerMessage(vbOK).answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto");
    EXPECT_EQ(fake.last().title, "Selvane - Info Archivi");
    EXPECT_EQ(fake.last().icon, MsgIcon::Information);
    // The delete message ends in a full stop; the import message does not.
    w.cmdElimina->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto.");
    EXPECT_TRUE(forms::isLoaded<frmImpTSelvane>());

    // A typed search beyond the last name leaves no current row.
    w.lstArchivi->setListIndex(0);
    // "zz" sorts after every name, so the search leaves no current row and the import sees an
    // empty archive.
    w.Text1->setText("zz");
    fake.answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto");

    // A row whose time has no value is not imported.
    f.row("Amici", {"Bruno", "Padova", "Italy", 2440660.5});
    w.Text1->setText("b");
    fake.answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_TRUE(fake.last().text.startsWith("Il Tema ha un campo senza valore"));
    EXPECT_EQ(avvio.TemaPrincipale.Nome.trimmed(), "Prima");
    EXPECT_TRUE(forms::isLoaded<frmImpTSelvane>());

    // The exit button leaves the record as it was.
    w.Command3->click();
    EXPECT_EQ(avvio.TemaPrincipale.Nome.trimmed(), "Prima");
}

TEST_F(ImpTSelvane, ADatabaseWithoutArchivesOpensEmptyAndQuiet) {
    FakeUi fake;
    frmImpTSelvane& w = forms::get<frmImpTSelvane>();
    EXPECT_EQ(w.lstArchivi->ListCount(), 0);
    // With no archive listed, the data control is never opened and no message is shown on loading.
    EXPECT_FALSE(w.Data1->IsOpen());
    EXPECT_TRUE(fake.calls().empty());
    fake.answerMessage(vbOK);
    w.cmdImporta->click();
    EXPECT_EQ(fake.last().text, "Archivio vuoto");
}
