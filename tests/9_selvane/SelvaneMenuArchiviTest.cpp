// The archive items of the Selvane menu: management, save and import.
#include <gtest/gtest.h>

#include "9_selvane/frmMainSelvane.h"
#include "7_archives/ArchiviFixture.h"
#include "7_archives/frmGesArchivi.h"
#include "7_archives/frmImpTSelvane.h"
#include "1_calc/Primitive.h"
#include "fixtures/FakeUi.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Fixture for the archive menu items: on top of ArchiviTest it adds the one nation, city and zone
// row that the default chart's place needs.
class MenuArchivi : public ArchiviTest {
protected:
    void SetUp() override {
        ArchiviTest::SetUp();
        f.nazione(380, "Italy").city(380, "Padova", -0.7932, 45.4064, 380, 380);
        f.fuso(380, 1893, 11, 1, "-01", "00");
        avvio.ImpostazioniIni.OrdineDB = "C";
        // The chart the window shows when first opened: Padova, Italy, 15/3/1970 at 12:00,
        // matching the rows added above.
        TipoTema& t = avvio.TemaPrincipale;
        t.Nome = "Default Now ";
        t.Stato = "Italy";
        t.City = "Padova";
        t.Day = GiornoGiuliano(1970, 3, 15);
        t.OraL = 12;
        // The Amici archive starts with one chart, Anna, which the import test expects at hour 10
        // and the save test expects ahead of the saved one.
        archivio("Amici", {temaProva("Anna", 10, 0, "nota")});
    }
};

}  // namespace

TEST_F(MenuArchivi, ManagementOpensModeless) {
    frmMainSelvane& s = forms::get<frmMainSelvane>();
    s.menuItem("mnuFilGes")->click();
    ASSERT_TRUE(forms::isLoaded<frmGesArchivi>());
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(g.isShownModal());
    EXPECT_FALSE(g.inModoSalvataggio());
}

TEST_F(MenuArchivi, SaveOpensOnlyOnAChartReadWhole) {
    FakeUi fake;
    frmMainSelvane& s = forms::get<frmMainSelvane>();
    s.Text1->setText("Prova salvata");

    // A box without a number: told, no archive window.
    s.Text6->setText("1x");
    // The OK answer is set before the click that raises the refusal message.
    fake.answerMessage(vbOK);
    s.menuItem("mnuFilSalva")->click();
    EXPECT_EQ(fake.last().title, "Selvane - Salvo");
    EXPECT_FALSE(forms::isLoaded<frmGesArchivi>());
    // Putting a number back in the hour box means the next case fails only on the missing city.
    s.Text6->setText("14");

    // No city: LeggiTema's own message, no archive window.
    const QString city = s.Text2->Text();
    s.Text2->setText("");
    fake.answerMessage(vbOK);
    s.menuItem("mnuFilSalva")->click();
    EXPECT_EQ(fake.last().title, "Selvane - Manca Città");
    EXPECT_FALSE(forms::isLoaded<frmGesArchivi>());
    // With the city restored, the third save gets past every check and opens the archive window.
    s.Text2->setText(city);

    s.menuItem("mnuFilSalva")->click();
    ASSERT_TRUE(forms::isLoaded<frmGesArchivi>());
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    EXPECT_TRUE(g.inModoSalvataggio());
    EXPECT_FALSE(g.isShownModal());
    EXPECT_EQ(avvio.TemaPrincipale.Nome.trimmed(), "Prova salvata");
    // Saving appends the chart under the name typed in Text1, after the existing Anna.
    g.cmdSalva->click();
    EXPECT_EQ(nomiIn(f.db(), "Amici"), (std::vector<std::string>{"Anna", "Prova salvata"}));
}

TEST_F(MenuArchivi, ImportShowsTheChartAfterTheModalWindow) {
    ModalDriver driver;
    frmMainSelvane& s = forms::get<frmMainSelvane>();
    // The driver clicks Importa once the modal import window shows, so the menu click returns with
    // Anna's chart loaded.
    driver.whenShown<frmImpTSelvane>([](frmImpTSelvane& w) { w.cmdImporta->click(); });
    s.menuItem("mnuFilImp")->click();
    EXPECT_EQ(avvio.TemaPrincipale.Nome.trimmed(), "Anna");
    EXPECT_EQ(s.Text1->Text().trimmed(), "Anna");
    EXPECT_EQ(s.Text6->Text(), "10");

    // Leaving without importing shows the record again all the same.
    s.Text1->setText("scritto a mano");
    // Command3 leaves without importing, yet Text1 shows Anna again, replacing the hand-typed
    // name.
    driver.whenShown<frmImpTSelvane>([](frmImpTSelvane& w) { w.Command3->click(); });
    s.menuItem("mnuFilImp")->click();
    EXPECT_EQ(s.Text1->Text().trimmed(), "Anna");
}
