#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Label;
class ParticleEffect;

/// What the bricks of the two grid challenges share: a count, colour variants and the answer to a ball.
class GridBrick : public Component {
public:
    /// Hits left.
    int hitAmount = 1;
    /// Absent on a brick that shows no count.
    Handle<Label> textAmount;
    /// The colour variants, of which one is shown, and the colour of each one's splinters.
    std::vector<Handle<Node>> colorBlocks;
    std::vector<Rgba> splinterColours;
    int colorBrickIndex = 0;
    Handle<Node> glow;
    Handle<ParticleEffect> particles;
    Handle<Collider> colliderBrick;
    bool isDone = false;

    virtual void GetHit() = 0;

    void OnContact(const Contact& contact) override;

protected:
    int VariantCount() const { return static_cast<int>(colorBlocks.size()); }
    Node& Variant() const { return *colorBlocks[colorBrickIndex]; }
    /// Pairs of counts share a colour.
    int VariantForCount() const { return hitAmount % (2 * VariantCount()) / 2; }
    /// Shows this variant alone, and the count upright.
    void ShowVariant(int index);
    /// Glows and takes one off the count.
    void TakeOne();

private:
    void ShowCount();

    RoutineHandle glowing_;
};

}  // namespace sf
