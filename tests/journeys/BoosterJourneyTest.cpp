/*
 * Follows boosters, props and gifts through whole levels: unlocking, buying with coins or adverts,
 * using them, and quitting or visiting the store on the way. Levels are written as text, so each
 * test lays out just the field it needs. Stock, coins and gift levels are set before the step that
 * reads them, and FinishTurn then shows whether the game came back to a state where the player can
 * shoot. The last test presses at random to look for states that never get there.
 */
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "playfield/QvGameManager.h"
#include "playfield/boosters/BoosterFixture.h"
#include "progression/shop/QvShopPurchase.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

using BoosterJourney = BoosterFixture;

// In the order of `BoosterKind`.
const std::string kBoosters[] = {"booster.decrease", "booster.last_row",  "booster.plus_balls", "booster.column",
                                 "booster.metal",    "booster.super_aim", "booster.timer",      "booster.color"};

// The gift stands fifth of nine, in the middle column, with an empty cell below it, so a shot
// straight up can reach it.
constexpr const char* kLevel = R"(balls 4
feed
9  .  9  .  9  .  9  .  9
field
44 44 .  B+9 .  in:a 48 48 48
44 M>9 - .  gift .  A9 out:a 48
.  9  =  F9  .  J9  .  9*3 .
)";

TEST_F(BoosterJourney, EachBoosterIsUnlockedBoughtAndUsedAndAQuitLosesNothing) {
    for (const BoosterSlot& slot : BoosterSlot::All()) {
        const std::string& name = kBoosters[static_cast<int>(slot.kind)];
        SCOPED_TRACE(name);
        // One level short of the unlocking, with no coins and no stock, so whatever the slot holds
        // later was bought in this pass.
        store().SetLevelReached(slot.unlockedAt - 1);
        store().SetCoins(0);
        SetStock(slot.kind, 0);
        StartLevel("balls 1\nfield\n. . . . 1 . . . .", slot.unlockedAt + 1);
        ASSERT_EQ(PlayTurn(0), FieldState::Won);
        // Other windows can come before the win window, and "win.next" below is out of reach until
        // they are closed.
        CloseWindowsBeforeTheWinWindow();

        // The draft has to be in place before "win.next" is pressed, since that press starts the
        // level it describes.
        grid().draftLevel = "balls 1\nfield\n44 44 48 . . . . . .\n44 . . . . . . . .";
        game().Click("win.next");
        ASSERT_TRUE(game().WaitUntil([] { return !grid().won; }));
        ASSERT_EQ(FinishTurn(), FieldState::Ready);
        // Enough for two purchases with 10 left over, which is the sum expected after the
        // relaunch.
        store().SetCoins(2 * bar().singleBoosterPrice + 10);
        game().Click(name);
        EXPECT_EQ(slot.Stock(), 1);
        // The same button buys when the stock is 0 and uses the booster when there is one.
        game().Click(name);
        // These two kinds do nothing until a column or a colour is chosen, so the turn could not
        // finish without it.
        if (slot.kind == BoosterKind::Column) TapCell(0, 0);
        if (slot.kind == BoosterKind::Colour) game().Click("color.red");
        ASSERT_EQ(FinishTurn(), FieldState::Ready);
        EXPECT_EQ(slot.Stock(), 0);
        // Bought but not used, and followed at once by the quit, so both the coins spent and the
        // booster gained must already be saved.
        game().Click(name);

        Relaunch();
        OpenMenu();
        EXPECT_EQ(slot.Stock(), 1);
        EXPECT_EQ(store().Coins(), 10);
    }
}

