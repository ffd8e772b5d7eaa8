/*
 * Uses the boosters in played levels and checks what they do to the field and when they are taken
 * from the stock. The fixture starts each test at the map with all of them unlocked. Use taps one
 * and waits for the player's turn, while tests about timing hold the aim, tap and step frames
 * themselves. Where a test does not set the stock, it counts from two of a kind, so a sum of 4
 * over two kinds means that nothing was spent.
 */
#include <set>

#include "bricks/QvBrick.h"
#include "bricks/QvMetalBrick.h"
#include "platform/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGameManager.h"
#include "playfield/boosters/BoosterFixture.h"
#include "playfield/boosters/QvBoosterAnimation.h"
#include "playfield/items/QvLaser.h"
#include "playfield/props/QvLevelSetter.h"
#include "playfield/props/TimedPropOffer.h"
#include "profile/forms/ProfileForms.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

using BoosterTest = BoosterFixture;
using Counts = std::vector<int>;

// The 99 in column 0 is out of the way of a straight shot, so the level goes on after it.
constexpr const char* kOneToughBrick = "balls 1\nfield\n99 . . . . . . . .";

TEST_F(BoosterTest, EachUnlocksAtItsLevelAndNotBefore) {
    // The numbers are levels reached: the booster must be disabled one below its number and
    // enabled at it.
    const std::pair<const char*, int> unlocks[] = {{"decrease", 0}, {"last_row", 2}, {"plus_balls", 5},
                                                   {"column", 8},   {"metal", 18},   {"super_aim", 33},
                                                   {"timer", 48},   {"color", 98}};
    for (const auto& [name, levelReached] : unlocks) {
        for (const int progress : {levelReached - 1, levelReached}) {
            store().SetLevelReached(progress);
            StartLevel(kOneToughBrick);
            game().Reveal(std::string("booster.") + name);
            EXPECT_EQ(game().FindControl(std::string("booster.") + name)->enabled, progress == levelReached) << name;
        }
    }
}

TEST_F(BoosterTest, WhileThePlayerAimsTheStrikesWaitAndTheOthersAct) {
    const std::set<BoosterKind> actWhileAiming{BoosterKind::Metal, BoosterKind::SuperAim, BoosterKind::Timer,
                                               BoosterKind::Colour};
    for (const BoosterSlot& slot : BoosterSlot::All()) {
        SCOPED_TRACE(static_cast<int>(slot.kind));
        // With none in stock and coins for just one, a press buys one even under a held aim.
        // Decrease alone stays at 0 here.
        SetStock(slot.kind, 0);
        store().SetCoins(bar().singleBoosterPrice);
        StartLevel(kOneToughBrick);
        HoldAim(game(), 0);
        (bar().*slot.press)();
        EXPECT_EQ(slot.Stock(), slot.kind == BoosterKind::Decrease ? 0 : 1);

        SetStock(slot.kind, 1);
        (bar().*slot.press)();
        EXPECT_FALSE(bar().canDestroyColumn);
        // Running or already spent both count as having acted, since Colour opens its panel before
        // it is spent. The strikes must show neither.
        EXPECT_EQ(bar().animRunning || slot.Stock() == 0, actWhileAiming.contains(slot.kind));
        if (slot.kind == BoosterKind::Colour) game().Click("color.close");
        game().Release();
        EXPECT_EQ(FinishTurn(), FieldState::Ready);
    }
}

