// The main window's model: caption, start date, routing (the congregation, circuit and
// talk commands among them, the brothers list, the availability loop and the history views),
// the rule that unbuilt commands stay off, and the close rules.
#include "shell/main_frame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/backup_dialog.h"
#include "exchange/package_import_dialog.h"
#include "exchange/week_selection_dialog.h"
#include "print/documents.h"
#include "reference/brother_dialog.h"
#include "reference/brother_list_dialog.h"
#include "reference/congregation_dialog.h"
#include "reference/congregation_filter_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/name_list_dialog.h"
#include "reference/own_congregation_dialog.h"
#include "reference/speaker_history_dialog.h"
#include "reference/talk_history_dialog.h"
#include "reference/wishlist_dialog.h"
#include "schedule/availability_dialog.h"
#include "schedule/talk_list_dialog.h"
#include "shell/about_box.h"
#include "shell/command_ids.h"
#include "shell/main_menu.h"
#include "support/brother_fixture.h"
#include "support/fake_platform.h"
#include "support/speaker_list_fixture.h"
#include "support/temp_data_dir.h"

namespace ambon {
namespace {

// Records every call the frame makes to its shell host, so the tests can count requests and see
// what the frame asked of the window instead of acting itself.
class RecordingHost : public ShellHost {
public:
    // Each close request from the frame is counted here. CloseButtonsAskTheWindow expects one per
    // close button or command.
    void requestWindowClose() override { ++closeRequests; }
    // Holds the index flag of each help call. HelpCommandsGoToTheWindow expects false for the
    // contents and true for the index.
    void openHelp(bool index) override { help.push_back(index); }
    void enterContextHelp() override { ++contextHelp; }
    void refreshViews() override { ++refreshes; }
    void viewModeChanged() override { ++modeChanges; }
    // Printing: what the view held while the host printed.
    void printDocument() override { printed.push_back(view ? view->printing() : false); }
    // Same as printing: records the view's printing flag at the moment of the preview, or false
    // without a view.
    void previewDocument() override { previewed.push_back(view ? view->printing() : false); }
    // Keeps each requested path and answers with pdfWrites, so a test can make the write fail and
    // check the frame's error message.
    bool writeDocumentPdf(const std::string& path) override {
        pdfs.push_back(path);
        return pdfWrites;
    }

    // Set by a test when print and preview should record the view's printing flag. Left null, both
    // record false.
    const CAmbView* view = nullptr;
    std::vector<bool> printed;
    std::vector<bool> previewed;
    std::vector<std::string> pdfs;
    // Starts true, so a PDF write succeeds unless a test turns it off.
    bool pdfWrites = true;
    int closeRequests = 0;
    std::vector<bool> help;
    int contextHelp = 0;
    int refreshes = 0;
    int modeChanges = 0;
};

// The members are built in declaration order. The temp folder and the platform with its fixed
// clock come first. The document takes the clock and message sink, and the frame comes last
// because it holds references to the document, platform, view and host.
class MainFrameTest : public ::testing::Test {
protected:
    // The constructor body runs after every member, the frame included, has been built. So the
    // frame exists before the document has started up from the temp data folder.
    MainFrameTest() : doc(tp.clock, tp.messages) { doc.startUp(dir.path()); }

