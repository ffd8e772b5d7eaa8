#include "bricks/QvPortalBrick.h"

#include "bricks/BallMode.h"
#include "platform/Engine.h"
#include "playfield/QvMainScript.h"
#include "playfield/items/Waver.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

namespace {

constexpr float kIgnoreSeconds = 1;
// An exit that faces its own entry would pass a ball round for ever, and the turn would never end.
constexpr int kMostPassesOfOneBall = 5;

}  // namespace

void QvPortalBrick::OnEnable() {
    StartRoutine(Waver(rotateObject, kWaverSmall, 1, Clock::Real));
}

void QvPortalBrick::FindAnotherPortal() {
    for (const Handle<QvPortalBrick> other : cells::FirstIn<QvPortalBrick>(cells::All())) {
        if (other.Get() != this && other->teleportCode == teleportCode) portalPair = other;
    }
}

void QvPortalBrick::OnTrigger(Collider& other) {
    const Handle<Node> ball = other.node();
    if (!IsBall(*ball)) return;
    isUsed = true;
    if (!portalPair || !portalPair->Running() || std::ranges::count(recentPasses, ball) > 0) return;
    if (std::ranges::count(carried_, ball) >= kMostPassesOfOneBall) return;

    carried_.push_back(ball);
    TransportToAnother(*ball);
    QvShatterfieldSoundFx::Instance->PlayPortal();
}

// At once, so that neither a recall nor the portal's removal can catch a ball half way.
void QvPortalBrick::TransportToAnother(Node& ball) {
    portalPair->recentPasses.push_back(ball);
    ball.SetWorldPosition(portalPair->node().WorldPosition());
    Vec2& velocity = ball.Get<Body>()->velocity;
    velocity = velocity.Normalized() * QvMainScript::Instance->speed;
    passParticle->Play();
    portalPair->passParticle->Play();
    portalPair->StartRoutine(portalPair->RemoveFromList(ball));
}

Routine QvPortalBrick::RemoveFromList(Handle<Node> ball) {
    co_await Seconds(kIgnoreSeconds);
    std::erase(recentPasses, ball);
}

void QvPortalBrick::DestroyPortal() {
    if (const Handle<QvPortalBrick> twin = std::exchange(portalPair, nullptr)) Destroy(twin->node());
}

void QvPortalBrick::DestroyIfUsed() {
    if (isUsed) Destroy(node());
}

}  // namespace sf
