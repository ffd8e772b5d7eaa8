/*
 * Plays levels to their end and checks what a win or a loss does to stars, coins, lives, windows
 * and reports. Win ends a level with a chosen number of stars, and Lose brings bricks down to the
 * bottom so that the offer to continue appears. The tests then tap controls by name, let time pass
 * and compare the player's resources with values read shortly before. These resources carry over
 * between the levels of one test, so the order of wins and losses matters.
 */
#include "bricks/QvHitCatcher.h"
#include "playfield/FieldTest.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvScore.h"
#include "profile/QvGameResources.h"
#include "progression/event/QvEventManager.h"
#include "progression/piggy/QvPiggyBankController.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

class LevelEnd : public FieldTest {
protected:
    static QvGameResources& resources() { return *QvGameResources::Instance; }

    /// One brick is ten points.
    void Win(int stars, int number = 1, bool event = false) {
        // Indexed by stars: the brick's ten points are 10 of 100 for one star, 10 of 15 for two
        // and 10 of 10 for three. Index 0 only fills the place.
        constexpr int kMaxPoints[] = {0, 100, 15, 10};
        StartLevel(fmt::format("balls 1\nmax-points {}\nfield\n. . . . 1 . . . .", kMaxPoints[stars]), number, event);
        ASSERT_EQ(PlayTurn(0), FieldState::Won);
        CloseWindowsBeforeTheWinWindow();
    }

    // The default rows fill rows 4 to 7. Column 4 is empty, so the straight shot hits nothing, and
    // the descent at the turn's end puts the 70 in row 8, which loses the level. Rows passed in
    // must also reach row 7 and survive the shot.
    void Lose(
        std::string rows =
            "start-row 4\nfield\n40 . . . . . . . .\n50 . . . . . . . .\n. . . . . . . o B#60\n70 = . . . . . . .") {
        StartLevel("balls 1\n" + rows);
        ASSERT_EQ(PlayTurn(0), FieldState::Lost);
    }
};

// Stars are paid by their difference from the record: one star pays one prize, three then pay 3 -
// 1 = 2 more, and two after that pay nothing and leave the record at 3.
TEST_F(LevelEnd, OnlyNewStarsArePaidAndKept) {
    OpenMenu();
    const int coins = resources().Coins();
    const int prize = QvBricksUI::Instance->oneStarNormalCoinPrize;
    const auto record = [] {
        return std::tuple(resources().StarsAmounScore()[0], resources().Stars(), resources().Coins());
    };

    Win(1);
    EXPECT_EQ(record(), std::tuple(1, 1, coins + prize));
    Win(3);
    EXPECT_EQ(record(), std::tuple(3, 3, coins + 3 * prize));
    EXPECT_TRUE(game().Shows(fmt::format("+{}", 2 * prize)));
    game().Wait(0.5);
    EXPECT_EQ(QvBricksUI::Instance->starsGraphic->Current(), "one-three-star");
    Win(2);
    EXPECT_EQ(record(), std::tuple(3, 3, coins + 3 * prize));
    EXPECT_TRUE(QvBricksUI::Instance->noMoney->Active());
}

TEST_F(LevelEnd, TheNewStarsRiseHalfASecondAfterTheWinWhileThePiggyBankIsStillShown) {
    OpenMenu();
    resources().SetLevelReached(20);
    // Played without Win, which would close the windows that come before the win window, the piggy
    // bank's among them.
    StartLevel("balls 1\nmax-points 10\nfield\n. . . . 1 . . . .", 22);
    ASSERT_EQ(PlayTurn(0), FieldState::Won);
    game().Wait(0.6);
    EXPECT_TRUE(QvPiggyBankController::Instance->piggyAfterLevelCanvas->Active());
    EXPECT_FALSE(QvUIMainController::Instance->winOpen);
    EXPECT_EQ(QvBricksUI::Instance->starsGraphic->Current(), "zero-three-star");
}

TEST_F(LevelEnd, AnEventWinKeepsItsStarsApartAndRaisesTheLevelReachedAsAnyWin) {
    Win(2, 4, true);
    // Level numbers count from 1 and the records from 0, so level 4 is kept at index 3, and the
    // level reached becomes 3 too. Stars() stays 0, as event stars are not added to it.
    EXPECT_EQ(resources().StarsAmounScoreAIE().at(3), 2);
    EXPECT_EQ(std::tuple(resources().LevelReached(), resources().Stars()), std::tuple(3, 0));

    // Where the event can be played at all, it is below the levels reached.
    QvEventManager& events = *QvEventManager::Instance;
    constexpr auto kEvent = QvGameManager::LevelMode::AlienInvasionEvent;
    resources().SetLevelReached(events.GetEvent(kEvent).unlocksAtLevel - 2);
    ASSERT_TRUE(events.CheckIfLevelUnlocked(kEvent));
    const int reached = resources().LevelReached();
    Win(3, QvGameManager::kEventLevels, true);
    EXPECT_EQ(resources().LevelReached(), reached);
}

