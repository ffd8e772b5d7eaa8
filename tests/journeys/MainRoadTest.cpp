/*
 * Follows a new player through the first levels: a win, a loss, a revive, a restart and the way
 * back to the map. The helpers bring up the first level, lose a level on purpose and collect the
 * first-run events in the order they were sent. Other tests work the windows with the back key
 * alone, and play one seeded level twice to compare the outcomes.
 */
#include <filesystem>

#include "platform/services/Services.h"
#include "playfield/FieldTest.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

class MainRoad : public FieldTest {
protected:
    static QvGameResources& resources() { return *QvGameResources::Instance; }

    void AwaitFirstLevel() {
        Launch();
        ASSERT_TRUE(game().WaitUntil([] { return CurrentFieldState() == FieldState::Ready; }));
    }

    static std::vector<std::string> FirstRunSteps() {
        std::vector<std::string> steps;
        for (const EventLog::Event& event : Services::Get().Events().Sent()) {
            if (event.name.starts_with("ftu_step_")) steps.push_back(event.name);
        }
        return steps;
    }

    /// Calls every volley back before it can hit anything.
    void ThrowTheLevelAway() {
        // FinishTurn waits for the turn to end and gives the state, so the loop stops as soon as
        // the field is anything but ready, which is a loss when no brick is ever hit.
        while (FinishTurn() == FieldState::Ready) {
            Shoot(84);
            game().Tap("hud.recall");
        }
    }
};

TEST_F(MainRoad, FromTheSplashThroughAWinAndALossToTheMapAndBack) {
    AwaitFirstLevel();
    EXPECT_TRUE(game().Shows("Level 1"));
    const LevelResult first = Autoplay(game());
    ASSERT_TRUE(first.won);
    game().Click("win.next");

    FinishTurn();
    // Counted before the first shot, to be compared with the field after the restart.
    const int bricksAtStart = LiveBricks();
    ThrowTheLevelAway();
    // The level counter starts at zero, so 1 means level 2.
    ASSERT_EQ(std::tuple(CurrentFieldState(), grid().levelCounter), std::tuple(FieldState::Lost, 1));
    // Noted before the revive and compared after the relaunch, so neither the revive nor the
    // restart may change the coins.
    const int coins = resources().Coins();
    ASSERT_GT(coins, 0);
    game().Click("fail.revive");
    ASSERT_TRUE(game().WaitUntil([] { return CurrentFieldState() == FieldState::Ready; }));

    game().Click("hud.pause");
    game().Click("pause.restart");
    ASSERT_EQ(FinishTurn(), FieldState::Ready);
    EXPECT_EQ(std::tuple(LiveBricks(), grid().addCounter), std::tuple(bricksAtStart, 0));
    game().Click("hud.pause");
    game().Click("pause.leave");
    ReachMap(game());
    EXPECT_TRUE(game().FindControl("map.level2")->enabled);
    EXPECT_THAT(FirstRunSteps(),
                testing::ElementsAre("ftu_step_1_level_1_started_click", "ftu_step_2_aimTutorial_tut_level1_closed_imp",
                                     "ftu_step_3_level_1_completed_imp", "ftu_step_4_level_2_started_click",
                                     "ftu_step_5_booster_tut_level2_imp"));

    Relaunch(60);
    ReachMap(game());
    // LevelReached also counts from zero: with only level 1 won it is 0, and level 2 is open on
    // the map.
    EXPECT_EQ(std::tuple(resources().LevelReached(), resources().Stars(), resources().Coins(), resources().Lives()),
              std::tuple(0, first.stars, coins, 3));
    game().Click("map.level2");
    EXPECT_TRUE(Autoplay(game()).won);
    EXPECT_EQ(Services::Get().Events().CountOf("level_2_completed_imp"), 1);
    // The first-run steps belong to the first run alone, so winning level 2 after the relaunch
    // sends none of them.
    EXPECT_THAT(FirstRunSteps(), testing::IsEmpty());
}

TEST_F(MainRoad, TheBackKeyWorksEveryWindowOfALevel) {
    // The waits on both sides give a window time to finish opening or closing before the next key.
    const auto back = [&] { game().Wait(1), game().Back(), game().Wait(1); };
    AwaitFirstLevel();
    back();
    EXPECT_TRUE(game().CanTap("pause.resume"));
    // The first press opened the pause window and this one closes it. The help window below is
    // closed the same way, and time must then run at its normal speed.
    back();
    game().Click("hud.help");
    back();
    EXPECT_EQ(std::tuple(CurrentFieldState(), Time::Scale()), std::tuple(FieldState::Ready, 1));

    ASSERT_TRUE(Autoplay(game()).won);
    back();
    ReachMap(game());
    EXPECT_EQ(resources().Lives(), 5);

    game().Click("map.level2");
    back();
    ThrowTheLevelAway();
    // Leaving by the back key after a win kept all five lives; after this loss one is gone.
    back();
    ReachMap(game());
    EXPECT_EQ(resources().Lives(), 4);
}

TEST_F(MainRoad, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [&] {
        StartLevel("balls 12\nfield\n9 F4 9 ? 9 T5 9 J3 9\n9 9 9 . 9 . 9 9 9");
        const LevelResult result = Autoplay(game(), RandomPlayer(3));
        // Read before Quit, while the shooter still exists.
        const Vec2 launch = shooter().mainBall->WorldPosition();
        Quit();
        // Without this the second game would start from the save of the first, and the two could
        // differ for that reason alone.
        std::filesystem::remove_all(DataDir());
        return std::tuple(result.turns, result.points, result.seconds, launch.x);
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace sf
