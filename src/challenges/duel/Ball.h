#pragma once

#include "platform/scene/Component.h"

namespace sf {

class Body;
class ParticleEffect;
class ScoreZone;

/// The duel's ball: its serve, its bounce off the paddles, and its goals.
class Ball : public Component {
public:
    static inline Handle<Ball> instance;

    Handle<Body> rbBall;
    /// The bottom and the top paddle: a trigger around it, its glow, and its solid body.
    Handle<Node> brick1, brick1Glow, brick1Collision;
    Handle<Node> brick2, brick2Glow, brick2Collision;
    Handle<Node> leftWall, rightWall;
    Handle<Node> scoreZoneUp, scoreZoneDown;
    /// The sign that pops up on a goal, and the sparks behind it.
    Handle<Node> scoreText;
    Handle<ParticleEffect> goalParticle;
    Handle<Node> trail;
    Handle<ParticleEffect> bounceParticle;

    /// The sideways share of a serve.
    float maxiInitialAngle = 0.2f;
    float moveSpeed = 1;
    float startX = 5.57f;
    float startY = 0;
    float waitForStart = 0;
    /// The rounds that are left; an odd one is served upward.
    int roundCnt = 6;
    /// It is on its way to the top paddle.
    bool aiMove = false;

    /// Serves, after `waitForStart` seconds.
    Routine WaitForStart();
    void ResetBall();

    void OnCreate() override { instance = *this; }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;
    void OnTrigger(Collider& other) override;

private:
    /// `way` is 1 for up and -1 for down.
    void LeavePaddle(const Node& paddle, float way);
    void Graze(Handle<Node> glow, bool upward);
    void EnterGoal(ScoreZone& zone);
    Routine PopGoalSign();
};

/// Marks a paddle.
class Brick : public Component {};

}  // namespace sf
