#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Node.h"
#include "playfield/aim/AimPreview.h"

namespace sf {

class BottomCatch;
class Label;
class PressArea;

/// The challenges' shooter: aims from the launch ball, fires a volley and can call it back.
class AimingScript : public Component {
public:
    /// A volley's first ball has left.
    static inline Event<> _shoot;
    /// The return button has ended the volley, in each of its three forms.
    static inline Event<> _roundFinished;
    static inline Event<> _roundFinishedSnake;
    static inline Event<> _roundFinishedCoin;

    float speed = 0;
    /// The launch ball included.
    int ballsAmount = 1;
    /// Balls a second.
    int shootFrequency = 1;
    bool showBounce = true;
    bool skipSpeedingUpBall = false;
    /// The height at which landed balls rest.
    float ballStartY = 0;

    /// The launch ball; absent once it has dropped into the golf hole.
    Handle<Node> mainBall;
    Template ballSample;
    /// The pool, which is inactive, and the parent of every other ball.
    Handle<Node> ballsDepositeHolder;
    Handle<Node> ballSpawnHolder;
    AimPreview preview;
    Handle<PressArea> touchArea;
    /// The outermost places of a landed launch ball.
    Handle<Node> leftBallEdge;
    Handle<Node> rightBallEdge;
    Handle<Node> textCanvas;
    Handle<Label> ballsText;
    Handle<Node> returnButton;
    Handle<BottomCatch> bottomScript;

    /// The game allows shooting; and a press may start an aim.
    bool canShoot = false;
    bool canClick = false;
    bool mouseIsDown = false;
    /// From the release to the end of the turn.
    bool isShooting = false;
    bool returnClicked = false;
    Vec2 shootStart;

    /// Waits for the next press, when `canShoot`.
    void EnableShoot();
    /// Stops the aim, the volley and its speeding up; balls in the air fly on.
    void DisableShot();
    void BlockShooting() { canShoot = false; }
    void UnblockShooting() { canShoot = true; }
    void CancelAim();
    void ResetSpeed();

    /// Calls every ball back, once in a scene.
    void ReturnBalls();
    /// These two leave the balls to the game.
    void ReturnSnake();
    void ReturnCoins();

    /// An aim waits for its press.
    bool IsArmed() const { return armed_; }
    bool IsAiming() const { return aim_ && !armed_; }

    void OnStart() override;
    void OnPress() override;

private:
    void FillPool();
    void ShowCount(int balls);
    bool PointerStrayed() const;
    void StartVolley();
    Routine Aim();
    Routine Fire(Vec2 velocity);
    Routine SpeedUp();
    Routine Recall();

    RoutineHandle aim_;
    RoutineHandle volley_;
    RoutineHandle speedUp_;
    bool armed_ = false;
};

}  // namespace sf
