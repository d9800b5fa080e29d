// Documents by kind: one entry per printable document, with how it is made from the
// view's parameters.
#include "print/documents.h"

#include "print/exchange_list_document.h"
#include "print/guest_phone_list_document.h"
#include "print/local_speakers_document.h"
#include "print/local_worksheet_document.h"
#include "print/outgoing_phone_list_document.h"
#include "print/reader_list_document.h"
#include "print/schedule_document.h"
#include "print/speaker_talks_document.h"
#include "print/talk_coordinators_document.h"
#include "print/talk_speakers_document.h"
#include "print/talk_years_document.h"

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
    {doc_kind::SpeakerTalks,
     [](const CAmbDoc& doc, const CAmbView& view) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<SpeakerTalksDocument>(doc, view.listCongId, view.listCircuitId);
     }},
    {doc_kind::TalkSpeakers,
     [](const CAmbDoc& doc, const CAmbView&) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<TalkSpeakersDocument>(doc);
     }},
    // Always the home congregation, whatever congregation or circuit another list chose.
    {doc_kind::LocalSpeakers,
     [](const CAmbDoc& doc, const CAmbView&) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<LocalSpeakersDocument>(doc);
     }},
    {doc_kind::TalkCoordinators,
     [](const CAmbDoc& doc, const CAmbView&) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<TalkCoordinatorsDocument>(doc);
     }},
    {doc_kind::TalkYears,
     [](const CAmbDoc& doc, const CAmbView&) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<TalkYearsDocument>(doc);
     }},
    {doc_kind::ExchangeList,
     [](const CAmbDoc& doc, const CAmbView& view) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<ExchangeListDocument>(doc, view.listCongId);
     }},
    {doc_kind::GuestPhoneList,
     [](const CAmbDoc& doc, const CAmbView& view) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<GuestPhoneListDocument>(doc, view.listFirstWeek,
                                                         view.listWeekCount);
     }},
    {doc_kind::OutgoingPhoneList,
     [](const CAmbDoc& doc, const CAmbView&) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<OutgoingPhoneListDocument>(doc);
     }},
    {doc_kind::ReaderList,
     [](const CAmbDoc& doc, const CAmbView&) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<ReaderListDocument>(doc);
     }},
    {doc_kind::LocalWorksheet,
     [](const CAmbDoc& doc, const CAmbView& view) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<LocalWorksheetDocument>(doc, view.listFirstWeek,
                                                         view.listWeekCount);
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
