// The list world with what the letters need: Assen's hall (address, telephone, a map in
// the data folder), addresses for Kees (the talk coordinator) and Piet, a telephone and
// an e-mail address for Kees, and Emmen with a hall and a map of its own.
#pragma once

#include <string>

#include "support/list_fixture.h"

namespace ambon::test {

class LetterFixture : public ListFixture {
public:
    CAmbDoc& startLetterWorld() {
        CAmbDoc& d = startListWorld();
        setHall(Assen, "Kerkstraat 1", "9401 AA Assen", "0592-111111", "", "zaal.jpg");
        setHall(Emmen, "Hoofdweg 7", "7811 AB Emmen", "0591-222222", "0591-333333", "emmen.jpg");
        dir.writeText("zaal.jpg", FakePictureDecoder::pictureBytes(17780, 12700));
        dir.writeText("emmen.jpg", FakePictureDecoder::pictureBytes(17780, 12700));
        setAddress(Kees, "Dorpsstraat 2", "9401 BB Assen", "0592-654321");
        setExtra(Kees, "", "kees@example.org", "");
        setAddress(Piet, "Marktplein 3", "7811 CC Emmen", "");
        return d;
    }

    void setHall(std::int16_t congId, const std::string& address1, const std::string& address2,
                 const std::string& phone1, const std::string& phone2, const std::string& map) {
        const std::size_t index = congIndex(congId);
        CongregationRecord r;
        doc->congregations().readCongregation(index, r);
        r.hallAddress1 = address1;
        r.hallAddress2 = address2;
        r.phone1 = phone1;
        r.phone2 = phone2;
        r.mapFile = map;
        doc->congregations().updateCongregation(index, r);
    }
    void setAddress(std::int16_t brotherId, const std::string& address1,
                    const std::string& address2, const std::string& phone) {
        const std::size_t index = indexOf(brotherId);
        BrotherRecord r;
        doc->brothers().readBrother(index, r);
        BrotherExtraRecord extra;
        if (r.extraNo != 0) doc->brothers().readExtra(r.extraNo, r.brotherId, extra);
        r.address1 = address1;
        r.address2 = address2;
        r.phone = phone;
        doc->brothers().updateBrother(index, r, extra);
    }
    void setLastName(std::int16_t brotherId, const std::string& lastName) {
        const std::size_t index = indexOf(brotherId);
        BrotherRecord r;
        doc->brothers().readBrother(index, r);
        BrotherExtraRecord extra;
        if (r.extraNo != 0) doc->brothers().readExtra(r.extraNo, r.brotherId, extra);
        r.lastName = lastName;
        doc->brothers().updateBrother(index, r, extra);
    }
    // Changes the coordinator of a congregation in the table the letters read.
    void setCoordinator(std::int16_t congId, std::int16_t brotherId) {
        doc->congregations().entry(congIndex(congId)).talkCoordinatorId = brotherId;
    }
};

}  // namespace ambon::test
