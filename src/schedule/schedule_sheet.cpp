// The planning sheet: its pages in their fixed order and what passes between them.
#include "schedule/schedule_sheet.h"

#include "resources/string_table.h"
#include "schedule/helper_pages.h"
#include "schedule/local_talks_page.h"
#include "schedule/outgoing_page.h"
#include "schedule/overview_page.h"
#include "schedule/special_events_page.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

// A week as it counts for the plan: a week with nothing in it is the same whether or not
// it is marked in use.
WeekRecord planned(WeekRecord w) {
    // Builds the record an empty week would have: the same week, with only the in-use bit of w's
    // flags. If w equals it, w holds nothing but that bit, so its flags are cleared. A week with
    // only kInUse set and a week with no flags then compare equal.
    WeekRecord blank;
    blank.week = w.week;
    blank.flags = w.flags & WeekRecord::kInUse;
    if (w == blank) w.flags = 0;
    return w;
}

// Takes the kWeekWindow slots in slot order, so copyInto can put them back into a table with the
// same first week.
std::vector<WeekRecord> copyOf(const Weeks& weeks) {
    std::vector<WeekRecord> copy;
    copy.reserve(kWeekWindow);
    for (int i = 0; i < kWeekWindow; ++i) copy.push_back(weeks.slot(i));
    return copy;
}

// from must hold at least kWeekWindow records, as copyOf returns.
void copyInto(const std::vector<WeekRecord>& from, Weeks& to) {
    for (int i = 0; i < kWeekWindow; ++i) to.slot(i) = from[static_cast<std::size_t>(i)];
}

}  // namespace

// Hospitality and Reader sit between Chairman and Outgoing only when planned, so later indexes
// shift. With readers planned but not hospitality, Reader is 3, Outgoing 4 and SpecialEvents 5.
std::vector<SheetPage> sheetPageOrder(bool planHospitality, bool planReaders) {
    std::vector<SheetPage> order = {SheetPage::Overview, SheetPage::LocalTalks,
                                    SheetPage::Chairman};
    if (planHospitality) order.push_back(SheetPage::Hospitality);
    if (planReaders) order.push_back(SheetPage::Reader);
    order.push_back(SheetPage::Outgoing);
    order.push_back(SheetPage::SpecialEvents);
    return order;
}

// Builds the order afresh on each call and searches it. Hospitality with planHospitality false
// gives -1.
int sheetPageIndex(SheetPage page, bool planHospitality, bool planReaders) {
    const auto order = sheetPageOrder(planHospitality, planReaders);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == page) return static_cast<int>(i);
    return -1;
}

// Each lambda captures nothing, so it converts to the plain function pointer SchedulePageMaker.
// The final nullptr is reached only for a value outside the enumerators.
SchedulePageMaker schedulePageMaker(SheetPage page) {
    switch (page) {
        case SheetPage::Overview:
            return [](CAmbDoc& doc, Platform&) -> std::unique_ptr<SchedulePage> {
                return std::make_unique<OverviewPage>(doc);
            };
        case SheetPage::LocalTalks:
            return [](CAmbDoc& doc, Platform& platform) -> std::unique_ptr<SchedulePage> {
                return std::make_unique<LocalTalksPage>(doc, platform);
            };
        case SheetPage::Chairman:
            return [](CAmbDoc& doc, Platform& platform) -> std::unique_ptr<SchedulePage> {
                return std::make_unique<CChair>(doc, platform);
            };
        case SheetPage::Hospitality:
            return [](CAmbDoc& doc, Platform& platform) -> std::unique_ptr<SchedulePage> {
                return std::make_unique<CHosp>(doc, platform);
            };
        case SheetPage::Reader:
            return [](CAmbDoc& doc, Platform& platform) -> std::unique_ptr<SchedulePage> {
                return std::make_unique<CReader>(doc, platform);
            };
        case SheetPage::Outgoing:
            return [](CAmbDoc& doc, Platform& platform) -> std::unique_ptr<SchedulePage> {
                return std::make_unique<CSched>(doc, platform);
            };
        case SheetPage::SpecialEvents:
            return [](CAmbDoc& doc, Platform& platform) -> std::unique_ptr<SchedulePage> {
                return std::make_unique<CCovisit>(doc, platform);
            };
    }
    return nullptr;
}

bool schedulePageBuilt(SheetPage page) {
    return schedulePageMaker(page) != nullptr;
}

CTabSchedule::CTabSchedule(CAmbDoc& doc, Platform& platform, CommandSender sendCommand,
                           PageFactory factory)
    : doc_(doc), platform_(platform), sendCommand_(std::move(sendCommand)) {
    // The order is fixed here from the settings, so the sheet's indexes do not move while it
    // lives.
    order_ = sheetPageOrder(doc.settings().planHospitality != 0, doc.settings().planReaders != 0);
    doc.setSheetWeek(doc.todayWeek());
    // A snapshot of the table as the sheet found it. chooseEditCommand hands it to the lists and
    // keeps it up to date.
    stored_ = copyOf(doc.weeks());
    for (SheetPage kind : order_) {
        std::unique_ptr<SchedulePage> page;
        // A given factory alone decides. A page it returns null for is left out and is not built
        // by the maker.
        if (factory)
            page = factory(kind);
        else if (SchedulePageMaker make = schedulePageMaker(kind))
            page = make(doc, platform);
        if (page) page->setLink(this);
        // Null pages are kept too, so pages_ stays aligned with order_ and an index means the same
        // in both.
        pages_.push_back(std::move(page));
    }
    // The overview opens unless another page is chosen; a sheet without it opens on its
    // first page.
    active_ = 0;
    while (active_ + 1 < indexCount() && page(active_) == nullptr) ++active_;
}

