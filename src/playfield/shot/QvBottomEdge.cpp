/*
 * Brings balls out of play and ends the turn when a single one is left in ballSpawnFolder. The
 * floor, the black hole and the catcher all lead to TakeFirstBall or Collect, and both finish in
 * EndTurnIfAllAreBack. The shared state is firstBall: empty from the start of a volley, then set
 * to the ball that will be launched next.
 */
#include "playfield/shot/QvBottomEdge.h"

#include "bricks/BallMode.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/items/QvFireIceBall.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

// Pooled balls and the resting first ball also touch things, and must not be collected again.
bool IsBallInFlight(Node& object) {
    return IsBall(object) && !QvMainScript::Instance->InPool(object) &&
           QvBottomEdge::Instance->firstBall.Get() != &object;
}

}  // namespace

void QvBottomEdge::OnCreate() {
    if (!Instance) Instance = this;
}

void QvBottomEdge::OnContact(const Contact& contact) {
    Node& ball = contact.other.node();
    if (!IsBallInFlight(ball)) return;
    // The bounce mark is used up here: it spares the ball one floor contact, and the next one
    // counts as a landing.
    if (std::exchange(ball.Get<QvFireIceBall>()->bounce, false)) return;

    if (firstBall) {
        StartRoutine(MoveToFirstBall(ball));
    } else {
        TakeFirstBall(ball);
    }
}

void QvBottomEdge::TakeFirstBall(Node& ball) {
    QvMainScript& main = *mainScript;
    firstBall = main.mainBall = ball;
    // The gathering point keeps the landing x, while the ball itself is moved between the edge
    // markers.
    firstBallPos = {ball.WorldPosition().x, main.ballStartY};
    const float x =
        std::clamp(firstBallPos.x, main.leftBallEdge->WorldPosition().x, main.rightBallEdge->WorldPosition().x);
    ball.SetWorldPosition({x, main.ballStartY});
    QvMainScript::RestBall(ball);
    EndTurnIfAllAreBack();
}

Routine QvBottomEdge::MoveToFirstBall(Handle<Node> ball) {
    // Constant speed: 6 units at a speed of 12 take 0.5 seconds. The speed has to be set above its
    // default of 0.
    const float seconds = Distance(ball->WorldPosition(), firstBallPos) / moveBallSpeed;
    co_await QvMainScript::FlyBall(ball, firstBallPos, seconds);
    Collect(*ball);
}

void QvBottomEdge::Collect(Node& ball) {
    // Some ball has to be the next launch ball.
    if (!firstBall && mainScript->ballSpawnFolder->ChildCount() == 1) return TakeFirstBall(ball);
    // Has to precede PutInPool, which takes the ball out of the folder that AnotherBallInPlay
    // searches. That method needs a second ball there; with no first ball yet, the line above has
    // ruled out a lone one.
    if (mainScript->mainBall.Get() == &ball) mainScript->mainBall = AnotherBallInPlay(ball);
    mainScript->PutInPool(ball);
    EndTurnIfAllAreBack();
}

Node& QvBottomEdge::AnotherBallInPlay(const Node& ball) const {
    return mainScript->ballSpawnFolder->Child(ball.SiblingIndex() == 0 ? 1 : 0);
}

void QvBottomEdge::EndTurnIfAllAreBack() {
    QvMainScript& main = *mainScript;
    if (!firstBall || main.ballSpawnFolder->ChildCount() != 1) return;
    // A set coroutineStarted means that an aim is already waiting, so it is not started anew.
    if (!main.coroutineStarted) main.EnableShoot();
    gridScript->MoveDownBlocks();
    main.TidyUpAfterTurn();
}

void QvBlackHole::OnTrigger(Collider& other) {
    if (!IsBallInFlight(other.node())) return;
    SinkBall(other.node());
    QvShatterfieldSoundFx::Instance->PlayPortal();
}

void QvBlackHole::SinkBall(Node& ball) {
    if (bottomScript->firstBall) {
        MoveToFirstBall(ball);
    } else {
        bottomScript->TakeFirstBall(ball);
    }
}

// No flight here, whatever the name says: the ball enters the pool at once.
void QvBlackHole::MoveToFirstBall(Node& ball) {
    bottomScript->Collect(ball);
}

void QvBallCatcher::OnContact(const Contact& contact) {
    Node& ball = contact.other.node();
    // Works without a first ball too, as Collect then keeps the last ball in play as the launch
    // ball.
    if (IsBallInFlight(ball)) QvBottomEdge::Instance->Collect(ball);
}

}  // namespace sf
