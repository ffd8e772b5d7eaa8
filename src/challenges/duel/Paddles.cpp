/*
 * Moves the duel's paddles in three ways that share one clamped setter: the computer chases the
 * ball, touches are matched to paddles by finger, and a press makes a paddle follow the pointer.
 * `AIBrick` depends on `Ball::aiMove` and rests while it is false. `MultitouchControl` remembers
 * which finger holds which paddle from touch down to touch up.
 */
#include "challenges/duel/Paddles.h"

#include <algorithm>

#include "challenges/duel/Ball.h"
#include "challenges/duel/UISettings.h"
#include "platform/Engine.h"

namespace sf {

void PaddleMover::MovePaddle(Node& paddle, float worldX) const {
    // The left wall must not stand to the right of the right one, as `std::clamp` requires. The
    // height stays as it was.
    const float x = std::clamp(worldX, wallLeft->WorldPosition().x, wallRight->WorldPosition().x);
    paddle.SetWorldPosition({x, paddle.WorldPosition().y});
}

void AIBrick::Move() {
    if (!ball->aiMove) return;
    const float step = aiBrickSpeed * Time::Delta();
    ballPos = ball->node().WorldPosition();
    // Reads the position anew on each call, so the second test below sees where the first step has
    // put the paddle.
    const auto paddleX = [&] { return node().WorldPosition().x; };
    // A step that passes the ball is taken back at once, which keeps the paddle from trembling.
    if (ballPos.x < paddleX()) MovePaddle(node(), paddleX() - step);
    if (ballPos.x > paddleX()) MovePaddle(node(), paddleX() + step);
}

void MultitouchControl::OnCreate() {
    if (!instance) instance = *this;
}

void MultitouchControl::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        const Vec2 point = Camera::ToWorld(touch.position);
        if (touch.phase == TouchPhase::Began) {
            // The side is decided once, at touch down. A finger that lands between the borders is
            // not recorded, and its later moves are ignored.
            if (const Handle<Node> paddle = PaddleAt(point.y)) touches.push_back({touch.finger, paddle});
            continue;
        }
        const auto held = std::ranges::find(touches, touch.finger, &touchLocation::touchId);
        if (held == touches.end()) continue;
        if (touch.phase == TouchPhase::Moved) MovePaddle(*held->platform, point.x);
        if (touch.phase == TouchPhase::Ended) touches.erase(held);
    }
}

Handle<Node> MultitouchControl::PaddleAt(float worldY) const {
    if (UISettings::Instance->activUI) return {};
    if (worldY < downPlatformBorder->WorldPosition().y) return downPlatform;
    if (worldY > upPlatformBorder->WorldPosition().y && !playsWithComputer) return upPlatform;
    return {};
}

void PlayerClick::OnPress() {
    // When the other player's finger came down first, that one is the pointer.
    clicked = Input::PointerPressed() && node().WorldRect().Contains(Input::PointerInWorld());
    // Restarting replaces a follow routine that is still running, so two of them never pull at the
    // paddle.
    if (clicked) Restart(clickCheck, Follow());
}

void PlayerClick::OnRelease() {
    clicked = false;
    clickCheck.Stop();
}

Routine PlayerClick::Follow() {
    constexpr float kCatchUpSeconds = 0.1f;
    for (float held = Time::Delta(); clicked; held += Time::Delta()) {
        // The share grows with the time held: at 0.05 seconds a frame covers half of the remaining
        // gap, and from 0.1 seconds on the paddle sits on the pointer, within the walls.
        MovePaddle(*brick, Lerp(brick->WorldPosition().x, Input::PointerInWorld().x, Clamp01(held / kCatchUpSeconds)));
        co_await EndOfFrame();
    }
}

}  // namespace sf
