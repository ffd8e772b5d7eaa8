/*
 * Shows a hint at the start of certain levels and takes it down again on a press or when the level
 * is left. CheckForBoosterTutorial picks the hint by level number and by a flag in
 * QvGameResources, which it clears as the hint goes up. A booster hint also locks the booster
 * strip and switches off the touch areas, and CloseBoosterHint undoes both. Shooting is let
 * through or held by canClick of QvMainScript.
 */
#include "playfield/tutorial/QvTutorialTZ.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "profile/QvGameResources.h"
#include "services/analytics/FirebaseAnalyticsEvents.h"

namespace sf {
namespace {

using Store = QvGameResources;

constexpr float kReturnHintSeconds = 3;

// Level numbers here start at 1 while levelCounter starts at 0: a counter of 3 is level 4, the
// second row of the hints table.
int LevelNumber() {
    return QvGrid::Instance->levelCounter + 1;
}

// The level number goes between the two parts: at level 2, "booster_tut_level" and "_closed" give
// "booster_tut_level2_closed".
void Report(std::string_view name, std::string_view ending = {}) {
    FirebaseAnalyticsEvents::LogEvent(fmt::format("{}{}{}", name, LevelNumber(), ending),
                                      FirebaseAnalyticsEvents::LogType::FtuOnly, FirebaseAnalyticsEvents::Suffix::_imp,
                                      false);
}

// A scene need not have every panel.
void HideAll(std::initializer_list<Handle<Node>> panels) {
    for (const Handle<Node> panel : panels) {
        if (panel) panel->Hide();
    }
}

void SwitchAreas(std::initializer_list<Handle<Component>> areas, bool enabled) {
    for (const Handle<Component> area : areas) {
        if (area) area->SetEnabled(enabled);
    }
}

void LetStripScroll(bool scrolls) {
    QvMainScript::Instance->boostersScroll->horizontal = scrolls;
}

}  // namespace

// One row of the hints table. The two member pointers name the getter and setter of the same flag,
// so that ShowBoosterHint can serve every level; an empty event means that showing the hint is not
// reported.
struct QvTutorialTZ::BoosterHint {
    int level;
    bool (Store::*due)() const;
    void (Store::*setDue)(bool);
    float stripX;
    Handle<Node> panel;
    std::string_view event;
};

void QvTutorialTZ::OnCreate() {
    if (!Instance) Instance = this;
}

void QvTutorialTZ::CheckForBoosterTutorial() {
    Store& resources = *Store::Instance;
    if (LevelNumber() == 1 && resources.FirsTimeLevel1()) {
        aimAnimation->Show();
        aimText->Show();
        // The flag is cleared on showing, not on closing, so a player who leaves the level halfway
        // does not get the hint again.
        resources.SetFirsTimeLevel1(false);
        StartRoutine(ShowPullTutorialCr());
    }

    constexpr float kFirst = kStripAtFirstBoosters;
    constexpr float kLast = kStripAtLastBoosters;
    const BoosterHint hints[] = {
        {2, &Store::FirsTimeLevel2, &Store::SetFirsTimeLevel2, kFirst, boosterPanel1, "booster_tut_level"},
        {4, &Store::FirsTimeLevel4, &Store::SetFirsTimeLevel4, kFirst, boosterPanel2, "booster_tut_level"},
        {7, &Store::FirsTimeLevel7, &Store::SetFirsTimeLevel7, kFirst, boosterPanel3, "booster_tut_level"},
        {10, &Store::FirsTimeLevel10, &Store::SetFirsTimeLevel10, kFirst, boosterPanel4, "booster_tutl_level"},
        {20, &Store::FirsTimeLevel20, &Store::SetFirsTimeLevel20, kLast, metalBoosterPanel, "booster_tut_level"},
        {35, &Store::FirsTimeLevel35, &Store::SetFirsTimeLevel35, kLast, superAimBoosterPanel, {}},
        {50, &Store::FirsTimeLevel50, &Store::SetFirsTimeLevel50, kLast, timerBoosterPanel, {}},
        {100, &Store::FirsTimeLevel100, &Store::SetFirsTimeLevel100, kLast, colorBoosterPanel, {}},
    };
    for (const BoosterHint& hint : hints) {
        // The level must match exactly, so a hint still due from level 4 does not appear at level
        // 5. No two rows share a level, hence at most one hint opens.
        if (hint.level == LevelNumber() && (resources.*hint.due)()) ShowBoosterHint(hint);
    }
    QvMainScript::Instance->canClick = true;
}

void QvTutorialTZ::ShowBoosterHint(const BoosterHint& hint) {
    LetStripScroll(false);
    // The strip is halted before it is placed, or motion left from a drag could carry the new
    // booster out of view.
    QvMainScript::Instance->boostersScroll->StopMovement();
    boosters->SetPosition({hint.stripX, boosters->Position().y});
    tutorialOpen = true;
    DisableColliders();
    hint.panel->Show();
    (*Store::Instance.*hint.setDue)(false);
    if (!hint.event.empty()) Report(hint.event);
}

Routine QvTutorialTZ::ShowPullTutorialCr() {
    // The cloud is about returning balls, so it waits for the first shot, however long the player
    // takes to aim.
    co_await Until([] { return QvMainScript::Instance->isShooting; });
    returnBallCloud->Show();
    co_await Seconds(kReturnHintSeconds);
    returnBallCloud->Hide();
}

void QvTutorialTZ::DisableAimAnim() {
    // A press with no aim hint up ends here, which keeps the closing event to one report for each
    // showing.
    if (!aimAnimation->ActiveSelf()) return;
    HideAll({aimAnimation, aimText});
    Report("aimTutorial_tut_level", "_closed");
}

void QvTutorialTZ::TurnOffTutorials() {
    HideAll({ballPanel, anglePanel, laserPanel, bombPanel, aimText});
    HideAll({metalBoosterPanel, superAimBoosterPanel, timerBoosterPanel, colorBoosterPanel});
    LetStripScroll(true);
    smallTutorialOpen = false;
    QvMainScript::Instance->canClick = true;
}

void QvTutorialTZ::CloseTutorialTabs() {
    const std::array earlyHints{boosterPanel1, boosterPanel2, boosterPanel3, boosterPanel4};
    if (std::ranges::any_of(earlyHints, [](Handle<Node> panel) { return panel->ActiveSelf(); })) {
        // The report comes before CloseBoosterHint, which hides the very panels that this test
        // looks at.
        Report("booster_tut_level", "_closed");
    }
    if (!tutorialOpen) return;
    CloseBoosterHint();
    QvMainScript::Instance->canClick = true;
}

void QvTutorialTZ::CloseBoosterHint() {
    HideAll({boosterPanel1, boosterPanel2, boosterPanel3, boosterPanel4});
    HideAll({metalBoosterPanel, superAimBoosterPanel, timerBoosterPanel, colorBoosterPanel});
    LetStripScroll(true);
    EnableColliders();
    tutorialOpen = false;
}

void QvTutorialTZ::HideAllHints() {
    // Stopped first, since ShowPullTutorialCr could otherwise bring the cloud up later. A stopped
    // routine no longer hides the cloud itself, so it is hidden below.
    StopAllRoutines();
    HideAll({aimAnimation, aimText, returnBallCloud});
    CloseBoosterHint();
}

void QvTutorialTZ::DisableColliders() {
    SwitchAreas({screenT, ballT}, false);
}

void QvTutorialTZ::EnableColliders() {
    SwitchAreas({screenT, ballT}, true);
}

}  // namespace sf