// Returns -1 for a page the settings leave out. page(-1) then yields nullptr, which
// page(SheetPage) relies on.
int CTabSchedule::indexOf(SheetPage kind) const {
    for (int i = 0; i < indexCount(); ++i)
        if (order_[static_cast<std::size_t>(i)] == kind) return i;
    return -1;
}

SchedulePage* CTabSchedule::page(int index) {
    if (index < 0 || index >= indexCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

const SchedulePage* CTabSchedule::page(int index) const {
    if (index < 0 || index >= indexCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

// Out-of-range and absent pages are ignored. Before show() only the choice is recorded, and show()
// initialises it.
void CTabSchedule::setActivePage(int index) {
    SchedulePage* target = page(index);
    if (target == nullptr) return;
    active_ = index;
    if (shown_ && !target->initialised()) target->initialise();
}

// Only the current page is initialised here. Each other page waits until setActivePage first
// switches to it.
void CTabSchedule::show() {
    shown_ = true;
    SchedulePage* current = page(active_);
    if (current != nullptr && !current->initialised()) current->initialise();
}

// Pages not yet initialised are skipped, since they build their list when first shown.
void CTabSchedule::refreshSiblings(const SchedulePage& from) {
    for (auto& p : pages_)
        if (p && p.get() != &from && p->initialised()) p->siblingRefresh();
}

// Tabs carry the fixed-order index, so when a page is absent the tab indexes skip a number.
CTabSchedule::View CTabSchedule::view() const {
    View v;
    v.caption = text(1082);
    for (int i = 0; i < indexCount(); ++i)
        if (const SchedulePage* p = page(i)) v.tabs.push_back({i, p->caption()});
    v.activePage = active_;
    v.ok.text = "OK";
    v.cancel.text = text(1260);
    v.edit.text = text(1004);
    v.editMenu = {{text(1295), kCongregationsCommand}, {text(1015), kBrothersCommand}};
    return v;
}

// Any other command is ignored.
void CTabSchedule::chooseEditCommand(int command) {
    if (command != kCongregationsCommand && command != kBrothersCommand) return;
    if (sendCommand_) {
        // Deleting or moving a brother or a congregation writes "history.dat" at once.
        // The lists therefore work on the plan as it was when the sheet opened, and the
        // sheet's plan is held apart meanwhile and made to follow what they change.
        Weeks& table = doc_.weeks();
        // held takes the sheet's unsaved plan for the same first week. The table is then swapped
        // to stored_, so the lists see and write the stored plan.
        Weeks held(doc_.io());
        held.setFirstWeek(table.firstWeek());
        copyInto(copyOf(table), held);
        copyInto(stored_, table);
        table.setFollower(&held);
        sendCommand_(command);
        // The follower is cleared before held goes out of scope, so the table keeps no pointer to
        // the local. stored_ then takes what the lists changed, and the table gets the unsaved
        // plan back.
        table.setFollower(nullptr);
        stored_ = copyOf(table);
        copyInto(copyOf(held), table);
    }
    // The lists may have renamed, moved or removed brothers and congregations that the
    // pages show.
    for (auto& p : pages_)
        if (p && p->initialised()) p->siblingRefresh();
}

// Loads the stored plan for the table's first week and compares each slot through planned, so an
// empty week differing only in its in-use bit is no change. Special events must match in count and
// in each encoded event, in order, so a reordering counts as a change.
bool CTabSchedule::planChanged() const {
    Weeks stored(doc_.io());
    stored.setFirstWeek(doc_.weeks().firstWeek());
    stored.load();
    for (int i = 0; i < kWeekWindow; ++i)
        if (planned(stored.slot(i)) != planned(doc_.weeks().slot(i))) return true;
    Specials storedEvents(doc_.io());
    storedEvents.load();
    const auto& events = doc_.specials().events();
    if (storedEvents.count() != events.size()) return true;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (storedEvents.event(i).encode() != events[i].encode()) return true;
    return false;
}

void CTabSchedule::ok() {
    for (auto& p : pages_)
        if (p && p->initialised()) p->sheetOk();
    closeOk();
}

void CTabSchedule::cancel() {
    // When nothing differs, the sheet closes without asking. Answering No returns and leaves the
    // sheet open, with no page told.
    if (planChanged() &&
        !platform_.messages.yesNo("De planning is gewijzigd.\n\nWil je het planningsvenster "
                                  "sluiten zonder de wijzigingen op te slaan?",
                                  false))
        return;
    for (auto& p : pages_)
        if (p && p->initialised()) p->sheetCancel();
    closeCancel();
}

// Shows message 1294 only. The sheet is not closed.
void CTabSchedule::closeBox() {
    platform_.messages.ok(text(1294));
}

}  // namespace ambon
