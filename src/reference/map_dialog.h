// The congregation map screen ("Kaart"): shows the congregation's map picture from the
// data directory and lets the user choose another one. The caller stores the name.
#pragma once

#include <filesystem>
#include <string>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "reference/picture.h"
#include "store/amb_doc.h"

namespace ambon {

class MapDialog : public ScreenModel {
public:
    enum Ctl : int {
        Area = 1145,
        Select = 3,
        Rules = 4,
        Cancel = 2,
        Ok = 1,
    };
    // The picture area in dialog units.
    static constexpr int kAreaWidth = 352, kAreaHeight = 231;
    // The string that explains what a map file must be.
    static constexpr int kRulesText = 1158;

    struct View {
        std::string caption;
        ControlView select, rules, cancel, ok;
        // Whether the area shows a picture (otherwise it stays empty).
        bool pictureShown = false;
    };

    // Opens on the congregation's map file name (a name in the data directory, or empty).
    MapDialog(CAmbDoc& doc, Platform& platform, const std::string& fileName);

    View view() const;

    // "Selecteer Kaart": a picture file; its name is then looked up in the data directory.
    void pressSelect();
    // "Kaart Regels": what a map file must be.
    void pressRules();
    void ok();
    void cancel() { closeCancel(); }

    // Draws the picture, when there is one, stretched into the area's rectangle.
    void paint(PictureSurface& surface, int x, int y, int width, int height) const;

    // The working file name; after OK it is empty when no picture could be loaded.
    const std::string& fileName() const { return fileName_; }
    const CPicture& picture() const { return picture_; }

private:
    // Whether the file lies in the data directory itself.
    bool inDataDirectory(const std::filesystem::path& file) const;
    // Offers to copy a picture from elsewhere into the data directory, asking before a
    // file of that name is replaced. True when the data directory now holds it.
    bool copyIntoDataDirectory(const std::filesystem::path& file);

    CAmbDoc& doc_;
    Platform& platform_;
    std::string fileName_;
    CPicture picture_;
};

}  // namespace ambon
