// The planning sheet ("Plannings venster"): one modal window of tabbed pages - the
// overview, local talks, chairman, hospitality, reader, outgoing speakers and special
// events - that all work on the document's week table. The sheet assembles the pages in
// their fixed order, chooses the page that opens first, passes the pages' notifications
// on, offers the congregation and brother lists through "Bewerk", and tells the pages
// how it was closed; the pages do the editing and the saving themselves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "schedule/schedule_page.h"
#include "store/amb_doc.h"

namespace ambon {

// The pages, in the order the sheet holds them.
enum class SheetPage : int {
    Overview,
    LocalTalks,
    Chairman,
    Hospitality,  // only while hospitality is planned
    Reader,       // only while readers are planned
    Outgoing,
    SpecialEvents,
};

// The pages of a sheet for the planning settings, in order: the position of a page in
// this list is its index.
std::vector<SheetPage> sheetPageOrder(bool planHospitality, bool planReaders);
// The index of a page in that order, -1 when the settings leave it out.
int sheetPageIndex(SheetPage page, bool planHospitality, bool planReaders);

// Builds a page's model. The one place that knows which class serves each page.
using SchedulePageMaker = std::unique_ptr<SchedulePage> (*)(CAmbDoc&, Platform&);
// The maker of a page, nullptr for a page this build does not have.
SchedulePageMaker schedulePageMaker(SheetPage page);
bool schedulePageBuilt(SheetPage page);

class CTabSchedule : public ScreenModel, public SheetLink {
public:
    enum Ctl : int { Ok = 1, Cancel = 2, Edit = 111 };
    // Commands of the "Bewerk" menu, carried out by the main window.
    static constexpr int kCongregationsCommand = 32844;
    static constexpr int kBrothersCommand = 32768;

    // Builds a page for the sheet; nullptr leaves that page out.
    using PageFactory = std::function<std::unique_ptr<SchedulePage>(SheetPage)>;
    // Carries out a command of the main window while the sheet stays open.
    using CommandSender = std::function<void(int command)>;

    struct Tab {
        int index = 0;  // the page's index in the fixed order
        std::string caption;
    };
    struct MenuItem {
        std::string text;
        int command = 0;
    };
    struct View {
        std::string caption;    // "Plannings venster"
        std::vector<Tab> tabs;  // the pages the sheet has, in order
        int activePage = 0;
        ControlView ok, cancel, edit;
        std::vector<MenuItem> editMenu;
    };

    // The planning settings are read here and hold while the sheet lives; the sheet's
    // first week becomes this week. Without a factory the sheet holds the pages this
    // build has.
    CTabSchedule(CAmbDoc& doc, Platform& platform, CommandSender sendCommand,
                 PageFactory factory = {});

    View view() const;

    // Indexes follow the fixed order of the planning settings, whether or not the page
    // is present.
    int indexCount() const { return static_cast<int>(order_.size()); }
    SheetPage pageKind(int index) const { return order_[static_cast<std::size_t>(index)]; }
    int indexOf(SheetPage page) const;
    SchedulePage* page(int index) override;
    const SchedulePage* page(int index) const;
    SchedulePage* page(SheetPage kind) { return page(indexOf(kind)); }

    // Before the sheet is shown this chooses the page it opens on; once shown it switches
    // to the page, which is initialised the first time it appears. An absent page is
    // never chosen.
    void setActivePage(int index) override;
    int activePage() const { return active_; }
    // The sheet appears on the screen.
    void show();
    bool shown() const { return shown_; }

    void refreshSiblings(const SchedulePage& from) override;

    // "Bewerk" menu: the main window runs the command above the sheet; afterwards every
    // page that shows data rebuilds, since names may have changed or gone. The lists
    // write the plan when they delete or move someone; they write it as it was stored,
    // with only their own changes, and the sheet's unsaved plan follows those changes,
    // so that OK and Cancel still decide about the sheet's own edits.
    void chooseEditCommand(int command);
    // OK and Cancel: the pages that were shown save or discard their work. Cancel (and
    // Escape) asks first when the plan differs from the stored one; No keeps the sheet
    // open.
    void ok();
    void cancel();
    // Whether the week table or the special events differ from "history.dat" and
    // "special.dat", that is whether Cancel would throw something away.
    bool planChanged() const;
    // The window's close box: refused with a message, the sheet stays open.
    void closeBox();

private:
    CAmbDoc& doc_;
    Platform& platform_;
    CommandSender sendCommand_;
    std::vector<SheetPage> order_;
    std::vector<std::unique_ptr<SchedulePage>> pages_;  // by index; null for absent pages
    int active_ = 0;
    bool shown_ = false;
    // The week table as the sheet found it, with what the lists of "Bewerk" changed in it
    // since: what the lists work on, and what they write.
    std::vector<WeekRecord> stored_;
};

}  // namespace ambon
