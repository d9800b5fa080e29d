// One brother.
#include "reference/brother_dialog.h"

#include <algorithm>

#include "calendar/bits.h"
#include "calendar/text_services.h"
#include "reference/brother_list_dialog.h"
#include "reference/brother_ops.h"
#include "reference/congregation_list_dialog.h"
#include "schedule/availability_dialog.h"
#include "schedule/talk_list_dialog.h"

namespace ambon {

namespace {

// Builds an edit control that shows the text; every other ControlView member keeps its default.
ControlView field(const std::string& text) {
    ControlView c;
    c.text = text;
    return c;
}

// Buttons default to shown and usable. view passes false for a button that add mode or a fixed
// congregation rules out.
ControlView button(std::string text, bool visible = true, bool enabled = true) {
    ControlView c;
    c.text = std::move(text);
    c.visible = visible;
    c.enabled = enabled;
    return c;
}

ControlView box(std::string text, bool checked) {
    ControlView c;
    c.text = std::move(text);
    c.checked = checked;
    return c;
}

// True when any of the four extra texts holds more than blanks. storeExisting uses this to decide
// whether he needs an extra record at all.
bool anyText(const BrotherExtraRecord& extra) {
    return !trimmed(extra.mobile).empty() || !trimmed(extra.skype).empty() ||
           !trimmed(extra.email).empty() || !trimmed(extra.remark).empty();
}

}  // namespace

// The brother is read at once. A new dialog therefore shows the list's current selection, or an
// empty record in add mode, with the focus on the first name.
BrotherDialog::BrotherDialog(CAmbDoc& doc, Platform& platform, BrotherListDialog& list,
                             bool addMode, std::int16_t fixedCongId)
    : doc_(doc), platform_(platform), list_(list), addMode_(addMode), fixedCongId_(fixedCongId) {
    load();
    setFocus(FirstName);
}

// The order Enter follows in ok. From a field, the focus goes to the next usable entry after it;
// Ok is last.
const std::vector<int>& BrotherDialog::fieldOrder() {
    static const std::vector<int> order = {
        FirstName, LastName, Address1, Address2, Phone, Mobile,       Skype,
        Email,     Remark,   Elder,    Servant,  Talks, Availability, Congregation,
        Delete,    Previous, Next,     Cancel,   Ok};
    return order;
}

// The table index of the brother shown: the list selection when editing, -1 when adding. load and
// storeExisting treat -1 as no brother.
int BrotherDialog::current() const {
    return addMode_ ? -1 : list_.selectedIndex();
}

// record_ and slot_ become the baseline that storeExisting compares against and writes to. load
// must therefore run again whenever the selection changes, as move does.
void BrotherDialog::load() {
    record_ = BrotherRecord{};
    slot_ = 0;
    BrotherExtraRecord extra;
    const int index = current();
    if (index >= 0) {
        const auto i = static_cast<std::size_t>(index);
        const Brothers& brothers = doc_.brothers();
        // readBrother gives the file slot he was read from; 0 means the read failed.
        slot_ = brothers.readBrother(i, record_);
        if (slot_ == 0) {
            // The file no longer holds him where the table says: show what memory
            // knows. Storing is then refused rather than written over another brother.
            const BrotherEntry& e = brothers.entry(i);
            record_.firstName = e.firstName;
            record_.lastName = e.lastName;
            record_.talks = e.talks;
            record_.brotherId = e.brotherId;
            record_.congId = e.congId;
            record_.extraNo = e.extraNo;
            record_.flags = static_cast<std::uint8_t>(
                e.office | (e.suspended ? BrotherRecord::kSuspendedBit : 0));
        }
        // An extra record that belongs to somebody else is not his: he gets a new one
        // when he needs it, and the other brother's stays as it is.
        if (record_.extraNo != 0 && !brothers.readExtra(record_.extraNo, record_.brotherId, extra))
            record_.extraNo = 0;
    }
    firstName_ = record_.firstName;
    lastName_ = record_.lastName;
    address1_ = record_.address1;
    address2_ = record_.address2;
    phone_ = record_.phone;
    mobile_ = extra.mobile;
    skype_ = extra.skype;
    email_ = extra.email;
    remark_ = extra.remark;
    // With both office bits set he shows as elder. Bit 1 counts as servant only without bit 2, so
    // the two boxes never start checked together.
    elder_ = (record_.office() & 2) != 0;
    servant_ = !elder_ && (record_.office() & 1) != 0;
    suspended_ = record_.suspended();
    // A dialog fixed to one congregation shows and stores that congregation, whatever the record
    // held. A new brother therefore starts in it.
    congId_ = fixedCongId_ != 0 ? fixedCongId_ : record_.congId;
    // -1 means no caret position is forced on either name field.
    firstNameCaret_ = lastNameCaret_ = -1;
}

// Rebuilt from the fields on every call with nothing cached. ok therefore calls it to learn which
// buttons can take the focus.
BrotherDialog::View BrotherDialog::view() const {
    View v;
    v.caption = "Bewerk Broeder Informatie";
    v.firstNameLabel = "Voornaam";
    v.lastNameLabel = "Achternaam";
    v.addressGroup = " Adres ";
    v.phoneLabel = "Telefoon";
    v.mobileLabel = "Mobiel";
    v.skypeLabel = "Skype";
    v.emailLabel = "E-mail";
    v.remarkLabel = "Opmerking";

    v.firstName = field(firstName_);
    v.lastName = field(lastName_);
    v.firstNameCaret = firstNameCaret_;
    v.lastNameCaret = lastNameCaret_;
    v.address1 = field(address1_);
    v.address2 = field(address2_);
    v.phone = field(phone_);
    v.mobile = field(mobile_);
    v.skype = field(skype_);
    v.email = field(email_);
    v.remark = field(remark_);

    std::string availability;
    // A suspended brother shows "Suspended" even when he has recorded weeks. A brotherId of 0
    // skips the week lookup.
    if (suspended_)
        availability = "Suspended";
    else if (record_.brotherId != 0 &&
             !doc_.unavailability().unavailableWeeks(record_.brotherId, 0).empty())
        availability = "Click voor onbeschikbare datums";
    else
        availability = "Altijd beschikbaar";
    // A brother not yet stored has no number to record weeks under.
    v.availability = button(availability, true, !addMode_);
    // The number is the count of set bits in his talk set; for example, talks 1, 5 and 12 marked
    // give "( 3 )".
    v.talks =
        button("Bekijk / Selecteer Lezingen ( " + std::to_string(countBits(record_.talks)) + " )");
    v.elder = box("Ouderling", elder_);
    v.servant = box("Dienaar", servant_);

    v.del = button("Verwijder", !addMode_);
    v.previous = button("Vorige", !addMode_);
    v.next = button("Volgende", !addMode_);
    v.cancel = button("Annuleer");
    v.ok = button("&OK");
    const Congregations& congs = doc_.congregations();
    // findCongregation returns a 1-based position, or 0 when not found, hence found - 1. The
    // button is hidden when the congregation is fixed.
    const std::size_t found = congs.findCongregation(congId_);
    v.congregation =
        button(found != 0 ? congs.congregationName(found - 1, true) : std::string("Gemeente - "),
               fixedCongId_ == 0);
    return v;
}

bool BrotherDialog::autoCapOn() const {
    if (doc_.settings().autoCap == 0) return false;
    // Languages whose names do not begin with a Latin capital, or that write them
    // as they are.
    const std::string& language = doc_.languageCode();
    // Autocapitalisation stays off for a language code beginning with G, U or lower-case f, and
    // for rus, turkish and greek.
    if (!language.empty() && (language[0] == 'G' || language[0] == 'U' || language[0] == 'f'))
        return false;
    return language != "rus" && language != "turkish" && language != "greek";
}

// Runs after each change of a name. It raises a leading lower-case letter and cuts the name to
// kAutoCapName characters, leaving the caret after the capital or at the cut.
void BrotherDialog::applyNameRules(bool firstName) {
    std::string& name = firstName ? firstName_ : lastName_;
    int& caret = firstName ? firstNameCaret_ : lastNameCaret_;
    caret = -1;
    if (!autoCapOn()) return;
    // Only a plain a to z is raised; an accented first letter is left as typed.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        caret = 1;
    }
    // Counted in UTF-8 characters, not bytes.
    if (utf8Length(name) > kAutoCapName) {
        name = utf8Left(name, kAutoCapName);
        caret = static_cast<int>(kAutoCapName);
    }
}

