// The canvas: recorded primitives, the image back end checked on pixels,
// the printer's PDF, bitmap files and symbol fonts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <numbers>

#include "2_platform/FontNames.h"
#include "2_platform/ImageCanvas.h"
#include "2_platform/PictureBox.h"
#include "2_platform/PrinterCanvas.h"
#include "2_platform/FileError.h"
#include "2_platform/RecordingCanvas.h"
#include "2_platform/Twips.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;

namespace {

constexpr double Pi = std::numbers::pi;

// The 90 per channel tolerance lets antialiased or blended edge pixels still count as the wanted
// colour.
bool isColour(const QImage& image, int x, int y, QColor wanted) {
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - wanted.red()) < 90 && std::abs(c.green() - wanted.green()) < 90 &&
           std::abs(c.blue() - wanted.blue()) < 90;
}
bool isWhite(const QImage& image, int x, int y) { return isColour(image, x, y, Qt::white); }
// The colour at (x, y) or at a pixel beside it.
bool nearColour(const QImage& image, int x, int y, QColor wanted) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (isColour(image, x + dx, y + dy, wanted)) return true;
    return false;
}

}  // namespace

TEST(Twips, OneConversionForScreenAndPrinter) {
    EXPECT_EQ(TwipsPerInch, 1440);
    EXPECT_EQ(ScreenDpi, 96);
    EXPECT_DOUBLE_EQ(deviceUnitsPerTwip(96), 1.0 / TwipsPerPixel);
    EXPECT_DOUBLE_EQ(deviceUnitsPerTwip(1200) * 1440, 1200);
    EXPECT_EQ(twipsToPixels(1500), 100);
    EXPECT_EQ(twipsToPixels(22), 1);
    EXPECT_DOUBLE_EQ(pixelsToTwips(3), 45);
}

// Every primitive is recorded together with a copy of the drawing state at that moment, and each
// one moves the current position to its end point or, for a circle, to its centre.
TEST(CanvasRecorder, RecordsPrimitivesWithStateAndMovesTheCurrentPosition) {
    RecordingCanvas c;
    c.setForeColor(0x123456);
    c.setDrawWidth(2);
    c.Line(100, 200, 300, 400);
    EXPECT_EQ(c.CurrentX(), 300);
    EXPECT_EQ(c.CurrentY(), 400);
    // LineTo starts at the current position left by the previous Line, (300, 400).
    c.LineTo(500, 400, vbRed);  // from the current position
    c.setFillStyle(vbFSSolid);
    c.setFillColor(vbGreen);
    // A negative start angle records a spoke to its absolute value, and aspect 2 makes the given
    // radius the vertical one.
    c.Circle(1000, 1000, 250, std::nullopt, -Pi / 2, Pi, 2.0);
    EXPECT_EQ(c.CurrentX(), 1000);  // the centre
    // A width of 0 is recorded as 1, as the Point below shows.
    c.setDrawWidth(0);              // counts as 1
    c.PSet(50, 60, vbBlue);
    // A box moves the current position to its second corner, (30, 40).
    c.Line(10, 20, 30, 40, std::nullopt, LineBox::BoxFilled);

    const auto& p = c.primitives();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].kind, Primitive::Line);
    EXPECT_EQ(p[0].color, 0x123456u);  // no colour given: the foreground colour
    EXPECT_EQ(p[0].state.drawWidth, 2);
    EXPECT_EQ(p[1].x1, 300);
    EXPECT_EQ(p[1].y1, 400);
    EXPECT_EQ(p[1].color, vbRed);
    EXPECT_EQ(p[2].kind, Primitive::Circle);
    EXPECT_EQ(p[2].state.fillStyle, vbFSSolid);
    EXPECT_EQ(p[2].state.fillColor, vbGreen);
    EXPECT_TRUE(p[2].startSpoke());
    EXPECT_FALSE(p[2].endSpoke());
    // Aspect 2: the vertical radius is 250 and the horizontal one is 250 / 2 = 125.
    EXPECT_DOUBLE_EQ(p[2].radiusY(), 250);  // aspect above 1: the radius is vertical
    EXPECT_DOUBLE_EQ(p[2].radiusX(), 125);
    EXPECT_EQ(p[3].kind, Primitive::Point);
    EXPECT_EQ(p[3].state.drawWidth, 1);
    EXPECT_EQ(c.CurrentX(), 30);
    EXPECT_EQ(p[4].kind, Primitive::Box);
    EXPECT_TRUE(p[4].filled);
}

