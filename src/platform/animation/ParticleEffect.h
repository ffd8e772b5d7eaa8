#pragma once

#include <optional>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/scene/Node.h"

namespace sf {

/// A value drawn evenly from a range.
struct Between {
    float least = 0;
    float most = 0;
};

/// Lengths are canvas pixels, in the world too.
struct ParticleStyle {
    Sprite sprite{};
    /// Each particle takes one of these; white when empty.
    std::vector<Rgba> colours{};
    /// Sent out at once by `Play`.
    int burst = 0;
    /// Sent out each second from then on, for `duration` seconds or, with 0, until `Stop`.
    float rate = 0;
    float duration = 0;
    Between life{0.4f, 0.7f};
    /// A negative speed draws particles in from `radius`.
    Between speed{150, 400};
    /// Degrees counter-clockwise from the node's x axis.
    Between direction{0, 360};
    /// Width at birth, and the share of it that is left at death.
    Between size{16, 28};
    float endScale = 0.3f;
    /// Degrees a second; particles that spin start at a random angle, others point along their way.
    Between spin{};
    /// Downward, in pixels a second squared.
    float gravity = 0;
    /// How quickly speed is lost, per second.
    float drag = 0;
    /// Particles are born anywhere in a box of this size, and this far out along their direction.
    Vec2 area{};
    float radius = 0;
    /// The share of its life after which a particle fades.
    float fadeFrom = 0.5f;
    /// Particles move with the node instead of staying where they were born.
    bool followsNode = false;
    bool playOnEnable = false;
};

class ParticleEffect : public Visual {
public:
    explicit ParticleEffect(ParticleStyle look = {}) : style(std::move(look)) {}

    ParticleStyle style;
    /// Unset: game time in the world, real time in the interface.
    std::optional<Clock> clock;

    void Play();
    /// Plays a copy at this place that outlives this node and removes itself.
    void PlayDetached();
    /// Removes at once the copies that play outside the interface.
    static void ClearDetachedInWorld();
    /// Sends out no more; those in the air live on.
    void Stop() { emitting_ = false; }
    void Clear();
    bool Playing() const { return emitting_ || !particles_.empty(); }

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnAnimate() override;
    void Draw(Painter& painter) const override;

private:
    /// Only its birth is kept: where it is now is worked out when it is drawn.
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        Rgba colour;
        float born, life, size, angle, spin;
    };

    void Emit(int count);

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitUntil_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool removesItself_ = false;
};

}  // namespace sf
