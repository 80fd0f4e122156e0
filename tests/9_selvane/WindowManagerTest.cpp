// Windows and dialogs under a real window manager: an X server of the
// test's own with openbox (WindowManager.h), where a window is framed (title
// bar and borders) only once it is mapped and stands where the window
// manager put it. A copy of the test executable runs on it (Qt's xcb
// platform) at a screen size and scale, opens the windows and dialogs one at
// a time and, once the window manager has framed each and it stands still,
// reads its frame from the X server itself (xwininfo, xprop), in the
// screen's own pixels, and for a dialog what the screen shows over it; it
// writes one line per window, and this test judges them:
//
//   area <x> <y> <w> <h>                       the screen's work area
//   finestra <name> <x> <y> <w> <h>            the frame of a window
//   tagliato <name> <button> ...               a button of it not whole on the screen
//   dialogo <name> <x> <y> <w> <h> <owner's x> <y> <w> <h> <background %> <dark>
//
// The windows are every window of the program (fixtures/EveryWindow.h),
// each opened as its opener leaves it. Every frame, title bar included,
// lies within the work area, and every button of a window is whole on
// the screen, brought into view where the window scrolls (on a screen
// scaled by a fraction the window manager keeps a window's size to whole
// steps of pixels, and a size between two would lose the row and column
// where a button meets the edge); a window that places itself ("Equazione del
// Tempo" and "TE, TU" at 50, 50 twips) stands there, a maximized one (the
// chart page) over the whole area, any other in the middle of the area, to
// a pixel or two (a frameless one, the splash, by its own area); each dialog
// stands centred over the window it was opened from (as far as the area
// allows), and the screen shows it painted: over its own area, enough of
// its background colour and some pixels of text. The dialogs come as the
// program brings them: the start's first box over the splash before any
// other window, a box over the double wheel the moment it shows, a box and
// a file dialog from within a modal window, and the four kinds of dialog
// over a window that stands still. Pictures of the screen are kept where
// ORVANDI_SHOTS says.
//
// What the screen shows is read from the root window, whole, as the X
// server holds it (Qt's grabWindow(0)). Not through the dialog's own
// window, nor with xwd -root: the program's windows have a colormap of
// their own, and xwd then reads the windows sharing one through the lowest
// of them, where the server blanks whatever covers it; a box lying wholly
// over another window of the program (the splash, a larger window) comes
// out black there, painted as it is.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "2_platform/FormRegistry.h"
#include "2_platform/QtUi.h"
#include "3_shared/StatoVek.h"
#include "3_shared/frmUrano.h"
#include "6_output/frmOutDati.h"
#include "7_doublewheel/frmRuotaDoppia.h"
#include "7_events/frmEqT_Vek.h"
#include "7_print/EsportaPagina.h"
#include "9_selvane/frmInputIni.h"
#include "fixtures/ChildMode.h"
#include "fixtures/EveryWindow.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Shots.h"
#include "fixtures/WindowManager.h"

using namespace orvandi;

