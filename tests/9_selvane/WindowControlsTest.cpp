// Every control of every window (fixtures/EveryWindow.h), opened as the
// program shows it, written one line each (fixtures/WindowControls.h: its
// name, kind, container, caption, rectangle in twips as designed, place in
// the order of Tab, and what else the window sets on it) and compared line
// by line with the reference WindowControls.txt beside this file. A change
// of how a window's controls are made (a table in place of code) must
// leave every line as it was; a change meant to change a window's controls
// changes its lines, and the reference with them.
//
// The lines hold nothing that depends on the fonts, the screen or the
// locale: rectangles are the twips the code gave, not the pixels after a
// text was fitted; the few parts of a rectangle that a window computes
// from the width of a caption or the size of the screen are written "*"
// (fittedToFontsOrScreen below).
//
// To write the reference again on purpose, run this suite with the
// variable ORVANDI_WRITE_WINDOW_CONTROLS set, in one command:
//   ORVANDI_WRITE_WINDOW_CONTROLS=1 QT_QPA_PLATFORM=offscreen
//       build/tests/test_selvane --gtest_filter='WindowControls.*'
// and read the change with `git diff` before committing it. The test
// scripts and CI never set it. With ORVANDI_SHOTS set, a picture of each
// window is kept as controlli_<window>.png (Shots.h).
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>

#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Shots.h"
#include "fixtures/WindowControls.h"

using namespace orvandi;

namespace {

const QString riferimento = QStringLiteral(ORVANDI_TESTS_DIR "/9_selvane/WindowControls.txt");

// The parts of rectangles that windows compute from the fonts or the
// screen: the query window stands its To list after the wider of two
// options' captions, and widens its frames, its Exit button's place and
// itself with it; the positions window makes its note as wide as its bold
// caption; the help window and the ingress window stand a label after
// another label's or before a box's edge by the label's width; the page
// window opens maximized, its page's frame filling it.
const orvandi::testing::FittedParts fittedToFontsOrScreen = {
    "frmQuery..width",         "frmQuery.OpLuogo.width",  "frmQuery.OpAngolo.width",   "frmQuery.TxOrbita.left",
    "frmQuery.Label1.left",    "frmQuery.LstTo.left",     "frmQuery.Frame1.width",     "frmQuery.Frame2.width",
    "frmQuery.PBarFrom.left",  "frmQuery.lbNewTb.width",  "frmQuery.cmdEsci.left",     "frmOutDati.Label2.width",
    "frmHelp.lbData.left",     "frmInSegni.Label5.left",
    "frmStampe..width",        "frmStampe..height",       "frmStampe.picPagina.width", "frmStampe.picPagina.height",
};

// Every window's lines, each window opened as its opener leaves it and
// shown.
QStringList righeDiOgniFinestra() {
    orvandi::testing::FakeUi dialoghi;
    dialoghi.setAutoOk(true);
    orvandi::testing::EveryWindowState ambiente;
    orvandi::testing::ModalsAnswered modali;
    QStringList righe;
    for (const orvandi::testing::WindowToOpen& w : orvandi::testing::everyWindow()) {
        Form& f = orvandi::testing::showWindow(w);
        righe << orvandi::testing::windowControlLines(QString::fromLatin1(w.name), f, fittedToFontsOrScreen);
        // A picture of each window, to look at beside its lines.
        orvandi::testing::keepShot(f.grab(), QStringLiteral("controlli_%1.png").arg(QString::fromLatin1(w.name)));
        orvandi::testing::unloadAllForms();
    }
    return righe;
}

QStringList leggi(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList righe = QString::fromUtf8(file.readAll()).split('\n');
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return righe;
}

// The window a line belongs to: its first word, less a final colon.
QString finestraDi(const QString& riga) {
    QString w = riga.section(' ', 0, 0);
    if (w.endsWith(':')) w.chop(1);
    return w;
}

std::map<QString, QStringList> perFinestra(const QStringList& righe) {
    std::map<QString, QStringList> finestre;
    for (const QString& r : righe) finestre[finestraDi(r)] << r;
    return finestre;
}

// What differs between a window's lines and the reference's, as a diff
// would show it: "-" what the reference has and the window no longer, "+"
// what the window has that the reference lacks; the order alone when the
// lines are the same.
QString differenze(const QStringList& attese, const QStringList& trovate) {
    QStringList d;
    for (const QString& r : attese)
        if (!trovate.contains(r)) d << "- " + r;
    for (const QString& r : trovate)
        if (!attese.contains(r)) d << "+ " + r;
    if (d.isEmpty() && attese != trovate) d << "the same lines in another order:" << trovate;
    return d.join('\n');
}

}  // namespace

TEST(WindowControls, EveryWindowsControlsAreAsTheReferenceRecordsThem) {
    const QStringList trovate = righeDiOgniFinestra();
    ASSERT_FALSE(trovate.isEmpty());
    if (qEnvironmentVariableIsSet("ORVANDI_WRITE_WINDOW_CONTROLS")) {
        QFile file(riferimento);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        file.write((trovate.join('\n') + '\n').toUtf8());
        std::printf("written: %s (%lld lines)\n", qPrintable(riferimento), static_cast<long long>(trovate.size()));
        return;
    }
    const QStringList attese = leggi(riferimento);
    ASSERT_FALSE(attese.isEmpty()) << "no reference at " << riferimento.toStdString();
    const auto finestreAttese = perFinestra(attese), finestreTrovate = perFinestra(trovate);
    bool uguali = true;
    for (const auto& [finestra, righe] : finestreTrovate) {
        const auto a = finestreAttese.find(finestra);
        const QStringList riferite = a == finestreAttese.end() ? QStringList() : a->second;
        uguali = uguali && righe == riferite;
        EXPECT_TRUE(righe == riferite) << finestra.toStdString() << ":\n" << differenze(riferite, righe).toStdString();
    }
    for (const auto& [finestra, righe] : finestreAttese) {
        uguali = uguali && finestreTrovate.count(finestra);
        EXPECT_TRUE(finestreTrovate.count(finestra)) << "the reference holds a window no longer opened: "
                                                     << finestra.toStdString();
    }
    // Each window's lines the same: the windows in the order of every
    // window's list, as the reference has them.
    if (uguali) {
        EXPECT_TRUE(trovate == attese) << "the same lines, but the windows in another order";
    }
}
