// The shared pieces of every printed page: device fonts, rounded scaling and the contacts
// of a brother in their four places.
#include "print/page_metrics.h"

#include <gtest/gtest.h>

#include "support/brother_fixture.h"
#include "support/recording_canvas.h"

namespace ambon {
namespace {

using test::BrotherFixture;

TEST(PageMetrics, MulDivRoundsHalfAwayFromZero) {
    EXPECT_EQ(mulDiv(-9, 300, 96), -28);  // -28.125
    EXPECT_EQ(mulDiv(-16, 600, 96), -100);
    EXPECT_EQ(mulDiv(3, 1, 2), 2);
    EXPECT_EQ(mulDiv(-3, 1, 2), -2);
    EXPECT_EQ(mulDiv(5, 7, 0), -1);
}

TEST(PageMetrics, FontsAreScaledOnlyForAnotherDevice) {
    FontSpec stored;
    stored.height = -16;
    stored.width = 8;
    test::RecordingCanvas screen(96, 96), printer(600, 300);
    // When the device's resolution equals the stored 96 dpi the font comes back unchanged.
    EXPECT_EQ(DrawDevice(screen, 96, 96).deviceFont(stored), stored);
    EXPECT_FALSE(DrawDevice(screen, 96, 96).forPrinter());
    // Stored sizes are at 96 dpi: height -16 * 300 / 96 = -50, width 8 * 600 / 96 = 50.
    const FontSpec scaled = DrawDevice(printer, 96, 96).deviceFont(stored);
    EXPECT_EQ(scaled.height, -50);  // by the vertical resolution
    EXPECT_EQ(scaled.width, 50);    // by the horizontal one
}

TEST(PageMetrics, ContactsFillTheirPlaces) {
    BrotherFixture f;
    f.writeStandardWorld();
    f.start();
    struct Case {
        const char* name;
        std::string phone, mobile, skype, email;
        std::array<std::string, 4> places;
        int count;
    };
    // Phone, mobile and Skype fill places from the first on, so dropped texts move later ones up,
    // while a kept e-mail stays in the fourth place; a phone trimmed to six characters is kept,
    // five are dropped.
    const Case cases[] = {
        {"all four",
         "0592-123456",
         "06-11112222",
         "piet.smit",
         "piet@example.org",
         {"0592-123456", "06-11112222", "piet.smit", "piet@example.org"},
         4},
        {"short texts are left out; the e-mail keeps the fourth place",
         "12345",
         "06-1",
         "piet.smit",
         "p@x.nl",
         {"piet.smit", "", "", ""},
         1},
        {"only an e-mail", "", "", "", "piet@example.org", {"", "", "", "piet@example.org"}, 1},
        {"a phone trimmed to six", "  123456  ", "", "", "", {"123456", "", "", ""}, 1},
        {"nothing", "", "", "", "", {"", "", "", ""}, 0},
    };
    const std::size_t piet = f.indexOf(BrotherFixture::Piet);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrotherRecord record;
        // Each case starts from the stored record and overwrites only the phone, so earlier cases
        // leave nothing behind.
        ASSERT_NE(f.doc->brothers().readBrother(piet, record), 0);
        record.phone = c.phone;
        BrotherExtraRecord extra;
        extra.mobile = c.mobile;
        extra.skype = c.skype;
        extra.email = c.email;
        f.doc->brothers().updateBrother(piet, record, extra);
        const BrotherContacts contacts = brotherContacts(*f.doc, BrotherFixture::Piet);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(contacts.place[i], c.places[i]) << i;
        EXPECT_EQ(contacts.count, c.count);
    }
    // Id 0 and an id with no brother in the world both give an empty set of contacts.
    EXPECT_EQ(brotherContacts(*f.doc, 0).count, 0);
    EXPECT_EQ(brotherContacts(*f.doc, 99).count, 0);
}

}  // namespace
}  // namespace ambon
