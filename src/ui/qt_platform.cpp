// Qt implementations of the platform interfaces.
#include "ui/qt_platform.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>

#include "print/print_document.h"
#include "ui/print/qt_canvas.h"
#include "ui/widget_support.h"

#include <climits>

namespace ambon::ui {

// Prefers the active modal dialog over the active window, so a dialog opened from inside another
// modal dialog stacks on that dialog and not on the window beneath it. With neither present it
// returns null, and Qt then shows the dialog as a top-level window.
QWidget* dialogParent() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return nullptr;
}

// The buttons get their own labels in place of standard buttons, so the answer is worked out by
// comparing the clicked button with the ones added here. An empty caption falls back to "Ambon".
MsgResult QtMessages::show(const std::string& text, const std::string& caption, MsgButtons buttons,
                           MsgIcon icon, MsgResult defaultButton) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(caption.empty() ? QStringLiteral("Ambon") : qs(caption));
    box.setText(qs(text));
    switch (icon) {
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::None:
            break;
    }
    // Buttons outside the chosen set stay null. The checks below test both the match and non-null,
    // so a null clickedButton can never match a button that was not added.
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    switch (buttons) {
        case MsgButtons::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            // With Escape mapped to the only button, closing the box with Escape still reports Ok.
            box.setEscapeButton(ok);
            box.setDefaultButton(ok);
            break;
        case MsgButtons::OkCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
            // Any defaultButton other than Cancel makes OK the default.
            box.setDefaultButton(defaultButton == MsgResult::Cancel ? cancel : ok);
            break;
        case MsgButtons::YesNo:
            yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
            box.setEscapeButton(no);
            // Any defaultButton other than No makes Yes the default.
            box.setDefaultButton(defaultButton == MsgResult::No ? no : yes);
            break;
    }
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    if (pressed == yes && yes) return MsgResult::Yes;
    if (pressed == no && no) return MsgResult::No;
    if (pressed == cancel && cancel) return MsgResult::Cancel;
    // When no known button was clicked, a Yes/No box answers No. Any other box answers Ok only if
    // OK was the button pressed, and Cancel otherwise.
    if (buttons == MsgButtons::YesNo) return MsgResult::No;
    return pressed == ok ? MsgResult::Ok : MsgResult::Cancel;
}

std::optional<std::string> QtFileChooser::openFile(const std::string& title,
                                                   const std::string& folder,
                                                   const FileFilter& filter) {
    // File names differ in case here where they would not on other systems: "KAART.JPG"
    // is as much a map as "kaart.jpg".
    QStringList patterns;
    // Splits on semicolons and spaces, dropping empty parts, and keeps each pattern as given,
    // lower-cased and upper-cased, with no duplicates. For example, "*.jpg;*.Bmp" gives "*.jpg
    // *.JPG *.Bmp *.bmp *.BMP".
    for (const QString& p :
         qs(filter.pattern).split(QRegularExpression("[; ]"), Qt::SkipEmptyParts))
        for (const QString& variant : {p, p.toLower(), p.toUpper()})
            if (!patterns.contains(variant)) patterns << variant;
    // Qt's filter form is a description followed by space-separated patterns in parentheses.
    QString f = qs(filter.description) + " (" + patterns.join(' ') + ")";
    QString chosen = QFileDialog::getOpenFileName(dialogParent(), qs(title), qs(folder), f);
    // A cancelled dialog returns an empty string, which is reported as no choice.
    if (chosen.isEmpty()) return std::nullopt;
    return ss(chosen);
}

std::optional<std::string> QtFileChooser::saveFile(const std::string& title,
                                                   const std::string& suggestedPath,
                                                   const FileFilter& filter) {
    QString path = qs(suggestedPath);
    if (QFileInfo(path).isRelative()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // When the platform names no documents folder, or that folder does not exist, the home
        // folder is used. An absolute suggestion skips this block and is passed on unchanged.
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
        path = QDir(folder).filePath(path);
    }
    // Unlike openFile, the pattern is used exactly as given, without case variants.
    const QString f = qs(filter.description) + " (" + qs(filter.pattern) + ")";
    // The dialog itself asks before an existing file is replaced.
    QString chosen = QFileDialog::getSaveFileName(dialogParent(), qs(title), path, f);
    if (chosen.isEmpty()) return std::nullopt;
    return ss(chosen);
}

std::optional<std::string> QtFolderChooser::chooseFolder(const std::string& title,
                                                         const std::string& folder) {
    QString chosen = QFileDialog::getExistingDirectory(dialogParent(), qs(title), qs(folder));
    if (chosen.isEmpty()) return std::nullopt;
    return ss(chosen);
}

// The stored colour keeps red in the low byte, green in the next and blue in the third, and the
// top byte is ignored. For example, 0x0000FF00 opens the dialog on pure green.
std::optional<std::uint32_t> QtColourChooser::chooseColour(std::uint32_t initial) {
    QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                 static_cast<int>((initial >> 16) & 0xFF));
    QColor chosen = QColorDialog::getColor(start, dialogParent());
    // A cancelled dialog gives an invalid colour, which means no choice.
    if (!chosen.isValid()) return std::nullopt;
    // Packs the colour back in the same byte order, so an unchanged colour returns the initial
    // value with its top byte cleared.
    return static_cast<std::uint32_t>(chosen.red()) |
           (static_cast<std::uint32_t>(chosen.green()) << 8) |
           (static_cast<std::uint32_t>(chosen.blue()) << 16);
}

