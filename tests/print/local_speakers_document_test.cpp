// "Plaatselijke Sprekers" on a recording canvas at 96 dpi (T = 80, M = 19, R = 16,
// X = 96): the home congregation's speakers with their e-mail, the "Unassigned" block in
// its cases, the page break, and a list that ignores the circuit another list chose.
#include "print/local_speakers_document.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "print/documents.h"
#include "support/speaker_list_fixture.h"

namespace ambon {
namespace {

using test::RecordingCanvas;
using test::SpeakerListFixture;
using F = SpeakerListFixture;

void setEveryTitle(CAmbDoc& doc, int emptyFrom = kTalkCount) {
    for (int i = 0; i < kTalkCount; ++i)
        doc.talks().talk(static_cast<std::size_t>(i)).title = i < emptyFrom ? "Titel" : "";
}

TEST(LocalSpeakersDocument, TheHomeSpeakersAndTheTalksNoneOfThemGives) {
    F f;
    f.writeListWorld();
    setEveryTitle(*f.doc);
    LocalSpeakersDocument document(*f.doc);
    EXPECT_EQ(document.title(), "Assen");
    const RecordingCanvas c = f.draw(document);
    EXPECT_EQ(f.pages, 1);
    // Henk gives a talk but does not go out: he is still one of the home speakers. Cor
    // is suspended. No address lines, and the e-mail where the congregation would be.
    const std::vector<std::string> expected = {
        "TEXT font=title x=384 y=80 align=centre \"Assen\"",
        "TEXT font=speaker x=19 y=120 \"Jan Bakker ( DB )\"",
        "TEXT font=text x=307 y=120 \"jan@example.org\"",
        "TEXT font=speaker x=739 y=120 align=right \"0592-123456\"",
        "TEXT font=description x=28 y=144 \"Lezingen -\"",
        "TEXT font=small x=115 y=144 \"5\"",
        "TEXT font=small x=147 y=144 \"7\"",
        "TEXT font=speaker x=19 y=165 \"Henk Mol\"",
        "TEXT font=description x=28 y=189 \"Lezingen -\"",
        "TEXT font=small x=115 y=189 \"9\"",
        "TEXT font=speaker x=19 y=210 \"Kees Visser\"",
        "TEXT font=text x=307 y=210 \"kees@example.org\"",
        "TEXT font=speaker x=739 y=210 align=right \"0592-654321\"",
        "TEXT font=description x=28 y=234 \"Lezingen -\"",
        "TEXT font=small x=115 y=234 \"12\"",
        "TEXT font=speaker x=19 y=255 \"Unassigned\"",
        "TEXT font=description x=28 y=279 \"Lezingen -\"",
        "TEXT font=small x=115 y=279 \"1\"",
        "TEXT font=small x=147 y=279 \"2\"",
        "TEXT font=small x=179 y=279 \"3\"",
        "TEXT font=small x=211 y=279 \"4\"",
        "TEXT font=small x=243 y=279 \"6\"",
    };
    const std::vector<std::string> texts = F::texts(c);
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 22), expected) << c.dump();
    EXPECT_FALSE(c.hasText("Dorpsstraat 3"));
    EXPECT_FALSE(c.hasText("Cor Brand"));
    // Twenty numbers a line: 24 ends the first line, 25 opens the second; the range
    // ends at talk 200.
    EXPECT_EQ(c.textLines("24")[0], "TEXT font=small x=723 y=279 \"24\"");
    EXPECT_EQ(c.textLines("25")[0], "TEXT font=small x=115 y=295 \"25\"");
    EXPECT_EQ(c.linesWith({"font=small"}).size(), 4u + 196u);
    EXPECT_EQ(c.textLines("200")[0], "TEXT font=small x=595 y=423 \"200\"");
    EXPECT_FALSE(c.hasText("201"));
}

