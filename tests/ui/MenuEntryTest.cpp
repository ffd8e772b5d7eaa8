/*
 * Follows the player from launch into the menu: the pop-ups that come first, the level map, the
 * challenge starts and the way back from them. Tests edit `player`, launch through the save, and
 * either stop where the pop-ups begin or let ReachMenu close them. From there they act through
 * control names or direct calls on the controller, and read its flags, the map's nodes and the
 * event log.
 */
#include "platform/services/Services.h"
#include "profile/XmlLoader.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/MenuTest.h"
#include "ui/SceneIndex.h"
#include "ui/map/QvLevelTest.h"

namespace sf {
namespace {

using Ui = QvUIMainController;

class MenuEntryTest : public MenuTest {
protected:
    /// Starts the game and runs until its pop-ups begin.
    void LaunchToPopUps() {
        WriteSave();
        Launch();
        ASSERT_TRUE(game().WaitUntil([] { return Ui::Instance && ui().mainMenuPopupsRunning; }));
    }
    // Levels count from 1 and the map's children from 0, so level 26 is child 25.
    static Node& PartOf(int level, QvLevelTest::ButtonChild part) {
        return QvLevelTest::Instance->Buttons->Child(level - 1).Child(part);
    }
};

TEST_F(MenuEntryTest, PopUpsComeInTurnAndHoldTheTabsMeanwhile) {
    player.LevelReached = 20;
    LaunchToMenu();
    // Without this key the first rating request can come again, after a launch that closed the
    // pop-ups on its way.
    Prefs::DeleteKey("rateUs1");
    // Three days pass the two-day limit of the welcome and also make a new daily reward due.
    Relaunch(3 * 24 * 3600);

    ASSERT_TRUE(game().WaitUntil([] { return Ui::Instance && ui().rewardsOpen; }));
    // A call for another tab while pop-ups run changes nothing, so the level tab stays open.
    ui().TurnOnMenu(Ui::kStoreTab);
    EXPECT_TRUE(ui().menuIcons[Ui::kLevelTab].isOpen);
    game().Click("daily.close");
    game().Click("rate.close");
    game().Click("welcome.collect");
    EXPECT_TRUE(QvLifeManager::Instance->isInfinite);
    game().Click("invasion.play");
    Settle();
    EXPECT_FALSE(ui().mainMenuPopupsRunning);
    EXPECT_TRUE(ui().menuIcons[Ui::kEventTab].isOpen && Shown(ui().alienInvasionLevel));
}

TEST_F(MenuEntryTest, EachRatingStageAsksOnceAndNoneAfterARating) {
    // The numbers test both edges of two stages: nothing at 7, a request at 8, nothing more at 25,
    // the next request at 26.
    for (const auto& [reached, asks] : {std::pair{7, false}, {8, true}, {25, false}, {26, true}}) {
        player.LevelReached = reached;
        LaunchToPopUps();
        Settle();
        EXPECT_EQ(ui().rateUsOpen, asks) << reached;
    }
    // The last pass, with 26, has left the rating window open for this tap.
    game().Click("rate.rate");
    ReachMenu();
    EXPECT_EQ(Services::Get().Events().CountOf("rate_us_click"), 1);
    EXPECT_EQ(store().Lives(), 6);
    EXPECT_THAT(game().app().services().OpenedPages(), testing::ElementsAre(Services::Get().Config().StorePage()));

    player.LevelReached = 80;
    LaunchToMenu();
    EXPECT_FALSE(ui().rateUsShowed);
}

TEST_F(MenuEntryTest, OnlyMoreThanTwoDaysAwayEarnAWelcome) {
    LaunchToMenu();
    for (const auto& [minutes, welcomed] : {std::pair{48 * 60 - 1, false}, {48 * 60 + 1, true}}) {
        Relaunch(minutes * 60);
        ReachMenu();
        EXPECT_EQ(ui().welcomeBackShown, welcomed);
    }
}

TEST_F(MenuEntryTest, TheMapShowsProgressAndScrollsToTheNextLevel) {
    player.LevelReached = 25;
    player.StarsAmountScore.assign(26, 2);
    LaunchToMenu();
    EXPECT_TRUE(PartOf(26, QvLevelTest::kDoneLook).Active());
    EXPECT_TRUE(PartOf(26, QvLevelTest::kStars).Child(1).Active());
    EXPECT_FALSE(PartOf(26, QvLevelTest::kStars).Child(2).Active());
    EXPECT_FALSE(game().FindControl("map.level28")->enabled);

    // Level 19 is won and 31 still locked, so the special mark shows on the done look of one and
    // on the lock of the other; 20 is an ordinary neighbour.
    QvLevelTest::Instance->specialLevels = {19, 31};
    QvLevelTest::Instance->UnlockLevels();
    EXPECT_TRUE(PartOf(19, QvLevelTest::kDoneLook).Child(0).Active());
    EXPECT_FALSE(PartOf(20, QvLevelTest::kDoneLook).Child(0).Active());
    EXPECT_TRUE(PartOf(31, QvLevelTest::kLock).Child(0).Active());

    // The glow belongs to level `reached + 2`: level 1 at -1, level 26 at 24. At 129 that would be
    // 131, so no button glows and the map has to scroll to 130 instead.
    for (int reached = -1; reached < 130; ++reached) {
        store().SetLevelReached(reached);
        QvLevelTest::Instance->UnlockLevels();
        ui().TurnOnMenu(Ui::kLevelTab);
        game().Step();
        for (int level = 1; level <= 130; ++level) {
            ASSERT_EQ(PartOf(level, QvLevelTest::kGlow).Active(), level == reached + 2) << reached;
        }
        ASSERT_TRUE(game().CanTap(fmt::format("map.level{}", std::min(reached + 2, 130)))) << reached;
    }
}

TEST_F(MenuEntryTest, AStarStaysOnTheMapUntilAnotherProfileIsLoaded) {
    player.StarsAmountScore = {3};
    LaunchToMenu();
    // The score drops within the same profile, and the repaint has to leave the third star lit.
    store().StarsAmounScore()[0] = 1;
    QvLevelTest::Instance->SetStarsOnLevelsPreview();
    EXPECT_TRUE(PartOf(1, QvLevelTest::kStars).Child(2).Active());

    // A new Profile object with the same values, one star for level 1, makes the map drop the two
    // stars it had kept.
    XmlLoader::Instance->profile = std::make_shared<Profile>(store().Record());
    store().Reload();
    Settle();
    EXPECT_TRUE(PartOf(1, QvLevelTest::kStars).Child(0).Active());
    EXPECT_FALSE(PartOf(1, QvLevelTest::kStars).Child(1).Active());
}

TEST_F(MenuEntryTest, EveryStartLoadsItsSceneAndIsReportedAndAllButPongWaitForPopUps) {
    const struct {
        void (*start)();
        int scene;
        const char* event;
        bool heldByPopUps = true;
    } cases[] = {
        {[] { ui().Start100Balls(); }, SceneIndex::kHundredBalls, "chl_Balls100Started_click"},
        {[] { ui().StartCoin(); }, SceneIndex::kCoins, "chl_CoinStarted_click"},
        {[] { ui().StartGolf(); }, SceneIndex::kGolf, "chl_GolfStarted_click"},
        {[] { ui().StartHidden(); }, SceneIndex::kHideAndSeek, "chl_HiddenStarted_click"},
        {[] { ui().StartSnake(); }, SceneIndex::kSnake, "chl_SnakeStarted_click"},
        {[] { ui().StartArcanoid(); }, SceneIndex::kArcanoid, "chl_ArcanoidStarted_click"},
        {[] { ui().StartDuel(2); }, SceneIndex::kDuel, "DUEL__start_click"},
        {[] { ui().StartDuel(3); }, SceneIndex::kDuel, "DUEL_2_Funfair_start_click"},
        {[] { ui().StartPong(1); }, SceneIndex::kDuel, "PONG_computer_start_click", false},
        {[] { ui().StartPong(2); }, SceneIndex::kDuel, "PONG_friend_start_click", false},
    };
    LaunchToMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Pop-ups are pretended first. A held start must leave the play field active and is then
        // tried again without them; a Pong start succeeds at once and ends the loop.
        for (const bool popUps : {true, false}) {
            ui().mainMenuPopupsRunning = popUps;
            c.start();
            Settle();
            const bool starts = !popUps || !c.heldByPopUps;
            ASSERT_EQ(Scenes::ActiveIndex(), starts ? c.scene : SceneIndex::kPlayField);
            if (starts) break;
        }
        // A Pong start leaves the loop with the flag still set, so it is cleared before the way
        // back.
        ui().mainMenuPopupsRunning = false;
        // A held start was called twice but is reported once: the refused call leaves no event.
        EXPECT_EQ(Services::Get().Events().CountOf(c.event), 1);
        ui().BackToMainFromMinigame(Ui::kLevelTab);
        ReachMenu();
    }
}

TEST_F(MenuEntryTest, BestScoresShowOnTheTabAndInTheProfile) {
    LaunchToMenu();
    EXPECT_EQ(ui().golfBestsScoreProfile->text, "Level: 1");
    EXPECT_EQ(ui().snakeBestScore->text, "0");
    Prefs::SetFloat("snakeScore", 12.345f);
    Prefs::SetFloat("ballsScore", 57);
    // The scores were stored while the menu was already up; opening the tab puts them into the
    // labels, 12.345 with one decimal.
    game().Click("tab.challenges");
    EXPECT_EQ(ui().snakeBestScoreProfile->text, "Best time: 12.3 s");
    EXPECT_EQ(ui().ballsBestScore->text, "57");
}

TEST_F(MenuEntryTest, OnlyTheCoinChallengeStartsWithoutALifeAndTheReturnSkipsThePopUps) {
    LaunchToMenu();
    store().SetLives(0);
    game().Click("tab.challenges");
    game().Click("challenge.snake");
    EXPECT_TRUE(ui().livesWindowOpen);
    Back();
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kPlayField);

    ui().StartCoin();
    Settle();
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kCoins);
    EXPECT_TRUE(Prefs::GetDate("coinLastPlayed"));
    EXPECT_FALSE(game().CanTap("tab.levels"));

    // Three days away would earn a welcome at a launch, yet the return from a minigame must start
    // no pop-ups.
    game().app().JumpClock(3 * 24 * 3600);
    ui().BackToMainFromMinigame(Ui::kNoTab);
    Settle();
    EXPECT_TRUE(ui().menuIcons[Ui::kChallengeTab].isOpen);
    EXPECT_FALSE(ui().mainMenuPopupsRunning);
}

TEST_F(MenuEntryTest, ASkinChangeThroughItsSceneEndsInTheStore) {
    LaunchToMenu();
    ui().ResetAndChangeBall(QvBallChooser::BallSkins::owl);
    Settle();
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kPlayField);
    EXPECT_EQ(QvBallChooser::ActiveSkin(), QvBallChooser::BallSkins::owl);
    EXPECT_TRUE(ui().menuIcons[Ui::kStoreTab].isOpen);
}

}  // namespace
}  // namespace sf
