// The platform interfaces on Qt: message boxes, file, folder and colour choosers, the
// clipboard, the printers and the picture decoder.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/choosers.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/picture_decoder.h"
#include "platform/printers.h"

namespace ambon::ui {

// Dialogs are parented to the active window so they stay on top of it.
QWidget* dialogParent();

class QtMessages : public Messages {
public:
    MsgResult show(const std::string& text, const std::string& caption, MsgButtons buttons,
                   MsgIcon icon, MsgResult defaultButton) override;
};

class QtFileChooser : public FileChooser {
public:
    std::optional<std::string> openFile(const std::string& title, const std::string& folder,
                                        const FileFilter& filter) override;
    // A relative suggestion goes into the user's documents folder.
    std::optional<std::string> saveFile(const std::string& title, const std::string& suggestedPath,
                                        const FileFilter& filter) override;
};

class QtFolderChooser : public FolderChooser {
public:
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& folder) override;
};

class QtColourChooser : public ColourChooser {
public:
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial) override;
};

// The print font dialog (font, effects and colour).
class QtFontChooser : public FontChooser {
public:
    std::optional<FontSpec> chooseFont(const std::string& caption,
                                       const FontSpec& current) override;
};

class QtClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() const override;
    void clear() override;
};

class QtPrinters : public Printers {
public:
    std::optional<PrinterInfo> defaultPrinter() const override;
    bool setup() override;
    bool printDirect(PrintDocument& document, const std::string& jobName) override;

private:
    std::string chosen_;
};

// A picture decoded by QImage.
class QtPicture : public DecodedPicture {
public:
    explicit QtPicture(QImage image) : image_(std::move(image)) {}
    int widthHimetric() const override;
    int heightHimetric() const override;
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

class QtPictureDecoder : public PictureDecoder {
public:
    std::unique_ptr<DecodedPicture> decode(std::span<const std::uint8_t> bytes) override;

private:
    // The last picture decoded: a letter on the screen reads its map at every repaint,
    // and the same bytes need not be decoded again (a QImage copy shares its pixels).
    QByteArray lastBytes_;
    QImage lastImage_;
};

// Draws pictures through a painter: onto a window, a printed page or a file.
class QtPictureSurface : public PictureSurface {
public:
    explicit QtPictureSurface(QPainter& painter) : painter_(painter) {}
    bool drawStretched(const DecodedPicture& picture, int x, int y, int width, int height) override;

private:
    QPainter& painter_;
};

}  // namespace ambon::ui
