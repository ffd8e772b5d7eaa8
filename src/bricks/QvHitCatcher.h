#pragma once

#include "platform/scene/Component.h"

namespace sf {

class QvBombBrick;
class QvFireWorkBrick;
class QvGasBrick;
class QvMonsterBrick;
class QvToxicBrick;
class Qv_Alien_Brick;
class Qv_Black_hole;
class Qv_Bricklop;
class Qv_Jumper_brick;
class SpecialBrick;

/// The hit front: how others hit a special brick without knowing its kind.
class QvHitCatcher : public Component {
public:
    /// A template sets the one of its own kind.
    Handle<QvFireWorkBrick> fireWorkBrick;
    Handle<QvBombBrick> bombBrick;
    Handle<QvToxicBrick> toxicBrick;
    Handle<QvGasBrick> gasBrick;
    Handle<QvMonsterBrick> monsterBrick;
    Handle<Qv_Bricklop> bricklop;
    Handle<Qv_Black_hole> blackHole;
    Handle<Qv_Alien_Brick> alienBrick;
    Handle<Qv_Jumper_brick> jumperBrick;
    /// The brick behind it is dead.
    bool clientDone = false;

    void GetHit();
    /// Kills any live brick.
    void SetToOneAndHit();
    /// Halves the count, never to the death.
    void SplitValueAndHit();
    /// Freezes the brick at 1, without a hit.
    void SetIce();
    void SetFire() {}

private:
    /// The first reference that is set.
    SpecialBrick* Client() const;
};

}  // namespace sf