// When both names together exceed kNamesTogether characters, the first name becomes its first
// character and a dot. For example, a nine-letter first name becomes one letter and ".".
void BrotherDialog::shortenFirstName() {
    if (firstName_.empty()) return;
    if (utf8Length(firstName_) + utf8Length(lastName_) > kNamesTogether) {
        firstName_ = utf8Left(firstName_, 1) + ".";
        firstNameCaret_ = -1;
    }
}

// Each text is cut to its edit length in characters. A change to the last name can also shorten
// the first name. Other control ids are ignored.
void BrotherDialog::setText(int control, const std::string& text) {
    switch (control) {
        case FirstName:
            firstName_ = utf8Left(text, kNameEdit);
            applyNameRules(true);
            break;
        case LastName:
            lastName_ = utf8Left(text, kNameEdit);
            applyNameRules(false);
            shortenFirstName();
            break;
        case Address1:
            address1_ = utf8Left(text, kAddressEdit);
            break;
        case Address2:
            address2_ = utf8Left(text, kAddressEdit);
            break;
        case Phone:
            phone_ = utf8Left(text, kPhoneEdit);
            break;
        case Mobile:
            mobile_ = utf8Left(text, kPhoneEdit);
            break;
        case Skype:
            skype_ = utf8Left(text, kPhoneEdit);
            break;
        case Email:
            email_ = utf8Left(text, kEmailEdit);
            break;
        case Remark:
            remark_ = utf8Left(text, kRemarkEdit);
            break;
        default:
            break;
    }
}