namespace {

// How long a window may take to come and settle, on a loaded machine; it
// takes a fraction of it.
constexpr int kAttesaMs = 15000;

// ---- in the copy on the X display ----------------------------------------

QString uscita(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(kAttesaMs)) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QList<int> numeri(const QString& testo) {
    QList<int> n;
    static const QRegularExpression cifre(QStringLiteral("-?\\d+"));
    for (auto it = cifre.globalMatch(testo); it.hasNext();) n << it.next().captured().toInt();
    return n;
}

// The window's own area (its frame left out) as the X server has it, in the
// screen's pixels.
QRect areaPropria(WId id) {
    const QString info = uscita(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    auto valore = [&info](const char* voce) {
        const QRegularExpression r(QString::fromLatin1(voce) + QStringLiteral(":\\s*(-?\\d+)"));
        return r.match(info).captured(1).toInt();
    };
    return {valore("Absolute upper-left X"), valore("Absolute upper-left Y"), valore("Width"), valore("Height")};
}

// The frame of a window as the X server has it: the window where it stands,
// grown by the frame's extents that the window manager gives it; empty until
// the window manager has framed it.
QRect cornice(WId id) {
    const QList<int> bordi = numeri(uscita(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id),
                                                                      QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (bordi.size() != 4) return {};
    return areaPropria(id).marginsAdded(QMargins(bordi[0], bordi[2], bordi[1], bordi[3]));
}

QRect areaDiLavoro() {
    const QList<int> n =
        numeri(uscita(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
    return n.size() >= 4 ? QRect(n[0], n[1], n[2], n[3]) : QRect();
}

// The frame once the window manager has framed the window, the program has
// seen it shown (and placed it again), and it stands still (the same in
// seven readings in a row, over a third of a second, as the program sees
// it: a loaded machine may take its time between the program's move and
// the window manager's), as the X server has it. A window without a frame
// (the splash) once it is shown and stands still: its own area.
QRect incorniciata(QWidget& w) {
    const bool senzaCornice = w.windowFlags() & Qt::FramelessWindowHint;
    QElapsedTimer tempo;
    tempo.start();
    QRect prima;
    int uguali = 0;
    while (tempo.elapsed() < kAttesaMs && uguali < 6) {
        QTest::qWait(50);
        const QWindow* finestra = w.windowHandle();
        const bool pronta =
            finestra && finestra->isExposed() && (senzaCornice || !finestra->frameMargins().isNull());
        const QRect ora = pronta ? finestra->frameGeometry() : QRect();
        uguali = pronta && ora == prima ? uguali + 1 : 0;
        prima = ora;
    }
    return senzaCornice ? areaPropria(w.winId()) : cornice(w.winId());
}

QString testo(const QRect& r) { return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

void fotografa(const QString& schermo, const char* nome) {
    orvandi::testing::keepShot(QGuiApplication::primaryScreen()->grabWindow(0),
                               QStringLiteral("wm_%1_%2.png").arg(schermo, QString::fromLatin1(nome)));
}

// Waits until the window is the active one (the window manager gives it the
// focus once it is mapped).
void attiva(QWidget& w) {
    QElapsedTimer tempo;
    tempo.start();
    while (QApplication::activeWindow() != &w && tempo.elapsed() < kAttesaMs) QTest::qWait(20);
}

// What the screen shows over a dialog's own area: the share of it, in per
// cent, in the dialog's background colours (its own and that of its lists
// and boxes), and the pixels dark enough to be its text. Painted, it is
// mostly its backgrounds with some text on them; a
// window the screen does not show painted is black, or what lay under it.
struct Vista {
    int sfondo = 0;
    int scuri = 0;
};

constexpr int kSfondoMinimo = 25;
constexpr int kScuriMinimi = 40;

bool dipinta(const Vista& v) { return v.sfondo >= kSfondoMinimo && v.scuri >= kScuriMinimi; }

Vista sulloSchermo(const QWidget& d) {
    const QImage schermo = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect propria = areaPropria(d.winId()).intersected(schermo.rect());
    const QRgb sfondo = d.palette().color(QPalette::Window).rgb();
    const QRgb base = d.palette().color(QPalette::Base).rgb();
    qint64 uguali = 0;
    int scuri = 0;
    for (int y = propria.top(); y <= propria.bottom(); ++y)
        for (int x = propria.left(); x <= propria.right(); ++x) {
            const QRgb p = schermo.pixel(x, y);
            if (p == sfondo || p == base) ++uguali;
            else if (qGray(p) < 96) ++scuri;
        }
    const qint64 tutti = std::max<qint64>(1, qint64(propria.width()) * propria.height());
    return {static_cast<int>(uguali * 100 / tutti), scuri};
}

// What the screen shows over the dialog once it is painted there; what it
// shows at the end of the wait when it never is.
Vista dipintaSulloSchermo(const QWidget& d) {
    QElapsedTimer tempo;
    tempo.start();
    Vista v = sulloSchermo(d);
    while (!dipinta(v) && tempo.elapsed() < kAttesaMs) {
        QTest::qWait(100);
        v = sulloSchermo(d);
    }
    return v;
}

// Shows a dialog of the service over `sopra`, reads its frame once it
// stands still, and what the screen shows over it.
void guardaDialogo(const char* nome, const QString& schermo, QWidget& sopra, const std::function<void()>& mostra) {
    QString riga = QStringLiteral("never shown");
    QTimer::singleShot(0, [&] {
        QElapsedTimer tempo;
        tempo.start();
        // A modal window may be the one in front: the dialog is the one over it.
        QDialog* d = nullptr;
        while (tempo.elapsed() < kAttesaMs && !(d = qobject_cast<QDialog*>(QApplication::activeModalWidget())))
            QTest::qWait(20);
        if (!d) return;
        const QRect dialogo = incorniciata(*d);
        const Vista vista = dipintaSulloSchermo(*d);
        riga = testo(dialogo) + QLatin1Char(' ') + testo(cornice(sopra.winId())) +
               QStringLiteral(" %1 %2").arg(vista.sfondo).arg(vista.scuri);
        fotografa(schermo, nome);
        d->reject();
    });
    mostra();
    std::printf("dialogo %s %s\n", nome, qPrintable(riga));
    std::fflush(stdout);
}

// The buttons of a window that the screen does not show whole, each
// brought into view first (scrolling where the window scrolls): its area in
// the screen's pixels lies within the window's own area as the X server has
// it (the window manager may have given the window less than it asked for)
// and, where the client area scrolls, within the part in view.
QStringList pulsantiTagliati(Form& f) {
    QStringList tagliati;
    const QRect propria = areaPropria(f.winId());
    const QRectF tutta(0, 0, propria.width(), propria.height());
    const qreal scala = f.devicePixelRatioF();
    auto* scorre = qobject_cast<QScrollArea*>(f.centralWidget());
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        const QString nome = b->objectName();
        if (nome.isEmpty() || nome.startsWith(QStringLiteral("qt_")) || !b->isVisibleTo(&f)) continue;
        if (scorre) {
            scorre->ensureWidgetVisible(b, 0, 0);
            QCoreApplication::processEvents();
        }
        const QRect dove(b->mapTo(&f, QPoint(0, 0)), b->size());
        const QRectF inPixel(dove.x() * scala, dove.y() * scala, dove.width() * scala, dove.height() * scala);
        const bool inVista =
            !scorre || QRect(scorre->viewport()->mapTo(&f, QPoint(0, 0)), scorre->viewport()->size()).contains(dove);
        if (!tutta.contains(inPixel) || !inVista)
            tagliati << QStringLiteral("%1 at %2 %3 %4x%5 of %6x%7")
                            .arg(nome)
                            .arg(inPixel.x())
                            .arg(inPixel.y())
                            .arg(inPixel.width())
                            .arg(inPixel.height())
                            .arg(propria.width())
                            .arg(propria.height());
    }
    return tagliati;
}

ORVANDI_CHILD(sottoIlGestore, [](const QStringList& args) {
    const QString schermo = args.value(0);
    orvandi::testing::FakeUi dialoghiFinti;
    dialoghiFinti.setAutoOk(true);
    orvandi::testing::EveryWindowState ambiente;
    std::printf("area %s\n", qPrintable(testo(areaDiLavoro())));
    QtUi qt;
    // The start's first box, over the splash the moment it is up, before any
    // other window has been framed.
    Form& splash = forms::get<frmUrano>();
    splash.Show();
    QCoreApplication::processEvents();
    guardaDialogo("avvio", schermo, splash, [&] {
        qt.messageBox(MessageBoxRequest::fromStyle("Assente il file Orvandi.ini\r\n\r\nCreazione file  Orvandi.ini\r\n",
                                                   vbInformation, "Selvane - Avvio"));
    });
    orvandi::testing::unloadAllForms();
    for (const orvandi::testing::WindowToOpen& w : orvandi::testing::everyWindow()) {
        Form& f = orvandi::testing::showWindow(w);
        std::printf("finestra %s %s\n", w.name, qPrintable(testo(incorniciata(f))));
        for (const QString& b : pulsantiTagliati(f)) std::printf("tagliato %s %s\n", w.name, qPrintable(b));
        std::fflush(stdout);
        fotografa(schermo, w.name);
        orvandi::testing::unloadAllForms();
    }
    // The positions window of a transit too, taller by its tool bar above
    // the wheel.
    vek.TemaX = vek.Tema;
    vek.PosCorrente = vek.PosTema;
    vek.PosizioniDiTransito = true;
    Form& transito = forms::get<frmOutDati>();
    transito.Show();
    incorniciata(transito);
    for (const QString& b : pulsantiTagliati(transito))
        std::printf("tagliato frmOutDati_transito %s\n", qPrintable(b));
    fotografa(schermo, "frmOutDati_transito");
    orvandi::testing::unloadAllForms();
    // The dialogs over a window that stands away from the middle of the
    // screen: on its right-hand side, a little below the middle.
    Form& sopra = forms::get<frmEqT_Vek>();
    sopra.Show();
    const QRect area = sopra.screen()->availableGeometry();
    sopra.Move(pixelsToTwips(area.left() + area.width() * 3 / 4 - sopra.width() / 2),
               pixelsToTwips(area.top() + area.height() * 3 / 5 - sopra.height() / 2));
    incorniciata(sopra);
    attiva(sopra);
    guardaDialogo("MsgBox", schermo, sopra, [&] {
        qt.messageBox(MessageBoxRequest::fromStyle("Tema con le case non definite alla latitudine estrema.", vbOKOnly,
                                                   "Vek - Query"));
    });
    guardaDialogo("InputBox", schermo, sopra, [&] {
        qt.inputBox({RichiestaEsportazione(QStringLiteral("/home/utente/Immagini")),
                     "Vek - Salva in 2 file per invio in Internet", "Padova 1970"});
    });
    const FileDialogRequest file{"Vek - Importa", "Testo (*.txt)|*.txt|Tutti (*.*)|*.*", 1, QDir::homePath(), {}, true};
    guardaDialogo("openFile", schermo, sopra, [&] { qt.openFile(file); });
    guardaDialogo("saveFile", schermo, sopra, [&] { qt.saveFile(file); });
    orvandi::testing::unloadAllForms();
    // A box over a window the moment it shows, before the window manager has
    // framed it: the double wheel, the largest window.
    ApriRuotaDoppia(2);
    guardaDialogo("RuotaDoppia", schermo, forms::get<frmRuotaDoppia>(), [&] {
        qt.messageBox(MessageBoxRequest::fromStyle("Necessaria Rivoluzione!", vbInformation, "Vek - Info Rilocate"));
    });
    orvandi::testing::unloadAllForms();
    // A box and a file dialog from within a modal window, as the settings
    // dialog of the first start opens them.
    frmInputIni& impostazioni = forms::get<frmInputIni>();
    impostazioni.RiempiPrimaVolta();
    QTimer::singleShot(0, [&] {
        // Up and framed, as it stands when the user presses its buttons.
        incorniciata(impostazioni);
        attiva(impostazioni);
        guardaDialogo("dalModale", schermo, impostazioni, [&] {
            qt.messageBox(MessageBoxRequest::fromStyle(TestoSenzaAstrolog(), vbInformation, "Selvane - Impostazioni"));
        });
        guardaDialogo("fileDalModale", schermo, impostazioni, [&] { qt.openFile(file); });
        impostazioni.Hide();
    });
    // Shown modal for real here, as the program shows it, not through the
    // test driver that stands in for the user elsewhere.
    const Form::ModalHook guardia = Form::setModalHook({});
    impostazioni.Show(vbModal);
    Form::setModalHook(guardia);
    orvandi::testing::unloadAllForms();
    return 0;
});

// ---- the test ---------------------------------------------------------------

struct Schermo {
    const char* nome;
    QSize pixel;
    double scala;
};

// Two places differ by no more than the rounding of a scaled screen and the
// pixels the program allows for it at an edge.
constexpr int kTolleranza = 3;

QRect rettangolo(const QStringList& parole, int da) {
    return {parole.value(da).toInt(), parole.value(da + 1).toInt(), parole.value(da + 2).toInt(),
            parole.value(da + 3).toInt()};
}

// Where a frame of `dimensione` centred on `centro` stands once kept within `area`.
QPoint centrataEntro(const QRect& area, QPoint centro, QSize dimensione) {
    QPoint p = centro - QPoint(dimensione.width() / 2, dimensione.height() / 2);
    p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() + 1 - dimensione.width())));
    p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() + 1 - dimensione.height())));
    return p;
}

