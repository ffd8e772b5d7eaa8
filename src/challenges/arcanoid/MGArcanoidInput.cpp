/*
 * Slides the paddle after the pointer and shoots the ball on release. A press starts Follow, which
 * moves the paddle each frame and, until the shot, turns its place into an aim. The shot takes the
 * ball out of the paddle's children, and ResetRound puts it back.
 */
#include "challenges/arcanoid/MGArcanoidInput.h"

#include <algorithm>

#include "challenges/arcanoid/MGArcanoidPlatform.h"
#include "challenges/framework/MinigameController.h"
#include "platform/Engine.h"

namespace sf {
namespace {

/// How far above or below the touch area the pointer still leads the paddle.
constexpr float kPointerSlack = 2;

}  // namespace

void MGArcanoidInput::OnStart() {
    // Measured once and used as a divisor in the aim, so the edges must stand apart.
    edgeDistance = Distance(leftEdge->WorldPosition(), rightEdge->WorldPosition());
    ballStartPos = ball->node().Position();
    shootSpeed = static_cast<float>(MinigameController::Instance->arcanoid_ballSpeed);
    MGArcanoidBottomCatch::_roundFinished.Add(*this, &MGArcanoidInput::ResetRound);
}

// Only the first finger counts, here and on release: a second must not take the paddle from it.
void MGArcanoidInput::OnPress() {
    if (holding || !Input::PointerPressed()) return;
    Log("click gotten");
    holding = true;
    Restart(follow_, Follow());
}

void MGArcanoidInput::OnRelease() {
    // Another finger may still be down, and then the hold goes on.
    if (Input::PointerHeld()) return;
    if (holding && !ballShot) Shoot(aim.Direction());
    holding = false;
    aim.Hide();
}

Routine MGArcanoidInput::Follow() {
    while (holding) {
        const Vec2 pointer = Input::PointerInWorld();
        MovePaddle(pointer.x);
        // Ends the following but not the hold: a release still shoots along the last aim, and the
        // paddle follows again only after a new press.
        if (!NearTouchArea(pointer)) co_return;
        if (!ballShot) AimFunction();
        co_await NextFrame();
    }
}

void MGArcanoidInput::MovePaddle(float worldX) {
    const float x = std::clamp(worldX, leftEdge->WorldPosition().x, rightEdge->WorldPosition().x);
    for (const Handle<Node> part : {anchor, platform}) part->SetWorldPosition({x, part->WorldPosition().y});
}

void MGArcanoidInput::AimFunction() {
    // The share runs from 0 at the left edge to 1 at the right, so the aim goes from kWidestAim
    // through 0 in the middle to -kWidestAim.
    const float share = Distance(leftEdge->WorldPosition(), anchor->WorldPosition()) / edgeDistance;
    aim.Cast(Lerp(kWidestAim, -kWidestAim, share));
    aim.Draw();
}

bool MGArcanoidInput::NearTouchArea(Vec2 point) const {
    const Rect area = node().WorldRect();
    return point.y >= area.min.y - kPointerSlack && point.y <= area.max.y + kPointerSlack;
}

void MGArcanoidInput::ShootBall() {
    Shoot({0, 1});
}

void MGArcanoidInput::Shoot(Vec2 direction) {
    // Keeps the ball where it is in the world, but no longer carried along by the paddle.
    ball->node().SetParent(*platform->Parent(), Keep::World);
    ball->velocity = direction * shootSpeed;
    ballShot = true;
}

void MGArcanoidInput::ResetRound() {
    ball->velocity = {};
    // The parent comes first, because ballStartPos is a position relative to the paddle.
    ball->node().SetParent(*platform, Keep::Local);
    ball->node().SetPosition(ballStartPos);
    ballShot = false;
}

}  // namespace sf