    test::TempDataDir dir;
    // A fixed clock makes the start date text and the date in the suggested PDF file name the same
    // on every run.
    test::TestPlatform tp{test::FixedClock(2024, 12, 9)};
    CAmbDoc doc;
    CAmbView view;
    RecordingHost host;
    CMainFrame frame{doc, tp.platform, view, host};
};

// The start date is written as a month abbreviation, a two-digit day and the year, taken from the
// fixed clock.
TEST_F(MainFrameTest, CaptionAndStartDate) {
    EXPECT_EQ(frame.caption(), "Redazedu Reredova Rozerudi Vadezuri - Ambon");
    EXPECT_EQ(frame.startDateText(), "Dec 09, 2024");
}

// For each plain list or letter command, enabled must equal documentBuilt for its kind. Only the
// unbuilt ones are executed, and they must leave the view on the panel.
TEST_F(MainFrameTest, DocumentCommandsAreOnExactlyWhenTheirDocumentIsBuilt) {
    // The list and letter commands without a rule of their own, with their document.
    const std::pair<int, int> commands[] = {
        {cmd::SpeakerTalks, doc_kind::SpeakerTalks},
        {cmd::TalkSpeakers, doc_kind::TalkSpeakers},
        {cmd::TalkYears, doc_kind::TalkYears},
        {cmd::OutgoingNote, doc_kind::OutgoingNote},
        {cmd::ExchangeList, doc_kind::ExchangeList},
        {cmd::LocalAssignments, doc_kind::LocalAssignments},
        {cmd::GuestPhoneList, doc_kind::GuestPhoneList},
        {cmd::OutgoingPhoneList, doc_kind::OutgoingPhoneList},
        {cmd::LocalWorksheet, doc_kind::LocalWorksheet},
        {cmd::LocalSpeakers, doc_kind::LocalSpeakers},
        {cmd::TalkCoordinators, doc_kind::TalkCoordinators},
    };
    // Each pair holds a menu command and the document kind it shows. A built kind means the
    // command must be on; an unbuilt one means it must be off.
    for (const auto& [command, kind] : commands) {
        EXPECT_EQ(frame.isEnabled(command), documentBuilt(kind)) << command;
        // Built documents are skipped, because running them would show a document or ask a
        // question that this test does not answer.
        if (documentBuilt(kind)) continue;
        frame.execute(command);  // does nothing
        EXPECT_EQ(view.mode(), ViewMode::Panel) << command;
    }
    // Checked once for all the unbuilt commands run above: none of them opened any screen.
    EXPECT_TRUE(tp.screens.opened.empty());
    // Preferences and About do not depend on any built document, so they are on in every build.
    EXPECT_TRUE(frame.isEnabled(cmd::Preferences));
    EXPECT_TRUE(frame.isEnabled(cmd::About));
}

// Backup and Restore share one screen and differ only in its mode. The handler cancels both times.
TEST_F(MainFrameTest, BackupAndRestoreOpenTheirScreen) {
    EXPECT_TRUE(frame.isEnabled(cmd::Backup));
    EXPECT_TRUE(frame.isEnabled(cmd::Restore));
    std::vector<BackupDialog::Mode> modes;
    // The handler stores the mode the frame gave the screen, then cancels. It returns false, which
    // is how the screen reports that it was not accepted.
    tp.screens.onBackupDialog = [&](BackupDialog& screen) {
        modes.push_back(screen.mode());
        screen.cancel();
        return false;
    };
    frame.execute(cmd::Backup);
    frame.execute(cmd::Restore);
    EXPECT_EQ(modes, (std::vector<BackupDialog::Mode>{BackupDialog::Mode::Backup,
                                                      BackupDialog::Mode::Restore}));
    // Nothing came back, so the views stay as they are.
    EXPECT_EQ(host.refreshes, 0);
    // A restore replaces the files under a shown document: only from the panel.
    view.showDocument(doc_kind::Schedule);
    // Once a document is shown Restore turns off, while Backup stays available.
    EXPECT_FALSE(frame.isEnabled(cmd::Restore));
    EXPECT_TRUE(frame.isEnabled(cmd::Backup));
}

TEST_F(MainFrameTest, PanelPopupButtonIsOnWhileOneOfItsItemsWorks) {
    // Both are on: the letters' button for its note even without an own congregation,
    // which the guest letter needs and this data folder lacks.
    EXPECT_TRUE(frame.isPanelButtonEnabled(panel::AssignmentLists));
    // A panel popup button is on when at least one of its items is. The note button stays on
    // through OutgoingNote even though GuestLetter is off.
    EXPECT_TRUE(frame.isPanelButtonEnabled(panel::SpeakerNote));
    EXPECT_FALSE(frame.isEnabled(cmd::GuestLetter));
    EXPECT_TRUE(frame.isEnabled(cmd::OutgoingNote));
    EXPECT_TRUE(frame.isPanelButtonEnabled(panel::CloseProgram));
}

// The schedule command and the panel button both open the week chooser in schedule mode. Export
// writes a file and stays on the panel, while OK shows the chosen weeks.
TEST_F(MainFrameTest, CurrentScheduleAsksForTheWeeksAndShowsThem) {
    EXPECT_TRUE(frame.isEnabled(cmd::ViewSchedule));
    EXPECT_TRUE(frame.isPanelButtonEnabled(panel::CurrentSchedule));
    // On the panel there is nothing to print and no panel to return to, so all four commands are
    // off.
    for (int command : {cmd::Print, cmd::PrintPreview, cmd::SavePdf, cmd::ReturnToPanel})
        EXPECT_FALSE(frame.isEnabled(command)) << command;
    int runs = 0;
    // This handler runs twice: once from the menu command, where it exports, and once from the
    // panel button, where it chooses weeks.
    tp.screens.onWeekSelectionDialog = [&](WeekSelectionDialog& screen) {
        ++runs;
        EXPECT_EQ(screen.mode(), WeekSelectionDialog::kScheduleMode);
        const auto v = screen.view();
        EXPECT_TRUE(v.ok.visible);
        EXPECT_TRUE(v.exportButton.visible);
        EXPECT_TRUE(v.cancel.visible);
        // The first run only exports. screen.accepted() is then false, so the frame shows nothing.
        if (runs == 1) {
            // "Exporteer" writes the file and shows no schedule.
            screen.pressExport();
        } else {
            // The week list starts five weeks before today and the count list starts at one week.
            // Index 2 gives todayWeek - 3, and count index 5 gives 6 weeks.
            screen.selectFirstWeek(2);
            screen.selectCount(5);
            screen.ok();
        }
        // The frame goes on to show a schedule only when the screen reports that it was accepted.
        return screen.accepted();
    };
    frame.execute(cmd::ViewSchedule);
    // The export writes ptsched.txt into the data folder. The view stays on the panel and the host
    // gets no mode-change call.
    EXPECT_TRUE(dir.exists("ptsched.txt"));
    EXPECT_EQ(view.mode(), ViewMode::Panel);
    EXPECT_EQ(host.modeChanges, 0);

    // The panel button follows the same route as the ViewSchedule command.
    frame.pressPanelButton(panel::CurrentSchedule);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(view.mode(), ViewMode::Document);
    EXPECT_EQ(view.kind(), doc_kind::Schedule);
    // Traced: first-week index 2 maps to todayWeek() - 5 + 2, and count index 5 maps to 6 weeks.
    EXPECT_EQ(view.scheduleFirstWeek, doc.todayWeek() - 5 + 2);
    EXPECT_EQ(view.scheduleWeekCount, 6);
    // Switching from the panel to the document tells the host exactly once.
    EXPECT_EQ(host.modeChanges, 1);
    // With a document shown, printing, preview, PDF and return-to-panel all turn on.
    for (int command : {cmd::Print, cmd::PrintPreview, cmd::SavePdf, cmd::ReturnToPanel})
        EXPECT_TRUE(frame.isEnabled(command)) << command;
}

// The frame marks the view as printing around each host print and preview call, then clears it.
// While the mark is set, a close request is refused.
TEST_F(MainFrameTest, PrintingKeepsTheWindowOpenUntilItEnds) {
    // Linking the view lets RecordingHost capture the printing flag during each call.
    host.view = &view;
    view.showSchedule(doc.todayWeek(), 4);
    frame.execute(cmd::Print);
    frame.execute(cmd::PrintPreview);
    // While the host printed or previewed, the view said so (and the window would not
    // close); afterwards it may.
    EXPECT_EQ(host.printed, std::vector<bool>{true});
    EXPECT_EQ(host.previewed, std::vector<bool>{true});
    // After both calls the frame has cleared the printing flag again.
    EXPECT_FALSE(view.printing());

    // With printing forced on, requestClose refuses and shows "Use Close Button". It also leaves
    // the document in place instead of returning to the panel.
    view.setPrinting(true);
    EXPECT_FALSE(frame.requestClose());
    EXPECT_EQ(tp.messages.lastText(), "Use Close Button");
    EXPECT_EQ(view.mode(), ViewMode::Document) << "the document stays while printing";
}

// The file chooser is given a caption and a default name made from the schedule title and the
// clock's date, in year-month-day form. A cancel writes nothing, and a failed write names the path
// in a message.
TEST_F(MainFrameTest, SavePdfOffersTitleAndDateAndReportsAFailedWrite) {
    view.showSchedule(doc.todayWeek(), 4);
    // The answers are used in order: a cancelled chooser first, then a path that works, then a
    // path whose write is made to fail.
    tp.files.answers = {std::nullopt, "/tmp/schema.pdf", "/tmp/kapot.pdf"};
    frame.execute(cmd::SavePdf);  // cancelled: nothing written
    EXPECT_TRUE(host.pdfs.empty());
    ASSERT_EQ(tp.files.asked.size(), 1u);
    // The request arrives as caption, then "|", then the suggested file name.
    EXPECT_EQ(tp.files.asked[0], "Opslaan als PDF|Openbare lezingen schema 2024-12-09.pdf");

    frame.execute(cmd::SavePdf);
    EXPECT_EQ(host.pdfs, std::vector<std::string>{"/tmp/schema.pdf"});
    // A successful write shows no message.
    EXPECT_TRUE(tp.messages.shown.empty());

    // The host now reports a failed write, so the frame must show a message that contains the
    // chosen path.
    host.pdfWrites = false;
    frame.execute(cmd::SavePdf);
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.lastText().find("Unable to update file: /tmp/kapot.pdf."),
              std::string::npos);
}

// Each font command opens the font chooser with its own caption and the current font. A cancel
// changes nothing, and a choice is stored, written to ambon.ini and followed by one redraw.
TEST_F(MainFrameTest, FontCommandsAskWithTheirCaptionAndKeepTheChoice) {
    struct Case {
        int command;
        PrintFont font;
        std::string caption;
    };
    // Every printed font is listed with the caption its chooser shows. The small font's caption is
    // empty.
    const Case cases[] = {
        {cmd::FontTitle, PrintFont::Title, "Font voor schema titels"},
        {cmd::FontDate, PrintFont::Date, "Font voor schema datums"},
        {cmd::FontTalk, PrintFont::Talk, "Font voor Lezing titels"},
        {cmd::FontDescription, PrintFont::Description,
         "Font voor uitlet ( spreker, voorzitter, etc )"},
        {cmd::FontSpeaker, PrintFont::Speaker, "Font voor naam sprekers"},
        {cmd::FontText, PrintFont::Text, "Lettertype voor namen van voorzitter, etc"},
        {cmd::FontSmall, PrintFont::Small, ""},
    };
    // The fonts are loaded before the loop, so each case starts from the document's current
    // values.
    doc.loadFonts(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(frame.isEnabled(c.command));
        const FontSpec before = doc.fonts().font(c.font);
        // An empty answer makes the font chooser report a cancel.
        tp.fonts.answer.reset();
        frame.execute(c.command);  // cancelled
        EXPECT_EQ(tp.fonts.captions.back(), c.caption);
        // The chooser was offered the font the document holds for this slot.
        EXPECT_EQ(tp.fonts.offered.back(), before);
        EXPECT_EQ(doc.fonts().font(c.font), before);

        // The chosen font differs from the stored one in face, height and colour, so storing it
        // shows up in the comparison.
        FontSpec chosen = before;
        chosen.faceName = "Courier New";
        chosen.height = -21;
        chosen.rgb = 0x0000C0;
        tp.fonts.answer = chosen;
        // The refresh count is taken just before the accepted run, so exactly one redraw per
        // stored choice is expected.
        const int refreshes = host.refreshes;
        frame.execute(c.command);
        EXPECT_EQ(doc.fonts().font(c.font), chosen);
        EXPECT_EQ(host.refreshes, refreshes + 1);
    }
    // The choice is in the settings file at once.
    const std::string ini = dir.readText("ambon.ini");
    // The settings file stores the face under FaceName and the height under Hoogte.
    EXPECT_NE(ini.find("FaceName=Courier New"), std::string::npos);
    EXPECT_NE(ini.find("Hoogte=-21"), std::string::npos);

    // "Standaard" brings every font back.
    frame.execute(cmd::FontDefaults);
    EXPECT_EQ(doc.fonts().font(PrintFont::Title), PrintFonts::defaultFont(PrintFont::Title, 0));
    EXPECT_EQ(doc.fonts().font(PrintFont::Small), PrintFonts::defaultFont(PrintFont::Small, 0));
    // The defaults are written to the file as well: no font entry still names the chosen face.
    EXPECT_EQ(dir.readText("ambon.ini").find("Courier New"), std::string::npos);
}

// PrinterSetup runs the printer setup and then copies the printer's name and resolution into the
// view. Without a printer, the name is empty and 300 dpi is used in both directions.
TEST_F(MainFrameTest, PrinterSetupMeasuresThePrinterAgain) {
    tp.printers.printer = PrinterInfo{"Kantoor", 600, 600};
    frame.execute(cmd::PrinterSetup);
    EXPECT_EQ(tp.printers.setups, 1);
    EXPECT_EQ(view.printerName, "Kantoor");
    EXPECT_EQ(view.printerDpiY, 600);
    tp.printers.printer.reset();
    // With no printer reported, the view's name is cleared and both resolutions are 300.
    frame.execute(cmd::PrinterSetup);
    EXPECT_EQ(view.printerName, "");
    EXPECT_EQ(view.printerDpiX, 300);
    EXPECT_EQ(view.printerDpiY, 300);
}

// The About box is given the data folder the document started from, as a path string.
TEST_F(MainFrameTest, AboutBoxShowsTheDataDirectory) {
    std::string shown;
    tp.screens.onAboutBox = [&](AboutBox& box) {
        shown = box.directory();
        box.ok();
        return true;
    };
    frame.execute(cmd::About);
    EXPECT_EQ(shown, dir.path().string());
}

// The three help commands only pass the request on to the host. The contents and the index differ
// by the flag, and context help has its own counter.
TEST_F(MainFrameTest, HelpCommandsGoToTheWindow) {
    frame.execute(cmd::HelpContents);
    frame.execute(cmd::HelpIndex);
    frame.execute(cmd::ContextHelp);
    EXPECT_EQ(host.help, (std::vector<bool>{false, true}));
    EXPECT_EQ(host.contextHelp, 1);
}

// Close works in steps. A shown document first goes back to the panel, a printing view refuses to
// close, and only from the panel does the window close, freeing the document's tables.
TEST_F(MainFrameTest, CloseRules) {
    // A shown document: the first close returns to the panel, the second closes.
    view.showDocument(doc_kind::Schedule);
    // The first close returns false and swaps the document for the panel, which tells the host
    // once.
    EXPECT_FALSE(frame.requestClose());
    EXPECT_EQ(view.mode(), ViewMode::Panel);
    EXPECT_EQ(host.modeChanges, 1);

    // While printing nothing closes.
    view.setPrinting(true);
    EXPECT_FALSE(frame.requestClose());
    // The refusal is one message, and only one.
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.lastText(), "Use Close Button");
    view.setPrinting(false);

