// Scripted stand-ins for everything a screen model asks of the outside world, bundled
// so a test builds a Platform in one line.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/fake_messages.h"
#include "support/fixed_clock.h"

namespace ambon::test {

// Runs the script set for a screen; a screen without a script fails the test and is
// cancelled.
class FakeScreens : public Screens {
public:
    // A script gets the screen by reference so it can fill in the screen's fields. Its bool
    // becomes the result of run, and false stands for a cancelled screen.
    template <class S>
    using Script = std::function<bool(S&)>;

    // Every script starts empty, so only the screens a test scripts may open without a failure.
    Script<AboutBox> onAboutBox;
    Script<AutoBackupDialog> onAutoBackupDialog;
    Script<AvailabilityDialog> onAvailabilityDialog;
    Script<BackupDialog> onBackupDialog;
    Script<BrotherDialog> onBrotherDialog;
    Script<BrotherListDialog> onBrotherListDialog;
    Script<CTabSchedule> onTabSchedule;
    Script<CalendarExportDialog> onCalendarExportDialog;
    Script<CongregationDialog> onCongregationDialog;
    Script<CongregationFilterDialog> onCongregationFilterDialog;
    Script<CongregationListDialog> onCongregationListDialog;
    Script<CongregationPicker> onCongregationPicker;
    Script<HelperRoleDialog> onHelperRoleDialog;
    Script<MapDialog> onMapDialog;
    Script<ContactCard> onContactCard;
    Script<NameListDialog> onNameListDialog;
    Script<OwnCongregationDialog> onOwnCongregationDialog;
    Script<PackageImportDialog> onPackageImportDialog;
    Script<PreferencesDialog> onPreferencesDialog;
    Script<SpeakerHistoryDialog> onSpeakerHistoryDialog;
    Script<SpeakerPicker> onSpeakerPicker;
    Script<SpecialEventDialog> onSpecialEventDialog;
    Script<TalkEditDialog> onTalkEditDialog;
    Script<TalkHistoryDialog> onTalkHistoryDialog;
    Script<TalkListDialog> onTalkListDialog;
    Script<TalkPicker> onTalkPicker;
    Script<TopicListDialog> onTopicListDialog;
    Script<WeekHistoryDialog> onWeekHistoryDialog;
    Script<WeekSelectionDialog> onWeekSelectionDialog;
    Script<WishlistDialog> onWishlistDialog;

