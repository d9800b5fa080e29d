// Running another screen modally. A model that opens another screen builds that
// screen's model with its inputs, calls run() and applies the result; the Qt
// implementation wraps the model in its widget, the test fake runs a script on it.
#pragma once

namespace ambon {

class AboutBox;
class AutoBackupDialog;
class AvailabilityDialog;
class BackupDialog;
class BrotherDialog;
class BrotherListDialog;
class CalendarExportDialog;
class CTabSchedule;
class CongregationDialog;
class CongregationFilterDialog;
class CongregationListDialog;
class CongregationPicker;
class ContactCard;
class HelperRoleDialog;
class MapDialog;
class NameListDialog;
class OwnCongregationDialog;
class PackageImportDialog;
class PreferencesDialog;
class SpeakerHistoryDialog;
class SpeakerPicker;
class SpecialEventDialog;
class TalkEditDialog;
class TalkHistoryDialog;
class TalkListDialog;
class TalkPicker;
class TopicListDialog;
class WeekHistoryDialog;
class WeekSelectionDialog;
class WishlistDialog;

class Screens {
public:
    virtual ~Screens() = default;

    // Each returns true when the screen was closed with OK.
    virtual bool run(AboutBox& screen) = 0;
    virtual bool run(AutoBackupDialog& screen) = 0;
    virtual bool run(AvailabilityDialog& screen) = 0;
    virtual bool run(BackupDialog& screen) = 0;
    virtual bool run(BrotherDialog& screen) = 0;
    virtual bool run(BrotherListDialog& screen) = 0;
    virtual bool run(CalendarExportDialog& screen) = 0;
    virtual bool run(CTabSchedule& screen) = 0;
    virtual bool run(CongregationDialog& screen) = 0;
    virtual bool run(CongregationFilterDialog& screen) = 0;
    virtual bool run(CongregationListDialog& screen) = 0;
    virtual bool run(CongregationPicker& screen) = 0;
    virtual bool run(ContactCard& screen) = 0;
    virtual bool run(HelperRoleDialog& screen) = 0;
    virtual bool run(MapDialog& screen) = 0;
    virtual bool run(NameListDialog& screen) = 0;
    virtual bool run(OwnCongregationDialog& screen) = 0;
    virtual bool run(PackageImportDialog& screen) = 0;
    virtual bool run(PreferencesDialog& screen) = 0;
    virtual bool run(SpeakerHistoryDialog& screen) = 0;
    virtual bool run(SpeakerPicker& screen) = 0;
    virtual bool run(SpecialEventDialog& screen) = 0;
    virtual bool run(TalkEditDialog& screen) = 0;
    virtual bool run(TalkHistoryDialog& screen) = 0;
    virtual bool run(TalkListDialog& screen) = 0;
    virtual bool run(TalkPicker& screen) = 0;
    virtual bool run(TopicListDialog& screen) = 0;
    virtual bool run(WeekHistoryDialog& screen) = 0;
    virtual bool run(WeekSelectionDialog& screen) = 0;
    virtual bool run(WishlistDialog& screen) = 0;
};

}  // namespace ambon
