// Command routing: one table from command id to what it does and when it is available.
#include "shell/main_frame.h"

#include <array>
#include <cstdio>

#include "calendar/text_services.h"
#include "exchange/auto_backup_dialog.h"
#include "exchange/backup_dialog.h"
#include "exchange/calendar_export_dialog.h"
#include "exchange/package_file.h"
#include "exchange/package_import_dialog.h"
#include "exchange/week_selection_dialog.h"
#include "print/documents.h"
#include "reference/brother_list_dialog.h"
#include "reference/congregation_filter_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/helper_role_dialog.h"
#include "reference/name_list_dialog.h"
#include "reference/own_congregation_dialog.h"
#include "reference/speaker_history_dialog.h"
#include "reference/talk_history_dialog.h"
#include "reference/wishlist_dialog.h"
#include "resources/string_table.h"
#include "schedule/availability_dialog.h"
#include "schedule/schedule_sheet.h"
#include "schedule/talk_list_dialog.h"
#include "schedule/week_history_dialog.h"
#include "shell/about_box.h"
#include "shell/command_ids.h"
#include "shell/command_rules.h"
#include "shell/main_menu.h"
#include "shell/preferences_dialog.h"

namespace ambon {

namespace {

// "%b" of the C locale, which the status bar has always used.
constexpr std::array<const char*, 12> kMonthAbbrev = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The sheet's "Bewerk" menu runs these commands of the main window.
static_assert(CTabSchedule::kCongregationsCommand == cmd::Congregations);
// The schedule sheet runs these ids through the execute callback given in openScheduleSheet, so
// they must match the frame's own ids.
static_assert(CTabSchedule::kBrothersCommand == cmd::Brothers);

// The planning commands and the page each opens the sheet on.
struct PlanningCommand {
    int command;
    SheetPage page;
};
// The font commands, the font each edits and the caption of its dialog (0: none).
struct FontCommand {
    int command;
    PrintFont font;
    int captionId;
};
// The caption id equals the command id because the font command ids are also string ids.
// FontSmall's 0 makes chooseFont pass an empty caption.
constexpr FontCommand kFontCommands[] = {
    {cmd::FontTitle, PrintFont::Title, cmd::FontTitle},
    {cmd::FontDate, PrintFont::Date, cmd::FontDate},
    {cmd::FontTalk, PrintFont::Talk, cmd::FontTalk},
    {cmd::FontDescription, PrintFont::Description, cmd::FontDescription},
    {cmd::FontSpeaker, PrintFont::Speaker, cmd::FontSpeaker},
    {cmd::FontText, PrintFont::Text, cmd::FontText},
    {cmd::FontSmall, PrintFont::Small, 0},
};

// Readers opens SheetPage::Reader. Commands whose page is not built get no route in buildRoutes.
constexpr PlanningCommand kPlanningCommands[] = {
    {cmd::Overview, SheetPage::Overview}, {cmd::LocalTalks, SheetPage::LocalTalks},
    {cmd::Chairman, SheetPage::Chairman}, {cmd::Hospitality, SheetPage::Hospitality},
    {cmd::Readers, SheetPage::Reader},    {cmd::Outgoing, SheetPage::Outgoing},
};

}  // namespace

// The start time feeds startDateText. The data directory's write count at start lets backupOnClose
// tell whether anything was written in this session.
CMainFrame::CMainFrame(CAmbDoc& doc, Platform& platform, CAmbView& view, ShellHost& host)
    : doc_(doc),
      platform_(platform),
      view_(view),
      host_(host),
      started_(platform.clock.now()),
      writesAtStart_(doc.dataDir().writeCount()) {
    buildRoutes();
}

// The AutoBackup route needs user paths, so it is added here and not in buildRoutes. A second call
// replaces the route, since addRoute assigns into the map.
void CMainFrame::setUserPaths(const UserPaths& paths) {
    userPaths_ = paths;
    addRoute(cmd::AutoBackup, [this] {
        AutoBackupDialog settings(doc_, platform_, *userPaths_);
        platform_.screens.run(settings);
    });
}

void CMainFrame::backupOnClose() {
    // For example, if writesAtStart_ is 5 and the count is still 5, nothing was written and no
    // daily backup is made.
    if (!userPaths_ || doc_.dataDir().writeCount() == writesAtStart_) return;
    const AutoBackupSettings settings = readAutoBackupSettings(*userPaths_);
    if (!settings.enabled) return;
    const std::filesystem::path folder = autoBackupFolder(*userPaths_, settings);
    const DailyBackup backup = writeDailyBackup(doc_, folder, platform_.clock.now());
    // An error stops here with a warning; the list of leftover old sets is not shown then.
    if (!backup.error.empty()) {
        platform_.messages.ok("De automatische backup is niet gelukt: " + backup.error +
                                  ".\n\nJe gegevens zelf zijn niet aangetast. Maak een backup "
                                  "met Bestand, Backup and Herstel, Backup, of kies een andere "
                                  "map bij Automatische backup.",
                              MsgIcon::Warning);
        return;
    }
    // The set was written, but some old sets stayed; each one is listed on a line of its own.
    if (!backup.problems.empty()) {
        std::string lines;
        for (const auto& p : backup.problems) lines += "\n" + p;
        platform_.messages.ok("De automatische backup " + backup.setName +
                                  " is gemaakt, maar deze oude backupsets konden niet worden "
                                  "verwijderd:" +
                                  lines,
                              MsgIcon::Warning);
    }
}

std::string CMainFrame::caption() const {
    // String 2 may span several lines; only the text before the first newline is the caption.
    std::string title(stringText(2));
    auto nl = title.find('\n');
    return nl == std::string::npos ? title : title.substr(0, nl);
}

std::string CMainFrame::startDateText() const {
    char text[32];
    // A month outside 1..12 falls back to January, which keeps the index inside kMonthAbbrev. For
    // example, month 3 and day 7 give "Mar 07, " followed by the year.
    int month = started_.month >= 1 && started_.month <= 12 ? started_.month : 1;
    std::snprintf(text, sizeof text, "%s %02d, %d",
                  kMonthAbbrev[static_cast<std::size_t>(month - 1)], started_.day, started_.year);
    return text;
}

void CMainFrame::addRoute(int command, std::function<void()> run) {
    // A later call for the same command replaces the earlier route.
    routes_[command] = std::move(run);
}

void CMainFrame::afterDataScreen() {
    // Views are redrawn only when the document reports changed data.
    if (doc_.dataChanged()) host_.refreshViews();
}

void CMainFrame::openScheduleSheet(SheetPage first) {
    // The sheet's own menu commands come back through execute, so they obey the same availability
    // rules as the main menu.
    CTabSchedule sheet(doc_, platform_, [this](int command) { execute(command); });
    const int index = sheet.indexOf(first);
    // If the sheet has no page at the index found for the requested page, nothing opens and no
    // refresh follows.
    if (sheet.page(index) == nullptr) return;
    sheet.setActivePage(index);
    platform_.screens.run(sheet);
    // The pages changed the plan (or read it back from disk): a shown schedule is redrawn.
    host_.refreshViews();
}

void CMainFrame::showDocumentKind() {
    host_.viewModeChanged();
}

void CMainFrame::whilePrinting(void (ShellHost::*step)()) {
    // The printing flag stays set during the host step, which makes requestClose refuse to close
    // the window meanwhile.
    view_.setPrinting(true);
    (host_.*step)();
    view_.setPrinting(false);
}

std::unique_ptr<PrintDocument> CMainFrame::shownDocument() const {
    return makeDocument(doc_, view_, &platform_.pictures);
}

void CMainFrame::savePdf() {
    std::unique_ptr<PrintDocument> document = shownDocument();
    // makeDocument can give nothing, and then no file dialog appears.
    if (!document) return;
    const auto path = platform_.files.saveFile(
        commandTooltip(cmd::SavePdf), pdfFileName(document->title(), platform_.clock.now()),
        FileFilter{"PDF-bestanden", "*.pdf"});
    if (!path) return;
    if (!host_.writeDocumentPdf(*path))
        platform_.messages.ok(fillText(std::string(stringText(1231)), *path), MsgIcon::Warning);
}

void CMainFrame::chooseFont(PrintFont which, int captionId) {
    const FontSpec current = doc_.fonts().font(which);
    // A caption id of 0 gives an empty caption.
    const std::string caption = captionId == 0 ? std::string() : std::string(stringText(captionId));
    const auto chosen = platform_.fonts.chooseFont(caption, current);
    if (!chosen) return;
    doc_.fonts().setFont(which, *chosen);
    // Kept at once: a font chosen with care is not lost when the program does not end well.
    doc_.saveFonts();
    host_.refreshViews();
}

void CMainFrame::showDocument(int kind) {
    view_.showDocument(kind);
    showDocumentKind();
}

void CMainFrame::addDocumentRoute(int command, int kind, std::function<bool()> askParameters) {
    // A list whose document this build cannot draw stays off.
    if (!documentBuilt(kind)) return;
    addRoute(command, [this, kind, ask = std::move(askParameters)] {
        // A cancelled question leaves the view as it was.
        if (ask && !ask()) return;
        showDocument(kind);
    });
}

void CMainFrame::buildDocumentRoutes() {
    addDocumentRoute(cmd::SpeakerTalks, doc_kind::SpeakerTalks, [this] {
        // The filters are cleared before the question, so a cancel leaves them at 0 even though
        // the view is not switched.
        view_.listCongId = 0;
        view_.listCircuitId = 0;
        CongregationFilterDialog choose(doc_, platform_,
                                        CongregationFilterDialog::AllCongregations);
        if (!platform_.screens.run(choose)) return false;
        view_.listCongId = choose.congId();
        view_.listCircuitId = choose.circuitFilterId();
        return true;
    });
    addDocumentRoute(cmd::TalkSpeakers, doc_kind::TalkSpeakers, nullptr);
    addDocumentRoute(cmd::TalkYears, doc_kind::TalkYears, nullptr);
    addDocumentRoute(cmd::ExchangeList, doc_kind::ExchangeList, [this] {
        CongregationFilterDialog choose(doc_, platform_, CongregationFilterDialog::Exchanging);
        // A cancel resets only the congregation filter and keeps the circuit filter.
        if (!platform_.screens.run(choose)) {
            view_.listCongId = 0;
            return false;
        }
        view_.listCongId = choose.congId();
        return true;
    });
    // The week runs are kept when the question is cancelled.
    addDocumentRoute(cmd::GuestPhoneList, doc_kind::GuestPhoneList, [this] {
        WeekSelectionDialog weeks(doc_, WeekSelectionDialog::kGuestPhoneListMode);
        // The week range is written only on OK, so a cancel keeps the previous range.
        if (!platform_.screens.run(weeks)) return false;
        view_.listFirstWeek = weeks.firstWeek();
        view_.listWeekCount = weeks.count();
        return true;
    });
    addDocumentRoute(cmd::LocalWorksheet, doc_kind::LocalWorksheet, [this] {
        WeekSelectionDialog weeks(doc_, WeekSelectionDialog::kLocalWorksheetMode);
        if (!platform_.screens.run(weeks)) return false;
        view_.listFirstWeek = weeks.firstWeek();
        view_.listWeekCount = weeks.count();
        return true;
    });
    addDocumentRoute(cmd::OutgoingPhoneList, doc_kind::OutgoingPhoneList, nullptr);
    addDocumentRoute(cmd::ReaderList, doc_kind::ReaderList, nullptr);
    addDocumentRoute(cmd::LocalSpeakers, doc_kind::LocalSpeakers, [this] {
        // The home congregation's own speakers, whatever circuit "Spreker - Lezingen"
        // chose last: that circuit would hide them all.
        view_.listCongId = static_cast<std::int16_t>(doc_.homeCongId());
        view_.listCircuitId = 0;
        return true;
    });
    addDocumentRoute(cmd::TalkCoordinators, doc_kind::TalkCoordinators, nullptr);
    addDocumentRoute(cmd::OutgoingNote, doc_kind::OutgoingNote, [this] {
        TalkHistoryDialog pick(doc_, platform_, 0, true, false, true);
        // chosenValue packs the week into the low 16 bits and the slot into the next 16; a
        // negative value means nothing was chosen. For example, 0x00020005 gives week 5 and slot
        // 2.
        const bool chosen = platform_.screens.run(pick) && pick.chosenValue() >= 0;
        view_.letterWeek = chosen ? pick.chosenValue() & 0xFFFF : 0;
        view_.letterSlot = chosen ? (pick.chosenValue() >> 16) & 0xFFFF : 0;
        return chosen;
    });
    addDocumentRoute(cmd::GuestLetter, doc_kind::GuestLetter, [this] {
        TalkHistoryDialog pick(doc_, platform_, 0, false, true, true);
        const bool chosen = platform_.screens.run(pick) && pick.chosenValue() >= 0;
        view_.letterWeek = chosen ? pick.chosenValue() & 0xFFFF : 0;
        // A guest letter always uses slot 0.
        view_.letterSlot = 0;
        return chosen;
    });
    addDocumentRoute(cmd::LocalAssignments, doc_kind::LocalAssignments, [this] {
        HelperRoleDialog pick(doc_, platform_, 1, 0, 0, true);
        // chosen() is one-based, so 0 or less means none. The index computed below is used only
        // when a brother was chosen and it lies inside the brother table.
        const bool chosen = platform_.screens.run(pick) && pick.chosen() > 0;
        const auto index = static_cast<std::size_t>(pick.chosen() - 1);
        view_.letterBrotherId = chosen && index < doc_.brothers().count()
                                    ? doc_.brothers().entry(index).brotherId
                                    : std::int16_t{0};
        // The document opens only when a brother id was found.
        return view_.letterBrotherId != 0;
    });
    addDocumentRoute(cmd::ViewWishList, doc_kind::WishList, nullptr);
}

void CMainFrame::buildRoutes() {
    // A planning command whose page this build lacks has no route and stays off.
    for (const PlanningCommand& planning : kPlanningCommands)
        if (schedulePageBuilt(planning.page))
            addRoute(planning.command, [this, page = planning.page] { openScheduleSheet(page); });
    addRoute(cmd::ReturnToPanel, [this] {
        // The mode change is passed to the host so that the window switches back to the panel.
        view_.returnToPanel();
        host_.viewModeChanged();
    });
    addRoute(cmd::Close, [this] { host_.requestWindowClose(); });
    addRoute(cmd::Backup, [this] {
        BackupDialog backup(doc_, platform_, BackupDialog::Mode::Backup);
        platform_.screens.run(backup);
    });
    addRoute(cmd::Restore, [this] {
        BackupDialog restore(doc_, platform_, BackupDialog::Mode::Restore);
        // A restore that ran reloaded every table; the views show the data that came back.
        if (platform_.screens.run(restore) && restore.accepted()) host_.refreshViews();
    });
    addRoute(cmd::ExportCalendar, [this] {
        CalendarExportDialog calendar(doc_, platform_);
        platform_.screens.run(calendar);
    });
    addRoute(cmd::ViewSchedule, [this] {
        WeekSelectionDialog weeks(doc_, WeekSelectionDialog::kScheduleMode);
        weeks.setCalendarExport([this](int first, int count) {
            // The export callback passes the selected first week and count, with 0 as the third
            // request field, and uses the document's time zone.
            saveCalendar(doc_, platform_, CalendarRequest{first, count, 0}, calendarTimeZone(doc_));
        });
        // "Exporteer" closes the screen as cancelled: no schedule follows.
        if (!platform_.screens.run(weeks)) return;
        view_.showSchedule(weeks.firstWeek(), weeks.count());
        showDocumentKind();
    });
    buildDocumentRoutes();
    addRoute(cmd::Print, [this] { whilePrinting(&ShellHost::printDocument); });
    addRoute(cmd::PrintPreview, [this] { whilePrinting(&ShellHost::previewDocument); });
    addRoute(cmd::SavePdf, [this] { savePdf(); });
    for (const FontCommand& font : kFontCommands)
        addRoute(font.command, [this, font] { chooseFont(font.font, font.captionId); });
    addRoute(cmd::FontDefaults, [this] {
        // The fonts are loaded with true, saved at once as chooseFont does, and redrawn.
        doc_.loadFonts(true);
        doc_.saveFonts();
        host_.refreshViews();
    });
    addRoute(cmd::ExportPackage, [this] {
        CongregationFilterDialog choose(doc_, platform_, CongregationFilterDialog::OwnPreselected);
        // A congregation id of 0 counts as nothing chosen, so no package is written.
        if (!platform_.screens.run(choose) || choose.congId() == 0) return;
        exportPackage(doc_, choose.congId());
    });
    addRoute(cmd::ImportPackage, [this] {
        const auto path =
            platform_.files.openFile(std::string(stringText(1151)), doc_.dataDir().path().string(),
                                     FileFilter{std::string(stringText(1157)), "*.c1d"});
        if (!path) return;
        // A file that is no package is refused with a message before anything changes.
        auto records = PackageImportDialog::readPackage(doc_, *path);
        if (!records) return;
        PackageImportDialog import(doc_, platform_, *path, std::move(*records));
        platform_.screens.run(import);
        // Views are redrawn only when the import dialog reports that records were imported.
        if (import.imported()) host_.refreshViews();
    });
    addRoute(cmd::PrinterSetup, [this] {
        // A cancelled printer setup leaves the measurements and views as they were.
        if (!platform_.printers.setup()) return;
        // The printer chosen there is measured again.
        measurePrinter(view_, platform_.printers);
        host_.refreshViews();
    });
    addRoute(cmd::Preferences, [this] {
        if (showPreferences(doc_, platform_.screens, platform_.colours)) host_.refreshViews();
    });
    addRoute(cmd::Talks, [this] {
        // The catalogue: mode 0 with talk 1 selected; no brother is involved.
        TalkListDialog list(doc_, platform_, BrotherRecord{}, 1, 0, TalkListDialog::kEditMode);
        platform_.screens.run(list);
        afterDataScreen();
    });
    addRoute(cmd::WishList, [this] {
        WishlistDialog wishes(doc_, platform_);
        platform_.screens.run(wishes);
    });
    addRoute(cmd::Congregations, [this] {
        CongregationListDialog list(doc_, platform_);
        platform_.screens.run(list);
        afterDataScreen();
    });
    addRoute(cmd::Brothers, [this] {
        BrotherListDialog list(doc_, platform_, {});
        platform_.screens.run(list);
        // Names are re-read only when the list reports changed data.
        if (doc_.dataChanged()) {
            // Names, congregations and deletions change who the own congregation has.
            doc_.rebuildLocalBrothers();
            host_.refreshViews();
        }
    });
    addRoute(cmd::Availability, [this] {
        BrotherListDialog::Options pick;
        pick.selectMode = true;
        pick.hideAdd = true;
        int row = 0;
        // Each pass reopens the brother list on the last row used and then edits the chosen
        // brother's availability. The loop ends on a cancel or on an index outside the brother
        // table.
        for (;;) {
            BrotherListDialog list(doc_, platform_, pick);
            // Back on the brother just done, so the next one is near.
            list.setSelection(row);
            if (!platform_.screens.run(list)) break;
            const int index = list.chosenIndex();
            if (index < 0 || static_cast<std::size_t>(index) >= doc_.brothers().count()) break;
            // The list's own selection, not the table index, is what the next pass restores.
            row = list.selection();
            AvailabilityDialog availability(
                doc_, doc_.brothers().entry(static_cast<std::size_t>(index)).brotherId, false);
            platform_.screens.run(availability);
        }
    });
    addRoute(cmd::Circuits, [this] {
        NameListDialog circuits(doc_, platform_, NameListDialog::Mode::Circuits);
        platform_.screens.run(circuits);
    });
    addRoute(cmd::OwnCongregation, [this] {
        OwnCongregationDialog own(doc_, platform_);
        platform_.screens.run(own);
        afterDataScreen();
    });
    addRoute(cmd::SpeakerHistory, [this] {
        SpeakerHistoryDialog history(doc_, platform_, 0);
        platform_.screens.run(history);
    });
    addRoute(cmd::TalkHistory, [this] {
        TalkHistoryDialog history(doc_, platform_, 0, false, false, false);
        platform_.screens.run(history);
    });
    addRoute(cmd::OutgoingHistory, [this] {
        TalkHistoryDialog history(doc_, platform_, 0, true, false, false);
        platform_.screens.run(history);
    });
    addRoute(cmd::EditHistory, [this] {
        // Without an own congregation there is nobody to plan for.
        if (const std::string missing = missingForCommand(doc_, cmd::EditHistory);
            !missing.empty()) {
            platform_.messages.ok(missing, MsgIcon::Information);
            return;
        }
        WeekHistoryDialog editor(doc_, platform_);
        platform_.screens.run(editor);
        // Weeks left with changes are in the table even when the editor was cancelled.
        doc_.saveWeeks();
        // Only weeks written back into the table cause a redraw.
        if (editor.committedAny()) host_.refreshViews();
    });
    addRoute(cmd::HelpContents, [this] { host_.openHelp(false); });
    addRoute(cmd::HelpIndex, [this] { host_.openHelp(true); });
    addRoute(cmd::ContextHelp, [this] { host_.enterContextHelp(); });
    addRoute(cmd::About, [this] {
        AboutBox about(doc_.dataDir().path().string());
        platform_.screens.run(about);
    });
}

bool CMainFrame::isEnabled(int command) const {
    // A command needs both a route and a passing rule; a command with no route is off whatever its
    // rule says.
    return routes_.count(command) != 0 && commandRuleAllows(doc_, view_, command);
}

void CMainFrame::execute(int command) {
    // A disabled command that has a route explains what is missing, if missingForCommand knows; a
    // command without a route is silently ignored.
    if (!isEnabled(command)) {
        // A panel button stays available when its command has nothing to work on yet:
        // it says what is missing instead of doing nothing.
        const std::string missing =
            routes_.count(command) != 0 ? missingForCommand(doc_, command) : std::string();
        if (!missing.empty()) platform_.messages.ok(missing, MsgIcon::Information);
        return;
    }
    // at cannot throw here, because isEnabled has just confirmed the route.
    routes_.at(command)();
}

bool CMainFrame::isPanelButtonEnabled(int buttonId) const {
    // CloseProgram is enabled before the panel is searched, since it has no command.
    if (buttonId == panel::CloseProgram) return true;
    for (const auto& group : commandPanel()) {
        for (const auto& button : group.buttons) {
            if (button.id != buttonId) continue;
            // A button that fails its panel rule is off even when its command would run.
            if (!panelRuleAllows(doc_, buttonId)) return false;
            // A button follows its own rule; the command behind it only has to exist.
            if (button.command != 0) return routes_.count(button.command) != 0;
            // A popup button is on when at least one of its command items is enabled.
            for (const auto& item : button.popup)
                if (item.kind == MenuEntry::Kind::Command && isEnabled(item.command)) return true;
            return false;
        }
    }
    // An id not found in the command panel is off.
    return false;
}

void CMainFrame::pressPanelButton(int buttonId) {
    if (!isPanelButtonEnabled(buttonId)) return;
    if (buttonId == panel::CloseProgram) {
        host_.requestWindowClose();
        return;
    }
    for (const auto& group : commandPanel())
        for (const auto& button : group.buttons)
            if (button.id == buttonId && button.command != 0) execute(button.command);
}

bool CMainFrame::requestClose() {
    // While printing, closing is refused with a message.
    if (view_.printing()) {
        platform_.messages.ok("Use Close Button");
        return false;
    }
    // In document mode, a close request returns to the panel and the window stays open.
    if (view_.mode() == ViewMode::Document) {
        view_.returnToPanel();
        host_.viewModeChanged();
        return false;
    }
    // The automatic backup runs before the tables are freed, because writeDailyBackup reads the
    // document.
    backupOnClose();
    doc_.freeTables();
    return true;
}

}  // namespace ambon
