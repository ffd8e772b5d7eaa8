/*
 * Decides which calendar cell is due, pays it once a day and counts down to the next midnight.
 * SetupDailyRewards derives dayStreak and rewardReady from the stored date and streak, lays out
 * the cells and starts the midnight wait, which ends by calling it again. Claims by button and by
 * video both end in ClaimReward, which relies on that state.
 */
#include "progression/daily/DailyRewardsManager.h"

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/daily/DailyRewardInfo.h"
#include "progression/lives/QvCountdownHelper.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr int kHoursPerDay = 24;

DailyReward& Stored() {
    return *QvGameResources::Instance->Record().DailyRewardInfo;
}

// The calendar does not break into a level, a challenge or the menu's own pop-ups.
bool CanOpenNow() {
    const QvUIMainController& ui = *QvUIMainController::Instance;
    // An open calendar may refresh at once; the other conditions matter only when it would have to
    // appear.
    return ui.rewardsOpen || (ui.Running() && !ui.gamePlayRunning && !ui.mainMenuPopupsRunning && !ui.faderOnGlobal);
}

}  // namespace

void DailyRewardsManager::OnCreate() {
    if (Instance) return Destroy(node());
    Instance = this;
}

void DailyRewardsManager::OnStart() {
    for (const Handle<DailyRewardInfo> cell : day) {
        // Every cell calls the same handler, which pays the cell at dayStreak; ShowLook leaves
        // only an unlocked cell's button active.
        cell->collectButton->OnClick(*this, &DailyRewardsManager::ClaimReward);
    }
}

void DailyRewardsManager::SetupDailyRewards() {
    const DateTime today = DateTime::Today();
    // A claim yesterday gives 1: the streak holds and a reward is ready. Today gives 0, so nothing
    // is due; two days ago gives 2, and the streak restarts at cell 0. Unreadable text falls back
    // to the default date.
    const int daysSinceClaim = (today - DateTime::Parse(Stored().LastClaimed).value_or(DateTime()).Date()).Days();
    const bool streakHolds = daysSinceClaim <= 1 && Stored().Streak >= 0 && Stored().Streak < std::ssize(day);
    dayStreak = streakHolds ? Stored().Streak : 0;
    rewardReady = daysSinceClaim != 0;
    doubleButton->interactable = rewardReady;
    LayOutCells();
    // Replaces an earlier wait, so repeated setups leave a single countdown.
    Restart(midnightWait_, WaitForMidnight());

    QvUIMainController& ui = *QvUIMainController::Instance;
    // A calendar that is already open only has its cells refreshed; otherwise it opens by itself
    // just when a reward is ready.
    if (ui.rewardsOpen) return;
    ui.mainOpen = !rewardReady;
    ui.rewardsOpen = rewardReady;
    if (rewardReady) ui.ShowMenu(ui.dailyRewardWindow);
}

void DailyRewardsManager::OpenCalendar() {
    SetupDailyRewards();
    QvUIMainController& ui = *QvUIMainController::Instance;
    if (!ui.rewardsOpen) ui.MainToRewardToggle();
}

void DailyRewardsManager::ClaimReward() {
    if (!rewardReady) return;
    Stored().LastClaimed = DateTime::Today().ToString();
    // Stores the next cell's index, wrapping at the end: with seven cells, 6 is followed by 0. The
    // member dayStreak stays unchanged, as the next line still needs it.
    Stored().Streak = (dayStreak + 1) % static_cast<int>(day.size());
    day[dayStreak]->CollectReward();
    doubleButton->interactable = false;
    rewardReady = false;
    rewardTaken = true;
    // Saving comes last, so the date, the streak and the granted stock are stored together.
    XmlSaver::Save();
}

void DailyRewardsManager::ClaimRewardPublic() {
    ClaimReward();
}

void DailyRewardsManager::RewardVideoWatched(int amountDouble) {
    if (!rewardReady) return;
    // Must be set before the two calls below: the label reads it, and CollectReward then consumes
    // it.
    amountMultiply = amountDouble;
    QvUIMainController::Instance->dailyRewardAdsButton->interactable = false;
    day[dayStreak]->MultiplyAwardAmount();
    ClaimReward();
}

bool DailyRewardsManager::CheckIfShouldMove(DateTime trigger) {
    return QvCountdownHelper::CheckIfShouldMove(trigger);
}

std::string DailyRewardsManager::SetFormat(const std::string& number) {
    return QvCountdownHelper::SetDigitFormat(number);
}

void DailyRewardsManager::LayOutCells() {
    for (int i = 0; i < std::ssize(day); ++i) {
        if (i < dayStreak) {
            day[i]->SetRewardCollected();
        } else if (i == dayStreak && rewardReady) {
            day[i]->UnlockReward();
        } else {
            day[i]->LockReward();
        }
    }
}

void DailyRewardsManager::ShowCountdown(DateTime midnight) {
    if (rewardReady) {
        collectBtnText->text = "COLLECT";
        return;
    }
    // The advert system switches the button back on whenever a video is ready.
    doubleButton->interactable = false;
    const TimeLeft left = TimeLeft::Until(midnight);
    const auto padded = [](int number) { return SetFormat(std::to_string(number)); };
    // A whole day counts as 24 hours, so the display does not drop to zero hours right at
    // midnight.
    const int hours = left.days * kHoursPerDay + left.hours;
    const std::string lastHour = padded(left.minutes) + ":" + padded(left.seconds);
    collectBtnText->text = hours > 0 ? padded(hours) + ":" + lastHour : lastHour;
}

// On the device's clock: game time runs fast in a volley and stands still in a pause.
Routine DailyRewardsManager::WaitForMidnight() {
    const DateTime midnight = DateTime::Today().AddDays(1);
    // The calendar's last day has no midnight after it: the clock stops at its end, and the countdown with it.
    const bool lastDay = midnight.TimeOfDay() != TimeSpan();
    while (lastDay || CheckIfShouldMove(midnight)) {
        ShowCountdown(midnight);
        co_await NextFrame();
    }
    // Midnight may pass during a level; the refresh is held back until the calendar may appear.
    co_await Until([] { return CanOpenNow(); });
    // This starts the next day's wait, so the routine ends here instead of looping.
    SetupDailyRewards();
}

}  // namespace sf
