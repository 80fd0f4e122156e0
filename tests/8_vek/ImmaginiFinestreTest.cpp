// The pictures of the windows (icons and tool-bar pictures) are drawn once
// for the whole run: opening a window again and again leaves Qt's pixmap
// cache as the first opening left it.
#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmOutDati.h"
#include "6_output/frmSelAspetti.h"
#include "7_doublewheel/ConsegnaRuotaDoppia.h"
#include "7_doublewheel/frmRuotaDoppia.h"
#include "7_events/frmFormatiNum.h"
#include "7_print/frmCheStampe.h"
#include "8_vek/frmColoriRuota.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/PixmapCacheProbe.h"
#include "fixtures/TemaDi.h"
#include "2_platform/FormRegistry.h"

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::PixmapCacheProbe;
using orvandi::testing::unloadAllForms;

namespace {

class ImmaginiFinestre : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        preparaTabellaAspetti();
        vek.Tema = orvandi::testing::temaDi("Padova 1970", GiornoGiuliano(1970, 12, 10), 12.5, -0.7932, 45.4064, -1, 0);
        vek.PosTema = PosizioniTema(vek.Tema, 1);
        vek.TemaRivoluzione = orvandi::testing::temaDi("Padova 2004 RSol", GiornoGiuliano(2004, 12, 9), 20.25, -0.7932,
                                                       45.4064, -1, 0);
        vek.PosRivoluzione = PosizioniTema(vek.TemaRivoluzione, 1);
        vek.RivoluzionePresente = true;
        vek.JDRivoluzione = vek.TemaRivoluzione.giornoGiulianoUT();
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
    }
    FakeUi ui;
};

// Shows a window as the user meets it: painted, and its icon taken at the
// sizes a title bar and a task bar ask for.
template <typename T>
std::function<void()> mostra() {
    return [] {
        vek.TemaX = vek.Tema;
        vek.PosCorrente = vek.PosTema;
        Form& f = forms::get<T>();
        f.Show();
        QCoreApplication::processEvents();
        f.grab();
        f.windowIcon().pixmap(16, 16);
        f.windowIcon().pixmap(32, 32);
    };
}

}  // namespace

TEST_F(ImmaginiFinestre, OpeningAgainLeavesQtsPixmapCacheAsTheFirstOpening) {
    struct Caso {
        const char* finestra;
        std::function<void()> apri;
    };
    const Caso casi[] = {
        {"frmOutDati", mostra<frmOutDati>()},
        {"frmSelAspetti", mostra<frmSelAspetti>()},
        {"frmDomicili", mostra<frmDomicili>()},
        {"frmRuotaDoppia",
         [] {
             vek.TemaX = vek.Tema;
             vek.PosCorrente = vek.PosTema;
             ApriRuotaDoppia(2);  // the return: its tool bar with the relocation's pictures
             mostra<frmRuotaDoppia>()();
         }},
        {"frmFormatiNum", mostra<frmFormatiNum>()},
        {"frmCheStampe", mostra<frmCheStampe>()},
        {"frmColoriRuota", mostra<frmColoriRuota>()},
    };
    PixmapCacheProbe probe;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        auto aperture = [&](int volte) {
            return probe.heldAfter([&] {
                for (int i = 0; i < volte; ++i) {
                    caso.apri();
                    unloadAllForms();
                }
            });
        };
        const int prima = aperture(1);
        EXPECT_GT(prima, 0);
        EXPECT_EQ(aperture(3), prima);
    }
}
