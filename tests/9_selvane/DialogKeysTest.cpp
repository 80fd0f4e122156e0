// Escape in every dialog of the program, pressed as the user presses it
// with the focus in one of its controls: it does what the dialog's close or
// cancel button does ("Esci", "Annulla"), and a dialog without one (the
// print chooser, the wheel's colours) closes as by its close box. The
// modal windows are shown modally, the others as their openers show them.
// Pictures of each (the Default button drawn as such) are kept where
// ORVANDI_SHOTS says.
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "2_platform/FormRegistry.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/StatoVek.h"
#include "3_shared/frmHelp.h"
#include "4_geodb/frmFusiEstive.h"
#include "4_geodb/frmPulizia.h"
#include "5_birth/frmInDatiVek.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmSelAspetti.h"
#include "7_archives/frmGesArchivi.h"
#include "7_archives/frmImpTSelvane.h"
#include "7_archives/frmImpTnVek.h"
#include "7_archives/frmSalvoVek.h"
#include "7_events/frmCheRivoluzione.h"
#include "7_events/frmEclEqu_Vek.h"
#include "7_events/frmElaJD.h"
#include "7_events/frmEqT_Vek.h"
#include "7_events/frmFormatiNum.h"
#include "7_events/frmInSegni.h"
#include "7_events/frmTE_TU_Vek.h"
#include "7_print/frmCheStampe.h"
#include "8_vek/frmColoriRuota.h"
#include "8_vek/frmDirezioni.h"
#include "8_vek/frmMemo.h"
#include "9_selvane/frmInputIni.h"
#include "9_selvane/frmZoomN.h"
#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using namespace orvandi;

namespace {

struct Dialogo {
    const char* nome;
    bool modale;
    const char* fuoco;  // the control the focus is in when Escape is pressed
    std::function<void(const Dialogo&, orvandi::testing::ModalDriver&)> apri;
    std::function<bool()> caricato;
};

// Presses Escape in the window, the focus in its control `fuoco`.
void premiEscape(Form& f, const Dialogo& d) {
    orvandi::testing::keepShot(f.grab(), QStringLiteral("tasti_%1.png").arg(QString::fromLatin1(d.nome)));
    QWidget* controllo = f.findChild<QWidget*>(QString::fromLatin1(d.fuoco));
    ASSERT_NE(controllo, nullptr) << d.fuoco;
    orvandi::testing::focusInto(controllo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

template <typename T>
Dialogo dialogo(const char* nome, bool modale, const char* fuoco) {
    return {nome, modale, fuoco,
            [](const Dialogo& d, orvandi::testing::ModalDriver& driver) {
                if (d.modale) {
                    driver.whenShown<T>([&d](T& f) { premiEscape(f, d); });
                    forms::get<T>().Show(vbModal);
                } else {
                    T& f = forms::get<T>();
                    f.Show();
                    QCoreApplication::processEvents();
                    premiEscape(f, d);
                }
            },
            [] { return forms::isLoaded<T>() && forms::get<T>().Visible(); }};
}

}  // namespace

TEST(DialogKeys, EscapeDoesWhatTheCloseOrCancelButtonDoes) {
    orvandi::testing::FakeUi dialoghiFinti;
    dialoghiFinti.setAutoOk(true);
    orvandi::testing::EveryWindowState ambiente;
    const Dialogo dialoghi[] = {
        dialogo<frmInputIni>("frmInputIni", true, "TextNaz"),
        dialogo<frmDirezioni>("frmDirezioni", true, "Text1"),
        dialogo<frmInSegni>("frmInSegni", true, "Text1"),
        dialogo<frmCheRivoluzione>("frmCheRivoluzione", true, "List1"),
        dialogo<frmInDatiVek>("frmInDatiVek", true, "Text1"),
        dialogo<frmColoriRuota>("frmColoriRuota", true, "Command1"),
        dialogo<frmCheStampe>("frmCheStampe", true, "cmdTN"),
        dialogo<frmSalvoVek>("frmSalvoVek", true, "lstArchivi"),
        dialogo<frmImpTnVek>("frmImpTnVek", true, "Text1"),
        dialogo<frmImpTSelvane>("frmImpTSelvane", true, "Text1"),
        dialogo<frmFusiEstive>("frmFusiEstive", true, "List1"),
        dialogo<frmHelp>("frmHelp", true, "Command1"),
        dialogo<frmSelAspetti>("frmSelAspetti", false, "Text1"),
        dialogo<frmDomicili>("frmDomicili", false, "Command1"),
        dialogo<frmMemo>("frmMemo", false, "Text1"),
        dialogo<frmZoomN>("frmZoomN", false, "Command1"),
        dialogo<frmGesArchivi>("frmGesArchivi", false, "lstArchivi"),
        dialogo<frmPulizia>("frmPulizia", false, "List1"),
        dialogo<frmEqT_Vek>("frmEqT_Vek", false, "Text3"),
        dialogo<frmTE_TU_Vek>("frmTE_TU_Vek", false, "Text3"),
        dialogo<frmFormatiNum>("frmFormatiNum", false, "Text1"),
        dialogo<frmEclEqu_Vek>("frmEclEqu_Vek", false, "txDay"),
        dialogo<frmElaJD>("frmElaJD", false, "Text1"),
    };
    for (const Dialogo& d : dialoghi) {
        SCOPED_TRACE(d.nome);
        vek.TemaX = vek.Tema;
        vek.PosCorrente = vek.PosTema;
        avvio.DatiConfermati = false;
        orvandi::testing::ModalDriver driver;
        d.apri(d, driver);
        EXPECT_FALSE(d.caricato()) << "still open";
        EXPECT_FALSE(avvio.DatiConfermati);
        orvandi::testing::unloadAllForms();
    }
}