TEST_F(LevelEnd, AWinSurvivesAQuitInItsFirstMoments) {
    StartLevel("balls 1\nmax-points 10\nfield\n. . . . 1 . . . .");
    PlayTurn(0);
    game().Step(6);
    // Read only six frames after the win and before the relaunch, so coins that were paid but not
    // yet saved would show up as a difference below.
    const int coins = resources().Coins();
    Relaunch();
    OpenMenu();
    EXPECT_EQ(std::tuple(resources().LevelReached(), resources().Stars(), resources().Coins()),
              std::tuple(0, 3, coins));
}

TEST_F(LevelEnd, DoubledCoinsCountUpAndCanBeHadOnce) {
    Win(3);
    const int coins = resources().Coins();
    const int earned = grid().thisRoundMoney;
    grid().DoubleEarnedMoneyReward();
    EXPECT_EQ(resources().Coins(), coins + earned);
    EXPECT_FALSE(game().FindControl("win.double")->enabled);

    // The amount climbs a coin every 0.03 s, so it takes longer the more the level paid.
    constexpr double kSecondsPerCoin = 0.03;
    // Halfway through the climb the full amount must not show yet. With 30 coins earned this
    // checks at 0.45 s and then allows 0.9 s more for the rest.
    game().Wait(kSecondsPerCoin * earned / 2);
    EXPECT_FALSE(game().Shows(fmt::format("+{}", 2 * earned)));
    EXPECT_TRUE(
        game().WaitUntil([&] { return game().Shows(fmt::format("+{}", 2 * earned)); }, kSecondsPerCoin * earned));
    game().Wait(1);
    EXPECT_EQ(resources().Coins(), coins + earned);
}

TEST_F(LevelEnd, ReplayStartsAgainAndTheLastLevelLeadsToTheMap) {
    Win(1, 10, true);
    game().Click("win.replay");
    EXPECT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(grid().levelCounter, 9);
    EXPECT_FALSE(QvUIMainController::Instance->winOpen);

    Win(1, 10, true);
    game().Click("win.next");
    game().Wait(1);
    EXPECT_EQ(CurrentFieldState(), FieldState::None);
}

TEST_F(LevelEnd, AFingerOnNextDoesNothingOnceTheBackKeyHasLeft) {
    Win(1);
    // The finger goes down before the back key and comes up after it. Were the release still taken
    // as a tap on next, level 2 would start and levelCounter would be 1.
    game().Press(game().FindControl("win.next")->rect.Centre());
    game().Back();
    game().Release();
    ReachMap(game());
    EXPECT_EQ(std::tuple(grid().levelCounter, Time::Scale()), std::tuple(0, 1));
}

TEST_F(LevelEnd, TheThirtiethWinAnnouncesTheCoinChallengeBeforeItsOwnWindow) {
    StartLevel("balls 1\nfield\n. . . . 1 . . . .", 30);
    PlayTurn(0);
    const QvUIMainController& ui = *QvUIMainController::Instance;
    // Other windows may come first. Back closes one whenever five seconds pass without the notice,
    // three times at most, and the loop stops once the notice is open, so that Back does not close
    // it.
    for (int window = 0; window < 3 && !game().WaitUntil([&] { return ui.ufoNotifOpen; }, 5); ++window) game().Back();
    game().Wait(2);
    EXPECT_TRUE(ui.ufoNotifOpen);
    EXPECT_FALSE(ui.winOpen);
    CloseWindowsBeforeTheWinWindow();
}

TEST_F(LevelEnd, LateLevelsReportToTheSecondServiceAlone) {
    Win(1, 60);
    // 60 is the last level reported to the first service and 61 the first that is not.
    Win(1, 61);
    Services& services = game().app().services();
    EXPECT_EQ(services.Events().CountOf("level_60_completed_imp"), 1);
    EXPECT_EQ(services.Events().CountOf("level_61_completed_imp"), 0);
    EXPECT_EQ(services.LevelEvents().Sent().back().parameters, R"({"level_number":"61", "result":"win"})");
}

TEST_F(LevelEnd, ARestartFromThePauseWindowReportsAFinishButNoNewStart) {
    StartLevel("balls 1\nfield\n9 . . . . . . . .", 21);
    game().Click("hud.pause");
    game().Click("pause.restart");
    FinishTurn();
    Services& services = game().app().services();
    EXPECT_EQ(services.Events().CountOf("level_21_started_click"), 1);
    EXPECT_EQ(services.LevelEvents().Sent().back().parameters, R"({"level_number":"21", "result":"restart"})");
}

TEST_F(LevelEnd, AHundredCoinsSweepThreeRowsWithoutADrop) {
    Lose();
    resources().SetCoins(100);
    const int lives = resources().Lives();
    game().Click("fail.continue");

    EXPECT_EQ(FinishTurn(), FieldState::Ready);
    // The 40 had come down to row 5 when the level was lost. Rows 6 to 8 are swept and it keeps
    // its row, and bricksAmount has to agree with the one brick left.
    EXPECT_EQ(std::tuple(CountAt(5, 0), LiveBricks(), shooter().bricksAmount), std::tuple(40, 1, 1));
    // Ten seconds outlast the offer's eight, so an offer still running after it was paid for would
    // take a life here.
    game().Wait(10);
    EXPECT_EQ(std::tuple(resources().Coins(), resources().Lives()), std::tuple(0, lives));
    EXPECT_EQ(PlayTurn(0), FieldState::Ready);
}

