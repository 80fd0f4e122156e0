#pragma once
// The printer back end of the canvas: one document of one page at a time,
// on the system's default printer (its own paper and orientation) or in a
// PDF file. The first drawing call opens the document; EndDoc sends it
// (a PDF is made in memory and its file written only then, whole or not at
// all: FileReplace.h); KillDoc throws it away. Positions are twips from the
// top-left corner of the printable area.
//
// A printer that cannot be reached (no printer installed, a PDF file that
// cannot be written) does not stop the drawing: the calls are dropped,
// failed() becomes true with errorText(), and EndDoc answers false. A PDF
// whose folder cannot take it is known at the first drawing call; one that
// finds the disk full at EndDoc leaves the old file as it was, and
// errorText() tells the full disk, naming the file.
#include <QString>
#include <functional>
#include <memory>

#include "2_platform/Canvas.h"

class QBuffer;
class QByteArray;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace orvandi {

class ReplacingFile;

class PrinterCanvas : public Canvas {
public:
    // The system's default printer.
    PrinterCanvas();
    // A PDF file at this path (replaced by each document sent).
    explicit PrinterCanvas(const QString& pdfPath);
    // Discards a pending document.
    ~PrinterCanvas() override;

    // pending and failed: the program only prints; the tests read these.
    // Whether a document has been opened and not yet sent or discarded.
    bool pending() const { return painter_ != nullptr; }
    // Sends the pending document; true when it was sent or nothing was
    // pending, false when the printer failed.
    bool EndDoc();
    // Discards the pending document; the next drawing call opens a new one.
    void KillDoc();
    bool failed() const { return failed_; }
    QString errorText() const { return errorText_; }

    // The printable area in twips.
    double ScaleWidth() const override;
    double ScaleHeight() const override;

protected:
    void draw(const Primitive& p) override;
    QSizeF measure(const CanvasState& state, const QString& line) const override;

private:
    void open();
    void fail(const QString& text);
    void dropPdf();
    QString fileFaultText(const char* reason) const;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString pdfPath_;
    // A PDF document being drawn: its bytes, and its file beside the name.
    std::unique_ptr<QByteArray> pdfBytes_;
    std::unique_ptr<QBuffer> pdfBuffer_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    std::unique_ptr<ReplacingFile> pdfFile_;
    bool failed_ = false;
    bool dropping_ = false;  // the current document could not be opened
    QString errorText_;
};

// A printer canvas for the system's default printer, as the windows open
// one to print a page: PrinterCanvas() unless a ScopedDefaultPrinter lives.
std::unique_ptr<PrinterCanvas> openDefaultPrinter();

// Tests: while one lives, openDefaultPrinter() gives what `open` makes (a
// PDF printer, or one that records what it is given).
class ScopedDefaultPrinter {
public:
    explicit ScopedDefaultPrinter(std::function<std::unique_ptr<PrinterCanvas>()> open);
    ~ScopedDefaultPrinter();
    ScopedDefaultPrinter(const ScopedDefaultPrinter&) = delete;
    ScopedDefaultPrinter& operator=(const ScopedDefaultPrinter&) = delete;

private:
    std::function<std::unique_ptr<PrinterCanvas>()> previous_;
};

}  // namespace orvandi
