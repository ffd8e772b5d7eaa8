/*
 * Chooses what is displayed by the flags but pays by the values alone, so an amount is paid even
 * if its flag is off.
 */
#include "progression/quests/QuestReward.h"

#include "progression/Stock.h"
#include "progression/lives/QvLifeManager.h"

namespace sf {

// The order decides: with coins and lifes both set, only the coins are shown.
std::optional<QuestReward::Display> QuestReward::Shown() const {
    if (coins) return Display{coinIncon, coinsValue};
    if (lifes) return Display{lifesIcon, lifesValue};
    if (porops1h) return Display{porops1hIcon, porops1hValue};
    if (addBallBooster) return Display{addBallBoosterIcon, addBallBoosterValue};
    if (UFO) return Display{UFOIcon, UFOValue};
    return std::nullopt;
}

void QuestReward::PayAmounts() const {
    AddTo(Stock::Coins, coinsValue);
    AddTo(Stock::LastRowBoosters, UFOValue);
    AddTo(Stock::PlusBallBoosters, addBallBoosterValue);
    QvLifeManager::Instance->GiveNewLives(lifesValue);
}

}  // namespace sf
