/*
 * Builds two challenges in which balls are shot at a grid of square and triangular bricks. Both
 * make their bricks through BuildBrick, which adds the collider, one hidden picture per colour, a
 * glow and splinters; one template then adds a count, the other a face on each picture. A scene
 * creates its controller and frame first, lays the slots, fills in the grid's templates and adds
 * the shooter last.
 */
#include <cmath>
#include <string>
#include <utility>

#include "bricks/BrickLayers.h"
#include "challenges/grid/HideAndSeek.h"
#include "challenges/grid/HundredBalls.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/challenges/Shooter.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

using challenge::kCellSize;

enum class Shape { Square, Triangle };

constexpr int kRows = 7;
constexpr Colour kBrickColours[] = {Colour::Purple, Colour::Green, Colour::Red, Colour::Yellow, Colour::Blue};

/// The middle of a shape, for its count or face. An unturned triangle has its right angle at the top left.
Vec2 MiddleOf(Shape shape) {
    return shape == Shape::Square ? Vec2{0, 0.04f} : Vec2{-0.24f, 0.26f};
}

/// Keeps a variant's lip at the bottom and its face upright, however the grid turns the triangle.
class TurnedTriangle : public Component {
public:
    TurnedTriangle(Image& slab, Colour colour) : slab_(slab), colour_(colour) {}

    void OnAnimate() override {
        // A rotation of -90 becomes 270 and 360 becomes 0, so each turn has one sprite name. The
        // chosen picture already shows the triangle turned, which is why the slab is set upright
        // along with the face.
        const long turn = (std::lround(node().WorldRotation()) + 360) % 360;
        slab_->sprite = fmt::format("bricks/triangle_{}_{}", kit::NameOf(colour_), turn);
        for (const Handle<Node> part : node().Children()) part->SetWorldRotation(0);
        // One pass is enough for a brick that keeps its turn; a turn made later is not followed
        // unless the component is enabled again.
        SetEnabled(false);
    }

private:
    Handle<Image> slab_;
    Colour colour_;
};

/// Gives the node that holds all of the brick's pictures.
Node& BuildBrick(GridBrick& brick, Shape shape) {
    constexpr float kHalf = kCellSize / 2;
    const bool square = shape == Shape::Square;
    Node& node = brick.node();
    node.layer = kWallsLayer;
    auto& collider = node.Add<Collider>();
    brick.colliderBrick = square ? collider.SetBox({kCellSize, kCellSize})
                                 : collider.SetPolygon({{-kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}});

    Node& look = node.AddChild("look");
    for (const Colour colour : kBrickColours) {
        Node& variant = look.AddChild("variant");
        variant.Hide();
        // Triangles start with the square's picture too; TurnedTriangle replaces it once it runs.
        Image& slab = kit::AddImage(variant, fmt::format("bricks/square_{}", kit::NameOf(colour)));
        if (!square) variant.Add<TurnedTriangle>(slab, colour);
        // Both lists follow the order of kBrickColours, so one index gives a picture and the
        // splinter colour that goes with it.
        brick.colorBlocks.push_back(variant);
        brick.splinterColours.push_back(kit::Light(colour));
    }
    brick.glow = kit::AddImage(look, square ? "bricks/glow_square" : "bricks/glow_triangle").node();
    brick.glow->Hide();
    brick.particles = kit::AddParticles(node, kit::Shards(kit::kWhite));
    return look;
}

Template NumberedBrick(Shape shape) {
    return {"brick", [shape](Node& node) {
                auto& brick = node.Add<MG100Brick>();
                brick.look = BuildBrick(brick, shape);
                brick.textAmount = kit::AddLabel(
                    *brick.look, "", {.at = MiddleOf(shape), .size = shape == Shape::Square ? 48.0f : 36.0f});
            }};
}

Template HidingBrick(Shape shape) {
    return {"brick", [shape](Node& node) {
                auto& brick = node.Add<MGHBBrick>();
                BuildBrick(brick, shape);
                // Each colour's picture carries its own face, so the face appears together with it
                // and is among the children that TurnedTriangle sets upright.
                for (const Handle<Node> variant : brick.colorBlocks) {
                    Node& face = kit::AddImage(*variant, "challenges/hide/face", MiddleOf(shape)).node();
                    if (shape == Shape::Triangle) face.SetScale(0.66f);
                }
            }};
}

Node& AddHint(const ChallengeFrame& frame, std::string text, Colour colour) {
    Node& hint = frame.hud.AddChild("hint", {0, -330});
    hint.Hide();
    kit::AddLabel(hint, std::move(text), {.size = 80, .colour = kit::Light(colour)});
    hint.Add<Animator>("challenges/panel");
    return hint;
}

}  // namespace

void BuildHundredBallsScene(Node& root) {
    auto& game = root.AddChild("game").Add<MG100BallsController>();
    const ChallengeFrame frame = BuildChallengeFrame(root, game);
    AddScoreReadout(frame, game);

    auto& grid = root.AddChild("grid").Add<MG100BallsGrid>();
    // Row 0, at the top of the field, is left empty here: the slots fill rows 1 to 7.
    AddSlots(frame.world, grid, 1, kRows);
    grid.SquareBrick = NumberedBrick(Shape::Square);
    grid.TriangleBrick = NumberedBrick(Shape::Triangle);
    grid.mainScript =
        AddShooter(frame, game, {.tuning = "hundredBalls", .hint = "One shot: find the gap and make it count!"});
}

void BuildHideAndSeekScene(Node& root) {
    auto& game = root.AddChild("game").Add<MGHBController>();
    const ChallengeFrame frame = BuildChallengeFrame(root, game);
    AddScoreReadout(frame, game);
    game.TutText1 = AddHint(frame, "Remember the bricks!", Colour::Yellow);
    game.TutText2 = AddHint(frame, "Now find them!", Colour::Green);

    auto& grid = root.AddChild("grid").Add<MGHBGrid>();
    // AddChequers reads the positions of these slots, so they have to be laid first.
    AddSlots(frame.world, grid, 0, kRows);
    // Something to remember the places by.
    AddChequers(frame.world, grid, kRows);
    grid.SquareBrick = HidingBrick(Shape::Square);
    grid.TriangleBrick = HidingBrick(Shape::Triangle);
    grid.controller = game;
    game.grid = grid;
    grid.mainScript = AddShooter(frame, game, {.tuning = "hideAndSeek", .hint = "Drag to aim, release to shoot"});
}

}  // namespace sf
