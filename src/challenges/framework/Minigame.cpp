/*
 * Counts points, shows them and ends the game. GameOver sets over_ before it raises the event, so
 * a listener that calls it again changes nothing. LastScore is the coin balance for the coin
 * challenge and the reward points for the rest.
 */
#include "challenges/framework/Minigame.h"

#include <utility>

#include "challenges/framework/MinigameRecords.h"
#include "platform/Engine.h"
#include "profile/QvGameResources.h"

namespace sf {

int MinigameBase::LastScore() const {
    return Type() == MinigameType::Coin ? QvGameResources::Instance->Coins() : RewardPoints(Type());
}

void MinigameBase::GameOver() {
    if (std::exchange(over_, true)) return;
    GameOverEvent()();
}

void MinigameBase::CountPoint() {
    ++_score;
    scoreAnim->SetTrigger("pulse");
}

void MinigameBase::ShowScore() {
    scoreText->text = fmt::format("Score: {}", _score);
}

void MinigameBase::AddPoint() {
    CountPoint();
    ShowScore();
}

}  // namespace sf
