/*
 * Builds the coin challenge: a frame, a shooter and a grid that is given layouts read from data.
 * Each layout is a list of text rows, checked when it is read and turned into a template whose
 * function places one piece for each sign. The grid holds the templates and the container under
 * the frame's world node, while the touch sparks come from a template of their own.
 */
#include <string>
#include <string_view>
#include <vector>

#include "bricks/BrickLayers.h"
#include "challenges/coins/CoinChallenge.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/challenges/Layouts.h"
#include "scenes/challenges/Pickups.h"
#include "scenes/challenges/Shooter.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr int kSide = 11;
constexpr float kPitch = 1.2f;
// The centre of the first sign. Integer division makes kSide / 2 equal 5, so the columns run from
// x -6 to 6 around the middle, and a full eleventh row lies at y -4.3.
constexpr Vec2 kTopLeft{-kPitch * (kSide / 2), 7.7f};
// The dot is an empty place: AddPiece has no case for it and adds nothing.
constexpr std::string_view kSigns = ".oO#X";

/// Degrees a second.
constexpr float kPaddleTurn = 110;
constexpr float kBlockTurn = 60;
constexpr float kBobHeight = 0.18f;
constexpr float kBobSeconds = 1.3f;

// Returns the collider without a shape, so each caller must set the circle or box that fits its
// picture. The glow starts hidden.
Collider& AddBumper(Node& layout, Sprite picture, Vec2 at) {
    Node& node = kit::AddImage(layout, picture, at).node();
    node.layer = kWallsLayer;
    auto& bumper = node.Add<MGCoinsBrick>();
    bumper.glow = kit::AddGlow(node, kit::kWhite, {}, 2.2f).node();
    bumper.glow->Hide();
    return node.Add<Collider>();
}

// Every bumper moves, so that the balls of a volley take different ways and reach different coins.
void AddPiece(Node& layout, char sign, Vec2 at) {
    // Mirrors the motion of the two halves; the middle column, at x 0, goes with the right one. A
    // paddle on the left turns at -110 degrees a second and one on the right at 110, while blocks
    // turn against the paddles of their half.
    const float way = at.x < 0 ? -1 : 1;
    switch (sign) {
        case 'o':
            AddPickup(layout, at, PickupKind::Coin);
            break;
        case 'O':
            kit::Bob(AddBumper(layout, "challenges/coins/bumper", at).SetCircle(0.55f).node(), way * kBobHeight,
                     kBobSeconds);
            break;
        case '#':
            kit::Spin(AddBumper(layout, "challenges/coins/block", at).SetBox({0.92f, 0.92f}).node(), -way * kBlockTurn);
            break;
        case 'X':
            kit::Spin(AddBumper(layout, "challenges/coins/paddle", at).SetBox({2, 0.4f}).node(), way * kPaddleTurn);
            break;
    }
}

// The checks on the row count, row length and signs are what let the builder index kSide columns
// in each row and skip a default case. Fewer than 11 rows are allowed and leave the bottom of the
// grid empty.
Template ReadLayout(const Data& layout) {
    const Data rows = layout["rows"];
    if (rows.Size() > kSide) rows.Reject(fmt::format("must be at most {} rows", kSide));
    for (const Data& row : rows.Items()) {
        if (row.Text().size() != kSide || row.Text().find_first_not_of(kSigns) != std::string::npos) {
            row.Reject(fmt::format("must be {} of the signs {}", kSide, kSigns));
        }
    }
    // The rows are kept inside the function itself, so the template can build its layout again
    // after the data is gone.
    return {layout["name"].Text(), [signs = rows.Texts()](Node& node) {
                for (int row = 0; row < std::ssize(signs); ++row) {
                    for (int column = 0; column < kSide; ++column)
                        AddPiece(node, signs[row][column], kTopLeft + Vec2{column, -row} * kPitch);
                }
            }};
}

/// A burst that removes itself.
class Spark : public ParticleEffect {
public:
    Spark() : ParticleEffect(kit::Sparks(kit::kCyan)) {}

    void OnStart() override {
        Play();
        // Waits for the longest life a particle can have, so that the burst is not cut off.
        After(style.life.most, [this] { Destroy(node()); });
    }
};

}  // namespace

std::vector<Template> ReadCoinLayouts(const Data& layouts) {
    if (layouts.Size() == 0) layouts.Reject("must hold a layout");
    std::vector<Template> templates;
    for (const Data& layout : layouts.Items()) templates.push_back(ReadLayout(layout));
    return templates;
}

void BuildCoinsScene(Node& root) {
    // The game comes first because the frame reads its type for the title and passes it to the end
    // panel.
    auto& game = root.AddChild("game").Add<MGCoinsController>();
    const ChallengeFrame frame = BuildChallengeFrame(root, game);
    AddScoreReadout(frame, game);
    root.AddChild("sparks").Add<MGTouchSpark>().sparkTemplate = {"spark", [](Node& node) { node.Add<Spark>(); }};

    auto& grid = root.AddChild("grid").Add<MGCoinsGrid>();
    grid.controller = game;
    grid.Levels = ReadCoinLayouts(Data::Load("challenges/coins")["layouts"]);
    grid.LevelContainer = frame.world.AddChild("layout");
    AddShooter(frame, game,
               {.tuning = "coins",
                .hint = "One shot: every coin you touch is yours!",
                .onReturn = &AimingScript::ReturnCoins});
}

}  // namespace sf
