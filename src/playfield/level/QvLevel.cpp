/*
 * Keeps the counts of a level's slots in agreement and answers small questions about levels and
 * kinds. A slot has an entered count and one count per family of kinds; OwnCount picks the one
 * that matters, and Normalise goes through the start rows and the fed rows to settle which of the
 * two holds. The level's newLevelDesign flag decides the direction of the copy.
 */
#include "playfield/level/QvLevel.h"

#include <array>

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;
using Slot = QvLevel::GameGridSlot;

void NormaliseCounts(Slot& slot, bool newDesign) {
    int* own = slot.OwnCount();
    if (!own) return;
    // In the new design the entered count overwrites the kind's own and the rest stay as they are.
    // In the old one the own count wins: a square with 5 entered and 12 of its own ends with 12
    // everywhere.
    if (newDesign) {
        *own = slot.hitAmount;
        return;
    }
    // Levels of the old design kept a switch triangle's count with the squares'.
    slot.SetHitAmount(slot.brickType == Kind::SwitchTriangle ? slot.squareHitAmount : *own);
}

}  // namespace

void QvLevel::GameGridSlot::SetHitAmount(int amount) {
    hitAmount = amount;
    SetOthers(amount);
}

void QvLevel::GameGridSlot::SetOthers(int amount) {
    squareHitAmount = TriangleHitAmount = bombHitAmount = fireworkAmount = toxicAmount = gasAmount = amount;
    monsterHitAmount = bricklopHitAmount = blackHoleHitAmount = alienHitAmount = jumperHitAmount = amount;
}

// The pointer leads into this slot, so it lasts no longer than the slot stays in place. A new kind
// with a count needs a case here, or Normalise will skip it.
int* QvLevel::GameGridSlot::OwnCount() {
    switch (brickType) {
        case Kind::Square:
        case Kind::Protected:
        case Kind::SwitchSquare:
        case Kind::BagSquare:
            return &squareHitAmount;
        case Kind::Triangle:
        case Kind::ProtectedTriangle:
        case Kind::SwitchTriangle:
            return &TriangleHitAmount;
        case Kind::BombBrick:
            return &bombHitAmount;
        case Kind::Firework:
            return &fireworkAmount;
        case Kind::Toxic:
            return &toxicAmount;
        case Kind::Gas:
            return &gasAmount;
        case Kind::Monster:
            return &monsterHitAmount;
        case Kind::Bricklop:
            return &bricklopHitAmount;
        case Kind::BlackHoleAlienInvasion:
            return &blackHoleHitAmount;
        case Kind::AlienBrick:
            return &alienHitAmount;
        case Kind::JumperBrick:
            return &jumperHitAmount;
        default:
            return nullptr;
    }
}

int QvLevel::Width() const {
    return gameGridRow.empty() ? 0 : static_cast<int>(gameGridRow.front().gameGridSlot.size());
}

void QvLevel::Normalise() {
    for (std::vector<GameGridRow>* rows : {&gameGridRow, &additionalRows}) {
        for (GameGridRow& row : *rows) {
            int column = 0;
            for (Slot& slot : row.gameGridSlot) {
                slot.order = std::to_string(++column);
                NormaliseCounts(slot, newLevelDesign);
            }
        }
    }
}

std::string_view BrickTypeName(QvLevel::brickTypes kind) {
    // The names follow the order of the enumerators. The array's size catches a surplus name at
    // compile time, but a missing one would only leave an empty text at the end.
    static constexpr std::array<std::string_view, QvLevel::kBrickTypeCount> kNames = {
        "None",
        "Square",
        "Triangle",
        "Laser",
        "PlusBall",
        "AngleChanger",
        "BombBrick",
        "Firework",
        "BlackHole",
        "Toxic",
        "Gas",
        "Portal",
        "GlassSquare",
        "GlassTriangle",
        "Protected",
        "SwitchSquare",
        "BagSquare",
        "ProtectedTriangle",
        "SwitchTriangle",
        "BagTriangle",
        "FirePortal",
        "IcePortal",
        "Monster",
        "Gift",
        "Bricklop",
        "BlackHoleAlienInvasion",
        "AlienBrick",
        "JumperBrick",
    };
    const auto index = static_cast<size_t>(kind);
    // A value outside the enum gives "None"; a negative one becomes a huge index and lands here
    // too.
    return index < kNames.size() ? kNames[index] : kNames.front();
}

}  // namespace sf
