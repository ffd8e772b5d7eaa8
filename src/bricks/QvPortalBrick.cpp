/*
 * Carries balls between two portals that share a code. `FindAnotherPortal` must link them first. A
 * ball that enters is stopped, marked at the exit, moved at the end of the frame and released a
 * frame end later at the game's speed. The mark keeps the exit from sending it straight back.
 */
#include "bricks/QvPortalBrick.h"

#include <algorithm>
#include <utility>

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

/// A recall takes every ball over, even one that is half way through a portal.
bool IsStillInPlay(Handle<Node> ball) {
    return ball && !QvMainScript::Instance->Recalling();
}

}  // namespace

void QvPortalBrick::OnEnable() {
    StartRoutine(Waver());
}

Routine QvPortalBrick::Waver() {
    return WaverBetween(rotateObject, kWaverSmall, 1, Clock::Real);
}

void QvPortalBrick::FindAnotherPortal() {
    for (const Handle<QvPortalBrick> other : cells::FirstIn<QvPortalBrick>(cells::All())) {
        if (other.Get() != this && other->teleportCode == teleportCode) portalPair = other;
    }
}

void QvPortalBrick::OnTrigger(Collider& other) {
    const Handle<Node> ball = other.node();
    if (!IsBall(*ball)) return;
    // A touch counts as use even if the ball is not carried over.
    isUsed = true;
    if (!portalPair || !portalPair->Running() || std::ranges::count(recentPasses, ball) > 0) return;
    // Each pass adds an entry, so a ball's sixth try at this portal is ignored.
    if (std::ranges::count(carried_, ball) >= kMostPassesOfOneBall) return;

    carried_.push_back(ball);
    // Marked before the move, because the ball touches the exit as soon as it arrives.
    portalPair->recentPasses.push_back(ball);
    const Handle<Body> body = ball->Get<Body>();
    velocityKeep = std::exchange(body->velocity, {});
    StartRoutine(TransportToAnother(ball, velocityKeep, body));
    passParticle->Play();
    QvShatterfieldSoundFx::Instance->PlayPortal();
}

Routine QvPortalBrick::TransportToAnother(Handle<Node> ball, Vec2 velocity, Handle<Body> body) {
    co_await EndOfFrame();
    if (IsStillInPlay(ball) && portalPair) {
        ball->SetWorldPosition(portalPair->node().WorldPosition());
        portalPair->passParticle->Play();
    }
    co_await EndOfFrame();
    // Only the direction is kept from the entry; the length comes from the current speed.
    if (IsStillInPlay(ball)) body->velocity = velocity.Normalized() * QvMainScript::Instance->speed;
    StartRoutine(RemoveFromList(ball));
}

Routine QvPortalBrick::RemoveFromList(Handle<Node> ball) {
    co_await Seconds(kIgnoreSeconds);
    // The ball can use the exit as an entry again from here on.
    if (portalPair) std::erase(portalPair->recentPasses, ball);
}

void QvPortalBrick::DestroyPortal() {
    // Removes the twin and not this portal, and drops the link first.
    if (const Handle<QvPortalBrick> twin = std::exchange(portalPair, nullptr)) Destroy(twin->node());
}

void QvPortalBrick::DestroyIfUsed() {
    if (isUsed) Destroy(node());
}

}  // namespace sf
