#pragma once

#include "bricks/GridObject.h"
#include "playfield/level/QvLevel.h"

namespace sf {

/// Hits every brick of its row, its column or both, once for each ball that passes through it.
class QvLaser : public GridObject {
public:
    QvLevel::laserTypes laserType = QvLevel::laserTypes::Vertical;
    BrickList affectBricksHor, affectBricksVer;
    SpecialBrickList affectSpecialBricksHor, affectSpecialBricksVer;
    /// Used: the turn end removes it.
    bool isHit = false;
    /// The beams are showing.
    RoutineHandle crRunning;

    /// The marks that show the type, and the beams.
    Handle<Node> verWay, horWay, bothWay;
    Handle<Node> verLaser, horLaser;

    /// Shows the mark and collects the targets.
    void PrepareLaser();
    void AddBricksToLists() override;
    void ClearBricksFromLists();
    void AddBricksNewRound() override;
    void HitBricksHor();
    void HitBricksVer();

    void OnTrigger(Collider& other) override;

private:
    bool FiresAlongRow() const { return laserType != QvLevel::laserTypes::Vertical; }
    bool FiresAlongColumn() const { return laserType != QvLevel::laserTypes::Horizontal; }
    void ShowMark();
    Routine TurnOnLaser();
};

}  // namespace sf
