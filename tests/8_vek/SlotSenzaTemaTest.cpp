// The windows of a Vek slot chosen from the menu bar with the mouse while
// the slot holds no computed chart (no transit, return or direction yet,
// or one emptied by the Moon options or the clean): the positions, the
// rulerships, the save to an archive and the comment refuse it by the
// slot's name, open nothing and hand nothing over, and a window already
// open keeps what it shows. With a computed chart they open on it. The
// Astrolog buttons of an empty slot are hidden.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "1_calc/Primitive.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/SlotVek.h"
#include "3_shared/StatoVek.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmOutDati.h"
#include "7_archives/frmSalvoVek.h"
#include "8_vek/frmMemo.h"
#include "8_vek/frmMenu.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/TemaDi.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using orvandi::testing::chooseFromMenuBar;

namespace {

// A chart at Padova at noon.
TipoTema tema(const char* nome, double day) {
    return orvandi::testing::temaDi(nome, day, 12, -0.7932, 45.4064, -1, 0);
}

using Voce = const char*;  // a menu item's name

// A window of a slot: the menu items that lead to it, its slot, the title
// and the verb of its refusal, and whether it is open.
struct Finestra {
    const char* nome;
    std::vector<Voce> percorso;
    int slot;
    const char* titolo;
    const char* azione;
    std::function<bool()> aperta;
};

bool posizioniAperte() { return forms::isLoaded<frmOutDati>(); }
bool domiciliAperti() { return forms::isLoaded<frmDomicili>(); }
bool salvoAperto() { return forms::isLoaded<frmSalvoVek>(); }
bool commentoAperto() { return forms::isLoaded<frmMemo>(); }

const std::vector<Finestra>& finestre() {
    static const std::vector<Finestra> tutte = {
        {"Transiti > Posizioni", {"mnuTransiti", "mnuTransitiP"}, 1, "Vek - Posizioni", "mostrare", posizioniAperte},
        {"Rivoluzioni > Posizioni", {"mnuRiv", "mnuRivPos"}, 2, "Vek - Posizioni", "mostrare", posizioniAperte},
        {"Direzioni > Posizioni", {"mnuDir", "mnuDirPos"}, 3, "Vek - Posizioni", "mostrare", posizioniAperte},
        {"Transiti > Domiciliazioni", {"mnuTransiti", "mnuTransitiD"}, 1, "Vek - Domiciliazioni", "mostrare",
         domiciliAperti},
        {"Rivoluzioni > Domiciliazioni", {"mnuRiv", "mnuRivDom"}, 2, "Vek - Domiciliazioni", "mostrare",
         domiciliAperti},
        {"Direzioni > Domiciliazioni", {"mnuDir", "mnuDirDom"}, 3, "Vek - Domiciliazioni", "mostrare",
         domiciliAperti},
        {"File > Salvo > Transito", {"mnuFile", "mnuFileSalvo", "mnuFileSalvoT"}, 1, "Vek - Salvo", "salvare",
         salvoAperto},
        {"File > Salvo > Rivoluzione", {"mnuFile", "mnuFileSalvo", "mnuFileSalvoR"}, 2, "Vek - Salvo",
         "salvare", salvoAperto},
        {"File > Salvo > Direzione", {"mnuFile", "mnuFileSalvo", "mnuFileSalvoD"}, 3, "Vek - Salvo", "salvare",
         salvoAperto},
        {"Transiti > Cmto", {"mnuTransiti", "mnuTransitiMemo"}, 1, "Vek - Commenti", "commentare", commentoAperto},
        {"Rivoluzioni > Cmto", {"mnuRiv", "mnuRivMemo"}, 2, "Vek - Commenti", "commentare", commentoAperto},
        {"Direzioni > Cmto", {"mnuDir", "mnuDirMemo"}, 3, "Vek - Commenti", "commentare", commentoAperto},
    };
    return tutte;
}

// What the menu hands to the windows it opens.
struct Consegne {
    std::string temaX, temaAstrolog;
    double posCorrente, posDomicili;
    bool operator==(const Consegne&) const = default;
};
Consegne consegne() {
    return {vek.TemaX.Nome.trimmed(), vek.TemaAstrolog.Nome.trimmed(), vek.PosCorrente.Corpi(1).Longitudine,
            vek.PosDomicili.Corpi(1).Longitudine};
}

class SlotSenzaTema : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        frmOutDati::resetCampi();
        avvio.PercorsoDB = QString::fromStdString(db.path());
        vek.TemaX = tema("Natale", GiornoGiuliano(1980, 7, 15));
        ui.setAutoOk(true);
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
        frmOutDati::resetCampi();
    }
    // The menu loaded on the natal chart, on the screen.
    frmMenu& menu() {
        frmMenu& m = forms::get<frmMenu>();
        m.Show();
        return m;
    }
    void scegli(frmMenu& m, const std::vector<Voce>& percorso) {
        std::vector<QAction*> azioni;
        for (Voce v : percorso) azioni.push_back(m.menuItem(v)->action());
        bool scelta = false;
        switch (azioni.size()) {
        case 2: scelta = chooseFromMenuBar(m.menuBar(), {azioni[0], azioni[1]}); break;
        case 3: scelta = chooseFromMenuBar(m.menuBar(), {azioni[0], azioni[1], azioni[2]}); break;
        default: break;
        }
        ASSERT_TRUE(scelta) << "the menu did not lead to the item";
    }
    // The messages shown since the last look, as "title: text".
    std::vector<std::string> messaggi() {
        std::vector<std::string> m;
        for (const auto& c : ui.messages()) m.push_back((c.title + ": " + c.text).toStdString());
        ui.clearCalls();
        return m;
    }
    // Every window of an empty slot refused by the slot's name, nothing
    // opened and nothing handed over.
    void ogniFinestraRifiutata(frmMenu& m) {
        for (const Finestra& f : finestre()) {
            SCOPED_TRACE(f.nome);
            ASSERT_FALSE(TemaNelloSlot(f.slot));
            const bool primaAperta = f.aperta();
            const Consegne prima = consegne();
            scegli(m, f.percorso);
            EXPECT_EQ(messaggi(), std::vector<std::string>{std::string(f.titolo) + ": " +
                                                           TestoSlotSenzaTema(f.azione, f.slot)});
            EXPECT_EQ(f.aperta(), primaAperta);
            EXPECT_TRUE(consegne() == prima);
        }
    }

    FixtureDb db;
    orvandi::testing::FakeUi ui;
    orvandi::testing::ModalDriver driver;
};

