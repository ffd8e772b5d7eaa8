/*
 * Plays level 6 from the map to a won or lost end and checks what the windows, the back key and
 * the store do on the way, above all to the player's lives. StartLevel launches from a newly
 * written save, hands the grid a level text and waits for the field; FinishLevel adds one shot and
 * waits for the window whose flag it was given. Each Win or Lose therefore starts the game again,
 * and lives or coins set before it are gone.
 */
#include "drive/field/FieldPlay.h"
#include "platform/services/Services.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/props/QvLevelSetter.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/MenuTest.h"
#include "ui/SceneIndex.h"

namespace sf {
namespace {

using Ui = QvUIMainController;

class MenuLevelFlowTest : public MenuTest {
protected:
    void StartLevel(const std::string& text = {}) {
        LaunchToMenu();
        QvGrid::Instance->draftLevel = text;
        game().Click("map.level6");
        ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
        Settle();
    }
    void FinishLevel(const std::string& text, bool Ui::*window) {
        StartLevel(text);
        Shoot(game(), 0);
        AwaitTurn(game());
        ASSERT_TRUE(game().WaitUntil([window] { return ui().*window; }));
    }
    void Win() { FinishLevel("balls 3\nfield\n. . . . 1 . . . .\n", &Ui::winOpen); }
    // The single ball leaves the 99 standing, and from start-row 7 the turn ends in a loss.
    void Lose() { FinishLevel("balls 1\nstart-row 7\nfield\n99 . . . . . . . .\n", &Ui::failOpen); }
};

TEST_F(MenuLevelFlowTest, TheBackKeyLeadsThroughALevelsWindows) {
    LaunchToMenu();
    game().Click("map.level6");
    ASSERT_TRUE(Shown(ui().levelSetter));
    Back();
    ASSERT_FALSE(Shown(ui().levelSetter));
    // Closing the level's first window with the back key leads into play, not back to the map.
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);

    Back();
    EXPECT_TRUE(Shown(ui().gSettingsMenu));
    Back();
    game().Click("hud.help");
    Back();
    EXPECT_FALSE(Shown(ui().gSettingsMenu) || Shown(ui().helpWindow));

