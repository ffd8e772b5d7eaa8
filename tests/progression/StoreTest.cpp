/*
 * Plays the shop and the sticker books by tapping their buttons in the running game, then compares
 * coins, stars, skins and reported events. Starting wealth and skins go into player before
 * LaunchToMenu, and ComeBackAfter starts the game again so that later checks see what was saved.
 * The profile keeps the coins in its Hearts field.
 */
#include "drive/field/FieldPlay.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/QvBooster.h"
#include "progression/ProgressionTest.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/shop/QvBallChooser.h"
#include "progression/stickers/QvStickers.h"

namespace sf {
namespace {

class Shopping : public ProgressionTest {
protected:
    void OpenStore(std::string_view page) {
        Click("tab.store");
        Click(page);
    }

    void Dismiss(std::string_view message) {
        EXPECT_TRUE(game().Shows(message)) << message;
        game().Back();
        game().Wait(0.3);
    }

    // Looks at the node's own image first and then searches its children depth first, so the skin
    // may sit on any node below the ball.
    static bool Wears(const Node& ball, Sprite skin) {
        const Handle<Image> image = ball.Get<Image>();
        if (image && image->sprite == skin) return true;
        return std::ranges::any_of(ball.Children(), [skin](Handle<Node> child) { return Wears(*child, skin); });
    }
};

TEST_F(Shopping, EachPackCostsItsPriceToTheCoin) {
    LaunchToMenu();
    OpenStore("store.boosters");
    // Each button is paired with a pointer to the count it raises, so one loop body can read all
    // four through saved.BoosetersAmt.*count.
    const std::pair<const char*, int BoostersAmount::*> packs[] = {
        {"store.decrease", &BoostersAmount::DecreaseBooster},
        {"store.last_row", &BoostersAmount::LastRowBooster},
        {"store.plus_balls", &BoostersAmount::PlusBallBooster},
        {"store.column", &BoostersAmount::ColumnBooster}};
    for (const auto& [button, count] : packs) {
        // With 449 coins the purchase must be refused and with 450 it must leave exactly 0, which
        // pins the price from both sides. Coins are set anew for each pack, so no round depends on
        // the one before.
        store().SetCoins(449);
        Click(button);
        Dismiss("You do not have enough coins");
        store().SetCoins(450);
        Click(button);
        Dismiss("Purchase complete");
        const Profile saved = Saved();
        EXPECT_EQ(std::tuple(saved.Hearts, *saved.BoosetersAmt.*count), std::tuple(0, 7)) << button;
    }
}

TEST_F(Shopping, ASkinIsBoughtThenUsedAndDressesEveryBallAfterARestart) {
    // The purse holds exactly the price of the ice skin, so that purchase leaves 0 coins and the
    // next one has to be refused.
    player.Hearts = Data::Load("tuning/store")["skinPrices"]["ice"].Int();
    LaunchToMenu();
    OpenStore("store.skins");
    Click("store.buy_ice");
    Dismiss("Purchase complete");
    Click("store.buy_bat");
    Dismiss("You do not have enough coins");
    EXPECT_EQ(Reported("coin_skin_ice_click"), 1);
    // Buying alone must not change the active skin; that takes the separate tap on the use button.
    EXPECT_EQ(QvBallChooser::ActiveSkin(), QvBallChooser::BallSkins::main);
    Click("store.use_ice");
    EXPECT_TRUE(Wears(*QvMainScript::Instance->mainBall, "skins/ice"));

    ComeBackAfter(0);
    EXPECT_EQ(std::tuple(store().Coins(), store().SkinInUse()), std::tuple(0, 9));
    StartRegularLevel(game(), 6);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    EXPECT_TRUE(Wears(*QvMainScript::Instance->mainBall, "skins/ice"));
    EXPECT_TRUE(Wears(QvMainScript::Instance->ballsDepositeHolder->Child(0), "skins/ice"));
}

// A save may say that nobody owns the classic ball; the shop must not offer it for sale.
TEST_F(Shopping, TheClassicBallIsOwnedWhateverTheSaveSays) {
    player.BallSkinsList.assign(12, {false, false});
    LaunchToMenu();
    OpenStore("store.skins");
    EXPECT_FALSE(game().CanTap("store.buy_main"));
    EXPECT_TRUE(game().CanTap("store.buy_ice"));
}

TEST_F(Shopping, OverALevelPacksReachTheBarButSkinsStay) {
    player.Hearts = 450;
    // All twelve skins are marked as owned, so the refusal below comes from the running level and
    // not from a missing purchase.
    player.BallSkinsList.assign(12, {true, false});
    LaunchToMenu();
    StartRegularLevel(game(), 6);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    QvGrid::Instance->ShopSettings();
    Click("store.skins");
    Click("store.use_fluff");
    Dismiss("You can't switch skins during gameplay.");
    EXPECT_EQ(store().SkinInUse(), 0);
    Click("store.boosters");
    Click("store.column");
    EXPECT_EQ(QvBooster::Instance->columnDestroyText->text, "7");
}

TEST_F(Shopping, EndlessLivesCostTheirPriceAndOutlastARestart) {
    // One purchase leaves the price minus one, too little for a second, so the coin check below
    // also proves a single charge.
    player.Hearts = 2 * QvLifeManager::kInfinitePrice - 1;
    LaunchToMenu();
    OpenStore("store.infinite");
    if (ui().shopPopUpOpen) game().Back();
    Click("store.infinite");
    ComeBackAfter(2 * kHour);
    EXPECT_EQ(store().Coins(), QvLifeManager::kInfinitePrice - 1);
    EXPECT_TRUE(QvLifeManager::Instance->isInfinite);
}

TEST_F(Shopping, TheSocialPageOpensEveryTimeAndPaysOnce) {
    LaunchToMenu();
    for (int run = 0; run < 2; ++run) {
        OpenStore("store.like");
        Click("store.like");
        // OpenStore taps store.like once and the line above taps it again, so each run opens the
        // page twice. The list starts empty after a restart, while the coins stay at 90 in the
        // second run because the reward is paid once.
        EXPECT_EQ(Services::Get().OpenedPages(), std::vector(2, Services::Get().Config().socialPage));
        ComeBackAfter(0);
        EXPECT_EQ(store().Coins(), 90);
    }
}

using Stickers = Shopping;

TEST_F(Stickers, ComeBackAfterARestartWithATurnForEachBook) {
    // The stars cover just the first sticker of each book, so after the rocket and the cherries
    // nothing is left for the strawberry.
    for (const Data& book : Data::Load("tuning/stickers")["books"].Items()) {
        player.Stars += book["pages"][0]["stickers"][0]["price"].Int();
    }
    LaunchToMenu();
    Click("map.stickers");
    Click("stickers.book1");
    EXPECT_FALSE(game().CanTap("stickers.earth"));
    Click("stickers.rocket");
    Click("stickers.shelf");
    Click("stickers.book2");
    Click("stickers.cherries");
    Click("stickers.strawberry");
    Dismiss("You don't have enough stars");
    EXPECT_EQ(Reported("sticker_book_1_open_click") + Reported("sticker_book_2_open_click"), 2);
    EXPECT_EQ(Reported("sticker_0_bought_click"), 2);
    EXPECT_EQ(Reported("sticker_1_bought_click"), 0);

    ComeBackAfter(0);
    EXPECT_EQ(store().Stars(), 0);
    Click("map.stickers");
    Click("stickers.book1");
    EXPECT_FALSE(game().CanTap("stickers.rocket"));
    EXPECT_TRUE(game().CanTap("stickers.earth"));
    // A single step back from inside a book must close the stickers altogether.
    game().Back();
    EXPECT_FALSE(ui().stickersOpen);
}

TEST_F(Stickers, TheGamesStarsFillBothBooksAndEachPagePaysOnce) {
    player.Stars = 3 * 130;
    LaunchToMenu();
    Click("map.stickers");
    int prizes = 0;
    int number = 0;
    for (const Data& book : Data::Load("tuning/stickers")["books"].Items()) {
        Click(fmt::format("stickers.book{}", ++number));
        for (const Data& page : book["pages"].Items()) {
            for (const Data& sticker : page["stickers"].Items()) Click("stickers." + sticker["name"].Text());
            prizes += page["prize"].Int();
            game().Wait(1.1);
            // The last page offers no next button, so the loop ends there with PAGE 3/3 still
            // showing.
            if (game().CanTap("stickers.next")) Click("stickers.next");
        }
        EXPECT_TRUE(game().Shows("PAGE 3/3"));
        Click("stickers.previous");
        EXPECT_TRUE(game().Shows("Page complete!"));
        Click("stickers.shelf");
    }
    // Buys an owned sticker again, bypassing the buttons: the coins must still equal the sum of
    // the page prizes, and the event count must stay at one per book.
    QvStickers::Instance->BuySticker(QvStickers::Instance->books[0].stickers.back().sticker);
    EXPECT_EQ(store().Coins(), prizes);
    // Stickers are counted through the whole book, not page by page.
    EXPECT_EQ(Reported("sticker_11_bought_click"), 2);
}

}  // namespace
}  // namespace sf