    // On the panel and not printing, the close goes through and the document's tables are emptied.
    EXPECT_TRUE(frame.requestClose());
    EXPECT_EQ(doc.topics().count(), 0u);  // the tables were freed
}

// The Talks button opens the talk catalogue for editing. Closing it, even by cancel, writes
// talk.dat.
TEST_F(MainFrameTest, TalksButtonOpensTheCatalogue) {
    EXPECT_TRUE(frame.isEnabled(cmd::Talks));
    EXPECT_TRUE(frame.isPanelButtonEnabled(panel::Talks));
    std::string caption;
    tp.screens.onTalkListDialog = [&](TalkListDialog& list) {
        caption = list.view().caption;
        list.cancel();
        return false;
    };
    frame.pressPanelButton(panel::Talks);
    EXPECT_EQ(tp.screens.opened, std::vector<std::string>{"TalkListDialog"});
    // The catalogue opens under its edit caption.
    EXPECT_EQ(caption, "Selecteer lezing om te bewerken");
    // Closing the list wrote the catalogue.
    EXPECT_EQ(dir.size("talk.dat"), 39424u);
}

// The menu entry and the panel button open the same wish list. OK writes wishlist.dat each time.
TEST_F(MainFrameTest, WishListOpensFromTheMenuAndThePanel) {
    EXPECT_TRUE(frame.isEnabled(cmd::WishList));
    EXPECT_TRUE(frame.isPanelButtonEnabled(panel::WishList));
    // The handler checks the caption, then accepts with OK, which makes the frame write the list.
    tp.screens.onWishlistDialog = [](WishlistDialog& wishes) {
        EXPECT_EQ(wishes.view().caption, "Wenselijke Lezingen");
        wishes.ok();
        return true;
    };
    frame.execute(cmd::WishList);
    frame.pressPanelButton(panel::WishList);
    EXPECT_EQ(tp.screens.opened, (std::vector<std::string>{"WishlistDialog", "WishlistDialog"}));
    // OK wrote the list.
    EXPECT_EQ(dir.size("wishlist.dat"), 96u);
}

