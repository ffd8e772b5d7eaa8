/*
 * Runs the full-screen card. Open fills the widgets from a Showing and starts Run, which freezes
 * game time, counts real seconds and ends when the time is up or Skip is called. Run then gives
 * time back, hides the screen and tells `done` whether the card was watched through.
 */
#include "services/adverts/house/HouseCard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace sf {
namespace {

constexpr float kSecondsToAppear = 0.18f;
constexpr float kFirstScale = 0.85f;
// Frame times add up to a hair under the whole.
constexpr float kRounding = 1e-3f;

}  // namespace

void HouseCard::Open(Showing showing) {
    showing_ = std::move(showing);
    skipped_ = false;
    title->text = showing_.topic.title;
    text->text = showing_.topic.text;
    hint->text = showing_.topic.hint;
    picture->sprite = showing_.topic.picture;
    glow->tint = showing_.topic.glow;
    timer->SetActive(showing_.seconds > 0);
    rewardNote->SetActive(showing_.rewarded);
    StartRoutine(Run());
}

// A routine, so that the frame's hooks all see the card open and leave the back key to it.
Routine HouseCard::Run() {
    screen->Show();
    Time::Freeze();
    float watched = 0;
    bool complete = false;
    while (!complete && !skipped_) {
        ShowProgress(watched);
        co_await NextFrame();
        if (Input::BackPressed()) Skip();
        if (!inBackground_ || !showing_.pausesInBackground) watched += Time::Delta(Clock::Real);
        // Worked out after Skip, so a close on the very frame where the time runs out still counts
        // as watched. With 0 seconds it stays false, and Skip alone ends the loop.
        complete = showing_.seconds > 0 && watched + kRounding >= showing_.seconds;
    }
    Time::Thaw();
    screen->Hide();
    // `done` is taken out before it is called, and the screen is already hidden, so the callback
    // may open the next card at once.
    std::exchange(showing_.done, {})(complete);
}

void HouseCard::ShowProgress(float watched) {
    const float appeared = std::min(watched / kSecondsToAppear, 1.0f);
    screen->tint.a = appeared;
    // At 0.09 seconds appeared is 0.5, which gives a scale of 0.925.
    panel->SetScale(std::lerp(kFirstScale, 1.0f, appeared));
    if (showing_.seconds <= 0) return;
    progress->fillAmount = watched / showing_.seconds;
    // Rounded up, so 4.2 seconds left reads as 5, and the last second reads as 1 and not 0.
    const int left = static_cast<int>(std::ceil(showing_.seconds - watched));
    countdown->text = fmt::format("{} in {} s", showing_.rewarded ? "Reward" : "Back to the game", left);
}

}  // namespace sf
