// The archive items of the Vek menu: "&Importa" and the four "S&alvo".
#include <gtest/gtest.h>

#include "7_archives/ArchiviFixture.h"
#include "7_archives/frmImpTnVek.h"
#include "7_archives/frmSalvoVek.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "8_vek/frmMenu.h"
#include "fixtures/FakeUi.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Fixture for the archive items. It builds on ArchiviTest and adds the archive "Amici" with two
// charts: Anna, carrying the comment "nota", and Bruno. It also puts "Mario Rossi" in vek.TemaX,
// so that loading the menu has a natal chart to take.
class MenuVekArchivi : public ArchiviTest {
protected:
    void SetUp() override {
        ArchiviTest::SetUp();
        // Of the two names, only "Anna" contains "an", the text the import test types as its
        // filter. Bruno is there for the save test's list of names.
        archivio("Amici", {temaProva("Anna", 10, 0, "nota"), temaProva("Bruno")});
        vek.TemaX = temaProva("Mario Rossi", 12);
    }
    // Loads the menu the first time it is called. Tests call it only after SetUp has filled the
    // archive and TemaX.
    frmMenu& menu() { return forms::get<frmMenu>(); }
    FakeUi fake;
    // Runs each callback queued with whenShown when the matching modal window appears. That is how
    // the import and save windows are driven from inside the click.
    ModalDriver driver;
};

}  // namespace

TEST_F(MenuVekArchivi, ImportFillsTheChosenSlotAndItsFrame) {
    frmMenu& m = menu();
    // All four save items start checked, so the test can see which one the import clears.
    for (MenuItem* voce : {m.mnuFileSalvoTN, m.mnuFileSalvoT, m.mnuFileSalvoR, m.mnuFileSalvoD})
        voce->setChecked(true);
    // No revolution is stored yet, so its Astrolog button starts hidden.
    EXPECT_FALSE(m.cmdAA_Riv->Visible());

    // Typing "an" and double-clicking Option3 puts Anna in the revolution slot, as the checks
    // below show.
    driver.whenShown<frmImpTnVek>([](frmImpTnVek& w) {
        w.Text1->setText("an");
        w.Option3->DblClick();
    });
    m.menuItem("mnuFileImporta")->click();
    EXPECT_TRUE(vek.RivoluzionePresente);
    EXPECT_EQ(vek.TemaRivoluzione.Nome.trimmed(), "Anna");
    EXPECT_TRUE(m.cmdAA_Riv->Visible());
    EXPECT_FALSE(m.cmdAA_Tra->Visible());
    EXPECT_EQ(m.Label17->Caption().trimmed(), "Anna");
    // Anna's chart carries the comment "nota", hence the "(Cmto)" suffix on the frame.
    EXPECT_EQ(m.Frame3->Caption(), "Rivoluzione (Cmto)");
    EXPECT_EQ(m.Label1->Caption().trimmed(), "Mario Rossi");  // the natal frame as it was
    // No refresh mark is left on any frame once the import has refreshed its own.
    for (Frame* cornice : {m.Frame1, m.Frame2, m.Frame3, m.Frame4}) EXPECT_EQ(cornice->Tag(), "");
    // Only the imported slot's chart is no longer the saved one.
    EXPECT_FALSE(m.mnuFileSalvoR->Checked());
    for (MenuItem* voce : {m.mnuFileSalvoTN, m.mnuFileSalvoT, m.mnuFileSalvoD}) EXPECT_TRUE(voce->Checked());

    // Leaving without importing keeps the marks.
    driver.whenShown<frmImpTnVek>([](frmImpTnVek& w) { w.Command3->click(); });
    m.menuItem("mnuFileImporta")->click();
    EXPECT_TRUE(m.mnuFileSalvoTN->Checked());
    EXPECT_EQ(vek.Tema.Nome.trimmed(), "Mario Rossi");
}

TEST_F(MenuVekArchivi, SaveChecksTheItemOnlyWhenARowWasWritten) {
    frmMenu& m = menu();
    const QString titolo = m.Frame1->Caption();

    // Cancel on the duplicate question: nothing marked.
    vek.Tema.Nome = "Anna";
    // Answering Cancel to the message raised by saving a name already in the archive ("Anna")
    // stops the save.
    driver.whenShown<frmSalvoVek>([&](frmSalvoVek& s) {
        fake.answerMessage(vbCancel);
        s.cmdSalva->click();
    });
    m.mnuFileSalvoTN->click();
    EXPECT_FALSE(m.mnuFileSalvoTN->Checked());
    // The chart handed to the save window is kept in TemaAstrolog even when the save is cancelled.
    EXPECT_EQ(vek.TemaAstrolog.Nome.trimmed(), "Anna");

    // A chart without a comment: checked, caption as it was.
    vek.Tema.Nome = "Mario Rossi";
    driver.whenShown<frmSalvoVek>([](frmSalvoVek& s) { s.cmdSalva->click(); });
    m.mnuFileSalvoTN->click();
    EXPECT_TRUE(m.mnuFileSalvoTN->Checked());
    EXPECT_FALSE(vek.TemaSalvato);
    EXPECT_EQ(m.Frame1->Caption(), titolo);

    // A commented transit: "Transito (Cmto)".
    vek.TemaTransito = temaProva("Transito di Mario", 8, 0, "commento");
    // The transit's positions are computed as a producer would leave them, before the save.
    vek.PosTransito = PosizioniTema(vek.TemaTransito, vek.TipoLuna);
    driver.whenShown<frmSalvoVek>([](frmSalvoVek& s) { s.cmdSalva->click(); });
    m.mnuFileSalvoT->click();
    EXPECT_TRUE(m.mnuFileSalvoT->Checked());
    EXPECT_EQ(m.Frame2->Caption(), "Transito (Cmto)");
    // The cancelled "Anna" added no row. The two saved charts join the archive, listed by name.
    EXPECT_EQ(nomiIn(f.db(), "Amici"),
              (std::vector<std::string>{"Anna", "Bruno", "Mario Rossi", "Transito di Mario"}));
}
