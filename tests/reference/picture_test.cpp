// Loading a picture file from the data directory: its sizes, the messages for a file that
// cannot be read, quiet failure for bytes that hold no picture, and drawing.
#include "reference/picture.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/temp_data_dir.h"

namespace ambon {
namespace {

using test::FakePictureDecoder;

// Members are initialised in declaration order, so picture must stay last: it is built from
// dataDir, decoder and messages, and each test gets a fresh temporary data directory.
class PictureTest : public ::testing::Test {
protected:
    test::TempDataDir dir;
    DataDir dataDir{dir.path()};
    test::FakeMessages messages;
    FakePictureDecoder decoder;
    CPicture picture{dataDir, decoder, messages};
};

// Pixels are hundredths of a millimetre times 96 over 2540, rounded: 26458 gives 999.99, so 1000;
// 13 gives 0.49, so 0; and 14 gives 0.53, so 1.
TEST_F(PictureTest, SizesAreHundredthsOfAMillimetreAsPixelsAt96PerInch) {
    struct Case {
        int himetricWidth, himetricHeight, width, height;
    } cases[] = {
        {2540, 5080, 96, 192},      // one and two inches
        {26458, 13229, 1000, 500},  // rounded to the nearest pixel
        {13, 14, 0, 1},
    };
    for (const auto& c : cases) {
        const std::string bytes =
            FakePictureDecoder::pictureBytes(c.himetricWidth, c.himetricHeight);
        // Every case rewrites the same file name, so each loadFile must read the file again rather
        // than keep the earlier picture.
        dir.writeText("kaart.jpg", bytes);
        // ASSERT stops the loop at the first failed load, so the size checks never run against a
        // picture that did not load.
        ASSERT_TRUE(picture.loadFile("kaart.jpg")) << c.himetricWidth;
        EXPECT_TRUE(picture.loaded());
        EXPECT_EQ(picture.width(), c.width) << c.himetricWidth;
        EXPECT_EQ(picture.height(), c.height) << c.himetricHeight;
        EXPECT_EQ(picture.fileSize(), bytes.size());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PictureTest, AFileThatCannotBeReadIsReportedWithItsReason) {
    dir.writeText("kaart.jpg", FakePictureDecoder::pictureBytes(2540, 2540));
    std::filesystem::create_directory(dir.file("map"));
    dir.writeText("map/kaart.jpg", FakePictureDecoder::pictureBytes(2540, 2540));
    struct Case {
        std::string name, reason;
    } cases[] = {
        {"weg.jpg", "No such file or directory"},
        {"map", "Is a directory"},
        // A name with a folder in it is not looked up outside the data directory.
        {"map/kaart.jpg", "No such file or directory"},
        {"../kaart.jpg", "No such file or directory"},
    };
    for (const auto& c : cases) {
        // Each case starts from a loaded picture, so the test can show that a failed load drops
        // it; the message list is cleared after that load so only the failure's message is
        // counted.
        ASSERT_TRUE(picture.loadFile("kaart.jpg"));
        messages.shown.clear();
        // The decode count taken here shows that a file that cannot be read never reaches the
        // decoder.
        const int decodes = decoder.decodes;
        EXPECT_FALSE(picture.loadFile(c.name)) << c.name;
        // The picture held before is gone.
        EXPECT_FALSE(picture.loaded()) << c.name;
        EXPECT_EQ(picture.width(), 0);
        EXPECT_EQ(picture.height(), 0);
        EXPECT_EQ(decoder.decodes, decodes) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].caption, "CPicture Error");
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
        // The message is the full path in the data directory, a newline, then the system's reason.
        EXPECT_EQ(messages.shown[0].text, dataDir.fullPath(c.name) + "\n" + c.reason);
    }
}

TEST_F(PictureTest, BytesThatHoldNoPictureFailWithoutAMessage) {
    dir.writeText("kaart.jpg", FakePictureDecoder::pictureBytes(2540, 2540));
    ASSERT_TRUE(picture.loadFile("kaart.jpg"));
    dir.writeText("brief.jpg", "Dit is geen plaatje");
    EXPECT_FALSE(picture.loadFile("brief.jpg"));
    EXPECT_FALSE(picture.loaded());
    EXPECT_EQ(picture.width(), 0);
    EXPECT_EQ(picture.height(), 0);
    // The size is the count of bytes read, so it is set even though decoding failed.
    EXPECT_EQ(picture.fileSize(), 19u);
    // An empty file is no picture either.
    dir.writeText("leeg.jpg", "");
    EXPECT_FALSE(picture.loadFile("leeg.jpg"));
    EXPECT_TRUE(messages.shown.empty());

    const std::string bytes = FakePictureDecoder::pictureBytes(5080, 2540);
    EXPECT_TRUE(
        picture.loadFromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    EXPECT_EQ(picture.width(), 192);
    // An empty span fails like an empty file and drops the picture loaded just before.
    EXPECT_FALSE(picture.loadFromBytes({}));
    EXPECT_FALSE(picture.loaded());
}

TEST_F(PictureTest, RenderDrawsTheWholePictureIntoTheRectangle) {
    test::FakePictureSurface surface;
    EXPECT_FALSE(picture.render(surface, 0, 0, 10, 10));  // nothing loaded: nothing drawn
    EXPECT_TRUE(surface.drawn.empty());

    dir.writeText("kaart.jpg", FakePictureDecoder::pictureBytes(2540, 2540));
    ASSERT_TRUE(picture.loadFile("kaart.jpg"));
    EXPECT_TRUE(picture.render(surface, 5, 6, 700, 500));
    ASSERT_EQ(surface.drawn.size(), 1u);
    // The surface is handed the same decoded picture the object exposes, not a copy it cannot
    // compare.
    EXPECT_EQ(surface.drawn[0].picture, picture.picture());
    EXPECT_EQ(surface.drawn[0].x, 5);
    EXPECT_EQ(surface.drawn[0].y, 6);
    EXPECT_EQ(surface.drawn[0].width, 700);
    EXPECT_EQ(surface.drawn[0].height, 500);
    EXPECT_TRUE(messages.shown.empty());

    // A surface that cannot draw it says so once, not at every repaint.
    surface.succeeds = false;
    // Rendering twice with a failing surface must still leave a single message.
    EXPECT_FALSE(picture.render(surface, 0, 0, 10, 10));
    EXPECT_FALSE(picture.render(surface, 0, 0, 10, 10));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Can not allocate enough memory\t");
    EXPECT_EQ(messages.shown[0].caption, "CPicture Error");
}

}  // namespace
}  // namespace ambon
