// Documents by kind.
#include "print/documents.h"

#include "print/schedule_document.h"

namespace ambon {

std::unique_ptr<PrintDocument> makeDocument(const CAmbDoc& doc, const CAmbView& view) {
    switch (view.kind()) {
        case doc_kind::Schedule:
            return std::make_unique<ScheduleDocument>(doc, view.scheduleFirstWeek,
                                                      view.scheduleWeekCount);
        default:
            return nullptr;
    }
}

}  // namespace ambon
