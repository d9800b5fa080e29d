// The letter to a visiting speaker.
#include "print/guest_letter_document.h"

#include <algorithm>

#include "calendar/date_text.h"
#include "calendar/text_services.h"
#include "print/text_wrap.h"
#include "reference/display_names.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

// The records a letter is written from; missing ones leave their parts out.
struct LetterPeople {
    bool drawable = false;
    CongregationRecord home;
    BrotherRecord speaker;
    bool hasCoordinator = false;
    BrotherRecord coordinator;
    std::int16_t coordinatorId = 0;
};

bool readBrotherRecord(const CAmbDoc& doc, std::int16_t brotherId, BrotherRecord& out) {
    if (brotherId == 0) return false;
    const std::size_t index = doc.brothers().findBrother(brotherId);
    return index != kNoBrother && doc.brothers().readBrother(index, out) != 0;
}

LetterPeople readPeople(const CAmbDoc& doc, const WeekRecord& week) {
    LetterPeople p;
    const std::size_t home =
        doc.congregations().findCongregation(static_cast<std::int16_t>(doc.homeCongId()));
    if (week.speakerId == 0 || week.talkNo == 0 || home == 0) return p;
    if (doc.congregations().readCongregation(home - 1, p.home) == 0) return p;
    if (!readBrotherRecord(doc, week.speakerId, p.speaker)) return p;
    p.drawable = true;
    p.coordinatorId = doc.congregations().entry(home - 1).talkCoordinatorId;
    p.hasCoordinator = readBrotherRecord(doc, p.coordinatorId, p.coordinator);
    return p;
}

}  // namespace

GuestLetterDocument::GuestLetterDocument(const CAmbDoc& doc, int weekIndex,
                                         PictureDecoder* pictures)
    : doc_(doc), weekIndex_(weekIndex), map_(doc, pictures) {}

std::string GuestLetterDocument::title() const {
    // The name of the letter's file: the speaker it goes to.
    const std::string speaker = brotherNameById(doc_, doc_.getWeek(weekIndex_).speakerId);
    return speaker.empty() ? text(1282) : text(1282) + " - " + speaker;
}

int GuestLetterDocument::layout(const DrawDevice&) {
    return 1;
}

std::string GuestLetterDocument::bodyText() const {
    const WeekRecord& week = doc_.getWeek(weekIndex_);
    const auto homeId = static_cast<std::int16_t>(doc_.homeCongId());
    const std::size_t home = doc_.congregations().findCongregation(homeId);
    CongregationRecord hall;
    if (home != 0) doc_.congregations().readCongregation(home - 1, hall);
    const std::string date = doc_.dateText(weekIndex_ + 1, kDateWithYear, 0);
    // The meeting time goes through formatText: without a time its "%1" stays in the
    // sentence, which tells the reader a time is missing rather than hiding it.
    return formatText(date, 1164, talkText(doc_, week.talkNo, 0)) + " ( #" +
           talkNumberText(doc_, week.talkNo) + " ).  " +
           formatText(doc_.meetingTime(homeId, weekIndex_), 1165) + text(1166) + hall.hallAddress1 +
           ", " + hall.hallAddress2 + ".  " + text(1168) + ": " + hall.phone1 + ".  " + text(1169);
}

void GuestLetterDocument::draw(const DrawDevice& device, std::optional<int> page) {
    if (page && *page != 0) return;
    const WeekRecord& week = doc_.getWeek(weekIndex_);
    const LetterPeople people = readPeople(doc_, week);
    if (!people.drawable) return;
    Canvas& canvas = device.canvas;
    const PageMetrics m = measurePage(doc_, device, false);
    const int X = m.X;
    const int Y = m.Y;
    const int T = m.T;
    const int L = m.M;
    const int q = Y / 4;
    const int b = T + Y / 8;
    device.useFont(doc_, PrintFont::Speaker);
    const auto at = [&](int x, int y, const std::string& s, TextAlign align = TextAlign::Left) {
        canvas.drawText(x, y, s, align, TextAnchor::Bottom);
    };

    // Who writes: the home congregation's talk coordinator.
    if (people.hasCoordinator) {
        const BrotherRecord& c = people.coordinator;
        at(L + X / 3, b + q, brotherNameById(doc_, people.coordinatorId));
        at(L + X / 3, b + 2 * q, c.address1);
        at(L + X / 3, b + 3 * q, c.address2);
        const BrotherContacts contacts = brotherContacts(doc_, people.coordinatorId);
        if (contacts.count > 0) {
            at(L + 5 * X, b + q, text(1168) + ":");
            for (int i = 0; i < 3; ++i)
                at(L + 6 * X, b + (i + 1) * q, contacts.place[static_cast<std::size_t>(i)]);
            at(L + 7 * X, b + 4 * q, contacts.place[3], TextAlign::Right);
        }
    }
    at(L + X / 3, b + 4 * q,
       dateCodeText(doc_.dateContext(), todayCode(doc_.clock()), kDateWithYear));

    // To whom.
    at(L + X / 2, b + 4 * q + Y, brotherNameById(doc_, week.speakerId));
    at(L + X / 2, b + 5 * q + Y, people.speaker.address1);
    at(L + X / 2, b + 6 * q + Y, people.speaker.address2);

    at(L + X / 3, T + Y / 5 + 8 * q + Y, formatText(trimmed(people.speaker.lastName), 1163));

    // The paragraph, wrapped into its rectangle from its top down; it is not cut off at
    // the rectangle's foot.
    const int bodyTop = T + 10 * q + Y;
    const int lineHeight = canvas.charHeight();
    int y = bodyTop;
    for (const std::string& line : wrapText(canvas, bodyText(), 7 * X - X / 3)) {
        canvas.drawText(L + X / 3, y, line, TextAlign::Left, TextAnchor::Top);
        y += lineHeight;
    }
    // A long paragraph pushes the closing down rather than running into it, so that half
    // a line stays free between them; the map below keeps its foot and gives up the room.
    int closing = T + Y / 5 + 13 * q + Y;
    const int shift = std::max(0, y + lineHeight + lineHeight / 2 - closing);
    closing += shift;
    at(L + X / 3, closing, text(1173));
    const std::string name = brotherNameById(doc_, people.coordinatorId);
    const std::string congregation =
        formatText(congregationNameById(doc_, static_cast<std::int16_t>(doc_.homeCongId())), 1043);
    // Without a coordinator the letter is signed by the congregation alone, not by a
    // "%1, Talk Coordinator" nobody fills in.
    at(L + X / 3, closing + q, name.empty() ? congregation : formatText(name, 1174) + congregation);

    if (people.hasCoordinator) {
        const int mapTop = T + 5 * Y + shift;
        const int mapBottom = T + 10 * Y - Y / 5;
        if (mapTop < mapBottom)
            map_.draw(people.home.mapFile, canvas, L + X / 4, mapTop, L + 7 * X + X / 4, mapBottom);
    }
}

}  // namespace ambon
