// Props: special objects that arrive on the field from outside the level's own layout.

#include <algorithm>
#include <array>

#include "bricks/QvBrick.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/props/QvLevelSetter.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

constexpr std::array kPortalProps{Kind::FirePortal, Kind::IcePortal};
constexpr std::array kCommonProps{Kind::Firework,  Kind::Monster, Kind::Laser,
                                  Kind::BombBrick, Kind::Toxic,   Kind::PlusBall};
constexpr std::array kRewardProps{Kind::Bricklop, Kind::BlackHoleAlienInvasion};
// StartWithPaidProp indexes this list, so the order is part of its contract: 0 is the monster, 1
// the fire portal, 2 the ice portal.
constexpr std::array kPaidProps{Kind::Monster, Kind::FirePortal, Kind::IcePortal};
constexpr std::array kLaserWays{QvLevel::laserTypes::Both, QvLevel::laserTypes::Horizontal,
                                QvLevel::laserTypes::Vertical};
constexpr std::array kBombWays{QvLevel::bombTypes::Both, QvLevel::bombTypes::Horizontal, QvLevel::bombTypes::Vertical};

// A random prop is a portal two times in nine.
constexpr int kPortalChances = 2;
constexpr int kAllChances = 9;
constexpr int kLeastCount = 10;
// Exclusive: the counts run from 10 to 19.
constexpr int kCountLimit = 20;
constexpr int kFirstColumnFacingLeft = 5;

constexpr float kSwollenScale = 1.5f;
constexpr float kSwellSeconds = 0.5f;

// The paid kinds need no search of their own, as each is in one of these lists already.
bool IsProp(Kind kind) {
    const auto among = [kind](const auto& kinds) { return std::ranges::find(kinds, kind) != kinds.end(); };
    return among(kPortalProps) || among(kCommonProps) || among(kRewardProps);
}

// Looks only at the rows of the start layout: with a start row of 2 and three rows, these are 2, 3
// and 4.
cells::List CellsOpenToProps(const QvLevel& level) {
    cells::List open;
    for (int row = 0; row < std::ssize(level.gameGridRow); ++row) {
        for (const Cell cell : cells::Row(level.startSpawnRow + row)) {
            if (cell.IsEmpty() || cell.Alone<QvBrick>()) open.push_back(cell);
        }
    }
    return open;
}

// Fills in every trait whatever the kind, and the field uses those that apply. SetHitAmount sets
// the counts of all kinds, so the one read for this kind is right too.
QvLevel::GameGridSlot RollProp(Kind kind, int column) {
    RandomStream& random = Random::Game();
    QvLevel::GameGridSlot slot;
    slot.brickType = kind;
    slot.SetHitAmount(random.Int(kLeastCount, kCountLimit));
    slot.laserType = random.Pick(kLaserWays);
    slot.bombType = random.Pick(kBombWays);
    slot.monsterLooksRight = column < kFirstColumnFacingLeft;
    slot.bricklopLooksRight = random.Int(0, 2) == 0;
    return slot;
}

}  // namespace

void QvGrid::PutPropOnGrid(QvLevel::brickTypes brickType) {
    const cells::List open = CellsOpenToProps(currentLevel);
    // Leaves before the Pick below, which thus never gets an empty list.
    if (!IsProp(brickType) || open.empty()) return;

    const Cell cell = Random::Game().Pick(open);
    const Handle<Node> replaced = cell.Slot()->FirstChild();
    // Has to be asked while the old object still exists. It goes before the new one is made,
    // because the prop is looked up below as the slot's first child.
    const bool replacesBrick = IsLiveBrick(replaced);
    Destroy(replaced);
    GenerateBrick(*cell.Slot(), RollProp(brickType, cell.column), cell.row, cell.column);
    // Only now, or a prop in the last brick's place would make the field seem clear.
    if (replacesBrick) mainScript->DecreaseBrickAmount();
    StartRoutine(ShowNewProp(cell.Slot()->FirstChild()));
}

void QvGrid::PlaceSelectedProp(QvLevel::brickTypes brickType) {
    PutPropOnGrid(brickType);
    SetUpObjects();
}

void QvGrid::ChoseRandomProps(bool includeFireIce) {
    RandomStream& random = Random::Game();
    // A roll of 0 or 1 out of 0 to 8. Without fire and ice the roll is not made at all.
    const bool portal = includeFireIce && random.Int(0, kAllChances) < kPortalChances;
    startingWithProp = true;
    // Only hands the choice to the window; nothing is placed on the field here.
    QvLevelSetter::Instance->SetRandomPropWindow(portal ? random.Pick(kPortalProps) : random.Pick(kCommonProps));
}

Routine QvGrid::ShowNewProp(Handle<Node> prop) {
    boosterAppear->node().SetWorldPosition(prop->WorldPosition());
    boosterAppear->PlayDetached();

    // The swell is relative to the prop's own scale, so it ends at the size it began with.
    const Vec2 scale = prop->Scale();
    // Each way takes the first half of its time and holds for the rest.
    const auto resize = [prop, scale](float from, float to, float t) {
        // The prop may be destroyed during the animation, so the handle is tested at each step.
        // Growing, t = 0.25 gives 1.25 times the size, and from t = 0.5 on it stays at 1.5.
        if (prop) prop->SetScale(scale * Lerp(from, to, Clamp01(2 * t)));
    };
    co_await Tween(kSwellSeconds, Clock::Real, [&](float t) { resize(1, kSwollenScale, t); });
    co_await Tween(kSwellSeconds, Clock::Real, [&](float t) { resize(kSwollenScale, 1, t); });
}

void QvGrid::StartWithPaidProp(int propIndex) {
    // An index outside the list places nothing.
    if (propIndex >= 0 && propIndex < std::ssize(kPaidProps)) PutPropOnGrid(kPaidProps[propIndex]);
}

}  // namespace sf
