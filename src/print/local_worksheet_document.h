// "Plaatselijke Sprekers Werkblad": a grid of weeks, 36 to a page, with the talk, the
// visiting speaker, his congregation and telephone, and a note: whether he was asked or
// has confirmed, or for weeks gone by his remark.
#pragma once

#include "print/print_document.h"

namespace ambon {

class LocalWorksheetDocument : public PrintDocument {
public:
    static constexpr int kWeeksPerPage = 36;
    // The part of a remark the notes column has room for.
    static constexpr std::size_t kRemarkLength = 20;

    // Weeks by their week index.
    LocalWorksheetDocument(const CAmbDoc& doc, int firstWeek, int weekCount);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

private:
    void drawPage(const DrawDevice& device, PageMetrics& m, int page) const;
    void drawWeek(const DrawDevice& device, const PageMetrics& m, int weekIndex) const;
    std::string noteText(int weekIndex) const;

    const CAmbDoc& doc_;
    int firstWeek_;
    int weekCount_;
};

}  // namespace ambon
