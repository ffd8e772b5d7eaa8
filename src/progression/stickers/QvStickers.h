#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Label;
class ParticleEffect;

/// The sticker books: stickers are bought in order for stars, and a full page pays coins.
class QvStickers : public Component {
public:
    struct Sticker {
        /// The stuck-in picture. The last of its siblings shows when it is bought.
        Handle<Node> sticker;
        Handle<Node> button;
        Handle<Node> lockedImg;
        int price = 0;
        bool isBought = false;
        Handle<Label> priceText;
        Handle<Node> pageParent;
    };

    struct Page {
        Handle<Node> page;
        int pagePrize = 0;
    };

    struct Book {
        Handle<Node> book;
        std::vector<Sticker> stickers;
        std::vector<Page> pages;
        /// The position of the sticker whose turn it is; the number of stickers once the book is full.
        int unlockedSticker = 0;
    };

    static inline Handle<QvStickers> Instance;

    std::vector<Book> books;
    int activeBookIndex = 0;
    int activePageIndex = 0;
    Handle<Label> pageNum;
    Handle<Label> pagePrize;
    /// The open page's prize is still to win, or won.
    Handle<Node> pagePrizeGb;
    Handle<Node> pageCompeteGb;
    Handle<Node> leftButton;
    Handle<Node> rightButton;
    Handle<Node> returnShelf;
    Handle<Node> shelf;
    Handle<ParticleEffect> coinParticle;
    bool justBought = false;

    void OnCreate() override;
    void OnEnable() override;

    void BuySticker(Handle<Node> stickerGb);
    void CheckIfPageFinished(Handle<Node> pageParent, bool givePrize);
    int PagePrize(Handle<Node> pageParent) const;

    void TurnOnBook(int bookPage);
    void TurnOnPage(int bookIndex, int pageIndex);
    void NextPage();
    void PreviousPage();
    void ReturnToShelf();

    /// Shows each sticker as bought, next in turn or locked.
    void UnlockStickers();
    void TurnOnStickers();

private:
    void RestoreFromProfile();
    void Buy(int bookIndex, int position);
};

/// Lets a sticker's animation play only the first time that it shows in a run.
class QvStickerControl : public Component {
public:
    bool animationDone = false;
    Handle<Animator> stickerAnimator;

    void OnEnable() override;
};

}  // namespace sf
