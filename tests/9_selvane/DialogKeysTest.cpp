// Enter and Escape in every window of the program (fixtures/EveryWindow.h),
// pressed as the user presses them with the focus in one of its controls.
// Enter presses the button the window's entry names (its Default button,
// or the button with the focus), and no button where it names none; the
// buttons only count their presses there. Escape in a dialog does what its
// close or cancel button does ("Esci", "Annulla"), and a dialog without one
// (the print chooser, the wheel's colours) closes as by its close box; any
// other window stays open. The modal windows are shown modally, the others
// as their openers show them. Pictures of each (the Default button drawn as
// such) are kept where ORVANDI_SHOTS says.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "2_platform/CommandButton.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/StatoVek.h"
#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using orvandi::testing::Keys;
using orvandi::testing::WindowToOpen;

namespace {

// Presses the key in the window, the focus in the control its entry names
// (in the window itself when it names none).
void premi(Form& f, const WindowToOpen& w, Qt::Key tasto) {
    QWidget* dove = &f;
    if (w.keys.focus) {
        QWidget* controllo = f.findChild<QWidget*>(QString::fromLatin1(w.keys.focus));
        ASSERT_NE(controllo, nullptr) << w.keys.focus;
        orvandi::testing::focusInto(controllo);
        dove = QApplication::focusWidget();
    }
    QTest::keyClick(dove, tasto);
}

// Enter, each button of the window counting its presses in place of its
// command; the commands are given back afterwards.
void provaEnter(Form& f, const WindowToOpen& w) {
    std::map<QString, int> premuti;
    std::map<CommandButton*, Event<>> comandi;
    for (CommandButton* b : commandButtonsOf(f)) {
        comandi[b] = b->Click;
        b->Click = [&premuti, nome = b->objectName()] { ++premuti[nome]; };
    }
    premi(f, w, Qt::Key_Return);
    std::map<QString, int> attesi;
    if (w.keys.enter) attesi[QString::fromLatin1(w.keys.enter)] = 1;
    EXPECT_EQ(premuti, attesi) << "Enter";
    for (auto& [b, comando] : comandi) b->Click = comando;
}

void provaTasti(Form& f, const WindowToOpen& w) {
    orvandi::testing::keepShot(f.grab(), QStringLiteral("tasti_%1.png").arg(QString::fromLatin1(w.name)));
    provaEnter(f, w);
    premi(f, w, Qt::Key_Escape);
}

}  // namespace

TEST(DialogKeys, EnterPressesItsButtonAndEscapeClosesEveryDialogAndNoOtherWindow) {
    orvandi::testing::FakeUi dialoghiFinti;
    dialoghiFinti.setAutoOk(true);
    orvandi::testing::EveryWindowState ambiente;
    for (const WindowToOpen& w : orvandi::testing::everyWindow()) {
        SCOPED_TRACE(w.name);
        vek.TemaX = vek.Tema;
        vek.PosCorrente = vek.PosTema;
        avvio.DatiConfermati = false;
        orvandi::testing::ModalDriver driver;
        QPointer<Form> f;
        if (w.keys.shown == Keys::Modal) {
            driver.whenAnyShown([&w](Form& modale) { provaTasti(modale, w); });
            f = &w.open();
            f->Show(vbModal);
        } else {
            f = &w.open();
            f->Show();
            QCoreApplication::processEvents();
            provaTasti(*f, w);
        }
        EXPECT_EQ(f && f->isVisible(), w.keys.escape == Keys::Stays) << "open after Escape";
        EXPECT_FALSE(avvio.DatiConfermati);
        orvandi::testing::unloadAllForms();
    }
}
