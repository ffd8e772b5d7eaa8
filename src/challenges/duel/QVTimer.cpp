/*
 * Plays the countdown digits one after another, each for twice `duration`; `count` stays at the
 * end, so a replay needs it set back to 0.
 */
#include "challenges/duel/QVTimer.h"

#include "platform/scene/Node.h"

namespace sf {

Routine QVTimer::ShowDigits() {
    while (count < std::ssize(countObj)) {
        const Handle<Node> digit = countObj[count++];
        digit->Show();
        co_await Tween(duration, [&](float t) { digit->SetScale(t); });
        co_await Tween(duration, [&](float t) { digit->SetScale(1 - t); });
        digit->Hide();
    }
}

}  // namespace sf
