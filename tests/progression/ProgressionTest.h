#pragma once

#include <ostream>
#include <string_view>

#include "platform/services/Services.h"
#include "profile/QvGameResources.h"
#include "progression/QvResourceHelper.h"
#include "support/PlayerTest.h"
#include "ui/QvUIMainController.h"

namespace sf {

/// Coins, and boosters of the four kinds that rewards hold.
struct Wealth {
    int coins = 0;
    int boosters = 0;

    /// What the player has now.
    static Wealth Held();
    static Wealth Of(const QvResourceHelper::Resources& reward);

    Wealth operator+(Wealth other) const { return {coins + other.coins, boosters + other.boosters}; }
    bool operator==(const Wealth&) const = default;
};
std::ostream& operator<<(std::ostream& out, Wealth wealth);

/// A player who moves through the days: wins levels, lets the clock run, quits and comes back.
class ProgressionTest : public PlayerTest {
protected:
    static constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

    static QvGameResources& store() { return *QvGameResources::Instance; }
    static QvUIMainController& ui() { return *QvUIMainController::Instance; }
    static int Reported(std::string_view event) { return Services::Get().Events().CountOf(event); }

    /// Before launching: `number` is the next level to win.
    void SetNextLevel(int number) { player.LevelReached = number - 2; }
    /// Clicks a control, and waits until the window that it opens or closes is still.
    void Click(std::string_view control);
    /// Jumps the clock with the game running, and closes the calendar if a midnight has opened it.
    void Pass(double seconds);
    /// Quits, and is back at the map after that long.
    void ComeBackAfter(double seconds);
    bool Awaits(std::string_view text) {
        return game().WaitUntil([&] { return game().Shows(text); }, 10);
    }

    /// From the menu, wins a level of one brick with three stars; the win's windows are still to come.
    void Win(int number, bool event = false);
    /// Closes those windows, and the pop-ups of the menu after them.
    void LeaveWonLevel();
};

}  // namespace sf