// Slots 1 to 3 computed as a producer stores them.
void calcolaGliSlot(frmMenu& m) {
    for (std::int16_t k : {1, 2, 3}) {
        vek.TemaX = tema(k == 1 ? "Transito" : k == 2 ? "Rivoluzione" : "Direzione", GiornoGiuliano(2001, 3, k));
        m.memorizzaTemaConfermato(k);
    }
}

}  // namespace

TEST_F(SlotSenzaTema, NoChartComputedYetIsRefusedByName) {
    frmMenu& m = menu();
    messaggi();
    ogniFinestraRifiutata(m);
    for (CommandButton* b : {m.cmdAA_Tra, m.cmdAA_Riv, m.cmdAA_Dir}) EXPECT_FALSE(b->isVisible());
}

// The transit's positions open on it; the Moon option, then the clean,
// empty the slots: every window of them is refused, and the positions
// window left open keeps the transit it shows.
TEST_F(SlotSenzaTema, SlotsEmptiedByTheMoonOptionOrTheCleanAreRefusedByName) {
    frmMenu& m = menu();
    const struct {
        const char* nome;
        std::vector<Voce> percorso;
    } svuotamenti[] = {
        {"Luna TopoCentrica", {"mnuFile", "mnuFileLuna", "mnuFileLunaTopo"}},
        {"Pulizia form", {"mnuVar", "munVarSca"}},
    };
    for (const auto& s : svuotamenti) {
        SCOPED_TRACE(s.nome);
        calcolaGliSlot(m);
        messaggi();
        scegli(m, {"mnuTransiti", "mnuTransitiP"});
        EXPECT_TRUE(messaggi().empty());
        frmOutDati* posizioni = forms::find<frmOutDati>();
        ASSERT_NE(posizioni, nullptr);
        const double sole = vek.PosTransito.Corpi(1).Longitudine;
        EXPECT_EQ(posizioni->posizioniMostrate().Corpi(1).Longitudine, sole);

        scegli(m, s.percorso);
        messaggi();
        for (int k : {1, 2, 3}) ASSERT_FALSE(TemaNelloSlot(k));
        ogniFinestraRifiutata(m);
        ASSERT_EQ(forms::find<frmOutDati>(), posizioni);
        EXPECT_EQ(posizioni->posizioniMostrate().Corpi(1).Longitudine, sole);
        EXPECT_TRUE(vek.PosizioniDiTransito);
        for (CommandButton* b : {m.cmdAA_Tra, m.cmdAA_Riv, m.cmdAA_Dir}) EXPECT_FALSE(b->isVisible());
        Unload(*posizioni);
        orvandi::testing::flushDeletes();
    }
}

// With their charts computed, the same items open their windows on them.
TEST_F(SlotSenzaTema, AComputedSlotOpensItsWindows) {
    frmMenu& m = menu();
    calcolaGliSlot(m);
    messaggi();
    scegli(m, {"mnuRiv", "mnuRivPos"});
    ASSERT_TRUE(forms::isLoaded<frmOutDati>());
    EXPECT_EQ(forms::get<frmOutDati>().posizioniMostrate().Corpi(1).Longitudine,
              vek.PosRivoluzione.Corpi(1).Longitudine);
    scegli(m, {"mnuDir", "mnuDirDom"});
    EXPECT_TRUE(forms::isLoaded<frmDomicili>());
    EXPECT_EQ(vek.PosDomicili.Corpi(1).Longitudine, vek.PosDirezione.Corpi(1).Longitudine);
    scegli(m, {"mnuTransiti", "mnuTransitiMemo"});
    EXPECT_TRUE(forms::isLoaded<frmMemo>());
    bool salvo = false;
    driver.whenShown<frmSalvoVek>([&](frmSalvoVek& f) {
        salvo = true;
        f.Command4->click();
    });
    scegli(m, {"mnuFile", "mnuFileSalvo", "mnuFileSalvoT"});
    EXPECT_TRUE(salvo);
    EXPECT_EQ(vek.TemaAstrolog.Nome.trimmed(), "Transito");
    EXPECT_TRUE(messaggi().empty());
}
