// A small world for the pickers: two circuits, five congregations and seven brothers
// with their talks, offices, a suspension, a remark and one visit already planned.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar/bits.h"
#include "support/brother_fixture.h"

namespace ambon::test {

class PickerFixture : public BrotherFixture {
public:
    enum : std::uint16_t { Noord = 30001, Zuid = 30002 };
    // Congregation ids (besides Assen, Emmen, Hoorn of the brother fixture).
    enum : std::int16_t { Urk = 4, Zwolle = 5 };
    // Brother ids (besides Jan, Kees, Piet, Anton, Bert, Henk).
    enum : std::int16_t { Wim = 7 };

    // Circuit Noord: Assen, Emmen. Circuit Zuid: Hoorn, Urk. Zwolle: no circuit, no
    // brothers. Assen: Jan Bakker (ministerial servant, talks 5 and 7, a remark), Anton
    // Zwart (talk 12). Emmen: Kees Visser (elder, talks 5 and 12), Bert de Vries
    // (suspended, talk 5). Hoorn: Piet Smit (talks 7 and 201). Urk: Henk Mol (no talks).
    // No congregation: Wim Kok (talk 5). Kees gave talk 5 here ten weeks before the
    // sheet's first week.
    CAmbDoc& startPickerWorld() {
        writeCircuits({{"Noord", Noord}, {"Zuid", Zuid}});
        writeCongregations({congregation("Assen", Assen, Noord),
                            congregation("Emmen", Emmen, Noord), congregation("Hoorn", Hoorn, Zuid),
                            congregation("Urk", Urk, Zuid), congregation("Zwolle", Zwolle)});
        auto jan = brother("Jan", "Bakker", Jan, Assen);
        jan.flags = 1;
        jan.extraNo = 1;
        give(jan, {5, 7});
        auto anton = brother("Anton", "Zwart", Anton, Assen);
        give(anton, {12});
        auto kees = brother("Kees", "Visser", Kees, Emmen);
        kees.flags = 2;
        give(kees, {5, 12});
        auto bert = brother("Bert", "de Vries", Bert, Emmen);
        bert.flags = BrotherRecord::kSuspendedBit;
        give(bert, {5});
        auto piet = brother("Piet", "Smit", Piet, Hoorn);
        give(piet, {7, 201});
        auto henk = brother("Henk", "Mol", Henk, Urk);
        auto wim = brother("Wim", "Kok", Wim, 0);
        give(wim, {5});
        writeBrothers({jan, kees, piet, anton, bert, henk, wim});

        BrotherExtraRecord janExtra;
        janExtra.brotherId = Jan;
        janExtra.remark = "!! Belt liever 's avonds";
        auto bytes = janExtra.encode();
        dir.write("xtend.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        writeHomeCongregation(Assen);

        CAmbDoc& d = start();
        sheet = d.sheetWeek();
        WeekRecord& visit = week(sheet - 10);
        visit.speakerId = Kees;
        visit.speakerCongId = Emmen;
        visit.talkNo = 5;
        return d;
    }

    static void give(BrotherRecord& b, std::initializer_list<int> talkNos) {
        for (int t : talkNos) setBit(b.talks, t - 1, true);
    }
    // Marks the brother unavailable in week number n.
    void unavailable(std::int16_t brotherId, int n) {
        doc->unavailability().addUnavailable(brotherId, n, doc->todayWeek());
    }

    // The sheet's first week number at start-up.
    int sheet = 0;
};

}  // namespace ambon::test
