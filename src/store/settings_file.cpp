// Loading and saving the settings file.
#include "store/settings_file.h"

#include <string_view>

#include "resources/string_table.h"

namespace ambon {

std::string SettingsFile::fileName() {
    return std::string(stringText(1251));
}

bool SettingsFile::reload() {
    ini_ = IniFile();
    refusedSize_ = 0;
    // The size is looked at before a byte is read; a file that grew past the limit
    // meanwhile is refused after the read.
    if (std::uint64_t size = dataDir_.fileSize(fileName()); size > kSizeLimit) {
        refusedSize_ = size;
        return false;
    }
    auto bytes = dataDir_.readAll(fileName());
    if (!bytes) return false;
    if (bytes->size() > kSizeLimit) {
        refusedSize_ = bytes->size();
        return false;
    }
    ini_ = IniFile::parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

bool SettingsFile::save() const {
    if (dataDir_.readOnly() || refusedSize_ != 0) return false;
    return dataDir_.writeWhole(fileName(), ini_.serialize());
}

}  // namespace ambon