void BrotherDialog::firstNameFocusLost() {
    shortenFirstName();
}

// Elder and servant exclude each other: checking one clears the other, and unchecking leaves the
// other as it is.
void BrotherDialog::setChecked(int control, bool on) {
    if (control == Elder) {
        elder_ = on;
        if (on) servant_ = false;
    } else if (control == Servant) {
        servant_ = on;
        if (on) elder_ = false;
    }
}

// The encode and decode round trip applies the stored length and code page. valid therefore
// compares the names as they will be stored, so names that differ only past the stored length
// count as duplicates.
std::string BrotherDialog::givenName() const {
    // As the names will read back from "speakers.dat".
    BrotherRecord r;
    r.firstName = utf8Left(firstName_, kNameStored);
    r.lastName = utf8Left(lastName_, kNameStored);
    r = BrotherRecord::decode(r.encode());
    return r.firstName + " " + r.lastName;
}

// A last name is required and may not start with a blank. When editing, the brother himself is
// skipped and another brother with the same name gives a warning. In add mode, storeNew handles
// duplicates.
bool BrotherDialog::valid() {
    if (lastName_.empty() || lastName_[0] == ' ') return false;
    if (!addMode_ &&
        findBrotherByName(doc_, platform_.messages, givenName(), false, current()) != 0)
        return false;
    return true;
}

