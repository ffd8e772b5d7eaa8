#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "playfield/aim/AimPreview.h"
#include "scenes/field/FieldMeasures.h"

namespace sf {

/// Makes a node a bouncing ball with the tag "ball", and gives its picture.
Node& BuildPlainBall(Node& ball, Sprite picture, float radius = field::kBallRadius);

/// A ball of the main mode, which can also turn to fire, ice, strong or bouncy.
Template BallTemplate(Sprite skin, float radius = field::kBallRadius);

/// A hidden preview for balls of a radius, below a node of the world.
AimPreview AddAimPreview(Node& parent, float ballRadius = field::kBallRadius);

}  // namespace sf