// Neither the panel's close button nor the Close command closes anything itself. Each asks the
// host once.
TEST_F(MainFrameTest, CloseButtonsAskTheWindow) {
    frame.pressPanelButton(panel::CloseProgram);
    frame.execute(cmd::Close);
    EXPECT_EQ(host.closeRequests, 2);
}

// ReturnToPanel is only on while a document is shown, and running it brings back the panel.
TEST_F(MainFrameTest, ReturnToPanelOnlyFromADocument) {
    EXPECT_FALSE(frame.isEnabled(cmd::ReturnToPanel));
    view.showDocument(doc_kind::Schedule);
    EXPECT_TRUE(frame.isEnabled(cmd::ReturnToPanel));
    frame.execute(cmd::ReturnToPanel);
    EXPECT_EQ(view.mode(), ViewMode::Panel);
}

// The toolbar's command ids are compared as raw numbers in their exact order, so adding, removing
// or moving a button changes this list.
TEST(MainMenu, ToolbarOrderAndPrompts) {
    std::vector<int> expected = {32787, 0,     32860, 0,     57607, 57609, 0,     32874,
                                 32850, 32854, 32855, 32856, 32857, 0,     32844, 32768,
                                 32782, 32848, 32851, 0,     57664, 57669};
    EXPECT_EQ(toolbarCommands(), expected);
    // The status-bar prompt and the tooltip of a command are kept as separate texts.
    EXPECT_EQ(commandPrompt(cmd::Backup), "Maak een complete backup");
    EXPECT_EQ(commandTooltip(cmd::Backup), "Backup");
}

// The whole menu tree is walked so that no command reachable from the menu is left with an empty
// prompt.
TEST(MainMenu, EveryMenuCommandHasAPrompt) {
    // A std::function is needed so that the lambda can call itself for each submenu's children.
    std::function<void(const std::vector<MenuEntry>&)> walk = [&](const auto& entries) {
        for (const MenuEntry& e : entries) {
            if (e.kind == MenuEntry::Kind::Submenu) walk(e.children);
            // The small-font command has no prompt of its own.
            if (e.kind == MenuEntry::Kind::Command && e.command != cmd::FontSmall)
                EXPECT_FALSE(commandPrompt(e.command).empty()) << e.text;
        }
    };
    // The walk starts from the top-level menu entries.
    walk(mainMenu());
}

// A world holding one congregation, Assen. The frame is built in SetUp after the fixture has
// started its document, which is why it is held in a unique_ptr.
class MainFrameRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeCongregations({test::congregation("Assen", 1)});
        f.start();
        // The frame takes references to the started document, the fixture's platform, this view
        // and this host.
        frame = std::make_unique<CMainFrame>(*f.doc, f.tp.platform, view, host);
    }
    test::CongregationFixture f;
    CAmbView view;
    RecordingHost host;
    std::unique_ptr<CMainFrame> frame;
};

// Congregations opens the congregation list in edit mode rather than pick mode. A cancel without
// changes causes no redraw, while an edit that was saved causes one.
TEST_F(MainFrameRoutes, CongregationsOpenTheListAndRedrawAfterAChange) {
    bool pickMode = true;
    // pickMode starts true, so reading false afterwards proves that the frame opened the list for
    // editing.
    f.tp.screens.onCongregationListDialog = [&](CongregationListDialog& list) {
        pickMode = list.pickMode();
        list.cancel();
        return false;
    };
    ASSERT_TRUE(frame->isPanelButtonEnabled(panel::Congregations));
    frame->pressPanelButton(panel::Congregations);
    EXPECT_FALSE(pickMode);
    // Nothing changed, so the views are not redrawn.
    EXPECT_EQ(host.refreshes, 0);

    f.tp.screens.onCongregationListDialog = [&](CongregationListDialog& list) {
        list.ok();  // edits Assen
        // The cancel closes the list after the edit. The frame redraws because a record changed,
        // even though the handler returns false.
        list.cancel();
        return false;
    };
    f.tp.screens.onCongregationDialog = [](CongregationDialog& d) {
        d.setText(CongregationDialog::Phone1, "0592-123456");
        d.ok();
        return true;
    };
    frame->execute(cmd::Congregations);
    EXPECT_EQ(host.refreshes, 1);
    // The new phone number is stored in Assen's record, in slot 1.
    EXPECT_EQ(f.congSlot(1).phone1, "0592-123456");
}