void BrotherDialog::store() {
    BrotherRecord record = record_;
    record.firstName = utf8Left(firstName_, kNameStored);
    record.lastName = utf8Left(lastName_, kNameStored);
    record.address1 = utf8Left(address1_, kAddressStored);
    record.address2 = utf8Left(address2_, kAddressStored);
    record.phone = utf8Left(phone_, kPhoneStored);
    // Elder outranks servant, matching the boxes, which setChecked keeps exclusive anyway.
    const int office = elder_ ? 2 : servant_ ? 1 : 0;
    // Only the office and suspended bits change; any other bits of flags read from the file are
    // kept.
    int flags = (record.flags & ~BrotherRecord::kOfficeMask) | office;
    flags = suspended_ ? (flags | BrotherRecord::kSuspendedBit)
                       : (flags & ~BrotherRecord::kSuspendedBit);
    record.flags = static_cast<std::uint8_t>(flags);
    record.congId = congId_;

    BrotherExtraRecord extra;
    extra.mobile = utf8Left(mobile_, kPhoneStored);
    extra.skype = utf8Left(skype_, kPhoneStored);
    extra.email = utf8Left(email_, kEmailStored);
    extra.remark = utf8Left(remark_, kRemarkStored);

    // Memory keeps what the files hold: texts cut to their fields, characters the code
    // page cannot hold as "?".
    record = BrotherRecord::decode(record.encode());
    extra = BrotherExtraRecord::decode(extra.encode());

    // A file that refuses the brother says so once, however many writes he takes.
    const StoreIo::Batch batch(doc_.io());
    if (addMode_)
        storeNew(record, extra);
    else
        storeExisting(record, extra);
}

// Adding first looks up the typed name. 0 adds him; a positive 1-based match overwrites that
// brother after the user agreed; -1 stores nothing. The list is re-sorted and refilled in every
// case.
void BrotherDialog::storeNew(BrotherRecord& record, const BrotherExtraRecord& extra) {
    Brothers& brothers = doc_.brothers();
    const int match = findBrotherByName(doc_, platform_.messages,
                                        record.firstName + " " + record.lastName, true, -1);
    bool stored = false;
    if (match == 0) {
        stored = brothers.addBrother(record, extra);
    } else if (match > 0) {
        const auto i = static_cast<std::size_t>(match - 1);
        const BrotherEntry before = brothers.entry(i);
        brothers.updateBrother(i, record, extra);
        // The weeks he speaks in follow him, as when he is moved in the editor.
        if (record.congId != before.congId) retagLocalTalks(doc_, before.brotherId, record.congId);
        stored = true;
    }
    if (stored) {
        storedNew_ = true;
        changed_ = true;
        doc_.setDataChanged();
    }
    // The selection returns to the first row, not to the brother just added.
    brothers.sortBrothers();
    list_.refill();
    list_.setSelection(0);
}

// Extra texts go into his existing extra record, a new one, or none. His own slot is then written
// with the resulting extraNo.
void BrotherDialog::storeExisting(BrotherRecord& record, BrotherExtraRecord& extra) {
    Brothers& brothers = doc_.brothers();
    const int index = current();
    if (index < 0) return;
    if (slot_ == 0) {
        // Refused with its message: the table and the file disagree about him.
        brothers.writeBrotherSlot(0, record);
        return;
    }
    // Both are compared with record_ as loaded, before record_ becomes the new baseline below.
    const bool nameChanged =
        record.firstName != record_.firstName || record.lastName != record_.lastName;
    const bool moved = record.congId != record_.congId;

    // The extra record carries his id; load's readExtra checks it to tell his record from another
    // brother's.
    extra.brotherId = record.brotherId;
    const bool hasText = anyText(extra);
    if (record.extraNo != 0) {
        // Emptied texts free the record, so a brother without details points at none.
        if (!hasText) {
            brothers.freeExtra(record.extraNo, record.brotherId);
            record.extraNo = 0;
        } else if (record.extraNo > brothers.extraCount()) {
            // A number beyond the end of the file is no record of his.
            record.extraNo = 0;
        } else {
            // Should the write fail (it is reported), his record keeps his old details and
            // he keeps pointing at it.
            brothers.writeExtra(record.extraNo, extra);
        }
    }
    // Covers a brother who had no extra record, or whose number was dropped above. The new number
    // goes into the slot written next.
    if (record.extraNo == 0 && hasText) record.extraNo = brothers.allocateExtra(extra);

    // The slot is written first, then the table entry is refreshed, then record_ is replaced. A
    // later store then compares against what was actually written.
    brothers.writeBrotherSlot(slot_, record);
    brothers.refreshBrotherEntry(static_cast<std::size_t>(index), slot_, record);
    record_ = record;
    changed_ = true;
    doc_.setDataChanged();

    // Only a name change can move him in the sorted table, so only then is the list rebuilt.
    if (nameChanged) {
        brothers.sortBrothers();
        list_.refill();
        // The list keeps showing him, wherever the new name put him.
        list_.selectBrother(record.brotherId);
    }
    // A changed congregation is carried into his weeks after his slot already holds it.
    if (moved) retagLocalTalks(doc_, record.brotherId, record.congId);
}

