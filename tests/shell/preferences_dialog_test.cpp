// The preferences screen: its rules, what OK and Cancel keep, and that the settings
// file is rewritten after either.
#include "shell/preferences_dialog.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/temp_data_dir.h"

namespace ambon {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Each test gets a fresh data folder and a document started in it with no settings file, so
    // every setting begins at its default; the fake platform supplies the clock, the message sink,
    // the colour picker and the screen hook.
    PreferencesTest() : doc(tp.clock, tp.messages) { doc.startUp(dir.path()); }

    test::TempDataDir dir;
    test::TestPlatform tp;
    CAmbDoc doc;
};

// Each press moves the style index one step through 0..4 and wraps. Six reads cover every label
// and the return to "No" after the fifth press. The colour button is visible only at index 4.
TEST_F(PreferencesTest, BarButtonCyclesThroughTheStylesAndColourOnlyForColored) {
    PreferencesDialog d(doc, tp.colours);
    const char* names[] = {"No", "Grey", "Black", "White", "Colored", "No"};
    for (int press = 0; press <= 5; ++press) {
        auto v = d.view();
        EXPECT_EQ(v.barStyle.text,
                  std::string("Print Titels and Datumss met ") + names[press] + " Bars");
        EXPECT_EQ(v.barColour.visible, press == 4) << press;
        d.pressBarStyle();
    }
}

// The reader-printing box appears only while reader planning is ticked and hides again once it is
// cleared. The fixture document starts in Dutch, where the auto-capital and letters boxes stay
// hidden.
TEST_F(PreferencesTest, ReaderPrintingFollowsReaderPlanningAndAutoCapFollowsLanguage) {
    PreferencesDialog d(doc, tp.colours);
    EXPECT_FALSE(d.view().showReaders.visible);
    d.setChecked(PreferencesDialog::PlanReaders, true);
    EXPECT_TRUE(d.view().showReaders.visible);
    d.setChecked(PreferencesDialog::PlanReaders, false);
    EXPECT_FALSE(d.view().showReaders.visible);
    EXPECT_FALSE(d.view().autoCap.visible);  // Dutch
    EXPECT_FALSE(d.view().letters.visible);

    // A second document in its own folder is needed because the language code is given only at
    // start-up.
    test::TempDataDir other;
    CAmbDoc english(tp.clock, tp.messages);
    english.startUp(other.path(), {.languageCode = "eng"});
    EXPECT_TRUE(PreferencesDialog(english, tp.colours).view().autoCap.visible);
}

TEST_F(PreferencesTest, OkKeepsEveryChoiceAndWritesTheFile) {
    // The fake colour picker will answer 0x0000FF, which the settings file later shows as its
    // decimal form, 255.
    tp.colours.answer = 0x0000FFu;
    // The hook stands in for the modal screen and drives the dialog as a user would. The test
    // expects showPreferences to report the same answer the hook returns.
    tp.screens.onPreferencesDialog = [](PreferencesDialog& d) {
        d.setChecked(PreferencesDialog::AlternativeDate, true);
        d.setChecked(PreferencesDialog::PlanHospitality, true);
        d.setChecked(PreferencesDialog::ServiceYear, true);
        d.setChecked(PreferencesDialog::OmitTalkNumbers, true);
        d.setTitle("Lezingen 2027");
        // Four presses from "No" reach "Colored", the only style where the colour button is
        // offered.
        for (int i = 0; i < 4; ++i) d.pressBarStyle();
        d.pressBarColour();
        d.topMargin().select(35);
        // Losing the focus scrolls the list to the selection, as the NumberList tests show.
        d.topMargin().focusLost();
        d.leftMargin().typeDigit('7');
        d.ok();
        return true;
    };
    EXPECT_TRUE(showPreferences(doc, tp.screens, tp.colours));
    const Settings& s = doc.settings();
    EXPECT_EQ(s.alternativeDateFormat, 1);
    EXPECT_EQ(s.planHospitality, 1);
    EXPECT_EQ(s.serviceYear, 1);
    EXPECT_EQ(s.omitTalkNumbers, 1);
    EXPECT_EQ(s.title, "Lezingen 2027");
    EXPECT_EQ(s.bars, 4);
    EXPECT_EQ(s.barColour, 0x0000FF);
    EXPECT_EQ(s.topMargin, 35);
    EXPECT_EQ(s.leftMargin, 7);  // Enter in the list takes its selection
    EXPECT_TRUE(doc.dataChanged());

    // Lines end in CRLF. The colour 0x0000FF is written as 255 under "Bars*", and Service Year
    // sits in its own "[Meeting Time Change]" section.
    std::string ini = dir.readText("ambon.ini");
    EXPECT_NE(ini.find("Titel=Lezingen 2027\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Bars*=255\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Top Margin=35\r\n"), std::string::npos);
    EXPECT_NE(ini.find("[Meeting Time Change]\r\nService Year=1\r\n"), std::string::npos);
}

