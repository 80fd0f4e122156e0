// The menu bars of the windows that have one (fixtures/EveryWindow.h), each
// as the user meets it once the window has opened: the items of its menu
// table (MenuTable.h), with their captions, access keys and separators, in
// menu order, nothing disabled or hidden, and the check marks the window
// sets as it opens. And, with real key events, every menu of each bar
// opened by its access key and items chosen through theirs, down to a
// third level.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "3_shared/StatoVek.h"
#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "fixtures/MenuOutline.h"
#include "fixtures/Shots.h"

using namespace orvandi;
using orvandi::testing::chooseByAccessKeys;
using orvandi::testing::everyWindow;
using orvandi::testing::keepShot;
using orvandi::testing::menuOutline;
using orvandi::testing::windowNamed;
using orvandi::testing::WindowToOpen;

namespace {

// The check marks a window sets as it opens, as its opener leaves it, where
// they differ from its table's: the ordering of the grids (by city), the
// options off, the chart the page shows (the return).
const std::map<QString, std::map<QString, QString>> marcheAllApertura = {
    {"frmMainSelvane", {{"mnuFilOrdC", "checked"}, {"mnuFilOrdN", "unchecked"}}},
    {"frmOutDati", {{"mnuAR", "unchecked"}, {"mnuAO", "unchecked"}, {"mnuAspDC", "unchecked"}}},
    {"frmRuotaDoppia",
     {{"mnuRascAR", "unchecked"},
      {"mnuRascAO", "unchecked"},
      {"mnuAspDisegnaInt", "unchecked"},
      {"mnuAspDisegnaEst", "unchecked"},
      {"mnuAspDisegnaCmp", "unchecked"},
      {"mnuRotAscSxEST", "unchecked"}}},
    {"frmStampe",
     {{"mnuFileStampeCheTN", "unchecked"},
      {"mnuFileStampeCheT", "unchecked"},
      {"mnuFileStampeCheR", "checked"},
      {"mnuFileStampeCheD", "unchecked"}}},
};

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

// A window with a menu bar shows its table; one without a table shows none.
TEST_F(MenuBars, EachWindowShowsItsMenuTable) {
    for (const WindowToOpen& w : everyWindow()) {
        SCOPED_TRACE(w.name);
        Form& f = w.open();
        const auto marche = marcheAllApertura.find(QString::fromLatin1(w.name));
        const QString attese = menuOutline(w.menus, marche == marcheAllApertura.end()
                                                        ? std::map<QString, QString>{}
                                                        : marche->second);
        EXPECT_EQ(menuOutline(f).toStdString(), attese.toStdString());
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
        Form& f = windowNamed(QString::fromLatin1(c.window)).open();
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
    for (const WindowToOpen& w : everyWindow()) {
        if (w.menus.empty()) continue;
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
