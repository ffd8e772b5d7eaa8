#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace sf {

class Button;
class DailyRewardInfo;
class Label;

/// The reward calendar: one reward a day, further along the row for each day in a streak.
class DailyRewardsManager : public Component {
public:
    static inline Handle<DailyRewardsManager> Instance;

    std::vector<Handle<DailyRewardInfo>> day;
    /// The cell that was due at the last set-up.
    int dayStreak = 0;
    /// Multiplies the next claim only.
    int amountMultiply = 1;
    bool rewardReady = false;
    /// A reward has been claimed in this run.
    bool rewardTaken = false;
    Handle<Button> doubleButton;
    /// "COLLECT", or the time to midnight.
    Handle<Label> collectBtnText;

    void OnCreate() override;
    void OnStart() override;

    /// Lays the calendar out for today, and opens its window when a reward is due.
    void SetupDailyRewards();
    /// The same, but the window opens also when today's reward has been taken.
    void OpenCalendar();
    /// Pays the day that is due, once.
    void ClaimReward();
    void ClaimRewardPublic();
    void RewardVideoWatched(int amountDouble);

    static bool CheckIfShouldMove(DateTime trigger);
    /// Pads a single digit with a zero.
    static std::string SetFormat(const std::string& number);

private:
    void LayOutCells();
    void ShowCountdown(DateTime midnight);
    Routine WaitForMidnight();

    RoutineHandle midnightWait_;
};

}  // namespace sf
