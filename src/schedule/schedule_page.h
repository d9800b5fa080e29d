// The pages of the planning sheet and what they ask of each other. Every page edits the
// document's week table directly; the sheet tells a page when the weeks it shows move,
// when the overview picks one of its rows, and how the sheet was closed. A widget renders
// a page from its model after every action, and the sheet renders the page that becomes
// current, so a page changed by a sibling needs no signal of its own.
#pragma once

#include <string>

namespace ambon {

class SchedulePage;

// What a page may ask of the sheet that holds it.
class SheetLink {
public:
    virtual ~SheetLink() = default;
    // Sends SiblingRefresh to every page but the one asking.
    virtual void refreshSiblings(const SchedulePage& from) = 0;
    // Makes the page at that index (in the sheet's fixed order) the current page.
    virtual void setActivePage(int index) = 0;
    // The page at that index, or nullptr when the sheet has no such page.
    virtual SchedulePage* page(int index) = 0;
};

class SchedulePage {
public:
    virtual ~SchedulePage() = default;

    // The caption of the page's tab.
    virtual std::string caption() const = 0;
    // Called once, when the page is first shown: it takes the sheet's first week and
    // builds its list (which may refresh the siblings).
    virtual void initialise() = 0;
    bool initialised() const { return initialised_; }
    // The first week of the sheet moved, or a sibling's conflict marks changed: rebuild
    // without refreshing the siblings in turn.
    virtual void siblingRefresh() = 0;
    // Selects the row counted from the sheet's first week and handles it as a change of
    // selection by the user (so a pending swap is carried out).
    virtual void selectRow(int row) = 0;
    // The sheet closed with OK or Cancel. Only pages that were initialised are told.
    virtual void sheetOk() = 0;
    virtual void sheetCancel() = 0;

    void setLink(SheetLink* link) { link_ = link; }

protected:
    void markInitialised() { initialised_ = true; }
    SheetLink* link() const { return link_; }
    // Refreshes the sibling pages when the page is in a sheet.
    void refreshSiblings() {
        if (link_ != nullptr) link_->refreshSiblings(*this);
    }

private:
    SheetLink* link_ = nullptr;
    bool initialised_ = false;
};

}  // namespace ambon