// Without an own congregation the panel's "Voorzitter" and the history editor have
// nothing to work on: they say so instead of doing nothing.
TEST_F(MainFrameRoutes, CommandsWithNothingToWorkOnSayWhatIsMissing) {
    // The exact message text, shown with an OK button only.
    const std::string missing =
        "Er is nog geen eigen gemeente gekozen.\n\nVoeg eerst de gemeenten toe (Bewerk, "
        "Gemeenten) en kies daarna je eigen gemeente (Bewerk, Eigen Gemeente).";
    ASSERT_TRUE(frame->isPanelButtonEnabled(panel::Chairman));
    // Both of these routes need an own congregation and each shows the same message. Neither opens
    // a screen.
    frame->pressPanelButton(panel::Chairman);
    frame->execute(cmd::EditHistory);
    EXPECT_TRUE(f.tp.screens.opened.empty());
    ASSERT_EQ(f.tp.messages.shown.size(), 2u);
    for (const auto& shown : f.tp.messages.shown) {
        EXPECT_EQ(shown.text, missing);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    }
    // A command that is off by a setting stays quiet: its button is off too.
    f.tp.messages.shown.clear();
    // Readers is off while reader planning is not set, so running it shows no message either.
    frame->execute(cmd::Readers);
    EXPECT_TRUE(f.tp.messages.shown.empty());
}

// Circuits opens the circuit name list for editing. Adding "Noord" and accepting stores one
// circuit, with the id the test expects.
TEST_F(MainFrameRoutes, CircuitsOpenTheCircuitListForEditing) {
    f.tp.screens.onNameListDialog = [](NameListDialog& list) {
        EXPECT_FALSE(list.pickMode());
        EXPECT_EQ(list.view().caption, "Kringen");
        // pressAdd starts a new entry, and the typed text becomes its name when OK is pressed.
        list.pressAdd();
        list.setEditText("Noord");
        list.ok();
        list.cancel();
        return false;
    };
    ASSERT_TRUE(frame->isPanelButtonEnabled(panel::Circuits));
    frame->pressPanelButton(panel::Circuits);
    EXPECT_EQ(f.tp.screens.opened, std::vector<std::string>{"NameListDialog"});
    ASSERT_EQ(f.doc->circuits().count(), 1u);
    // The first circuit added gets id 30001.
    EXPECT_EQ(f.doc->circuits().records()[0].id, 30001);
}

TEST_F(MainFrameRoutes, OwnCongregationNeedsTwoCongregationsAndRedrawsAfterAChoice) {
    // Only Assen: menu entry and panel button are off.
    EXPECT_FALSE(frame->isEnabled(cmd::OwnCongregation));
    EXPECT_FALSE(frame->isPanelButtonEnabled(panel::OwnCongregation));
    // Pressing the button while it is off opens nothing.
    frame->pressPanelButton(panel::OwnCongregation);
    EXPECT_TRUE(f.tp.screens.opened.empty());

    // A second congregation is added and the list re-sorted, so both the command and the button
    // turn on.
    f.doc->congregations().addCongregation(test::congregation("Beilen", 0));
    f.doc->congregations().sortCongregations();
    ASSERT_TRUE(frame->isEnabled(cmd::OwnCongregation));
    ASSERT_TRUE(frame->isPanelButtonEnabled(panel::OwnCongregation));
    // Row 1 of the sorted list is chosen.
    f.tp.screens.onCongregationListDialog = [](CongregationListDialog& list) {
        list.selectRow(1);
        list.ok();
        return true;
    };
    f.tp.screens.onOwnCongregationDialog = [](OwnCongregationDialog& own) {
        own.pressChoose();
        own.ok();
        return true;
    };
    // The own-congregation screen opens first, and its choose button opens the congregation list
    // in front of it.
    frame->pressPanelButton(panel::OwnCongregation);
    EXPECT_EQ(f.tp.screens.opened,
              (std::vector<std::string>{"OwnCongregationDialog", "CongregationListDialog"}));
    // The choice made in the list becomes the home congregation, here id 2, and the views are
    // redrawn once.
    EXPECT_EQ(f.doc->homeCongId(), 2);
    EXPECT_EQ(host.refreshes, 1);
}

// A world with several congregations and brothers, among them Assen as the own congregation and
// Piet Smit outside it. The frame is built after start for the same reason as in MainFrameRoutes.
class BrotherRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        f.start();
        frame = std::make_unique<CMainFrame>(*f.doc, f.tp.platform, view, host);
    }
    test::BrotherFixture f;
    CAmbView view;
    RecordingHost host;
    std::unique_ptr<CMainFrame> frame;
};

// Export opens the congregation filter with the own congregation preselected. A cancel writes
// nothing. Choosing Emmen writes Emmen.c1d and reports its name.
TEST_F(BrotherRoutes, ExportAsksForTheCongregationWithTheOwnOnePreselected) {
    ASSERT_TRUE(frame->isEnabled(cmd::ExportPackage));
    // Cancelled: nothing is written.
    f.tp.screens.onCongregationFilterDialog = [](CongregationFilterDialog& choose) {
        // The row under the list's current index must be Assen, the own congregation.
        EXPECT_EQ(
            choose.view().list.rows.at(static_cast<std::size_t>(choose.view().list.current())),
            "Assen");
        choose.cancel();
        return false;
    };
    frame->execute(cmd::ExportPackage);
    // A cancelled export leaves no file and shows no message.
    EXPECT_FALSE(f.dir.exists("Assen.c1d"));
    EXPECT_TRUE(f.tp.messages.shown.empty());

    f.tp.screens.onCongregationFilterDialog = [](CongregationFilterDialog& choose) {
        const auto rows = choose.view().list.rows;
        const auto emmen = std::find(rows.begin(), rows.end(), "Emmen");
        EXPECT_NE(emmen, rows.end());
        // Emmen's row is found by its name instead of a fixed position.
        choose.selectRow(static_cast<int>(emmen - rows.begin()));
        choose.ok();
        return true;
    };
    frame->execute(cmd::ExportPackage);
    ASSERT_TRUE(f.dir.exists("Emmen.c1d"));
    // Emmen's record and Piet Smit, who gives no talks, is not taken: one record.
    EXPECT_EQ(f.dir.size("Emmen.c1d"), 384u);
    // The report names the file in quotes, with an upper-case extension.
    EXPECT_NE(f.tp.messages.lastText().find("\"Emmen.C1D\""), std::string::npos);
}

