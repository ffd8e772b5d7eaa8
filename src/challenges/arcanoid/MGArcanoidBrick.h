#pragma once

#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace sf {

class Image;
class ParticleEffect;

/// A brick of arcanoid, of one of four kinds.
class MGArcanoidBrick : public Component {
public:
    /// Raised once for each brick that breaks.
    static inline Event<> _destroyed;

    /// Metal never breaks; a protected brick has a guard that keeps the ball off its underside.
    enum class BrickType { normal, doubleHit, metal, bottomProtection };

    BrickType brickType = BrickType::normal;
    Handle<Node> bottomProtection;
    Sprite normalSprite, doubleHitSprite, metalSprite, protectedSprite;
    /// On a node of its own, so that a shake opens no gap beside the brick.
    Handle<Image> spriteRenderer;
    Handle<ParticleEffect> destroyParticle, metalParticle;

    void GetHit();
    /// Takes on the look of its kind.
    void SetBrick();

    void OnStart() override;
    void OnContact(const Contact& contact) override;

private:
    void ShakeSlight();

    RoutineHandle shakeSlightCrt;
};

}  // namespace sf