// Angles are radians counter-clockwise from the right. A negative angle stands for its absolute
// value plus a spoke from the centre. The sweep runs counter-clockwise from start to end and wraps
// through 0: from pi to 0.1 pi it is 2 pi - pi + 0.1 pi = 1.1 pi.
TEST(CanvasRecorder, ArcAnglesFollowTheOldConvention) {
    struct Case {
        std::optional<double> start, end;
        double wantStart, wantEnd, wantSweep;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0, 2 * Pi, 2 * Pi},         // full circle
        {std::nullopt, Pi, 0, Pi, Pi},                           // start left out = 0
        {Pi, std::nullopt, Pi, 2 * Pi, Pi},                      // end left out = 2 pi
        {1.5 * Pi, 0.5 * Pi, 1.5 * Pi, 0.5 * Pi, Pi},            // through 0: the right half
        {-0.4 * Pi, 0.4 * Pi + 0.0001, 0.4 * Pi, 0.4 * Pi + 0.0001, 0.0001},  // a spoke
        {Pi, 0.1 * Pi, Pi, 0.1 * Pi, 1.1 * Pi},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        c.Circle(0, 0, 100, std::nullopt, k.start, k.end);
        const Primitive& p = c.primitives().front();
        EXPECT_NEAR(p.startAngle(), k.wantStart, 1e-12);
        EXPECT_NEAR(p.endAngle(), k.wantEnd, 1e-12);
        EXPECT_NEAR(p.sweep(), k.wantSweep, 1e-9);
    }
    // 90 degrees points up on screen, where y grows downward.
    RecordingCanvas c;
    // Aspect 0.5 keeps the horizontal radius at 100 and halves the vertical one to 50, so the
    // point at pi/2 is 50 twips above the centre.
    c.Circle(1000, 1000, 100, std::nullopt, std::nullopt, std::nullopt, 0.5);
    const QPointF up = c.primitives().front().pointAt(Pi / 2);
    EXPECT_NEAR(up.x(), 1000, 1e-9);
    EXPECT_NEAR(up.y(), 950, 1e-9);  // aspect below 1: vertical semi-axis 50
}

// Print with StayOnLine moves x by the text width; a plain Print starts a new line at x 0 and
// moves y down by one text height. TextHeight counts each line of a text.
TEST(CanvasRecorder, PrintWritesAtTheCurrentPositionAndMovesDown) {
    RecordingCanvas c;
    c.setFontName("MS Sans Serif");
    c.setFontSize(10);
    const double h = c.TextHeight();
    const double w = c.TextWidth("Asc ");
    EXPECT_GT(h, 150);
    EXPECT_LT(h, 400);
    EXPECT_GT(w, 0);
    c.setCurrentX(1000);
    c.setCurrentY(2000);
    c.Print("Asc ", PrintEnd::StayOnLine);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 1000 + w);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 2000);
    c.Print("MC");
    EXPECT_DOUBLE_EQ(c.CurrentX(), 0);  // a new line starts at the left edge
    EXPECT_DOUBLE_EQ(c.CurrentY(), 2000 + h);
    c.setFontName("Bookshelf Symbol 3");
    c.Print("L");
    const auto texts = c.primitives(Primitive::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].x1, 1000);
    EXPECT_EQ(texts[0].y1, 2000);
    EXPECT_EQ(texts[1].x1, 1000 + w);
    EXPECT_EQ(texts[2].text, "L");  // recorded as written, in the old font
    EXPECT_EQ(texts[2].state.fontName, "Bookshelf Symbol 3");
    EXPECT_DOUBLE_EQ(c.TextHeight("a\r\nb"), 2 * h);

    // numberText puts a blank before a non-negative number and one after every number, and uses a
    // decimal comma.
    EXPECT_EQ(Canvas::numberText(5), " 5 ");
    EXPECT_EQ(Canvas::numberText(-12), "-12 ");
    EXPECT_EQ(Canvas::numberText(2.5), " 2,5 ");
    // Cls is recorded as a Clear primitive and puts the current position back to 0, 0.
    c.Cls();
    EXPECT_EQ(c.primitives().back().kind, Primitive::Clear);
    EXPECT_EQ(c.CurrentX(), 0);
    EXPECT_EQ(c.CurrentY(), 0);
}

