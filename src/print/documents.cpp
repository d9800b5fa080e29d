// Documents by kind: one entry per printable document, with how it is made from the
// view's parameters.
#include "print/documents.h"

#include "print/exchange_list_document.h"
#include "print/guest_letter_document.h"
#include "print/guest_phone_list_document.h"
#include "print/local_assignments_document.h"
#include "print/local_speakers_document.h"
#include "print/local_worksheet_document.h"
#include "print/outgoing_note_document.h"
#include "print/outgoing_phone_list_document.h"
#include "print/reader_list_document.h"
#include "print/schedule_document.h"
#include "print/speaker_talks_document.h"
#include "print/talk_coordinators_document.h"
#include "print/talk_speakers_document.h"
#include "print/talk_years_document.h"
#include "print/wishlist_document.h"

namespace ambon {

namespace {

using Maker = std::unique_ptr<PrintDocument> (*)(const CAmbDoc&, const CAmbView&, PictureDecoder*);

// Pairs a doc_kind value with its maker. The makers below are captureless lambdas, so they convert
// to the plain function pointer Maker.
struct DocumentEntry {
    int kind;
    Maker make;
};

// The table has an entry for each of the fifteen doc_kind values. Lookup takes the first entry
// whose kind matches, so a duplicated kind would never reach its second entry. Each maker reads
// only the view fields its kind uses.
const DocumentEntry kDocuments[] = {
    {doc_kind::Schedule,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         // The first week index and the week count stored by showSchedule.
         return std::make_unique<ScheduleDocument>(doc, view.scheduleFirstWeek,
                                                   view.scheduleWeekCount);
     }},
    {doc_kind::SpeakerTalks,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         // Congregation and circuit, where 0 means all of them.
         return std::make_unique<SpeakerTalksDocument>(doc, view.listCongId, view.listCircuitId);
     }},
    {doc_kind::TalkSpeakers,
     [](const CAmbDoc& doc, const CAmbView&, PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<TalkSpeakersDocument>(doc);
     }},
    // Always the home congregation, whatever congregation or circuit another list chose.
    {doc_kind::LocalSpeakers,
     [](const CAmbDoc& doc, const CAmbView&, PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<LocalSpeakersDocument>(doc);
     }},
    {doc_kind::TalkCoordinators,
     [](const CAmbDoc& doc, const CAmbView&, PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<TalkCoordinatorsDocument>(doc);
     }},
    {doc_kind::TalkYears,
     [](const CAmbDoc& doc, const CAmbView&, PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<TalkYearsDocument>(doc);
     }},
    {doc_kind::ExchangeList,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         // Only the congregation is passed; listCircuitId is ignored here.
         return std::make_unique<ExchangeListDocument>(doc, view.listCongId);
     }},
    {doc_kind::GuestPhoneList,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         // A run of weeks from the shared list fields, the same two fields LocalWorksheet uses.
         return std::make_unique<GuestPhoneListDocument>(doc, view.listFirstWeek,
                                                         view.listWeekCount);
     }},
    {doc_kind::OutgoingPhoneList,
     [](const CAmbDoc& doc, const CAmbView&, PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<OutgoingPhoneListDocument>(doc);
     }},
    {doc_kind::ReaderList,
     [](const CAmbDoc& doc, const CAmbView&, PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<ReaderListDocument>(doc);
     }},
    {doc_kind::LocalWorksheet,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<LocalWorksheetDocument>(doc, view.listFirstWeek,
                                                         view.listWeekCount);
     }},
    {doc_kind::OutgoingNote,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder* pictures) -> std::unique_ptr<PrintDocument> {
         // Both letters receive the decoder pointer as given, which may be null.
         return std::make_unique<OutgoingNoteDocument>(doc, view.letterWeek, view.letterSlot,
                                                       pictures);
     }},
    {doc_kind::GuestLetter,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder* pictures) -> std::unique_ptr<PrintDocument> {
         return std::make_unique<GuestLetterDocument>(doc, view.letterWeek, pictures);
     }},
    {doc_kind::LocalAssignments,
     [](const CAmbDoc& doc, const CAmbView& view,
        PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         // The brother id is stored in the letter fields, not the list fields.
         return std::make_unique<LocalAssignmentsDocument>(doc, view.letterBrotherId);
     }},
    // The list as kept; the wishlist screen prints its own working copy.
    {doc_kind::WishList,
     [](const CAmbDoc& doc, const CAmbView&, PictureDecoder*) -> std::unique_ptr<PrintDocument> {
         // Built from the wishlist stored in the document.
         return std::make_unique<WishListDocument>(doc, doc.wishList().wishList());
     }},
};

// Linear search over the table. It returns nullptr for any kind without an entry, for example 0,
// which the view holds before its first showDocument.
const DocumentEntry* findEntry(int kind) {
    for (const DocumentEntry& e : kDocuments)
        if (e.kind == kind) return &e;
    return nullptr;
}

}  // namespace

std::unique_ptr<PrintDocument> makeDocument(const CAmbDoc& doc, const CAmbView& view,
                                            PictureDecoder* pictures) {
    // The kind comes from the view itself, so callers must check for a null result when the view
    // still has no document kind.
    const DocumentEntry* entry = findEntry(view.kind());
    return entry ? entry->make(doc, view, pictures) : nullptr;
}

bool documentBuilt(int kind) {
    // Uses the same lookup as makeDocument, so a kind reported as built always yields a document.
    return findEntry(kind) != nullptr;
}

}  // namespace ambon