TEST_F(LevelEnd, AnAdvertSweepsTheBottomRow) {
    Lose();
    grid().ContinueRewardRevive();
    EXPECT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(std::tuple(CountAt(8, 0), CountAt(7, 8), LiveBricks()), std::tuple(0, 60, 3));
}

// Its death has been counted already; counting it again would leave the field short of a brick.
TEST_F(LevelEnd, ASweepLeavesASpecialBrickThatIsAlreadyDyingToItself) {
    Lose("start-row 4\nfield\n. . . . . . . . 50\n. . . . . . . . .\n. . . . . . . . .\nB#5 . . . . . . . .");
    const Handle<Node> bomb = grid().ObjectAt(8, 0);
    bomb->Get<QvHitCatcher>()->SetToOneAndHit();
    grid().ContinueFor100();
    game().Step();
    ASSERT_EQ(grid().ObjectAt(8, 0), bomb);

    EXPECT_EQ(FinishTurn(), FieldState::Ready);
    // Were the death counted twice, bricksAmount would be 0 while the 50 still lies in row 5,
    // above the swept rows.
    EXPECT_EQ(std::tuple(LiveBricks(), shooter().bricksAmount), std::tuple(1, 1));
    EXPECT_EQ(PlayTurn(0), FieldState::Ready);
}

TEST_F(LevelEnd, ASweepOfTheLastBrickWinsOrWaitsForTheNextShot) {
    Lose("start-row 7\nfield\n9 . . . . . . . .");
    grid().ContinueFor100();
    EXPECT_EQ(FinishTurn(), FieldState::Won);

    // The empty lower feed row comes first. With addCounter at 1 the row of the 5 is still to
    // come, so the empty field is not yet a win.
    Lose("start-row 7\nfeed\n5 . . . . . . . .\n. . . . . . . . .\nfield\n9 . . . . . . . .");
    grid().ContinueFor100();
    game().Wait(4);
    EXPECT_EQ(std::tuple(CurrentFieldState(), grid().addCounter), std::tuple(FieldState::Ready, 1));
}

TEST_F(LevelEnd, TheOfferRunsOutAfterEightSecondsAndCostsALife) {
    Lose();
    const int lives = resources().Lives();
    game().Wait(7.8);
    EXPECT_TRUE(game().CanTap("fail.continue"));
    game().Wait(0.4);
    EXPECT_FALSE(game().CanTap("fail.continue") || game().CanTap("fail.revive"));
    EXPECT_EQ(resources().Lives(), lives - 1);

    game().Click("fail.restart");
    EXPECT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(std::tuple(resources().Lives(), CountAt(4, 0)), std::tuple(lives - 1, 40));
}

// The offer that runs out takes the failure's life; whichever way the player then goes, it takes no other.
TEST_F(LevelEnd, OneFailureCostsOneLifeWhicheverWayOut) {
    constexpr std::string_view kCost = "Leaving costs a life";
    for (const std::string_view way : {"fail.restart", "fail.leave", "fail.close"}) {
        Lose();
        const int lives = resources().Lives();
        game().Wait(1);
        EXPECT_TRUE(game().Shows(kCost)) << way;
        // This makes nine seconds in all, so the offer has run out and taken its life before the
        // player picks a way out.
        game().Wait(8);
        EXPECT_FALSE(game().Shows(kCost)) << way;
        game().Click(way);
        game().Wait(2);
        EXPECT_EQ(resources().Lives(), lives - 1) << way;
    }
}

TEST_F(LevelEnd, LeavingBeforeTheOfferRunsOutCostsALife) {
    Lose();
    const int lives = resources().Lives();
    game().Click("fail.close");
    // Waits past the eight seconds to catch an offer that runs on after its window was closed and
    // takes a second life.
    game().Wait(9);
    EXPECT_EQ(resources().Lives(), lives - 1);
}

TEST_F(LevelEnd, TooFewCoinsLeadToTheStoreAndBack) {
    for (const int coinsOnReturn : {99, 100}) {
        Lose();
        resources().SetCoins(20);
        game().Click("fail.continue");
        // Longer than the offer lasts. That the level still continues on return with 100 coins
        // shows that the offer does not run out under the store.
        game().Wait(10);
        resources().SetCoins(coinsOnReturn);
        game().Click("store.close");
        game().Wait(2);
        EXPECT_EQ(game().CanTap("fail.restart"), coinsOnReturn == 99);
        EXPECT_EQ(CurrentFieldState(), coinsOnReturn == 99 ? FieldState::Lost : FieldState::Ready);
    }
}

}  // namespace
}  // namespace sf