void QtClipboard::setText(const std::string& text) {
    QApplication::clipboard()->setText(qs(text));
}

std::string QtClipboard::text() const {
    return ss(QApplication::clipboard()->text());
}

void QtClipboard::clear() {
    QApplication::clipboard()->clear();
}

// Uses the printer kept by setup, if any, and otherwise the system default. A kept name that no
// longer matches a printer gives null info and so no result.
std::optional<PrinterInfo> QtPrinters::defaultPrinter() const {
    QPrinterInfo info =
        chosen_.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(qs(chosen_));
    if (info.isNull()) return std::nullopt;
    // The resolution is read at HighResolution, the same mode printDirect prints in, so sizes
    // measured with these values match the printed page.
    QPrinter printer(info, QPrinter::HighResolution);
    PrinterInfo result;
    result.name = ss(info.printerName());
    result.dpiX = printer.logicalDpiX();
    result.dpiY = printer.logicalDpiY();
    return result;
}

// Opens the dialog on the previously chosen printer. Only an accepted dialog stores the printer's
// name in chosen_, which defaultPrinter and printDirect read. Any other settings made in the
// dialog stay with this local printer object.
bool QtPrinters::setup() {
    QPrinter printer(QPrinter::HighResolution);
    if (!chosen_.empty()) printer.setPrinterName(qs(chosen_));
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    if (dialog.exec() != QDialog::Accepted) return false;
    chosen_ = ss(printer.printerName());
    return true;
}

bool QtPrinters::printDirect(PrintDocument& document, const std::string& jobName) {
    QPrinterInfo info =
        chosen_.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(qs(chosen_));
    // There is no printer to print on, so nothing is sent.
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(qs(jobName));
    QPainter painter;
    // If the painter cannot start on the printer, the job is abandoned before any layout.
    if (!painter.begin(&printer)) return false;
    QtCanvas canvas(painter, printer.logicalDpiX(), printer.logicalDpiY());
    // The screen's resolution, or 96 per inch when there is no screen, goes to the layout together
    // with the canvas at the printer's resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenDpiX = screen ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
    const int screenDpiY = screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
    const DrawDevice device{canvas, screenDpiX, screenDpiY};
    // Layout must run before drawing, and the page count it returns drives the loop.
    const int pages = document.layout(device);
    for (int p = 0; p < pages; ++p) {
        // The printer starts on its first page, so newPage is called only between pages; calling
        // it before page 0 would leave a blank first sheet.
        if (p > 0) printer.newPage();
        drawPageBand(document, device, p);
    }
    painter.end();
    return true;
}

namespace {

// A length in pixels at dots per metre as hundredths of a millimetre; a picture that
// names no resolution counts as 96 per inch.
int himetric(int pixels, int dotsPerMetre) {
    // With no resolution, an inch is 2540 hundredths of a millimetre split over 96 pixels, rounded
    // half up by +48. For example, 96 pixels gives 2540. Otherwise a metre holds 100000
    // hundredths: 100 pixels at 3780 dots per metre gives (10000000 + 1890) / 3780 = 2646.
    if (dotsPerMetre <= 0)
        return static_cast<int>((static_cast<long long>(pixels) * 2540 + 48) / 96);
    return static_cast<int>((static_cast<long long>(pixels) * 100000 + dotsPerMetre / 2) /
                            dotsPerMetre);
}

}  // namespace

// The width uses the image's horizontal resolution and the height its vertical one, so images with
// non-square pixels keep their proportions.
int QtPicture::widthHimetric() const {
    return himetric(image_.width(), image_.dotsPerMeterX());
}

int QtPicture::heightHimetric() const {
    return himetric(image_.height(), image_.dotsPerMeterY());
}

std::unique_ptr<DecodedPicture> QtPictureDecoder::decode(std::span<const std::uint8_t> bytes) {
    // Empty input, and input longer than INT_MAX bytes, are both rejected with null.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    // The format is read from the bytes, not from the file's name: a map saved as another
    // kind of picture still shows.
    const QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<qsizetype>(bytes.size()));
    // Bytes equal to the last successful decode return a new picture that shares the cached image,
    // with no second decode.
    if (!lastImage_.isNull() && raw == lastBytes_) return std::make_unique<QtPicture>(lastImage_);
    QImage image = QImage::fromData(raw);
    // A failed decode leaves the cache as it was.
    if (image.isNull()) return nullptr;
    // raw only wraps the caller's bytes without copying them, so a deep copy is kept; otherwise
    // the cache would point into memory the caller may free.
    lastBytes_ = QByteArray(raw.constData(), raw.size());
    lastImage_ = image;
    return std::make_unique<QtPicture>(std::move(image));
}

// Only a QtPicture with an image can be drawn. Anything else returns false and leaves the painter
// untouched. save and restore keep the smoothing hint to this one draw, and the image is scaled to
// fill the given rectangle.
bool QtPictureSurface::drawStretched(const DecodedPicture& picture, int x, int y, int width,
                                     int height) {
    const auto* qt = dynamic_cast<const QtPicture*>(&picture);
    if (qt == nullptr || qt->image().isNull()) return false;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRect(x, y, width, height), qt->image());
    painter_.restore();
    return true;
}

}  // namespace ambon::ui