// Enter in a field listed in fieldOrder moves the focus on, and ends on Ok at the latest. From Ok,
// or from any control not in the order, it validates, stores and closes.
void BrotherDialog::ok(int focusedControl) {
    const auto& order = fieldOrder();
    auto at = std::find(order.begin(), order.end(), focusedControl);
    if (focusedControl != Ok && at != order.end()) {
        // Enter in a field: on to the next control that can take the focus.
        const View v = view();
        // Mirrors view: Availability is usable only when enabled, Congregation only when shown,
        // and the browsing buttons only when editing.
        auto usable = [&](int id) {
            switch (id) {
                case Availability:
                    return v.availability.enabled;
                case Congregation:
                    return v.congregation.visible;
                case Delete:
                case Previous:
                case Next:
                    return !addMode_;
                default:
                    return true;
            }
        };
        for (auto it = at + 1; it != order.end(); ++it) {
            if (usable(*it)) {
                setFocus(*it);
                return;
            }
        }
        return;
    }
    // Invalid input keeps the dialog open with nothing stored.
    if (!valid()) return;
    store();
    closeOk();
}

// Browsing stores the current brother first; invalid input keeps him on screen.
void BrotherDialog::move(int step) {
    if (addMode_) return;
    const int count = list_.rowCount();
    if (count == 0 || !valid()) return;
    store();
    int row = list_.selection();
    // Wraps both ways. With 10 rows, step -1 from row 0 gives ((-1 % 10) + 10) % 10 = 9, and step
    // +1 from row 9 gives 0.
    row = ((row + step) % count + count) % count;
    list_.setSelection(row);
    // load reads from the new selection, which current() follows.
    load();
    setFocus(FirstName);
}

void BrotherDialog::pressDelete() {
    const int index = current();
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    // The name is taken before deleteBrother removes the entry at i.
    const std::string name = doc_.brothers().brotherName(i, false);
    if (!platform_.messages.yesNo(fillText("Wil je %1 echt verwijderen?", name), false)) return;
    // deleteBrother clears his references, blanks his slot and removes the entry; the dialog then
    // closes as accepted.
    deleteBrother(doc_, i);
    list_.refill();
    doc_.setDataChanged();
    changed_ = true;
    closeOk();
}

void BrotherDialog::pressCongregation() {
    if (fixedCongId_ != 0) return;
    const std::size_t found = doc_.congregations().findCongregation(congId_);
    // The picker opens on his present congregation, or on the first when his is not found.
    // Cancelling keeps congId_, and a selection outside the table is ignored.
    CongregationListDialog picker(doc_, platform_, true,
                                  found != 0 ? static_cast<int>(found) - 1 : 0);
    if (!platform_.screens.run(picker)) return;
    const int chosen = picker.selection();
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < doc_.congregations().count())
        congId_ = doc_.congregations().entry(static_cast<std::size_t>(chosen)).congId;
}

// The talk list works on a copy that carries the typed names, so it can show them without record_
// taking them.
void BrotherDialog::pressTalks() {
    BrotherRecord copy = record_;
    copy.firstName = firstName_;
    copy.lastName = lastName_;
    TalkListDialog talks(doc_, platform_, copy, 0, 0, TalkListDialog::kEditMode);
    // Only the set comes back: the names still count as typed, not as stored.
    if (platform_.screens.run(talks)) record_.talks = talks.brother().talks;
}

// Unavailable weeks are stored under brotherId, which an unstored brother lacks.
void BrotherDialog::pressAvailability() {
    if (addMode_) return;
    AvailabilityDialog availability(doc_, record_.brotherId, false, suspended_);
    // When the screen returns no suspension value, the present one stays.
    if (platform_.screens.run(availability))
        suspended_ = availability.suspendValue().value_or(suspended_);
}

}  // namespace ambon
