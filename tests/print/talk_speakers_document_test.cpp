// "Lezing - Sprekers" on a recording canvas at 96 dpi (T = 80, M = 19, R = 16, X = 96):
// the talk blocks with their speakers two to a line, the speaker counts, the page break
// between talks, and a talk whose speakers continue on a new page.
#include "print/talk_speakers_document.h"

#include <gtest/gtest.h>

#include "print/documents.h"
#include "support/speaker_list_fixture.h"

namespace ambon {
namespace {

using test::RecordingCanvas;
using test::SpeakerListFixture;
using F = SpeakerListFixture;

// Every talk titled "Titel <n>", so that the catalogue reaches 200 talks.
void titleEveryTalk(CAmbDoc& doc) {
    for (int i = 0; i < kTalkCount; ++i)
        doc.talks().talk(static_cast<std::size_t>(i)).title = "Titel " + std::to_string(i + 1);
}

TEST(TalkSpeakersDocument, TalksWithTheirSpeakersTwoToALine) {
    F f;
    f.writeListWorld();
    titleEveryTalk(*f.doc);
    TalkSpeakersDocument document(*f.doc);
    const RecordingCanvas c = f.draw(document);
    // A talk without speakers takes R/2 + R/3 + R = 29 units; one with speakers a line
    // more for each pair.
    const std::vector<std::string> expected = {
        "TEXT font=title x=384 y=80 align=centre \"Openbare lezingen lijst\"",
        "TEXT font=speaker x=19 y=128 \"Lezing 1\"",
        "TEXT font=text x=115 y=128 \"Titel 1\"",
        "TEXT font=speaker x=19 y=157 \"Lezing 2\"",
        "TEXT font=text x=115 y=157 \"Titel 2\"",
        // Talk 3: only Cor, suspended at home.
        "TEXT font=speaker x=19 y=186 \"Lezing 3\"",
        "TEXT font=text x=115 y=186 \"Titel 3\"",
        "TEXT font=speaker x=19 y=215 \"Lezing 4\"",
        "TEXT font=text x=115 y=215 \"Titel 4\"",
        // Talk 5: Jan and Wim, not Bert (suspended).
        "TEXT font=speaker x=19 y=244 \"Lezing 5\"",
        "TEXT font=text x=115 y=244 \"Titel 5\"",
        "TEXT font=small x=28 y=265 \"Jan Bakker ( Assen )\"",
        "TEXT font=small x=412 y=265 \"Wim Kok ( Hoorn )\"",
        "TEXT font=speaker x=19 y=289 \"Lezing 6\"",
        "TEXT font=text x=115 y=289 \"Titel 6\"",
        "TEXT font=speaker x=19 y=318 \"Lezing 7\"",
        "TEXT font=text x=115 y=318 \"Titel 7\"",
        "TEXT font=small x=28 y=339 \"Jan Bakker ( Assen )\"",
        "TEXT font=small x=412 y=339 \"Piet Smit ( Emmen )\"",
        "TEXT font=speaker x=19 y=363 \"Lezing 8\"",
        "TEXT font=text x=115 y=363 \"Titel 8\"",
        // Talk 9: only Henk, who does not go out.
        "TEXT font=speaker x=19 y=392 \"Lezing 9\"",
    };
    const std::vector<std::string> texts = F::texts(c);
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 22), expected) << c.dump();
    // A brother without a congregation has no brackets.
    EXPECT_TRUE(c.hasText("Anton Zwart"));
    EXPECT_TRUE(c.hasText("Kees Visser ( Assen )"));
    // The catalogue ends at talk 200: Piet's talk 201 is not listed.
    EXPECT_TRUE(c.hasText("Lezing 200"));
    EXPECT_FALSE(c.hasText("Lezing 201"));
}

