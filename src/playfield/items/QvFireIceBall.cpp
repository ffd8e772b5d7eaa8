/*
 * Switches a ball between its normal form and its ice, fire and power forms, which share
 * SetSpecial for the sprite, collider and layer.
 */
#include "playfield/items/QvFireIceBall.h"

#include "bricks/BrickLayers.h"
#include "platform/Engine.h"

namespace sf {

void QvFireIceBall::OnCreate() {
    // The first ball created stays the shared instance.
    if (!Instance) Instance = this;
}

void QvFireIceBall::SetSpecial(bool special) {
    ballSprite->SetEnabled(!special);
    ballCol->SetCircle(special ? iceFireBallRadius : ballColRadiusKeeper);
    node().layer = special ? kSpecialBallLayer : kBallsLayer;
    // Old effects go first, so a turn from ice to fire does not leave both attached.
    Destroy(fireBallHolder);
    Destroy(iceBallHolder);
}

void QvFireIceBall::NormalizeBall() {
    SetSpecial(false);
    // SetSpecial leaves the power effect alone, so it is removed here.
    Destroy(powerBall);
    node().name = defaultName;
    // A recalled ball must not carry its bounce into the next volley.
    bounce = false;
}

void QvFireIceBall::DenormalizeBall() {
    SetSpecial(true);
}

void QvFireIceBall::TurnToIceBall() {
    DenormalizeBall();
    node().name = iceBallTag;
    iceBallHolder = Instantiate(iceBall, node());
}

void QvFireIceBall::TurnToFireBall() {
    DenormalizeBall();
    node().name = fireBallTag;
    fireBallHolder = Instantiate(fireBall, node());
}

void QvFireIceBall::TurnToPowerBall(int kind) {
    DenormalizeBall();
    // An unknown kind leaves the ball special but without a power.
    if (kind != kStrong && kind != kBouncy) return;

    const bool strong = kind == kStrong;
    strongBallActive = strong;
    bouncyBallActive = !strong;
    if (!strong) bounce = true;
    node().name = strong ? strongBallName : bouncyBallName;
    Destroy(powerBall);
    powerBall = Instantiate(strong ? strongBall : bouncyBall, node());
}

}  // namespace sf