    QvGrid::Instance->ShopSettings();
    game().Click("top.lives");
    Back();
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(game().CanTap("store.close"));
    Back();
    EXPECT_TRUE(game().CanTap("hud.pause"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CurrentFieldState(), FieldState::Ready);

    ui().GiftToggle();
    Back();
    // The gift ignores the back key, and the key does not fall through to the pause window either.
    EXPECT_TRUE(ui().giftOpen);
    EXPECT_FALSE(Shown(ui().gSettingsMenu));
}

TEST_F(MenuLevelFlowTest, TheBackKeyClosesAPropsPreviewButWaitsOverItsReveal) {
    LaunchToMenu();
    game().Click("map.level6");
    ui().StartWithPaidProp(0);
    Back();
    EXPECT_FALSE(ui().levelSetterPropPreview->Active());
    ASSERT_TRUE(ui().levelSetterOpen);

    QvLevelSetter::Instance->SetRandomPropWindow(QvLevel::brickTypes::Toxic);
    ASSERT_TRUE(game().WaitUntil([] { return ui().propGetterOpen; }));
    Back();
    EXPECT_TRUE(Shown(ui().propGetter));
    EXPECT_EQ(AwaitTurn(game()), FieldState::Ready);
}

TEST_F(MenuLevelFlowTest, HelpIsOfferedFromTheSeventhLossOfTheSameLevel) {
    // levelNum counts from 0, so map.level6 is 5. Six losses are too few, seven on another level
    // do not count, and seven on this one bring the offer.
    for (const auto& [level, losses, offered] : {std::tuple{5, 6, false}, {4, 7, false}, {5, 7, true}}) {
        LaunchToMenu();
        QvGameManager::Instance->levelLoseCheck = {.levelNum = level, .lostCount = losses};
        game().Click("map.level6");
        Back();
        Settle();
        EXPECT_EQ(Shown(ui().helpBallsWindow), offered) << level << ", " << losses;
    }
    Back();
    EXPECT_FALSE(Shown(ui().helpBallsWindow) || ui().preLevelRunning || Dimmed());
}

TEST_F(MenuLevelFlowTest, TheBackKeyLeavesAWinForFreeAndALossForALife) {
    Win();
    Back();
    ReachMenu();
    EXPECT_EQ(store().Lives(), 5);
    EXPECT_TRUE(game().FindControl("map.level7")->enabled);

    Lose();
    Back();
    ReachMenu();
    // Lose wrote the save again, so the count starts from five and the one life lost leaves four.
    EXPECT_EQ(store().Lives(), 4);
    EXPECT_TRUE(ui().canChangeBall && !ui().gamePlayRunning && !Dimmed());
}

TEST_F(MenuLevelFlowTest, TheFailWindowWarnsOfTheLifeThatLeavingCostsOnlyWhileItDoes) {
    constexpr const char* kWarning = "Leaving costs a life";
    Lose();
    Settle();
    EXPECT_TRUE(game().Shows(kWarning));
    // With one life left, the end of the offer still has something to take. At zero, leaving costs
    // nothing more and the warning has to go.
    store().SetLives(1);
    game().Wait(8.5);
    ASSERT_EQ(store().Lives(), 0) << "the offer ran out";
    EXPECT_FALSE(game().Shows(kWarning));

    Lose();
    QvLifeManager::Instance->StartInfinite(60);
    game().Step();
    EXPECT_FALSE(game().Shows(kWarning));
    Back();
    ReachMenu();
    EXPECT_EQ(store().Lives(), player.Lives);
}

TEST_F(MenuLevelFlowTest, TheLastLifeRestartsALostLevelButNotAPausedOne) {
    StartLevel();
    // Giving up the paused level would take this one life and leave none to restart with, so the
    // lives window opens instead.
    store().SetLives(1);
    game().Click("hud.pause");
    game().Click("pause.restart");
    EXPECT_TRUE(ui().livesWindowOpen);
    Back();
    EXPECT_TRUE(Shown(ui().gSettingsMenu) && Dimmed());
    game().Click("pause.leave");
    ReachMenu();
    EXPECT_EQ(store().Lives(), 0);
    EXPECT_EQ(game().app().services().LevelEvents().Sent().back().parameters,
              R"({"level_number":"6", "result":"leave"})");

    Lose();
    // The lost level takes one of the two lives, and the one that remains is enough to start
    // again.
    store().SetLives(2);
    game().Click("fail.restart");
    EXPECT_EQ(AwaitTurn(game()), FieldState::Ready);
    EXPECT_EQ(store().Lives(), 1) << "only the offer that ran out cost a life";
}

TEST_F(MenuLevelFlowTest, TheContinueOfferWaitsWhileTheGameIsAway) {
    Lose();
    game().app().SetForeground(false);
    // Thirty seconds are far more than the offer lasts, but they do not count while the game is in
    // the background; it runs out about eight seconds after the return.
    game().Wait(30);
    game().app().SetForeground(true);
    EXPECT_TRUE(ui().failOpen);
    EXPECT_EQ(store().Lives(), 5);
    game().Wait(8.1);
    EXPECT_EQ(store().Lives(), 4);
}

TEST_F(MenuLevelFlowTest, BackFromTheStoreAHundredCoinsBuyTheContinue) {
    for (const int coins : {99, 100}) {
        Lose();
        // With no coins the continue tap leads to the store; the coins arrive there and are spent
        // on the way back.
        store().SetCoins(0);
        game().Click("fail.continue");
        Settle();
        EXPECT_TRUE(game().CanTap("store.close"));
        EXPECT_FALSE(game().CanTap("tab.levels"));
        store().SetCoins(coins);
        Back();
        // 99 % 100 is 99, so nothing was spent and the fail window is still up; 100 % 100 is 0, so
        // the continue was paid for and the window is gone.
        EXPECT_EQ(store().Coins(), coins % 100);
        EXPECT_EQ(ui().failOpen, coins < 100);
        EXPECT_EQ(Shown(ui().failWindow), coins < 100);
    }
    EXPECT_EQ(Services::Get().Events().CountOf("coin_lastRow100coins_click"), 1);
}

TEST_F(MenuLevelFlowTest, LeavingAnEventLevelReturnsToTheEventsLevels) {
    player.LevelReached = 20;
    LaunchToMenu();
    for (const char* control : {"tab.event", "event.play", "event.level1"}) game().Click(control);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    EXPECT_FALSE(Shown(ui().alienInvasionLevel));
    game().Click("hud.pause");
    game().Click("pause.leave");
    game().Wait(1);
    EXPECT_TRUE(game().CanTap("event.level1"));
    Back();
    EXPECT_TRUE(game().CanTap("event.play"));
}

TEST_F(MenuLevelFlowTest, ADuelEnteredFromTheWinWindowEndsInThePlainMenu) {
    Win();
    game().Click("win.duel");
    Settle();
    ASSERT_EQ(Scenes::ActiveIndex(), SceneIndex::kDuel);
    ui().DuelPongToMainReturn(Ui::kNoTab);
    ReachMenu();
    // The won level is over, so the key must find nothing to close or leave here, and the next
    // level must start as usual.
    Back();
    EXPECT_TRUE(ui().canChangeBall);
    game().Click("map.level7");
    EXPECT_EQ(AwaitTurn(game()), FieldState::Ready);
}

}  // namespace
}  // namespace sf
