/*
 * Carries out the steps shared by the progression tests: clicking, passing time, quitting, winning
 * and returning to the menu. Each waits for the game to settle, so that the next step finds it
 * ready for input.
 */
#include "progression/ProgressionTest.h"

#include "drive/field/FieldPlay.h"
#include "playfield/QvGrid.h"

namespace sf {

Wealth Wealth::Held() {
    const QvGameResources& store = *QvGameResources::Instance;
    return {store.Coins(),
            store.DecreaseBooster() + store.PlusBallBooster() + store.ColumnBooster() + store.LastRowBooster()};
}

// A random booster counts as one whatever its kind, which is why `Wealth` holds only the sum.
Wealth Wealth::Of(const QvResourceHelper::Resources& reward) {
    return {reward.heartsAmt, reward.decreaseBoosterAmt + reward.plusBallBoosterAmt + reward.columnBoosterAmt +
                                  reward.lastRowBoosterAmt + (reward.give1RandomBooster ? 1 : 0)};
}

std::ostream& operator<<(std::ostream& out, Wealth wealth) {
    return out << wealth.coins << " coins and " << wealth.boosters << " boosters";
}

void ProgressionTest::Click(std::string_view control) {
    game().Click(control);
    game().WaitUntil([] { return !ui().CanNotToggle(); });
    game().Step();
}

void ProgressionTest::Pass(double seconds) {
    game().app().JumpClock(seconds);
    game().Step(3);
    if (ui().rewardsOpen) Click("daily.close");
}

void ProgressionTest::ComeBackAfter(double seconds) {
    Relaunch(seconds);
    ReachMenu();
}

void ProgressionTest::Win(int number, bool event) {
    // Set before the start, so that the level played is this one: a single brick that one shot
    // clears.
    QvGrid::Instance->draftLevel = "balls 1\nmax-points 10\nfield\n. . . . 1 . . . .";
    (event ? StartEventLevel : StartRegularLevel)(game(), number);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Ready);
    Shoot(game(), 0);
    ASSERT_EQ(AwaitTurn(game()), FieldState::Won);
}

void ProgressionTest::LeaveWonLevel() {
    // Closes at most one window per poll and leaves the loop after the tap, since closing may
    // change the list of controls. The next poll looks afresh, until neither play nor pop-ups
    // remain.
    const bool left = game().WaitUntil([this] {
        if (ui().CanNotToggle()) return false;
        if (!ui().gamePlayRunning && !ui().mainMenuPopupsRunning) return true;
        for (const ControlView& control : game().Controls()) {
            if (!control.name.ends_with(".close")) continue;
            game().Tap(control.name);
            break;
        }
        return false;
    });
    ASSERT_TRUE(left);
    game().Step(3);
}

}  // namespace sf
