#include "2_platform/PrinterCanvas.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <utility>

#include "2_platform/CanvasPainter.h"
#include "2_platform/FontNames.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {
std::function<std::unique_ptr<PrinterCanvas>()> g_defaultPrinter;
}  // namespace

std::unique_ptr<PrinterCanvas> openDefaultPrinter() {
    return g_defaultPrinter ? g_defaultPrinter() : std::make_unique<PrinterCanvas>();
}

ScopedDefaultPrinter::ScopedDefaultPrinter(std::function<std::unique_ptr<PrinterCanvas>()> open)
    : previous_(std::exchange(g_defaultPrinter, std::move(open))) {}

ScopedDefaultPrinter::~ScopedDefaultPrinter() { g_defaultPrinter = std::move(previous_); }

PrinterCanvas::PrinterCanvas() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setFullPage(false);
}

PrinterCanvas::PrinterCanvas(const QString& pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdfPath_(pdfPath) {
    printer_->setFullPage(false);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(partialPath());
}

PrinterCanvas::~PrinterCanvas() { KillDoc(); }

QString PrinterCanvas::partialPath() const { return pdfPath_ + QStringLiteral(".partial"); }

double PrinterCanvas::ScaleWidth() const {
    return printer_->pageLayout().paintRectPoints().width() * TwipsPerInch / 72.0;
}

double PrinterCanvas::ScaleHeight() const {
    return printer_->pageLayout().paintRectPoints().height() * TwipsPerInch / 72.0;
}

void PrinterCanvas::fail(const QString& text) {
    failed_ = true;
    errorText_ = text;
}

void PrinterCanvas::open() {
    if (painter_ || dropping_) return;
    if (!pdfPath_.isEmpty()) printer_->setOutputFileName(partialPath());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer_.get())) {
        dropping_ = true;
        fail(pdfPath_.isEmpty() ? QStringLiteral("Nessuna stampante disponibile")
                                : QStringLiteral("Impossibile scrivere il file ") + pdfPath_);
        return;
    }
    painter_ = std::move(painter);
}

void PrinterCanvas::draw(const Primitive& p) {
    if (p.kind == Primitive::Clear) {
        // The page is blank until drawn on; clearing a pending page paints it
        // over in the background colour.
        if (!painter_) return;
        painter_->fillRect(painter_->viewport(), qtColor(p.color));
        return;
    }
    open();
    if (!painter_) return;
    const DeviceScale scale{deviceUnitsPerTwip(printer_->resolution()), 0.0};
    paintPrimitive(*painter_, scale, p);
}

QSizeF PrinterCanvas::measure(const CanvasState& s, const QString& line) const {
    const FontText ft = fontText(s.fontName, s.fontSize, s.fontBold, s.fontItalic, s.fontUnderline, line);
    const QFontMetricsF m(ft.font, printer_.get());
    const double perTwip = deviceUnitsPerTwip(printer_->resolution());
    return QSizeF(m.horizontalAdvance(ft.text) / perTwip, m.height() / perTwip);
}

bool PrinterCanvas::EndDoc() {
    if (dropping_) {
        dropping_ = false;
        return false;
    }
    if (!painter_) return true;
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended) {
        fail(QStringLiteral("La stampante ha rifiutato il documento"));
        if (!pdfPath_.isEmpty()) QFile::remove(partialPath());
        return false;
    }
    if (!pdfPath_.isEmpty()) {
        QFile::remove(pdfPath_);
        if (!QFile::rename(partialPath(), pdfPath_)) {
            QFile::remove(partialPath());
            fail(QStringLiteral("Impossibile scrivere il file ") + pdfPath_);
            return false;
        }
    }
    return true;
}

void PrinterCanvas::KillDoc() {
    dropping_ = false;
    if (!painter_) return;
    printer_->abort();
    painter_->end();
    painter_.reset();
    if (!pdfPath_.isEmpty()) QFile::remove(partialPath());
}

}  // namespace orvandi
