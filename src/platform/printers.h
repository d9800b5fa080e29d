// The printers the program can reach.
#pragma once

#include <optional>
#include <string>

namespace ambon {

class PrintDocument;

struct PrinterInfo {
    std::string name;
    int dpiX = 300;
    int dpiY = 300;
};

class Printers {
public:
    virtual ~Printers() = default;
    // The default printer, nothing when there is none.
    virtual std::optional<PrinterInfo> defaultPrinter() const = 0;
    // The printer set-up dialog; the printer chosen there becomes the default.
    virtual bool setup() = 0;
    // Prints every page of the document on the default printer without asking anything,
    // as a job of that name; false when there is no printer.
    virtual bool printDirect(PrintDocument& document, const std::string& jobName) = 0;
};

}  // namespace ambon
