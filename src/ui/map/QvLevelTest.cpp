/*
 * Dresses the buttons of the level map from the player's progress and stars, and passes a chosen
 * level on to CloseLevelStartGame. A button's place among the children of Buttons is its level
 * index, counted from 0, while labels and specialLevels count from 1. UnlockLevels sets the looks
 * and ends with SetPulseAnim. Stars are a separate step, in which HideStars clears what
 * SetStarsOnLevelsPreview has shown.
 */
#include "ui/map/QvLevelTest.h"

#include <algorithm>

#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "profile/QvGameResources.h"
#include "progression/event/QvEventManager.h"
#include "progression/lives/QvLifeManager.h"
#include "ui/QvUIMainController.h"

namespace sf {

using LevelMode = QvGameManager::LevelMode;

void QvLevelTest::OnCreate() {
    if (!Instance) Instance = this;
}

void QvLevelTest::SetLevelButtonNums() {
    for (int i = 0; i < Buttons->ChildCount(); ++i) Buttons->Child(i).Child(kNumber).Get<Label>()->SetNumber(i + 1);
}

void QvLevelTest::UnlockLevels() {
    const int reached = QvGameResources::Instance->LevelReached();
    Log("Level reached is {}", reached);
    for (int i = 0; i < Buttons->ChildCount(); ++i) {
        Node& button = Buttons->Child(i);
        // With a reached index of 3, buttons 0 to 3 are done, button 4 is open as well and those
        // from 5 on are locked. A value of -1 would open button 0 alone.
        const bool done = i <= reached;
        const bool open = i - 1 <= reached;
        const bool special = std::ranges::count(specialLevels, i + 1) > 0;
        button.Get<Button>()->interactable = open;
        button.Child(kOpenLook).SetActive(open);
        button.Child(kDoneLook).SetActive(done);
        button.Child(kLock).SetActive(!open);
        button.Child(kDoneLook).Child(0).SetActive(special);
        button.Child(kLock).Child(0).SetActive(special);
        // This passes over a button that is open but not done; SetPulseAnim below turns its glow
        // on.
        if (done || !open) GlowPulse(button, false);
    }

    // The save choice runs this with the menu up, which must stay.
    QvUIMainController& ui = *QvUIMainController::Instance;
    if (!ui.testLevelsOpen) ui.HideMenu(ui.levelWindow);
    SetPulseAnim();
}

void QvLevelTest::SetStarsOnLevelsPreview() {
    const std::vector<int>& stars = QvGameResources::Instance->StarsAmounScore();
    // The smallest bound keeps the index inside both the buttons and the star list, whichever is
    // shorter.
    const int levels =
        std::min({QvGameManager::Instance->regularLevelsAmount, Buttons->ChildCount(), static_cast<int>(stars.size())});
    for (int i = 0; i < levels; ++i) {
        Node& holder = Buttons->Child(i).Child(kStars);
        for (int star = 0; star < std::min(stars[i], holder.ChildCount()); ++star) holder.Child(star).Show();
    }
}

void QvLevelTest::HideStars() {
    for (int i = 0; i < Buttons->ChildCount(); ++i) {
        Node& holder = Buttons->Child(i).Child(kStars);
        for (int star = 0; star < holder.ChildCount(); ++star) holder.Child(star).Hide();
    }
}

void QvLevelTest::SetPulseAnim() {
    const int reached = QvGameResources::Instance->LevelReached();
    // With 10 buttons, a reached index of 8 lights button 9, while 9 has no next button to light.
    if (reached < Buttons->ChildCount() - 1) GlowPulse(Buttons->Child(reached + 1), true);
}

void QvLevelTest::GlowPulse(Node& button, bool state) {
    if (state) Log("turning on pulse {}", button.name);
    button.Child(kGlow).SetActive(state);
}

void QvLevelTest::GetNumFromButton(Handle<Node> button) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    if (ui.mainMenuPopupsRunning || QvLifeManager::Instance->HasNoLives()) return;
    QvGameManager::Instance->levelMode = LevelMode::Normal;
    // A null handle, or a node that is not a direct child of Buttons, starts nothing: its sibling
    // index would not be a level index.
    if (button && button->Parent() == Buttons) ui.CloseLevelStartGame(button->SiblingIndex());
}

void QvLevelTest::StartAlienInvasionLevel(int levelIndex) {
    QvUIMainController& ui = *QvUIMainController::Instance;
    if (ui.mainMenuPopupsRunning) return;
    const bool unlocked = QvEventManager::Instance->CheckIfLevelUnlocked(LevelMode::AlienInvasionEvent);
    // Lives are tested here for an unlocked event; a locked one goes on to CloseLevelStartGame
    // even without them.
    if (unlocked && QvLifeManager::Instance->HasNoLives()) return;
    QvGameManager::Instance->levelMode = LevelMode::AlienInvasionEvent;
    ui.CloseLevelStartGame(levelIndex);
    // A level that could not be loaded leaves the player where they were.
    if (ui.gamePlayRunning && ui.alienInvasionLevelOpen) ui.ToggleAlienInvasionLevel();
}

void QvLevelTest::StartFirstLevel() {
    QvUIMainController& ui = *QvUIMainController::Instance;
    ui.CloseLevelStartGame(0);
    if (ui.levelNumSetter) ui.levelNumSetter->text = "Level 1";
}

}  // namespace sf
