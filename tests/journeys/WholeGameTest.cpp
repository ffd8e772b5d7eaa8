/*
 * Plays the whole game as one new player: the first 20 levels, then every event level, then the
 * remaining regular levels. WinLevels runs through a range and calls Win for each level, which
 * retries after a loss by way of the map and waits for a life when none is left. The caller passes
 * the function that starts a level again, so the map and the event panel share this code.
 * Relaunches between the stages make the game continue from its save.
 */
#include <numeric>

#include "drive/field/FieldPlay.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvLifeManager.h"
#include "support/GameTest.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr int kMostTries = 40;
constexpr double kSecondsBetweenLooksAtLives = 600;
/// The event runs for some days from about here, so it cannot wait for the last level.
constexpr int kLevelsBeforeEvent = 20;

/// One player from the first start to the last level, with nothing but the pointer and the clock.
class WholeGame : public GameTest {
protected:
    static QvGameResources& store() { return *QvGameResources::Instance; }
    static QvUIMainController& ui() { return *QvUIMainController::Instance; }

    /// Wins the level that is up, and ends at its win window.
    void Win(int number, const std::function<void()>& startFromMenu) {
        // The number of the try goes to CarefulPlayer, so a retry is not played by an identical
        // player.
        for (int tries = 1; tries <= kMostTries; ++tries) {
            ASSERT_EQ(QvGrid::Instance->levelCounter + 1, number);
            if (Autoplay(game(), CarefulPlayer(tries)).won) return CloseWindowsUntil("win.next");
            game().Click("fail.close");
            ReachMap(game());
            WaitForLife();
            // Has to bring up the same level again, since the next try checks the number; the
            // counter starts at zero and the number at one.
            startFromMenu();
        }
        FAIL() << "level " << number << " was lost every time";
    }

    /// Wins a run of levels, going on from each by its win window, and ends in the menu.
    void WinLevels(int first, int last, const std::function<void(int)>& startFromMenu) {
        for (int number = first; number <= last; ++number) {
            // The first level must already be up when this is called, as startFromMenu is used
            // only after a loss. A fatal failure inside Win leaves only Win, so the macro is
            // needed to stop the run here.
            ASSERT_NO_FATAL_FAILURE(Win(number, [&] { startFromMenu(number); }));
            // For levels 1 to 20, "win.next" leads on from 1 to 19 and "win.close" ends the run
            // after 20.
            game().Click(number < last ? "win.next" : "win.close");
        }
        ReachMap(game());
    }

    void CloseWindowsUntil(std::string_view control) {
        // Each round waits briefly for the control and then closes one window in its way. Only one
        // is tapped a round, because the tap can change which controls are there.
        for (int tries = 0; !game().WaitUntil([&] { return !ui().CanNotToggle() && game().CanTap(control); }, 1);
             ++tries) {
            ASSERT_LT(tries, 30) << control << " does not come up";
            for (const ControlView& each : game().Controls()) {
                // The win window is left alone, as closing it would take away the very button that
                // is awaited.
                if (!each.name.ends_with(".close") || ui().winOpen) continue;
                game().Tap(each.name);
                break;
            }
        }
    }

    void WaitForLife() {
        while (store().Lives() == 0 && !QvLifeManager::Instance->isInfinite) {
            // Jumps ten minutes at a time instead of playing them through, and returns to the map
            // before looking at the lives again.
            game().app().JumpClock(kSecondsBetweenLooksAtLives);
            ReachMap(game());
        }
    }

    void StartFromMap(int number) {
        game().Click("tab.levels");
        game().Click(fmt::format("map.level{}", number));
    }

    void StartFromEventPanel(int number) {
        // After a loss the panel may still be open, and then only the level has to be clicked.
        if (!ui().alienInvasionLevelOpen) {
            game().Click("tab.event");
            game().Click("event.play");
        }
        game().Click(fmt::format("event.level{}", number));
    }
};

TEST_F(WholeGame, ANewPlayerWinsEveryLevelAndTheEvent) {
    constexpr int kLevels = QvGameManager::kRegularLevels;
    constexpr int kEventLevels = QvGameResources::kEventLevelCount;
    const auto fromMap = [this](int number) { StartFromMap(number); };
    const auto fromPanel = [this](int number) { StartFromEventPanel(number); };

    Launch();
    // The first level comes up by itself on a new save, so nothing is started from the map before
    // it.
    ASSERT_TRUE(game().WaitUntil([] { return CurrentFieldState() == FieldState::Ready; }));
    ASSERT_NO_FATAL_FAILURE(WinLevels(1, kLevelsBeforeEvent, fromMap));

    StartFromEventPanel(1);
    ASSERT_NO_FATAL_FAILURE(WinLevels(1, kEventLevels, fromPanel));

    Relaunch(60);
    ReachMap(game());
    StartFromMap(kLevelsBeforeEvent + 1);
    ASSERT_NO_FATAL_FAILURE(WinLevels(kLevelsBeforeEvent + 1, kLevels, fromMap));

    Relaunch(60);
    ReachMap(game());
    const std::vector<int>& stars = store().StarsAmounScore();
    EXPECT_EQ(store().LevelReached(), kLevels - 1);
    EXPECT_THAT(stars, testing::AllOf(testing::SizeIs(kLevels), testing::Each(testing::Gt(0))));
    EXPECT_THAT(store().StarsAmounScoreAIE(),
                testing::AllOf(testing::SizeIs(kEventLevels), testing::Each(testing::Gt(0))));
    // The total must equal the stars of the regular levels alone; those of the event are kept
    // apart and do not add to it.
    EXPECT_EQ(store().Stars(), std::accumulate(stars.begin(), stars.end(), 0));
}

}  // namespace
}  // namespace sf
