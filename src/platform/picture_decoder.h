// Turning picture file bytes (JPEG) into something the screen and the printer can draw.
// The core only learns a picture's size; drawing it is the platform's business.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace ambon {

// A decoded picture. Its pixels live on the platform side; the core keeps it and hands
// it back to a PictureSurface to draw.
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
    // The picture's natural size in hundredths of a millimetre, as its resolution gives
    // it (96 per inch for a picture that names none).
    virtual int widthHimetric() const = 0;
    virtual int heightHimetric() const = 0;
};

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // The picture the bytes hold, or nothing when they are no picture it can read.
    virtual std::unique_ptr<DecodedPicture> decode(std::span<const std::uint8_t> bytes) = 0;
};

// Where a picture is drawn: a window, a printed page.
class PictureSurface {
public:
    virtual ~PictureSurface() = default;
    // Draws the whole picture stretched to fill the rectangle exactly (the proportions
    // are not kept); false when it could not be drawn.
    virtual bool drawStretched(const DecodedPicture& picture, int x, int y, int width,
                               int height) = 0;
};

}  // namespace ambon
