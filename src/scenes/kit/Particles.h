#pragma once

#include "platform/animation/ParticleEffect.h"

namespace sf::kit {

ParticleEffect& AddParticles(Node& parent, ParticleStyle style, Vec2 at = {});

// Bursts, sent out by `Play`.

/// Splinters of something that breaks.
ParticleStyle Shards(Rgba colour, int count = 10);
ParticleStyle Sparks(Rgba colour, int count = 8);
/// One ring that widens to a diameter.
ParticleStyle Shockwave(Rgba colour, float diameter = 240);
/// One soft flare of light.
ParticleStyle Flash(Rgba colour, float diameter = 260);
ParticleStyle Smoke(Rgba colour, int count = 7);
/// Coins, stars or the like that leap up and fall.
ParticleStyle Fountain(Sprite sprite, int count = 12);

// These play whenever their node is shown.

/// Rains over the whole screen for a few seconds; put it at the screen's centre.
ParticleStyle Confetti();
/// Glints here and there in an area.
ParticleStyle Twinkle(Vec2 area);
/// Marks the way of a moving node.
ParticleStyle Trail(Rgba colour, float width = 30);

}  // namespace sf::kit
