#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/QvResourceHelper.h"

namespace sf {

class Animator;
class Label;
class ParticleEffect;

/// A chain of prize boxes, taken in order within a few days; then it pauses for a week.
class QvLuckyTime : public Component {
public:
    struct PrizeWindow {
        /// Taken or current.
        bool isUnlocked = false;
        /// Current.
        bool canPurchase = false;
        Handle<Animator> lockSpine;
        Handle<ParticleEffect> lockPartickle;
        /// The whole box, which moves between the holders; its button is on or below it.
        Handle<Node> shopButton;
        Handle<Animator> buttonAnimator;
        QvResourceHelper::Resources contents;
    };

    static inline Handle<QvLuckyTime> Instance;

    std::vector<PrizeWindow> prizeWindows;
    int unlockAtLevel = 0;
    int daysDuration = 0;
    /// Holder k has the box k places after the current one; the last has the boxes taken.
    std::vector<Handle<Node>> buttonPositions;
    Handle<Node> luckyTimeButton;
    Handle<Label> countdownMenu;
    Handle<Label> countdownWindow;
    Handle<Node> blockClick;
    bool lucktTimeAnimationRunning = false;
    RoutineHandle countdownCrt;
    RoutineHandle moveCrt;

    void OnCreate() override;

    /// Starts, resumes or ends a round, as the date demands.
    void SetUpLuckyTime();
    /// Pays a box, if it is the current one.
    void TakeBox(int index);
    /// Moves the chain on by one box.
    void PurchaseMade();
    /// Puts every box into its holder.
    void SetObjects();
    /// Ends the round and begins the pause.
    void SetNewLuckyTimeDate();
    /// Hides the arrows that lead to no box.
    void UpdateArrows();
    void SetButtonInteractability(bool state);

private:
    int BoxCount() const { return static_cast<int>(prizeWindows.size()); }
    void ShowRound();
    /// Hands a box to its holder and leaves it where it is on the screen.
    void Seat(int index, int current);
    Routine CountDown();
    Routine AnimateTaking(int taken);
    Routine OpenLock(int index);
    Routine MoveIntoHolder(Handle<Node> box);

    RoutineHandle taking_;
};

}  // namespace sf
