/*
 * Shows the saucer cruising its loop when a day has passed since the stored last play, and a
 * countdown otherwise. OnEnable hides the countdown and, once the level is high enough, lets
 * TryMovement choose. CountDown calls TryMovement again when its time is up, which brings the
 * saucer back. OnDisable stops both routines, and posCount carries the place in the loop over to
 * the next start.
 */
#include "challenges/flyer/QvCoinUFOMove.h"

#include <algorithm>

#include "challenges/flyer/QvGetCoinShowcase.h"
#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "progression/lives/QvCountdownHelper.h"

namespace sf {
namespace {

constexpr int kStartStop = 3;

std::optional<DateTime> LastPlayed() {
    return Prefs::GetDate("coinLastPlayed");
}

}  // namespace

std::string QvCoinUFOMove::CountdownText(TimeSpan left) {
    TimeLeft parts = TimeLeft::Of(left);
    // One day and six hours becomes 0 days and 30 hours; two days or more keep their day part.
    if (parts.days == 1) parts = {0, parts.hours + 24, parts.minutes, parts.seconds};
    return parts.FullText();
}

bool QvCoinUFOMove::CheckIfShouldMove() {
    const auto due = ReturnTime();
    // Strictly later than the due time, to match CountDown, which still waits while the two are
    // equal.
    return !due || DateTime::Now() > *due;
}

std::optional<DateTime> QvCoinUFOMove::ReturnTime() {
    const auto played = LastPlayed();
    return played ? std::optional(played->AddDays(1)) : std::nullopt;
}

bool QvCoinUFOMove::Unlocked() const {
    // A LevelReached of 8 gives 10, which is enough for an unlockAtLevel of 10.
    const int nextLevelNumber = QvGameResources::Instance->LevelReached() + 2;
    return nextLevelNumber >= unlockAtLevel;
}

void QvCoinUFOMove::OnCreate() {
    if (!Instance) Instance = *this;
}

void QvCoinUFOMove::OnEnable() {
    countdown->Hide();
    if (Unlocked()) TryMovement();
}

void QvCoinUFOMove::OnDisable() {
    movementCrt.Stop();
    countdownCrt.Stop();
    // Cruise begins its leg at stops[posCount], so resting there avoids a jump at the next start.
    ufo->SetPosition(stops[posCount]);
}

void QvCoinUFOMove::TryMovement() {
    const bool due = CheckIfShouldMove();
    ufo->SetActive(due);
    countdown->SetActive(!due);
    if (const auto played = LastPlayed()) Log("coin level played last {}", played->ToString());

    if (!due) return Restart(countdownCrt, CountDown());
    if (!movementCrt) movementCrt = StartRoutine(Cruise());
    QvGetCoinShowcase::ShowPending();
}

void QvCoinUFOMove::StartMove() {
    posCount = kStartStop;
    ufo->SetPosition(stops.at(posCount));
    if (!movementCrt) movementCrt = StartRoutine(Cruise());
}

Routine QvCoinUFOMove::Cruise() {
    const float speed = static_cast<float>(moveSpeed) * kPixelsPerUnit * ufo->UnitsPerPixel();
    while (true) {
        const int next = (posCount + 1) % static_cast<int>(stops.size());
        const Vec2 from = stops[posCount];
        const Vec2 to = stops[next];
        // The lower bound gives a leg between two equal stops a duration above zero.
        const float seconds = std::max(Distance(from, to) / speed, Time::kFixedStep);
        co_await Tween(seconds, [&](float t) { ufo->SetPosition(Lerp(from, to, t)); });
        posCount = next;
    }
}

Routine QvCoinUFOMove::CountDown() {
    triggerTime = ReturnTime().value();
    Log("coin available at{}", triggerTime.ToString());
    while (DateTime::Now() <= triggerTime) {
        countdownText->text = CountdownText(triggerTime - DateTime::Now());
        co_await NextFrame();
    }
    TryMovement();
}

}  // namespace sf
