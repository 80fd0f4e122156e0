/*
 * The printer canvas opens its document on the first drawing call, either on the QPrinter itself
 * or, for a PDF path, on a QPdfWriter that writes into an in-memory buffer while a ReplacingFile
 * waits beside the target. EndDoc closes the painter and, for a PDF, writes and commits the bytes;
 * KillDoc throws everything away. A failed open sets dropping_, which turns later calls into
 * no-ops until EndDoc or KillDoc clears it.
 */
#include "2_platform/PrinterCanvas.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <utility>

#include "2_platform/CanvasPainter.h"
#include "2_platform/FileReplace.h"
#include "2_platform/FontNames.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {
// Empty unless a ScopedDefaultPrinter lives; guards nest, because each keeps the factory it
// replaced and puts it back.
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
    // The page and its measures as a PDF printer has them; the document
    // itself is made in memory (open) and written whole at EndDoc.
    printer_->setOutputFormat(QPrinter::PdfFormat);
}

PrinterCanvas::~PrinterCanvas() { KillDoc(); }

QString PrinterCanvas::fileFaultText(const char* reason) const {
    return QStringLiteral("Impossibile scrivere il file ") + pdfPath_ + QStringLiteral("\r\n(") +
           QString::fromUtf8(reason) + QStringLiteral(")");
}

double PrinterCanvas::ScaleWidth() const {
    // Points are 1/72 inch, so a 540-point-wide printable area gives 540 × 1440 / 72 = 10800 twips
    // at 1440 twips per inch.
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
    // Returns at once while a document is open, or when this one already failed to open, so a
    // failing open is tried once per document rather than at every drawing call.
    if (painter_ || dropping_) return;
    QPaintDevice* device = printer_.get();
    if (!pdfPath_.isEmpty()) {
        // The file is made beside its name at once, so that a folder that
        // cannot take it is known before anything is drawn.
        try {
            pdfFile_ = std::make_unique<ReplacingFile>(pdfPath_);
        } catch (const FileError& e) {
            dropping_ = true;
            fail(fileFaultText(e.what()));
            return;
        }
        pdfBytes_ = std::make_unique<QByteArray>();
        pdfBuffer_ = std::make_unique<QBuffer>(pdfBytes_.get());
        pdfBuffer_->open(QIODevice::WriteOnly);
        pdfWriter_ = std::make_unique<QPdfWriter>(pdfBuffer_.get());
        // The writer takes the printer's resolution and page layout, so twip positions and
        // ScaleWidth match the PDF's page.
        pdfWriter_->setResolution(printer_->resolution());
        pdfWriter_->setPageLayout(printer_->pageLayout());
        device = pdfWriter_.get();
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device)) {
        // When begin fails, the PDF pieces go, and the rest of this document's calls are dropped.
        dropPdf();
        dropping_ = true;
        fail(pdfPath_.isEmpty() ? QStringLiteral("Nessuna stampante disponibile")
                                : QStringLiteral("Impossibile scrivere il file ") + pdfPath_);
        return;
    }
    painter_ = std::move(painter);
}

void PrinterCanvas::dropPdf() {
    pdfWriter_.reset();
    pdfBuffer_.reset();
    pdfBytes_.reset();
    pdfFile_.reset();  // the file beside the name goes with it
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
    // The metrics are in printer device units and are divided back into twips at the same rate
    // that draw uses.
    return QSizeF(m.horizontalAdvance(ft.text) / perTwip, m.height() / perTwip);
}

bool PrinterCanvas::EndDoc() {
    // A document that could not be opened answers false once and clears the flag, so the next
    // drawing call tries again.
    if (dropping_) {
        dropping_ = false;
        return false;
    }
    // Nothing was drawn, so there is nothing to send, which counts as success.
    if (!painter_) return true;
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended) {
        dropPdf();
        fail(QStringLiteral("La stampante ha rifiutato il documento"));
        return false;
    }
    if (!pdfPath_.isEmpty()) {
        // The whole document in place of the old file, or the old file as
        // it was.
        pdfWriter_.reset();
        try {
            pdfFile_->write(*pdfBytes_);
            pdfFile_->commit();
        } catch (const FileError& e) {
            // A FileError from write or commit drops the pending file and reports the reason with
            // the path.
            dropPdf();
            fail(fileFaultText(e.what()));
            return false;
        }
        dropPdf();
    }
    return true;
}

void PrinterCanvas::KillDoc() {
    // Clearing dropping_ lets the next drawing call open a new document even after a failed open.
    dropping_ = false;
    if (!painter_) return;
    // Only a real printer has a job to abort; a PDF is discarded by dropping its buffer and its
    // pending file.
    if (pdfPath_.isEmpty()) printer_->abort();
    painter_->end();
    painter_.reset();
    dropPdf();
}

}  // namespace orvandi
