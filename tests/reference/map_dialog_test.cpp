// The congregation map screen: what it shows with and without a picture, choosing a
// picture, the rules, OK and Annuleren, and the name the congregation keeps.
#include "reference/map_dialog.h"

#include <gtest/gtest.h>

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
        CongregationListDialog list(*f.doc, f.tp.platform, false, row);
        list.setSelection(row);
        CongregationDialog dialog(*f.doc, f.tp.platform, list, false);
        f.tp.screens.onMapDialog = script;
        dialog.pressMap();
        if (storeCongregation)
            dialog.ok();
        else
            dialog.cancel();
        return f.congSlot(static_cast<std::size_t>(row + 1)).mapFile;
    }

    test::CongregationFixture f;
};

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
    EXPECT_EQ(map.picture().width(), 192);
    EXPECT_EQ(map.picture().height(), 96);
    EXPECT_TRUE(f.tp.messages.shown.empty());

    // The picture fills the area it is given, whatever its own proportions.
    test::FakePictureSurface surface;
    map.paint(surface, 1, 2, 300, 300);
    ASSERT_EQ(surface.drawn.size(), 1u);
    EXPECT_EQ(surface.drawn[0].width, 300);
    EXPECT_EQ(surface.drawn[0].height, 300);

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
    EXPECT_EQ(f.tp.pictures.decodes, 0);
    EXPECT_TRUE(f.tp.messages.shown.empty());
    test::FakePictureSurface surface;
    map.paint(surface, 0, 0, 100, 100);
    EXPECT_TRUE(surface.drawn.empty());

    map.pressRules();
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text, stringText(MapDialog::kRulesText));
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
        map.ok();
        EXPECT_EQ(map.fileName(), "") << c.name;
    }
}

TEST_F(MapDialogTest, AChosenFileIsLookedUpByNameInTheDataDirectory) {
    MapDialog map(*f.doc, f.tp.platform, "");
    // Cancelled: nothing changes.
    map.pressSelect();
    ASSERT_EQ(f.tp.files.asked.size(), 1u);
    EXPECT_EQ(f.tp.files.asked[0],
              "Selecteer een kaart bestand (JPG)|" + f.doc->dataDir().path().string());
    EXPECT_TRUE(map.view().rules.visible);

    // Chosen in another folder: the same name in the data directory is the one shown.
    f.tp.files.answers.push_back("/home/broeder/Downloads/emmen.jpg");
    map.pressSelect();
    EXPECT_EQ(map.fileName(), "emmen.jpg");
    EXPECT_TRUE(map.view().pictureShown);
    EXPECT_FALSE(map.view().rules.visible);
    EXPECT_EQ(map.picture().width(), 96);

    // A file the data directory does not have: no picture, the rules come back.
    f.tp.files.answers.push_back("/home/broeder/Downloads/elders.jpg");
    map.pressSelect();
    EXPECT_EQ(map.fileName(), "elders.jpg");
    EXPECT_FALSE(map.view().pictureShown);
    EXPECT_TRUE(map.view().rules.visible);
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].caption, "CPicture Error");
}

TEST_F(MapDialogTest, TheCongregationKeepsTheNameCutTo27Characters) {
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
    EXPECT_EQ(mapAfter(0, chooseThenCancel), "assen.jpg");

    // OK on the map, Annuleren on the congregation: nothing is stored either.
    auto choose = [&](MapDialog& map) {
        f.tp.files.answers.push_back("emmen.jpg");
        map.pressSelect();
        map.ok();
        return map.accepted();
    };
    EXPECT_EQ(mapAfter(0, choose, false), "assen.jpg");
    EXPECT_EQ(mapAfter(0, choose), "emmen.jpg");
}

}  // namespace
}  // namespace ambon
