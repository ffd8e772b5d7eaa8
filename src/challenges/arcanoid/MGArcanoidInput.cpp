#include "challenges/arcanoid/MGArcanoidInput.h"

#include "challenges/arcanoid/MGArcanoidPlatform.h"
#include "challenges/framework/MinigameController.h"
#include "platform/Engine.h"

namespace sf {
namespace {

/// How far above or below the touch area the pointer still leads the paddle.
constexpr float kPointerSlack = 2;

}  // namespace

void MGArcanoidInput::OnStart() {
    ballStartPos = ball->node().Position();
    shootSpeed = static_cast<float>(MinigameController::Instance->arcanoid_ballSpeed);
    MGArcanoidBottomCatch::_roundFinished.Add(*this, &MGArcanoidInput::ResetRound);
}

void MGArcanoidInput::OnPress() {
    if (holding) return;
    Log("click gotten");
    holding = true;
    Restart(follow_, Follow());
}

void MGArcanoidInput::OnRelease() {
    if (holding && !ballShot) Shoot(aim.Direction());
    holding = false;
    aim.Hide();
}

Routine MGArcanoidInput::Follow() {
    const float left = leftEdge->WorldPosition().x;
    const float right = rightEdge->WorldPosition().x;
    while (holding) {
        const Vec2 pointer = Input::PointerInWorld();
        const float x = std::clamp(pointer.x, left, right);
        platform->SetWorldPosition({x, platform->WorldPosition().y});
        if (!NearTouchArea(pointer)) co_return;

        if (!ballShot) {
            aim.Cast(Lerp(kWidestAim, -kWidestAim, (x - left) / (right - left)));
            aim.Draw();
        }
        co_await NextFrame();
    }
}

bool MGArcanoidInput::NearTouchArea(Vec2 point) const {
    const Rect area = node().WorldRect();
    return point.y >= area.min.y - kPointerSlack && point.y <= area.max.y + kPointerSlack;
}

void MGArcanoidInput::ShootBall() {
    Shoot({0, 1});
}

void MGArcanoidInput::Shoot(Vec2 direction) {
    ball->node().SetParent(*platform->Parent(), Keep::World);
    ball->velocity = direction * shootSpeed;
    ballShot = true;
    hint->Hide();
}

void MGArcanoidInput::ResetRound() {
    ball->velocity = {};
    ball->node().SetParent(*platform, Keep::Local);
    ball->node().SetPosition(ballStartPos);
    ballShot = false;
}

}  // namespace sf
