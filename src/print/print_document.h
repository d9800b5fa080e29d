// A printable document: it lays itself out for a device and draws its pages on the strip,
// all of them or one page band, the same for the screen, the printer, the preview and PDF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "print/page_metrics.h"

namespace ambon {

class PrintDocument {
public:
    virtual ~PrintDocument() = default;

    // The title its pages carry; a PDF file of it is named after it.
    virtual std::string title() const = 0;
    // Lays the document out for the device: its number of pages, at least 1.
    virtual int layout(const DrawDevice& device) = 0;
    // Lays out and draws every page, or only page index page, at its place on the strip.
    virtual void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) = 0;
};

// Draws page index page as a sheet of its own: the page's band of the strip, clipped and
// moved to the top.
void drawPageBand(PrintDocument& document, const DrawDevice& device, int page);

// A print job's choice of pages (1-based, as the print dialog offers them) and copies.
struct PrintRange {
    int from = 1;
    int to = 1;
    int copies = 1;
    // The printer makes the copies itself; otherwise the program prints the range again
    // for each further copy.
    bool deviceCopies = true;
};
// The name offered for a PDF file of a document: its title and the date, as
// "Openbare lezingen schema 2026-12-12.pdf"; characters no file name may hold become "-".
std::string pdfFileName(const std::string& title, const LocalDateTime& today);

// The page indexes to send to the printer in order, each on its own sheet.
std::vector<int> pagesToPrint(const PrintRange& range, int pageCount);

}  // namespace ambon
