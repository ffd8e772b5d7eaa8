#pragma once

#include "scenes/field/FieldMeasures.h"
#include "scenes/kit/Kit.h"

namespace sf {

class Breakable;

/// What the templates of the cells are put together from. A template is one cell wide at scale 1.
namespace brick_parts {

inline constexpr Vec2 kCell{field::kCellSize, field::kCellSize};
/// Bursts and beams are drawn over every brick.
inline constexpr int kEffectOrder = 15;

inline constexpr Rgba kFire = Rgba::Hex(0xFF8A2A);
inline constexpr Rgba kIce = Rgba::Hex(0xBDF5FF);
inline constexpr Rgba kPoison = Rgba::Hex(0xC6FF3D);
inline constexpr Rgba kPink = Rgba::Hex(0xFF9BE0);
inline constexpr Rgba kViolet = Rgba::Hex(0xB68CFF);

/// A place on a cell's pictures, which are measured in pixels.
constexpr Vec2 Pixels(float x, float y) {
    return Vec2{x, y} / kPixelsPerUnit;
}

Data Tuning();

/// A picture from the bricks' folder, on a node of the same name.
Node& AddPicture(Node& parent, std::string_view name, Vec2 at = {});
Node& AddHidden(Node& parent, std::string_view name, Vec2 at = {});
/// An empty label for a count.
Label& AddNumber(Node& parent, Vec2 at = {}, float size = 50);
/// A node that plays one of the bricks' animation files on what is put below it.
Animator& AddRig(Node& parent, std::string_view animations);
ParticleEffect& AddEffect(Node& parent, ParticleStyle style, Vec2 at = {});
/// A hidden beam at an angle, which reaches the edge of the field wherever it is: both ways, or only forward.
Node& AddBeam(Node& parent, std::string_view picture, float degrees, std::string_view animations, bool bothWays = true);

/// Gives a brick the node that its pictures go on, and its reaction to a strong ball.
Node& AddBody(Breakable& brick);
/// Fills the cell, so that neighbours make one flat wall.
Collider& AddSolidBox(Node& node);

/// Puffs of fire.
ParticleStyle Flames(int count);

}  // namespace brick_parts

}  // namespace sf
