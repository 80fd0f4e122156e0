// The Vek menu's four "&Posizioni" open the positions window on their
// slot; a slot computed again closes it.
#include <gtest/gtest.h>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "8_vek/frmMenu.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "6_output/frmOutDati.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;

namespace {

// Builds a chart at Padova at 12 local time in zone -1. Only the name and the Julian day vary
// between calls, so charts made here differ by date alone.
TipoTema tema(const char* nome, double day) {
    TipoTema t;
    t.Nome = nome;
    t.City = "Padova";
    t.Day = day;
    t.OraL = 12;
    t.Lon = -0.7932;
    t.Lat = 45.4064;
    t.Fuso = -1;
    return t;
}

class PosizioniDalMenu : public ::testing::Test {
protected:
    // Runs before each test because vek and the static fields of frmOutDati outlive a test. TemaX
    // is set last, so the menu loaded later finds the natal chart in it.
    void SetUp() override {
        resetStatoVek();
        frmOutDati::resetCampi();
        vek.TemaX = tema("Natale", GiornoGiuliano(1980, 7, 15));
    }
    // Unloads the forms before the shared state is reset, so the next test starts with no window
    // open and a fresh vek.
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoVek();
        frmOutDati::resetCampi();
    }
    orvandi::testing::FakeUi ui;
};

}  // namespace

TEST_F(PosizioniDalMenu, EachSlotOpensThePositionsWindow) {
    frmMenu& m = forms::get<frmMenu>();  // computes the natal slot
    // Fills slots 1 to 3 with charts on 1, 2 and 3 March 2001. Each slot then holds positions that
    // differ from the others, so the comparisons below can tell which slot a window shows.
    for (std::int16_t k : {1, 2, 3}) {
        vek.TemaX = tema(k == 1 ? "Transito" : k == 2 ? "Rivoluzione" : "Direzione", GiornoGiuliano(2001, 3, k));
        m.ElaboraTema(k);
    }

    // Only the transit sets PosizioniDiTransito and shows the toolbar. The three clicks below
    // check that both are turned off again.
    m.menuItem("mnuTransitiP")->click();
    frmOutDati* f = forms::find<frmOutDati>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(vek.PosizioniDiTransito);
    EXPECT_TRUE(f->Toolbar1->Visible());
    EXPECT_EQ(f->Caption().trimmed(), "Vek - Posizioni di Transito");
    EXPECT_EQ(f->posizioniMostrate().Corpi(1).Longitudine, vek.PosTransito.Corpi(1).Longitudine);

    // Another slot while open: the same window, filled again, no toolbar.
    const struct {
        MenuItem* voce;
        const char* nome;
        const TipoPosizioni* pos;
    } voci[] = {{m.menuItem("mnUnCieloPosizione"), "Natale", &vek.PosTema},
                {m.menuItem("mnuRivPos"), "Rivoluzione", &vek.PosRivoluzione},
                {m.menuItem("mnuDirPos"), "Direzione", &vek.PosDirezione}};
    for (const auto& v : voci) {
        v.voce->click();
        EXPECT_EQ(forms::find<frmOutDati>(), f);
        EXPECT_FALSE(vek.PosizioniDiTransito);
        EXPECT_FALSE(f->Toolbar1->Visible());
        EXPECT_EQ(f->Caption().trimmed(), QString("Vek - Posizioni di ") + v.nome);
        // The grid cell at row 13, column 8 holds the slot's body-1 longitude written with the
        // format "###.#####0". It has to match the slot it was clicked from, not the transit shown
        // before it.
        EXPECT_EQ(f->MSFlexGrid1->TextMatrix(13, 8).toStdString(),
                  formatNumber(v.pos->Corpi(1).Longitudine, "###.#####0"));
    }

    // A confirmed new chart closes the window before the slot is computed again.
    vek.TemaX = tema("Nuovo", GiornoGiuliano(1990, 1, 1));
    // Storing a confirmed chart in the natal slot closes the positions window. The deletion is
    // only pending until flushDeletes runs, and isLoaded would still report true before then.
    m.memorizzaTemaConfermato(0);
    orvandi::testing::flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmOutDati>());
}
