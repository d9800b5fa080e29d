// The letter to a visiting speaker on a recording canvas: the sender, the date, the
// addressee, the salutation, the wrapped paragraph, the closing and the map at their
// places; a long paragraph pushing the closing down instead of running into it; the
// signature without a coordinator; and the cases in which nothing is drawn.
#include "print/guest_letter_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "print/documents.h"
#include "reference/talk_catalogue.h"
#include "support/letter_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::LetterFixture;
using test::ListFixture;

// At 96 dpi: X = Y = 96, T = 80, L = 19, a quarter inch q = 24; the sender block's base
// b = T + Y/8 = 92. The speaker font is 16 high, its characters 8 wide on the recorder.
class GuestLetterDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.startLetterWorld();
        // Piet comes from Emmen next week (the meeting of Sunday 20 December 2026).
        WeekRecord& w = f.weekFromNow(1);
        w.speakerId = BrotherFixture::Piet;
        w.speakerCongId = BrotherFixture::Emmen;
        w.talkNo = 5;
    }
    test::RecordingCanvas draw(bool withMaps = true) {
        GuestLetterDocument letter(*f.doc, f.thisWeek() + 1, withMaps ? &f.tp.pictures : nullptr);
        return ListFixture::draw(letter);
    }
    std::vector<std::string> bodyLines(const test::RecordingCanvas& c) const {
        return c.linesWith({"x=51 ", "anchor=top"});
    }
    // The y of a text line as the recorder wrote it.
    static int yOf(const std::string& line) { return std::stoi(line.substr(line.find(" y=") + 3)); }

    LetterFixture f;
};

TEST_F(GuestLetterDocumentTest, EveryPartAtItsPlace) {
    const test::RecordingCanvas c = draw();
    const std::string title = talkText(*f.doc, 5, 0);
    const std::vector<std::string> expected = {
        // The sender: Kees, the talk coordinator, with his telephone and e-mail address.
        "TEXT font=speaker x=51 y=116 \"Kees Visser\"",
        "TEXT font=speaker x=51 y=140 \"Dorpsstraat 2\"",
        "TEXT font=speaker x=51 y=164 \"9401 BB Assen\"",
        "TEXT font=speaker x=499 y=116 \"Telefoon:\"",
        "TEXT font=speaker x=595 y=116 \"0592-654321\"",
        "TEXT font=speaker x=691 y=188 align=right \"kees@example.org\"",
        // Today, under the sender.
        "TEXT font=speaker x=51 y=188 \"December 11, 2026\"",
        // The addressee, an inch lower.
        "TEXT font=speaker x=67 y=284 \"Piet Smit\"",
        "TEXT font=speaker x=67 y=308 \"Marktplein 3\"",
        "TEXT font=speaker x=67 y=332 \"7811 CC Emmen\"",
        "TEXT font=speaker x=51 y=387 \"Geliefde broeder Smit,\"",
    };
    std::vector<std::string> texts;
    for (const auto& line : c.lines)
        if (line.rfind("TEXT ", 0) == 0 && line.find("anchor=top") == std::string::npos)
            texts.push_back(line);
    ASSERT_GE(texts.size(), expected.size() + 2) << c.dump();
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 11), expected) << c.dump();

    // The paragraph from its rectangle's top (T + 10q + Y = 416), 640 wide: 80 characters.
    const std::vector<std::string> body = bodyLines(c);
    ASSERT_EQ(body.size(), 4u) << c.dump();
    std::string joined;
    for (std::size_t i = 0; i < body.size(); ++i) {
        EXPECT_EQ(yOf(body[i]), 416 + 16 * static_cast<int>(i));
        const std::string text = body[i].substr(body[i].find('"') + 1);
        const std::string line = text.substr(0, text.size() - 1);
        EXPECT_LE(line.size(), 80u) << line;
        joined += line;
    }
    const std::string paragraph =
        "We zijn verheugd dat je onze gemeente komt bezoeken op December 20, 2026 om de lezing "
        "te geven, \"" +
        title +
        "\" ( #5 ).  Onze vergadering begint om 09:30.  Het adres van de koninkrijkszaal is: "
        "Kerkstraat 1, 9401 AA Assen.  Telefoon: 0592-111111.  We zien uit naar je lezing.  ";
    GuestLetterDocument letter(*f.doc, f.thisWeek() + 1, nullptr);
    EXPECT_EQ(letter.bodyText(), paragraph);
    // The lines hold the whole paragraph; only the blanks at the breaks are left out.
    const auto withoutBlanks = [](std::string t) {
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        return t;
    };
    EXPECT_EQ(withoutBlanks(joined), withoutBlanks(paragraph));

    // The closing where it belongs (the paragraph ends well above it), and the map.
    EXPECT_EQ(c.textLines("Je broer,"),
              std::vector<std::string>{"TEXT font=speaker x=51 y=507 \"Je broer,\""});
    EXPECT_EQ(
        c.textLines("Kees Visser, Talk Coordinator, Assen Gemeente"),
        std::vector<std::string>{
            "TEXT font=speaker x=51 y=531 \"Kees Visser, Talk Coordinator, Assen Gemeente\""});
    EXPECT_EQ(c.linesWith({"PICTURE"}), std::vector<std::string>{"PICTURE 43,560,715,1021"});
    // No page heading: every text in the speaker font.
    for (const auto& line : c.linesWith({"TEXT "}))
        EXPECT_NE(line.find("font=speaker "), std::string::npos) << line;
    EXPECT_TRUE(c.linesWith({"FILL"}).empty());
}

