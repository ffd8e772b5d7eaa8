#include "scenes/bricks/NumberedBricks.h"

#include "bricks/BrickLayers.h"
#include "bricks/QvBrick.h"
#include "bricks/QvBrickProtection.h"
#include "bricks/QvGlassBrick.h"
#include "bricks/Qv_X2X3_Help_Object.h"
#include "scenes/bricks/Parts.h"
#include "scenes/bricks/SpecialBricks.h"

namespace sf {

using namespace brick_parts;

namespace {

constexpr float kHalf = field::kCellSize / 2;
// The middle of a double and of a triple brick, from the middle of its first cell.
constexpr Vec2 kDoubleAt{kHalf, 0};
constexpr Vec2 kTripleAt{2 * kHalf, 0};
// A barrier stands out far enough to be met before its brick, and too little to make a step in a wall of bricks.
constexpr float kBarrierLead = 0.0005f;
constexpr float kBarrierDepth = 0.01f;

/// Keeps a triangle's lip at the bottom and its shine at the top however the brick is turned.
class UprightTriangle : public Component {
public:
    explicit UprightTriangle(QvBrick& brick) : brick_(brick) {}

    // Runs once, after the grid has turned the brick and before it is first drawn.
    void OnAnimate() override {
        const int quarters = QuarterTurns(brick_->triangleRotation);
        for (int i = 0; i < QvBrick::kColours; ++i) {
            Image& face = *brick_->colorBlocks[i];
            face.sprite = fmt::format("bricks/triangle_{}_{}", kit::NameOf(static_cast<Colour>(i)), quarters * 90);
            face.node().SetRotation(static_cast<float>(quarters) * -90);
        }
        Component::OnAnimate();
    }

private:
    Handle<QvBrick> brick_;
};

QvBrick::ColourSet AddColours(Node& body, std::string_view shape, Vec2 at = {}, std::string_view suffix = "") {
    QvBrick::ColourSet set;
    for (int i = 0; i < QvBrick::kColours; ++i) {
        const std::string name = fmt::format("{}_{}{}", shape, kit::NameOf(static_cast<Colour>(i)), suffix);
        set[i] = AddHidden(body, name, at).Get<Image>();
    }
    return set;
}

/// A barrier on the side that faces `outward` degrees, `distance` from the middle of the cell.
void AddBarrier(QvBrick& brick, float outward, float distance = kHalf, float length = field::kCellSize) {
    Node& side = brick.protectionSidesHolder->AddChild("barrier", Vec2::FromAngle(outward) * distance);
    side.Hide();
    side.SetRotation(outward + 90);
    side.layer = kWallsLayer;
    side.Add<Collider>().SetBox({length, kBarrierDepth}, {0, kBarrierDepth / 2 - kBarrierLead});

    // A triangle has little room for its number, so its bars are thinner.
    const Vec2 inset = Pixels(0, brick.isTriangle ? 4 : 9);
    Node& bar = AddPicture(side, length > field::kCellSize ? "barrier_long" : "barrier", inset);
    if (brick.isTriangle) bar.SetScale({1, 0.75f});
    auto& barrier = side.Add<QvBrickProtection>();
    barrier.protectedBrick = brick;
    barrier.glow = AddHidden(side, "barrier_glow", inset);
    barrier.particle = AddEffect(side, kit::Sparks(kit::Light(Colour::Steel), 3));
}

void AddEffects(QvBrick& brick) {
    Node& root = brick.node();
    for (int i = 0; i < QvBrick::kColours; ++i) {
        const auto colour = static_cast<Colour>(i);
        brick.shardColours[i] = {kit::Light(colour), kit::Light(colour), kit::Main(colour), kit::kWhite};
    }
    brick.particles = AddEffect(root, kit::Shards(kit::kWhite, 14));
    brick.glassParticle = AddEffect(root, kit::Shards(kIce.WithAlpha(0.8f), 18));
    brick.fireParticles = AddEffect(root, Flames(7));
    brick.coinsParticle = AddEffect(root, kit::Fountain("icons/coin", 3));
    brick.blackHoleParticle = AddEffect(root, kit::Sparks(kViolet, 10));
}

QvBrick& AddBrick(Node& root) {
    root.tag = QvBrick::kTag;
    root.layer = kWallsLayer;
    auto& brick = root.Add<QvBrick>();
    AddBody(brick);
    AddEffects(brick);
    brick.protectionSidesHolder = root.AddChild("barriers");
    brick.poisonDecreaseAmount = Tuning()["poisonDecreaseAmount"].IntIn(1, 100);
    brick.infectedBrick = {"Infection", BuildInfection};
    return brick;
}

/// All that lies over the colour.
void AddCoats(QvBrick& brick, std::string_view shape) {
    Node& body = *brick.body;
    brick.glassImage = AddHidden(body, fmt::format("glass_{}", shape));
    brick.bagImage = kit::Pulse(AddHidden(body, "bag"), 0.025f);
    brick.iceBrick = AddHidden(body, "frost");
    brick.iceBallEffect = AddHidden(body, fmt::format("frozen_{}", shape));
    brick.poisonImage = AddHidden(body, "poison");
    brick.visibilityEffect = AddHidden(body, fmt::format("switch_{}", shape));
    brick.glow = AddHidden(body, fmt::format("glow_{}", shape));
}

void BuildHelpObject(Node& root) {
    AddSolidBox(root);
    root.Add<Qv_X2X3_Help_Object>();
}

}  // namespace

void BuildSquareBrick(Node& root) {
    QvBrick& brick = AddBrick(root);
    Node& body = *brick.body;
    brick.collider = AddSolidBox(root);
    brick.X2X3_Help_Obj = {"BrickSpan", BuildHelpObject};

    brick.colorBlocks = AddColours(body, "square");
    brick.X2ContainerColors = {"doubleColours", [](Node& container) { AddColours(container, "double", kDoubleAt); }};
    brick.X3ContainerColors = {"tripleColours", [](Node& container) { AddColours(container, "triple", kTripleAt); }};
    brick.frozenX2 = AddHidden(body, "frozen_double", kDoubleAt);
    brick.frozenX3 = AddHidden(body, "frozen_triple", kTripleAt);
    AddCoats(brick, "square");
    brick.glowX2 = AddHidden(body, "glow_double", kDoubleAt);
    brick.glowX3 = AddHidden(body, "glow_triple", kTripleAt);
    brick.textAmount = AddNumber(body, Pixels(0, 3));

    for (const float outward : {180, 0, 90, 270}) AddBarrier(brick, outward);
}

void BuildTriangleBrick(Node& root) {
    QvBrick& brick = AddBrick(root);
    brick.isTriangle = true;
    brick.collider = root.Add<Collider>().SetPolygon({{-kHalf, kHalf}, {-kHalf, -kHalf}, {kHalf, kHalf}});

    brick.colorBlocks = AddColours(*brick.body, "triangle", {}, "_0");
    root.Add<UprightTriangle>(brick);
    AddCoats(brick, "triangle");
    brick.textAmount = AddNumber(*brick.body, Pixels(-19, 20), 40);

    AddBarrier(brick, 180);
    AddBarrier(brick, 90);
    AddBarrier(brick, -45, 0, kCell.Length());
}

void BuildGlassSquare(Node& root) {
    BuildSquareBrick(root);
    root.Add<QvGlassBrick>();
}

void BuildGlassTriangle(Node& root) {
    BuildTriangleBrick(root);
    root.Add<QvGlassBrick>();
}

}  // namespace sf
