/*
 * Runs one loop per enabled spell that waits a fixed time, then triggers a randomly picked
 * animator.
 */
#include "ui/effects/QvAnimationPicker.h"

#include <utility>

#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kShortestWait = 1.5f;
constexpr float kLongestWait = 2.5f;

}  // namespace

void QvAnimationPicker::OnEnable() {
    // A second enable with no disable between them stops here, so the wait is not redrawn and no
    // second loop starts.
    if (std::exchange(started, true)) return;
    waitTime = Random::Cosmetic().Real(kShortestWait, kLongestWait);
    crt = StartRoutine(PickForever());
}

void QvAnimationPicker::OnDisable() {
    crt.Stop();
    started = false;
}

Routine QvAnimationPicker::PickForever() {
    Log("item anim started {}", waitTime);
    while (true) {
        Log("item anim inside");
        co_await RealSeconds(waitTime);
        // An empty list only skips this turn; the loop goes on, so animators added later still get
        // picked.
        if (!itemAnimatos.empty()) Random::Cosmetic().Pick(itemAnimatos)->SetTrigger("again");
    }
}

}  // namespace sf
