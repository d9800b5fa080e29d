// The congregation map screen.
#include "reference/map_dialog.h"

#include <filesystem>

#include "calendar/text_services.h"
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
    // Only the name is stored: a map is always read from the data directory. A picture
    // chosen elsewhere is offered to be copied there; without the copy the congregation
    // keeps the map it had.
    const std::filesystem::path path(*chosen);
    const std::string name = path.filename().string();
    if (!inDataDirectory(path) && !copyIntoDataDirectory(path)) return;
    fileName_ = name;
    picture_.loadFile(fileName_);
}

bool MapDialog::inDataDirectory(const std::filesystem::path& file) const {
    namespace fs = std::filesystem;
    const fs::path folder = file.parent_path();
    // A bare name is one of the folder the chooser opened in: the data directory.
    if (folder.empty()) return true;
    std::error_code ec;
    if (fs::equivalent(folder, doc_.dataDir().path(), ec)) return true;
    return !ec ? false : folder.lexically_normal() == doc_.dataDir().path().lexically_normal();
}

bool MapDialog::copyIntoDataDirectory(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const DataDir& data = doc_.dataDir();
    std::error_code error;
    const auto bytes = DataDir(file.parent_path()).readAll(name, error);
    if (!bytes) {
        platform_.messages.ok(
            file.string() + "\n" +
                (error ? error.message() : std::string("kan niet worden gelezen")),
            MsgIcon::Error, CPicture::kErrorCaption);
        return false;
    }
    // A file that holds no picture is not worth a copy.
    CPicture probe(data, platform_.pictures, platform_.messages);
    if (!probe.loadFromBytes(*bytes)) {
        platform_.messages.ok(file.string() + " is geen plaatje dat Ambon als kaart kan tonen.",
                              MsgIcon::Warning);
        return false;
    }
    // The same picture is there already: nothing to copy.
    if (data.exists(name) && data.readAll(name) == bytes) return true;
    const std::string folder = data.path().string();
    if (!platform_.messages.yesNo(
            fillText("De kaart %1 staat niet in de map met je gegevens (%2). Ambon zoekt kaarten "
                     "alleen daar.\n\nWil je de kaart naar die map kopiëren?",
                     file.string(), &folder),
            true))
        return false;
    if (data.exists(name)) {
        if (!platform_.messages.yesNo(
                fillText("In de map met je gegevens staat al een bestand %1.\n\nWil je het "
                         "vervangen door de gekozen kaart?",
                         data.fullPath(name)),
                false, MsgIcon::Warning))
            return false;
    }
    return doc_.io().writeWhole(name, *bytes);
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
