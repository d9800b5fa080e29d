// The congregation map screen.
#include "reference/map_dialog.h"

#include <filesystem>

#include "resources/string_table.h"

namespace ambon {

namespace {

ControlView button(std::string text, bool visible = true) {
    ControlView c;
    c.text = std::move(text);
    c.visible = visible;
    return c;
}

}  // namespace

MapDialog::MapDialog(CAmbDoc& doc, Platform& platform, const std::string& fileName)
    : doc_(doc),
      platform_(platform),
      fileName_(fileName),
      picture_(doc.dataDir(), platform.pictures, platform.messages) {
    const auto end = fileName_.find_last_not_of(' ');
    fileName_.erase(end == std::string::npos ? 0 : end + 1);
    if (!fileName_.empty()) picture_.loadFile(fileName_);
    setFocus(Ok);
}

MapDialog::View MapDialog::view() const {
    View v;
    v.caption = "Kaart";
    v.select = button("Selecteer Kaart");
    // The rules are offered whenever there is no picture to show.
    v.rules = button("Kaart Regels", !picture_.loaded());
    v.cancel = button("Annuleren");
    v.ok = button("OK");
    v.pictureShown = picture_.loaded();
    return v;
}

void MapDialog::pressSelect() {
    const auto chosen = platform_.files.openFile("Selecteer een kaart bestand (JPG)",
                                                 doc_.dataDir().path().string(),
                                                 FileFilter{"Gemeente kaart (.JPG)", "*.jpg"});
    if (!chosen) return;
    // Only the name counts: the map is always read from the data directory, whichever
    // folder the file was chosen in.
    fileName_ = std::filesystem::path(*chosen).filename().string();
    picture_.loadFile(fileName_);
}

void MapDialog::pressRules() {
    platform_.messages.ok(std::string(stringText(kRulesText)), MsgIcon::Information);
}

void MapDialog::ok() {
    if (!picture_.loaded()) fileName_.clear();
    closeOk();
}

void MapDialog::paint(PictureSurface& surface, int x, int y, int width, int height) const {
    if (picture_.loaded()) picture_.render(surface, x, y, width, height);
}

}  // namespace ambon
