// The wishlist screen.
#include "reference/wishlist_dialog.h"

#include <cstdio>

#include "calendar/bits.h"
#include "print/wishlist_document.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"
#include "schedule/talk_picker.h"

namespace ambon {

namespace {

constexpr const char* kNoPrinter =
    "No printer is available.  Verify that a printer \nis installed and try again.";

}  // namespace

std::vector<WishRow> wishRows(const CAmbDoc& doc, const WishList& list) {
    std::vector<WishRow> rows;
    // Weeks are searched back from 78 weeks after the sheet's first week, so a talk planned
    // again shows the coming date rather than the one long ago.
    const int searchFrom = doc.sheetWeek() + 26;
    for (int t = 1; t <= WishlistDialog::kTalks; ++t) {
        if (!testBit(list.wanted, t - 1)) continue;
        WishRow row;
        row.talk = t;
        row.letterId = testBit(list.low, t - 1)    ? WishRow::kLowLetter
                       : testBit(list.high, t - 1) ? WishRow::kHighLetter
                                                   : WishRow::kMediumLetter;
        const int week = lastTalkWeek(doc, t, searchFrom);
        row.heard = week != 0 ? doc.dateText(week, 26) : "    -";
        rows.push_back(row);
    }
    return rows;
}

WishlistDialog::WishlistDialog(CAmbDoc& doc, Platform& platform)
    : doc_(doc), platform_(platform), list_(doc.wishList().wishList()) {
    fill();
}

void WishlistDialog::fill() {
    rows_.clear();
    rowTalks_.clear();
    for (const WishRow& row : wishRows(doc_, list_)) {
        char number[8];
        std::snprintf(number, sizeof number, "%3d", row.talk);
        rows_.push_back(std::string(number) + "\t" + std::string(stringText(row.letterId)) + "\t" +
                        row.heard);
        rowTalks_.push_back(row.talk);
    }
    if (rows_.empty())
        row_ = -1;
    else if (row_ < 0)
        row_ = 0;
    else if (row_ >= static_cast<int>(rows_.size()))
        row_ = static_cast<int>(rows_.size()) - 1;
}

int WishlistDialog::selectedTalk() const {
    return row_ >= 0 && row_ < static_cast<int>(rowTalks_.size())
               ? rowTalks_[static_cast<std::size_t>(row_)]
               : 0;
}

WishlistDialog::View WishlistDialog::view() const {
    View v;
    v.caption = kCaption;
    v.headings = {"Lezing", "Prioriteit", "Laatst Gehoord"};
    v.list.rows = rows_;
    v.list.tabStops = {34, 60};
    if (row_ >= 0) v.list.selected = {row_};
    const int t = selectedTalk();
    v.title.text = t != 0 ? talkText(doc_, t, 0) : std::string();
    v.priorityFrame = " Prioriteit ";
    v.high.text = "Hoog";
    v.medium.text = "Gemiddeld";
    v.low.text = "Laag";
    for (ControlView* button : {&v.high, &v.medium, &v.low}) button->enabled = t != 0;
    if (t != 0) {
        const bool high = testBit(list_.high, t - 1);
        const bool low = testBit(list_.low, t - 1);
        v.high.checked = high;
        v.low.checked = !high && low;
        v.medium.checked = !high && !low;
    }
    v.add.text = "Toevoegen";
    v.remove.text = "Verwijderen";
    v.remove.visible = !rows_.empty();
    v.remove.enabled = t != 0;
    v.print.text = "Afdrukken";
    v.cancel.text = "Annuleren";
    v.ok.text = "OK";
    return v;
}

void WishlistDialog::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    row_ = row;
}

void WishlistDialog::choosePriority(Priority priority) {
    const int t = selectedTalk();
    if (t == 0) return;
    // The screen keeps a talk out of one of the two sets, so its priority reads the same
    // everywhere.
    setBit(list_.high, t - 1, priority == Priority::High);
    setBit(list_.low, t - 1, priority == Priority::Low);
    fill();
    setFocus(List);
}

void WishlistDialog::pressRemove() {
    const int t = selectedTalk();
    if (t == 0) return;
    setBit(list_.wanted, t - 1, false);
    setBit(list_.high, t - 1, false);
    setBit(list_.low, t - 1, false);
    fill();
}

void WishlistDialog::pressAdd() {
    TalkPickerOptions options;
    options.caption = kCaption;
    options.singleChoice = false;
    // The limit to the wishlist means nothing while the wishlist itself is chosen.
    options.hideLimit = true;
    options.weekIndex = doc_.sheetWeek();
    options.talks = list_.wanted;
    TalkPicker picker(doc_, platform_, options);
    // Talks taken out keep their priority bits; a talk added starts without them unless
    // it had them before.
    if (platform_.screens.run(picker) && picker.accepted()) list_.wanted = picker.talks();
    fill();
}

void WishlistDialog::pressPrint() {
    // The list as it stands, changes not yet kept included.
    WishListDocument document(doc_, list_);
    if (!platform_.printers.defaultPrinter() || !platform_.printers.printDirect(document, kCaption))
        platform_.messages.ok(kNoPrinter, MsgIcon::Warning);
}

void WishlistDialog::ok() {
    // The document keeps the new list even when the file cannot be written; the write
    // failure has its own message.
    doc_.wishList().setWishList(list_);
    doc_.wishList().save();
    closeOk();
}

void WishlistDialog::cancel() {
    closeCancel();
}

}  // namespace ambon
