// The wishlist on paper ("Afdrukken" of the wishlist screen, and "Wensenlijst" of the
// view): every wanted talk with its priority and when it was last heard, 38 to a page.
#pragma once

#include "print/print_document.h"
#include "store/records.h"

namespace ambon {

class WishListDocument : public PrintDocument {
public:
    // The lines of a page that hold talks: the heading takes the first three.
    static constexpr int kFirstLine = 3;
    static constexpr int kLastLine = 40;
    static constexpr int kRowsPerPage = kLastLine - kFirstLine + 1;

    // The list as given: the screen prints its working copy, the view the stored list.
    WishListDocument(const CAmbDoc& doc, const WishList& list);

    std::string title() const override;
    int layout(const DrawDevice& device) override;
    void draw(const DrawDevice& device, std::optional<int> page = std::nullopt) override;

private:
    const CAmbDoc& doc_;
    WishList list_;
};

}  // namespace ambon
