#pragma once

#include "bricks/special/SpecialBrick.h"
#include "playfield/level/QvLevel.h"

namespace sf {

/// Blasts its row, its column, both, or the cells around it.
class QvBombBrick : public SpecialBrick {
public:
    QvBombBrick();

    QvLevel::bombTypes bombType = QvLevel::bombTypes::Vertical;
    const bool& bombDestroyed = isDone;
    BrickList affectBricksHor, affectBricksVer, affectBricksBox;
    SpecialBrickList affectSpecialBricksHor, affectSpecialBricksVer, affectSpecialBricksBox;

    /// The marks that show the type.
    Handle<Node> verWay, horWay, bothWay, squareWay;
    /// The flames that show what a blast has reached.
    Handle<Node> verBlast, horBlast, squareBlast;
    Handle<ParticleEffect> fireParticle;

    /// Shows the mark and collects the targets.
    void PrePareBomb();
    void AddBricksToLists() override;
    void ClearBricksFromLists();
    void HitBricksHor();
    void HitBricksVer();
    void HitBricksSquare();
    void ObjectDestroy();

private:
    void Die() override;
    void ShowMark();
    static void Blast(Node& flames, const BrickList& bricks, const SpecialBrickList& specials);
    Routine DestroyTransformFx();
};

}  // namespace sf
