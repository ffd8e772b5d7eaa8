/*
 * Runs the timed event from the star counts and dates in the profile. UpdateEventStats refreshes
 * the entries and settles the invasion's awards, and UnlockEvent leads into it after a won level.
 * The main prize is remembered in the profile but the first award only in the entry, so the
 * start-up pass has to come before a paying one, or an award from an earlier run would be paid
 * again. Routines carry the countdown, the lock's shake and the gift window across frames.
 */
#include "progression/event/QvEventManager.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/Engine.h"
#include "playfield/props/QvLevelSetter.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/Stock.h"
#include "progression/lives/QvCountdownHelper.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

using LevelMode = QvGameManager::LevelMode;

constexpr int kEventDays = 5;
constexpr float kNoticeGrowSeconds = 1;
constexpr float kGiftSeconds = 4.45f;
constexpr float kShakeSeconds = 0.7f;
constexpr float kShakeReach = 0.2f * kPixelsPerUnit;
constexpr float kShakeSwell = 1.5f;

bool IsInvasion(const QvEventManager::EventManager& entry) {
    return entry.eventName == LevelMode::AlienInvasionEvent;
}

bool IsUnlocked(const QvEventManager::EventManager& entry) {
    return NextLevelNumber() >= entry.unlocksAtLevel;
}

// The five days begin the first time that anyone asks.
DateTime InvasionEnd() {
    QvGameResources& store = *QvGameResources::Instance;
    if (!store.EndDateAIE()) {
        store.SetEndDateAIE(DateTime::Now().AddDays(kEventDays));
        XmlSaver::Save();
    }
    return *store.EndDateAIE();
}

void ShowProgress(const QvEventManager::EventManager& entry) {
    entry.firstAwardObject->SetActive(!entry.startedFirstAwardGiven);
    // Both counts are integers; without the casts the share would stay 0 until the last star.
    const float share =
        static_cast<float>(QvEventManager::StarsWon()) / static_cast<float>(QvEventManager::StarsInAll());
    entry.progressFill->SetScale({Clamp01(share), entry.progressFill->Scale().y});
}

void CloseLevelPanel() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    // The call is a toggle and would open a panel that is closed.
    if (ui.alienInvasionLevelOpen) ui.ToggleAlienInvasionLevel();
}

}  // namespace

void QvEventManager::OnCreate() {
    if (!Instance) Instance = this;
}

int QvEventManager::StarsWon() {
    const std::vector<int>& stars = QvGameResources::Instance->StarsAmounScoreAIE();
    return std::accumulate(stars.begin(), stars.end(), 0);
}

int QvEventManager::StarsInAll() {
    return kMostStarsPerLevel * static_cast<int>(QvGameResources::Instance->StarsAmounScoreAIE().size());
}

void QvEventManager::UpdateEventStats(bool initialStart) {
    for (EventManager& entry : eventManagers) {
        CheckIfActive(entry);
        if (!IsInvasion(entry)) continue;
        if (initialStart) {
            CheckInitialProgress(entry);
        } else {
            CheckProgress(entry);
        }
    }
}

void QvEventManager::UnlockEvent() {
    const QvGameResources& store = *QvGameResources::Instance;
    for (EventManager& entry : eventManagers) {
        // Stricter than IsUnlocked: with unlocksAtLevel 20, a next level of 20 is skipped here and
        // 21 goes on.
        if (!IsInvasion(entry) || NextLevelNumber() <= entry.unlocksAtLevel) continue;
        if (!store.PrizeWonAIE()) {
            // Has to be read before UpdateEventStats below, which sets the end date through
            // InvasionEnd; after that the notice would never show.
            const bool begins = !store.EndDateAIE();
            entry.levelUnlockedNotif->SetActive(begins);
            if (begins) {
                StartRoutine(GrowNotice(entry.levelUnlockedNotif));
                QvUIMainController::Instance->eventPopUpsShown = false;
            }
        }
        UpdateEventStats(false);
    }
}

// Looks at the first entry only, so the list must not be empty. The flag is set as the event is
// returned, so a second call answers Normal until bannerShown is cleared.
LevelMode QvEventManager::IsEventActive() {
    EventManager& entry = eventManagers.front();
    const std::optional<DateTime> end = QvGameResources::Instance->EndDateAIE();
    if (!end || *end <= DateTime::Now() || entry.bannerShown || !IsUnlocked(entry)) return LevelMode::Normal;
    entry.bannerShown = true;
    return entry.eventName;
}

bool QvEventManager::CheckIfLevelUnlocked(LevelMode levelMode) {
    const EventManager& entry = GetEvent(levelMode);
    if (IsUnlocked(entry)) return true;
    StartShake(entry.lockObject, entry.unlockAtLevelText);
    return false;
}

QvEventManager::EventManager& QvEventManager::GetEvent(LevelMode levelMode) {
    const auto found = std::ranges::find(eventManagers, levelMode, &EventManager::eventName);
    return found != eventManagers.end() ? *found : eventManagers.front();
}

void QvEventManager::ShakeSlightFakeEvent(Handle<Node> lockObject) {
    // Without a second node only the lock moves and nothing swells.
    StartShake(lockObject, nullptr);
}

