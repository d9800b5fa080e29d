// The print font dialog, and the platform's font chooser built on it.
#include "ui/print/font_chooser_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

#include "ui/print/qt_canvas.h"
#include "ui/qt_platform.h"
#include "ui/widget_support.h"

namespace ambon::ui {

FontChooserDialog::FontChooserDialog(const QString& caption, const FontSpec& current,
                                     QWidget* parent)
    : QDialog(parent),
      current_(current),
      colour_(toQColor(static_cast<std::uint32_t>(current.rgb))) {
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Lettertype") : caption);
    auto* layout = new QVBoxLayout(this);

    // Qt's own font panel, without its buttons, inside this dialog.
    fonts_ = new QFontDialog(this);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    QFont start = toQFont(current);
    // The panel lists sizes in points; the stored height is in screen pixels.
    const int pixels = start.pixelSize() > 0 ? start.pixelSize() : 16;
    start.setPointSizeF(pixels * 72.0 / std::max(logicalDpiY(), 1));
    // The panel lists the faces this system has: offer the one that draws the font.
    start.setFamily(QFontInfo(start).family());
    fonts_->setCurrentFont(start);
    layout->addWidget(fonts_);
    // Enter and Escape reach the panel first (it is a dialog itself): they answer for the
    // whole dialog instead of hiding the panel inside it.
    connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
    connect(fonts_, &QDialog::rejected, this, &QDialog::reject);

    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(QStringLiteral("K&leur:"), this);
    colourButton_ = new QPushButton(QStringLiteral("&Kies..."), this);
    colourButton_->setObjectName(QStringLiteral("colour"));
    colourButton_->setAutoDefault(false);
    colourLabel->setBuddy(colourButton_);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourButton_);
    colourRow->addStretch(1);
    layout->addLayout(colourRow);
    connect(colourButton_, &QPushButton::clicked, this, [this] { chooseColour(); });
    setColour(colour_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void FontChooserDialog::setColour(const QColor& colour) {
    colour_ = colour;
    QPixmap swatch(24, 14);
    swatch.fill(colour_);
    colourButton_->setIcon(QIcon(swatch));
}

void FontChooserDialog::chooseColour() {
    const QColor chosen = QColorDialog::getColor(colour_, this);
    if (chosen.isValid()) setColour(chosen);
}

FontSpec FontChooserDialog::chosen() const {
    return fromQFont(fonts_->currentFont(), colour_, logicalDpiY(), current_);
}

std::optional<FontSpec> QtFontChooser::chooseFont(const std::string& caption,
                                                  const FontSpec& current) {
    FontChooserDialog dialog(qs(caption), current, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    FontSpec chosen = dialog.chosen();
    // A face the user left alone keeps its stored name: "Times New Roman" stays, even
    // where this system draws it with a twin of another name.
    if (QFontInfo(toQFont(current)).family() == qs(chosen.faceName))
        chosen.faceName = current.faceName;
    return chosen;
}

}  // namespace ambon::ui