// A booster that ends under an aim hands the shot back to that aim: the rocket waits for the next turn.
TEST_F(BoosterTest, NoVolleyFliesUnderTheRocketsShade) {
    // The first finger keeps holding the aim, so the other taps have to come from a second one.
    constexpr int kSecondFinger = 1;
    const auto tapWithSecondFinger = [&](const std::string& name) {
        ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap(name); }, 5)) << name;
        game().Press(game().FindControl(name)->rect.Centre(), kSecondFinger);
        game().Release(kSecondFinger);
    };
    for (const std::string booster : {"metal", "timer", "color"}) {
        SCOPED_TRACE(booster);
        StartLevel("balls 3\nfield\n40 40 40 40 5 40 40 40 40\n. . . . . . . . .\n. . . . . . . . .");
        game().Reveal("booster." + booster);
        HoldAim(game(), 10);
        tapWithSecondFinger("booster." + booster);
        if (booster == "color") tapWithSecondFinger("color.red");
        ASSERT_TRUE(game().WaitUntil([] { return !bar().animRunning; }, 10));
        // The booster has ended but the aim is still held, so this tap must neither raise the
        // shade nor be kept for later. The stock of 2 after the turn confirms it.
        tapWithSecondFinger("booster.column");
        game().Step();
        EXPECT_FALSE(bar().boosterShade->ActiveSelf());

        game().Release();
        ASSERT_TRUE(game().WaitUntil([] { return shooter().isShooting; }, 1));
        EXPECT_FALSE(bar().boosterShade->ActiveSelf());
        EXPECT_EQ(FinishTurn(), FieldState::Ready);
        EXPECT_EQ(Stock(BoosterKind::Column), 2);
        game().Click("booster.column");
        EXPECT_TRUE(bar().canDestroyColumn) << "the rocket serves the next turn";
        game().Click("column.close");
    }
}

// Blocks laid while a turn ends go with the bottom row before any volley, and a finished field is never played.
TEST_F(BoosterTest, BlocksAndTheRiseAreNotSpentWhenTheyCouldServeNothing) {
    StartLevel("balls 1\nfeed\n5 . . . . . . . .\nfield\n5 . . . . . . . .");
    Shoot(0);
    // Stops in the short time after the volley when the turn is being resolved. The direct call
    // then makes the request in that very state.
    ASSERT_TRUE(game().WaitUntil([] { return grid().TurnResolving(); }));
    bar().MetalBooster();
    EXPECT_FALSE(bar().metalBooster);
    ASSERT_EQ(FinishTurn(), FieldState::Ready);

    StartLevel("balls 1\nfield\n5 . . . . . . . .");
    ASSERT_EQ(Use("last_row"), FieldState::Won);
    bar().MetalBooster();
    bar().TimerBooster();
    EXPECT_FALSE(bar().animRunning || bar().metalBooster);
    // Two of each are left, so the refused calls in both levels cost nothing.
    EXPECT_EQ(Stock(BoosterKind::Metal) + Stock(BoosterKind::Timer), 4);
}

// The level waits under the store at whatever moment of its start the player runs short, and goes on after it.
TEST_F(BoosterTest, TooFewCoinsOpenTheStoreAlsoWhileTheLevelStarts) {
    // Each entry is a way through the windows before the level and sends its start through
    // different steps. The loop calls BeginLevel, as these windows are still open after it.
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"plain", [&] { game().Click("props.close"); }},
        {"bought prop",
         [&] {
             // The prop takes all the coins given here, so the player is short again when the
             // booster is tapped.
             store().SetCoins(QvLevelSetter::kPropPrice);
             game().Click("props.strong");
             game().Click("props.buy");
             game().Click("props.close");
         }},
        {"prop from an advert",
         [&] {
             QvLevelSetter::Instance->SetRandomPropWindow(QvLevel::brickTypes::Toxic);
             game().Click("prop.close");
         }},
        {"timed props",
         [&] {
             TimedPropOffer::All()[0].AddHours(1);
             game().Click("props.close");
         }},
        {"help offered",
         [&] {
             QvGameManager::Instance->levelLoseCheck = {.levelNum = 0, .lostCount = 7};
             game().Click("props.close");
         }},
    };
    SetStock(BoosterKind::LastRow, 0);
    for (const auto& [start, leaveProps] : starts) {
        int storeVisits = 0;
        // Taps after 0 frames, then after 1, 2 and so on, each time in a newly begun level, until
        // the start is over before the tap could come.
        for (int frames = 0;; ++frames) {
            SCOPED_TRACE(testing::Message() << start << ", frame " << frames);

            store().SetCoins(0);
            BeginLevel("balls 1\nfield\n99 99 99 99 99 99 99 99 99");
            leaveProps();
            // The offer of help waits for an answer: the player declines it as soon as it can be tapped.
            for (int frame = 0; frame < frames; ++frame) {
                game().CanTap("helpballs.close") ? game().Tap("helpballs.close") : game().Step();
            }
            if (!QvUIMainController::Instance->preLevelRunning) break;
            // The bar cannot be reached at every moment of the start, so such a frame is passed
            // over and the next one tried.
            if (!game().CanTap("booster.last_row")) continue;

            game().Tap("booster.last_row");
            // A window or the start sign can rise between press and release, and take the tap.
            if (!grid().shopOpen) continue;
            ++storeVisits;
            game().Wait(2);
            // Preparing at a time scale of 0 means that the start is halted midway. Once the store
            // closes it must run to its end by itself.
            EXPECT_EQ(CurrentFieldState(), FieldState::Preparing);
            EXPECT_EQ(Time::Scale(), 0);
            game().Click("store.close");
            ASSERT_EQ(FinishTurn(), FieldState::Ready);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_EQ(PlayTurn(0), FieldState::Ready);
            EXPECT_EQ(Stock(BoosterKind::LastRow), 0);
            TimedPropOffer::All()[0].Deactivate();
        }
        // Without a single visit the loop would have passed and tested nothing.
        EXPECT_GT(storeVisits, 0) << start;
    }
}