// Import first asks for a file. A cancel or a file that is not a package opens no import screen. A
// real package opens the screen, and its import redraws the views.
TEST_F(BrotherRoutes, ImportChoosesAFileAndOpensTheScreenOnlyForAPackage) {
    ASSERT_TRUE(frame->isEnabled(cmd::ImportPackage));
    int screens = 0;
    f.tp.screens.onPackageImportDialog = [&](PackageImportDialog& import) {
        ++screens;
        EXPECT_EQ(import.view().name.text, "Zwolle");
        import.ok();
        return true;
    };
    // Cancelled chooser.
    frame->execute(cmd::ImportPackage);
    // The file request carries the caption and, after "|", the data folder as the place to start.
    ASSERT_EQ(f.tp.files.asked.size(), 1u);
    EXPECT_EQ(f.tp.files.asked[0],
              "Selecteer de gemeente Data ( .C1D ) bestand wat wordt geimporteerd|" +
                  f.dir.path().string());
    // A file that is no package: a message, no screen.
    f.dir.write("kapot.c1d", std::vector<std::uint8_t>(500, 'x'));
    f.tp.files.answers.push_back(f.dir.file("kapot.c1d").string());
    frame->execute(cmd::ImportPackage);
    EXPECT_EQ(screens, 0);
    EXPECT_NE(f.tp.messages.lastText().find("geen bruikbaar gemeentepakket"), std::string::npos);
    EXPECT_EQ(host.refreshes, 0);
    // A package: the screen, and the views follow the import.
    PackageRecord head;
    head.name = "Zwolle";
    const auto bytes = head.encode();
    f.dir.write("Zwolle.c1d", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    f.tp.files.answers.push_back(f.dir.file("Zwolle.c1d").string());
    frame->execute(cmd::ImportPackage);
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(host.refreshes, 1);
    // After the import, Zwolle appears in the congregation list, which stays in name order.
    EXPECT_EQ(f.congregationNames(),
              (std::vector<std::string>{"Assen", "Emmen", "Hoorn", "Zwolle"}));
}

// Brothers opens the full brother list for editing, with no congregation filter and no select
// mode. After an edit the views are redrawn and the own congregation's brother list is rebuilt.
TEST_F(BrotherRoutes, BrothersOpenTheFullListAndRebuildTheOwnCongregationAfterAChange) {
    f.tp.screens.onBrotherListDialog = [](BrotherListDialog& list) {
        EXPECT_EQ(list.view().caption, "Broeders");
        // A congFilter of 0 means that no single congregation is picked and every brother is
        // listed.
        EXPECT_EQ(list.options().congFilter, 0);
        EXPECT_FALSE(list.options().selectMode);
        list.cancel();
        return false;
    };
    ASSERT_TRUE(frame->isPanelButtonEnabled(panel::Brothers));
    frame->pressPanelButton(panel::Brothers);
    // A cancel without changes gives no redraw.
    EXPECT_EQ(host.refreshes, 0);

    // Piet moves into the own congregation: afterwards he is one of its brothers.
    f.tp.screens.onBrotherListDialog = [](BrotherListDialog& list) {
        list.selectRow(3);  // Smit, Piet
        list.ok();
        // The cancel closes the list once the edit has been saved through OK.
        list.cancel();
        return false;
    };
    f.tp.screens.onCongregationListDialog = [](CongregationListDialog& c) {
        c.selectRow(0);  // Assen
        c.ok();
        return true;
    };
    f.tp.screens.onBrotherDialog = [](BrotherDialog& d) {
        d.setText(BrotherDialog::Phone, "050-7654321");
        // pressCongregation opens the congregation list, where row 0, Assen, is chosen as Piet's
        // congregation.
        d.pressCongregation();
        d.ok();
        return true;
    };
    // The count is taken before the edit, so the rebuild shows up as exactly one brother more.
    const auto locals = f.doc->localBrothers().size();
    frame->execute(cmd::Brothers);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(f.brotherSlot(test::BrotherFixture::Piet).congId, test::BrotherFixture::Assen);
    EXPECT_EQ(f.brotherSlot(test::BrotherFixture::Piet).phone, "050-7654321");
    // Piet now counts among the own congregation's brothers, so the frame rebuilt that list after
    // the change.
    EXPECT_EQ(f.doc->localBrothers().size(), locals + 1);
}

// Availability loops. It opens the speaker picker, opens the availability screen for the chosen
// brother, and returns to the picker on the same row until the picker is cancelled.
TEST_F(BrotherRoutes, AvailabilityLoopsOverThePickerUntilItIsClosed) {
    int lists = 0;
    // The picker opens in select mode, without an Add button and with its own caption, every time.
    f.tp.screens.onBrotherListDialog = [&](BrotherListDialog& list) {
        ++lists;
        EXPECT_TRUE(list.options().selectMode);
        EXPECT_FALSE(list.view().add.visible);
        EXPECT_EQ(list.view().caption, "Selecteer Spreker");
        if (lists == 1) {
            // A double-click chooses the row and accepts the list, so the frame goes on to that
            // brother's availability.
            list.doubleClickRow(3);  // Smit, Piet
            return list.accepted();
        }
        // When the picker opens again, it is still on Piet's row.
        EXPECT_EQ(list.selection(), 3);  // back where the user was
        list.cancel();
        return false;
    };
    f.tp.screens.onAvailabilityDialog = [&](AvailabilityDialog& a) {
        EXPECT_EQ(a.view().caption, "Piet Smit");
        EXPECT_TRUE(a.view().ok.visible);
        EXPECT_FALSE(a.view().suspend.visible);
        // Selected rows count from the current week: index 2 marks todayWeek() + 2 as unavailable,
        // which the check below reads back.
        a.setSelection({0, 2});
        a.ok();
        return true;
    };
    ASSERT_TRUE(frame->isEnabled(cmd::Availability));
    frame->execute(cmd::Availability);
    EXPECT_EQ(
        f.tp.screens.opened,
        (std::vector<std::string>{"BrotherListDialog", "AvailabilityDialog", "BrotherListDialog"}));
    // OK writes the unavailability file, whose exact size is compared.
    EXPECT_EQ(f.dir.size("blackout.dat"), 16u);
    EXPECT_FALSE(
        f.doc->unavailability().isAvailable(test::BrotherFixture::Piet, f.doc->todayWeek() + 2));
}

// The three history commands and the panel button that leads to them are on. The speaker history
// starts on the table's first brother. The local and outgoing views share one screen that differs
// in caption and in the speaker combo.
TEST_F(BrotherRoutes, HistoryCommandsOpenTheirViewsFromThePanelPopup) {
    // "Bekijk Geschiedenis" is on once its commands are.
    EXPECT_TRUE(frame->isPanelButtonEnabled(panel::ViewHistory));
    for (int command : {cmd::SpeakerHistory, cmd::TalkHistory, cmd::OutgoingHistory})
        EXPECT_TRUE(frame->isEnabled(command)) << command;

    f.tp.screens.onSpeakerHistoryDialog = [](SpeakerHistoryDialog& history) {
        // The first brother of the table.
        EXPECT_EQ(history.currentBrotherIndex(), 0);
        EXPECT_EQ(history.view().caption, "Geschiedenis - Jan Bakker - Assen");
        history.close();
        return false;
    };
    std::vector<std::string> captions;
    std::vector<bool> combos;
    // One handler serves both TalkHistory and OutgoingHistory. It records the caption and whether
    // the speaker combo is visible.
    f.tp.screens.onTalkHistoryDialog = [&](TalkHistoryDialog& history) {
        auto v = history.view();
        captions.push_back(v.caption);
        combos.push_back(v.speakers.visible);
        EXPECT_EQ(history.chosenTalk(), 0);
        EXPECT_TRUE(v.talks.visible);
        history.cancel();
        return false;
    };
    frame->execute(cmd::SpeakerHistory);
    frame->execute(cmd::TalkHistory);
    frame->execute(cmd::OutgoingHistory);
    EXPECT_EQ(f.tp.screens.opened,
              (std::vector<std::string>{"SpeakerHistoryDialog", "TalkHistoryDialog",
                                        "TalkHistoryDialog"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"Geschiedenis Lokale Lezingen",
                                                  "Geschiedenis uitzendspreker"}));
    // Only the outgoing history shows the speaker combo.
    EXPECT_EQ(combos, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace ambon

namespace ambon {
namespace {

// The planning commands: each opens a new sheet on its page (its index depending on the
// planning settings) when this build has the page, and is off otherwise.
TEST_F(BrotherRoutes, PlanningCommandsOpenTheSheetOnTheirPage) {
    // Each case gives the sheet page for a command and its tab index for the four setting
    // combinations. An index of -1 means the page is absent.
    struct Case {
        int command;
        SheetPage page;
        int indexNeither, indexHospitality, indexReaders, indexBoth;
    };
    const Case cases[] = {
        {cmd::Overview, SheetPage::Overview, 0, 0, 0, 0},
        {cmd::LocalTalks, SheetPage::LocalTalks, 1, 1, 1, 1},
        {cmd::Chairman, SheetPage::Chairman, 2, 2, 2, 2},
        {cmd::Hospitality, SheetPage::Hospitality, -1, 3, -1, 3},
        {cmd::Readers, SheetPage::Reader, -1, -1, 3, 4},
        {cmd::Outgoing, SheetPage::Outgoing, 3, 4, 4, 5},
    };
    for (int settings = 0; settings < 4; ++settings) {
        // Bit 0 of settings turns on hospitality and bit 1 turns on readers, so 0 is neither, 1 is
        // hospitality, 2 is readers and 3 is both.
        const bool hospitality = settings & 1, readers = settings & 2;
        f.doc->settings().planHospitality = hospitality;
        f.doc->settings().planReaders = readers;
        for (const auto& c : cases) {
            // Traced: with settings 3, Readers takes indexBoth, 4, while Outgoing moves to 5
            // behind both optional pages.
            const int index = settings == 0   ? c.indexNeither
                              : settings == 1 ? c.indexHospitality
                              : settings == 2 ? c.indexReaders
                                              : c.indexBoth;
            // A command opens its sheet only when its page is present under the current settings
            // and is built.
            const bool opens = index >= 0 && schedulePageBuilt(c.page);
            f.tp.screens.opened.clear();
            // The sheet week is moved 40 weeks ahead, so the check inside the handler shows that
            // opening the sheet brings it back to the current week.
            f.doc->setSheetWeek(f.doc->todayWeek() + 40);
            // It stays -1 unless a sheet was opened, which is what the check expects for commands
            // that are off.
            int active = -1;
            f.tp.screens.onTabSchedule = [&](CTabSchedule& sheet) {
                active = sheet.activePage();
                EXPECT_EQ(sheet.pageKind(active), c.page);
                EXPECT_EQ(f.doc->sheetWeek(), f.doc->todayWeek());
                sheet.cancel();
                return false;
            };
            // The command is on exactly when its sheet would open.
            EXPECT_EQ(frame->isEnabled(c.command), opens) << c.command << " " << settings;
            frame->execute(c.command);
            EXPECT_EQ(active, opens ? index : -1) << c.command << " " << settings;
            EXPECT_EQ(f.tp.screens.opened.size(), opens ? 1u : 0u) << c.command;
        }
    }
    // The overview is built, so its command is on in the menu and on the panel.
    EXPECT_TRUE(frame->isEnabled(cmd::Overview));
    EXPECT_TRUE(frame->isPanelButtonEnabled(panel::Overview));
}

// While the sheet is open, its edit menu opens the congregation and brother lists on top of it,
// and the sheet stays open until OK.
TEST_F(BrotherRoutes, SheetEditMenuOpensTheListsAboveTheSheet) {
    std::vector<std::string> during;
    f.tp.screens.onCongregationListDialog = [](CongregationListDialog& list) {
        list.cancel();
        return false;
    };
    f.tp.screens.onBrotherListDialog = [](BrotherListDialog& list) {
        list.cancel();
        return false;
    };
    f.tp.screens.onTabSchedule = [&](CTabSchedule& sheet) {
        sheet.show();
        sheet.chooseEditCommand(CTabSchedule::kCongregationsCommand);
        sheet.chooseEditCommand(CTabSchedule::kBrothersCommand);
        // The opened screens are captured inside the handler, before the sheet closes, to show the
        // order: sheet first, then the two lists.
        during = f.tp.screens.opened;
        EXPECT_FALSE(sheet.closed());
        sheet.ok();
        return true;
    };
    frame->execute(cmd::Overview);
    EXPECT_EQ(during, (std::vector<std::string>{"CTabSchedule", "CongregationListDialog",
                                                "BrotherListDialog"}));
}

// The lists of speakers, talks and coordinators: each command is on, asks what it needs
// and shows its document with the view's parameters.
class ListRoutes : public ::testing::Test {
protected:
    // The list world holds the congregations, circuits and speakers that the list documents draw.
    // The frame is built after it.
    void SetUp() override {
        f.writeListWorld();
        frame = std::make_unique<CMainFrame>(*f.doc, f.tp.platform, view, host);
    }
    // The document the view shows, drawn; its title first.
    std::vector<std::string> shown() {
        // The document is built from what the view shows, so the view's kind and list parameters
        // decide what is drawn.
        auto document = makeDocument(*f.doc, view);
        EXPECT_NE(document, nullptr);
        if (!document) return {};
        test::RecordingCanvas canvas;
        document->draw(DrawDevice{canvas, 96, 96});
        std::vector<std::string> texts = {document->title()};
        // Each line drawn in the speaker font gives the text between its first quote and its last
        // character. A line ending in "Henk Mol" followed by a quote yields Henk Mol.
        for (const auto& line : canvas.linesWith({"font=speaker"}))
            texts.push_back(line.substr(line.find('"') + 1, line.size() - line.find('"') - 2));
        return texts;
    }
    test::SpeakerListFixture f;
    CAmbView view;
    RecordingHost host;
    std::unique_ptr<CMainFrame> frame;
};

// These list commands are on in this world. The three in the cases show their document at once,
// without any question.
TEST_F(ListRoutes, EachListCommandIsOnAndShowsItsDocument) {
    for (int command :
         {cmd::SpeakerTalks, cmd::TalkSpeakers, cmd::LocalSpeakers, cmd::TalkCoordinators})
        EXPECT_TRUE(frame->isEnabled(command)) << command;
    EXPECT_TRUE(frame->isPanelButtonEnabled(panel::SpeakerTalks));
    EXPECT_TRUE(frame->isPanelButtonEnabled(panel::TalkSpeakers));

    struct Case {
        int command;
        int kind;
        std::string title;
        std::string someText;
    };
    const Case cases[] = {
        {cmd::TalkSpeakers, doc_kind::TalkSpeakers, "Openbare lezingen lijst", "Lezing 5"},
        {cmd::TalkCoordinators, doc_kind::TalkCoordinators, "Lezing Coordinatoren", "  -"},
        {cmd::LocalSpeakers, doc_kind::LocalSpeakers, "Assen", "Henk Mol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts from the panel, so each command causes exactly one mode change.
        view.returnToPanel();
        const int changes = host.modeChanges;
        frame->execute(c.command);
        EXPECT_TRUE(f.tp.screens.opened.empty()) << "no question asked";
        EXPECT_EQ(view.mode(), ViewMode::Document);
        EXPECT_EQ(view.kind(), c.kind);
        EXPECT_EQ(host.modeChanges, changes + 1);
        const auto texts = shown();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], c.title);
        // The document's title is drawn first, and one expected text must appear somewhere among
        // the drawn lines.
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.someText), texts.end());
    }
}

// SpeakerTalks asks through the congregation filter. Row 0 with a circuit means every congregation
// of that circuit, and a named row means that congregation with no circuit.
TEST_F(ListRoutes, SpeakerTalksAsksForCongregationAndCircuit) {
    // "Alle Gemeenten" within circuit Zuid.
    f.tp.screens.onCongregationFilterDialog = [](CongregationFilterDialog& choose) {
        EXPECT_EQ(choose.view().list.rows.at(0), "Alle Gemeenten");
        // Circuit choice 2 is Zuid. Row 0 stays "Alle Gemeenten", stored as congregation id 0.
        choose.chooseCircuit(2);
        choose.selectRow(0);
        choose.ok();
        return true;
    };
    frame->execute(cmd::SpeakerTalks);
    EXPECT_EQ(f.tp.screens.opened, std::vector<std::string>{"CongregationFilterDialog"});
    EXPECT_EQ(view.kind(), doc_kind::SpeakerTalks);
    EXPECT_EQ(view.listCongId, 0);
    EXPECT_EQ(view.listCircuitId, test::SpeakerListFixture::Zuid);
    // The title names the circuit when every congregation of it is listed.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Sprekers - Zuid", "Wim Kok"}));

    // Emmen.
    f.tp.screens.onCongregationFilterDialog = [](CongregationFilterDialog& choose) {
        const auto rows = choose.view().list.rows;
        choose.selectRow(
            static_cast<int>(std::find(rows.begin(), rows.end(), "Emmen") - rows.begin()));
        choose.ok();
        return true;
    };
    frame->execute(cmd::SpeakerTalks);
    EXPECT_EQ(view.listCongId, test::SpeakerListFixture::Emmen);
    // Choosing a single congregation clears the circuit to 0, and the title becomes the
    // congregation's name.
    EXPECT_EQ(view.listCircuitId, 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Emmen", "Piet Smit"}));
}

TEST_F(ListRoutes, CancelledSpeakerTalksKeepsTheViewButForgetsItsChoice) {
    // A different document is shown first, so a cancel can be seen to leave it in place.
    frame->execute(cmd::TalkCoordinators);
    // A stored choice is planted so the test can see it cleared.
    view.listCongId = test::SpeakerListFixture::Emmen;
    view.listCircuitId = test::SpeakerListFixture::Noord;
    // The stored choice is gone before the question is even asked.
    f.tp.screens.onCongregationFilterDialog = [this](CongregationFilterDialog& choose) {
        EXPECT_EQ(view.listCongId, 0);
        EXPECT_EQ(view.listCircuitId, 0);
        choose.cancel();
        return false;
    };
    const int changes = host.modeChanges;
    frame->execute(cmd::SpeakerTalks);
    EXPECT_EQ(f.tp.screens.opened, std::vector<std::string>{"CongregationFilterDialog"});
    EXPECT_EQ(view.mode(), ViewMode::Document);
    EXPECT_EQ(view.kind(), doc_kind::TalkCoordinators);
    // After the cancel the earlier document and the mode stay, with no mode change, but the stored
    // choice is not restored.
    EXPECT_EQ(host.modeChanges, changes);
    EXPECT_EQ(view.listCongId, 0);
    EXPECT_EQ(view.listCircuitId, 0);
}

TEST_F(ListRoutes, LocalSpeakersTakeTheHomeCongregationAndNoCircuit) {
    // A circuit left by "Spreker - Lezingen" in which the home congregation lies not.
    f.tp.screens.onCongregationFilterDialog = [](CongregationFilterDialog& choose) {
        choose.chooseCircuit(2);
        choose.selectRow(0);
        choose.ok();
        return true;
    };
    frame->execute(cmd::SpeakerTalks);
    ASSERT_EQ(view.listCircuitId, test::SpeakerListFixture::Zuid);
    // LocalSpeakers takes the home congregation, Assen, and drops the circuit left by the earlier
    // command, so Zuid cannot hide Assen's speakers.
    frame->execute(cmd::LocalSpeakers);
    EXPECT_EQ(view.kind(), doc_kind::LocalSpeakers);
    EXPECT_EQ(view.listCongId, test::SpeakerListFixture::Assen);
    EXPECT_EQ(view.listCircuitId, 0);
    // The drawn lines, compared in order, hold the title, the speakers' names and their phone
    // numbers.
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"Assen", "Jan Bakker ( DB )", "0592-123456", "Henk Mol",
                                        "Kees Visser", "0592-654321", "Unassigned"}));
}

}  // namespace
}  // namespace ambon
