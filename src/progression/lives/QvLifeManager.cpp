/*
 * Keeps the number of lives and the clock that refills them. One countdown in QvCountdownHelper
 * serves both the next life and the end of infinite lives, and GainLife tells them apart by
 * isInfinite. The stored full time says when the last missing life is due, from which
 * CalculateWaitAfterRun works out what came back between runs. Until that call sets caughtUp_,
 * OnEnable and OnQuit leave the stored times alone.
 */
#include "progression/lives/QvLifeManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/lives/QvCountdownHelper.h"
#include "services/analytics/ReportClick.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr std::string_view kFullTimeKey = "maxLifeTimeDate";
constexpr std::string_view kInfiniteEndKey = "untilInfiniteDate";

constexpr std::string_view kInfinity = "∞";
constexpr float kInfinityTextSize = 136;
constexpr double kBoughtMinutes = 180;
constexpr double kMinutesAddedOnEnabling = 30;
/// A reward that lifts the count above this ends the refill.
constexpr int kMostLivesStillRefilled = 4;

std::int64_t WholeSeconds(TimeSpan span) {
    // Integer division drops the fraction: 90.9 s gives 90.
    return span.Ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace

void QvLifeManager::OnCreate() {
    if (!Instance) Instance = this;
}

void QvLifeManager::OnEnable() {
    // Until the profile is in, the count means nothing and the stored refill time must stay as it is.
    if (!caughtUp_) return;
    const int missing = isInfinite ? 0 : maxLives - QvGameResources::Instance->Lives();
    if (missing > 0) {
        SetFullTime(missing == 1 ? DateTime::Now() + Period() : maxLifeTimeDate.AddMinutes(kMinutesAddedOnEnabling));
        CountDownTo(maxLifeTimeDate);
    }
    XmlSaver::Save();
}

void QvLifeManager::OnPause(bool /*paused*/) {
    // A system may end a paused game without a quit call, so the time is stored here as well.
    OnQuit();
}

void QvLifeManager::OnQuit() {
    // The time away still has to be credited when the game stops before that.
    if (caughtUp_) Prefs::SetDate(kQuitTimeKey, DateTime::Now());
}

bool QvLifeManager::HasNoLives() {
    if (isInfinite || QvGameResources::Instance->Lives() > 0) return false;
    QvUIMainController& ui = *QvUIMainController::Instance;
    // The call is a toggle and would close a window that is already open.
    if (!ui.livesWindowOpen) ui.ToggleLivesWindow();
    return true;
}

void QvLifeManager::LoseLife() {
    QvGameResources& player = *QvGameResources::Instance;
    if (isInfinite) return;
    if (HasLifeToLose()) {
        player.SetLives(player.Lives() - 1);
        const int missing = maxLives - player.Lives();
        // A running refill only gets one period longer and the next life keeps its time. With a
        // maximum of 5, going from 4 to 3 moves the full time by one period, going from 5 to 4
        // starts a refill, and going from 7 to 6 does neither.
        if (missing > 1 && QvCountdownHelper::instance->livesCountdownCrt) {
            SetFullTime(maxLifeTimeDate + Period());
        } else if (missing > 0) {
            StartRefill();
        }
    }
    XmlSaver::Save();
}

bool QvLifeManager::HasLifeToLose() const {
    return !isInfinite && QvGameResources::Instance->Lives() > 0;
}

void QvLifeManager::GainLife() {
    QvGameResources& player = *QvGameResources::Instance;
    if (isInfinite) {
        // The count was kept while lives were infinite, so none is added here; what is missing
        // starts a refill with a full period.
        isInfinite = false;
        UpdateLivesAmountText(std::to_string(player.Lives()));
        if (player.Lives() < maxLives) return StartRefill();
        return SetUIToFull();
    }
    player.SetLives(player.Lives() + 1);
    if (player.Lives() < maxLives) {
        // Only the next life is timed. The full time set by StartRefill already covers those still
        // missing.
        CountDownTo(DateTime::Now() + Period());
    } else {
        SetUIToFull();
    }
    XmlSaver::Save();
}

void QvLifeManager::GiveNewLives(int amount) {
    QvGameResources& player = *QvGameResources::Instance;
    player.SetLives(player.Lives() + amount);
    // With a maximum of 5 and 3 lives after the gift, 2 are missing, so the full time becomes the
    // next life's time plus one period. With 1 missing it is the next life's time itself.
    const int missing = maxLives - player.Lives();
    if (!isInfinite && player.Lives() > kMostLivesStillRefilled) {
        StopRefill();
    } else if (!isInfinite && missing > 0 && QvCountdownHelper::instance->livesCountdownCrt) {
        // The lives given are owed no longer, or the next start would keep the player waiting for them.
        SetFullTime(nextLifeTimeDate + TimeSpan::FromTicks(Period().Ticks() * (missing - 1)));
    }
    XmlSaver::Save();
}

void QvLifeManager::CalculateWaitAfterRun() {
    QvGameResources& player = *QvGameResources::Instance;
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> lastSeen = Prefs::GetDate(kQuitTimeKey);
    closeDate = lastSeen.value_or(closeDate);
    caughtUp_ = true;

    // A missing date counts as ended. Infinite lives that ended during the time away fall through
    // to the ordinary refill below.
    const DateTime infiniteEnd = Prefs::GetDate(kInfiniteEndKey).value_or(now);
    if (infiniteEnd > now) return RunInfiniteUntil(infiniteEnd);

    maxLifeTimeDate = Prefs::GetDate(kFullTimeKey).value_or(now);
    const std::int64_t missing = maxLives - player.Lives();
    if (missing <= 0) return StopRefill();

    const std::int64_t period = WholeSeconds(Period());
    const std::int64_t secondsAway = WholeSeconds(now - lastSeen.value_or(now));
    // With 3 lives missing, a period of 1800 s and 4000 s away, 4000 / 1800 gives 2 lives; once
    // the full time has passed, all 3 come. The clamp keeps a clock that was set back from taking
    // lives.
    const std::int64_t gained =
        now >= maxLifeTimeDate ? missing : std::clamp<std::int64_t>(secondsAway / period, 0, missing);
    player.SetLives(player.Lives() + static_cast<int>(gained));
    if (gained == missing) return StopRefill();

    // Lives fall due one period apart, counted back from the full time: with 5300 s to go and a
    // period of 1800 s, the next comes in 1700 s. When one is missing, it comes at the full time
    // itself.
    const auto secondsToNext = static_cast<double>(WholeSeconds(maxLifeTimeDate - now) % period);
    CountDownTo(gained == missing - 1 ? maxLifeTimeDate : now.AddSeconds(secondsToNext));
}

void QvLifeManager::StartInfinite(double minutes) {
    RunInfiniteUntil(DateTime::Now().AddMinutes(minutes));
}

void QvLifeManager::AddInfinity(double minutes) {
    if (!isInfinite) return StartInfinite(minutes);
    // Extends the running end: 60 minutes left and 180 added make 240.
    RunInfiniteUntil(infiniteUntillDate.AddMinutes(minutes));
}

void QvLifeManager::Start3HoursInfinite() {
    QvGameResources& player = *QvGameResources::Instance;
    QvUIMainController& ui = *QvUIMainController::Instance;
    if (player.Coins() < kInfinitePrice) return ui.SendPopUpToggle(QvUIMainController::kPurchaseFailed);
    player.SetCoins(player.Coins() - kInfinitePrice);
    ReportClick("coin_infinityLives3hrs");
    // A first purchase shows on the heart; a longer countdown is easy to miss.
    if (isInfinite) ui.ShowPurchasSuccessfulnotif();
    // Comes last because it sets isInfinite, by which the check above tells a first purchase from
    // an extension.
    AddInfinity(kBoughtMinutes);
}

void QvLifeManager::UpdateLivesAmountText(std::string_view text) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    for (const Handle<Label> label : {ui.livesAmountWindow, ui.livesAmountMain}) {
        label->style.size = text == kInfinity ? kInfinityTextSize : kCountTextSize;
        label->text = text;
    }
    if (ui.livesPauseHud) ui.livesPauseHud->text = text;
}

