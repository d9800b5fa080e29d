// Each screen model in its widget.
#include "ui/qt_screens.h"

#include "exchange/auto_backup_dialog.h"
#include "exchange/backup_dialog.h"
#include "exchange/calendar_export_dialog.h"
#include "exchange/package_import_dialog.h"
#include "exchange/week_selection_dialog.h"
#include "reference/brother_dialog.h"
#include "reference/brother_list_dialog.h"
#include "reference/congregation_dialog.h"
#include "reference/congregation_filter_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/contact_card.h"
#include "reference/helper_role_dialog.h"
#include "reference/map_dialog.h"
#include "reference/name_list_dialog.h"
#include "reference/own_congregation_dialog.h"
#include "reference/speaker_history_dialog.h"
#include "reference/talk_history_dialog.h"
#include "reference/wishlist_dialog.h"
#include "schedule/schedule_sheet.h"
#include "ui/desktop.h"
#include "ui/exchange/auto_backup_dialog_widget.h"
#include "ui/exchange/backup_dialog_widget.h"
#include "ui/exchange/calendar_export_dialog_widget.h"
#include "ui/exchange/package_import_dialog_widget.h"
#include "ui/exchange/week_selection_dialog_widget.h"
#include "ui/qt_platform.h"
#include "ui/reference/brother_dialog_widget.h"
#include "ui/reference/brother_list_dialog_widget.h"
#include "ui/reference/congregation_dialog_widget.h"
#include "ui/reference/congregation_filter_dialog_widget.h"
#include "ui/reference/congregation_list_dialog_widget.h"
#include "ui/reference/contact_card_widget.h"
#include "ui/reference/helper_role_dialog_widget.h"
#include "ui/reference/map_dialog_widget.h"
#include "ui/reference/name_list_dialog_widget.h"
#include "ui/reference/own_congregation_dialog_widget.h"
#include "ui/reference/speaker_history_dialog_widget.h"
#include "ui/reference/talk_edit_dialog_widget.h"
#include "ui/reference/talk_history_dialog_widget.h"
#include "ui/reference/topic_list_dialog_widget.h"
#include "ui/reference/wishlist_dialog_widget.h"
#include "ui/schedule/availability_dialog_widget.h"
#include "ui/schedule/congregation_picker_widget.h"
#include "ui/schedule/schedule_sheet_widget.h"
#include "ui/schedule/speaker_picker_widget.h"
#include "ui/schedule/special_event_dialog_widget.h"
#include "ui/schedule/talk_list_dialog_widget.h"
#include "ui/schedule/talk_picker_widget.h"
#include "ui/schedule/week_history_dialog_widget.h"
#include "ui/shell/about_box_widget.h"
#include "ui/shell/preferences_dialog_widget.h"

