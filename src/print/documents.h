// The printable document the view shows, made from its kind and parameters.
#pragma once

#include <memory>

#include "print/amb_view.h"
#include "print/print_document.h"

namespace ambon {

// The document of the view's kind with its stored parameters; nothing for a kind this
// build cannot draw. The letters read their maps with the decoder; without one they
// are drawn without a map.
std::unique_ptr<PrintDocument> makeDocument(const CAmbDoc& doc, const CAmbView& view,
                                            PictureDecoder* pictures = nullptr);

// Whether this build draws documents of the kind (a command whose document is not built
// stays off).
bool documentBuilt(int kind);

}  // namespace ambon
