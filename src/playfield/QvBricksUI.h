#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Button;
class Label;

/// What stands behind the win and fail windows: the star award, the continue offer and the buttons.
class QvBricksUI : public Component {
public:
    static constexpr int kContinuePrice = 100;

    static inline Handle<QvBricksUI> Instance;

    /// The star displays of regular and of event levels, and the shine behind each.
    Handle<Animator> starsGraphic, starsGraphicGreen;
    Handle<Node> starShine, starShineGreen;
    Handle<Animator> activeStarsGraphic;
    Handle<Node> activeShineGraphic;
    Handle<Label> levelNameWin, levelnameLose;
    /// The win window's coin line, and what stands there when nothing was earned.
    Handle<Node> giveMoney, noMoney;
    Handle<Label> giveMoneyAmount;
    Handle<Animator> coinAnimator;
    Handle<Node> coinAmount;
    int oneStarNormalCoinPrize = 0;
    int oneStarAIECoinPrize = 0;

    /// The continue offer, its advert button and its bar; then what takes their place when it has run out.
    Handle<Node> continueButton;
    Handle<Button> destroyOneRow;
    Handle<Node> countdownBar;
    Vec2 barScale{1, 1};
    Handle<Node> replayButton;
    Handle<Node> continueFailMenu;

    RoutineHandle activeStarCrt;
    RoutineHandle countdownCoroutine;
    /// The offer ran out and took this failure's life, so that leaving takes no second one.
    bool failurePaid = false;

    void OnCreate() override;

    void ActivateStar();
    Routine ActivateStarCrt();
    /// Shows the change from the previous best to the stars just won.
    Routine SetSkeletonStar(int previousBest, int stars);
    Routine IdleTrigger(float realSeconds, int stars);
    void SetStarIdle(int stars);
    Routine ShowStar();
    void PlayGameWinAnimation();
    Routine CoinAnimation();

    void CheckRewardButtonActivity();
    void StartContinueCountown();
    void StopContinueCountown();
    Routine ContinueCountdown();
    /// Whether leaving the fail window now would take a life.
    bool LeavingCostsALife() const;

    void PlayNextLevel();
    void GameToMainMenuFromWin();
    void FromWinToLevel() { GameToMainMenuFromWin(); }
    void WinToDuel();
    void GoToDuel() { WinToDuel(); }
    void ReplayLevel();
    void FromFailToMainToggle();
    void FromSettingsToMainToggle();
    void ContinueForPrice();
    void ContinueForPriceFail();
    void OneRowCheat();

private:
    void AwardStars(int previousBest, int stars);
    void SetOfferOpen(bool open);
};

/// Lets a star display's own animation say when it goes over to idling.
class SpineStarWinTrigger : public Component {
public:
    Handle<Animator> anim;

    void OnStart() override;

private:
    void HandleEvent(std::string_view event);
};

}  // namespace sf
