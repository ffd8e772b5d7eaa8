#pragma once

#include "platform/scene/Component.h"
#include "progression/QvResourceHelper.h"

namespace sf {

class Animator;
class Button;
class Label;

/// One day of the reward calendar.
class DailyRewardInfo : public Component {
public:
    Handle<Button> collectButton;
    /// The three looks: not yet due, due now, collected.
    Handle<Node> locked;
    Handle<Node> unlocked;
    Handle<Node> opened;
    Handle<Node> giftImage;
    Handle<Animator> giftImageAnim;
    /// "X " and a number.
    Handle<Label> amountText;
    Vec2 startScale{1, 1};
    bool animRunning = false;
    QvResourceHelper::Resources reward;

    void OnCreate() override;
    void OnDisable() override { EndGiftAnimation(); }

    void LockReward();
    void UnlockReward();
    void SetRewardCollected();
    /// Pays the reward, times the calendar's multiplier, unless it is collected already.
    void CollectReward();
    void MultiplyAwardAmount();
    /// What the label's number has been multiplied by.
    int ShownMultiplier() const { return shownMultiplier_; }

private:
    void ShowLook(Handle<Node> look);
    void ShowAmount(int multiplier);
    void EndGiftAnimation();
    Routine AnimateGift();

    RoutineHandle giftAnimation_;
    int shownMultiplier_ = 1;
};

}  // namespace sf