TEST(TalkSpeakersDocument, SpeakerCounts) {
    F f;
    f.writeListWorld();
    titleEveryTalk(*f.doc);
    const std::vector<int> counts = TalkSpeakersDocument(*f.doc).speakerCounts();
    ASSERT_EQ(counts.size(), 200u);
    struct Case {
        int talkNo, count;
        const char* why;
    };
    const Case cases[] = {
        {3, 0, "a suspended home brother does not go out"},
        {5, 3, "Jan, Wim and Bert: a suspended brother elsewhere counts"},
        {7, 2, "Jan and Piet"},
        {9, 0, "Henk does not go out"},
        {12, 2, "Kees, and Anton without a congregation"},
        {1, 0, "nobody"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(counts[static_cast<std::size_t>(c.talkNo - 1)], c.count) << c.why;

    // A shorter catalogue gives a shorter table.
    f.doc->talks().talk(160).title = " ";
    EXPECT_EQ(TalkSpeakersDocument(*f.doc).speakerCounts().size(), 160u);
}

TEST(TalkSpeakersDocument, ATalkGivenOnlyByASuspendedBrotherKeepsItsEmptyLine) {
    auto cas = F::numbered(1, F::Emmen, {14});
    cas[0].flags = BrotherRecord::kSuspendedBit;
    F f;
    f.writeListWorld(cas);
    titleEveryTalk(*f.doc);
    TalkSpeakersDocument document(*f.doc);
    const RecordingCanvas c = f.draw(document);
    auto y = [&](const char* text) {
        const std::string line = c.textLines(text).at(0);
        return std::stoi(line.substr(line.find(" y=") + 3));
    };
    EXPECT_EQ(y("Lezing 14") - y("Lezing 13"), 29);
    EXPECT_EQ(y("Lezing 15") - y("Lezing 14"), 29 + 16);
    EXPECT_FALSE(c.hasText("Broeder Nummer100 ( Emmen )"));
}

TEST(TalkSpeakersDocument, ATalkThatDoesNotFitStartsTheNextPage) {
    F f;
    f.writeListWorld();
    titleEveryTalk(*f.doc);
    TalkSpeakersDocument document(*f.doc);
    const RecordingCanvas c = f.draw(document);
    // Talk 29 starts at V = 924, within two lines of ten inches; talk 30 would start at
    // 953 and opens the second page.
    EXPECT_EQ(c.textLines("Lezing 29")[0], "TEXT font=speaker x=19 y=988 \"Lezing 29\"");
    EXPECT_EQ(c.textLines("Openbare lezingen lijst")[1],
              "TEXT font=title x=384 y=1136 align=centre \"Openbare lezingen lijst\"");
    EXPECT_EQ(c.textLines("Lezing 30")[0], "TEXT font=speaker x=19 y=1184 \"Lezing 30\"");
    EXPECT_GT(f.pages, 2);
    EXPECT_EQ(c.textLines("Openbare lezingen lijst").size(), static_cast<std::size_t>(f.pages));
}

TEST(TalkSpeakersDocument, SpeakersContinueOnANewPageUnderTheTalkRepeated) {
    F f;
    f.writeListWorld(F::numbered(120, F::Hoorn, {5}));
    titleEveryTalk(*f.doc);
    TalkSpeakersDocument document(*f.doc);
    const RecordingCanvas c = f.draw(document);
    // 122 speakers of talk 5 from V = 225: the 46th pair ends the first page.
    EXPECT_EQ(c.textLines("Broeder Nummer189 ( Hoorn )")[0],
              "TEXT font=small x=412 y=985 \"Broeder Nummer189 ( Hoorn )\"");
    EXPECT_EQ(c.textLines("Lezing 5"),
              (std::vector<std::string>{"TEXT font=speaker x=19 y=244 \"Lezing 5\"",
                                        "TEXT font=speaker x=19 y=1184 \"Lezing 5\""}));
    EXPECT_EQ(c.textLines("Titel 5").size(), 2u);
    EXPECT_EQ(c.textLines("Broeder Nummer190 ( Hoorn )")[0],
              "TEXT font=small x=28 y=1205 \"Broeder Nummer190 ( Hoorn )\"");
    // The last pair, and the next talk after it.
    EXPECT_EQ(c.textLines("Broeder Nummer219 ( Hoorn )")[0],
              "TEXT font=small x=412 y=1429 \"Broeder Nummer219 ( Hoorn )\"");
    EXPECT_EQ(c.textLines("Lezing 6")[0], "TEXT font=speaker x=19 y=1453 \"Lezing 6\"");
}

TEST(TalkSpeakersDocument, TheViewMakesIt) {
    F f;
    f.writeListWorld();
    CAmbView view;
    view.showDocument(doc_kind::TalkSpeakers);
    auto document = makeDocument(*f.doc, view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->title(), "Openbare lezingen lijst");
}

}  // namespace
}  // namespace ambon
