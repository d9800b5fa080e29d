// Loading and drawing a picture file.
#include "reference/picture.h"

#include <new>
#include <system_error>

namespace ambon {

namespace {

constexpr const char* kNoMemory = "Can not allocate enough memory\t";

// Hundredths of a millimetre as pixels at 96 per inch, rounded.
int pixelsAt96(int himetric) {
    if (himetric <= 0) return 0;
    return static_cast<int>((static_cast<long long>(himetric) * 96 + 1270) / 2540);
}

// A name from a record stands for a file in the data directory itself: one with a folder
// in it (or "." and "..") would reach outside it and is not looked up at all.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

void CPicture::unload() {
    picture_.reset();
    renderFailed_ = false;
    width_ = 0;
    height_ = 0;
}

bool CPicture::loadFile(const std::string& name) {
    unload();
    std::error_code error;
    std::optional<Bytes> bytes;
    if (!isPlainName(name)) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    } else {
        try {
            bytes = dataDir_.readAll(name, error);
        } catch (const std::bad_alloc&) {
            messages_.ok(kNoMemory, MsgIcon::Error, kErrorCaption);
            return false;
        }
    }
    if (!bytes) {
        if (!error) error = std::make_error_code(std::errc::io_error);
        // The system's reason, with the file it concerns so the user knows where to look.
        messages_.ok(dataDir_.fullPath(name) + "\n" + error.message(), MsgIcon::Error,
                     kErrorCaption);
        return false;
    }
    fileSize_ = bytes->size();
    return loadFromBytes(*bytes);
}

bool CPicture::loadFromBytes(std::span<const std::uint8_t> bytes) {
    unload();
    try {
        picture_ = decoder_.decode(bytes);
    } catch (const std::bad_alloc&) {
        messages_.ok(kNoMemory, MsgIcon::Error, kErrorCaption);
        picture_.reset();
    }
    if (!picture_) return false;
    width_ = pixelsAt96(picture_->widthHimetric());
    height_ = pixelsAt96(picture_->heightHimetric());
    return true;
}

bool CPicture::render(PictureSurface& surface, int x, int y, int width, int height) const {
    if (!picture_) return false;
    if (surface.drawStretched(*picture_, x, y, width, height)) return true;
    // Said once per picture: a window repaints after the message closes, and would
    // otherwise show it again without end.
    if (!renderFailed_) {
        renderFailed_ = true;
        messages_.ok(kNoMemory, MsgIcon::Error, kErrorCaption);
    }
    return false;
}

}  // namespace ambon