// 3000 twips at 15 per pixel give a 200 pixel image. The line at y 1500 falls on pixel row 100 and
// runs from x 150 / 15 = 10 to x 190.
TEST(ImageCanvasTest, LinesBoxesAndPointsLandOnTheirPixels) {
    ImageCanvas c(3000, 3000);  // 200 x 200 pixels, white
    c.Line(150, 1500, 2850, 1500, vbRed);
    QImage& img = c.image();
    ASSERT_EQ(img.width(), 200);
    for (int x : {10, 100, 189}) EXPECT_TRUE(isColour(img, x, 100, Qt::red)) << x;
    EXPECT_TRUE(isWhite(img, 100, 98));
    EXPECT_TRUE(isWhite(img, 100, 102));
    EXPECT_TRUE(isWhite(img, 5, 100));  // before the start

    // A filled box from 300,300 to 900,600 twips covers pixels 20 to 60 across and 20 to 40 down,
    // so (40, 45) lies below it.
    c.Line(300, 300, 900, 600, vbBlue, LineBox::BoxFilled);
    EXPECT_TRUE(isColour(img, 40, 30, Qt::blue));
    EXPECT_TRUE(isColour(img, 21, 21, Qt::blue));
    EXPECT_TRUE(isWhite(img, 40, 45));

    c.setFillStyle(vbFSTransparent);
    // The outline spans pixels 100 to 160 across and 20 to 60 down, and its inside at (130, 40)
    // stays white.
    c.Line(1500, 300, 2400, 900, vbBlack, LineBox::Box);  // outline only
    EXPECT_TRUE(isColour(img, 100, 20, Qt::black));
    EXPECT_TRUE(isWhite(img, 130, 40));

    // A point with width 5 is a dot 5 pixels across centred on (100, 180): 101 is inside it and
    // 104 is outside.
    c.setDrawWidth(5);
    c.PSet(1500, 2700, vbGreen);
    EXPECT_TRUE(isColour(img, 100, 180, Qt::green));
    EXPECT_TRUE(isColour(img, 101, 180, Qt::green));  // a dot as wide as the pen
    EXPECT_TRUE(isWhite(img, 104, 180));
}

// 6000 twips give 400 pixels, so a radius of 1500 twips is 100 pixels around (200, 200). The
// default fill is transparent, which leaves the centre white until the solid yellow disc is drawn.
TEST(ImageCanvasTest, CirclesEllipsesAndArcs) {
    ImageCanvas c(6000, 6000);  // 400 x 400
    QImage& img = c.image();
    c.Circle(3000, 3000, 1500, vbRed);  // radius 100 px around (200, 200)
    EXPECT_TRUE(isColour(img, 300, 200, Qt::red));
    EXPECT_TRUE(isColour(img, 200, 100, Qt::red));
    EXPECT_TRUE(isWhite(img, 304, 200));
    EXPECT_TRUE(isWhite(img, 200, 200));  // transparent fill
    c.setFillStyle(vbFSSolid);
    c.setFillColor(vbYellow);
    c.Circle(3000, 3000, 600, vbBlack);
    EXPECT_TRUE(isColour(img, 200, 200, Qt::yellow));
    c.Cls();
    EXPECT_TRUE(isWhite(img, 300, 200));
    c.setFillStyle(vbFSTransparent);

    // Aspect 2: vertical semi-axis 100 px, horizontal 50.
    c.Circle(3000, 3000, 1500, vbBlue, std::nullopt, std::nullopt, 2.0);
    EXPECT_TRUE(isColour(img, 200, 100, Qt::blue));
    EXPECT_TRUE(isColour(img, 250, 200, Qt::blue));
    EXPECT_TRUE(isWhite(img, 300, 200));
    c.Cls();

    // An arc from 0 to pi/2 is the upper right quarter.
    c.Circle(3000, 3000, 1500, vbRed, 0.0, Pi / 2);
    // The middle of the upper right quarter lies 100 / sqrt 2, rounded to 71 pixels, right of and
    // above the centre, since y grows downward.
    const int d = static_cast<int>(std::lround(100 / std::sqrt(2.0)));
    EXPECT_TRUE(nearColour(img, 200 + d, 200 - d, Qt::red));
    EXPECT_FALSE(nearColour(img, 200 + d, 200 + d, Qt::red));
    EXPECT_FALSE(nearColour(img, 200 - d, 200 - d, Qt::red));
    c.Cls();
    // From 3/2 pi to pi/2 it runs through 0: the right half.
    c.Circle(3000, 3000, 1500, vbRed, 1.5 * Pi, 0.5 * Pi);
    EXPECT_TRUE(isColour(img, 300, 200, Qt::red));
    EXPECT_TRUE(isWhite(img, 100, 200));
    c.Cls();
    // A negative start also draws the radius to it: here straight down.
    c.Circle(3000, 3000, 1500, vbRed, -1.5 * Pi, 1.5 * Pi + 0.0001);
    EXPECT_TRUE(isColour(img, 200, 250, Qt::red));
    EXPECT_TRUE(isColour(img, 200, 290, Qt::red));
    EXPECT_TRUE(isWhite(img, 200, 150));
    EXPECT_TRUE(isWhite(img, 300, 200));  // the arc itself is a mere speck
}

