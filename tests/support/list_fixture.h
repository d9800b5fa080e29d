// The brother fixture's world for the printed lists: Assen (the own congregation, 09:30
// on Sundays), Emmen (Saturdays, 10:00 in odd years and 19:00 in even ones) and Hoorn
// (no meeting time, Sundays); the print fonts loaded; and a way to draw a document on a
// recording canvas. At 96 dpi with the default margins a quarter-inch list has
// X = Y = 96, T = 80, M = 19 and R = 24.
#pragma once

#include <optional>
#include <string>

#include "print/print_document.h"
#include "support/brother_fixture.h"
#include "support/recording_canvas.h"

namespace ambon::test {

class ListFixture : public BrotherFixture {
public:
    CAmbDoc& startListWorld() {
        writeStandardWorld();
        auto assen = congregation("Assen", Assen);
        assen.talkCoordinatorId = Kees;
        assen.meetingTimeOdd = assen.meetingTimeEven = "09:30";
        auto emmen = congregation("Emmen", Emmen);
        emmen.meetingTimeOdd = "10:00";
        emmen.meetingTimeEven = "19:00";
        emmen.meetingDayOdd = emmen.meetingDayEven = 6;
        writeCongregations({assen, emmen, congregation("Hoorn", Hoorn)});
        CAmbDoc& d = start();
        d.loadFonts(false);
        return d;
    }

    // The week at index this week's index + offset, marked in use.
    WeekRecord& weekFromNow(int offset) {
        WeekRecord& w = doc->getWeek(thisWeek() + offset);
        w.week = static_cast<std::uint16_t>(thisWeek() + offset + 1);
        w.flags |= WeekRecord::kInUse;
        return w;
    }
    // The week index of the week that holds today.
    int thisWeek() const { return doc->todayWeek() - 1; }

    // Gives a brother his extra details (the remark among them).
    void setExtra(std::int16_t brotherId, const std::string& mobile, const std::string& email,
                  const std::string& remark) {
        const std::size_t index = doc->brothers().findBrother(brotherId);
        BrotherRecord record;
        doc->brothers().readBrother(index, record);
        BrotherExtraRecord extra;
        extra.mobile = mobile;
        extra.email = email;
        extra.remark = remark;
        doc->brothers().updateBrother(index, record, extra);
    }

    // Draws the whole document, or one page band, on a canvas of dpi (the screen at 96).
    static RecordingCanvas draw(PrintDocument& document, int dpi = 96,
                                std::optional<int> page = std::nullopt) {
        RecordingCanvas canvas(dpi, dpi);
        canvas.recordItalic = true;
        const DrawDevice device{canvas, 96, 96};
        if (page)
            drawPageBand(document, device, *page);
        else
            document.draw(device);
        return canvas;
    }
    // The text lines after the page heading's title, in order.
    static std::vector<std::string> textsBelowTitle(const RecordingCanvas& canvas) {
        std::vector<std::string> texts;
        for (const auto& line : canvas.lines)
            if (line.rfind("TEXT ", 0) == 0 && line.find("font=title") == std::string::npos)
                texts.push_back(line);
        return texts;
    }
};

}  // namespace ambon::test