TEST(LocalSpeakersDocument, TheUnassignedBlock) {
    struct Case {
        const char* name;
        std::vector<int> homeTalks;  // of one more home brother
        int emptyTitlesFrom;
        bool block;
        std::size_t count;                 // of the numbers listed
        std::vector<std::string> numbers;  // the first ones
    };
    const Case cases[] = {
        {"talks nobody at home gives, a suspended brother's among them",
         {},
         kTalkCount,
         true,
         196,
         {"1", "2", "3", "4", "6"}},
        {"every talk of the catalogue given, but not every number: label, no numbers",
         F::talkRange(1, 180),
         180,
         true,
         0,
         {}},
        {"talks beyond the catalogue do not count", F::talkRange(1, 180), 200, true, 20, {"181"}},
        {"talk 256 is never listed", F::talkRange(1, 255), kTalkCount, true, 0, {}},
        {"every number given: no block", F::talkRange(1, 256), kTalkCount, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        F f;
        f.writeListWorld(c.homeTalks.empty() ? std::vector<BrotherRecord>{}
                                             : F::numbered(1, F::Assen, c.homeTalks));
        setEveryTitle(*f.doc, c.emptyTitlesFrom);
        LocalSpeakersDocument document(*f.doc);
        const RecordingCanvas canvas = f.draw(document);
        const std::vector<std::string> texts = F::texts(canvas);
        const auto label = std::find_if(texts.begin(), texts.end(), [](const std::string& l) {
            return l.find("\"Unassigned\"") != std::string::npos;
        });
        ASSERT_EQ(label != texts.end(), c.block) << canvas.dump();
        if (!c.block) {
            EXPECT_FALSE(document.unassignedTalks().has_value());
            continue;
        }
        ASSERT_NE(label + 1, texts.end());
        EXPECT_NE(label[1].find("\"Lezingen -\""), std::string::npos);
        // The block is the last; every text after its label and "Lezingen -" is a number.
        std::vector<std::string> numbers;
        for (auto it = label + 2; it != texts.end(); ++it) {
            EXPECT_NE(it->find("font=small"), std::string::npos) << *it;
            numbers.push_back(it->substr(it->find('"') + 1, it->size() - it->find('"') - 2));
        }
        EXPECT_EQ(numbers.size(), c.count);
        numbers.resize(std::min(numbers.size(), c.numbers.size()));
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(LocalSpeakersDocument, ABlockThatDoesNotFitStartsTheNextPage) {
    F f;
    f.writeListWorld(F::numbered(20, F::Assen, {5}));
    LocalSpeakersDocument document(*f.doc);
    const RecordingCanvas c = f.draw(document);
    // Blocks of 1.5 R + R/3 + R = 45 units from V = 64: the 20th (Nummer117) at V = 919,
    // the 21st on the next page.
    EXPECT_EQ(f.pages, 2);
    EXPECT_EQ(c.textLines("Broeder Nummer117")[0],
              "TEXT font=speaker x=19 y=975 \"Broeder Nummer117\"");
    EXPECT_EQ(c.textLines("Assen"),
              (std::vector<std::string>{"TEXT font=title x=384 y=80 align=centre \"Assen\"",
                                        "TEXT font=title x=384 y=1136 align=centre \"Assen\""}));
    EXPECT_EQ(c.textLines("Broeder Nummer118")[0],
              "TEXT font=speaker x=19 y=1176 \"Broeder Nummer118\"");
}

TEST(LocalSpeakersDocument, ACircuitChosenForAnotherListHidesNoHomeSpeaker) {
    F f;
    f.writeListWorld();
    CAmbView view;
    // What "Spreker - Lezingen" left behind: another congregation in another circuit.
    view.listCongId = F::Hoorn;
    view.listCircuitId = F::Zuid;
    view.showDocument(doc_kind::LocalSpeakers);
    auto document = makeDocument(*f.doc, view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->title(), "Assen");
    const RecordingCanvas c = f.draw(*document);
    for (const char* name : {"Jan Bakker ( DB )", "Henk Mol", "Kees Visser"})
        EXPECT_TRUE(c.hasText(name)) << name;
    EXPECT_FALSE(c.hasText("Wim Kok"));
}

}  // namespace
}  // namespace ambon
