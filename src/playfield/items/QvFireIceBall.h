#pragma once

#include <string>

#include "bricks/BallMode.h"
#include "platform/core/RunStatic.h"
#include "platform/scene/Node.h"

namespace sf {

class Image;

/// A ball's mode (normal, fire, ice, strong or bouncy) and its look. Bricks tell the mode by the ball's name.
class QvFireIceBall : public Component {
public:
    static inline Handle<QvFireIceBall> Instance;
    /// The kinds that `TurnToPowerBall` takes.
    static constexpr int kStrong = 1;
    static constexpr int kBouncy = 2;
    /// The power that the coming volley's balls carry; shared, since any one ball may be destroyed.
    static inline RunStatic<bool> strongBallActive;
    static inline RunStatic<bool> bouncyBallActive;

    /// The ball still owes one bounce off the floor.
    bool bounce = false;

    Handle<Image> ballSprite;
    Handle<Collider> ballCol;
    /// The collider's radius in the normal mode, and in every other.
    float ballColRadiusKeeper = 0;
    float iceFireBallRadius = 0;
    /// The ball's name in each mode.
    std::string defaultName = "ball";
    std::string fireBallTag{kFireBallName};
    std::string iceBallTag{kIceBallName};
    std::string strongBallName{kStrongBallName};
    std::string bouncyBallName = "bouncyBall";
    Template fireBall, iceBall, strongBall, bouncyBall;
    /// The effects attached at present.
    Handle<Node> fireBallHolder, iceBallHolder, powerBall;

    void NormalizeBall();
    /// The first step of every special mode.
    void DenormalizeBall();
    void TurnToIceBall();
    void TurnToFireBall();
    void TurnToPowerBall(int kind);

    void OnCreate() override;

private:
    void SetSpecial(bool special);
};

}  // namespace sf