namespace ambon::ui {

namespace {

// Each screen comes back where the user last had it, at the size it had, under the
// name of its model.
template <class Widget, class Model>
bool runModal(Model& model, const char* name) {
    // The widget lives on the stack, parented to dialogParent, and is destroyed when this returns,
    // so only the model and the saved geometry remain afterwards. The name is read as Latin-1 and
    // becomes the settings key.
    Widget widget(model, dialogParent());
    const QString key = QString::fromLatin1(name);
    // Geometry is restored before exec, so the window opens at its saved place and size.
    restoreWindowGeometry(&widget, key);
    // exec blocks in a nested event loop until the dialog closes. Only Accepted counts as true;
    // rejecting it, Escape, or closing the window gives false.
    const bool accepted = widget.exec() == QDialog::Accepted;
    // Geometry is saved whether or not the dialog was accepted, so the next run opens where this
    // one closed.
    saveWindowGeometry(&widget, key);
    return accepted;
}

}  // namespace

// Each overload pairs one model type with one widget class and a key equal to the model's class
// name. Renaming a key loses the geometry saved under the old name for that screen.
bool QtScreens::run(AboutBox& screen) {
    return runModal<AboutBoxWidget>(screen, "AboutBox");
}
// No key in this list is used twice, so each screen keeps its own place and size.
bool QtScreens::run(AvailabilityDialog& screen) {
    return runModal<AvailabilityDialogWidget>(screen, "AvailabilityDialog");
}
bool QtScreens::run(BackupDialog& screen) {
    return runModal<BackupDialogWidget>(screen, "BackupDialog");
}

// Which overload runs is decided by the model's static type at the call site, not by anything at
// run time.
bool QtScreens::run(PackageImportDialog& screen) {
    return runModal<PackageImportDialogWidget>(screen, "PackageImportDialog");
}
bool QtScreens::run(BrotherDialog& screen) {
    return runModal<BrotherDialogWidget>(screen, "BrotherDialog");
}
bool QtScreens::run(BrotherListDialog& screen) {
    return runModal<BrotherListDialogWidget>(screen, "BrotherListDialog");
}
bool QtScreens::run(ContactCard& screen) {
    return runModal<ContactCardWidget>(screen, "ContactCard");
}
bool QtScreens::run(PreferencesDialog& screen) {
    return runModal<PreferencesDialogWidget>(screen, "PreferencesDialog");
}
bool QtScreens::run(TalkEditDialog& screen) {
    return runModal<TalkEditDialogWidget>(screen, "TalkEditDialog");
}
bool QtScreens::run(TalkListDialog& screen) {
    return runModal<TalkListDialogWidget>(screen, "TalkListDialog");
}
bool QtScreens::run(TalkPicker& screen) {
    return runModal<TalkPickerWidget>(screen, "TalkPicker");
}
bool QtScreens::run(SpeakerPicker& screen) {
    return runModal<SpeakerPickerWidget>(screen, "SpeakerPicker");
}
bool QtScreens::run(SpecialEventDialog& screen) {
    return runModal<SpecialEventDialogWidget>(screen, "SpecialEventDialog");
}
bool QtScreens::run(CongregationPicker& screen) {
    return runModal<CongregationPickerWidget>(screen, "CongregationPicker");
}
bool QtScreens::run(TopicListDialog& screen) {
    return runModal<TopicListDialogWidget>(screen, "TopicListDialog");
}
bool QtScreens::run(CongregationDialog& screen) {
    return runModal<CongregationDialogWidget>(screen, "CongregationDialog");
}
bool QtScreens::run(CongregationFilterDialog& screen) {
    return runModal<CongregationFilterDialogWidget>(screen, "CongregationFilterDialog");
}
bool QtScreens::run(CongregationListDialog& screen) {
    return runModal<CongregationListDialogWidget>(screen, "CongregationListDialog");
}
bool QtScreens::run(HelperRoleDialog& screen) {
    return runModal<HelperRoleDialogWidget>(screen, "HelperRoleDialog");
}
bool QtScreens::run(NameListDialog& screen) {
    return runModal<NameListDialogWidget>(screen, "NameListDialog");
}
// The model is passed by reference to the widget, so whatever the widget changes in it stays with
// the caller after the widget is destroyed.
bool QtScreens::run(MapDialog& screen) {
    return runModal<MapDialogWidget>(screen, "MapDialog");
}

bool QtScreens::run(OwnCongregationDialog& screen) {
    return runModal<OwnCongregationDialogWidget>(screen, "OwnCongregationDialog");
}

bool QtScreens::run(SpeakerHistoryDialog& screen) {
    return runModal<SpeakerHistoryDialogWidget>(screen, "SpeakerHistoryDialog");
}
bool QtScreens::run(TalkHistoryDialog& screen) {
    return runModal<TalkHistoryDialogWidget>(screen, "TalkHistoryDialog");
}
// The schedule sheet runs like the dialogs: modally, with its geometry kept under its model's
// name.
bool QtScreens::run(CTabSchedule& screen) {
    return runModal<CTabScheduleWidget>(screen, "CTabSchedule");
}
bool QtScreens::run(WeekHistoryDialog& screen) {
    return runModal<WeekHistoryDialogWidget>(screen, "WeekHistoryDialog");
}
// The caller resumes only after this screen has closed and its geometry is saved.
bool QtScreens::run(AutoBackupDialog& screen) {
    return runModal<AutoBackupDialogWidget>(screen, "AutoBackupDialog");
}

bool QtScreens::run(CalendarExportDialog& screen) {
    return runModal<CalendarExportDialogWidget>(screen, "CalendarExportDialog");
}

bool QtScreens::run(WeekSelectionDialog& screen) {
    return runModal<WeekSelectionDialogWidget>(screen, "WeekSelectionDialog");
}
// These definitions follow a different order from the header's declarations. That has no effect,
// since each is matched by its parameter type.
bool QtScreens::run(WishlistDialog& screen) {
    return runModal<WishlistDialogWidget>(screen, "WishlistDialog");
}

}  // namespace ambon::ui
