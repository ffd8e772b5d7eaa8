/*
 * Leads the player through the main menu's pop-ups: pending coins or daily rewards, then the
 * rating request, the welcome back and the event offer. CheckForMainMenuPopUps awaits the steps in
 * turn, mostly through WaitForWindow, so the windows come one after another. It holds
 * mainMenuPopupsRunning true meanwhile, which makes TurnOnMenu and the challenge starts refuse.
 * Button handlers run outside the queue and steer it through shared flags such as
 * eventOpenFromWindow and startAlienInvasion.
 */
#include <optional>
#include <string_view>
#include <utility>

#include "challenges/flyer/QvGetCoinShowcase.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGameManager.h"
#include "profile/QvGameResources.h"
#include "progression/daily/DailyRewardsManager.h"
#include "progression/event/QvEventManager.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/lucky/QvLuckyTime.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

/// A point of progress at which the player is asked for a rating, once.
struct RatingStage {
    int levelReached;
    std::string_view key;
};
constexpr RatingStage kRatingStages[] = {{8, "rateUs1"}, {26, "rateUs2"}, {41, "rateUs3"}, {71, "rateUs4"}};
constexpr std::string_view kRatedKey = "rateClicked";
constexpr int kLivesForRating = 1;

constexpr float kBeat = 0.01f;
constexpr double kDaysAwayForWelcome = 2;

}  // namespace

Routine QvUIMainController::CheckForMainMenuPopUps() {
    // The rate button clears the flag, which starts the queue over.
    do {
        mainMenuPopupsRunning = true;
        QvLuckyTime::Instance->SetUpLuckyTime();
        if (newCoinsToGive > 0) {
            ShowPendingCoins();
            co_await NextFrame();
        } else {
            DailyRewardsManager::Instance->SetupDailyRewards();
            co_await WaitForWindow(&QvUIMainController::rewardsOpen);
        }
        co_await CheckToShowRateUsWindow();
        co_await Seconds(kBeat);
        co_await WaitForWindow(&QvUIMainController::rateUsOpen);
    } while (!mainMenuPopupsRunning);

    co_await GreetReturningPlayer();
    if (!eventPopUpsShown) co_await CheckUnlockedEvents();
    // Has to come before TurnOnMenu and ToggleAlienInvasionLevel, since both return at once while
    // the flag is set.
    mainMenuPopupsRunning = false;
    if (!std::exchange(startAlienInvasion, false)) co_return;
    TurnOnMenu(kEventTab);
    // After an event level the panel is open already.
    if (!alienInvasionLevelOpen) ToggleAlienInvasionLevel();
}

void QvUIMainController::ShowPendingCoins() {
    if (newCoinsToGive > 0) coinShowcaseScript->ShowAnimCoin(newCoinsToGive);
}

Routine QvUIMainController::CheckToShowRateUsWindow() {
    co_await Seconds(kBeat);
    if (rewardsOpen || rateUsShowed || Prefs::HasKey(kRatedKey)) co_return;
    for (const RatingStage& stage : kRatingStages) {
        // The level is tested first, so MarkOnce does not use up a stage that is still ahead. A
        // player at level 30 with no marks gets rateUs1 (8); with that marked, a later request
        // takes rateUs2 (26), while rateUs3 (41) has to wait.
        if (QvGameResources::Instance->LevelReached() < stage.levelReached || !Prefs::MarkOnce(stage.key)) continue;
        RateUsToggle();
        break;
    }
}

void QvUIMainController::OnRateUsClick() {
    Services::Get().OpenPage(Services::Get().Config().StorePage());
    ReportClick("rate_us");
    RateUsToggle();
    QvLifeManager::Instance->GiveNewLives(kLivesForRating);
    Prefs::MarkOnce(kRatedKey);
    // CheckForMainMenuPopUps is still waiting for this window to close. It then finds the flag
    // false and goes round once more, and rateUsShowed keeps the request from opening again.
    mainMenuPopupsRunning = false;
}

Routine QvUIMainController::GreetReturningPlayer() {
    const std::optional<DateTime> lastSeen = Prefs::GetDate(QvLifeManager::kQuitTimeKey);
    if (welcomeBackShown || !lastSeen || QvLifeManager::Instance->isInfinite) co_return;
    // An absence of exactly 2 days gets no greeting, one of 2.5 days does.
    if ((DateTime::Now() - *lastSeen).TotalDays() <= kDaysAwayForWelcome) co_return;
    ToggleWelcomeBack();
    welcomeBackShown = true;
    co_await WaitForWindow(&QvUIMainController::welcomeBackOpen);
}

Routine QvUIMainController::CheckUnlockedEvents() {
    for (auto& event : QvEventManager::Instance->eventManagers) event.bannerShown = false;
    if (QvEventManager::Instance->IsEventActive() == QvGameManager::LevelMode::AlienInvasionEvent) {
        ToggleAlienInvasionWindow();
        co_await WaitForWindow(&QvUIMainController::alienInvasionWindowOpen);
    }
    // Reading and resetting in one step makes one tap count for one start.
    if (!std::exchange(eventOpenFromWindow, false)) co_return;
    startAlienInvasion = true;
    mainMenuPopupsRunning = false;
}

void QvUIMainController::OpenEventFromWindow() {
    // Without an open window no routine is waiting to take the flag, and it would send a later
    // queue to the event.
    if (!alienInvasionWindowOpen) return;
    eventOpenFromWindow = true;
    ToggleAlienInvasionWindow();
}

void QvUIMainController::OpenEventFromWindow(QvGameManager::LevelMode /*levelMode*/) {
    startAlienInvasion = true;
}

}  // namespace sf
