/*
 * Runs endless motions by adding a component that poses its node from a phase on each animation
 * step. The rest pose is read when the motion is added, so the node must be placed, turned and
 * scaled before that; a later change to the moved property is overwritten.
 */
#include "scenes/kit/Motion.h"

#include "platform/Engine.h"

namespace sf::kit {
namespace {

/// Poses its node every frame for the share of a period that has passed.
class IdleMotion : public Component {
public:
    IdleMotion(float period, std::function<void(Node&, float)> pose) : period_(period), pose_(std::move(pose)) {}

    void OnAnimate() override {
        // The wrap keeps the phase within one period, so the float stays precise however long the
        // motion runs.
        phase_ = std::fmod(phase_ + Time::Delta(node().InCanvas() ? Clock::Real : Clock::Game) / period_, 1.0f);
        pose_(node(), phase_);
    }

private:
    float period_;
    std::function<void(Node&, float)> pose_;
    float phase_ = 0;
};

Node& Swing(Node& node, float period, auto pose) {
    node.Add<IdleMotion>(period, [pose](Node& moved, float phase) { pose(moved, std::sin(2 * kPi * phase)); });
    return node;
}

}  // namespace

Node& Spin(Node& node, float degreesPerSecond) {
    // A negative speed gives a negative period and phase: at -14 a turn lasts about 25.7 seconds
    // and runs the other way.
    node.Add<IdleMotion>(360 / degreesPerSecond,
                         [rest = node.Rotation()](Node& moved, float phase) { moved.SetRotation(rest + 360 * phase); });
    return node;
}

Node& Bob(Node& node, float height, float period) {
    return Swing(node, period, [=, rest = node.Position()](Node& moved, float wave) {
        moved.SetPosition(rest + Vec2{0, height * wave});
    });
}

Node& Sway(Node& node, float degrees, float period) {
    return Swing(node, period,
                 [=, rest = node.Rotation()](Node& moved, float wave) { moved.SetRotation(rest + degrees * wave); });
}

Node& Pulse(Node& node, float share, float period) {
    return Swing(node, period,
                 [=, rest = node.Scale()](Node& moved, float wave) { moved.SetScale(rest * (1 + share * wave)); });
}

}  // namespace sf::kit
