/*
 * Gathers the balls of a volley as they land and decides when it is over. OnContact takes each
 * ball out of play, then keeps it as the launch ball or rolls it home, and both ways end in
 * CountBall. The count and firstBall are reset by AimingScript::StartVolley, so they hold for one
 * volley.
 */
#include "challenges/shooter/BottomCatch.h"

#include <algorithm>
#include <utility>

#include "challenges/shooter/AimingScript.h"
#include "challenges/shooter/ChallengeBall.h"
#include "platform/Engine.h"

namespace sf {

void BottomCatch::OnCreate() {
    if (!Instance) Instance = this;
}

void BottomCatch::OnContact(const Contact& contact) {
    if (!IsBall(contact.other)) return;
    Node& ball = contact.other.node();
    Ground(ball);
    if (!firstBall) return KeepAsLaunchBall(ball);
    StartRoutine(RollHome(ball));
}

void BottomCatch::KeepAsLaunchBall(Node& ball) {
    firstBall = ball;
    firstBallPos = {ball.WorldPosition().x, mainScript->ballStartY};
    const float left = mainScript->leftBallEdge->WorldPosition().x;
    const float right = mainScript->rightBallEdge->WorldPosition().x;
    // A ball landing at x 3.4 with a right edge of 3 is put at 3. The left edge must not lie right
    // of the right one, as std::clamp requires.
    ball.SetWorldPosition({std::clamp(firstBallPos.x, left, right), firstBallPos.y});
    ball.name = "firstBall";
    mainScript->mainBall = ball;
    CountBall();
}

Routine BottomCatch::RollHome(Handle<Node> ball) {
    const Vec2 from = ball->WorldPosition();
    // Dividing by the speed makes the time fit the distance: 3 units at speed 6 take half a
    // second. The speed must not be zero.
    co_await Tween(Distance(from, firstBallPos) / moveBallSpeed,
                   [&](float t) { ball->SetWorldPosition(Lerp(from, firstBallPos, t)); });
    ball->SetParent(*mainScript->ballsDepositeHolder, Keep::World);
    // Counted after the roll, so the volley ends with its last ball already in the pool.
    CountBall();
}

void BottomCatch::CountBall() {
    if (++ballCounter == mainScript->ballsAmount) RoundFinished();
}

void BottomCatch::RoundFinished() {
    // Lets a volley end once; after a recall, or a second call, there is nothing left to end.
    if (!std::exchange(mainScript->isShooting, false)) return;
    ballCounter = 0;
    if (!mainScript->IsArmed()) mainScript->EnableShoot();
    _roundFinished();
}

}  // namespace sf