void QvLifeManager::SetUIToFull() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    ui.livesCountdownMain->text = ui.livesCountdownWindow->text = "FULL";
}

TimeSpan QvLifeManager::Period() const {
    // The floor of one second matters because CalculateWaitAfterRun divides by this period.
    return std::max(TimeSpan::FromMinutes(minutesAfterGainLife), TimeSpan::FromSeconds(1));
}

void QvLifeManager::RunInfiniteUntil(DateTime end) {
    // Set before the countdown starts, since an end already reached calls GainLife at once, and
    // that must see infinite lives.
    isInfinite = true;
    infiniteUntillDate = end;
    Prefs::SetDate(kInfiniteEndKey, end);
    UpdateLivesAmountText(kInfinity);
    QvCountdownHelper::instance->StartLivesGainCountdown(end);
}

void QvLifeManager::SetFullTime(DateTime full) {
    maxLifeTimeDate = full;
    Prefs::SetDate(kFullTimeKey, full);
}

void QvLifeManager::CountDownTo(DateTime nextLife) {
    // Stored first: a life due at once makes GainLife set a later time, which an assignment after
    // the call would overwrite.
    nextLifeTimeDate = nextLife;
    QvCountdownHelper::instance->StartLivesGainCountdown(nextLife);
}

void QvLifeManager::StartRefill() {
    const int missing = maxLives - QvGameResources::Instance->Lives();
    // With 3 lives missing and a period of 30 minutes, all are back in 90 minutes and the next in
    // 30.
    SetFullTime(DateTime::Now() + TimeSpan::FromTicks(Period().Ticks() * missing));
    CountDownTo(DateTime::Now() + Period());
}

void QvLifeManager::StopRefill() {
    QvCountdownHelper::instance->StopLivesCountdown();
    SetUIToFull();
}

}  // namespace sf
