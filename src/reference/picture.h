// CPicture: a picture file of the data directory (a congregation map), loaded through the
// platform's decoder and drawn stretched into a rectangle, on screen and on paper.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/messages.h"
#include "platform/picture_decoder.h"
#include "store/data_dir.h"

namespace ambon {

class CPicture {
public:
    // The caption of every message the picture shows.
    static constexpr const char* kErrorCaption = "CPicture Error";

    CPicture(const DataDir& dataDir, PictureDecoder& decoder, Messages& messages)
        : dataDir_(dataDir), decoder_(decoder), messages_(messages) {}

    // Drops the picture held and loads the named file of the data directory. A file that
    // cannot be read shows the reason; a file that holds no picture fails quietly.
    bool loadFile(const std::string& name);
    // Builds the picture from the bytes of a picture file; false when they hold none.
    bool loadFromBytes(std::span<const std::uint8_t> bytes);
    // Draws the whole picture stretched into the rectangle; false when nothing is drawn.
    bool render(PictureSurface& surface, int x, int y, int width, int height) const;
    void unload();

    bool loaded() const { return picture_ != nullptr; }
    const DecodedPicture* picture() const { return picture_.get(); }
    // The size of the file last read, in bytes.
    std::uint64_t fileSize() const { return fileSize_; }
    // The picture's size in pixels at 96 per inch; 0 without a picture.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    const DataDir& dataDir_;
    PictureDecoder& decoder_;
    Messages& messages_;
    std::unique_ptr<DecodedPicture> picture_;
    std::uint64_t fileSize_ = 0;
    int width_ = 0;
    int height_ = 0;
    mutable bool renderFailed_ = false;
};

}  // namespace ambon
