/*
 * Plays levels that hold one gift and checks what the player receives, what is charged for it and
 * when the gift is gone for good. Catch fills the gift table, starts a level and shoots, which
 * leaves the test at the open gift window; the test then picks a button and lets the turn finish.
 * The Prefs key "gift0" marks a gift as taken and outlives the level, so a loop that takes the
 * gift again deletes the key first.
 */
#include <filesystem>

#include "bricks/special/Qv_Black_hole.h"
#include "drive/Scratch.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"
#include "playfield/boosters/BoosterFixture.h"
#include "playfield/gifts/QvGiftBrick.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

using Type = QvGiftManager::GiftTypes;

// The gift stands in the middle of the nine columns, where Shoot(0) reaches it.
constexpr const char* kGiftLevel = "balls 2\nfield\n40 . . . . . . . .\n. 20 . . gift . . . .";

class GiftTest : public BoosterFixture {
protected:
    // Ends with the window's buttons up.
    void Catch(Type type, const char* level = kGiftLevel) {
        // The second entry is the one handed out, so picking a neighbour by mistake would give a
        // key instead of the type under test.
        QvLevelTest::Instance->giftLevels = {{Type::Key, 1}, {type, 1}, {Type::Key, 2}};
        StartLevel(level);
        Shoot(0);
        // A failed ASSERT leaves only Catch; the calling test runs on.
        ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("gift.close"); }));
    }
    /// Leaves the player with 30 coins and the key.
    void BuyAKeyFor100Coins() {
        store().SetKeyAmount(0);
        store().SetCoins(130);
        Catch(Type::Key);
        game().Click("gift.buy");
        FinishTurn();
    }
    // Starts a new level to find out, which ends whatever was being played, so look at the old
    // field first.
    bool LevelStillHasItsGift() {
        StartLevel(kGiftLevel);
        return !grid().Objects<QvGiftBrick>().empty();
    }
};

TEST_F(GiftTest, EveryTypeGrantsWhatItSays) {
    for (const BoosterSlot& slot : BoosterSlot::All()) SetStock(slot.kind, 0);
    const auto amount = [] { return QvGiftManager::Instance->giftAmount; };
    // With the stock emptied beforehand, the units granted minus those left are the units the
    // effect used up: 1 for a booster that fired, 0 for one that is only armed.
    const auto spent = [&](BoosterKind kind) { return amount() - Stock(kind); };
    // The numbers follow from kGiftLevel. Decrease takes the 40 down to 20 as it moves to row 1,
    // PlusBall turns 2 balls into 17, and NewBalls turns them into 22. Coin starts from 100 coins
    // and pays 100, so the balance equals the amount granted. Key has to stay last: a player who
    // owns a key may be offered gift.key in place of gift.buy.
    const std::pair<Type, std::function<bool()>> gifts[] = {
        {Type::Decrease, [&] { return CountAt(1, 0) == 20 && spent(BoosterKind::Decrease) == 1; }},
        {Type::LastRow, [&] { return LiveBricks() == 1 && spent(BoosterKind::LastRow) == 1; }},
        {Type::ColumnBooster, [&] { return bar().canDestroyColumn && spent(BoosterKind::Column) == 0; }},
        {Type::PlusBall, [&] { return BallsAreHome(17) && spent(BoosterKind::PlusBalls) == 1; }},
        {Type::Coin, [&] { return store().Coins() == amount(); }},
        {Type::Mirror, [] { return shooter().mirror; }},
        {Type::Triple, [] { return shooter().tripleBallsPower; }},
        {Type::Strong, [] { return shooter().mainBall->name == "strongBall"; }},
        {Type::Bounce, [] { return shooter().mainBall->name == "bouncyBall"; }},
        {Type::BlackHole, [] { return grid().Objects<Qv_Black_hole>().size() == 1; }},
        {Type::NewBalls, [] { return BallsAreHome(22) && shooter().ballsText->text == "22"; }},
        {Type::FireBall, [] { return shooter().mainBall->name == "fireBall"; }},
        {Type::Key, [] { return store().KeyAmount() == 1; }},
    };
    store().SetKeyAmount(0);
    for (const auto& [type, granted] : gifts) {
        SCOPED_TRACE(static_cast<int>(type));
        store().SetCoins(100);
        Prefs::DeleteKey("gift0");
        Catch(type);
        game().Click("gift.buy");
        game().Wait(3.5);
        EXPECT_TRUE(granted());
        EXPECT_TRUE(Prefs::HasKey("gift0"));
    }
}

