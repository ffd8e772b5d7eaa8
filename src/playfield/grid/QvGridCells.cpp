/*
 * Creates the object for one level slot and configures it from the slot's data. GenerateBrick
 * instantiates the sample for the slot's kind, records its place and hit count, and then hands it
 * to the setup that fits the components found on it. Those steps build on each other: the numbered
 * brick's setup reads the position and replaces or draws on the count set before it.
 */
#include "bricks/QvBrick.h"
#include "bricks/QvPortalBrick.h"
#include "bricks/special/QvBombBrick.h"
#include "bricks/special/RowRunner.h"
#include "platform/Engine.h"
#include "playfield/QvGameManager.h"
#include "playfield/QvGrid.h"
#include "playfield/items/QvLaser.h"
#include "playfield/props/QvLevelSetter.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;
using Slot = QvLevel::GameGridSlot;

bool IsTriangle(Kind kind) {
    return kind == Kind::Triangle || kind == Kind::GlassTriangle || kind == Kind::ProtectedTriangle ||
           kind == Kind::SwitchTriangle;
}

void TurnToGlass(QvBrick& brick) {
    // Replaces any count the slot gave, so this has to run after the general count is set.
    brick.hitAmount = 1;
    brick.isGlass = true;
    brick.glassImage->Show();
    brick.TurnOffClassicSprites();
    brick.textAmount->node().Hide();
}

void SetUpNumberedBrick(QvBrick& brick, const Slot& slot, bool bagsHoldCoins) {
    brick.isTriangle = IsTriangle(slot.brickType);
    if (brick.isTriangle) {
        brick.triangleRotation = slot.triangleRotation;
        brick.node().SetRotation(slot.triangleRotation);
    }
    switch (slot.brickType) {
        case Kind::GlassSquare:
        case Kind::GlassTriangle:
            // Glass leaves here and skips SetColorAndSize below, since its classic sprites and its
            // number have just been turned off.
            return TurnToGlass(brick);
        case Kind::Protected:
        case Kind::ProtectedTriangle:
            brick.protectionCode = slot.protectionSides;
            brick.isTriangle ? brick.SetSidesTriangle() : brick.SetSides();
            break;
        case Kind::SwitchSquare:
        case Kind::SwitchTriangle:
            brick.isSwitch = true;
            brick.visibilityEffect->Show();
            break;
        case Kind::BagSquare:
            brick.isBag = bagsHoldCoins;
            brick.bagImage->SetActive(bagsHoldCoins);
            break;
        default:
            // The double and triple marks apply to squares only; on a triangle they are ignored.
            brick.isX2Brick = slot.isX2Brick && !brick.isTriangle;
            brick.isX3Brick = slot.isX3Brick && !brick.isTriangle;
            brick.infectionHitAmount = slot.infectionHitAmount;
            // Infect is given the brick's own grid position, so GenerateBrick must have filled in
            // gridX and gridY by now.
            if (slot.infectedBrick) brick.Infect(slot.infectionHitAmount, brick.gridX, brick.gridY);
    }
    brick.SetColorAndSize(brick.isX2Brick, brick.isX3Brick);
}

void SetUpPortal(QvPortalBrick& portal, const Slot& slot) {
    portal.teleportCode = slot.PortalCode;
    // An exit portal has its collider off, so balls do not trigger it; only the entrance reacts to
    // them.
    portal.colider->SetEnabled(!slot.isExitPortal);
    portal.inPortal->SetActive(!slot.isExitPortal);
    portal.outPortal->SetActive(slot.isExitPortal);
}

void SetUpRunner(RowRunner& runner, const Slot& slot) {
    // The slot has a separate direction for each runner: a monster reads its own, and every other
    // runner reads the bricklop's. The sample faces right, so only a left turn needs work.
    runner.isTurnedRight = slot.brickType == Kind::Monster ? slot.monsterLooksRight : slot.bricklopLooksRight;
    if (!runner.isTurnedRight) runner.TurnToLeft();
}

}  // namespace

void QvGrid::GenerateBrick(Node& cell, QvLevel::GameGridSlot slot, int row, int column) {
    QvLevelSetter& setter = *QvLevelSetter::Instance;
    if (setter.generatingSetterProps && QvGameManager::Instance->levelMode == QvGameManager::LevelMode::Normal) {
        setter.GenerateMiniProp(slot.brickType, row, column, slot.triangleRotation, slot.squareHitAmount,
                                slot.TriangleHitAmount);
    }
    const Template sample = GetSampleFromEnum(slot.brickType);
    // A kind without a sample places nothing, but the setter above has already been told of it.
    if (!sample) return;

    Node& object = Instantiate(sample, cell);
    if (const auto placed = object.Get<GridObject>()) {
        // gridX holds the row and gridY the column, not the other way round. An object in row 2,
        // column 5 has gridX 2 and gridY 5.
        placed->gridX = row;
        placed->gridY = column;
    }
    // A slot without a count of its own leaves the sample's hitAmount untouched.
    if (const auto counted = object.Get<Breakable>(); counted && slot.OwnCount()) {
        counted->hitAmount = *slot.OwnCount();
        counted->ShowNumber();
    }
    // Bags hold coins only while the level has a record of 0 stars. In a mode that keeps no stars
    // BestStars is empty, the comparison is false and the bags hold none.
    if (const auto brick = object.Get<QvBrick>()) SetUpNumberedBrick(*brick, slot, BestStars() == 0);
    if (const auto laser = object.Get<QvLaser>()) laser->laserType = slot.laserType;
    if (const auto bomb = object.Get<QvBombBrick>()) bomb->bombType = slot.bombType;
    if (const auto portal = object.Get<QvPortalBrick>()) SetUpPortal(*portal, slot);
    if (const auto runner = object.Get<RowRunner>()) SetUpRunner(*runner, slot);
}

}  // namespace sf