// The text box starts at the current position, pixel (100, 100), and extends right by TextWidth /
// 15 and down by TextHeight / 15. The one pixel margin allows for rounding, and all ink must fall
// inside it.
TEST(ImageCanvasTest, TextIsDrawnFromTheCurrentPositionDownRight) {
    ImageCanvas c(3000, 3000);
    c.setFontName("Arial");
    c.setFontSize(24);
    c.setForeColor(vbBlack);
    c.setCurrentX(1500);
    c.setCurrentY(1500);
    const double w = c.TextWidth("HH");
    const double h = c.TextHeight();
    c.Print("HH");
    const QImage& img = c.image();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (isWhite(img, x, y)) continue;
            const bool in = x >= 100 && y >= 100 && x <= 100 + w / 15 + 1 && y <= 100 + h / 15 + 1;
            (in ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// The box is 200 pixels, or 3000 twips, wide. Drawing goes to a persistent surface, and Image()
// shows that surface over the back colour. Cls makes the surface transparent again, so the
// canvas's new back colour shows through where the line was.
TEST(ImageCanvasTest, PictureBoxDrawsOnItsPersistentSurface) {
    QWidget window;
    PictureBox box(&window, "Picture1");
    box.setGeometry(0, 0, 200, 100);
    box.setBackColor(vbWhite);
    Canvas& c = box.canvas();
    EXPECT_EQ(c.BackColor(), vbWhite);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 3000);
    c.setDrawWidth(3);
    c.Line(0, 750, 3000, 750, vbRed);
    EXPECT_TRUE(isColour(box.surface(), 100, 50, Qt::red));
    QImage shown = box.Image();
    EXPECT_TRUE(isColour(shown, 100, 50, Qt::red));
    EXPECT_TRUE(isWhite(shown, 100, 20));
    box.Cls();
    EXPECT_EQ(box.surface().pixelColor(100, 50).alpha(), 0);
    c.setBackColor(vbBlue);  // the box's own background
    EXPECT_EQ(box.BackColor(), vbBlue);
    EXPECT_TRUE(isColour(box.Image(), 100, 50, Qt::blue));
}

// Drawn one by one, each primitive reports its changed area once: 5 reports for line, circle, arc,
// point and text, with no report for the state and position setters. Inside a CanvasDrawing scope
// nothing is reported until the scope ends, which then reports once, here the whole image because
// of the Cls in the middle. The clear and the second pass leave the same pixels as the single
// pass.
TEST(ImageCanvasTest, OneDrawingGivesTheSamePixelsAndReportsItsAreaOnce) {
    // The same primitives drawn one by one and as one drawing.
    auto disegna = [](Canvas& c) {
        c.setDrawWidth(2);
        c.Line(150, 150, 2850, 1350, vbRed);
        c.setFillStyle(vbFSSolid);
        c.setFillColor(vbYellow);
        c.Circle(1500, 750, 600, vbBlue);
        c.setFillStyle(vbFSTransparent);
        c.Circle(1500, 750, 400, vbGreen, -Pi / 4, 1.2 * Pi, 2.0);
        c.PSet(300, 1200, vbMagenta);
        c.setCurrentX(150), c.setCurrentY(150);
        c.Print("Asc");
    };
    std::vector<QRect> aree;
    QImage sola(200, 100, QImage::Format_ARGB32_Premultiplied), insieme = sola;
    sola.fill(Qt::transparent);
    insieme.fill(Qt::transparent);
    ImageCanvas a([&]() -> QImage& { return sola; }, true, [&](const QRect& r) { aree.push_back(r); });
    disegna(a);
    ASSERT_EQ(aree.size(), 5u);
    EXPECT_TRUE(aree[0].contains(QRect(10, 10, 180, 80)));  // the line's extent
    EXPECT_TRUE(aree[1].contains(QRect(60, 10, 80, 80)));   // the disc
    aree.clear();
    ImageCanvas b([&]() -> QImage& { return insieme; }, true, [&](const QRect& r) { aree.push_back(r); });
    {
        CanvasDrawing disegno(b);
        disegna(b);
        b.Cls();  // a clear in the middle of a drawing, then more
        disegna(b);
        EXPECT_TRUE(aree.empty());
    }
    ASSERT_EQ(aree.size(), 1u);
    EXPECT_TRUE(aree[0].contains(QRect(0, 0, 200, 100)));
    EXPECT_EQ(sola, insieme);
}

// 1500 by 750 twips is a 100 by 50 pixel bitmap, and its file starts with the "BM" signature.
// Saving again over an existing file succeeds, while a missing folder throws FileError with number
// 75.
TEST(ImageCanvasTest, SavePictureWritesABitmapThatReadsBack) {
    QTemporaryDir dir;
    ImageCanvas c(1500, 750);
    c.Line(0, 0, 1500, 750, vbRed, LineBox::BoxFilled);
    const QString path = dir.filePath("Tema_1.bmp");
    SavePicture(c.image(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    f.close();
    QImage back(path, "BMP");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(100, 50));
    EXPECT_TRUE(isColour(back, 50, 25, Qt::red));
    SavePicture(c.image(), path);  // replaces the file
    try {
        SavePicture(c.image(), dir.filePath("missing/Tema_2.bmp"));
        FAIL() << "no error for a missing folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), 75);
    }
}

// Nothing is written until something is pending: an empty EndDoc returns true without creating a
// file, and KillDoc drops the pending drawing. The page count uses \b so that a "/Pages" entry is
// not counted.
TEST(PrinterCanvasTest, EndDocWritesOnePagePdfAndKillDocLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pagina.pdf");
    PrinterCanvas printer(path);
    EXPECT_GT(printer.ScaleWidth(), 10000);  // a portrait page's printable width
    EXPECT_GT(printer.ScaleHeight(), printer.ScaleWidth());
    EXPECT_TRUE(printer.EndDoc());  // nothing pending: nothing sent
    EXPECT_FALSE(QFile::exists(path));

    printer.Line(100, 100, 5000, 5000);
    printer.Circle(3000, 3000, 1000, vbRed);
    EXPECT_TRUE(printer.pending());
    printer.KillDoc();
    EXPECT_FALSE(printer.pending());
    EXPECT_TRUE(printer.EndDoc());  // kill, then end: nothing sent
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    printer.Line(100, 100, 5000, 5000);
    printer.setFontName("Bookshelf Symbol 3");
    printer.setFontSize(14);
    printer.Print("LMN");
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_FALSE(printer.failed());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b")), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pagina.pdf"});
}

