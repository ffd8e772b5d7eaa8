// Super aim's countdown. It runs only while a level is being played, and what is left of it outlasts the run.

#include <algorithm>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "playfield/QvGrid.h"
#include "playfield/boosters/QvBooster.h"

namespace sf {
namespace {

constexpr std::string_view kSecondsLeftKey = "superAimFloatTimer";
constexpr std::string_view kEndDateKey = "superAimTimer";

constexpr float kEmblemEntryScale = 10;
constexpr float kEmblemRestScale = 4.5f;
constexpr float kEmblemFlightSeconds = 1;
constexpr float kSparkleDelay = 0.2f;
constexpr int kSecondsPerMinute = 60;

void ShowCountdown(const QvGrid& grid, bool shown) {
    for (const Handle<Label> label :
         {grid.minutesText, grid.minutes2Text, grid.dotsText, grid.secondsText, grid.seconds2Text}) {
        label->node().SetActive(shown);
    }
}

}  // namespace

// While the stored end date has not passed, a press does nothing: the running countdown is neither
// refilled nor extended. A stored date equal to the present moment still counts as running.
void QvGrid::SuperAimBooster() {
    const std::optional<DateTime> runningUntil = Prefs::GetDate(kEndDateKey);
    if (runningUntil && *runningUntil >= DateTime::Now()) return;

    superAimBooster = true;
    ResetTimer();
    UpdateTimer(timerSuperAim);
    ShowCountdown(*this, true);
    StartRoutine(MoveSuperAim());
    StartRoutine(SuperAimParticle());
}

Routine QvGrid::MoveSuperAim() {
    // Both ends are read anew at each step, so the flight follows them if the layout moves.
    // Halfway, at t = 0.5, the scale is 7.25.
    co_await Tween(kEmblemFlightSeconds, [this](float t) {
        superAimAnim->SetWorldPosition(Lerp(startPosition->WorldPosition(), endPosition->WorldPosition(), t));
        superAimAnim->SetScale(Lerp(kEmblemEntryScale, kEmblemRestScale, t));
    });
}

Routine QvGrid::SuperAimParticle() {
    co_await Seconds(kSparkleDelay);
    superAimParticle->Play();
}

void QvGrid::RestoreSuperAim() {
    // What is restored is the stored seconds, not the end date, so time spent away from the level
    // costs nothing. A negative value becomes 0 and a value above timerDuration is cut to it.
    timerSuperAim = std::clamp(Prefs::GetFloat(kSecondsLeftKey), 0.0f, timerDuration);
    superAimBooster = timerSuperAim > 0;
    ShowCountdown(*this, superAimBooster);
    if (superAimBooster) UpdateTimer(timerSuperAim);
}

void QvGrid::CountDownSuperAim() {
    // Real seconds, so that a sped-up volley costs no more; and none while a window holds the game.
    if (!superAimBooster || !gameplayActive || Time::Delta() == 0) return;
    // The call that reaches zero still shows 00:00, and the booster ends on the next one.
    if (timerSuperAim <= 0) return FinishAimBooster();
    timerSuperAim = std::max(0.0f, timerSuperAim - Time::Delta(Clock::Real));
    UpdateTimer(timerSuperAim);
}

void QvGrid::UpdateTimer(float seconds) {
    // Two values are stored for two readers: SuperAimBooster checks the date, RestoreSuperAim
    // reads the seconds.
    Prefs::SetDate(kEndDateKey, DateTime::Now().AddSeconds(seconds));
    Prefs::SetFloat(kSecondsLeftKey, seconds);

    superAimAnim->SetWorldPosition(endPosition->WorldPosition());
    superAimAnim->SetScale(kEmblemRestScale);
    superAimAnim->Show();
    boosterScript->aimEnabled->Show();

    // The fraction is dropped: 95.7 seconds become 95, then "0135", one digit to a label. The
    // value has to stay below 6000, because from 100 minutes on the text has five digits and the
    // labels would show the wrong ones.
    const int whole = static_cast<int>(seconds);
    const std::string digits = fmt::format("{:02}{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
    minutesText->text = digits[0];
    minutes2Text->text = digits[1];
    secondsText->text = digits[2];
    seconds2Text->text = digits[3];
}

void QvGrid::FinishAimBooster() {
    timerSuperAim = 0;
    superAimBooster = false;
    Prefs::SetFloat(kSecondsLeftKey, 0);
    boosterScript->aimEnabled->Hide();
    superAimAnim->Hide();
    ShowCountdown(*this, false);
}

void QvGrid::ResetTimer() {
    timerSuperAim = timerDuration;
}

}  // namespace sf
