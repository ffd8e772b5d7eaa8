/*
 * Switches the menu's tabs and refreshes the figures they show. TurnOnMenu is the entry point: it
 * closes the open page, opens the chosen one, starts the icon animations and then updates what
 * that tab displays. The challenge scores go to the tab and the profile together, and the same
 * pass turns the double reward offer on or off by the clock. Icon targets come from the positions
 * and scales stored in OnStart, which therefore has to run before a tab is animated.
 */
#include <cmath>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/storage/Prefs.h"
#include "profile/QvGameResources.h"
#include "progression/event/QvEventManager.h"
#include "progression/lives/QvCountdownHelper.h"
#include "ui/QvUIMainController.h"
#include "ui/card/QvProfile.h"
#include "ui/map/QvLevelTest.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

constexpr float kTabSeconds = 0.3f;
/// Below this row the map stays at its start.
constexpr int kFirstScrolledRow = 3;

std::string BestScore(std::string_view key) {
    return fmt::format("{}", Prefs::GetFloat(key));
}

std::string BestTime(std::string_view key) {
    return Prefs::HasKey(key) ? fmt::format("{:.1f} s", Prefs::GetFloat(key)) : "0";
}

// The tab gets the bare figure and the profile the prefixed one: a best of 7 reads 7 on the tab
// and Level: 7 on the profile.
void ShowBest(Handle<Label> onTab, Handle<Label> onProfile, const std::string& prefix, const std::string& best) {
    onTab->text = best;
    onProfile->text = prefix + best;
}

void ShowPage(QvUIMainController::MenuIcons& tab, bool open) {
    tab.isOpen = open;
    tab.menuCanvas->SetActive(open);
    if (tab.subMenuContainer) tab.subMenuContainer->SetActive(open);
}

}  // namespace

// An index outside menuIcons closes the open page and opens none. Asking for the tab that is open
// already closes and reopens it, so its contents are refreshed. While the pop-up queue runs the
// call has no effect at all.
void QvUIMainController::TurnOnMenu(int tab) {
    if (mainMenuPopupsRunning) return;
    for (MenuIcons& entry : menuIcons) {
        if (!entry.isOpen) continue;
        // ShowPage must come before AnimateTab, which reads isOpen to choose the target look.
        ShowPage(entry, false);
        AnimateTab(entry);
    }
    if (tab >= 0 && tab < std::ssize(menuIcons)) {
        ShowPage(menuIcons[tab], true);
        AnimateTab(menuIcons[tab]);
    }

    switch (tab) {
        case kStoreTab:
            QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::uiShop);
            break;
        case kLevelTab:
            SetLevelContentPos();
            testLevelsOpen = true;
            QvProfile::Instance->UpdateLevelNum();
            UpdateChallengeScore();
            break;
        case kChallengeTab:
            UpdateChallengeScore();
            break;
        case kEventTab:
            QvEventManager::Instance->UpdateEventStats(false);
            break;
    }
    UpdatePropsAmount();
}

void QvUIMainController::AnimateTab(MenuIcons& tab) {
    const Rgba colour = tab.isOpen ? selected : regular;
    // Measured from the stored rest position, not from where the icon is now. Repeated taps in
    // mid-move therefore cannot push it higher and higher.
    const float height = tab.iconPos.y + (tab.isOpen ? iconMoveUpStep : 0);
    const Vec2 scale = tab.iconScale * (tab.isOpen ? iconScaleSize : 1);
    Restart(tab.animation, MoveTabIcon(tab.buttonBg, tab.icon, colour, height, scale));
}

// Starts from the present colour, scale and height, so an interrupted move carries on without a
// jump. The parameters are taken by value because the routine outlives the call that made it.
Routine QvUIMainController::MoveTabIcon(Handle<Image> button, Handle<Node> icon, Rgba colour, float height,
                                        Vec2 scale) {
    const Rgba startColour = button->colour;
    const Vec2 startScale = icon->Scale();
    const Vec2 start = icon->Position();
    co_await Tween(kTabSeconds, [&](float t) {
        button->colour = Lerp(startColour, colour, t);
        icon->SetScale(Lerp(startScale, scale, t));
        icon->SetPosition({start.x, Lerp(start.y, height, t)});
    });
}

void QvUIMainController::UpdateChallengeScore() {
    ShowBest(ballsBestScore, ballsBestScoreProfile, "Best score: ", BestScore("ballsScore"));
    ShowBest(hideBestScore, hideBestScoreProfile, "Best score: ", BestScore("hideScore"));
    ShowBest(arcanoidBestScore, arcanoidBestScoreProfile, "Level: ", BestScore("arcanoidScore"));
    ShowBest(snakeBestScore, snakeBestScoreProfile, "Best time: ", BestTime("snakeScore"));
    // The stored course is 0 after a first miss and after a full round, and there is no level 0.
    const int golfLevel = std::max(1, Prefs::GetInt("Golf_levels"));
    ShowBest(golfBestsScore, golfBestsScoreProfile, "Level: ", std::to_string(golfLevel));

    QvGameResources& player = *QvGameResources::Instance;
    const DateTime offerEnd = player.DoubleRewardChallengeEndDate();
    // The end itself is outside the offer: at exactly offerEnd the reward is single again and the
    // countdown is hidden.
    const bool doubled = DateTime::Now() < offerEnd;
    player.SetDoubleRewardChallengeActive(doubled);
    Node& countdown = doubleRewardCountdownMenu->node();
    countdown.SetActive(doubled);
    if (!doubled) return;
    QvCountdownHelper::instance->DoubleRewardChallengeCrtStart(doubleRewardCountdownMenu, offerEnd, countdown);
}

void QvUIMainController::SetLevelContentPos() {
    const int row = (QvGameResources::Instance->LevelReached() + 2) / QvLevelTest::kLevelsPerRow;
    Log("current level level is {}", row);
    // Rows 0 to 2 leave the content at levelContentBottom; from row 3 on it moves by row - 1
    // cells. With a cell height of 100 and a bottom y of 0, row 2 gives 0, row 3 gives -200 and
    // row 5 gives -400.
    const float y = levelContentBottom.y - levelCellHeight * static_cast<float>(row < kFirstScrolledRow ? 0 : row - 1);
    // y falls as the player advances, and levelContentTop is the lowest it may go. With a top y of
    // -300, the -400 of row 5 is replaced by the top position.
    levelContent->SetPosition(y > levelContentTop.y ? Vec2{levelContentBottom.x, y} : levelContentTop);
    // Scrolling still under way would carry the map off the position just set.
    levelContent->GetInParents<ScrollView>()->StopMovement();
}

void QvUIMainController::SetLengthOfScrollArea() {
    distance = std::abs(levelBoxLast->Position().y - levelBoxFirst->Position().y);
}

void QvUIMainController::UpdatePropsAmount() {
    const QvGameResources& player = *QvGameResources::Instance;
    // Wider than int, so the sum of eight int counts cannot overflow.
    long long total = 0;
    for (const int count :
         {player.DecreaseBooster(), player.LastRowBooster(), player.ColumnBooster(), player.PlusBallBooster(),
          player.ColorBooster(), player.TimerBooster(), player.BlockBooster(), player.SuperAimBooster()}) {
        total += count;
    }
    propsAmount->SetNumber(total);
}

}  // namespace sf