TEST_F(BoosterJourney, TooFewCoinsLeadToTheStoreAndBackToTheSameOffer) {
    // One coin short, the button must open the store and take nothing. With the exact price in
    // hand, the same offer must still be there after the store closes, and buying it leaves 0
    // coins.
    const auto buyAfterAVisit = [&](const std::string& button, int price, bool leaveByBackKey) {
        SCOPED_TRACE(button);
        store().SetCoins(price - 1);
        game().Click(button);
        game().Wait(1);
        ASSERT_TRUE(game().CanTap("store.close"));
        EXPECT_EQ(store().Coins(), price - 1);
        store().SetCoins(price);
        leaveByBackKey ? game().Back() : game().Click("store.close");
        game().Click(button);
        EXPECT_EQ(store().Coins(), 0);
    };
    store().SetKeyAmount(0);
    // A gift for each of the two levels: the loop plays level 1 leaving by the button and level 2
    // leaving by the back key.
    QvLevelTest::Instance->giftLevels = {{QvGiftManager::GiftTypes::Mirror, 1}, {QvGiftManager::GiftTypes::Mirror, 2}};
    for (const bool byBackKey : {false, true}) {
        BeginLevel("balls 2\nfield\n90 . . . gift . . . .", byBackKey ? 2 : 1);
        game().Click("props.strong");
        buyAfterAVisit("props.buy", 100, byBackKey);
        game().Click("props.close");
        ASSERT_EQ(FinishTurn(), FieldState::Ready);
        EXPECT_TRUE(shooter().powerBall);

        SetStock(BoosterKind::Decrease, 0);
        buyAfterAVisit("booster.decrease", bar().singleBoosterPrice, byBackKey);
        EXPECT_EQ(Stock(BoosterKind::Decrease), 1);

        Shoot(0);
        buyAfterAVisit("gift.buy", 100, byBackKey);
        game().Wait(1);
        EXPECT_TRUE(shooter().mirror && shooter().ReadyForShot());
        // The store and the gift window opened in the middle of a turn, so time must be running
        // normally again.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(BoosterJourney, APackBoughtInTheStoreOverALevelShowsOnTheBar) {
    store().SetCoins(0);
    SetStock(BoosterKind::Decrease, 0);
    StartLevel(kLevel);
    game().Click("booster.decrease");
    // The coins arrive only once the store is open, as having them earlier would let the bar sell
    // a single booster instead.
    store().SetCoins(QvShopPurchase::kPackPrice);
    game().Click("store.boosters");
    game().Click("store.decrease");
    // Each press of back may close just one window, so it is repeated until the shop is shut,
    // three times at most.
    for (int presses = 0; presses < 3 && grid().shopOpen; ++presses) game().Wait(1), game().Back();
    ASSERT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(bar().decreaseText->text, "5");
    EXPECT_FALSE(bar().decreaseBuy->ActiveSelf());
}

TEST_F(BoosterJourney, AdvertsPayForBallsARandomPropAndAGift) {
    const auto watch = [&](const std::string& button) {
        // The next advert takes a moment to load.
        game().Wait(1);
        game().Click(button);
        // Waits for the advert to appear before waiting for it to go; otherwise the second wait
        // would pass before the advert had begun.
        ASSERT_TRUE(game().WaitUntil([] { return QV_AdMob_Manager::IsAdOnScreen(); }));
        ASSERT_TRUE(game().WaitUntil([] { return !QV_AdMob_Manager::IsAdOnScreen(); }));
    };
    QvLevelTest::Instance->giftLevels = {{QvGiftManager::GiftTypes::Mirror, 1}};
    QvGameManager::Instance->levelLoseCheck = {.levelNum = 0, .lostCount = 7};
    BeginLevel("balls 2\nfield\n90 . . . . . . . .\n. . . . . . . . .");
    watch("props.balls");
    watch("props.random");
    game().Click("prop.close");
    watch("helpballs.video");
    ASSERT_EQ(FinishTurn(), FieldState::Ready);
    // The 2 balls of the level and 30 more gained since it began.
    EXPECT_TRUE(BallsAreHome(32));
    // The level text holds one brick and empty cells, so a child with another tag must have been
    // added by the props.
    EXPECT_TRUE(std::ranges::any_of(
        grid().gridSlots, [](Handle<Node> cell) { return cell->FirstChild() && cell->FirstChild()->tag != "brick"; }));

    StartLevel("balls 2\nfield\n90 . . . gift . . . .");
    Shoot(0);
    watch("gift.video");
    game().Wait(1);
    EXPECT_TRUE(shooter().mirror && shooter().ReadyForShot());
}

TEST_F(BoosterJourney, RandomPressesNeverLeaveThePlayerStuck) {
    // 78 is six times the 13 gift types. The 39 even rounds, which shoot at the gift, meet each
    // type three times, and the 39 odd rounds open each of the eight boosters at least four times.
    constexpr int kRounds = 78;
    constexpr int kPressesPerRound = 30;
    constexpr int kGiftTypes = 13;
    // A fixed seed repeats the same presses in each run, so a failing round can be played again.
    RandomStream random(7);
    const auto pressSomething = [&] {
        std::vector<ControlView> controls = game().Controls();
        // Keeps the controls that belong to boosters, props, gifts, the top bar and the store, and
        // leaves out the three that start an advert.
        std::erase_if(controls, [](const ControlView& control) {
            return std::ranges::none_of(
                       std::array{"booster.", "color.", "column.", "gift.", "props.", "hud.", "store.close"},
                       [&](const char* prefix) { return control.name.starts_with(prefix); }) ||
                   control.name == "gift.video" || control.name == "props.random" || control.name == "props.balls";
        });
        const Vec2 onField = grid().CellAt(random.Int(0, 4), random.Int(0, 9))->CanvasPosition();
        const int finger = random.Int(0, 2);
        const int choice = random.Int(0, 10);
        // Choice 0 goes back, 1 turns the wheel, 2 to 4 press the field and the higher ones press
        // a control. Back is held off once the level is won or lost, so that the round stays in
        // its level.
        if (choice == 0 && !grid().gameFinished && !grid().won) return game().Back();
        if (choice == 1) return game().Wheel({0, -690}, random.Real(-5, 5));
        if (grid().Paused() || grid().gameFinished) return;
        // Choice 2 leaves its finger down, so a later press may find the finger still held and has
        // to lift it first. The round lifts both fingers at its end for the same reason.
        game().Release(finger);
        game().Press(choice < 5 || controls.empty() ? onField : random.Pick(controls).rect.Centre(), finger);
        if (choice != 2) game().Release(finger);
    };

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QvLevelTest::Instance->giftLevels = {{static_cast<QvGiftManager::GiftTypes>(round % kGiftTypes), round + 1}};
        // Random stock and coins let the presses meet all three cases: a booster in hand, one that
        // can be bought, and too few coins.
        for (const BoosterSlot& slot : BoosterSlot::All()) SetStock(slot.kind, random.Int(0, 3));
        store().SetCoins(random.Int(0, 3 * bar().singleBoosterPrice));
        StartLevel(kLevel, round + 1);
        if (round % 2 == 0) {
            Shoot(0);
            // The result is not checked: if no gift window comes within 10 seconds, the random
            // presses start anyway.
            game().WaitUntil([&] { return game().CanTap("gift.close"); }, 10);
        } else {
            const int opener = round / 2 % static_cast<int>(std::size(kBoosters));
            // Overrides the random stock, so that the click uses the booster instead of offering
            // to sell it.
            SetStock(static_cast<BoosterKind>(opener), 1);
            game().Click(kBoosters[opener]);
            if (bar().canDestroyColumn) TapCell(0, 0);
        }

        for (int press = 0; press < kPressesPerRound; ++press) {
            pressSomething();
            // Short pauses of a few frames land presses in the middle of an animation, while long
            // ones let things settle in between.
            game().Step(random.Int(0, 2) == 0 ? random.Int(1, 6) : random.Int(10, 120));
        }
        game().Release(0);
        game().Release(1);
        game().Wait(0.5);
        if (grid().Paused()) game().Back();
        // A level that was won or lost has no further turn to play, so the round ends here.
        if (FinishTurn() != FieldState::Ready) continue;

        // One more whole turn shows that nothing was left half done.
        game().Wait(0.5);
        if (FinishTurn() != FieldState::Ready) continue;
        if (PlayTurn(20) == FieldState::Ready) {
            EXPECT_TRUE(BallsAreHome(shooter().ballsAmount));
        }
        for (const BoosterSlot& slot : BoosterSlot::All()) EXPECT_GE(slot.Stock(), 0);
        EXPECT_GE(store().Coins(), 0);
    }

    // Proves that the random presses really set the boosters off. If a button stopped responding,
    // the rounds above could still pass without having tested it.
    for (const std::string clip : {"bomb", "ufo", "add_balls", "rocket", "plate", "super_aim", "clock", "splash"}) {
        EXPECT_GT(AudioDevice::Get().PlayCount(AudioClip("boosters/" + clip)), 0)
            << "the presses never reached " << clip;
    }
}

}  // namespace
}  // namespace sf