// Replay draws each primitive with its own recorded state. On a recorder it copies the primitives
// but leaves the replaying canvas's position (77) and draw width (1) untouched; on an image it
// gives exactly the pixels of drawing directly.
TEST(CanvasReplay, ARecordingDrawsTheSameOnAnotherCanvas) {
    auto disegna = [](Canvas& c) {
        c.setDrawWidth(2);
        c.Line(150, 150, 3000, 1500, vbRed);
        c.setFillStyle(vbFSSolid);
        c.setFillColor(vbBlue);
        c.Circle(1500, 1500, 600);
        c.setFillStyle(vbFSTransparent);
        c.setCurrentX(300), c.setCurrentY(2400);
        c.Print("Orvandi");
    };
    RecordingCanvas registrazione(4500, 3000);
    disegna(registrazione);

    // Replayed on a recorder: the same primitives, the replaying canvas's own
    // state and position untouched.
    RecordingCanvas copia;
    copia.setCurrentX(77);
    copia.replay(registrazione.primitives());
    ASSERT_EQ(copia.primitives().size(), registrazione.primitives().size());
    for (std::size_t k = 0; k < copia.primitives().size(); ++k) {
        EXPECT_EQ(copia.primitives()[k].kind, registrazione.primitives()[k].kind);
        EXPECT_EQ(copia.primitives()[k].x2, registrazione.primitives()[k].x2);
        EXPECT_EQ(copia.primitives()[k].state.drawWidth, registrazione.primitives()[k].state.drawWidth);
    }
    EXPECT_EQ(copia.CurrentX(), 77);
    EXPECT_EQ(copia.DrawWidth(), 1);

    // Replayed on an image: the pixels of the drawing made there directly.
    ImageCanvas diretta(4500, 3000);
    disegna(diretta);
    ImageCanvas ripetuta(4500, 3000);
    ripetuta.replay(registrazione.primitives());
    EXPECT_EQ(ripetuta.image(), diretta.image());
}

