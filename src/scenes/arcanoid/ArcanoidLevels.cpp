/*
 * Turns the letter rows of a layout file into level templates. ArcanoidLevels checks a level and
 * then wraps its rows in a template; the nodes are made later, when that template runs on a node
 * and LayOut hands the letters one by one to AddCell. LayOut indexes the rows without a test, so
 * it relies on Check having enforced their width. The letter strings tie checking and building
 * together: a new letter needs a place in them as well as in AddCell.
 */
#include "scenes/arcanoid/ArcanoidScene.h"

#include <string>
#include <string_view>
#include <vector>

#include "bricks/BrickLayers.h"
#include "challenges/arcanoid/MGArcanoidBrick.h"
#include "scenes/challenges/ChallengeFrame.h"
#include "scenes/challenges/Pickups.h"
#include "scenes/kit/Kit.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

using BrickType = MGArcanoidBrick::BrickType;

constexpr int kColumns = 9;
constexpr int kMostRows = 12;
constexpr Vec2 kBrickSize{1.5f, 0.8f};
/// Room for the ball to get behind the top row.
constexpr float kHeadroom = 0.8f;
// Centred on the brick's lower edge, so the strip sticks out 0.1 below it and a ball from below
// meets the guard first.
constexpr float kGuardThickness = 0.2f;

/// In the order of `Colour`.
constexpr std::string_view kPlainLetters = "pgryb";
// A capital has the same index as its small letter: `G` and `g` both give 1, and so the same
// Colour.
constexpr std::string_view kArmouredLetters = "PGRYB";
// Leaves out `#`, so metal bricks alone do not make a valid level.
constexpr std::string_view kBreakableLetters = "pgrybPGRYBu";
constexpr std::string_view kAllLetters = "pgrybPGRYBu#ch.";

/// Lets the player hear and see that the guard took the hit.
class GuardClank : public Component {
public:
    Handle<ParticleEffect> sparks;

    void OnContact(const Contact&) override {
        QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::billHitBarrier);
        sparks->Play();
    }
};

void AddBrick(Node& level, Vec2 at, BrickType type, Colour colour) {
    Node& node = level.AddChild("brick", at);
    node.layer = kWallsLayer;
    node.Add<Collider>().SetBox(kBrickSize);

    auto& brick = node.Add<MGArcanoidBrick>();
    brick.brickType = type;
    const std::string colourName(kit::NameOf(colour));
    // `u` and `#` come through here with a colour too, but it tints just their shards; they get no
    // coloured sprites.
    if (type == BrickType::normal || type == BrickType::doubleHit) {
        brick.normalSprite = "arcanoid/brick_" + colourName;
        brick.doubleHitSprite = "arcanoid/armoured_" + colourName;
    }
    brick.metalSprite = "arcanoid/metal";
    brick.protectedSprite = "arcanoid/protected";
    brick.spriteRenderer = kit::AddImage(node, {});
    brick.destroyParticle = kit::AddParticles(node, kit::Shards(kit::Light(colour), 12));
    brick.metalParticle = kit::AddParticles(node, kit::Sparks(kit::kGold));

    Node& guard = kit::AddImage(node, "arcanoid/guard", {0, -kBrickSize.y / 2}).node();
    guard.layer = kWallsLayer;
    guard.sortingOrder = 1;
    guard.Add<Collider>().SetBox({kBrickSize.x, kGuardThickness});
    // The guard shares the brick's metal sparks, so those have to be added before this line.
    guard.Add<GuardClank>().sparks = brick.metalParticle;
    brick.bottomProtection = guard;
    // Comes last, when type, sprites, particles and guard are all in place.
    brick.SetBrick();
}

// The letter groups do not overlap, so a cell gets at most one object. A `.` matches no test and
// leaves a gap.
void AddCell(Node& level, char letter, Vec2 at, const std::string& id) {
    if (const auto index = kPlainLetters.find(letter); index != std::string_view::npos) {
        AddBrick(level, at, BrickType::normal, static_cast<Colour>(index));
    }
    if (const auto index = kArmouredLetters.find(letter); index != std::string_view::npos) {
        AddBrick(level, at, BrickType::doubleHit, static_cast<Colour>(index));
    }
    if (letter == 'u') AddBrick(level, at, BrickType::bottomProtection, Colour::Teal);
    if (letter == '#') AddBrick(level, at, BrickType::metal, Colour::Steel);
    if (letter == 'c') AddPickup(level, at, PickupKind::Coin, id);
    if (letter == 'h') AddPickup(level, at, PickupKind::Heart, id);
}

void LayOut(Node& level, const std::vector<std::string>& rows, int number) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Row 0 has its centre 0.8 + 0.5 * 0.8 = 1.2 below the top of the field; row 11, the last
        // that Check allows, is at 0.8 + 11.5 * 0.8 = 10.
        const float y = challenge::kField.max.y - kHeadroom - (static_cast<float>(row) + 0.5f) * kBrickSize.y;
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 at{kit::Spread(column, kColumns, kBrickSize.x), y};
            // Column 4 of the top row in level 2 gets the id 2_0_4, so moving a pickup in the
            // layout changes its id.
            AddCell(level, rows[row][column], at, fmt::format("{}_{}_{}", number, row, column));
        }
    }
}

void Check(const Data& level) {
    if (level.Size() > kMostRows) level.Reject(fmt::format("has more than {} rows", kMostRows));
    bool breakable = false;
    for (const Data& row : level.Items()) {
        const std::string letters = row.Text();
        if (letters.size() != kColumns) row.Reject(fmt::format("must have {} letters", kColumns));
        if (letters.find_first_not_of(kAllLetters) != std::string::npos) {
            row.Reject(fmt::format("may only have the letters {}", kAllLetters));
        }
        breakable |= letters.find_first_of(kBreakableLetters) != std::string::npos;
    }
    // A level without rows is caught here as well, because the loop never sets the flag.
    if (!breakable) level.Reject("has no brick to break");
}

}  // namespace

std::vector<Template> ArcanoidLevels(const Data& layouts) {
    std::vector<Template> levels;
    for (const Data& level : layouts["levels"].Items()) {
        Check(level);
        const int number = static_cast<int>(levels.size()) + 1;
        // The lambda holds its own copy of the rows, so it can run after `layouts` is gone.
        // Numbers start at 1.
        levels.push_back({"level", [rows = level.Texts(), number](Node& node) { LayOut(node, rows, number); }});
    }
    if (levels.empty()) layouts["levels"].Reject("is empty");
    return levels;
}

}  // namespace sf
