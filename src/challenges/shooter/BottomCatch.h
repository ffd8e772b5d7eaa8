#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace sf {

class AimingScript;

/// A challenge's floor. The first ball to land is the next launch ball; the others roll to it and join the pool.
class BottomCatch : public Component {
public:
    static inline Handle<BottomCatch> Instance;
    /// No ball of the volley is left in play.
    static inline Event<> _roundFinished;

    Handle<AimingScript> mainScript;
    /// How fast later balls roll to the first.
    float moveBallSpeed = 1;
    Handle<Node> firstBall;
    Vec2 firstBallPos;
    /// Balls of this volley that are out of play.
    int ballCounter = 0;

    /// Counts a ball that landed or left the game another way, and ends the volley with its last.
    void CountBall();
    /// Ends the volley, if one is under way, and readies the next shot.
    void RoundFinished();

    void OnCreate() override;
    void OnContact(const Contact& contact) override;

private:
    void KeepAsLaunchBall(Node& ball);
    Routine RollHome(Handle<Node> ball);
};

}  // namespace sf
