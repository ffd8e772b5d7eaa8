/*
 * Keeps the score and the end of an arcanoid game, and pays out its pickups. OnStart fills the
 * labels and subscribes to the events of bricks, floor and pickups. The game ends through
 * GameOver, reached either from the floor's event or from the last breakable brick.
 */
#include "challenges/arcanoid/MGArcanoidMainControll.h"

#include "challenges/arcanoid/MGArcanoidBrick.h"
#include "challenges/arcanoid/MGArcanoidPlatform.h"
#include "challenges/coins/MGCoinsCoin.h"
#include "challenges/framework/MinigameLevelLoad.h"
#include "challenges/framework/MinigameRecords.h"
#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/lives/QvLifeManager.h"

namespace sf {
namespace {

constexpr int kCoinsPerPickup = 3;

}  // namespace

void MGArcanoidMainControll::OnStart() {
    scoreText->SetNumber(_score);
    highScore->text = fmt::format("{}", BestScore(Type()));
    levelText->text = MinigameLevelLoad::instance->LevelText();

    // The event is static, so this one subscription hears every brick.
    MGArcanoidBrick::_destroyed.Add(*this, &MGArcanoidMainControll::BrickDestroyed);
    MGArcanoidBottomCatch::_gameOver.Add(*this, &MGArcanoidMainControll::GameOver);
    MGCoinsCoin::_coinCollected.Add(*this, &MGArcanoidMainControll::CoinCollected);
    MGCoinsCoin::_heartCollected.Add(*this, &MGArcanoidMainControll::HeartCollected);
}

void MGArcanoidMainControll::BrickDestroyed() {
    CountPoint();
    scoreText->SetNumber(_score);
    // Relies on each breakable brick having counted itself in: the last one takes the count from 1
    // to 0, and only then is the level completed.
    if (--bricksAmount > 0) return;
    MinigameLevelLoad::instance->LevelCompleted();
    GameOver();
}

void MGArcanoidMainControll::CoinCollected() {
    QvGameResources& resources = *QvGameResources::Instance;
    resources.SetCoins(resources.Coins() + kCoinsPerPickup);
    // The pickup never comes back, so its coins must not wait for some later save.
    XmlSaver::Save();
}

void MGArcanoidMainControll::HeartCollected() {
    // Saved at once for the same reason as the coins.
    QvLifeManager::Instance->GiveNewLives(1);
    XmlSaver::Save();
}

}  // namespace sf
