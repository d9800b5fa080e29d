// The special events page.
#include "schedule/special_events_page.h"

#include "schedule/special_event_dialog.h"

namespace ambon {

namespace {

ControlView button(std::string caption, bool visible = true) {
    ControlView c;
    c.text = std::move(caption);
    c.visible = visible;
    return c;
}

}  // namespace

CCovisit::CCovisit(CAmbDoc& doc, Platform& platform) : doc_(doc), platform_(platform) {}

std::string CCovisit::caption() const {
    return "Grote Vergaderingen, KO Bezoek, etc";
}

CCovisit::View CCovisit::view() const {
    View v;
    v.caption = caption();
    v.weekHeading = "Week";
    v.eventHeading = "Gebeurtenis";
    v.events.tabStops = {kTabStop};
    for (const auto& e : doc_.specials().events())
        v.events.rows.push_back(doc_.dateText(e.weekIndex + 1, 10) + "\t" + e.who);
    if (selected_ >= 0) v.events.selected = {selected_};
    const bool any = selected_ >= 0;
    v.add = button("Toevoegen");
    v.edit = button("Bewerken", any);
    v.remove = button("Verwijderen", any);
    return v;
}

void CCovisit::initialise() {
    rebuild();
    markInitialised();
}

void CCovisit::rebuild() {
    selected_ = -1;
    copy_ = SpecialEventRecord{};
}

void CCovisit::siblingRefresh() {
    // The events do not depend on the sheet's first week; the selection stays while its
    // event is still in the table (a sibling's Cancel may have read the file back).
    if (selected_ < 0) return;
    const std::size_t found = doc_.specials().findSpecial(copy_.weekIndex);
    if (found == 0) {
        rebuild();
        return;
    }
    selected_ = static_cast<int>(found) - 1;
    copy_ = doc_.specials().event(found - 1);
}

void CCovisit::selectRow(int row) {
    // The row counts weeks from the sheet's first week: the event of that week, if any.
    const int weekIndex = doc_.sheetWeek() - 1 + row;
    const std::size_t found = row >= 0 ? doc_.specials().findSpecial(weekIndex) : 0;
    selectEvent(static_cast<int>(found) - 1);
}

void CCovisit::selectEvent(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= doc_.specials().count()) {
        rebuild();
        return;
    }
    selected_ = row;
    copy_ = doc_.specials().event(static_cast<std::size_t>(row));
}

void CCovisit::afterChange() {
    changed_ = true;
    refreshSiblings();
    rebuild();
}

void CCovisit::pressAdd() {
    SpecialEventDialog editor(doc_, platform_.messages);
    if (!platform_.screens.run(editor) || !editor.accepted()) return;
    doc_.specials().storeSpecial(editor.event(), doc_.weeks());
    afterChange();
}

void CCovisit::pressEdit() {
    if (selected_ < 0) return;
    SpecialEventDialog editor(doc_, platform_.messages, copy_);
    if (!platform_.screens.run(editor) || !editor.accepted()) return;
    const SpecialEventRecord& edited = editor.event();
    Specials& specials = doc_.specials();
    // An event moved to another week leaves its old week: editing must not turn one
    // event into two.
    if (edited.weekIndex != copy_.weekIndex) {
        if (const std::size_t old = specials.findSpecial(copy_.weekIndex))
            specials.removeSpecial(old - 1, doc_.weeks());
    }
    specials.storeSpecial(edited, doc_.weeks());
    afterChange();
}

void CCovisit::pressRemove() {
    if (selected_ < 0) return;
    doc_.specials().removeSpecial(static_cast<std::size_t>(selected_), doc_.weeks());
    afterChange();
}

bool CCovisit::save() {
    // Both files are written even when the first fails; each failure has its message.
    const bool specials = doc_.specials().save();
    const bool weeks = doc_.saveWeeks();
    return specials && weeks;
}

void CCovisit::sheetOk() {
    if (save()) changed_ = false;
}

void CCovisit::apply() {
    if (save()) changed_ = false;
}

void CCovisit::sheetCancel() {
    doc_.weeks().load();
    doc_.specials().load();
    changed_ = false;
    rebuild();
}

}  // namespace ambon
