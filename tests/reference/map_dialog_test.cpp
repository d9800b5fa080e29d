// The congregation map screen: what it shows with and without a picture, choosing a
// picture, the rules, OK and Annuleren, and the name the congregation keeps.
#include "reference/map_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "reference/congregation_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "resources/string_table.h"
#include "support/congregation_fixture.h"

namespace ambon {
namespace {

using test::congregation;
using test::FakePictureDecoder;

class MapDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.dir.writeText("assen.jpg", FakePictureDecoder::pictureBytes(5080, 2540));
        f.dir.writeText("emmen.jpg", FakePictureDecoder::pictureBytes(2540, 2540));
        f.dir.writeText("brief.jpg", "Dit is geen plaatje");
        auto assen = congregation("Assen", 1);
        assen.mapFile = "assen.jpg";
        f.writeCongregations({assen, congregation("Emmen", 2)});
        f.start();
    }

    // The congregation screen on the list's row, its map button pressed, and the map
    // screen worked by the script.
    std::string mapAfter(int row, const std::function<bool(MapDialog&)>& script,
                         bool storeCongregation = true) {
        // The list is built on the row and then selected explicitly, so the congregation screen
        // opens on that congregation.
        CongregationListDialog list(*f.doc, f.tp.platform, false, row);
        list.setSelection(row);
        CongregationDialog dialog(*f.doc, f.tp.platform, list, false);
        // The script is installed before pressMap so that it drives the map screen pressMap opens.
        // Each script returns map.accepted().
        f.tp.screens.onMapDialog = script;
        dialog.pressMap();
        // Passing false cancels the congregation screen, which tests that a name accepted on the
        // map screen is only written once the congregation itself is stored.
        if (storeCongregation)
            dialog.ok();
        else
            dialog.cancel();
        // congSlot is read one past the list row: row 0 (Assen, number 1) comes from slot 1 and
        // row 1 (Emmen) from slot 2. The value returned is what the congregation file holds after
        // the congregation screen's OK or cancel.
        return f.congSlot(static_cast<std::size_t>(row + 1)).mapFile;
    }

    test::CongregationFixture f;
};

// The trailing blanks in "assen.jpg   " are dropped, so fileName() reports the bare "assen.jpg".
TEST_F(MapDialogTest, AMapIsShownWithoutTheRules) {
    // Blanks after the name do not count.
    MapDialog map(*f.doc, f.tp.platform, "assen.jpg   ");
    auto v = map.view();
    EXPECT_EQ(v.caption, "Kaart");
    EXPECT_TRUE(v.pictureShown);
    EXPECT_FALSE(v.rules.visible);
    EXPECT_EQ(v.select.text, "Selecteer Kaart");
    EXPECT_EQ(v.ok.text, "OK");
    EXPECT_EQ(v.cancel.text, "Annuleren");
    EXPECT_EQ(map.fileName(), "assen.jpg");
    // SetUp wrote assen.jpg as pictureBytes(5080, 2540), and the test expects 192 by 96 pixels,
    // the same 2:1 proportion.
    EXPECT_EQ(map.picture().width(), 192);
    EXPECT_EQ(map.picture().height(), 96);
    EXPECT_TRUE(f.tp.messages.shown.empty());

    // The picture fills the area it is given, whatever its own proportions.
    test::FakePictureSurface surface;
    // The area at (1, 2) is 300 by 300. The single draw covers all of it although the picture is
    // 2:1.
    map.paint(surface, 1, 2, 300, 300);
    ASSERT_EQ(surface.drawn.size(), 1u);
    EXPECT_EQ(surface.drawn[0].width, 300);
    EXPECT_EQ(surface.drawn[0].height, 300);

    // OK keeps the name here because the picture loaded. Compare
    // AMissingOrUnreadableMapIsNotKeptOnOk.
    map.ok();
    EXPECT_TRUE(map.accepted());
    EXPECT_EQ(map.fileName(), "assen.jpg");
}

TEST_F(MapDialogTest, WithoutAMapTheAreaIsEmptyAndTheRulesAreOffered) {
    MapDialog map(*f.doc, f.tp.platform, "");
    auto v = map.view();
    EXPECT_FALSE(v.pictureShown);
    EXPECT_TRUE(v.rules.visible);
    EXPECT_EQ(v.rules.text, "Kaart Regels");
    // With an empty name no decode is attempted at all, so the decoder's count stays 0 and no
    // error is shown.
    EXPECT_EQ(f.tp.pictures.decodes, 0);
    EXPECT_TRUE(f.tp.messages.shown.empty());
    test::FakePictureSurface surface;
    map.paint(surface, 0, 0, 100, 100);
    EXPECT_TRUE(surface.drawn.empty());

    map.pressRules();
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text, stringText(MapDialog::kRulesText));
    // The rules text has to mention the 27-character limit that
    // TheCongregationKeepsTheNameCutTo27Characters enforces on the stored name.
    EXPECT_NE(f.tp.messages.shown[0].text.find("27 characters"), std::string::npos);
    EXPECT_EQ(f.tp.messages.shown[0].icon, MsgIcon::Information);
}