TEST_F(GiftTest, EachWayOfTakingChargesOnceAndTheGiftIsThenGone) {
    struct Way {
        std::string button;
        int levelReached, keys, coinsAfter, keysAfter;
    };
    // The price is 100 coins or one key: 500 becomes 400, or 2 keys become 1. The free case holds
    // 2 keys and 500 coins, and neither may change.
    for (const Way& way :
         {Way{"gift.buy", 42, 0, 400, 0}, Way{"gift.key", 44, 2, 500, 1}, Way{"gift.free", 43, 2, 500, 2}}) {
        SCOPED_TRACE(way.button);
        Prefs::DeleteKey("gift0");
        store().SetLevelReached(way.levelReached);
        store().SetKeyAmount(way.keys);
        store().SetCoins(500);
        Catch(Type::Mirror);
        for (const char* button : {"gift.buy", "gift.key", "gift.free"})
            EXPECT_EQ(game().CanTap(button), button == way.button);

        // The position is read while the button still exists. The second tap lands on the same
        // spot and must not charge again.
        const Vec2 centre = game().FindControl(way.button)->rect.Centre();
        game().TapAt(centre);
        game().TapAt(centre);
        FinishTurn();
        EXPECT_EQ(store().Coins(), way.coinsAfter);
        EXPECT_EQ(store().KeyAmount(), way.keysAfter);
        EXPECT_FALSE(LevelStillHasItsGift());
    }
    // Counted over all three rounds: only the purchase sends this event, and its double tap sends
    // it once.
    EXPECT_EQ(Services::Get().Events().CountOf("coin_gift_click"), 1);
}

TEST_F(GiftTest, AQuitKeepsBothTheGiftAndWhatWasPaidForIt) {
    BuyAKeyFor100Coins();
    // Too short for the settings to be written by themselves, so the quit has to save them.
    game().Wait(0.1);
    Relaunch();
    EXPECT_FALSE(LevelStillHasItsGift());
    EXPECT_EQ(store().KeyAmount(), 1);
    EXPECT_EQ(store().Coins(), 30);
}

TEST_F(GiftTest, APowerCutSoonAfterTakingKeepsTheGiftAndWhatWasPaidForIt) {
    BuyAKeyFor100Coins();
    // The settings reach the disk within a second.
    game().Wait(1.5);
    // The copy holds what was on the disk while the game still ran. Quit may write more, so the
    // copy is put back over its files before the next launch; without overwrite_existing, copying
    // onto them would fail.
    const ScratchFolder disk;
    std::filesystem::copy(DataDir(), disk.Path(), std::filesystem::copy_options::recursive);
    Quit();
    std::filesystem::copy(disk.Path(), DataDir(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Launch();
    OpenMenu();
    EXPECT_FALSE(LevelStillHasItsGift());
    EXPECT_EQ(store().KeyAmount(), 1);
    EXPECT_EQ(store().Coins(), 30);
}

TEST_F(GiftTest, TheRowsWaitForTheAnswerAndADeclinedGiftComesAgain) {
    Catch(Type::Mirror);
    game().Back();
    // Back has not answered the window: the 40 is still in row 0, and gift.close can still be
    // clicked.
    game().Wait(2);
    EXPECT_EQ(CountAt(0, 0), 40);
    game().Click("gift.close");
    FinishTurn();
    EXPECT_EQ(CountAt(1, 0), 40);
    EXPECT_FALSE(shooter().mirror);
    EXPECT_TRUE(LevelStillHasItsGift());
}

TEST_F(GiftTest, AnEffectStillPendingWhenItsLevelEndsNeverReachesTheNext) {
    // One ball breaks the lone 1 and wins; the 9 starts so low that the turn loses.
    const std::pair<const char*, FieldState> endings[] = {
        {"balls 1\nfield\n. . . . 1 . . . .\n. . . . gift . . . .", FieldState::Won},
        {"balls 1\nstart-row 7\nfield\n9 . . . gift . . . .", FieldState::Lost},
    };
    for (const auto& [level, ending] : endings) {
        store().SetKeyAmount(1);
        Catch(Type::NewBalls, level);
        game().Click("gift.key");
        EXPECT_EQ(FinishTurn(), ending);
        // Also starts the next level, with 2 balls. A late NewBalls effect would make them 22.
        EXPECT_TRUE(LevelStillHasItsGift());
        game().Wait(1);
        EXPECT_TRUE(BallsAreHome(2));
    }
}

}  // namespace
}  // namespace sf
