/*
 * Brings quests and achievements up to date whenever the component is enabled, with the height of
 * the daily list set first. Both lists scroll only after a short delay, and disabling the
 * component stops them again.
 */
#include "progression/quests/QuestsUI.h"

#include "platform/Engine.h"
#include "progression/quests/Quests.h"

namespace sf {
namespace {

constexpr float kHeightPerBox = 400;
// The lists hold still while the window grows in.
constexpr float kSecondsBeforeScrolling = 0.6f;

}  // namespace

void QuestsUI::OnEnable() {
    Quests& quests = *Quests::Instance;
    // Three boxes, for example, make the content 1200 high.
    dailyContent->size.y = static_cast<float>(quests.BoxesShown()) * kHeightPerBox;

    quests.DrawQuestIfDue();
    quests.UpdateDailyQuests(Quests::DailyType::Levels);
    quests.UpdateDailyQuests(Quests::DailyType::Starts);
    quests.UpdateAchievements();
    After(kSecondsBeforeScrolling, [this] { SetScrolling(true); });
}

void QuestsUI::SetScrolling(bool enabled) {
    for (const Handle<ScrollView> view : {dailyScrollView, achievementScrollView}) {
        // A view that is not set is skipped, so one list can work without the other.
        if (view) view->SetEnabled(enabled);
    }
}

}  // namespace sf
