/*
 * Draws one event level's button from the stored star counts, where level n sits at index n - 1,
 * and starts that level by the same index.
 */
#include "progression/event/QvEventLevel.h"

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "ui/map/QvLevelTest.h"

namespace sf {

void QvEventLevel::SetStars() {
    if (eventMode != QvGameManager::LevelMode::AlienInvasionEvent) return;
    const std::vector<int>& allStars = QvGameResources::Instance->StarsAmounScoreAIE();
    const int won = allStars.at(levelNum - 1);
    const bool open = levelNum == 1 || allStars.at(levelNum - 2) > 0;
    // With stars 3, 2, 0, 0 only level 3 is marked; once the last level has a star, no button is.
    const bool next = open && won == 0 && allStars.back() == 0;

    levelNumText->SetNumber(levelNum);
    levelUnlockedButton->node().SetActive(open);
    glow->SetActive(next);
    activeLevel->SetActive(next);
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < won);
}

void QvEventLevel::StartLevel() {
    QvLevelTest::Instance->StartAlienInvasionLevel(levelNum - 1);
}

}  // namespace sf