TEST_F(GuestLetterDocumentTest, ALongParagraphPushesTheClosingAndTheMapDown) {
    f.setHall(BrotherFixture::Assen, "Tweede Industrieweg 1234, achter de sporthal",
              "9401 AA Assen, ingang aan de Noordkant", "0592-111111", "", "zaal.jpg");
    const test::RecordingCanvas c = draw();
    const std::vector<std::string> body = bodyLines(c);
    ASSERT_EQ(body.size(), 5u) << c.dump();
    const int bodyBottom = yOf(body.back()) + 16;
    // Half a line free below the paragraph (the closing's own 16 and 8 more), the
    // signature a quarter inch lower; the map gives up as much of its top and keeps its
    // foot.
    const int closing = bodyBottom + 24;
    ASSERT_GT(closing, 507);
    EXPECT_EQ(yOf(c.textLines("Je broer,").at(0)), closing);
    EXPECT_EQ(yOf(c.linesWith({"Talk Coordinator"}).at(0)), closing + 24);
    EXPECT_EQ(c.linesWith({"PICTURE"}),
              std::vector<std::string>{"PICTURE 43," + std::to_string(560 + closing - 507) +
                                       ",715,1021"});
}

TEST_F(GuestLetterDocumentTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(LetterFixture&)> change;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        bool map;
    };
    const Case cases[] = {
        {"an empty meeting time keeps %1 in the sentence",
         [](LetterFixture& f) {
             f.doc->congregations().entry(f.congIndex(BrotherFixture::Assen)).meetingTimeEven = "";
         },
         {"Onze vergadering begint om %1."},
         {"09:30"},
         true},
        {"a speaker without a last name",
         [](LetterFixture& f) { f.setLastName(BrotherFixture::Piet, ""); },
         {"Geliefde broeder %1,"},
         {},
         true},
        {"without a coordinator the congregation signs, and there is no map",
         [](LetterFixture& f) { f.setCoordinator(BrotherFixture::Assen, 0); },
         {"Assen Gemeente", "Je broer,", "Piet Smit"},
         {"%1", "Talk Coordinator", "\"Telefoon:\"", "Kees Visser"},
         false},
        {"a coordinator without contacts has no telephone heading",
         [](LetterFixture& f) { f.setCoordinator(BrotherFixture::Assen, BrotherFixture::Henk); },
         {"Henk Mol", "Henk Mol, Talk Coordinator, Assen Gemeente"},
         {"\"Telefoon:\""},
         true},
        {"a map that is not there is left out",
         [](LetterFixture& f) { std::filesystem::remove(f.dir.path() / "zaal.jpg"); },
         {"Je broer,"},
         {},
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        k.change(f);
        f.tp.messages.shown.clear();
        const test::RecordingCanvas c = draw();
        const std::string all = c.dump();
        for (const auto& text : k.present) EXPECT_NE(all.find(text), std::string::npos) << text;
        for (const auto& text : k.absent) EXPECT_EQ(all.find(text), std::string::npos) << text;
        EXPECT_EQ(c.linesWith({"PICTURE"}).size(), k.map ? 1u : 0u);
        // A picture that fails says nothing while the letter is drawn.
        EXPECT_TRUE(f.tp.messages.shown.empty());
    }
}

TEST_F(GuestLetterDocumentTest, NothingIsDrawnWithoutWeekSpeakerOrHome) {
    struct Case {
        const char* name;
        std::function<void(LetterFixture&)> change;
    };
    const Case cases[] = {
        {"no talk", [](LetterFixture& f) { f.weekFromNow(1).talkNo = 0; }},
        {"no speaker", [](LetterFixture& f) { f.weekFromNow(1).speakerId = 0; }},
        {"a speaker no longer on record",
         [](LetterFixture& f) { f.weekFromNow(1).speakerId = 99; }},
        {"no home congregation", [](LetterFixture& f) { f.doc->settings().homeCongId = 0; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        k.change(f);
        EXPECT_TRUE(draw().lines.empty()) << draw().dump();
    }
    // Without a decoder (where no picture can be read) the letter is whole but mapless.
    SetUp();
    const test::RecordingCanvas c = draw(false);
    EXPECT_TRUE(c.hasText("Je broer,"));
    EXPECT_TRUE(c.linesWith({"PICTURE"}).empty());
}

TEST_F(GuestLetterDocumentTest, TheViewMakesTheLetterOfItsWeek) {
    CAmbView view;
    view.letterWeek = f.thisWeek() + 1;
    view.showDocument(doc_kind::GuestLetter);
    auto document = makeDocument(*f.doc, view, &f.tp.pictures);
    ASSERT_NE(document, nullptr);
    test::RecordingCanvas screen;
    EXPECT_EQ(document->layout(DrawDevice{screen, 96, 96}), 1);
    EXPECT_EQ(document->title(), "Brief voor Gastspreker - Piet Smit");
    const test::RecordingCanvas c = ListFixture::draw(*document);
    EXPECT_TRUE(c.hasText("Piet Smit"));
    EXPECT_EQ(c.linesWith({"PICTURE"}).size(), 1u);
}

}  // namespace
}  // namespace ambon
