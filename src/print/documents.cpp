// Documents by kind: one entry per printable document, with how it is made from the
// view's parameters.
#include "print/documents.h"

#include "print/schedule_document.h"

namespace ambon {

namespace {

using Maker = std::unique_ptr<PrintDocument> (*)(const CAmbDoc&, const CAmbView&);

struct DocumentEntry {
    int kind;
    Maker make;
};

const DocumentEntry kDocuments[] = {
    {doc_kind::Schedule,
     [](const CAmbDoc& doc, const CAmbView& view) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<ScheduleDocument>(doc, view.scheduleFirstWeek,
                                                   view.scheduleWeekCount);
     }},
};

const DocumentEntry* findEntry(int kind) {
    for (const DocumentEntry& e : kDocuments)
        if (e.kind == kind) return &e;
    return nullptr;
}

}  // namespace

std::unique_ptr<PrintDocument> makeDocument(const CAmbDoc& doc, const CAmbView& view) {
    const DocumentEntry* entry = findEntry(view.kind());
    return entry ? entry->make(doc, view) : nullptr;
}

bool documentBuilt(int kind) {
    return findEntry(kind) != nullptr;
}

}  // namespace ambon
