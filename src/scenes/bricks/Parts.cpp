/*
 * Supplies the pieces that the builders of bricks and items share, from plain pictures to
 * colliders. Picture and animation names are given without their folder, which is added here. The
 * larger pieces are made of the smaller ones: a beam is a rig with a stretched picture below it
 * and a `Beam` component that fits its length to the field.
 */
#include "scenes/bricks/Parts.h"

#include "bricks/Breakable.h"
#include "bricks/BrickLayers.h"

namespace sf {

namespace brick_parts {
namespace {

constexpr Rect kField{{field::kLeft, field::kGridBottom}, {field::kRight, field::kTop}};
constexpr float kBeamWidth = 1;

/// Stretches a picture along its node's x axis as far as the field goes.
class Beam : public Component {
public:
    Beam(Node& picture, bool bothWays) : picture_(picture), bothWays_(bothWays) {}

    void OnAnimate() override {
        // Brings the field into the node's own space, where the beam always runs along x. For a
        // beam turned by 90 degrees the field's height lies along that axis.
        const Rect room = node().World().Inverse().Bounds(kField);
        // With room from -3 to 7, a beam that goes both ways is centred on 2 and 10 long; one that
        // goes forward starts at the node, is centred on 3.5 and 7 long.
        const float from = bothWays_ ? room.min.x : 0;
        picture_->SetPosition({(from + room.max.x) / 2, 0});
        // The lower bound keeps the length above zero when a forward beam starts at the field's
        // edge or past it.
        picture_->size.x = std::max(room.max.x - from, 0.01f);
    }

private:
    Handle<Node> picture_;
    bool bothWays_;
};

std::string InFolder(std::string_view name) {
    return fmt::format("bricks/{}", name);
}

}  // namespace

Data Tuning() {
    return Data::Load("tuning/bricks");
}

Node& AddPicture(Node& parent, std::string_view name, Vec2 at) {
    return kit::AddImage(parent, InFolder(name), at).node();
}

Node& AddHidden(Node& parent, std::string_view name, Vec2 at) {
    Node& picture = AddPicture(parent, name, at);
    picture.Hide();
    return picture;
}

Label& AddNumber(Node& parent, Vec2 at, float size) {
    // Room for two digits; longer numbers shrink.
    return kit::AddLabel(parent, "", {.at = at, .size = size, .box = Pixels(size * 1.7f, 0)});
}

Animator& AddRig(Node& parent, std::string_view animations) {
    return parent.AddChild(std::string(animations)).Add<Animator>(InFolder(animations));
}

ParticleEffect& AddEffect(Node& parent, ParticleStyle style, Vec2 at) {
    ParticleEffect& effect = kit::AddParticles(parent, std::move(style), at);
    effect.node().sortingOrder = kEffectOrder;
    return effect;
}

Node& AddBeam(Node& parent, std::string_view picture, float degrees, std::string_view animations, bool bothWays) {
    Node& beam = AddRig(parent, animations).node();
    beam.SetRotation(degrees);
    beam.sortingOrder = kEffectOrder;
    // The length of 1 only holds until `Beam` sets it; the width is left as given here.
    Image& ray = kit::AddPart(beam, "ray", InFolder(picture), {}, {1, kBeamWidth});
    ray.fit = Image::Fit::Stretch;
    beam.Add<Beam>(ray.node(), bothWays);
    beam.Hide();
    return beam;
}

Node& AddBody(Breakable& brick) {
    // Pictures go on this child, while the burst hangs from the brick's own node and so does not
    // follow the body. Call this before anything that uses `brick.body`.
    brick.body = brick.node().AddChild("body");
    brick.strongBallParticle = AddEffect(brick.node(), kit::Shockwave(kit::Light(Colour::Red), 190));
    return *brick.body;
}

Collider& AddSolidBox(Node& node) {
    // The layer belongs to the box: a caller need not set it.
    node.layer = kWallsLayer;
    return node.Add<Collider>().SetBox(kCell);
}

ParticleStyle Flames(int count) {
    return {.sprite = "fx/smoke",
            .colours = {kFire, kit::kGold, Rgba::Hex(0xFF5A2A)},
            .burst = count,
            .life = {0.3f, 0.6f},
            .speed = {60, 260},
            .size = {45, 85},
            .spin = {-120, 120},
            .gravity = -500,
            .drag = 3,
            .area = {50, 50}};
}

}  // namespace brick_parts

}  // namespace sf