    // Each run override passes its own script and the screen's name to call, which does the
    // recording and the dispatch.
    bool run(AboutBox& s) override { return call(onAboutBox, s, "AboutBox"); }
    bool run(AutoBackupDialog& s) override {
        return call(onAutoBackupDialog, s, "AutoBackupDialog");
    }
    bool run(CalendarExportDialog& s) override {
        return call(onCalendarExportDialog, s, "CalendarExportDialog");
    }
    bool run(AvailabilityDialog& s) override {
        return call(onAvailabilityDialog, s, "AvailabilityDialog");
    }
    bool run(BackupDialog& s) override { return call(onBackupDialog, s, "BackupDialog"); }
    bool run(PackageImportDialog& s) override {
        return call(onPackageImportDialog, s, "PackageImportDialog");
    }
    bool run(BrotherDialog& s) override { return call(onBrotherDialog, s, "BrotherDialog"); }
    bool run(BrotherListDialog& s) override {
        return call(onBrotherListDialog, s, "BrotherListDialog");
    }
    bool run(CTabSchedule& s) override { return call(onTabSchedule, s, "CTabSchedule"); }
    bool run(CongregationDialog& s) override {
        return call(onCongregationDialog, s, "CongregationDialog");
    }
    bool run(CongregationFilterDialog& s) override {
        return call(onCongregationFilterDialog, s, "CongregationFilterDialog");
    }
    bool run(CongregationListDialog& s) override {
        return call(onCongregationListDialog, s, "CongregationListDialog");
    }
    bool run(CongregationPicker& s) override {
        return call(onCongregationPicker, s, "CongregationPicker");
    }
    bool run(HelperRoleDialog& s) override {
        return call(onHelperRoleDialog, s, "HelperRoleDialog");
    }
    bool run(MapDialog& s) override { return call(onMapDialog, s, "MapDialog"); }
    bool run(ContactCard& s) override { return call(onContactCard, s, "ContactCard"); }
    bool run(NameListDialog& s) override { return call(onNameListDialog, s, "NameListDialog"); }
    bool run(OwnCongregationDialog& s) override {
        return call(onOwnCongregationDialog, s, "OwnCongregationDialog");
    }
    bool run(PreferencesDialog& s) override {
        return call(onPreferencesDialog, s, "PreferencesDialog");
    }
    bool run(SpeakerHistoryDialog& s) override {
        return call(onSpeakerHistoryDialog, s, "SpeakerHistoryDialog");
    }
    bool run(SpeakerPicker& s) override { return call(onSpeakerPicker, s, "SpeakerPicker"); }
    bool run(SpecialEventDialog& s) override {
        return call(onSpecialEventDialog, s, "SpecialEventDialog");
    }
    bool run(TalkEditDialog& s) override { return call(onTalkEditDialog, s, "TalkEditDialog"); }
    bool run(TalkHistoryDialog& s) override {
        return call(onTalkHistoryDialog, s, "TalkHistoryDialog");
    }
    bool run(TalkListDialog& s) override { return call(onTalkListDialog, s, "TalkListDialog"); }
    bool run(TalkPicker& s) override { return call(onTalkPicker, s, "TalkPicker"); }
    bool run(TopicListDialog& s) override { return call(onTopicListDialog, s, "TopicListDialog"); }
    bool run(WeekHistoryDialog& s) override {
        return call(onWeekHistoryDialog, s, "WeekHistoryDialog");
    }
    bool run(WeekSelectionDialog& s) override {
        return call(onWeekSelectionDialog, s, "WeekSelectionDialog");
    }
    bool run(WishlistDialog& s) override { return call(onWishlistDialog, s, "WishlistDialog"); }

    // Names of the screens run, in order.
    std::vector<std::string> opened;

private:
    template <class S>
    bool call(const Script<S>& script, S& screen, const char* name) {
        // The name is recorded before the script is checked, so opened also lists unexpected
        // screens.
        opened.emplace_back(name);
        if (!script) {
            // ADD_FAILURE marks the test failed but lets it go on. The screen then answers false,
            // as if cancelled.
            ADD_FAILURE() << "unexpected screen " << name;
            return false;
        }
        return script(screen);
    }
};

class FakeFileChooser : public FileChooser {
public:
    // Answers are taken first in, first out, from one queue shared by openFile and saveFile. A
    // queued nullopt, or an empty queue, answers as if cancelled. Each call records its title and
    // folder as "title|folder".
    std::optional<std::string> openFile(const std::string& title, const std::string& folder,
                                        const FileFilter&) override {
        asked.push_back(title + "|" + folder);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string& suggestedPath,
                                        const FileFilter&) override {
        asked.push_back(title + "|" + suggestedPath);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> asked;
};

class FakeFolderChooser : public FolderChooser {
public:
    // This works like the file chooser: one queue of answers taken in order, nullopt once it runs
    // dry, and each request recorded as "title|folder".
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& folder) override {
        asked.push_back(title + "|" + folder);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> asked;
};

class FakeFontChooser : public FontChooser {
public:
    // Every call returns the same answer, and records the caption and the font offered.
    std::optional<FontSpec> chooseFont(const std::string& caption,
                                       const FontSpec& current) override {
        captions.push_back(caption);
        offered.push_back(current);
        return answer;
    }
    std::optional<FontSpec> answer;
    std::vector<std::string> captions;
    std::vector<FontSpec> offered;
};

class FakeColourChooser : public ColourChooser {
public:
    // Every call returns the same answer, and records the colour offered.
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial) override {
        offered.push_back(initial);
        return answer;
    }
    std::optional<std::uint32_t> answer;
    std::vector<std::uint32_t> offered;
};

class FakeClipboard : public Clipboard {
public:
    // The clipboard is a plain string: setText replaces it and clear empties it.
    void setText(const std::string& t) override { content = t; }
    std::string text() const override { return content; }
    void clear() override { content.clear(); }
    std::string content;
};

class FakePrinters : public Printers {
public:
    std::optional<PrinterInfo> defaultPrinter() const override { return printer; }
    // setup only counts its calls and always reports success.
    bool setup() override {
        ++setups;
        return true;
    }
    // Without a printer nothing is printed; with one, the job's name is kept and the
    // test's own printing (a recording canvas, say) runs.
    bool printDirect(PrintDocument& document, const std::string& jobName) override {
        // The job name is recorded only when a printer is set.
        if (!printer) return false;
        jobs.push_back(jobName);
        if (onPrint) onPrint(document);
        return true;
    }
    std::optional<PrinterInfo> printer;
    int setups = 0;
    std::vector<std::string> jobs;
    std::function<void(PrintDocument&)> onPrint;
};

// A picture as the fake decoder reads it: the text "PICTURE <width> <height>" with the
// size in hundredths of a millimetre. Anything else is no picture.
class FakePicture : public DecodedPicture {
public:
    FakePicture(int w, int h) : w_(w), h_(h) {}
    int widthHimetric() const override { return w_; }
    int heightHimetric() const override { return h_; }

private:
    int w_, h_;
};

class FakePictureDecoder : public PictureDecoder {
public:
    // The bytes of a file the fake reads as a picture of that size.
    static std::string pictureBytes(int widthHimetric, int heightHimetric) {
        return "PICTURE " + std::to_string(widthHimetric) + " " + std::to_string(heightHimetric);
    }

