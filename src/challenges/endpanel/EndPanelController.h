#pragma once

#include <string>

#include "challenges/framework/MinigameType.h"
#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Image;
class Label;
class MinigameBase;

/// The name of a challenge on its card, above its field and on its end panel.
std::string MinigameTitle(MinigameType type);

/// The panel that ends a challenge: the score, and the bar that turns points into coins.
class EndPanelController : public Component {
public:
    MinigameType Type = MinigameType::Balls100;
    Handle<MinigameBase> minigameController;

    Handle<Label> GameNameText;
    Handle<Label> ScoreText;
    Handle<Label> CoinsScoreText;
    /// The panel's two layouts.
    Handle<Node> ReguralMinigame;
    Handle<Node> CoinMinigame;
    /// Has the trigger "Open", whose clip leads to `PanelOpen`.
    Handle<Animator> anim;

    Handle<Image> RewardsFill;
    /// The coins at the bar's half and at its end, their labels, and what they pay.
    Handle<Animator> firstCoinMark;
    Handle<Animator> secondCoinMark;
    Handle<Label> smallRewardText;
    Handle<Label> bigRewardText;
    int SmallReward = 0;
    int BigReward = 0;
    /// Shown while the doubled-rewards offer runs.
    Handle<Node> doubleRewardShow;
    Handle<Node> retryButton;

    /// The reward pop-up.
    Handle<Node> RewardsDimm;
    Handle<Node> RewardsContainer;
    Handle<Label> RewardsText;

    int rewardsCap = 1;
    /// Seconds for each fill of the bar.
    float fillTime = 1;
    bool panelOpen = false;
    /// The bar has finished; until then the buttons do nothing.
    bool buttonsReady = false;
    /// The best score once this game has counted.
    float bestScore = 0;

    void PanelOpen() { panelOpen = true; }
    /// A new game, for free.
    void ResetLevel();
    void CloseAndGoToMenu();
    /// Pays one of the two rewards and shows it in the pop-up.
    void OpenRewards(bool smallReward);
    void RewardsClose();

    void OnEnable() override;
    void OnUpdate() override;
    /// The game may end while the bar fills: what it would have paid is paid at once.
    void OnPause(bool paused) override;
    void OnQuit() override { Settle(); }

private:
    void LeaveWithCoins();
    void PlayWinSound() const;
    int Reward(bool small) const { return (small ? SmallReward : BigReward) * rewardFactor_; }
    /// Works out what this game pays; `Settle` or the bar pays it.
    void Reckon();
    void Settle();
    void PayHalfMark();
    void PayFullMark();
    void KeepPoints();
    void PayMark(int coins);
    Routine ShowResult();
    Routine FillRewardBar();
    Routine Fill(float from, float to, bool paysHalfMark);

    int rewardFactor_ = 1;
    /// Still to be paid or stored for this game.
    bool halfMarkDue_ = false;
    bool fullMarkDue_ = false;
    bool pointsDue_ = false;
    int pointsAfter_ = 0;
};

}  // namespace sf
