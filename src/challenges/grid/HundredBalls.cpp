/*
 * Fills a random part of the grid with bricks of random health for one volley to break. Each hit
 * takes one off a brick's count, and the last one raises the event from which the controller
 * scores, then shrinks the brick away. The grid works in two passes, first making its bricks and
 * then preparing the special objects in the slots.
 */
#include "challenges/grid/HundredBalls.h"

#include "bricks/QvPortalBrick.h"
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/QvGasBrick.h"
#include "challenges/framework/Effects.h"
#include "challenges/framework/MinigameController.h"
#include "platform/Engine.h"
#include "playfield/items/QvLaser.h"

namespace sf {
namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeAmplitude = 0.2f;

// The grid makes none of these itself, but a scene may put them in its slots.
void PrepareSpecial(const Node& object) {
    if (const auto laser = object.Get<QvLaser>()) laser->PrepareLaser();
    if (const auto bomb = object.Get<QvBombBrick>()) bomb->PrePareBomb();
    if (const auto portal = object.Get<QvPortalBrick>()) portal->FindAnotherPortal();
    if (const auto gas = object.Get<QvGasBrick>()) gas->FindNeighbourBricks();
}

}  // namespace

void MG100BallsController::OnStart() {
    MG100Brick::_brickDestroyed.Add(*this, &MG100BallsController::BrickDestroyed);
    EndWithVolley();
    ShowScore();
    StartShooting();
}

void MG100BallsGrid::OnCreate() {
    if (!Instance) Instance = this;
}

void MG100BallsGrid::OnStart() {
    const MinigameController& tuning = *MinigameController::Instance;
    CollectSlots();
    for (const Handle<Node> slot : gridSlots) {
        // Each slot is drawn on its own, so the number of bricks varies from game to game.
        if (!Chance(tuning.balls100_gridPopulation)) continue;
        const Handle<MG100Brick> brick = MakeBrick(*slot, tuning.balls100_chanceForSquare).Get<MG100Brick>();
        brick->hitAmount = Random::Game().Int(tuning.balls100_brickHealthLower, tuning.balls100_brickHealthUpper);
    }
    // Waits until the slots are filled, since a portal looks for its partner and gas for its
    // neighbours.
    for (const Handle<Node> slot : gridSlots) {
        if (slot->FirstChild()) PrepareSpecial(*slot->FirstChild());
    }
}

void MG100Brick::GetHit() {
    // A brick that is shrinking away takes no more hits and cannot score twice.
    if (isDone) return;
    // Skipped while the handle is set, so that two shakes do not move `look` at the same time.
    if (!shaking_) shaking_ = StartRoutine(effects::ShakePosition(look, kShakeAmplitude, kShakeSeconds));
    TakeOne();
    if (hitAmount > 0) return;
    Log("destroy");
    isDone = true;
    StartRoutine(Break());
}

Routine MG100Brick::Break() {
    Log("destroy fnc");
    // Raised before the animation, so the point counts at once.
    _brickDestroyed();
    // Balls pass through the brick while it shrinks.
    colliderBrick->SetEnabled(false);
    Variant().Hide();
    particles->PlayDetached();
    // The node must last until the shrinking is over, as this routine runs on its component.
    co_await effects::ShrinkAway(node());
    Destroy(node());
}

}  // namespace sf
