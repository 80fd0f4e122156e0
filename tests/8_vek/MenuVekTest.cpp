// The Vek menu's way into the ingress search and the tools: a confirmed
// search becomes the transit slot, a cancelled one changes no slot, and
// each Utility item shows its tool modeless.
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "8_vek/frmMenu.h"
#include "7_events/TemaDiProva.h"
#include "7_events/frmEclEqu_Vek.h"
#include "7_events/frmElaJD.h"
#include "7_events/frmEqT_Vek.h"
#include "7_events/frmFormatiNum.h"
#include "7_events/frmInSegni.h"
#include "7_events/frmTE_TU_Vek.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::ModalDriver;

namespace {

class MenuVek : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        orvandi::testing::temaNataleDiProva();
        vek.TemaX = vek.Tema;  // what the hand-over from Selvane leaves
        frmInSegni::GradoBersaglio = 0;
        frmInSegni::JDTrovato = 0;
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
        frmInSegni::GradoBersaglio = 0;
        frmInSegni::JDTrovato = 0;
    }
    orvandi::testing::FakeUi ui;
};

// The help's example typed and searched.
void cercaMercurio(frmInSegni& f) {
    f.List1->setListIndex(0);
    f.Text1->setText("240");
    f.txtPartenza->setText("2451113");
    f.Command1->click();
}

}  // namespace

TEST_F(MenuVek, AConfirmedIngressBecomesTheTransitSlot) {
    frmMenu& m = forms::get<frmMenu>();
    EXPECT_EQ(m.menuItem("mnuTransitiI")->Caption(), "Ingressi nei &Segni");
    ModalDriver driver;
    driver.whenShown<frmInSegni>([](frmInSegni& f) {
        cercaMercurio(f);
        f.Command4->click();
    });
    m.menuItem("mnuTransitiI")->click();
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(vek.TransitoPresente);
    EXPECT_TRUE(m.cmdAA_Tra->Visible());
    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_EQ(vek.TemaTransito.Nome.str().substr(0, 28), "Mario Rossi" + std::string(13, ' ') + " Tra");
    EXPECT_EQ(vek.TemaTransito.Day, GiornoGiuliano(1998, 11, 1));
    EXPECT_NEAR(vek.TemaTransito.giornoGiulianoUT(), 2451119.166, 0.002);
    // The slot is computed: Mercury at the start of Sagittarius.
    EXPECT_NEAR(vek.PosTransito.Corpi(3).Longitudine, 240, 1e-4);
    EXPECT_EQ(m.Frame2->Caption(), "Transito");
    EXPECT_EQ(m.Label9->Caption(), QString::fromStdString(vek.TemaTransito.Nome.str()));
    EXPECT_EQ(vek.Tema.Nome.str().substr(24, 4), std::string(4, ' '));  // the natal slot as it was
    QCoreApplication::processEvents();
    keepShot(m.grab(), "events_frmMenu_ingresso.png");
}

TEST_F(MenuVek, ACancelledIngressChangesNoSlot) {
    frmMenu& m = forms::get<frmMenu>();
    ModalDriver driver;
    driver.whenShown<frmInSegni>([](frmInSegni& f) {
        cercaMercurio(f);
        f.Command2->click();
    });
    m.menuItem("mnuTransitiI")->click();
    EXPECT_FALSE(vek.TransitoPresente);
    EXPECT_EQ(vek.TemaTransito.Day, 0);
    EXPECT_FALSE(m.cmdAA_Tra->Visible());
}

TEST_F(MenuVek, UtilityItemsShowTheirToolsModeless) {
    frmMenu& m = forms::get<frmMenu>();
    m.menuItem("mnuVarJD")->click();
    m.menuItem("mnuVarET")->click();
    m.menuItem("mnuVarEqT")->click();
    m.menuItem("mnuVarEclEqu")->click();
    m.menuItem("mnuVarConv")->click();
    for (Form* f : std::initializer_list<Form*>{forms::find<frmElaJD>(), forms::find<frmTE_TU_Vek>(),
                                                forms::find<frmEqT_Vek>(), forms::find<frmEclEqu_Vek>(),
                                                forms::find<frmFormatiNum>()}) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->isShownModal());
    }
    // The same window again while it is open: what was typed stays.
    forms::get<frmFormatiNum>().Text7->setText("15");
    m.menuItem("mnuVarConv")->click();
    EXPECT_EQ(forms::get<frmFormatiNum>().Text7->Text(), "15");
}
