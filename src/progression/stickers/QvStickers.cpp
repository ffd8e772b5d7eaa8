/*
 * Runs the sticker books, where the next unbought sticker of each book can be had for stars and
 * completing a page pays coins. Enabling the screen copies the bought flags from the profile,
 * works out whose turn it is in each book, draws the stickers and shows the shelf. A purchase
 * changes both the book and the profile record before the redraw, the page check and the save.
 * Turning pages runs the same page check, but without a prize.
 */
#include "progression/stickers/QvStickers.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/Stock.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr float kSecondsBlockedAfterPurchase = 1;

int FirstUnbought(const QvStickers::Book& book) {
    // Flags of true, true, false give 2. When all are bought the result is the number of stickers,
    // which marks the book as full.
    return static_cast<int>(std::ranges::find(book.stickers, false, &QvStickers::Sticker::isBought) -
                            book.stickers.begin());
}

}  // namespace

void QvStickers::OnCreate() {
    if (!Instance) Instance = this;
}

void QvStickers::OnEnable() {
    // Has to run before UnlockStickers, which draws from the bought flags and turns set here.
    RestoreFromProfile();
    UnlockStickers();
    activePageIndex = 0;
    ReturnToShelf();
}

void QvStickers::BuySticker(Handle<Node> stickerGb) {
    for (int b = 0; b < std::ssize(books); ++b) {
        const Book& book = books[b];
        // A full book's turn lies one past its last sticker, so this must be known before the list
        // is indexed.
        const bool full = book.unlockedSticker == std::ssize(book.stickers);
        // Matches the sticker's picture node, and only for the sticker whose turn it is; a call
        // for another one does nothing.
        if (!full && book.stickers[book.unlockedSticker].sticker == stickerGb) return Buy(b, book.unlockedSticker);
    }
}

void QvStickers::CheckIfPageFinished(Handle<Node> pageParent, bool givePrize) {
    // Looks through all books, since a sticker names its page by node. A page that no sticker
    // names counts as finished.
    const auto missing = [&](const Sticker& sticker) { return sticker.pageParent == pageParent && !sticker.isBought; };
    const bool finished =
        std::ranges::none_of(books, [&](const Book& book) { return std::ranges::any_of(book.stickers, missing); });
    pagePrizeGb->SetActive(!finished);
    pageCompeteGb->SetActive(finished);
    if (!finished) return;
    // The coins burst only when a purchase has just completed the page, not when a finished page
    // is merely opened.
    if (std::exchange(justBought, false)) coinParticle->Play();
    // Buy passes true and TurnOnPage passes false, so looking at a finished page again does not
    // pay again.
    if (givePrize) AddTo(Stock::Coins, PagePrize(pageParent));
}

int QvStickers::PagePrize(Handle<Node> pageParent) const {
    for (const Book& book : books) {
        const auto page = std::ranges::find(book.pages, pageParent, &Page::page);
        if (page != book.pages.end()) return page->pagePrize;
    }
    // A node that is no book's page is worth nothing.
    return 0;
}

void QvStickers::TurnOnBook(int bookPage) {
    shelf->Hide();
    returnShelf->Show();
    for (int b = 0; b < std::ssize(books); ++b) books[b].book->SetActive(b == bookPage);
    // Books are reported counting from 1, so index 0 becomes "sticker_book_1_open".
    ReportClick(fmt::format("sticker_book_{}_open", bookPage + 1));
    activeBookIndex = bookPage;
    activePageIndex = 0;
    TurnOnPage(bookPage, 0);
}

void QvStickers::TurnOnPage(int bookIndex, int pageIndex) {
    // Both lookups are checked: a wrong index, or a book without pages, throws before anything on
    // screen changes.
    const std::vector<Page>& pages = books.at(bookIndex).pages;
    const Page& open = pages.at(pageIndex);
    pageNum->text = fmt::format("PAGE {}/{}", pageIndex + 1, pages.size());
    pagePrize->SetNumber(open.pagePrize);
    leftButton->SetActive(pageIndex > 0);
    // Of three pages, indices 0 and 1 show the right arrow and index 2 does not.
    rightButton->SetActive(pageIndex + 1 < std::ssize(pages));
    // A purchase that leaves its page unfinished keeps this mark set. Without the reset, turning
    // to a finished page would set off the coins.
    justBought = false;
    for (const Page& page : pages) page.page->SetActive(&page == &open);
    CheckIfPageFinished(open.page, false);
}

