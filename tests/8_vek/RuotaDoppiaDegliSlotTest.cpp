// The double wheel of the Vek menu over a natal chart beyond the polar
// circle: "Ñandú Sur" at 76 degrees South (rows of a fixture atlas: the
// bundled one has no such place), and a transit from Abano Terme on
// 16/12/2026. A slot without a computed chart (no transit yet, or the
// transit emptied by the Moon options) is refused by name and never drawn
// with its bodies all at 0 Aries; a slot is never seen holding a chart
// without its positions, not even while the message of its undefined
// houses is on the screen. The library's messages go to message boxes, as
// in the program, and the windows are driven by their menus and buttons.
#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/MessageBoxSink.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/SlotVek.h"
#include "3_shared/StatoVek.h"
#include "5_birth/frmInDatiVek.h"
#include "7_doublewheel/frmRuotaDoppia.h"
#include "8_vek/frmMenu.h"
#include "fixtures/DrawnApart.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using orvandi::testing::clickAsUser;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;
using orvandi::testing::retype;
using orvandi::testing::typeText;
using orvandi::testing::unloadAllForms;

namespace {

const char* const NanduSur = "Ñ" "andú Sur";

// A chart at Ñandú Sur (76 S, 60 W, zone +3) on a day, at the first
// quarter hour from noon whose houses are undefined.
TipoTema aNanduSur(float anno, float mese, float giorno) {
    TipoTema t;
    t.Nome = NanduSur;
    t.City = NanduSur;
    t.Stato = "Antartide";
    t.cNaz = 10;
    t.Day = GiornoGiuliano(anno, mese, giorno);
    t.Lon = 4;
    t.Lat = -76;
    t.Fuso = 3;
    for (t.OraL = 12; t.OraL < 24; t.OraL += 0.25) {
        MessageCollector silenzio;
        if (PosizioniTema(t, 1).CaseIndefinite != FalsoVB) return t;
    }
    ADD_FAILURE() << "no time with undefined houses";
    return t;
}

TipoTema natale() { return aNanduSur(1990, 3, 10); }

class RuotaDoppiaDegliSlot : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        frmRuotaDoppia::resetCampi();
        db.db().BeginTrans();
        db.nazione(10, "Antartide").city(10, NanduSur, 4, -76, 10, 10).fuso(10, 1900, 1, 1, "03", "00");
        db.nazione(380, "Italia").city(380, "Abano Terme", -0.7858167, 45.35753, 380, 380);
        db.city(380, "Padova", -0.7932, 45.4064, 380, 380).fuso(380, 1893, 11, 1, "-01", "00");
        db.estiva(380, 2026, 3, 29, 2, 0, 1, 0).estiva(380, 2026, 10, 25, 3, 0, 0, 0);
        db.db().CommitTrans();
        avvio.PercorsoDB = QString::fromStdString(db.path());
        vek.ImpostazioniVek.OrdineDB = "C";
        vek.TemaX = natale();  // what the hand-over from Selvane leaves
        ui.setAutoOk(true);
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
        frmRuotaDoppia::resetCampi();
        setMessageSink(prima);
    }
    // The menu loaded on the natal chart: its houses' message once.
    frmMenu& menu() {
        frmMenu& m = forms::get<frmMenu>();
        return m;
    }
    // The messages shown since the last look, as "title: text".
    std::vector<std::string> messaggi() {
        std::vector<std::string> m;
        for (const auto& c : ui.messages()) m.push_back((c.title + ": " + c.text).toStdString());
        ui.clearCalls();
        return m;
    }
    // What the double wheel shows, and the picture of its chart drawn apart.
    static QImage mostrata(frmRuotaDoppia& f) { return f.client()->surface(); }
    static QImage attesa(frmRuotaDoppia& f) {
        return orvandi::testing::drawnApart(f, [&](Canvas& c) {
            DisegnaRuotaDoppia(c, {vek.TemaX, vek.PosCorrente}, {vek.TemaEsterno, vek.PosEsterno}, f.opzioni());
        });
    }

    FixtureDb db;
    FakeUi ui;
    ModalDriver driver;
    MessageBoxSink finestre;
    MessageSink* prima = setMessageSink(&finestre);
};

const std::string RifiutoTransito =
    "Vek - Ruota Doppia: Nessun Tema da mostrare in  Transito:  calcolarlo o importarlo prima.";
const std::string CaseNonDefinite = "Vek - Info Case: Latitudine estrema. Case di Placido non definite";

}  // namespace

