// The menu bars of the windows that have one, each as the user meets it
// once the window has opened: items, captions with their access keys,
// separators and check marks, in menu order (the Vek menu's is checked with
// the rest of that window, tests/8_vek/frmMenuTest.cpp). And, with real key
// events, every menu of each bar opened by its access key and items chosen
// through theirs, down to a third level.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"
#include "6_output/frmOutDati.h"
#include "6_output/frmSelAspetti.h"
#include "7_archives/frmGesArchivi.h"
#include "7_doublewheel/ConsegnaRuotaDoppia.h"
#include "7_doublewheel/frmRuotaDoppia.h"
#include "7_events/frmInSegni.h"
#include "7_print/frmCheStampe.h"
#include "7_print/frmStampe.h"
#include "8_vek/frmMenu.h"
#include "9_selvane/frmMainSelvane.h"
#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "fixtures/MenuOutline.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/Shots.h"

using namespace orvandi;
using orvandi::testing::chooseByAccessKeys;
using orvandi::testing::keepShot;
using orvandi::testing::menuOutline;

namespace {

struct WindowWithMenus {
    const char* name;
    std::function<Form&()> open;  // as its opener leaves it
    const char* outline;          // menuOutline once open; nullptr: checked elsewhere
};

template <typename T>
Form& loaded() {
    return forms::get<T>();
}

const std::vector<WindowWithMenus>& windowsWithMenus() {
    static const std::vector<WindowWithMenus> windows = {
        {"frmMainSelvane", loaded<frmMainSelvane>,
         "mnuFile \"&File\"\n"
         "  mnuFilAvvia \"A&vvia Astrolog\"\n"
         "  mnuFilSI \"&Salva Info Astrolog\"\n"
         "  mnuFilSpVek -\n"
         "  mnuFilAvvVek \"Avvia &Vek\"\n"
         "  mnuFilSps -\n"
         "  mnuFilGes \"&Gestione Archivi Temi\"\n"
         "  mnuFilImp \"I&mporta  Tema\"\n"
         "  mnuFilSalva \"Sa&lva  Tema\"\n"
         "  mnuFilASp -\n"
         "  mnuZN \"Zoom N&azione\"\n"
         "  mnuZE \"&Zoom Estive\"\n"
         "  mnuZSp -\n"
         "  mnuFilePath \"&Default  Selvane\"\n"
         "  mnuFilSpp -\n"
         "  mnuFilOrd \"Db O&rdinamento\"\n"
         "    mnuFilOrdC \"&City\" checked\n"
         "    mnuFilOrdSpc -\n"
         "    mnuFilOrdN \"&Nazioni\" unchecked\n"
         "  mnuFilEdit \"Db Ed&ita\"\n"
         "  mnuFilDbCt \"Db C&ompact\"\n"
         "  mnuFileDbPul \"Db P&ulizia / Clean\"\n"
         "    mnuFilDbPulEst \"&Estive\"\n"
         "    mnuFilDbPilFusi \"&Fusi\"\n"
         "  mnuFileSp0 -\n"
         "  mnuFilEsci \"&Esci\"\n"
         "MnuQ \"Astro&Query\"\n"
         "mnuAbout \"&About\"\n"},
        {"frmMenu", loaded<frmMenu>, nullptr},
        {"frmOutDati", loaded<frmOutDati>,
         "mnFile \"&File\"\n"
         "  mnuAsc \"RuotAscensionale\"\n"
         "    mnuAR \"A. Rette ON / OFF \" unchecked\n"
         "    mnuAO \"A. Oblique ON / OFF\" unchecked\n"
         "  spAscensioni -\n"
         "  mnuAspS \"&Selezione  Aspetti e Orbita\"\n"
         "  mnuAspDC \"&Disegna/Cancella  Aspetti\" unchecked\n"
         "  mnuAspSp2 -\n"
         "  mnuDom \"D&omiciliazioni\"\n"
         "  spD -\n"
         "  mnFilCarica \"Carica Tema da Archivio\"\n"
         "    mnFilCPrecedente \"Tema Precedente\"\n"
         "    mnFilCSuccessivo \"Tema Successivo\"\n"
         "  spCar -\n"
         "  mnuAspE \"&Esci  \"\n"
         "mnuRot \"&Rotazioni\"\n"
         "  mnuRotAri \"Arie&te a Sinistra\"\n"
         "  mnuRotAsc \"&Ascendente a Sinistra\"\n"
         "  mnuRotQ \"Angolo &Qualsiasi\"\n"},
        {"frmSelAspetti", loaded<frmSelAspetti>,
         "mnuE \"&Esci \"\n"
         "mnuA \"&?\"\n"},
        {"frmRuotaDoppia",
         []() -> Form& {
             ApriRuotaDoppia(2);
             return forms::get<frmRuotaDoppia>();
         },
         "mnuAsp \"&File\"\n"
         "  mnuRasc \"RuotAscensionale\"\n"
         "    mnuRascAR \"A. Rette  ON / OFF\" unchecked\n"
         "    mnuRascAO \"A. Oblique  ON / OFF\" unchecked\n"
         "  spRasc -\n"
         "  mnuAspSelezione \"&Selezione  Aspetti e Orbita\"\n"
         "  mnuAspDisegna \"&Disegna / Cancella aspetti\"\n"
         "    mnuAspDisegnaInt \"&Interni\" unchecked\n"
         "    mnuAspDisegnaEst \"&Esterni\" unchecked\n"
         "    mnuAspDisegnaCmp \"&Comparati\" unchecked\n"
         "  mnuAspSp -\n"
         "  mnuAspMirate \"Rivoluzioni &Rilocate On / Off\"\n"
         "  mnuAspSp1 -\n"
         "  mnuAspEsci \"&Esci\"\n"
         "mnuRot \"&Rotazioni\"\n"
         "  mnuRotArieteSx \"Arie&te  a sinistra\"\n"
         "  mnuRotAscSx \"&Ascendente a sinistra\"\n"
         "    mnuRotAscSxINT \"tema  &Interno\"\n"
         "    mnuRotAscSxEST \"tema  &Esterno\" unchecked\n"
         "  mnuRotQualsiasi \"Angolo  &Qualsiasi  (tema interno)\"\n"
         "  spR1 -\n"
         "  mnuArco \"Arco &Solare\"\n"
         "  spR2 -\n"
         "  mnFilZodiacali \"Zodiacali\"\n"
         "    MnuRCoinAsc \"A&scendenti\"\n"
         "    mnFilZCasaII \"Casa II\"\n"
         "    mnFilZCasaIII \"Casa III\"\n"
         "    mnFilZCasaIV \"Casa IV\"\n"
         "    mnFilZCasaV \"Casa V\"\n"
         "    mnFilZCasaVI \"Casa VI\"\n"
         "    mnFilZCasaVII \"Casa VII\"\n"
         "    mnFilZCasaVIII \"CasaVIII\"\n"
         "    mnFilZCasaIX \"Casa IX\"\n"
         "    mnFilZMC \"MC\"\n"
         "    mnFilZCasaXI \"Casa XI\"\n"
         "    mnFilZCasaXII \"Casa XII\"\n"
         "mnuVarie \"&?\"\n"},
        {"frmInSegni", loaded<frmInSegni>,
         "mnuGuida \"&?\"\n"},
        {"frmStampe",
         []() -> Form& {
             orvandi::testing::ModalDriver driver;
             driver.whenShown<frmCheStampe>([](frmCheStampe& c) { c.cmdR->click(); });
             return forms::get<frmStampe>();
         },
         "mnuFileStampe \"&Opzioni\"\n"
         "  mnuFileStampeChe \"&Che Stampa\"\n"
         "    mnuFileStampeCheTN \"&Tema Natale\" unchecked\n"
         "    mnuFileStampeCheT \"Tra&nstito\" unchecked\n"
         "    mnuFileStampeCheR \"&Rivoluzione\" checked\n"
         "    mnuFileStampeCheD \"Dire&zione\" unchecked\n"
         "  mnuFileStampeSp0 -\n"
         "  mnuFileStampeSelAspetti \"&Selezione Aspetti e Orbita\"\n"
         "  mnuFileStampeDisegna \"&Disegna / Cancella Aspetti\"\n"
         "  mnuFileStampeSp1 -\n"
         "  mnuFileStampeColBN \"Sta&mpa Colori / BN\"\n"
         "    mnuFileStampeColBN_Col \"C&olori\"\n"
         "    mnuFileStampeColBN_BN \"&Bianco e Nero\" checked\n"
         "  mnuFileStampeSp2 -\n"
         "  mnuFuleStampeStampo \"Stam&po ...\"\n"
         "  mnuFileStampeBmp \"Prepara 2 file *.bmp\"\n"
         "  mnuFileStampeSp3 -\n"
         "  nmuFileStampEsci \"&Esci\"\n"},
        {"frmGesArchivi", loaded<frmGesArchivi>,
         "mnFile \"&File\"\n"
         "  mnFileImp \"&Importa Archivio\"\n"
         "    mnFileImpSFtxt \"&Simple Text Solar Fire\"\n"
         "  mnFileEsp \"&Esporta Archivio\"\n"
         "    mnFileTT \"File di &Testo\"\n"},
    };
    return windows;
}

const WindowWithMenus& window(const std::string& name) {
    for (const WindowWithMenus& w : windowsWithMenus())
        if (name == w.name) return w;
    throw std::out_of_range("no window " + name);
}

class MenuBars : public ::testing::Test {
protected:
    void SetUp() override {
        ui.setAutoOk(true);
        vek.TemaX = vek.Tema;
        vek.PosCorrente = vek.PosTema;
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoVek();
    }
    orvandi::testing::FakeUi ui;
    orvandi::testing::EveryWindowState state;
};

}  // namespace

