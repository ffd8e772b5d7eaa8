/*
 * Disables the scroll view for half a second of real time whenever this component is enabled, then
 * enables it again.
 */
#include "ui/effects/ScrollKeeper.h"

#include "platform/widgets/ScrollView.h"

namespace sf {

void ScrollKeeper::OnEnable() {
    scroller = node().Get<ScrollView>();
    StartRoutine(KeepStill());
}

Routine ScrollKeeper::KeepStill() {
    constexpr float kStillSeconds = 0.5f;
    scroller->SetEnabled(false);
    co_await RealSeconds(kStillSeconds);
    scroller->SetEnabled(true);
}

}  // namespace sf
