/*
 * Emits particles and draws them from their birth data alone: animating just moves the clock,
 * drops the expired and sends out new ones, while drawing computes positions from age. Particles
 * live in the node's space when they follow it and in world space otherwise, and `Emit` and `Draw`
 * must agree on that. A detached copy runs the same cycle on a node of its own and destroys that
 * node when nothing is left.
 */
#include "platform/animation/ParticleEffect.h"

#include <limits>

#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"

namespace sf {
namespace {

// An effect that is played again and again drops its oldest particles.
constexpr int kMostParticles = 400;

float Pick(Between range) {
    return Random::Cosmetic().Real(range.least, range.most);
}

}  // namespace

void ParticleEffect::OnEnable() {
    if (style.playOnEnable) Play();
}

void ParticleEffect::Play() {
    if (!node().Active()) return;
    // The clock restarts only with no particles in the air, since the ages of living ones are
    // measured against it.
    if (particles_.empty()) time_ = 0;
    emitting_ = style.rate > 0;
    emitUntil_ = style.duration > 0 ? time_ + style.duration : std::numeric_limits<float>::infinity();
    Emit(style.burst);
}

void ParticleEffect::PlayDetached() {
    int order = 0;
    // The nearest sorting order, starting at this node, goes to the copy, which hangs under the
    // root and would otherwise lose its layer.
    for (Handle<Node> above = node(); above; above = above->Parent()) {
        if (!above->sortingOrder) continue;
        order = *above->sortingOrder;
        break;
    }
    Node& home = node().InCanvas() ? Scenes::Root().AddCanvas("effect", order) : Scenes::Root().AddChild("effect");
    home.sortingOrder = order;
    home.SetPosition(node().WorldPosition());
    home.SetRotation(node().WorldRotation());

    ParticleEffect& copy = home.Add<ParticleEffect>(style);
    copy.clock = clock;
    // Also marks the copy for `ClearDetachedInWorld`.
    copy.removesItself_ = true;
    copy.style.playOnEnable = false;
    // Nobody can stop the copy, so it must end by itself.
    if (copy.style.duration <= 0) copy.style.duration = style.life.most;
    copy.Play();
}

void ParticleEffect::ClearDetachedInWorld() {
    for (const Handle<Node> home : Scenes::Root().Children()) {
        const Handle<ParticleEffect> copy = home->Get<ParticleEffect>();
        if (copy && copy->removesItself_ && !home->InCanvas()) Destroy(home);
    }
}

void ParticleEffect::Clear() {
    particles_.clear();
    emitting_ = false;
}

void ParticleEffect::Emit(int count) {
    const float unit = node().UnitsPerPixel();
    // A following particle is kept in node space, where the node's own turn and place are added at
    // drawing; adding them here would count them twice.
    const float turn = style.followsNode ? 0 : node().WorldRotation();
    const Vec2 place = style.followsNode ? Vec2{} : node().WorldPosition();
    for (int i = 0; i < count; ++i) {
        const float direction = Pick(style.direction) + turn;
        const Vec2 heading = Vec2::FromAngle(direction);
        const Vec2 scatter = Rotated(style.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})}, turn);
        const float spin = Pick(style.spin);
        particles_.push_back({.origin = place + (scatter + heading * style.radius) * unit,
                              .velocity = heading * (Pick(style.speed) * unit),
                              .colour = style.colours.empty() ? Rgba{} : Random::Cosmetic().Pick(style.colours),
                              .born = time_,
                              .life = Pick(style.life),
                              .size = Pick(style.size) * unit,
                              .angle = spin != 0 ? Pick({0, 360}) : direction - 90,
                              .spin = spin});
    }
    // New particles are appended, so the front holds the oldest: with 450, the first 50 go.
    if (std::ssize(particles_) > kMostParticles)
        particles_.erase(particles_.begin(), particles_.end() - kMostParticles);
}

void ParticleEffect::OnAnimate() {
    if (!Playing()) {
        if (removesItself_) Destroy(node());
        return;
    }
    const float seconds = Time::Delta(clock.value_or(node().InCanvas() ? Clock::Real : Clock::Game));
    time_ += seconds;
    std::erase_if(particles_, [&](const Particle& particle) { return time_ >= particle.born + particle.life; });
    if (!emitting_) return;
    // Fractions carry over between frames. At a rate of 30 and frames of 0.05 s, 1.5 are owed: one
    // goes out and 0.5 stays, so the next frame sends two.
    owed_ += style.rate * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    emitting_ = time_ < emitUntil_;
}

void ParticleEffect::Draw(Painter& painter) const {
    if (particles_.empty()) return;
    // The painter works in node space, so world particles are brought back through the inverse,
    // along with their size and angle.
    const Affine toLocal = style.followsNode ? Affine{} : node().World().Inverse();
    const float localScale = toLocal.xAxis.Length();
    const float localTurn = toLocal.xAxis.Angle();
    const float aspect = style.sprite ? style.sprite.Info().size.y / style.sprite.Info().size.x : 1;
    const Vec2 gravity{0, -style.gravity * node().UnitsPerPixel()};

    for (const Particle& particle : particles_) {
        const float age = time_ - particle.born;
        const float share = age / particle.life;
        // Distance under drag in closed form, which does not depend on the frame rate. Without
        // drag it is plain age, which also avoids dividing by 0.
        const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
        const float fallen = style.drag > 0 ? (age - coasted) / style.drag : age * age / 2;
        const Vec2 position = particle.origin + particle.velocity * coasted + gravity * fallen;
        const float width = particle.size * Lerp(1, style.endScale, share) * localScale;
        // With `fadeFrom` 0.5, a particle at 0.75 of its life has alpha 0.5. A `fadeFrom` of 1
        // stays in the first branch, so the divisor is not 0.
        const float alpha = share <= style.fadeFrom ? 1 : (1 - share) / (1 - style.fadeFrom);
        painter.Stamp(style.sprite, toLocal.Point(position), {width, width * aspect},
                      particle.angle + particle.spin * age + localTurn,
                      particle.colour.WithAlpha(particle.colour.a * alpha));
    }
}

}  // namespace sf