    // Every call is counted, including those that yield no picture.
    std::unique_ptr<DecodedPicture> decode(std::span<const std::uint8_t> bytes) override {
        ++decodes;
        std::string text(bytes.begin(), bytes.end());
        int w = 0, h = 0;
        char tail = 0;
        // sscanf returns 2 only when nothing follows the height, because any trailing character
        // fills tail and makes the count 3. So "PICTURE 2540 1270" gives a 2540 x 1270 picture,
        // while the same text with a newline after it, or a zero or negative size, gives nullptr.
        if (std::sscanf(text.c_str(), "PICTURE %d %d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0)
            return nullptr;
        return std::make_unique<FakePicture>(w, h);
    }
    int decodes = 0;
};

// Records where pictures were drawn.
class FakePictureSurface : public PictureSurface {
public:
    struct Drawn {
        // The pointer is kept, not a copy, so it is valid only while the caller's picture lives.
        const DecodedPicture* picture;
        int x, y, width, height;
    };
    bool drawStretched(const DecodedPicture& picture, int x, int y, int width,
                       int height) override {
        // The draw is recorded even when succeeds is false, so a test can see that a failed draw
        // was tried.
        drawn.push_back({&picture, x, y, width, height});
        return succeeds;
    }
    std::vector<Drawn> drawn;
    bool succeeds = true;
};

// Every fake, and the Platform that refers to them.
struct TestPlatform {
    // The clock defaults to a fixed date, so anything derived from today is the same on every run.
    explicit TestPlatform(FixedClock c = FixedClock(2026, 12, 11)) : clock(c) {}
    // platform holds references to the sibling members. A copy would point back at the original's
    // fakes, so copying is deleted.
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    FakeMessages messages;
    FakeScreens screens;
    FixedClock clock;
    FakeFileChooser files;
    FakeFolderChooser folders;
    FakeColourChooser colours;
    FakeClipboard clipboard;
    FakePrinters printers;
    FakePictureDecoder pictures;
    FakeFontChooser fonts;
    // platform is declared last because members are built in declaration order, so every fake it
    // refers to exists before it is constructed.
    Platform platform{messages, screens,   clock,    files,    folders,
                      colours,  clipboard, printers, pictures, fonts};
};

}  // namespace ambon::test
