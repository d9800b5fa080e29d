// The shown document on paper, in the print preview and in a PDF file, all drawn by the
// document's own code on a Qt canvas.
#pragma once

#include <QString>
#include <QWidget>

#include "print/amb_view.h"
#include "print/print_document.h"

namespace ambon::ui {

// The resolution PDF files are drawn at.
inline constexpr int kPdfDpi = 600;

// Writes every page to a PDF file on A4 paper, drawn as for the printer. The file is
// replaced only when it was written whole; false (with the reason in error) when it could
// not be.
bool writePdf(PrintDocument& document, const QString& path, int screenDpiX, int screenDpiY,
              QString* error = nullptr);

// The print dialog (pages 1 to the page count, copies), then the chosen pages. The view
// keeps the name and resolution of the printer used.
void printWithDialog(PrintDocument& document, CAmbView& view, QWidget* parent);

// The print preview, drawn for the view's printer.
void previewDocument(PrintDocument& document, CAmbView& view, QWidget* parent);

}  // namespace ambon::ui
