// "Wachttoren Lezer": the readers of the coming weeks from this week on, in two columns of
// consecutive weeks on one page.
#pragma once

#include "print/print_document.h"

namespace ambon {

class ReaderListDocument : public PrintDocument {
public:
    // At most this many planned readers decide the length of the list.
    static constexpr int kMaxReaders = 36;

    explicit ReaderListDocument(const CAmbDoc& doc);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

    // Readers planned this week and in the next 51 weeks, at most 36; the list has
    // readerCount / 2 + 1 rows.
    int readerCount() const { return readers_; }

private:
    // The reader's name, or what the week is when it needs no reader.
    std::string readerText(int weekIndex) const;
    // The week has a reader or needs none.
    bool settled(int weekIndex) const;

    const CAmbDoc& doc_;
    int readers_ = 0;
};

}  // namespace ambon
