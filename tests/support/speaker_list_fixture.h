// A small world for the lists of speakers, talks and talk coordinators: two circuits,
// three congregations, and brothers chosen so that every rule of who is printed shows,
// drawn on a recording canvas at the screen's 96 dpi.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "calendar/bits.h"
#include "print/print_document.h"
#include "support/brother_fixture.h"
#include "support/recording_canvas.h"

namespace ambon::test {

class SpeakerListFixture : public BrotherFixture {
public:
    enum : std::uint16_t { Noord = 30001, Zuid = 30002 };
    // Brother ids besides Jan, Kees, Piet, Anton, Bert, Henk.
    enum : std::int16_t { Wim = 7, Gert = 8, Cor = 9 };

    // Circuit Noord: Assen (home; talk coordinator Kees) and Emmen (talk coordinator
    // Piet). Circuit Zuid: Hoorn, without a talk coordinator.
    // Assen: Jan Bakker (ministerial servant, outgoing speaker, talks 5 and 7, phone,
    // mobile, e-mail and address), Kees Visser (elder, outgoing speaker, talk 12, phone,
    // mobile, Skype, e-mail and address), Henk Mol (talk 9, without the outgoing duty), Cor Brand
    // (suspended outgoing speaker, talk 3). Emmen: Piet Smit (talks 7 and 201, an address
    // but no contacts), Bert de Vries (suspended, talk 5). Hoorn: Wim Kok (talk 5), Gert
    // Dijk (no talks). No congregation: Anton Zwart (talk 12).
    // more: further brothers (see numbered) and congregations.
    void writeListWorld(const std::vector<BrotherRecord>& more = {},
                        const std::vector<CongregationRecord>& moreCongregations = {}) {
        writeCircuits({{"Noord", Noord}, {"Zuid", Zuid}});
        auto assen = congregation("Assen", Assen, Noord);
        assen.talkCoordinatorId = Kees;
        assen.hallAddress1 = "Kerkstraat 1";
        assen.hallAddress2 = "9401 AA Assen";
        assen.phone1 = "0592-111111";
        assen.phone2 = "0592-222222";
        assen.meetingTimeOdd = "09:30";
        assen.meetingTimeEven = "10:00";
        auto emmen = congregation("Emmen", Emmen, Noord);
        emmen.talkCoordinatorId = Piet;
        std::vector<CongregationRecord> congregations = {assen, emmen,
                                                         congregation("Hoorn", Hoorn, Zuid)};
        congregations.insert(congregations.end(), moreCongregations.begin(),
                             moreCongregations.end());
        writeCongregations(congregations);

        auto jan = brother("Jan", "Bakker", Jan, Assen);
        jan.flags = 1;
        jan.roles = kOutgoingDuty;
        jan.phone = "0592-123456";
        jan.address1 = "Dorpsstraat 3";
        jan.address2 = "9401 AB Assen";
        jan.extraNo = 1;
        give(jan, {5, 7});
        auto kees = brother("Kees", "Visser", Kees, Assen);
        kees.flags = 2;
        kees.roles = kOutgoingDuty;
        kees.phone = "0592-654321";
        kees.address1 = "Brink 7";
        kees.address2 = "9401 AC Assen";
        kees.extraNo = 2;
        give(kees, {12});
        auto henk = brother("Henk", "Mol", Henk, Assen);
        give(henk, {9});
        auto cor = brother("Cor", "Brand", Cor, Assen);
        cor.flags = BrotherRecord::kSuspendedBit;
        cor.roles = kOutgoingDuty;
        give(cor, {3});
        auto piet = brother("Piet", "Smit", Piet, Emmen);
        piet.address1 = "Markt 2";
        give(piet, {7, 201});
        auto bert = brother("Bert", "de Vries", Bert, Emmen);
        bert.flags = BrotherRecord::kSuspendedBit;
        give(bert, {5});
        auto wim = brother("Wim", "Kok", Wim, Hoorn);
        give(wim, {5});
        auto anton = brother("Anton", "Zwart", Anton, 0);
        give(anton, {12});
        std::vector<BrotherRecord> all = {
            jan, kees, piet, anton, bert, henk, wim, brother("Gert", "Dijk", Gert, Hoorn), cor};
        all.insert(all.end(), more.begin(), more.end());
        writeBrothers(all);

        BrotherExtraRecord janExtra;
        janExtra.brotherId = Jan;
        janExtra.mobile = "06-11112222";
        janExtra.email = "jan@example.org";
        BrotherExtraRecord keesExtra;
        keesExtra.brotherId = Kees;
        keesExtra.mobile = "06-33334444";
        keesExtra.skype = "kees.visser";
        keesExtra.email = "kees@example.org";
        std::vector<std::uint8_t> extras;
        for (const auto& e : {janExtra, keesExtra}) {
            auto bytes = e.encode();
            extras.insert(extras.end(), bytes.begin(), bytes.end());
        }
        dir.write("xtend.dat", extras);
        writeHomeCongregation(Assen);
        start();
        doc->loadFonts(false);
    }

    static void give(BrotherRecord& b, std::initializer_list<int> talkNos) {
        for (int t : talkNos) setBit(b.talks, t - 1, true);
    }
    // Talks first to last.
    static std::vector<int> talkRange(int first, int last) {
        std::vector<int> talks;
        for (int t = first; t <= last; ++t) talks.push_back(t);
        return talks;
    }

    // count brothers "Broeder Nummer100", "Broeder Nummer101", ... (ids from 20) of the
    // congregation, each giving the talks.
    static std::vector<BrotherRecord> numbered(int count, std::int16_t congId,
                                               const std::vector<int>& talkNos) {
        std::vector<BrotherRecord> out;
        for (int i = 0; i < count; ++i) {
            auto b = brother("Broeder", "Nummer" + std::to_string(100 + i),
                             static_cast<std::int16_t>(20 + i), congId);
            for (int t : talkNos) setBit(b.talks, t - 1, true);
            out.push_back(b);
        }
        return out;
    }

    // Draws the document on a canvas of dpi (the screen at 96); only page index page
    // when given. pages then holds its page count.
    RecordingCanvas draw(PrintDocument& document, int dpi = 96,
                         std::optional<int> page = std::nullopt) {
        RecordingCanvas canvas(dpi, dpi);
        DrawDevice device{canvas, 96, 96};
        if (page)
            drawPageBand(document, device, *page);
        else
            document.draw(device);
        pages = document.layout(device);
        return canvas;
    }

    // The lines that draw texts, in order.
    static std::vector<std::string> texts(const RecordingCanvas& c) {
        return c.linesWith({"TEXT"});
    }

    int pages = 0;
};

}  // namespace ambon::test
