/*
 * Describes particle effects as plain ParticleStyle values and attaches them to nodes. A caller
 * may still alter a style before handing it to AddParticles, as the sky does with Twinkle. Styles
 * without `playOnEnable` are bursts that wait for Play, while the others start with their node.
 */
#include "scenes/kit/Particles.h"

#include "platform/scene/Camera.h"
#include "scenes/kit/Palette.h"

namespace sf::kit {
namespace {

/// One particle that stays where it is and grows.
ParticleStyle Swell(Sprite sprite, Rgba colour, float diameter, float growth, float seconds) {
    // Starts at the diameter divided by the growth, so that it ends at the diameter: the default
    // ring goes from 60 to 240 and the default flash from about 173 to 260. Equal limits leave
    // nothing to chance.
    return {.sprite = sprite,
            .colours = {colour},
            .burst = 1,
            .life = {seconds, seconds},
            .speed = {0, 0},
            .size = {diameter / growth, diameter / growth},
            .endScale = growth,
            .fadeFrom = 0.15f};
}

}  // namespace

ParticleEffect& AddParticles(Node& parent, ParticleStyle style, Vec2 at) {
    return parent.AddChild("particles", at).Add<ParticleEffect>(std::move(style));
}

ParticleStyle Shards(Rgba colour, int count) {
    return {.sprite = "fx/shard",
            .colours = {colour, colour, Lerp(colour, kWhite, 0.5f)},
            .burst = count,
            .life = {0.45f, 0.8f},
            .speed = {160, 480},
            .size = {20, 40},
            .spin = {-500, 500},
            .gravity = 1300,
            .area = {50, 40}};
}

ParticleStyle Sparks(Rgba colour, int count) {
    return {.sprite = "fx/spark",
            .colours = {colour, kWhite},
            .burst = count,
            .life = {0.25f, 0.5f},
            .speed = {220, 560},
            .size = {22, 42},
            .endScale = 0.1f,
            .drag = 4};
}

ParticleStyle Shockwave(Rgba colour, float diameter) {
    return Swell("fx/ring", colour, diameter, 4, 0.4f);
}

ParticleStyle Flash(Rgba colour, float diameter) {
    return Swell("fx/glow", colour, diameter, 1.5f, 0.3f);
}

// Negative gravity lets the puffs drift up, where the positive one of the shards pulls them down.
ParticleStyle Smoke(Rgba colour, int count) {
    return {.sprite = "fx/smoke",
            .colours = {colour},
            .burst = count,
            .life = {0.5f, 0.9f},
            .speed = {50, 170},
            .size = {60, 100},
            .endScale = 1.7f,
            .spin = {-60, 60},
            .gravity = -70,
            .drag = 2,
            .fadeFrom = 0.2f};
}

// The directions fan out 35 degrees to either side of straight up. At these speeds and this
// gravity a piece going straight up turns back after 0.26 to 0.475 seconds, well within its life.
ParticleStyle Fountain(Sprite sprite, int count) {
    return {.sprite = sprite,
            .burst = count,
            .life = {0.8f, 1.2f},
            .speed = {520, 950},
            .direction = {55, 125},
            .size = {44, 68},
            .endScale = 0.8f,
            .spin = {-240, 240},
            .gravity = 2000,
            .fadeFrom = 0.7f};
}

// Fifty pieces at once and 36 a second for 3.5 seconds make about 176. They set out within 70
// degrees of straight down.
ParticleStyle Confetti() {
    return {.sprite = "fx/confetti",
            .colours = {Light(Colour::Purple), Light(Colour::Green), Light(Colour::Red), Light(Colour::Yellow),
                        Light(Colour::Blue)},
            .burst = 50,
            .rate = 36,
            .duration = 3.5f,
            .life = {1.6f, 2.8f},
            .speed = {80, 260},
            .direction = {200, 340},
            .size = {20, 32},
            .endScale = 0.8f,
            .spin = {-400, 400},
            .gravity = 240,
            .drag = 0.6f,
            .area = kCanvasSize,
            .fadeFrom = 0.7f,
            .playOnEnable = true};
}

ParticleStyle Twinkle(Vec2 area) {
    return {.sprite = "fx/spark",
            .colours = {kWhite, kGold},
            .rate = 5,
            .life = {0.6f, 1.2f},
            .speed = {0, 8},
            .size = {20, 44},
            .endScale = 0.1f,
            .spin = {-40, 40},
            .area = area,
            .followsNode = true,
            .playOnEnable = true};
}

// At 60 glows a second, each living 0.3 seconds, about 18 are alive at once. A width of 30 starts
// them at 60 and shrinks them to 15.
ParticleStyle Trail(Rgba colour, float width) {
    return {.sprite = "fx/glow",
            .colours = {colour},
            .rate = 60,
            .life = {0.3f, 0.3f},
            .speed = {0, 0},
            .size = {2 * width, 2 * width},
            .endScale = 0.25f,
            .fadeFrom = 0,
            .playOnEnable = true};
}

}  // namespace sf::kit
