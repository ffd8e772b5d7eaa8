#pragma once

#include "platform/scene/Node.h"

namespace sf {

class Label;
class ParticleEffect;
class QvFireIceBall;

/// Turns the first few balls that pass through it into fire or ice balls.
class QvFireIcePortal : public Component {
public:
    bool isIcePortal = false;
    bool isFirePortal = false;
    /// The charges left.
    int hitAmount = 0;
    Handle<Label> amountText;
    Handle<ParticleEffect> useParticle;
    /// Used: the turn end removes it.
    bool isDone = false;

    static void TurnToIce(QvFireIceBall& ball);
    static void TurnToFire(QvFireIceBall& ball);

    void OnStart() override;
    void OnTrigger(Collider& other) override;
};

}  // namespace sf