bool vicini(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= kTolleranza && std::abs(a.y() - b.y()) <= kTolleranza; }

// A window in the middle of the screen stands there to within the rounding
// of a scaled screen: its frame's corner no more than this from the exact
// middle's, either way.
constexpr int kScartoDalMezzo = 2;

// How far the frame's top-left corner stands from where it would stand in
// the exact middle of the area, in halves of a pixel (the middle may fall
// between two pixels).
QPoint mezziPixelDalMezzo(const QRect& area, const QRect& cornice) {
    return {2 * (cornice.left() - area.left()) - (area.width() - cornice.width()),
            2 * (cornice.top() - area.top()) - (area.height() - cornice.height())};
}

}  // namespace

// Each window's frame within the work area, where it should stand, with
// every button whole, and each dialog centred over its window, at 1024 by 768 (plain and at a scale
// of 1.5) and at 1920 by 1080 at a scale of 1.5; each screen its own X
// server, all at once.
TEST(WindowManager, FramesStandWithinTheScreenAndDialogsOverTheirWindow) {
    const Schermo schermi[] = {
        {"1024x768", {1024, 768}, 1.0}, {"1024x768_x1.5", {1024, 768}, 1.5}, {"1920x1080_x1.5", {1920, 1080}, 1.5}};
    std::vector<QSize> dimensioni;
    for (const Schermo& s : schermi) dimensioni.push_back(s.pixel);
    const auto server = orvandi::testing::startWindowManagers(dimensioni);
    std::vector<std::unique_ptr<QProcess>> copie;
    for (std::size_t i = 0; i < server.size(); ++i) {
        ASSERT_TRUE(server[i]->ok()) << server[i]->error().toStdString();
        copie.push_back(std::make_unique<QProcess>());
        orvandi::testing::startChildOnX(*copie.back(), "sottoIlGestore", {QString::fromLatin1(schermi[i].nome)},
                                        *server[i], schermi[i].scala);
    }
    for (std::size_t i = 0; i < copie.size(); ++i) {
        const Schermo& s = schermi[i];
        SCOPED_TRACE(s.nome);
        QProcess& copia = *copie[i];
        ASSERT_TRUE(copia.waitForFinished(120000));
        EXPECT_EQ(copia.exitCode(), 0);
        const QString uscita = QString::fromLocal8Bit(copia.readAllStandardOutput());
        QRect area;
        QStringList viste;
        for (const QString& riga : uscita.split('\n', Qt::SkipEmptyParts)) {
            const QStringList p = riga.split(' ');
            SCOPED_TRACE(riga.toStdString());
            if (p[0] == QStringLiteral("area")) {
                area = rettangolo(p, 1);
                EXPECT_EQ(area, QRect(QPoint(0, 0), s.pixel));
                continue;
            }
            if (p[0] == QStringLiteral("tagliato")) {
                ADD_FAILURE() << "a button not whole on the screen";
                continue;
            }
            ASSERT_GE(p.size(), 6);
            const QString nome = p[1];
            viste << nome;
            const QRect cornice = rettangolo(p, 2);
            ASSERT_FALSE(cornice.isEmpty()) << "never framed";
            EXPECT_TRUE(area.contains(cornice)) << "beyond the work area";
            if (p[0] == QStringLiteral("finestra")) {
                using orvandi::testing::Placement;
                const Placement& dove = orvandi::testing::windowNamed(nome).placement;
                switch (dove.kind) {
                case Placement::Corner: {
                    // In the program's pixels, then in the screen's.
                    const QPoint angolo(static_cast<int>(std::lround(twipsToPixels(dove.corner.x()) * s.scala)),
                                        static_cast<int>(std::lround(twipsToPixels(dove.corner.y()) * s.scala)));
                    EXPECT_TRUE(vicini(cornice.topLeft(), angolo)) << "not where it placed itself";
                    break;
                }
                case Placement::Maximized:
                    EXPECT_TRUE(vicini(cornice.topLeft(), area.topLeft()) &&
                                vicini(cornice.bottomRight(), area.bottomRight()))
                        << "not over the whole area";
                    break;
                case Placement::Middle: {
                    const QPoint scarto = mezziPixelDalMezzo(area, cornice);
                    EXPECT_TRUE(std::abs(scarto.x()) <= 2 * kScartoDalMezzo &&
                                std::abs(scarto.y()) <= 2 * kScartoDalMezzo)
                        << "not in the middle of the screen: " << scarto.x() / 2.0 << ", " << scarto.y() / 2.0
                        << " pixels off";
                    break;
                }
                }
            } else {
                ASSERT_EQ(p.size(), 12);
                const QRect sopra = rettangolo(p, 6);
                EXPECT_TRUE(vicini(cornice.topLeft(), centrataEntro(area, sopra.center(), cornice.size())))
                    << "not centred over its window";
                const Vista vista{p[10].toInt(), p[11].toInt()};
                EXPECT_TRUE(dipinta(vista)) << "not painted on the screen: " << vista.sfondo
                                            << "% of it in its background colour (at least " << kSfondoMinimo
                                            << "), " << vista.scuri << " dark pixels (at least " << kScuriMinimi << ")";
            }
        }
        for (const orvandi::testing::WindowToOpen& w : orvandi::testing::everyWindow())
            EXPECT_TRUE(viste.contains(QString::fromLatin1(w.name))) << w.name;
        for (const char* d :
             {"avvio", "MsgBox", "InputBox", "openFile", "saveFile", "RuotaDoppia", "dalModale", "fileDalModale"})
            EXPECT_TRUE(viste.contains(QString::fromLatin1(d))) << d;
    }
}
