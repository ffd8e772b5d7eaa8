/*
 * Builds the sticker album: a shelf with two covers, the books behind them and the controls for
 * turning pages. `BuildStickers` reads the tuning file, and for each book `AddBook` makes the
 * pages and stickers before `AddCover` puts a cover on the shelf. A book's index ties the two
 * together: the cover opens the book by it and looks up the bought stickers in `album.books` for
 * its progress bar. `QvStickers`, which sits on the window's panel, receives all the handles and
 * the clicks.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/QvGameResources.h"
#include "progression/stickers/QvStickers.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"

namespace sf {
namespace {

// `AddBook` sets the stickers out in two columns and two rows, so another number needs another
// layout.
constexpr int kStickersPerPage = 4;
constexpr int kBooksOnShelf = 2;
constexpr Vec2 kPageAt{0, 60};
constexpr Vec2 kPageSize{840, 860};
/// Leaves only the outline of a sticker that is not yet bought.
constexpr Rgba kSilhouette{0, 0, 0, 0.16f};

// The name serves as picture file and as part of the button's control name, so two stickers of one
// name would share both. The slot holds a faint silhouette and a lock, then the sticker in full
// colour and the price button.
QvStickers::Sticker AddSticker(Node& page, QvStickers& album, Vec2 at, const Data& data) {
    const std::string name = data["name"].Text();
    const int price = data["price"].IntIn(1, kLargestAmount);
    const Sprite picture = "stickers/" + name;
    Node& slot = kit::AddImage(page, "stickers/slot", at, {376, 376}).node();
    kit::AddIcon(slot, picture, {}, 300).colour = kSilhouette;
    Node& locked = kit::AddIcon(slot, "icons/lock", {}, 96).node();

    Node& sticker = kit::AddIcon(slot, picture, {}, 350).node();
    sticker.Add<Animator>("progression/sticker");
    sticker.Add<QvStickerControl>();
    kit::SlabButton& buy = kit::AddPriceButton(slot, "stickers." + name, price,
                                               {.at = {0, -115}, .size = {260, 108}, .icon = "icons/star"});
    // The handle tells `BuySticker` which sticker was meant, so no index has to be kept in step.
    buy.OnClick(album, &QvStickers::BuySticker, Handle(sticker));

    // Comes last: it is what a purchase shows.
    Node& flourish = kit::AddParticles(slot, kit::Twinkle({300, 300})).node();
    flourish.Hide();
    // The flourish may be shown again later, for instance along with its page, but the sound
    // belongs to the first time. `played` lives inside the callback: `std::exchange` gives back
    // false once and true from then on.
    WhenShown(flourish, [played = false]() mutable {
        if (!std::exchange(played, true)) QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::giftOpen);
    });
    // `isBought` is not set here and keeps its default. The names have to stay in the order in
    // which `Sticker` declares its fields.
    return {.sticker = sticker,
            .button = buy.node(),
            .lockedImg = locked,
            .price = price,
            .priceText = buy.label,
            .pageParent = page};
}

QvStickers::Book AddBook(Node& panel, QvStickers& album, const Data& data) {
    QvStickers::Book book;
    book.book = panel.AddChild("book");
    kit::AddLabel(*book.book, data["name"].Text(), {.at = {-10, 560}, .size = 54, .box = {400, 80}});
    for (const Data& pageData : ItemsOf(data["pages"])) {
        Node& page = kit::AddImage(*book.book, "stickers/page", kPageAt, kPageSize).node();
        // All pages start hidden and lie in the same place, so one at a time is meant to show.
        page.Hide();
        // A prize of 0 is allowed.
        book.pages.push_back({page, pageData["prize"].IntIn(0, kLargestAmount)});
        const Data stickers = pageData["stickers"];
        // The loop below reads four entries whatever the list holds, so the size is checked first.
        if (stickers.Size() != kStickersPerPage) stickers.Reject("must hold four stickers");
        for (int i = 0; i < kStickersPerPage; ++i) {
            // The remainder picks the column and the division the row: sticker 3 is in column 1 of
            // row 1.
            const Vec2 at{kit::Spread(i % 2, 2, 396), 6 - kit::Spread(i / 2, 2, 400)};
            // The stickers of all pages go into one list, four after four, so sticker 2 of page 1
            // is at 4 + 2 = 6. `pageParent` tells which page it is on.
            book.stickers.push_back(AddSticker(page, album, at, stickers[i]));
        }
    }
    return book;
}

void AddCover(Node& shelf, QvStickers& album, int index, const Data& data) {
    const float x = kit::Spread(index, kBooksOnShelf, 410);
    // Control names count from 1 while the album counts from 0: index 0 is "stickers.book1".
    kit::SlabButton& cover = kit::AddBareButton(shelf, fmt::format("stickers.book{}", index + 1), {x, 150}, {370, 498});
    cover.OnClick(album, &QvStickers::TurnOnBook, index);
    Node& face = *cover.face;
    kit::AddImage(face, "stickers/" + data["cover"].Text(), {}, face.size);
    // The first sticker of the first page decorates the cover. `AddBook` has read the same data by
    // now and asked for at least one page and four stickers, which these indices need.
    kit::Sway(kit::AddIcon(face, "stickers/" + data["pages"][0]["stickers"][0]["name"].Text(), {30, 85}, 220).node(),
              4);
    kit::AddLabel(face, data["name"].Text(), {.at = {30, -90}, .size = 48, .box = {200, 120}, .wrap = true});

    const kit::ProgressBar bar = kit::AddProgressBar(shelf, {x, -230}, {340, 56});
    // Keeps the index and not a reference to the book, because `album.books` still grows after the
    // first cover is made, and growing may move its elements.
    WhileShown(bar.node, [bar, &album, index] {
        const std::vector<QvStickers::Sticker>& stickers = album.books[index].stickers;
        const auto bought = std::ranges::count(stickers, true, &QvStickers::Sticker::isBought);
        // With 3 of 8 bought the bar fills to 0.375 and the label reads "3/8". Without the casts
        // the division would drop the fraction and give 0 until the book is full. The divisor is
        // at least 4, as a book has one page or more.
        bar.fill.fillAmount = static_cast<float>(bought) / static_cast<float>(stickers.size());
        bar.label.text = fmt::format("{}/{}", bought, stickers.size());
    });
}

/// Everything that goes with an open book; it shows and hides with the way back to the shelf.
Node& AddPageControls(const Window& window, QvStickers& album) {
    Node& controls = window.panel.AddChild("controls");
    // Works for handlers of `QvStickers` that take no arguments, as the three below do.
    const auto addButton = [&](std::string_view name, Sprite icon, Vec2 at, void (QvStickers::*action)()) -> Node& {
        return kit::AddIconButton(controls, window.ControlName(name), icon, at, Colour::Blue)
            .OnClick(album, action)
            .node();
    };
    addButton("shelf", "icons/arrow_left", {-360, 560}, &QvStickers::ReturnToShelf);
    album.leftButton = addButton("previous", "icons/arrow_left", {-360, -450}, &QvStickers::PreviousPage);
    album.rightButton = addButton("next", "icons/arrow_right", {360, -450}, &QvStickers::NextPage);
    album.pageNum = kit::AddLabel(controls, "", {.at = {0, -445}, .size = 52});

    Node& well = kit::AddWell(controls, {0, -595}, {840, 130});
    album.pagePrizeGb = well.AddChild("prize");
    kit::AddLabel(*album.pagePrizeGb, "Fill this page to win", {.at = {-120, 0}, .size = 42});
    album.pagePrize = kit::AddAmount(*album.pagePrizeGb, "icons/coin", "", {220, 0}, 54, kit::kGold).label;
    // Lies in the same well as the prize, so the two are to be shown in turn.
    album.pageCompeteGb = kit::AddAmount(well, "icons/check", "Page complete!", {}, 50, kit::Light(Colour::Green)).node;
    album.coinParticle = kit::AddParticles(controls, kit::Fountain("icons/coin", 30), {0, -300});
    return controls;
}

}  // namespace

void BuildStickers(MenuSlots& menu) {
    AddMapButton(menu, MapSlot::Stickers, "map.stickers", "menu_icons/album", "Stickers")
        .button.OnClick(menu.ui, &QvUIMainController::ToggleStickers);
    const Window window = kit::AddWindow(menu.windows, "stickers", {940, 1420}, {.title = "Stickers"});
    menu.ui.stickerWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::ToggleStickers);
    auto& album = window.panel.Add<QvStickers>();

    Label& stars = kit::AddCounter(window, "icons/star", {320, 560}, 200).label;
    // Read anew in every frame, so the counter follows a purchase without being told of it.
    WhileShown(window.panel, [&stars] { stars.SetNumber(QvGameResources::Instance->Stars()); });

    Node& shelf = window.panel.AddChild("shelf");
    album.shelf = shelf;
    kit::AddLabel(shelf, "Pick a book", {.at = {-10, 560}, .size = 54});
    kit::AddWell(shelf, {0, 80}, {860, 790});
    kit::AddImage(shelf, "stickers/shelf", {0, -105}, {830, 93});
    kit::AddParagraph(shelf, "Swap the stars that you win for stickers. Every full page pays a prize in coins!",
                      {110, -490}, {560, 220}, 42);
    kit::Bob(kit::AddIcon(shelf, "store/coin_pile", {-300, -490}, 210).node(), 6);

    const Data books = Data::Load("tuning/stickers")["books"];
    // Checked before the loop, which reads exactly this many entries.
    if (books.Size() != kBooksOnShelf) books.Reject("must hold two books");
    for (int i = 0; i < kBooksOnShelf; ++i) {
        // Has to come before the cover, whose callback looks up `album.books[i]`.
        album.books.push_back(AddBook(window, album, books[i]));
        AddCover(shelf, album, i, books[i]);
    }
    // The album gets the parent of all the controls, so hiding this one node takes the page
    // buttons, the number and the prize with it.
    album.returnShelf = AddPageControls(window, album);
}

}  // namespace sf
