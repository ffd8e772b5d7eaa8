/*
 * Fits a ball with the components of its modes, handing over each mode's look as a named build
 * function instead of adding pictures and trails to the ball here.
 */
#include "scenes/bricks/BallModes.h"

#include "bricks/BrickLayers.h"
#include "playfield/items/QvBallSample.h"
#include "playfield/items/QvFireIceBall.h"
#include "scenes/bricks/Parts.h"

namespace sf {

using namespace brick_parts;

namespace {

void AddLook(Node& root, std::string_view picture) {
    kit::Spin(AddPicture(root, picture), -420);
}

void BuildFire(Node& root) {
    kit::AddParticles(root, kit::Trail(kFire, 60));
    AddLook(root, "ball_fire");
}

void BuildIce(Node& root) {
    kit::AddParticles(root, kit::Trail(kIce, 50));
    AddLook(root, "ball_ice");
}

void BuildStrong(Node& root) {
    AddLook(root, "ball_strong");
}

void BuildBouncy(Node& root) {
    AddLook(root, "ball_bouncy");
}

}  // namespace

void AddBallModes(Node& ball, Image& picture, Collider& collider) {
    const Handle<Body> body = ball.Get<Body>();
    // Clears one layer's bit and keeps the rest of the mask; the `Body` must be on the ball before
    // this call.
    body->collidesWith &= ~LayerMask(kTransparentBrickLayer);
    ball.Add<QvBallSample>().rigidbody = body;

    auto& modes = ball.Add<QvFireIceBall>();
    modes.ballSprite = picture;
    // The collider must have its final radius by now, because `Radius()` is read once below for
    // both of the sizes.
    modes.ballCol = collider;
    // One size in every mode keeps the aim line true.
    modes.ballColRadiusKeeper = modes.iceFireBallRadius = collider.Radius();
    modes.fireBall = {std::string(kFireBallName), BuildFire};
    modes.iceBall = {std::string(kIceBallName), BuildIce};
    modes.strongBall = {"strongOverlay", BuildStrong};
    modes.bouncyBall = {"bouncyOverlay", BuildBouncy};
}

}  // namespace sf