TEST_F(RuotaDoppiaDegliSlot, ASlotWithoutAComputedChartIsRefusedByNameNeverDrawn) {
    frmMenu& m = menu();
    EXPECT_EQ(messaggi(), std::vector<std::string>{CaseNonDefinite});
    ASSERT_TRUE(TemaNelloSlot(0));

    // No transit yet: refused by its name, no window.
    m.menuItem("mnuTransitiR")->click();
    EXPECT_EQ(messaggi(), std::vector<std::string>{RifiutoTransito});
    EXPECT_FALSE(forms::isLoaded<frmRuotaDoppia>());
    m.menuItem("mnuRivR")->click();
    EXPECT_EQ(messaggi(), std::vector<std::string>{
                              "Vek - Ruota Doppia: Nessun Tema da mostrare in  Rivoluzione:  calcolarlo o "
                              "importarlo prima."});
    EXPECT_FALSE(forms::isLoaded<frmRuotaDoppia>());

    // The transit from Abano Terme on 16/12/2026 at 10:30, typed in the
    // data window: the wheel opens on it, every body where it stands.
    driver.whenShown<frmInDatiVek>([](frmInDatiVek& f) {
        retype(f.Text2, "");
        typeText(f.Text2, "Abano");
        clickAsUser(f.Command4);
        retype(f.Text3, "16");
        retype(f.Text4, "12");
        retype(f.Text5, "2026");
        retype(f.Text6, "10");
        retype(f.Text7, "30");
        clickAsUser(f.cmdCalcola);
    });
    m.menuItem("mnuTransitInput")->click();
    EXPECT_EQ(driver.pending(), 0u);
    ASSERT_TRUE(TemaNelloSlot(1));
    EXPECT_EQ(vek.TemaTransito.City.trimmed(), "Abano Terme");
    EXPECT_EQ(vek.TemaTransito.Day, GiornoGiuliano(2026, 12, 16));
    messaggi();
    m.menuItem("mnuTransitiR")->click();
    EXPECT_TRUE(messaggi().empty());
    ASSERT_TRUE(forms::isLoaded<frmRuotaDoppia>());
    frmRuotaDoppia& w = forms::get<frmRuotaDoppia>();
    QCoreApplication::processEvents();
    EXPECT_EQ(vek.PosEsterno.Corpi(1).Longitudine, vek.PosTransito.Corpi(1).Longitudine);
    EXPECT_NE(vek.PosEsterno.Corpi(1).Longitudine, vek.PosEsterno.Corpi(10).Longitudine);
    EXPECT_TRUE(mostrata(w) == attesa(w));
    orvandi::testing::keepShot(w.grab(), "vek_RuotaDoppia_NanduSur.png");
    const QImage prima = mostrata(w);

    // The Moon option empties the transit: "Ripristina" and the menu refuse
    // it, the wheel shows what it showed.
    m.menuItem("mnuFileLunaTopo")->click();
    EXPECT_EQ(messaggi(), std::vector<std::string>{CaseNonDefinite});
    ASSERT_FALSE(TemaNelloSlot(1));
    w.Toolbar1->Buttons("Ripristina").click();
    EXPECT_EQ(messaggi(), std::vector<std::string>{RifiutoTransito});
    m.menuItem("mnuTransitiR")->click();
    EXPECT_EQ(messaggi(), std::vector<std::string>{RifiutoTransito});
    EXPECT_TRUE(mostrata(w) == prima);
    EXPECT_NE(vek.PosEsterno.Corpi(1).Longitudine, 0);
}

// A transit at the natal place, now: its houses are undefined too. While
// their message is on the screen the transit slot already holds the new
// chart with its positions, and the frame shows it.
TEST_F(RuotaDoppiaDegliSlot, WhileTheMessageOfUndefinedHousesIsShownTheSlotHoldsItsChartWhole) {
    frmMenu& m = menu();
    messaggi();
    ui.setAutoOk(false);
    bool visto = false;
    ui.answerMessageAfter(
        [&](const orvandi::testing::UiCall& c) {
            ASSERT_EQ((c.title + ": " + c.text).toStdString(), CaseNonDefinite);
            visto = true;
            EXPECT_EQ(vek.TemaTransito.Lat, -76);
            EXPECT_TRUE(TemaNelloSlot(1));
            EXPECT_NE(vek.PosTransito.Corpi(1).Longitudine, 0);
            EXPECT_NE(vek.PosTransito.Cuspidi(1).Longitudine, 0);
            EXPECT_TRUE(m.Frame2->Enabled());
        },
        vbOK);
    const TipoTema transito = aNanduSur(2026, 12, 16);
    const QString ore = QString::number(static_cast<int>(transito.OraL));
    const QString minuti = QString::number(static_cast<int>(std::lround((transito.OraL - std::floor(transito.OraL)) * 60)));
    driver.whenShown<frmInDatiVek>([&](frmInDatiVek& f) {
        retype(f.Text3, "16");
        retype(f.Text4, "12");
        retype(f.Text5, "2026");
        retype(f.Text6, ore);
        retype(f.Text7, minuti);
        clickAsUser(f.cmdCalcola);
    });
    m.menuItem("mnuTransitInput")->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_TRUE(TemaNelloSlot(1));
}
