// The font dialog of the print fonts: a font with its effects and a text colour.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFontDialog>
#include <QPushButton>

#include "platform/font_spec.h"

namespace ambon::ui {

class FontChooserDialog : public QDialog {
public:
    // Starts with the font and colour in use; an empty caption gives "Lettertype".
    FontChooserDialog(const QString& caption, const FontSpec& current, QWidget* parent);

    // The chosen font and colour in stored form.
    FontSpec chosen() const;
    QFontDialog* fontPanel() const { return fonts_; }
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

private:
    void chooseColour();

    FontSpec current_;
    QFontDialog* fonts_;
    QPushButton* colourButton_;
    QColor colour_;
};

}  // namespace ambon::ui
