/*
 * Builds the snake challenge: slots and routes for the grid, templates for head and body, a
 * countdown and the shooter. A segment's node holds the collider and jumps between cells, while
 * its look trails behind through Slither; Sinews draws links between the looks, so they follow the
 * pictures and not the cells. AddSlots comes early, because it sets the width and the slots node
 * that the chequers, links and routes need.
 */
#include <cmath>
#include <string>
#include <utility>

#include "bricks/BrickLayers.h"
#include "challenges/framework/MinigameController.h"
#include "challenges/snake/MGSnakeController.h"
#include "challenges/snake/MGSnakeGrid.h"
#include "challenges/snake/MGSnakeSegment.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/challenges/Shooter.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

using challenge::kCellSize;

constexpr int kRows = 10;
/// The bottom rows stay clear of the snake, to leave the ball room.
constexpr int kCrawlingRows = 8;
constexpr int kHeadOrder = 2;

/// A segment steps from cell to cell at once; its picture slides and turns after it.
class Slither : public Component {
public:
    void OnStart() override {
        // Starts the picture where the segment already is. Until then placed_ holds OnAnimate
        // back, which would otherwise slide it in from the default position.
        position_ = node().WorldPosition();
        rotation_ = node().WorldRotation();
        placed_ = true;
    }

    void OnAnimate() override {
        constexpr float kCatchUpRate = 22;
        if (!placed_) return;
        const Node& segment = *node().Parent();
        // The exponential keeps the slide independent of the frame rate: at 60 frames a second one
        // frame covers about 31% of the gap, at 30 about 52%, the same as two of the shorter
        // frames together.
        const float share = 1 - std::exp(-kCatchUpRate * Time::Delta());
        position_ = Lerp(position_, segment.WorldPosition(), share);
        // The remainder gives the shorter way round: from 350 to 0 it is +10, not -350.
        rotation_ += std::remainder(segment.WorldRotation() - rotation_, 360.0f) * share;
        // While the segment is scaled, the look keeps its place within it and so scales along. The
        // smoothed values above still advance, so the picture does not resume from an old
        // position.
        if (segment.Scale() != Vec2{1, 1}) return;
        node().SetWorldPosition(position_);
        node().SetWorldRotation(rotation_);
    }

private:
    Vec2 position_;
    float rotation_ = 0;
    bool placed_ = false;
};

/// Joins each segment to the next, so that the body can be followed where it coils.
class Sinews : public Visual {
public:
    explicit Sinews(MGSnakeGrid& grid) : grid_(grid) {}

    void Draw(Painter& painter) const override {
        constexpr float kWidth = 0.95f;
        // Starting at 1 means that a snake of one segment or none draws no link. Each link is
        // centred halfway between two looks and is as long as the distance between them.
        for (int i = 1; i < grid_->snakeLength(); ++i) {
            const Vec2 from = grid_->snake[i - 1]->look->WorldPosition();
            const Vec2 way = grid_->snake[i]->look->WorldPosition() - from;
            painter.Stamp(picture_, from + way / 2, {way.Length(), kWidth}, way.Angle(), kit::Lip(Colour::Green));
        }
    }

private:
    Handle<MGSnakeGrid> grid_;
    Sprite picture_{"ui/rounded"};
};

/// `draw` puts the segment's own pictures on its look, under the glows.
void BuildSegment(Node& node, void (*draw)(MGSnakeSegment&)) {
    auto& segment = node.Add<MGSnakeSegment>();
    node.layer = kWallsLayer;
    segment.collider = node.Add<Collider>().SetBox({kCellSize, kCellSize});
    segment.look = node.AddChild("look");
    segment.look->Add<Slither>();
    // The look has to exist before this call, and the glows are added after it so that they lie
    // over the pictures.
    draw(segment);

    segment.glow =
        kit::Spin(kit::Pulse(kit::AddImage(*segment.look, "challenges/snake/target").node(), 0.07f, 0.7f), 70);
    // The head has order 2, so 3 keeps this glow above it.
    segment.glow->sortingOrder = kHeadOrder + 1;
    segment.glow->Hide();
    segment.redGlow = kit::AddImage(*segment.look, "challenges/snake/guard").node();
    segment.redGlow->Hide();
    segment.particles = kit::AddParticles(node, kit::Shards(kit::Light(Colour::Green), 16));
    segment.SparkParticles = kit::AddParticles(node, kit::Sparks(kit::kGold, 12));
}