TEST_F(BoosterTest, TheBombHalvesEveryBrickAndKeepsOtherBoostersWaiting) {
    StartLevel("balls 1\nfield\n1 9 10 M>7 G7 . . . .");
    game().Click("booster.decrease");
    // Tapped right after the bomb, before FinishTurn has let it end. The stock of 2 below shows
    // that the tap had no effect.
    game().Tap("booster.last_row");
    FinishTurn();
    // Squares and gas round up, 9 to 5 and 7 to 4, so the 1 stays at 1 and does not die. The
    // monster's 7 comes out as 3.
    EXPECT_EQ(RowCounts(0), (Counts{1, 5, 5, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(Stock(BoosterKind::Decrease), 1);
    EXPECT_EQ(Stock(BoosterKind::LastRow), 2);
}

TEST_F(BoosterTest, TheSaucerTakesTheLowestRowAndTheRocketTheTappedColumn) {
    StartLevel("balls 1\nfield\n5 6 7 . . . . . .\n5 8 = . . . . . .\n5*9 . A30 . . . . . 40");
    Use("last_row");
    // The parentheses matter: Counts(9) is nine zeros, while Counts{9} would be a single 9.
    EXPECT_EQ(RowCounts(2), Counts(9));
    EXPECT_EQ(LiveBricks(), 5);

    game().Click("booster.column");
    // This is the right half of the double 8, which begins in column 1. That column is struck, so
    // the 6 above goes with the 8, while the 7 above the tapped cell stays. Of five bricks three
    // are left.
    TapCell(1, 2);
    ASSERT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(RowCounts(0), (Counts{5, 0, 7, 0, 0, 0, 0, 0, 0}))
        << "the far half of a double brick counts as the brick";
    EXPECT_EQ(LiveBricks(), 3);
}

TEST_F(BoosterTest, AChoiceThatIsNotMadeCostsNothing) {
    StartLevel("balls 1\nfield\n5 o . . . . . . .");
    const Vec2 aboveTheField{0, 900};
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"booster.column", [&] { TapCell(0, 1); }},
        {"booster.column", [&] { TapCell(5, 5); }},
        {"booster.column", [&] { game().TapAt(aboveTheField); }},
        {"booster.column", [&] { game().Back(); }},
        {"booster.column", [&] { game().Click("column.close"); }},
        {"booster.color", [&] { game().Click("color.close"); }},
        {"booster.color", [&] { game().Back(); }},
    };
    for (const auto& [booster, leave] : ways) {
        game().Click(booster);
        // Makes sure that the choice is open, as leaving it would otherwise prove nothing.
        ASSERT_FALSE(shooter().ReadyForShot());
        leave();
        game().Wait(1);
        ASSERT_TRUE(shooter().ReadyForShot());
    }
    EXPECT_EQ(Stock(BoosterKind::Column) + Stock(BoosterKind::Colour), 4);
    EXPECT_EQ(LiveBricks(), 1);
}

// The rocket still waits for a tap, and a tap on no brick lowers its shade.
TEST_F(BoosterTest, WithNothingToStrikeNothingIsSpent) {
    // The field holds an item but no brick, and the feed still has a brick to come, so the level
    // is not over.
    StartLevel("balls 1\nfeed\n5 . . . . . . . .\nfield\no . . . . . . . .");
    for (const char* name : {"booster.last_row", "booster.color"}) {
        game().Click(name);
        EXPECT_TRUE(shooter().ReadyForShot()) << name;
    }
    game().Click("booster.column");
    EXPECT_TRUE(bar().canDestroyColumn);
    TapCell(0, 0);
    game().Wait(1);
    EXPECT_TRUE(shooter().ReadyForShot());
    EXPECT_EQ(Stock(BoosterKind::LastRow) + Stock(BoosterKind::Column) + Stock(BoosterKind::Colour), 6);
}

TEST_F(BoosterTest, TheColourPanelOffersWhatIsThereAndSparesGlassAndSpecialBricks) {
    // The 4 and the 15 are red and the 8 is blue. The glass and the firework brick add no colour
    // to the panel and must be left standing.
    StartLevel("balls 1\nfield\ng 4 15 F4 8 . . . .");
    game().Click("booster.color");
    game().Wait(0.5);
    for (const std::string colour : {"purple", "green", "red", "yellow", "blue"}) {
        EXPECT_EQ(game().CanTap("color." + colour), colour == "red" || colour == "blue") << colour;
    }
    game().Tap("color.red");
    // A second choice straight after the first must not count: the 8 stays and one booster is
    // spent.
    game().Tap("color.blue");
    FinishTurn();
    EXPECT_EQ(RowCounts(0), (Counts{1, 0, 0, 4, 8, 0, 0, 0, 0}));
    EXPECT_EQ(Stock(BoosterKind::Colour), 1);
}

TEST_F(BoosterTest, ClearingTheFieldEndsExactlyOneTurnAndCanWinTheLevel) {
    const std::function<void()> strikes[] = {
        [&] { game().Click("booster.last_row"); },
        [&] { game().Click("booster.column"), TapCell(0, 0); },
        [&] { game().Click("booster.color"), game().Click("color.red"); },
    };
    for (const bool event : {false, true}) {
        for (const auto& strike : strikes) {
            // Each pass strikes twice, so the stock is filled up to two again.
            for (const BoosterSlot& slot : BoosterSlot::All()) SetStock(slot.kind, 2);
            StartLevel("balls 3\nfeed\n4 . . . . . . . .\nfield\n5 . . . . . . . .", 1, event);
            strike();
            ASSERT_EQ(FinishTurn(), FieldState::Ready);
            game().Wait(1);
            // One ended turn puts the 4 in row 0; a second one from the same strike would have
            // moved it to row 1.
            EXPECT_EQ(CountAt(0, 0), 4);
            EXPECT_TRUE(BallsAreHome(3));
            // The feed is used up by now, so clearing the field again wins, in an event level too.
            strike();
            EXPECT_EQ(FinishTurn(), FieldState::Won);
        }
    }
}

TEST_F(BoosterTest, ExtraBallsTakeOnThePowerOfTheOthers) {
    StartLevel("balls 2\nfield\n99 . . . . . . . .");
    shooter().PowerBall(QvMainScript::kStrong);
    Use("plus_balls");
    // The 15 new balls make 2 + 15 = 17. They arrive after the power was given and have to take it
    // over.
    EXPECT_TRUE(BallsAreHome(17));
    EXPECT_EQ(shooter().ballsText->text, "17");
    for (const Handle<Node> ball : shooter().ballsDepositeHolder->Children()) EXPECT_EQ(ball->name, "strongBall");
}

TEST_F(BoosterTest, MetalBlocksLieOnTheFarSideOnceATurn) {
    struct Case {
        const char* level;
        float launchX;
        Counts columns;
    };
    // The blocks go to the side away from the launch ball, three in a field of nine columns and
    // two in one of six. With the ball in the middle they go to the right.
    for (const auto& [level, launchX, columns] :
         {Case{kOneToughBrick, 0, {6, 7, 8}}, Case{kOneToughBrick, 1, {0, 1, 2}},
          Case{"balls 1\nfield\n99 . . . . .", -1, {4, 5}}}) {
        SetStock(BoosterKind::Metal, 2);
        StartLevel(level);
        shooter().mainBall->SetWorldPosition({launchX, shooter().ballStartY});
        Use("metal");
        // The second use in the same turn must be refused, which leaves 1 of the 2 in stock.
        Use("metal");
        Counts laid;
        for (const auto block : grid().Objects<QvMetalBrick>()) laid.push_back(cells::Holding(block->node())->column);
        EXPECT_EQ(laid, columns);
        EXPECT_EQ(Stock(BoosterKind::Metal), 1);
        PlayTurn(0);
        EXPECT_TRUE(grid().Objects<QvMetalBrick>().empty());
    }
}

TEST_F(BoosterTest, LiftedRowsComeBackInOrderBeforeAnyNewRow) {
    StartLevel("balls 1\nfeed\n40 . . . . . . . .\nfield\n10 . . . . . . . .\n. 20 . . . . . . .\n30 - . . . . . . .");
    Use("timer");
    // The top row with the 10 was lifted off and the others moved up, so the 20 is now in row 0.
    EXPECT_EQ(CountAt(0, 1), 20);
    const Handle<QvLaser> laser = grid().Objects<QvLaser>().at(0);
    // The laser moved up together with the 30 beside it, so its list must name the brick in the
    // new row 1.
    EXPECT_EQ(laser->affectBricksHor, BrickList{grid().ObjectAt(1, 0)->Get<QvBrick>()});
    Use("timer");
    EXPECT_EQ(LiveBricks(), 1);

    PlayTurn(0);
    PlayTurn(0);
    // The row lifted last returns first: the 20 with the first turn, then the 10 with the second.
    // Only the third turn takes the 40 from the feed.
    EXPECT_EQ((Counts{CountAt(0, 0), CountAt(1, 1), CountAt(2, 0)}), (Counts{10, 20, 30}));
    // Lifting and returning rows must keep each object's own row number equal to that of the cell
    // holding it.
    for (const auto object : grid().Objects<GridObject>())
        EXPECT_EQ(object->gridX, cells::Holding(object->node())->row);
    PlayTurn(0);
    EXPECT_EQ(CountAt(0, 0), 40);
}

TEST_F(BoosterTest, NothingOfABoosterReachesTheNextLevel) {
    // The list leaves out super_aim, which is meant to outlast its level.
    for (const char* name : {"decrease", "last_row", "plus_balls", "column", "metal", "timer", "color"}) {
        // Half a second leaves the level early in the booster's run. After five seconds the column
        // and colour boosters still wait for a choice.
        for (const double seconds : {0.5, 5.0}) {
            SCOPED_TRACE(name);
            for (const BoosterSlot& slot : BoosterSlot::All()) SetStock(slot.kind, 2);
            StartLevel("balls 1\nfield\n7 . . . . . . . .\n7 . . . . . . . .");
            game().Click(std::string("booster.") + name);
            game().Wait(seconds);
            StartLevel("balls 1\nfield\n. . . . . . . . 50");
            game().Wait(3);
            PlayTurn(0);
            // A bomb still at work would make this 25, and balls added in the old level would show
            // in the last check.
            EXPECT_EQ(CountAt(1, 8), 50);
            EXPECT_EQ(LiveBricks(), 1);
            EXPECT_TRUE(BallsAreHome(1));
        }
    }
}

TEST_F(BoosterTest, SuperAimCountsOnlySecondsOfPlayAndOutlastsTheRun) {
    grid().timerDuration = 30;
    StartLevel(kOneToughBrick);
    Use("super_aim");
    game().Step();
    // The three texts read 0:29, since one frame after the start a little less than 30 s is left.
    EXPECT_EQ(grid().minutes2Text->text + grid().secondsText->text + grid().seconds2Text->text, "029");
    Use("super_aim");
    // The first use took one of two. The second found the aim already running and must not be
    // charged.
    EXPECT_EQ(Stock(BoosterKind::SuperAim), 1);

    game().Wait(10);
    game().Back();
    game().Step();
    // Read during the pause. The rest of the pause, the time between the runs and five seconds at
    // the map must take nothing off it.
    const float left = grid().timerSuperAim;
    game().Wait(5);
    Relaunch(3600);
    OpenMenu();
    game().Wait(5);
    EXPECT_FLOAT_EQ(grid().timerSuperAim, left);

    StartLevel(kOneToughBrick);
    EXPECT_TRUE(shooter().SuperAimAvailable());
    game().Wait(left);
    EXPECT_FALSE(shooter().SuperAimAvailable());
    Use("super_aim");
    EXPECT_TRUE(shooter().SuperAimAvailable());
}

TEST_F(BoosterTest, SuperAimIsNotSpentWhenItDoesNotStart) {
    StartLevel(kOneToughBrick);
    // A date still ahead under this key keeps the aim from starting, and then the booster must
    // stay in stock.
    Prefs::SetDate("superAimTimer", DateTime::Now().AddMinutes(2));
    Use("super_aim");
    EXPECT_FALSE(shooter().SuperAimAvailable());
    EXPECT_EQ(Stock(BoosterKind::SuperAim), 2);
}

// A pack asks for no save of its own: until the next one, a kill takes back the coins and the boosters together.
TEST_F(BoosterTest, PacksOfFiveAreSoldBesideTheBarAndWaitForTheNextSave) {
    // Reads the file on disk instead of the profile in memory. The coins are stored there under
    // Hearts.
    const auto savedColumnsAndCoins = [&] {
        const Profile saved = ProfileFromStream(files::Read(DataDir() + "/user_data").value());
        return std::pair(saved.BoosetersAmt->ColumnBooster, saved.Hearts);
    };
    SetStock(BoosterKind::Column, 2);
    // One coin short of two packs: the first costs 450 and leaves 449, so the second is refused.
    store().SetCoins(899);
    StartLevel(kOneToughBrick);
    // Read after the level has started, so that a save made by the start is already included.
    const auto before = savedColumnsAndCoins();
    game().Click("booster.packs");
    EXPECT_EQ(Time::Scale(), 0);
    game().Click("packs.column");
    EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("Your booster purchase was successful!"); }, 1));
    EXPECT_EQ(savedColumnsAndCoins(), before);
    EXPECT_EQ(bar().columnDestroyText->text, "7");

    game().Click("message.close");
    game().Click("packs.column");
    EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("You do not have enough hearts"); }, 1));
    game().Click("message.close");
    EXPECT_EQ(Stock(BoosterKind::Column), 7);
    EXPECT_EQ(store().Coins(), 449);

    game().Click("packs.close");
    EXPECT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(Time::Scale(), 1);
    Relaunch();
    // Boosters and price must reach the file together, 2 + 5 = 7 and 899 - 450 = 449.
    EXPECT_EQ(savedColumnsAndCoins(), std::pair(7, 449));
}

TEST_F(BoosterTest, TheShowcaseShowsOnePictureAtATimeAndStartsOver) {
    Node& holder = Scenes::Root().AddChild("showcase");
    auto& showcase = holder.Add<QvBoosterAnimation>();
    for (int i = 0; i < 2; ++i)
        showcase.smallBooster.push_back(holder.AddChild("picture").Add<Image>(Sprite(), showcase.unvisible).node());
    // Half of the 1.5 s between the checks, which places each check in the middle of a picture's
    // time and not at a change.
    game().Wait(0.75);
    // The last 0 is the return to the first picture after both were shown.
    for (const int shown : {0, 1, 0}) {
        EXPECT_EQ(holder.Child(shown).Get<Image>()->colour.a, 1);
        EXPECT_EQ(holder.Child(1 - shown).Get<Image>()->colour.a, 0);
        game().Wait(1.5);
    }
}

}  // namespace
}  // namespace sf
