#pragma once

#include "platform/scene/Component.h"

namespace sf {

class QvGrid;
class QvMainScript;

/// The floor. The first ball to land becomes the next launch ball; the others gather there and rejoin the pool.
class QvBottomEdge : public Component {
public:
    static inline Handle<QvBottomEdge> Instance;

    Handle<QvMainScript> mainScript;
    Handle<QvGrid> gridScript;
    /// Of the balls on their way to the gathering point, in units a second.
    float moveBallSpeed = 0;

    Handle<Node> firstBall;
    /// The gathering point: where the first ball landed.
    Vec2 firstBallPos;

    void OnCreate() override;
    void OnContact(const Contact& contact) override;

    /// Makes a ball this turn's first and rests it between the edge markers.
    void TakeFirstBall(Node& ball);
    Routine MoveToFirstBall(Handle<Node> ball);
    /// Puts a ball in the pool, which may end the turn.
    void Collect(Node& ball);

private:
    Node& AnotherBallInPlay(const Node& ball) const;
    void EndTurnIfAllAreBack();
};

/// A hole that takes the balls which enter it out of play.
class QvBlackHole : public Component {
public:
    Handle<QvBottomEdge> bottomScript;

    void OnTrigger(Collider& other) override;
    void SinkBall(Node& ball);
    void MoveToFirstBall(Node& ball);
};

/// A surface that sends the balls which touch it straight to the pool.
class QvBallCatcher : public Component {
public:
    void OnContact(const Contact& contact) override;
};

}  // namespace sf