// While the ScopedDefaultPrinter lives, openDefaultPrinter builds its printer with the given
// factory, so the PDF lands at the temporary path.
TEST(PrinterCanvasTest, TheDefaultPrinterCanBeReplacedForTests) {
    QTemporaryDir dir;
    const QString path = dir.filePath("stampante.pdf");
    {
        ScopedDefaultPrinter pdf([&] { return std::make_unique<PrinterCanvas>(path); });
        std::unique_ptr<PrinterCanvas> printer = openDefaultPrinter();
        printer->Line(0, 0, 1000, 1000);
        ASSERT_TRUE(printer->EndDoc());
    }
    EXPECT_TRUE(QFile::exists(path));
}

// When the PDF cannot be written, drawing calls still work and move the position (Print ends the
// line at x 0). The failure shows only in failed(), a false EndDoc and the error text.
TEST(PrinterCanvasTest, AnUnwritablePdfFailsWithoutStoppingTheDrawing) {
    QTemporaryDir dir;
    PrinterCanvas printer(dir.filePath("missing/pagina.pdf"));
    printer.Line(0, 0, 100, 100);
    printer.Print("x");
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_TRUE(printer.failed());
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_FALSE(printer.errorText().isEmpty());
}

// symbolText maps letters of the listed old fonts to Unicode symbols, matching font names without
// regard to case, and a T in that font becomes '*'. Other fonts keep their text, and
// localFontFamily picks the DejaVu family that stands in for each font.
TEST(SymbolFonts, OldLettersBecomeAstrologicalSymbolsOfDejaVuSans) {
    struct Case {
        const char* font;
        QString text;
        QString shown;
    };
    const Case cases[] = {
        {"Bookshelf Symbol 3", "LMNOPQYZ[ab\\", QString::fromUtf8("♈♉♊♋♌♍♎♏♐♑♒♓")},
        {"Bookshelf Symbol 3", "C_DEGHVWX^", QString::fromUtf8("☉☽☿♀♂♃♄♅♆♇")},
        {"bookshelf symbol 3", "b     Ta", QString::fromUtf8("♒     *♑")},
        {"Marlett", "3456", QString::fromUtf8("◀▶▲▼")},
        {"Ms Serif", "12", "12"},
        {"MS Sans Serif", "LMN", "LMN"},
    };
    for (const Case& k : cases) EXPECT_EQ(symbolText(k.font, k.text), k.shown) << k.font;

    struct Family {
        const char* font;
        const char* family;
    };
    for (const Family& f : {Family{"Bookshelf Symbol 3", "DejaVu Sans"}, Family{"Ms Serif", "DejaVu Serif"},
                            Family{"Marlett", "DejaVu Sans"}, Family{"OCR A Extended", "DejaVu Sans Mono"}})
        EXPECT_EQ(localFontFamily(f.font), f.family);

    // fontText combines both steps: "L" in that font becomes U+2648 in DejaVu Sans, keeping the
    // size and bold flag.
    const FontText ft = fontText("Bookshelf Symbol 3", 14, true, false, false, "L");
    EXPECT_EQ(ft.text, QString(QChar(0x2648)));
    EXPECT_EQ(ft.font.family(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(ft.font.pointSizeF(), 14);
    EXPECT_TRUE(ft.font.bold());
    // The installed family really holds every symbol.
    const QRawFont raw = QRawFont::fromFont(ft.font);
    for (const auto& [letter, symbol] : zodiacFontLetters())
        EXPECT_TRUE(raw.supportsCharacter(symbol)) << letter.toLatin1();
}

// A small wheel: rings, sign boundaries, the twelve sign letters of the
// symbol font, house numbers, a shaded arc and a pie. Every sign letter
// leaves ink in its cell; the picture is kept as canvas_demo.png where
// ORVANDI_SHOTS says, to be looked at.
TEST(ImageCanvasTest, DemoWheelDrawsEverySignLetter) {
    ImageCanvas c(6000, 6000);
    const double cx = 3000, cy = 3000;
    // Degrees count counter-clockwise from the left edge of the wheel: 180 is added before the
    // cosine, and y is subtracted because screen y grows downward.
    auto at = [&](double r, double degrees) {
        const double a = (degrees + 180) * Pi / 180;
        return QPointF(cx + r * std::cos(a), cy - r * std::sin(a));
    };
    c.setFillStyle(vbFSSolid);
    c.setFillColor(0xE0E0E0);
    c.Circle(cx, cy, 2600, vbWhite);
    // Twenty arcs each shifted one twip further down and right build a shadow under part of the
    // outer ring.
    for (int t = 1; t <= 20; ++t) c.Circle(cx + t, cy + t, 2600, vbButtonShadow, 1.2 * Pi, Pi / 4);
    c.setFillColor(vbButtonFace);
    c.Circle(cx, cy, 2000, vbWhite);
    c.setFillStyle(vbFSTransparent);
    c.setFontName("Bookshelf Symbol 3");
    c.setFontSize(14);
    const QString letters = "LMNOPQYZ[ab\\";
    const int colours[12] = {12, 13, 8, 4, 14, 8, 13, 4, 1, 0, 9, 5};
    std::vector<QPointF> cells;
    for (int k = 0; k < 12; ++k) {
        const QPointF a = at(2000, 30 * k), b = at(2600, 30 * k);
        c.Line(a.x(), a.y(), b.x(), b.y(), QBColor(colours[k]));
        // Ticks every 5 degrees inside each 30 degree sign, with the middle one at 15 degrees
        // longer.
        for (int tick = 5; tick < 30; tick += 5) {
            const QPointF t1 = at(2020, 30 * k + tick), t2 = at(tick == 15 ? 2200 : 2120, 30 * k + tick);
            c.Line(t1.x(), t1.y(), t2.x(), t2.y());
        }
        const QPointF g = at(2350, 30 * k + 15);
        c.setForeColor(QBColor(colours[k]));
        // Moving 160 twips up and left puts the 14 point letter roughly over its cell centre.
        c.setCurrentX(g.x() - 160);
        c.setCurrentY(g.y() - 160);
        c.Print(letters.mid(k, 1));
        cells.push_back(g);
    }
    c.setForeColor(vbBlack);
    c.setFontName("Ms Serif");
    c.setFontSize(6);
    c.setDrawWidth(2);
    for (int h = 1; h <= 12; ++h) {
        const QPointF a = at(600, 30 * h + 10), b = at(2000, 30 * h + 10);
        c.Line(a.x(), a.y(), b.x(), b.y());
        const QPointF n = at(800, 30 * h + 25);
        c.setCurrentX(n.x() - 70);
        c.setCurrentY(n.y() - 70);
        c.PrintNumber(h);
    }
    c.setDrawWidth(1);
    c.setFillStyle(vbFSSolid);
    c.setFillColor(vbYellow);
    // Both angles are negative, so the arc from 0.25 pi to 0.75 pi gets spokes at both ends and
    // fills as a pie over the top quarter.
    c.Circle(cx, cy, 400, vbRed, -0.25 * Pi, -0.75 * Pi);  // a pie
    c.setFillStyle(vbFSTransparent);
    c.Line(at(1900, 100).x(), at(1900, 100).y(), at(1900, 220).x(), at(1900, 220).y(), 0x808080);
    keepShot(c.image(), "canvas_demo.png");

    // Counts, in a 17 by 17 pixel square around each cell centre, the pixels that differ from the
    // ring's grey fill; more than 10 show that the letter left ink.
    for (const QPointF& g : cells) {
        const QPoint centre = twipsPoint(g.x(), g.y()).toPoint();
        int ink = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const QColor p = c.image().pixelColor(centre + QPoint(dx, dy));
                if (p != QColor(0xE0, 0xE0, 0xE0)) ++ink;
            }
        EXPECT_GT(ink, 10) << g.x() << "," << g.y();
    }
}

// bounds(false) is the shape alone; bounds() adds half the pen width, where width 1 is 15 twips
// and so adds 7.5, width 2 adds 15 and width 3 adds 22.5. An arc's bounds cover only the swept
// part, plus the centre when a spoke is drawn.
TEST(CanvasRecorder, BoundsOfWhatEachPrimitivePaints) {
    struct Case {
        std::function<void(Canvas&)> draw;
        QRectF geometry;  // without the pen
        double pen;       // half the draw width, twips
    };
    const Case cases[] = {
        {[](Canvas& c) { c.Line(100, 400, 300, 200); }, QRectF(100, 200, 200, 200), 7.5},
        {[](Canvas& c) { c.setDrawWidth(2); c.Line(100, 100, 100, 500); }, QRectF(100, 100, 0, 400), 15},
        {[](Canvas& c) { c.Circle(1000, 1000, 100); }, QRectF(900, 900, 200, 200), 7.5},
        // An ellipse twice as high as wide.
        {[](Canvas& c) { c.Circle(1000, 1000, 100, std::nullopt, std::nullopt, std::nullopt, 2); },
         QRectF(950, 900, 100, 200), 7.5},
        // The upper half: from the right end over the top to the left end.
        {[](Canvas& c) { c.Circle(1000, 1000, 100, std::nullopt, 0.0, Pi); }, QRectF(900, 900, 200, 100), 7.5},
        // Through 0: the right half.
        {[](Canvas& c) { c.Circle(1000, 1000, 100, std::nullopt, 1.5 * Pi, 0.5 * Pi); },
         QRectF(1000, 900, 100, 200), 7.5},
        // A quarter from 45 degrees with a spoke to its start: the centre too.
        {[](Canvas& c) { c.Circle(0, 0, 100, std::nullopt, -0.25 * Pi, 0.5 * Pi); },
         QRectF(0, -100, 100 * std::cos(Pi / 4), 100), 7.5},
        {[](Canvas& c) { c.setDrawWidth(3); c.PSet(50, 60); }, QRectF(50, 60, 0, 0), 22.5},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        k.draw(c);
        const Primitive& p = c.primitives().front();
        const QRectF g = p.bounds(false);
        EXPECT_NEAR(g.left(), k.geometry.left(), 1e-9);
        EXPECT_NEAR(g.top(), k.geometry.top(), 1e-9);
        EXPECT_NEAR(g.right(), k.geometry.right(), 1e-9);
        EXPECT_NEAR(g.bottom(), k.geometry.bottom(), 1e-9);
        EXPECT_NEAR(p.bounds().left(), k.geometry.left() - k.pen, 1e-9);
        EXPECT_NEAR(p.bounds().bottom(), k.geometry.bottom() + k.pen, 1e-9);
    }
    // A text covers its cell; a clearing covers nothing.
    RecordingCanvas c;
    c.Cls();
    c.setCurrentX(100);
    c.setCurrentY(200);
    c.Print("Prova");
    // A Clear has empty bounds; a text's bounds are the cell from (x1, y1) to (x2, y2).
    EXPECT_TRUE(c.primitives()[0].bounds().isEmpty());
    const Primitive& t = c.primitives()[1];
    EXPECT_EQ(t.bounds(), QRectF(QPointF(t.x1, t.y1), QPointF(t.x2, t.y2)));
}

// Each group records its name and the index range [first, last) of the primitives drawn inside it:
// the outer group covers the circle and two lines, 1 up to 4, and the nested one covers 2 up to 4.
TEST(CanvasRecorder, KeepsTheNamedPartsOfADrawing) {
    RecordingCanvas c;
    c.Line(0, 0, 10, 10);
    {
        const CanvasGroup glifo(c, "GlifoNodoNordMercurio");
        c.Circle(5, 5, 2);
        {
            const CanvasGroup marchio(c, "GlifoNodoNord");
            c.Line(1, 1, 2, 2);
            c.Line(2, 2, 3, 3);
        }
    }
    const CanvasGroup vuoto(c, "vuoto");
    // The explicit endGroup closes the empty group, giving first == last; the second call finds no
    // open group and changes nothing.
    c.endGroup();
    c.endGroup();  // one too many: ignored
    ASSERT_EQ(c.groups().size(), 3u);
    EXPECT_EQ(c.groups()[0].name, "GlifoNodoNordMercurio");
    EXPECT_EQ(c.groups()[0].first, 1u);
    EXPECT_EQ(c.groups()[0].last, 4u);
    EXPECT_EQ(c.groups()[1].name, "GlifoNodoNord");
    EXPECT_EQ(c.groups()[1].first, 2u);
    EXPECT_EQ(c.groups()[1].last, 4u);
    EXPECT_EQ(c.groups()[2].first, c.groups()[2].last);
    // forget clears the recorded groups.
    c.forget();
    EXPECT_TRUE(c.groups().empty());
}
