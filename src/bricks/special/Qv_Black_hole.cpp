/*
 * On death, searches for targets, lifts them, pulls them one after another into its middle and
 * breaks them there, then closes. DestroyTransformFx starts BlackHoleEffect and waits for done;
 * that routine starts a GrabBricks for each target, waits for move and then starts the MoveBricks
 * routines. Nothing here lowers the two flags again, so the sequence serves for one run.
 */
#include "bricks/special/Qv_Black_hole.h"

#include "bricks/QvBrick.h"
#include "platform/Engine.h"

namespace sf {

namespace {

constexpr float kGrabSeconds = 0.3f;
constexpr float kGrabbedScale = 1.4f;
constexpr float kSecondsBetweenPulls = 0.15f;
constexpr float kPullSeconds = 0.3f;
constexpr float kPullTurn = -180;
constexpr float kSettleSeconds = 0.25f;
constexpr float kCloseSeconds = 1;

}  // namespace

Qv_Black_hole::Qv_Black_hole()
    : RandomTargetBrick({.dies = HitRules::Dies::AtOne, .shake = 0.25f, .popsOnHit = true}) {}

void Qv_Black_hole::OnStart() {
    RandomTargetBrick::OnStart();
    Log("black hole count {}", hitAmount);
}

void Qv_Black_hole::Die() {
    amountText->node().Hide();
    iceBallFx->Hide();
    ReportDestroyed();
    holeCrt = StartRoutine(DestroyTransformFx());
}

// A brick left in mid-pull could never be hit again.
void Qv_Black_hole::LetGo() {
    // Undoes what GrabBricks and MoveBricks change: solidity, layer, glow, place, scale and turn.
    // A finished brick is left to its own end.
    for (const Handle<QvBrick> brick : shootBricks) {
        if (!brick || brick->isDone) continue;
        brick->boosterReserved = false;
        brick->SetSolid(true);
        brick->SetRaised(false);
        brick->blackHoleParticle->Stop();
        brick->ShowGlow(false);
        brick->node().SetPosition({});
        brick->node().SetScale(1);
        brick->body->SetRotation(0);
    }
}

Routine Qv_Black_hole::DestroyTransformFx() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    FindBricks();
    co_await AwaitSearch();
    // GrabBricks uses its brick at once without a test, so handles that emptied during the search
    // must go first.
    std::erase_if(shootBricks, [](Handle<QvBrick> brick) { return !brick; });
    blackHole->Play("activated");
    collider->SetEnabled(false);
    SetRaised(true);
    // Without targets no grab would raise move, and the wait in BlackHoleEffect would not end.
    if (!shootBricks.empty()) {
        PlayEffectSound();
        StartRoutine(BlackHoleEffect());
        co_await Until([this] { return done; });
        WipeOut(shootBricks, {});
    }
    co_await Shrink(body, kCloseSeconds);
    Finish();
}

Routine Qv_Black_hole::BlackHoleEffect() {
    for (const Handle<QvBrick> brick : shootBricks) StartRoutine(GrabBricks(brick));
    co_await Until([this] { return move; });
    for (const Handle<QvBrick> brick : shootBricks) {
        if (brick) StartRoutine(MoveBricks(brick));
        co_await Seconds(kSecondsBetweenPulls);
    }
    // The last pull started 0.15 seconds ago and takes 0.3, so with these 0.25 it has about 0.1 to
    // spare before done is raised.
    co_await Seconds(kSettleSeconds);
    done = true;
}

Routine Qv_Black_hole::GrabBricks(Handle<QvBrick> brick) {
    brick->SetSolid(false);
    brick->SetRaised(true);
    co_await Tween(kGrabSeconds, [&](float t) {
        if (brick && !brick->isDone) brick->node().SetScale(Lerp(1.0f, kGrabbedScale, t));
    });
    // The grabs start together and last equally long, so the first to end speaks for all. Raised
    // before the test below, so that a brick lost in mid-grab does not hold up the rest.
    move = true;
    if (!brick) co_return;
    brick->ShowGlow(true);
    brick->blackHoleParticle->Play();
}

Routine Qv_Black_hole::MoveBricks(Handle<QvBrick> brick) {
    const Vec2 start = brick->node().WorldPosition();
    const Vec2 scale = brick->node().Scale();
    co_await Tween(kPullSeconds, [&](float t) {
        if (!brick) return;
        brick->node().SetWorldPosition(Lerp(start, node().WorldPosition(), t));
        // Starts from the scale that the grab left: 1.4 is down to 0.7 halfway and to 0 at the
        // end.
        brick->node().SetScale(scale * (1 - t));
        brick->body->SetRotation(kPullTurn * EaseOut(t));
    });
    if (brick) brick->ObjectDestroy();
}

}  // namespace sf