TEST_F(PreferencesTest, CancelChangesNothingButStillRewritesTheFile) {
    // No settings file exists beforehand. Finding one afterwards shows that Cancel writes it too,
    // with the defaults: readers not planned and a top margin of 50.
    ASSERT_FALSE(dir.exists("ambon.ini"));
    tp.screens.onPreferencesDialog = [](PreferencesDialog& d) {
        d.setChecked(PreferencesDialog::PlanReaders, true);
        d.cancel();
        return false;
    };
    EXPECT_FALSE(showPreferences(doc, tp.screens, tp.colours));
    EXPECT_EQ(doc.settings().planReaders, 0);
    EXPECT_FALSE(doc.dataChanged());
    std::string ini = dir.readText("ambon.ini");
    EXPECT_NE(ini.find("Lezing inclusief=0\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Top Margin=50\r\n"), std::string::npos);
}

// The document starts on style 4 with a custom colour. One press wraps to style 0, and OK must
// reset the colour to 0xC0C0C0.
TEST_F(PreferencesTest, AColourOutsideTheColouredStyleFallsBackToGrey) {
    doc.settings().bars = 4;
    doc.settings().barColour = 0x123456;
    tp.screens.onPreferencesDialog = [](PreferencesDialog& d) {
        d.pressBarStyle();  // Colored -> No
        d.ok();
        return true;
    };
    showPreferences(doc, tp.screens, tp.colours);
    EXPECT_EQ(doc.settings().bars, 0);
    EXPECT_EQ(doc.settings().barColour, 0xC0C0C0);
}

TEST(NumberList, TypingArrowsAndFocus) {
    NumberList list;
    list.open(50);
    EXPECT_EQ(list.top(), 50);
    EXPECT_EQ(list.selected(), 50);  // the chosen value is shown selected
    EXPECT_EQ(list.view().selected, std::vector<int>{50});
    EXPECT_EQ(list.view().topRow, 50);
    EXPECT_EQ(list.value(), 50);
    // Rows are labelled with two digits, so row 7 reads "07".
    EXPECT_EQ(list.view().rows[7], "07");

    list.typeDigit('4');
    EXPECT_EQ(list.selected(), 4);
    list.typeDigit('2');
    EXPECT_EQ(list.selected(), 42);
    list.typeDigit('9');  // a third digit starts a new number
    EXPECT_EQ(list.selected(), 9);
    EXPECT_EQ(list.value(), 9);

    // The arrows wrap around the 0..99 range in both directions.
    list.select(0);
    list.arrow(-1);
    EXPECT_EQ(list.selected(), 99);
    list.arrow(1);
    EXPECT_EQ(list.selected(), 0);

    EXPECT_EQ(list.top(), 50);  // the list scrolls to the choice when it loses the focus
    list.focusLost();
    EXPECT_EQ(list.top(), 0);

    // Scrolling past the end stops at 99.
    list.scrolledTo(120);
    EXPECT_EQ(list.top(), 99);
}

// Scrolling moves only the top row. The value stays 20, and losing the focus brings the top back
// to it.
TEST(NumberList, ScrollingAloneKeepsTheValue) {
    NumberList list;
    list.open(20);
    list.scrolledTo(73);  // the mouse wheel over the list
    list.focusLost();
    EXPECT_EQ(list.value(), 20);
    EXPECT_EQ(list.top(), 20);
}

}  // namespace
}  // namespace ambon