void DrawBody(MGSnakeSegment& segment) {
    segment.body1 = "challenges/snake/body1";
    segment.body2 = "challenges/snake/body2";
    segment.block = kit::AddPart(*segment.look, "block", segment.body1);
}

// It faces right.
void DrawHead(MGSnakeSegment& segment) {
    segment.isHead = true;
    segment.node().sortingOrder = kHeadOrder;
    Node& face = segment.look->AddChild("face");
    kit::AddImage(face, "challenges/snake/tongue", {0.36f, 0});
    kit::AddImage(face, "challenges/snake/skull");
    // As the head faces right, its left side is up, at positive y. The pupils sit slightly forward
    // in their eyes.
    for (const auto& [side, y] : {std::pair{std::string("left"), 0.32f}, {"right", -0.32f}}) {
        Node& eye = kit::AddPart(face, side + "Eye", "challenges/snake/eye", {0.03f, y}).node();
        kit::AddPart(eye, side + "Pupil", "challenges/snake/pupil", {0.07f, 0});
    }
    segment.node().Add<MGSnakeHead>().skeleton = segment.look->Add<Animator>("challenges/snake_head");
}

// The hundredths are a plain number, so a single digit is put in the second place, behind a 0 of the dial's own.
Label& AddHundredths(Node& timer) {
    constexpr float kFirstPlaceX = 42;
    constexpr float kSecondPlaceX = 74;
    Label& zero = kit::AddLabel(timer, "0", {.at = {kFirstPlaceX, 0}, .size = 52, .align = Align::Left});
    Label& hundredths = kit::AddLabel(timer, "", {.size = 52, .align = Align::Left});
    timer.Add<EveryFrame>([&] {
        // "5" moves to 74, behind the zero at 42, and reads as 05; "37" starts at 42 and the zero
        // is hidden. The zero copies the colour, so both digits change together.
        const bool single = hundredths.text.size() == 1;
        hundredths.node().SetPosition({single ? kSecondPlaceX : kFirstPlaceX, 0});
        zero.node().SetActive(single);
        zero.style.colour = hundredths.style.colour;
    });
    return hundredths;
}

void AddCountdown(const ChallengeFrame& frame, MGSnakeController& game) {
    const Readout timer = AddReadout(frame, 240, 340, "icons/clock");
    timer.label.text = std::string(".");
    game.timerTextColon = timer.label;
    // Right-aligned up to 18, while the hundredths start at 42, so a longer number of seconds
    // grows to the left, away from the point.
    game.timerTextSeconds = kit::AddLabel(timer.node, "", {.at = {18, 0}, .size = 52, .align = Align::Right});
    game.timerTextMilliseconds = AddHundredths(timer.node);
    game.timerAnim = timer.anim;
    game.calmColour = kit::kWhite;
    game.warningColour = Rgba::Hex(0xFF0000);
}

}  // namespace

void BuildSnakeScene(Node& root) {
    auto& game = root.AddChild("game").Add<MGSnakeController>();
    const ChallengeFrame frame = BuildChallengeFrame(root, game);
    AddScoreReadout(frame, game, -220);
    AddCountdown(frame, game);
    game.startBallPos = {0, challenge::kLaunchY};

    auto& grid = root.AddChild("grid").Add<MGSnakeGrid>();
    AddSlots(frame.world, grid, 0, kRows);
    AddChequers(frame.world, grid, kCrawlingRows);
    grid.grid->Add<Sinews>(grid);
    // MinigameController must already exist, as the number of segments comes from it.
    grid.routes = ReadSnakeRoutes(Data::Load("challenges/snake")["routes"], kCrawlingRows, grid.gridWidth,
                                  MinigameController::Instance->snake_noOfSegments);
    grid.HeadBrick = {"head", [](Node& node) { BuildSegment(node, DrawHead); }};
    grid.BodyBrick = {"body", [](Node& node) { BuildSegment(node, DrawBody); }};
    grid.controller = game;
    game.grid = grid;

    grid.mainScript = AddShooter(
        frame, game, {.tuning = "snake", .hint = "Hit the end of the tail!", .onReturn = &AimingScript::ReturnSnake});
}

}  // namespace sf