TEST_F(MenuBars, EachWindowShowsItsMenusAsDesigned) {
    for (const WindowWithMenus& w : windowsWithMenus()) {
        if (!w.outline) continue;
        SCOPED_TRACE(w.name);
        Form& f = w.open();
        EXPECT_EQ(menuOutline(f).toStdString(), w.outline);
        orvandi::testing::unloadAllForms();
    }
}

// Each key path chooses its item: the item's Click is counted in place of
// its command.
TEST_F(MenuBars, AccessKeysReachTheirItems) {
    const struct {
        const char* window;
        const char* keys;
        const char* item;
    } cases[] = {
        {"frmMainSelvane", "A", "mnuAbout"},           // an item of the menu bar itself
        {"frmMainSelvane", "FRN", "mnuFilOrdN"},       // File, Db Ordinamento, Nazioni
        {"frmMenu", "UG", "mnuVarJD"},                 // Utility, Giorni Giuliani
        {"frmMenu", "RLI", "mnuRivLunS"},              // Rivoluzioni, Lunari, Sinodiche
        {"frmOutDati", "FD", "mnuAspDC"},              // File, Disegna/Cancella Aspetti
        {"frmOutDati", "RQ", "mnuRotQ"},               // Rotazioni, Angolo Qualsiasi
        {"frmRuotaDoppia", "FDC", "mnuAspDisegnaCmp"}, // File, Disegna / Cancella, Comparati
        {"frmRuotaDoppia", "RAE", "mnuRotAscSxEST"},   // Rotazioni, Ascendente, Esterno
        {"frmStampe", "OCZ", "mnuFileStampeCheD"},     // Opzioni, Che Stampa, Direzione
        {"frmStampe", "OE", "nmuFileStampEsci"},
        {"frmGesArchivi", "FET", "mnFileTT"},          // File, Esporta, File di Testo
        {"frmSelAspetti", "?", "mnuA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.keys);
        Form& f = window(c.window).open();
        f.Show();
        QCoreApplication::processEvents();
        int chosen = 0;
        f.menuItem(c.item)->Click = [&chosen] { ++chosen; };
        chooseByAccessKeys(&f, QString::fromLatin1(c.keys));
        EXPECT_EQ(chosen, 1);
        orvandi::testing::unloadAllForms();
    }
}

// Each menu of each menu bar opens from its access key with Alt, as the
// user opens it; a picture of each is kept.
TEST_F(MenuBars, EachMenuOpensFromItsAccessKey) {
    for (const WindowWithMenus& w : windowsWithMenus()) {
        Form& f = w.open();
        f.Show();
        QCoreApplication::processEvents();
        const QString window = QString::fromLatin1(w.name);
        keepShot(f.grab(), QStringLiteral("menus_%1.png").arg(window));
        int n = 0;
        for (const QAction* menu : f.menuWidget()->actions()) {
            ++n;
            if (!menu->menu()) continue;
            const QString key = menu->text().mid(menu->text().indexOf('&') + 1, 1);
            SCOPED_TRACE((window + " Alt+" + key).toStdString());
            QApplication::setActiveWindow(&f);
            QTest::keyClick(&f, key.toLower().at(0).toLatin1(), Qt::AltModifier);
            QWidget* open = QApplication::activePopupWidget();
            EXPECT_EQ(open, menu->menu());
            if (!open) continue;
            keepShot(open->grab(), QStringLiteral("menus_%1_%2.png").arg(window).arg(n));
            open->close();
        }
        orvandi::testing::unloadAllForms();
    }
}
