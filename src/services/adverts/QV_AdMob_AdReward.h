#pragma once

namespace sf {

class IRewardAction {
public:
    virtual ~IRewardAction() = default;
    virtual void CollectReward() = 0;
};

/// What a placement's rewarded advert grants: its coins and lives, then the first kind that is set.
class QV_AdMob_AdReward : public IRewardAction {
public:
    int Coins = 0;
    int newLives = 0;

    /// The kinds, in the order in which they are tried.
    bool doubleLevelWinCoins = false;
    bool doubleChallenge = false;
    bool putProps = false;
    bool helpWithBalls = false;
    bool add10BallsSetter = false;
    bool collectLevelGift = false;
    /// 0 for none.
    int dailyRewardMultiplyer = 0;
    bool reviveOneRow = false;

    /// A kind that acts on a level does nothing once that level has been left.
    void CollectReward() override;
};

}  // namespace sf
