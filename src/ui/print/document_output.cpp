// Printing, print preview and PDF files.
#include "ui/print/document_output.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include "ui/print/qt_canvas.h"
#include "ui/widget_support.h"

namespace ambon::ui {

namespace {

// Draws the range's pages, each on a sheet of its own.
void paintPages(PrintDocument& document, QPrinter& printer, const CAmbView& view,
                PrintRange range) {
    // When the painter cannot start on the printer, nothing is printed and no error is reported.
    QPainter painter;
    if (!painter.begin(&printer)) return;
    // The canvas draws at the printer's resolution, while the device carries the view's screen
    // resolution alongside it.
    QtCanvas canvas(painter, printer.logicalDpiX(), printer.logicalDpiY());
    const DrawDevice device{canvas, view.screenDpiX, view.screenDpiY};
    // The layout is made on this device, so the page count fits this printer.
    const int pageCount = document.layout(device);
    // A range end below 1 means through the last page.
    if (range.to < 1) range.to = pageCount;
    const std::vector<int> pages = pagesToPrint(range, pageCount);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A new sheet is started only between pages, so the first page is not preceded by a blank
        // one.
        if (i > 0) printer.newPage();
        drawPageBand(document, device, pages[i]);
    }
    painter.end();
}

void usePrinterOfView(QPrinter& printer, const CAmbView& view) {
    // With no stored name, Qt's default printer is used.
    if (!view.printerName.empty()) printer.setPrinterName(qs(view.printerName));
}

}  // namespace

bool writePdf(PrintDocument& document, const QString& path, int screenDpiX, int screenDpiY,
              QString* error) {
    QSaveFile file(path);
    auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(qs(document.title()));
        writer.setCreator(QStringLiteral("Ambon"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Cancelling drops what was written, so the file at the path is left as it was.
            file.cancelWriting();
            return fail(QStringLiteral("the PDF could not be started"));
        }
        QtCanvas canvas(painter, kPdfDpi, kPdfDpi);
        const DrawDevice device{canvas, screenDpiX, screenDpiY};
        const int pages = document.layout(device);
        for (int p = 0; p < pages; ++p) {
            if (p > 0) writer.newPage();
            drawPageBand(document, device, p);
        }
        painter.end();
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

void printWithDialog(PrintDocument& document, CAmbView& view, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    usePrinterOfView(printer, view);
    // The dialog offers the pages the document has on this printer.
    QtCanvas measure(printer, printer.logicalDpiX(), printer.logicalDpiY());
    const int pageCount = document.layout(DrawDevice{measure, view.screenDpiX, view.screenDpiY});
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    if (dialog.exec() != QDialog::Accepted) return;
    // Another printer than last time is measured again and remembered.
    if (ss(printer.printerName()) != view.printerName) {
        view.printerName = ss(printer.printerName());
        view.printerDpiX = printer.logicalDpiX();
        view.printerDpiY = printer.logicalDpiY();
    }
    PrintRange range;
    // A from-page of 0 means no range was entered, and every page is printed instead.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.from = printer.fromPage();
        range.to = printer.toPage();
    } else {
        range.from = 1;
        range.to = 0;  // every page
    }
    // The copy count and whether the printer makes copies itself travel with the range to
    // pagesToPrint.
    range.copies = printer.copyCount();
    range.deviceCopies = printer.supportsMultipleCopies();
    paintPages(document, printer, view, range);
}

void previewDocument(PrintDocument& document, CAmbView& view, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    usePrinterOfView(printer, view);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    // The preview asks for pages again each time it is refreshed, and every request lays the
    // document out anew for the target printer.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) {
                         PrintRange all;
                         all.to = 0;
                         paintPages(document, *target, view, all);
                     });
    preview.exec();
}

}  // namespace ambon::ui
