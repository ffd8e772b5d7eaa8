/*
 * Hands out what a watched advert has earned. CollectReward adds coins and lives first, then runs
 * the first special kind that is set and stops there. Kinds tied to a level check that their
 * window is still open, and otherwise end without a reward or an event. The work itself is done by
 * the game's singletons, which must exist when a reward is collected.
 */
#include "services/adverts/QV_AdMob_AdReward.h"

#include "platform/core/Log.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/gifts/QvGiftManager.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/daily/DailyRewardsManager.h"
#include "progression/lives/QvLifeManager.h"
#include "progression/quests/Quests.h"
#include "services/adverts/QV_AdMob_Helper.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

constexpr int kMinutesOfDoubledChallenges = 30;

// Whether the window that made an offer about a level is still there to take the reward.
bool LevelWindowIsOpen(bool QvUIMainController::*open) {
    // The grid is tested first, so without a level the controller is not touched. The member
    // pointer picks which window's flag to read.
    return QvGrid::Instance && (*QvUIMainController::Instance).*open;
}

void DoubleLevelCoins() {
    if (!LevelWindowIsOpen(&QvUIMainController::winOpen)) return;
    QvGrid::Instance->DoubleEarnedMoneyReward();
    QV_AdMob_Helper::SendEvent("add_complete_doubleCoinLevel");
}

void DoubleChallengeRewards() {
    QvUIMainController::Instance->CloseDoubleChallenge();
    QvGameResources::Instance->SetDoubleRewardChallengeActive(true);
    // Counted from the moment of collection, so a second reward restarts the time instead of
    // adding to it: collected at 12:00 and again at 12:10, it ends at 12:40, not 13:00.
    QvGameResources::Instance->SetDoubleRewardChallengeEndDate(DateTime::Now().AddMinutes(kMinutesOfDoubledChallenges));
    QvUIMainController::Instance->UpdateChallengeScore();
    QV_AdMob_Helper::SendEvent("add_complete_doubleCoinChallenge");
}

void StartWithRandomProp() {
    if (!LevelWindowIsOpen(&QvUIMainController::levelSetterOpen)) return;
    // Set before the setter closes, so CloseLevelSetter already runs with it true.
    QvGrid::Instance->startingWithProp = true;
    QvUIMainController::Instance->CloseLevelSetter();
    QvGrid::Instance->ChoseRandomProps(true);
    QV_AdMob_Helper::SendEvent("add_complete_startWithRandomProp");
}

// Serves two offers that grant the same balls; they differ in the window that must be open and the
// event that is sent.
void AddBalls(bool QvUIMainController::*offer, std::string_view event) {
    if (!LevelWindowIsOpen(offer)) return;
    QvMainScript::Instance->AddHelpBalls();
    QV_AdMob_Helper::SendEvent(event);
}

void CollectGift() {
    if (!LevelWindowIsOpen(&QvUIMainController::giftOpen)) return;
    QvGiftManager::Instance->GiveGift();
    QV_AdMob_Helper::SendEvent("add_complete_collectGift");
}

// Has no window check, as the daily reward does not depend on a level.
void MultiplyDailyReward(int factor) {
    DailyRewardsManager::Instance->RewardVideoWatched(factor);
    QV_AdMob_Helper::SendEvent("add_complete_dailyRewardMultiply");
}

void Revive() {
    if (!LevelWindowIsOpen(&QvUIMainController::failOpen)) return;
    QvGrid::Instance->ContinueRewardRevive();
    QV_AdMob_Helper::SendEvent("add_complete_deleteOneRow");
}

}  // namespace

void QV_AdMob_AdReward::CollectReward() {
    QvGameResources& store = *QvGameResources::Instance;
    store.SetCoins(store.Coins() + Coins);
    if (Coins >= 1) QV_AdMob_Helper::SendEvent("add_complete_40CoinsShop");
    if (newLives >= 1) QvLifeManager::Instance->GiveNewLives(newLives);

    // Each return ends the chain even if the kind did nothing. With doubleLevelWinCoins and
    // reviveOneRow both set and the win window closed, the revive is not tried either.
    if (doubleLevelWinCoins) return DoubleLevelCoins();
    if (doubleChallenge) return DoubleChallengeRewards();
    if (putProps) return StartWithRandomProp();
    if (helpWithBalls) return AddBalls(&QvUIMainController::helpBallsWindowOpen, "add_complete_addBallsHelp");
    if (add10BallsSetter) return AddBalls(&QvUIMainController::levelSetterOpen, "add_complete_addBallsSetter");
    if (collectLevelGift) return CollectGift();
    if (dailyRewardMultiplyer != 0) return MultiplyDailyReward(dailyRewardMultiplyer);
    if (reviveOneRow) return Revive();

    // Reached when no kind is set, which includes a reward of coins or lives alone.
    Quests::Instance->UpdateDailyQuests(Quests::DailyType::Videos);
    Log("Empty reward");
    XmlSaver::Save();
}

}  // namespace sf