void QvStickers::NextPage() {
    if (activePageIndex + 1 < std::ssize(books[activeBookIndex].pages)) TurnOnPage(activeBookIndex, ++activePageIndex);
}

void QvStickers::PreviousPage() {
    if (activePageIndex > 0) TurnOnPage(activeBookIndex, --activePageIndex);
}

void QvStickers::ReturnToShelf() {
    shelf->Show();
    returnShelf->Hide();
    for (const Book& book : books) book.book->Hide();
}

void QvStickers::UnlockStickers() {
    TurnOnStickers();
    for (const Book& book : books) {
        for (int k = 0; k < std::ssize(book.stickers); ++k) {
            const Sticker& sticker = book.stickers[k];
            // With the turn at 2, stickers 0 and 1 show as bought, 2 shows its price and button,
            // and later ones show the lock. If the profile has a gap, as in true, false, true, the
            // turn is 1 and sticker 2 still shows as bought.
            const bool itsTurn = k == book.unlockedSticker;
            sticker.lockedImg->SetActive(!itsTurn && !sticker.isBought);
            sticker.priceText->node().SetActive(itsTurn);
            sticker.button->SetActive(itsTurn);
            sticker.button->Get<Button>()->interactable = itsTurn;
        }
    }
}

void QvStickers::TurnOnStickers() {
    for (const Book& book : books) {
        for (const Sticker& sticker : book.stickers) {
            sticker.sticker->SetActive(sticker.isBought);
            sticker.priceText->SetNumber(sticker.price);
        }
    }
}

void QvStickers::RestoreFromProfile() {
    std::vector<Books>& stored = QvGameResources::Instance->Record().BooksList;
    // The stored lists grow to match the books but are not cut down. Because of this, Buy can
    // index the record by book and position without checking.
    if (stored.size() < books.size()) stored.resize(books.size(), {.BookUnlocked = true, .StickersList = {}});
    for (std::size_t b = 0; b < books.size(); ++b) {
        Book& book = books[b];
        std::vector<bool>& bought = stored[b].StickersList;
        // The added flags are false, so stickers new to the profile start unbought.
        if (bought.size() < book.stickers.size()) bought.resize(book.stickers.size());
        for (std::size_t k = 0; k < book.stickers.size(); ++k) book.stickers[k].isBought = bought[k];
        book.unlockedSticker = FirstUnbought(book);
    }
}

void QvStickers::Buy(int bookIndex, int position) {
    QvGameResources& store = *QvGameResources::Instance;
    QvUIMainController& ui = *QvUIMainController::Instance;
    Book& book = books[bookIndex];
    Sticker& sticker = book.stickers[position];
    // Having exactly the price is enough. A refusal returns before any stars or flags change.
    if (store.Stars() < sticker.price) return ui.SendPopUpToggle("You don't have enough stars to get this sticker.");

    store.SetStars(store.Stars() - sticker.price);
    sticker.isBought = true;
    store.Record().BooksList[bookIndex].StickersList[position] = true;
    // Must follow the new flag and precede UnlockStickers, so that the redraw moves the button and
    // price to the next sticker.
    book.unlockedSticker = FirstUnbought(book);
    UnlockStickers();
    sticker.sticker->Parent()->Children().back()->Show();
    // Set before the page check, which uses it up to play the coins.
    justBought = true;
    CheckIfPageFinished(sticker.pageParent, true);
    // Comes after the page check so that the save also holds a prize just paid.
    XmlSaver::Save();
    ReportClick(fmt::format("sticker_{}_bought", position));
    ui.BlockClickFor(kSecondsBlockedAfterPurchase);
}

void QvStickerControl::OnEnable() {
    stickerAnimator = node().Get<Animator>();
    // The first enable finds false and leaves the animation to play; the exchange sets the mark,
    // so later enables stop the animator and switch it off.
    if (!std::exchange(animationDone, true)) return;
    stickerAnimator->Stop();
    stickerAnimator->SetEnabled(false);
}

}  // namespace sf
