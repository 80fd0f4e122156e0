// Every window of the program (fixtures/EveryWindow.h, whose list a test
// here holds to the window classes of src/) and every dialog of the dialog
// service on a small screen: 1024 by 768, and 1920 by 1080 at a scale of 1.5 (1280 by
// 720 of the program's pixels). Each opens with its frame wholly within the
// screen's available area, and each of its controls can be brought into
// view (by scrolling, where the window is larger than the screen); shown
// again after it was left near a corner, it is moved in. A copy
// of the test executable runs on each screen (Screens.h) and writes one line
// per window: "vista <name>" once it was looked at, and "fuori <name>:
// <what>" for each fault.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

#include "2_platform/QtUi.h"
#include "3_shared/StatoVek.h"
#include "7_print/EsportaPagina.h"
#include "fixtures/ChildMode.h"
#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Screens.h"
#include "fixtures/Shots.h"

using namespace orvandi;
using orvandi::testing::keepShot;

namespace {

const char* const dialoghi[] = {"MsgBox", "InputBox", "openFile", "saveFile"};

QString testo(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What of a window or dialog lies beyond the screen's available area.
QStringList fuoriSchermo(const QWidget& w) {
    const QRect area = w.screen()->availableGeometry();
    if (area.contains(w.frameGeometry())) return {};
    return {QStringLiteral("frame %1 beyond %2").arg(testo(w.frameGeometry()), testo(area))};
}

// The controls of a window that cannot be brought into its view, scrolling
// where it scrolls: of each, the part that its window's design shows (within
// the client area).
QStringList fuoriPortata(Form& f) {
    QStringList fuori;
    auto* scorre = qobject_cast<QScrollArea*>(f.centralWidget());
    QWidget* vista = scorre ? scorre->viewport() : f.centralWidget();
    for (QWidget* c : f.client()->findChildren<QWidget*>()) {
        const QString nome = c->objectName();
        if (nome.isEmpty() || nome.startsWith(QStringLiteral("qt_")) || !c->isVisibleTo(&f)) continue;
        if (scorre) scorre->ensureWidgetVisible(c, 0, 0);
        const QRect disegno = QRect(c->mapTo(f.client(), QPoint(0, 0)), c->size()) & f.client()->rect();
        const QRect dove = disegno.translated(f.client()->mapTo(vista, QPoint(0, 0)));
        if (!vista->rect().contains(dove)) fuori << QStringLiteral("%1 at %2 out of view").arg(nome, testo(dove));
    }
    return fuori;
}

// Shows a dialog of the service and, once it is up, looks at it and closes it.
void guardaDialogo(const char* nome, const QString& schermo, std::function<void()> mostra) {
    QStringList difetti;
    bool visto = false;
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || !d->isVisible()) return;
        timer->stop();
        QCoreApplication::processEvents();
        visto = true;
        difetti = fuoriSchermo(*d);
        keepShot(d->grab(), QStringLiteral("schermo_%1_%2.png").arg(schermo, QString::fromLatin1(nome)));
        if (auto* dialogo = qobject_cast<QDialog*>(d)) dialogo->reject();
    });
    timer->start();
    mostra();
    delete timer;
    if (!visto) difetti << QStringLiteral("never shown");
    for (const QString& d : difetti) std::printf("fuori %s: %s\n", nome, qPrintable(d));
    std::printf("vista %s\n", nome);
}

