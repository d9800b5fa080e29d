// Runs each screen model in its Qt widget, modally.
#pragma once

#include "platform/screens.h"

namespace ambon::ui {

// Overrides one run per screen model type, each running that model's widget modally and returning
// whether it was accepted. A new screen needs a declaration here, an override in Screens, and a
// definition naming its widget and geometry key.
class QtScreens : public Screens {
public:
    bool run(AboutBox& screen) override;
    bool run(AvailabilityDialog& screen) override;
    bool run(BackupDialog& screen) override;
    bool run(AutoBackupDialog& screen) override;
    bool run(CalendarExportDialog& screen) override;
    bool run(PackageImportDialog& screen) override;
    bool run(BrotherDialog& screen) override;
    bool run(BrotherListDialog& screen) override;
    // The schedule sheet is run the same way as the dialogs, as a modal window.
    bool run(CTabSchedule& screen) override;
    bool run(CongregationDialog& screen) override;
    bool run(CongregationFilterDialog& screen) override;
    bool run(CongregationListDialog& screen) override;
    bool run(CongregationPicker& screen) override;
    bool run(HelperRoleDialog& screen) override;
    bool run(MapDialog& screen) override;
    bool run(ContactCard& screen) override;
    bool run(NameListDialog& screen) override;
    bool run(OwnCongregationDialog& screen) override;
    bool run(PreferencesDialog& screen) override;
    bool run(SpeakerHistoryDialog& screen) override;
    bool run(SpeakerPicker& screen) override;
    bool run(SpecialEventDialog& screen) override;
    bool run(TalkEditDialog& screen) override;
    bool run(TalkHistoryDialog& screen) override;
    bool run(TalkListDialog& screen) override;
    bool run(TalkPicker& screen) override;
    bool run(TopicListDialog& screen) override;
    bool run(WeekHistoryDialog& screen) override;
    bool run(WeekSelectionDialog& screen) override;
    bool run(WishlistDialog& screen) override;
};

}  // namespace ambon::ui
