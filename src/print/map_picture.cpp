// Loading and drawing a hall's map on a letter.
#include "print/map_picture.h"

#include "calendar/text_services.h"

namespace ambon {

MapPicture::MapPicture(const CAmbDoc& doc, PictureDecoder* decoder) : doc_(doc) {
    if (decoder != nullptr) picture_.emplace(doc.dataDir(), *decoder, quiet_);
}

bool MapPicture::draw(const std::string& mapFile, Canvas& canvas, int left, int top, int right,
                      int bottom) {
    // Names are kept with trailing blanks in their records.
    const std::string name = trimmed(mapFile);
    if (name.empty() || !picture_) return false;
    if (tried_ != name) {
        tried_ = name;
        loaded_ = picture_->loadFile(name);
    }
    return loaded_ && picture_->render(canvas, left, top, right - left, bottom - top);
}

}  // namespace ambon
