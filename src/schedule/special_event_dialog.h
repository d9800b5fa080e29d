// The event editor ("Bewerk gebeurtenis"): the week, the kind, who speaks or what the
// event is called, the talk's title, and which assistants may still be planned. Its OK
// works out what of the week's plan the event displaces, asks before cancelling it, and
// clears it from the week table at once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog_view.h"
#include "platform/messages.h"
#include "store/amb_doc.h"

namespace ambon {

class SpecialEventDialog : public ScreenModel {
public:
    enum Ctl : int {
        Assembly = 1114,
        CircuitVisit = 1113,
        Other = 1115,
        Week = 1037,
        WhoLabel = 1125,
        Who = 244,
        TitleLabel = 1126,
        Title = 1121,
        AllowGroup = 1004,
        AllowChairman = 1122,
        AllowHospitality = 1123,
        AllowReader = 1124,
        Ok = 1,
        Cancel = 2,
    };
    // The weeks offered: the 104 after the current one.
    static constexpr int kWeeksOffered = 104;
    static constexpr std::size_t kWhoLimit = 38;
    static constexpr std::size_t kTitleLimit = 94;

    // What the event displaces in its week.
    enum Cancellation : std::uint16_t {
        kCancelLocalTalk = 0x100,
        kCancelChairman = 0x400,
        kCancelHospitality = 0x800,
        kCancelReader = 0x1000,
    };

    struct View {
        std::string caption;
        ControlView assembly, circuitVisit, other;  // radio buttons: checked = the kind
        ListView weeks;                             // combo 1037: "Selecteer Week" and the weeks
        ControlView whoLabel, who;
        ControlView titleLabel, title;
        ControlView allowGroup;
        ControlView allowChairman, allowHospitality, allowReader;
        ControlView ok, cancel;
    };

    // A new event (all zeros).
    SpecialEventDialog(CAmbDoc& doc, Messages& messages);
    // An existing event to edit.
    SpecialEventDialog(CAmbDoc& doc, Messages& messages, const SpecialEventRecord& event);

    View view() const;

    // The week combo: entry 0 is "Selecteer Week", entry k the week number todayWeek + k.
    void selectWeek(int entry);
    // A radio button: one of WeekRecord::kAssembly, kCircuitVisit, kOtherEvent.
    void chooseKind(std::uint16_t kind);
    void setWho(const std::string& text) { who_ = text; }
    void setTitle(const std::string& text) { title_ = text; }
    void setAllowChairman(bool on) { setFlagBit(WeekRecord::kAllowChairman, on); }
    void setAllowHospitality(bool on) { setFlagBit(WeekRecord::kAllowHospitality, on); }
    void setAllowReader(bool on) { setFlagBit(WeekRecord::kAllowReader, on); }
    void ok();
    void cancel() { closeCancel(); }

    // The combo entry shown, -1 when none (an edited event outside the weeks offered).
    int weekEntry() const { return entry_; }
    // The event as OK left it.
    const SpecialEventRecord& event() const { return event_; }

    // The cancellations an event with these flags needs in this week (bits of
    // Cancellation), and the question that lists them.
    static std::uint16_t cancellationsFor(const WeekRecord& week, std::uint16_t eventFlags);
    std::string question(std::uint16_t cancellations) const;

private:
    void setFlagBit(std::uint16_t bit, bool on);
    int entryOfWeekIndex(int weekIndex) const;

    CAmbDoc& doc_;
    Messages& messages_;
    SpecialEventRecord event_;
    int entry_ = 0;
    std::string who_;
    std::string title_;
};

}  // namespace ambon
