// Reading and writing the document settings.
#include "store/settings.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// Copies the string-table text for an id into a std::string, so section and key names can be
// joined and passed as strings.
std::string text(int id) {
    return std::string(stringText(id));
}

// Section and key names.
constexpr const char* kCongregation = "Congregation";
constexpr const char* kNumber = "Number";
constexpr const char* kMeetingTimeChange = "Meeting Time Change";
constexpr const char* kServiceYear = "Service Year";
constexpr const char* kAutoCap = "AutoCap";

// These are string-table ids. Each section or key name is looked up through text() on every read
// and write, so reading and writing always use the same name.
constexpr int kGemeente = 1057;
constexpr int kAltDateFormat = 1034;
constexpr int kReadersPlanned = 1042;
constexpr int kHospitalityPlanned = 1192;
constexpr int kLeftMargin = 1273;
constexpr int kScheduleFormat = 1120;
constexpr int kTitle = 1121;
constexpr int kDefaultTitle = 1122;
constexpr int kShowReaders = 1143;
constexpr int kOmitTalkNumbers = 1171;
constexpr int kOmitOutgoing = 1195;
constexpr int kBars = 1132;
constexpr int kDateStamp = 1176;
constexpr int kTopMargin = 1183;
constexpr int kDialSection = 1241;
constexpr int kEnabled = 1265;

// "Dial %1" with "OK" for %1.
std::string dialSection() {
    return fillText(text(kDialSection), "OK");
}

// The bar colour is stored under the bars key with a trailing asterisk, so the two values sit side
// by side in the schedule-format section without sharing a key.
std::string barColourKey() {
    return text(kBars) + "*";
}

}  // namespace

// Only the title needs a constructor; every other field takes its in-class default. readSettings
// builds one of these to get all the defaults.
Settings::Settings() : title(text(kDefaultTitle)) {}

void readSettings(const IniFile& ini, Settings& s) {
    // Each getter below falls back to the matching field of def when the file has no value.
    const Settings def;
    const std::string gemeente = text(kGemeente);
    const std::string format = text(kScheduleFormat);

    // A value the screens cannot show or the printed page cannot use is held to its
    // range: a hand-edited file must not put a margin off the page or name a bar style
    // that has no caption.
    auto ranged = [&ini](const std::string& section, const std::string& key, int def, int low,
                         int high) { return std::clamp(ini.getInt(section, key, def), low, high); };

    s.homeCongId = ini.getInt(kCongregation, kNumber, def.homeCongId);
    s.alternativeDateFormat = ini.getInt(gemeente, text(kAltDateFormat), def.alternativeDateFormat);
    s.serviceYear = ini.getInt(kMeetingTimeChange, kServiceYear, def.serviceYear);
    s.planReaders = ini.getInt(gemeente, text(kReadersPlanned), def.planReaders);
    s.planHospitality = ini.getInt(gemeente, text(kHospitalityPlanned), def.planHospitality);
    // For example, a stored left margin of 150 reads as 99, and -5 reads as 0.
    s.leftMargin = ranged(gemeente, text(kLeftMargin), def.leftMargin, 0, Settings::kMarginMax);
    s.title = ini.getString(format, text(kTitle), def.title);
    s.showReaders = ini.getInt(format, text(kShowReaders), def.showReaders);
    s.omitTalkNumbers = ini.getInt(format, text(kOmitTalkNumbers), def.omitTalkNumbers);
    s.omitOutgoingSpeakers = ini.getInt(format, text(kOmitOutgoing), def.omitOutgoingSpeakers);
    // A stored bar style of 7 reads as 4; the bar colour is taken as stored.
    s.bars = ranged(format, text(kBars), def.bars, 0, Settings::kBarStyleMax);
    s.barColour = ini.getInt(format, barColourKey(), def.barColour);
    s.dateStamp = ini.getInt(format, text(kDateStamp), def.dateStamp);
    s.topMargin = ranged(format, text(kTopMargin), def.topMargin, 0, Settings::kMarginMax);
    // The dialling option starts off in every run, whatever was stored.
    s.dialling = 0;
    s.autoCap = ini.getInt(kAutoCap, text(kEnabled), def.autoCap);
}

// Writes each field as held, without clamping. The home congregation is left to
// writeHomeCongregation. Dialling is written under the dial section, but readSettings never reads
// it back.
void writeSettings(IniFile& ini, const Settings& s) {
    const std::string gemeente = text(kGemeente);
    const std::string format = text(kScheduleFormat);

    ini.setInt(gemeente, text(kReadersPlanned), s.planReaders);
    ini.setInt(kMeetingTimeChange, kServiceYear, s.serviceYear);
    ini.setInt(gemeente, text(kHospitalityPlanned), s.planHospitality);
    ini.setInt(gemeente, text(kAltDateFormat), s.alternativeDateFormat);
    ini.setInt(gemeente, text(kLeftMargin), s.leftMargin);
    ini.setString(format, text(kTitle), s.title);
    ini.setInt(format, text(kShowReaders), s.showReaders);
    ini.setInt(format, text(kOmitTalkNumbers), s.omitTalkNumbers);
    ini.setInt(format, text(kOmitOutgoing), s.omitOutgoingSpeakers);
    ini.setInt(format, text(kBars), s.bars);
    ini.setInt(format, barColourKey(), s.barColour);
    ini.setInt(format, text(kTopMargin), s.topMargin);
    ini.setInt(format, text(kDateStamp), s.dateStamp);
    ini.setInt(dialSection(), text(kEnabled), s.dialling);
    ini.setInt(kAutoCap, text(kEnabled), s.autoCap);
}

// Writes only the congregation number, so choosing a congregation leaves every other stored
// setting as it is.
void writeHomeCongregation(IniFile& ini, int congId) {
    ini.setInt(kCongregation, kNumber, congId);
}

}  // namespace ambon