void QvEventManager::CheckIfActive(EventManager& entry) {
    const bool unlocked = IsUnlocked(entry);
    entry.activeDetails->SetActive(unlocked);
    entry.inactiveDetails->SetActive(!unlocked);
    if (!unlocked) return;
    // Asked only past the unlock check, because InvasionEnd starts the five days when no end is
    // stored.
    if (IsInvasion(entry)) entry.endDate = InvasionEnd();
    // The routine keeps a pointer to the entry, so eventManagers must not be resized while a
    // countdown runs.
    Restart(entry.endCountdownCrt, CountDown(&entry));
}

// Whether the first award was paid is not stored: stars that were there at start-up have had it.
void QvEventManager::CheckInitialProgress(EventManager& entry) {
    if (StarsWon() >= entry.firstAwardPoint) entry.startedFirstAwardGiven = true;
    ShowProgress(entry);
}

// With a first award at 10 stars, a run that starts at 8 pays on reaching 10 or more. One that
// starts at 12 had its flag set by CheckInitialProgress and pays nothing.
void QvEventManager::CheckProgress(EventManager& entry) {
    if (StarsWon() >= entry.firstAwardPoint && !entry.startedFirstAwardGiven) {
        AddTo(Stock::Coins, entry.firstAwardCoins);
        entry.startedFirstAwardGiven = true;
    }
    if (StarsWon() == StarsInAll() && !QvGameResources::Instance->PrizeWonAIE()) GivePrize(entry);
    ShowProgress(entry);
    XmlSaver::Save();
}

void QvEventManager::GivePrize(EventManager& entry) {
    QvGameResources& store = *QvGameResources::Instance;
    // Ending the event now makes IsEventActive answer Normal, and the prize flag keeps
    // CheckProgress from paying again. The save in CheckProgress comes after both.
    store.SetEndDateAIE(DateTime::Now());
    store.SetPrizeWonAIE(true);
    AddTo(Stock::Coins, kPrizeCoins);
    AddTo(Stock::ColumnBoosters, kPrizeColumnBoosters);
    AddTo(Stock::Keys, kPrizeKeys);
    AddTo(Stock::DecreaseBoosters, kPrizeDecreaseBoosters);
    QvLevelSetter::GiveHelpProp(QvLevel::brickTypes::BlackHoleAlienInvasion);
    StartRoutine(ShowGift(entry.giftWindow));
}

void QvEventManager::StartShake(Handle<Node> lock, Handle<Node> swelling) {
    // A second shake started during the first would take a displaced position for the rest
    // position and leave the lock there.
    if (!shakeSlightCrt) shakeSlightCrt = StartRoutine(ShakeSlight(lock, swelling));
}

Routine QvEventManager::ShakeSlight(Handle<Node> lock, Handle<Node> swelling) {
    bool& menuBlocked = QvUIMainController::Instance->mainMenuPopupsRunning;
    const Vec2 restPosition = lock->Position();
    const Vec2 restScale = swelling ? swelling->Scale() : Vec2{1, 1};
    menuBlocked = true;
    // The flag also serves as a stop signal: when other code clears it, the loop ends early and
    // the lines below still restore position and scale.
    for (float elapsed = Time::Delta(); elapsed < kShakeSeconds && menuBlocked; elapsed += Time::Delta()) {
        RandomStream& random = Random::Cosmetic();
        const Vec2 jolt{random.Real(-kShakeReach, kShakeReach), random.Real(-kShakeReach, kShakeReach)};
        // The jolts fade with the time left, from about 0.7 of the reach at the start to none at
        // the end.
        lock->SetPosition(restPosition + jolt * (kShakeSeconds - elapsed));
        const float share = elapsed / kShakeSeconds;
        // The share counts up to 0.5 and back to 0, so the node peaks at 1.25 times its size
        // halfway through.
        if (swelling) swelling->SetScale(restScale * Lerp(1, kShakeSwell, std::min(share, 1 - share)));
        co_await NextFrame();
    }
    lock->SetPosition(restPosition);
    if (swelling) swelling->SetScale(restScale);
    menuBlocked = false;
}

Routine QvEventManager::CountDown(EventManager* entry) {
    // An end that has already passed skips the loop and hides the button at once.
    while (DateTime::Now() < entry->endDate) {
        entry->eventEndDateCountdown->text = TimeLeft::Until(entry->endDate).FullText();
        entry->eventEndDateCountdownPopUp->text = entry->eventEndDateCountdown->text;
        co_await NextFrame();
    }
    entry->eventMenuButton->node().Hide();
}

Routine QvEventManager::GrowNotice(Handle<Node> notice) {
    co_await Tween(kNoticeGrowSeconds, Clock::Real, [notice](float t) { notice->SetScale(t); });
}

Routine QvEventManager::ShowGift(Handle<Node> giftWindow) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    // The last star may have come on the way into another level, or among the menu's pop-ups.
    const auto menuBusy = [&ui] {
        return !ui.Running() || ui.gamePlayRunning || ui.CanNotToggle() || ui.mainMenuPopupsRunning;
    };
    // Lets CheckProgress draw the progress and save before the window can open.
    co_await NextFrame();
    co_await While(menuBusy);
    giftWindow->Show();
    co_await Seconds(kGiftSeconds);
    giftWindow->Hide();
    // The menu may have become busy again while the gift was showing.
    co_await While(menuBusy);
    CloseLevelPanel();
    ui.TurnOnMenu(QvUIMainController::kEventTab);
}

}  // namespace sf
