#include "playfield/level/QvLevel.h"

#include <array>

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;
using Slot = QvLevel::GameGridSlot;

// The count that the field reads for the slot's kind; null for kinds that have none.
int* OwnCount(Slot& slot) {
    switch (slot.brickType) {
        case Kind::Square:
        case Kind::Protected:
        case Kind::SwitchSquare:
        case Kind::BagSquare:
            return &slot.squareHitAmount;
        case Kind::Triangle:
        case Kind::ProtectedTriangle:
        case Kind::SwitchTriangle:
            return &slot.TriangleHitAmount;
        case Kind::BombBrick:
            return &slot.bombHitAmount;
        case Kind::Firework:
            return &slot.fireworkAmount;
        case Kind::Toxic:
            return &slot.toxicAmount;
        case Kind::Gas:
            return &slot.gasAmount;
        case Kind::Monster:
            return &slot.monsterHitAmount;
        case Kind::Bricklop:
            return &slot.bricklopHitAmount;
        case Kind::BlackHoleAlienInvasion:
            return &slot.blackHoleHitAmount;
        case Kind::AlienBrick:
            return &slot.alienHitAmount;
        case Kind::JumperBrick:
            return &slot.jumperHitAmount;
        default:
            return nullptr;
    }
}

void NormaliseCounts(Slot& slot, bool newDesign) {
    int* own = OwnCount(slot);
    if (!own) return;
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
    return index < kNames.size() ? kNames[index] : kNames.front();
}

}  // namespace sf
