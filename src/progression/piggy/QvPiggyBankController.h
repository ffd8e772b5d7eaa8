#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Animator;
class Button;
class Label;

/// Saves coins for every new star. Once it is half full it must be broken within days, or the coins are lost.
class QvPiggyBankController : public Component {
public:
    static inline Handle<QvPiggyBankController> Instance;

    int maxMoneyAmount = 1;
    int prizePerStar = 0;
    int daysDuration = 0;
    int daysAfterNewRound = 0;
    /// Earned in the level being played and not yet put in.
    int thisRoundPiggyMoney = 0;
    RoutineHandle countDownCrt;

    /// The window.
    Handle<Node> notificationElements;
    /// The notice's two texts: the piggy bank is new, or its time ran out.
    Handle<Node> welcomeNotice;
    Handle<Node> expiredNotice;
    Handle<Node> regularElements;
    Handle<Node> countDownElements;
    Handle<Node> bar;
    Handle<Label> currentAmount;
    Handle<Label> timerText;
    Handle<Button> breakButton;
    Handle<Animator> pigSpineMain;

    /// The button on the map.
    Handle<Node> piggyBankMenuButton;
    Handle<Node> piggyBankMenuButtonRibbon;
    Handle<Label> piggyBankMenuButtonText;

    /// The panel after a won level.
    Handle<Node> piggyAfterLevelCanvas;
    Handle<Node> afterLevelBar;
    Handle<Label> afterLevelCurrentAmount;
    Handle<Label> thisRoundAmount;
    Handle<Animator> pigSpineGameplay;

    void OnCreate() override;

    void SetUpPiggyBank();
    /// Puts the level's coins in, or introduces the piggy bank when its level is reached.
    Routine ShowPiggyAfterLevel();
    /// Breaks the piggy bank.
    void CollectReward();
    void SetPiggyStats();
    void ConcludeRound();
    void SetUpMenuButton();

    bool IsHalfFull() const;
    bool IsFull() const;

private:
    void ShowNotice(Handle<Node> notice);
    void ShowAmount(Node& fill, Label& text, float amount) const;
    Routine CountDown();
    Routine Introduce();
    Routine AnimateDeposit(int from, int to);
    Routine CloseAfterBreaking();
};

/// Makes the pig on its node look stuffed while the piggy bank is full.
class PiggyFullHelper : public Component {
public:
    void OnEnable() override;

private:
    Routine ShowWhenFull();
};

}  // namespace sf