ORVANDI_CHILD(sulloSchermo, [](const QStringList& args) {
    const QString schermo = args.value(0);
    orvandi::testing::FakeUi dialoghiFinti;
    dialoghiFinti.setAutoOk(true);
    {
        orvandi::testing::EveryWindowState ambiente;
        for (const orvandi::testing::WindowToOpen& w : orvandi::testing::everyWindow()) {
            QStringList difetti;
            try {
                vek.TemaX = vek.Tema;
                vek.PosCorrente = vek.PosTema;
                Form& f = w.open();
                f.Show();
                QCoreApplication::processEvents();
                difetti << fuoriSchermo(f) << fuoriPortata(f);
                keepShot(f.grab(), QStringLiteral("schermo_%1_%2.png").arg(schermo, QString::fromLatin1(w.name)));
                // Shown again where a window manager (or the user) left it,
                // near the bottom right-hand corner: moved in. (A maximized
                // window is the window system's to place.)
                if (!f.isMaximized()) {
                    f.Hide();
                    const QRect area = f.screen()->availableGeometry();
                    f.move(area.right() - 80, area.bottom() - 60);
                    f.Show();
                    QCoreApplication::processEvents();
                    for (const QString& d : fuoriSchermo(f)) difetti << QStringLiteral("shown again: ") + d;
                }
            } catch (const std::exception& e) {
                difetti << QStringLiteral("could not open: %1").arg(QString::fromUtf8(e.what()));
            }
            orvandi::testing::unloadAllForms();
            for (const QString& d : difetti) std::printf("fuori %s: %s\n", w.name, qPrintable(d));
            std::printf("vista %s\n", w.name);
        }
    }
    // The real dialogs, each with the longest text of its kind.
    QtUi qt;
    QString lungo;
    for (int i = 1; i <= 12; ++i) lungo += QStringLiteral("Tema %1 con le case non definite alla latitudine estrema.\r\n").arg(i);
    guardaDialogo("MsgBox", schermo, [&] { qt.messageBox(MessageBoxRequest::fromStyle(lungo, vbOKOnly, "Vek - Query")); });
    guardaDialogo("InputBox", schermo, [&] {
        qt.inputBox({RichiestaEsportazione(QStringLiteral("/home/utente/Immagini")),
                     "Vek - Salva in 2 file per invio in Internet", "Padova 1970"});
    });
    const FileDialogRequest file{"Vek - Importa", "Testo (*.txt)|*.txt|Tutti (*.*)|*.*", 1, QDir::homePath(), {}, true};
    guardaDialogo("openFile", schermo, [&] { qt.openFile(file); });
    guardaDialogo("saveFile", schermo, [&] { qt.saveFile(file); });
    std::fflush(stdout);
    return 0;
});

}  // namespace

// The windows checked are every window of the program: a window class of
// src/ that the list lacks fails here.
TEST(SmallScreens, TheWindowsCheckedAreEveryWindowOfTheProgram) {
    const auto gaps = orvandi::testing::missingFromEveryWindow();
    EXPECT_EQ(gaps.missing.join(' ').toStdString(), "") << "windows missing from fixtures/EveryWindow.cpp";
    EXPECT_EQ(gaps.unknown.join(' ').toStdString(), "") << "names in fixtures/EveryWindow.cpp that are no window";
}

// Each window and dialog wholly on each small screen, every control within
// reach; the pictures of each are kept where ORVANDI_SHOTS says.
TEST(SmallScreens, EveryWindowAndDialogOpensWhollyOnTheScreenWithEveryControlWithinReach) {
    struct Schermo {
        const char* nome;
        QSize pixel;
        double scala;
    };
    const Schermo schermi[] = {{"1024x768", {1024, 768}, 1.0}, {"1920x1080_x1.5", {1920, 1080}, 1.5}};
    for (const Schermo& s : schermi) {
        SCOPED_TRACE(s.nome);
        QProcess copia;
        orvandi::testing::startChildOnScreen(copia, "sulloSchermo", {QString::fromLatin1(s.nome)}, s.pixel, s.scala);
        ASSERT_TRUE(copia.waitForFinished(300000));
        EXPECT_EQ(copia.exitCode(), 0);
        const QStringList righe = QString::fromLocal8Bit(copia.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QStringList difetti;
        for (const QString& r : righe)
            if (r.startsWith(QStringLiteral("fuori "))) difetti << r;
        EXPECT_EQ(difetti.join('\n').toStdString(), "");
        // Each was looked at.
        QStringList nomi;
        for (const orvandi::testing::WindowToOpen& w : orvandi::testing::everyWindow())
            nomi << QString::fromLatin1(w.name);
        for (const char* d : dialoghi) nomi << QString::fromLatin1(d);
        for (const QString& n : nomi) EXPECT_TRUE(righe.contains(QStringLiteral("vista ") + n)) << n.toStdString();
    }
}
