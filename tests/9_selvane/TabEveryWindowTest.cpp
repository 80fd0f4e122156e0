// Every control of every window that takes the focus at all is reached by
// Tab alone, from the control the window opens on: no control a keyboard
// user could use is left out of the window's tab order. Of a group of
// options one is enough, the arrows moving among them.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"

using namespace orvandi;

namespace {

// The controls of the window a user could put the focus in: shown, enabled,
// taking the focus by Tab, and not a part of another control (the focus goes
// to that control instead).
std::set<QWidget*> controlliDaRaggiungere(QWidget& finestra) {
    std::set<QWidget*> controlli;
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&finestra) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (w->focusProxy()) continue;
        if (w->window() != &finestra) continue;
        controlli.insert(w);
    }
    return controlli;
}

// A group of options is reached when one of them is: the arrows move among
// them. A control stands for itself.
const QObject* gruppoDi(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->group()) return b->group();
        if (b->autoExclusive()) return b->parent();
    }
    return w;
}

QString nomeDi(const QWidget* w) {
    QString nome = w->objectName();
    for (const QWidget* p = w->parentWidget(); nome.isEmpty() && p; p = p->parentWidget()) nome = p->objectName() + "/·";
    return QString::fromLatin1(w->metaObject()->className()) + " " + nome;
}

}  // namespace

TEST(TabEveryWindow, EveryControlThatTakesTheFocusIsReachedByTabAlone) {
    orvandi::testing::FakeUi dialoghi;
    dialoghi.setAutoOk(true);
    orvandi::testing::EveryWindowState ambiente;
    orvandi::testing::ModalsAnswered modali;
    for (const orvandi::testing::WindowToOpen& w : orvandi::testing::everyWindow()) {
        SCOPED_TRACE(w.name);
        Form& f = orvandi::testing::showWindow(w);
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.isVisible());
        std::set<QWidget*> daRaggiungere = controlliDaRaggiungere(f);
        std::set<QWidget*> raggiunti;
        if (QWidget* primo = QApplication::focusWidget()) raggiunti.insert(primo);
        const int giri = 3 * static_cast<int>(daRaggiungere.size()) + 3;
        for (int i = 0; i < giri; ++i) {
            QWidget* dove = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
            QTest::keyClick(dove, Qt::Key_Tab);
            if (QWidget* ora = QApplication::focusWidget()) raggiunti.insert(ora);
        }
        std::set<const QObject*> gruppiRaggiunti;
        for (QWidget* r : raggiunti) gruppiRaggiunti.insert(gruppoDi(r));
        QStringList mancanti;
        for (QWidget* c : daRaggiungere)
            if (!gruppiRaggiunti.count(gruppoDi(c))) mancanti << nomeDi(c);
        EXPECT_TRUE(mancanti.isEmpty()) << w.name << ": " << mancanti.join(", ").toStdString();
        orvandi::testing::unloadAllForms();
    }
}
