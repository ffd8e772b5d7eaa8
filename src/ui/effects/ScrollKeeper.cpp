#include "ui/effects/ScrollKeeper.h"

#include "platform/widgets/ScrollView.h"

namespace sf {

void ScrollKeeper::OnEnable() {
    constexpr float kStillSeconds = 0.5f;
    const Handle<ScrollView> scroller = node().Get<ScrollView>();
    scroller->SetEnabled(false);
    After(
        kStillSeconds, [scroller] { scroller->SetEnabled(true); }, Clock::Real);
}

}  // namespace sf