TEST_F(MapDialogTest, AMissingOrUnreadableMapIsNotKeptOnOk) {
    struct Case {
        std::string name;
        bool message;
    } cases[] = {
        {"weg.jpg", true},     // missing: the reason is shown
        {"brief.jpg", false},  // no picture: quietly nothing
    };
    // Both cases end with no picture and the rules offered. They differ only in whether an error
    // message appears: a missing file reports its full data-directory path and the reason, while a
    // file that is not a picture stays silent.
    for (const auto& c : cases) {
        f.tp.messages.shown.clear();
        MapDialog map(*f.doc, f.tp.platform, c.name);
        EXPECT_FALSE(map.view().pictureShown) << c.name;
        EXPECT_TRUE(map.view().rules.visible) << c.name;
        ASSERT_EQ(f.tp.messages.shown.size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(f.tp.messages.shown[0].caption, "CPicture Error");
            EXPECT_EQ(f.tp.messages.shown[0].text,
                      f.doc->dataDir().fullPath(c.name) + "\nNo such file or directory");
        }
        // OK clears the name in both cases, so a name whose picture did not load is never handed
        // back.
        map.ok();
        EXPECT_EQ(map.fileName(), "") << c.name;
    }
}

TEST_F(MapDialogTest, AFileOfTheDataDirectoryIsTakenAsItIs) {
    MapDialog map(*f.doc, f.tp.platform, "");
    // Cancelled: nothing changes.
    map.pressSelect();
    ASSERT_EQ(f.tp.files.asked.size(), 1u);
    EXPECT_EQ(f.tp.files.asked[0],
              "Selecteer een kaart bestand (JPG)|" + f.doc->dataDir().path().string());
    EXPECT_TRUE(map.view().rules.visible);

    // A file inside the data directory is taken by its bare name with no copy question. Its
    // 2540-square picture comes out 96 wide, against 192 for assen's 5080.
    f.tp.files.answers.push_back(f.dir.file("emmen.jpg").string());
    map.pressSelect();
    EXPECT_EQ(map.fileName(), "emmen.jpg");
    EXPECT_TRUE(map.view().pictureShown);
    EXPECT_FALSE(map.view().rules.visible);
    EXPECT_EQ(map.picture().width(), 96);
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

// Maps are only looked up in the data directory. A picture chosen elsewhere is offered to
// be copied there (and a file of its name is only replaced after a second Yes); without
// the copy the congregation keeps its map.
TEST_F(MapDialogTest, AMapChosenElsewhereIsCopiedIntoTheDataDirectoryOrNotTaken) {
    // A second temporary directory, outside the data directory, holds the pictures chosen
    // "elsewhere".
    test::TempDataDir elsewhere;
    elsewhere.writeText("route.jpg", FakePictureDecoder::pictureBytes(7620, 5080));
    elsewhere.writeText("assen.jpg", FakePictureDecoder::pictureBytes(7620, 5080));
    elsewhere.writeText("emmen.jpg", FakePictureDecoder::pictureBytes(2540, 2540));
    elsewhere.writeText("tekst.jpg", "Dit is geen plaatje");
    // The original bytes are kept because the replace case overwrites assen.jpg, and every case
    // restores it first.
    const auto assenBytes = f.dir.read("assen.jpg");
    const std::string copyQuestion =
        "De kaart " + elsewhere.file("route.jpg").string() +
        " staat niet in de map met je gegevens (" + f.dir.path().string() +
        "). Ambon zoekt kaarten alleen daar.\n\nWil je de kaart naar die map kopiëren?";

    struct Case {
        const char* what;
        std::string file;                // chosen in the other folder
        std::vector<MsgResult> answers;  // to the questions, in order
        std::size_t messages;
        std::string stored;  // the congregation's map afterwards
        bool copied;         // the chosen file was written into the data directory
    };
    // Reading each case: for "a file of that name replaced", Yes to the copy and Yes to the
    // replace question overwrite the data directory's assen.jpg, and the stored name is still
    // assen.jpg. For "the same picture already there", emmen.jpg was written in both folders from
    // pictureBytes(2540, 2540), and it is taken with no question at all.
    const Case cases[] = {
        {"copied", "route.jpg", {MsgResult::Yes}, 1, "route.jpg", true},
        {"copy declined", "route.jpg", {MsgResult::No}, 1, "assen.jpg", false},
        {"a file of that name kept",
         "assen.jpg",
         {MsgResult::Yes, MsgResult::No},
         2,
         "assen.jpg",
         false},
        {"a file of that name replaced",
         "assen.jpg",
         {MsgResult::Yes, MsgResult::Yes},
         2,
         "assen.jpg",
         true},
        {"the same picture already there", "emmen.jpg", {}, 0, "emmen.jpg", false},
        {"no picture", "tekst.jpg", {}, 1, "assen.jpg", false},
        {"missing", "weg.jpg", {}, 1, "assen.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto assen = congregation("Assen", 1);
        assen.mapFile = "assen.jpg";
        // The congregations are rewritten and assen.jpg restored on every pass, so one case's
        // stored name or copied file cannot leak into the next.
        f.writeCongregations({assen, congregation("Emmen", 2)});
        f.dir.write("assen.jpg", assenBytes);
        f.tp.messages.shown.clear();
        // Queued answers are used in order, one per question shown.
        f.tp.messages.answers.assign(c.answers.begin(), c.answers.end());
        bool shown = false;
        auto choose = [&](MapDialog& map) {
            f.tp.files.answers.push_back(elsewhere.file(c.file).string());
            map.pressSelect();
            shown = map.view().pictureShown;
            map.ok();
            return map.accepted();
        };
        EXPECT_EQ(mapAfter(0, choose), c.stored);
        // A picture is expected on screen after every choice, including the ones that are refused.
        EXPECT_TRUE(shown);
        ASSERT_EQ(f.tp.messages.shown.size(), c.messages);
        if (c.file == "route.jpg") {
            EXPECT_EQ(f.tp.messages.shown[0].text, copyQuestion);
            EXPECT_EQ(f.tp.messages.shown[0].defaultButton, MsgResult::Yes);
        }
        // Two answers means a second question was asked: the replace question, which defaults to
        // No, unlike the copy question.
        if (c.answers.size() == 2) {
            EXPECT_EQ(f.tp.messages.shown[1].text,
                      "In de map met je gegevens staat al een bestand " +
                          f.doc->dataDir().fullPath("assen.jpg") +
                          ".\n\nWil je het vervangen door de gekozen kaart?");
            EXPECT_EQ(f.tp.messages.shown[1].defaultButton, MsgResult::No);
        }
        // What the data directory holds of the chosen name.
        if (c.file == "assen.jpg")
            EXPECT_EQ(f.dir.read("assen.jpg"), c.copied ? elsewhere.read("assen.jpg") : assenBytes);
        else if (c.file != "emmen.jpg")
            EXPECT_EQ(f.dir.exists(c.file), c.copied);
        // route.jpg is removed after each case. Without this, "copy declined" would find the file
        // copied by "copied" and meet a replace question it has no answer for.
        std::filesystem::remove(f.dir.file("route.jpg"));
    }
}

TEST_F(MapDialogTest, TheCongregationKeepsTheNameCutTo27Characters) {
    // The name is 30 characters long. The congregation is expected to keep only its first 27,
    // "kaart-gemeente-emmen-noord.".
    const std::string name30 = "kaart-gemeente-emmen-noord.jpg";
    ASSERT_EQ(name30.size(), 30u);
    f.dir.writeText(name30, FakePictureDecoder::pictureBytes(2540, 2540));
    auto choose = [&](MapDialog& map) {
        f.tp.files.answers.push_back(name30);
        map.pressSelect();
        EXPECT_TRUE(map.view().pictureShown);
        map.ok();
        return map.accepted();
    };
    EXPECT_EQ(mapAfter(1, choose), name30.substr(0, 27));

    // The cut name no longer finds the picture at the next opening; OK then clears it.
    f.tp.messages.shown.clear();
    // At the next opening the cut name finds no file. The screen shows no picture, offers the
    // rules and shows one message, and OK then stores an empty name.
    auto keep = [&](MapDialog& map) {
        EXPECT_EQ(map.fileName(), name30.substr(0, 27));
        EXPECT_FALSE(map.view().pictureShown);
        EXPECT_TRUE(map.view().rules.visible);
        map.ok();
        return map.accepted();
    };
    EXPECT_EQ(mapAfter(1, keep), "");
    EXPECT_EQ(f.tp.messages.shown.size(), 1u);
}

TEST_F(MapDialogTest, AnnulerenKeepsThePreviousName) {
    auto chooseThenCancel = [&](MapDialog& map) {
        f.tp.files.answers.push_back("emmen.jpg");
        map.pressSelect();
        EXPECT_EQ(map.fileName(), "emmen.jpg");
        map.cancel();
        return map.accepted();
    };
    // Annuleren on the map screen keeps assen.jpg even though emmen.jpg was selected.
    EXPECT_EQ(mapAfter(0, chooseThenCancel), "assen.jpg");

    // OK on the map, Annuleren on the congregation: nothing is stored either.
    auto choose = [&](MapDialog& map) {
        f.tp.files.answers.push_back("emmen.jpg");
        map.pressSelect();
        map.ok();
        return map.accepted();
    };
    EXPECT_EQ(mapAfter(0, choose, false), "assen.jpg");
    // The same script followed by the congregation's OK does store emmen.jpg. A map-screen OK
    // alone only holds the name until the congregation is stored.
    EXPECT_EQ(mapAfter(0, choose), "emmen.jpg");
}

}  // namespace
}  // namespace ambon
